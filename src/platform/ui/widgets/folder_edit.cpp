#include "platform/ui/widgets/folder_edit.h"

#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>

namespace ui {
namespace {

QString WithSeparator(QString folder) {
    folder = QDir::fromNativeSeparators(folder);
    return QDir::toNativeSeparators(folder.endsWith('/') ? folder : folder + '/');
}

} // namespace

FolderEdit::FolderEdit(QString dialogTitle, FolderActions actions, QWidget* parent)
    : QWidget(parent),
      dialogTitle_(std::move(dialogTitle)),
      kind_(dialogTitle_),
      actions_(actions),
      edit_(new TextEdit) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    layout->addWidget(edit_);
    layout->addWidget(NewToolButton(Icon::Folder, "Escolher a pasta", [this] { Browse(); }));
    setFocusProxy(edit_);
}

void FolderEdit::Remember() const {
    if (!Path().isEmpty() && QFileInfo(Path()).isDir())
        RememberFolder(kind_, Path());
}

void FolderEdit::StartOnLast() {
    if (const std::optional<QString> last = LastFolder(kind_))
        SetPath(WithSeparator(*last));
}

QString FolderEdit::Path() const {
    return edit_->text().trimmed();
}

void FolderEdit::SetPath(const QString& path) {
    edit_->setText(path);
}

void FolderEdit::Browse() {
    if (const std::optional<QString> chosen = AskFolder(this, dialogTitle_, Path(), kind_, actions_))
        SetPath(WithSeparator(*chosen));
    edit_->setFocus();
}

} // namespace ui
