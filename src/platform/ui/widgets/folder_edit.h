// A folder that is typed, or chosen with the button beside the edit. It starts on the last folder of its kind.
#pragma once

#include "platform/ui/file_dialogs.h"

#include <QWidget>

namespace ui {

class TextEdit;

class FolderEdit : public QWidget {
    Q_OBJECT

public:
    explicit FolderEdit(QString dialogTitle, FolderActions actions = FolderActions::ChooseOnly,
                        QWidget* parent = nullptr);

    // As typed, without blanks around it. A chosen folder ends with the separator.
    QString Path() const;
    void SetPath(const QString& path);

    // The kind by which it remembers the last folder: by default the dialog's title.
    void RememberAs(QString kind);
    // For the folder that a run has used, typed or chosen.
    void Remember() const;

private:
    void Browse();
    void StartOnLast();

    QString dialogTitle_;
    QString kind_;
    QString started_; // what the edit started on, which a kind given later replaces
    FolderActions actions_;
    TextEdit* edit_;
};

} // namespace ui
