// Controls that offer a choice: a drop-down list and a check box.
#pragma once

#include "platform/ui/widgets/editor.h"

#include <QCheckBox>
#include <QComboBox>

#include <vector>

namespace ui {

struct Choice {
    Value value;
    QString text;
};

// Choices whose value is their own text.
std::vector<Choice> TextChoices(const QStringList& texts);

// Starts with nothing chosen. `activated` tells of the user's choices alone. Up and Down move the focus; the list opens
// with Space, F4 or Alt+Down, and typing picks an item.
class ComboBox : public QComboBox, public Editor {
    Q_OBJECT

public:
    explicit ComboBox(std::vector<Choice> choices = {}, QWidget* parent = nullptr);

    void SetChoices(std::vector<Choice> choices);

    Value GetValue() const override;
    // A value that is not in the list is shown greyed and kept.
    void SetValue(const Value& value) override;
    bool IsBlank() const { return GetValue().Text().trimmed().isEmpty(); }

    void showPopup() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::vector<Choice> choices_;
    Value unlisted_;
};

// Its value is "S" or "N".
class CheckBox : public QCheckBox, public Editor {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    Value GetValue() const override { return isChecked() ? "S" : "N"; }
    void SetValue(const Value& value) override { setChecked(value.Bool()); }
};

} // namespace ui
