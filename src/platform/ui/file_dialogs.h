// Asking the user for a file of one kind, or for a folder. Each gives nothing when the dialog is cancelled.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace ui {

struct FileKind {
    QString description;
    QString extension; // without the dot
};

std::optional<QString> AskFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                                     const FileKind& kind);

// `suggestion` is a path or a name, without the extension. The dialog asks before a file is overwritten.
std::optional<QString> AskFileToSave(QWidget* parent, const QString& title, const QString& suggestion,
                                     const FileKind& kind);

// Beside its choice, the folder dialog may offer to make a folder under the chosen one and to remove an empty one.
enum class FolderActions { ChooseOnly, CreateAndRemove };

// The dialog opens on `folder`; where that does not exist, on the machine's drives with none chosen.
std::optional<QString> AskFolder(QWidget* parent, const QString& title, const QString& folder,
                                 FolderActions actions = FolderActions::ChooseOnly);

} // namespace ui
