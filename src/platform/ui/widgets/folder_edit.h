// A folder that is typed, or chosen with the button beside the edit.
#pragma once

#include <QWidget>

namespace ui {

class TextEdit;

class FolderEdit : public QWidget {
    Q_OBJECT

public:
    explicit FolderEdit(QString dialogTitle, QWidget* parent = nullptr);

    // As typed, without blanks around it. A chosen folder ends with the separator.
    QString Path() const;
    void SetPath(const QString& path);

private:
    void Browse();

    QString dialogTitle_;
    TextEdit* edit_;
};

} // namespace ui
