#include "platform/ui/file_dialogs.h"

#include "platform/base/error.h"
#include "platform/files/ini_file.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog_messages.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/screen.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTreeView>

namespace ui {
namespace {

constexpr auto kSection = "SICOM_PASTAS";

bool IsFolderInFull(const QString& path) {
    const QFileInfo folder(path);
    return !path.isEmpty() && folder.isAbsolute() && folder.isDir();
}

// A relative folder would count from wherever the program was started, which means nothing to its user.
QString StartingFolder(const QString& kind, const QString& suggested) {
    if (const std::optional<QString> last = LastFolder(kind))
        return *last;
    if (IsFolderInFull(suggested))
        return suggested;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return IsFolderInFull(documents) ? documents : QDir::homePath();
}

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
    std::optional<QString> chosen = Ask(dialog);
    if (chosen)
        RememberFolder(kind.description, QFileInfo(*chosen).absolutePath());
    return chosen;
}

// The folders of the machine as a tree, with buttons in the program's words. Nothing in it removes a folder that
// holds anything.
class FolderDialog : public Screen {
public:
    FolderDialog(QWidget* parent, const QString& title, const QString& folder, FolderActions actions)
        : Screen(title, parent), folders_(new QFileSystemModel(this)), tree_(new QTreeView) {
        SetTitle({});
        folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
        folders_->setReadOnly(false); // a new folder is named where it stands
        folders_->setRootPath({});
        tree_->setModel(folders_);
        tree_->setAccessibleName("Pastas");
        tree_->setHeaderHidden(true);
        for (int column = 1; column < folders_->columnCount(); ++column)
            tree_->hideColumn(column);
        tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Body()->addWidget(tree_, 1);
        if (const QModelIndex start = folders_->index(folder); start.isValid()) {
            tree_->setCurrentIndex(start);
            tree_->expand(start);
            // The model reads each folder on a thread of its own, so the tree scrolls again as each one arrives,
            // until the user takes the tree in hand.
            tree_->scrollTo(start, QAbstractItemView::PositionAtCenter);
            const QMetaObject::Connection follow = connect(folders_, &QFileSystemModel::directoryLoaded, tree_, [this] {
                tree_->scrollTo(tree_->currentIndex(), QAbstractItemView::PositionAtCenter);
            });
            const auto stop = [follow] { QObject::disconnect(follow); };
            connect(tree_, &QTreeView::expanded, this, stop);
            connect(tree_, &QTreeView::collapsed, this, stop);
            connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, stop);
            connect(tree_->verticalScrollBar(), &QScrollBar::actionTriggered, this, stop);
        }
        if (actions == FolderActions::CreateAndRemove) {
            AddButton("Nova pasta", [this] { Create(); });
            AddButton("Excluir", [this] { Remove(); });
        }
        AddPrimaryButton("&Confirmar", [this] { Confirm(); });
        AddCloseButton("Cancela&r");
        ResizeWithinScreen(*this, {520, 460});
        tree_->setFocus();
    }

    QString Chosen() const { return folders_->filePath(tree_->currentIndex()); }

private:
    void Confirm() {
        if (tree_->currentIndex().isValid())
            accept();
    }

    // Under the chosen folder, named "Nova pasta" (or "Nova pasta (2)" and on), and at once in its name's editing.
    void Create() {
        const QModelIndex parent = tree_->currentIndex();
        Require(parent.isValid(), tree_, "Selecione a pasta em que a nova será criada.");
        const QDir under(folders_->filePath(parent));
        QString name = "Nova pasta";
        for (int number = 2; under.exists(name); ++number)
            name = QString("Nova pasta (%1)").arg(number);
        const QModelIndex created = folders_->mkdir(parent, name);
        Require(created.isValid(), tree_,
                "A pasta não pôde ser criada em " + QDir::toNativeSeparators(under.path()) + ".");
        tree_->expand(parent);
        tree_->setCurrentIndex(created);
        tree_->edit(created);
    }

    void Remove() {
        const QModelIndex chosen = tree_->currentIndex();
        Require(chosen.isValid(), tree_, "Selecione a pasta a excluir.");
        const QString path = QDir::toNativeSeparators(folders_->filePath(chosen));
        if (!ui::Ask(Question{.text = "Deseja realmente excluir a pasta " + path + "?", .defaultAnswer = false}))
            return;
        Require(folders_->rmdir(chosen), tree_,
                "A pasta " + path + " não pôde ser excluída: só se exclui uma pasta vazia.");
    }

    QFileSystemModel* folders_;
    QTreeView* tree_;
};

} // namespace

std::optional<QString> RememberedFolders::Find(const QString& kind) const {
    std::optional<QString> folder;
    if (const auto chosen = chosen_.find(kind); chosen != chosen_.end()) {
        folder = chosen->second;
    } else if (!settings_.isEmpty()) {
        try {
            folder = IniFile(settings_).Find(kSection, kind);
        } catch (const Error&) {
        }
    }
    return folder && IsFolderInFull(*folder) ? folder : std::nullopt;
}

void RememberedFolders::Remember(const QString& kind, const QString& folder) {
    chosen_[kind] = folder;
    if (settings_.isEmpty())
        return;
    try {
        IniFile settings(settings_);
        settings.Set(kSection, kind, QDir::toNativeSeparators(folder));
        settings.Save();
    } catch (const Error&) {
    }
}

std::optional<QString> AskFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                                     const FileKind& kind) {
    QFileDialog dialog(parent, title, StartingFolder(kind.description, folder));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return AskFile(dialog, kind);
}

std::optional<QString> AskFileToSave(QWidget* parent, const QString& title, const QString& suggestion,
                                     const FileKind& kind) {
    const QFileInfo suggested(suggestion);
    const QString folder = StartingFolder(kind.description, suggested.path());
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QDir(folder).filePath(suggested.fileName() + u'.' + kind.extension));
    return AskFile(dialog, kind);
}

std::optional<QString> AskFolder(QWidget* parent, const QString& title, const QString& folder, const QString& kind,
                                 FolderActions actions) {
    FolderDialog dialog(parent, title, IsFolderInFull(folder) ? folder : StartingFolder(kind, {}), actions);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    RememberFolder(kind, dialog.Chosen());
    return dialog.Chosen();
}

std::optional<QString> LastFolder(const QString& kind) {
    const RememberedFolders* folders = Application::Instance().Folders();
    return folders ? folders->Find(kind) : std::nullopt;
}

void RememberFolder(const QString& kind, const QString& folder) {
    if (RememberedFolders* folders = Application::Instance().Folders())
        folders->Remember(kind, QDir(QDir::fromNativeSeparators(folder)).absolutePath());
}

} // namespace ui
