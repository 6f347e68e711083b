// A folder that is typed, or chosen with the button beside the edit.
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
    void RememberAs(QString kind) { kind_ = std::move(kind); }
    // Shows the last folder of its kind, as a delivery's folder opens.
    void StartOnLast();
    // For the folder that a run has used, typed or chosen.
    void Remember() const;

private:
    void Browse();

    QString dialogTitle_;
    QString kind_;
    FolderActions actions_;
    TextEdit* edit_;
};

} // namespace ui
