// Asking the user for a file of one kind, or for a folder. Each gives nothing when the dialog is cancelled.
//
// A dialog opens where the last one of its kind went (the program's RememberedFolders, which ui::Application holds);
// the first time on the folder that its caller suggests, and without one on the user's documents folder (or home,
// where there is none). Only a folder dialog whose field already names a folder opens there, on the choice it is to
// change.
#pragma once

#include <QString>

#include <map>
#include <optional>

class QWidget;

namespace ui {

// The description names the kind, for the folder it is remembered by.
struct FileKind {
    QString description;
    QString extension; // without the dot
};

// Where the dialogs of each kind last went: for the run, and across runs in `settings` when one is named, an INI file
// that the suite's programs share, in a section of its own. Being a convenience, a file that cannot be read or written
// is passed over.
class RememberedFolders {
public:
    explicit RememberedFolders(QString settings = {}) : settings_(std::move(settings)) {}

    // Nothing when no dialog of the kind went anywhere, or its folder is gone.
    std::optional<QString> Find(const QString& kind) const;
    void Remember(const QString& kind, const QString& folder);

private:
    QString settings_;
    std::map<QString, QString> chosen_;
};

// `folder` is where to open the first time.
std::optional<QString> AskFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                                     const FileKind& kind);

// `suggestion` is a path or a name, without the extension; its folder is where to open the first time. The dialog
// asks before a file is overwritten.
std::optional<QString> AskFileToSave(QWidget* parent, const QString& title, const QString& suggestion,
                                     const FileKind& kind);

// Beside its choice, the folder dialog may offer to make a folder under the chosen one and to remove an empty one.
enum class FolderActions { ChooseOnly, CreateAndRemove };

// The dialog opens on `folder` where that exists, and otherwise where the last one of `kind` went.
std::optional<QString> AskFolder(QWidget* parent, const QString& title, const QString& folder, const QString& kind,
                                 FolderActions actions = FolderActions::ChooseOnly);

// Where the last dialog of `kind` went, or a folder of the kind was used; nothing without one that still exists.
std::optional<QString> LastFolder(const QString& kind);
// A folder typed rather than chosen, once it has been used, counts as the last of its kind.
void RememberFolder(const QString& kind, const QString& folder);

} // namespace ui
