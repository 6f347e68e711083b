#include "platform/ui/file_dialogs.h"

#include <QFileDialog>

namespace ui {
namespace {

std::optional<QString> AskFile(QFileDialog& dialog, const FileKind& kind) {
    dialog.setNameFilter(QString("%1 (*.%2)").arg(kind.description, kind.extension));
    dialog.setDefaultSuffix(kind.extension);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().first();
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

} // namespace ui
