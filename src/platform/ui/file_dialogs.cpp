#include "platform/ui/file_dialogs.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace ui {
namespace {

// Qt gives a file's size, kind and dates in the machine's language rather than the program's: only names are shown.
std::optional<QString> Ask(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (auto* detail = dialog.findChild<QTreeView*>()) {
        for (int column = 1; column < detail->model()->columnCount(); ++column)
            detail->hideColumn(column);
        detail->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> AskFile(QFileDialog& dialog, const FileKind& kind) {
    dialog.setNameFilter(QString("%1 (*.%2)").arg(kind.description, kind.extension));
    dialog.setDefaultSuffix(kind.extension);
    return Ask(dialog);
}

} // namespace

std::optional<QString> AskFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                                     const FileKind& kind) {
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return AskFile(dialog, kind);
}

std::optional<QString> AskFileToSave(QWidget* parent, const QString& title, const QString& suggestion,
                                     const FileKind& kind) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(suggestion + u'.' + kind.extension);
    return AskFile(dialog, kind);
}

std::optional<QString> AskFolder(QWidget* parent, const QString& title, const QString& folder) {
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return Ask(dialog);
}

} // namespace ui
