// One-line edits for text, masked codes, whole numbers, amounts and dates. What does not parse turns red when the edit
// is left and is refused when it is read; nothing is ever guessed.
#pragma once

#include "platform/ui/widgets/editor.h"

#include <QDate>
#include <QLineEdit>

#include <optional>

namespace ui {

class TextEdit : public QLineEdit, public Editor {
    Q_OBJECT

public:
    explicit TextEdit(QWidget* parent = nullptr);

    Value GetValue() const final;
    void SetValue(const Value& value) final;
    void LimitTo(const Field& field) override;

    virtual bool IsBlank() const { return text().trimmed().isEmpty(); }
    // Fixes the width at what this many characters need.
    void SetWidthInCharacters(int characters);

signals:
    // The user went on to another control of the same window.
    void Left();

protected:
    // Called only for a text that is not blank.
    virtual Value Parse() const { return text(); }
    virtual QString Format(const Value& value) const { return value.Text(); }

    void focusOutEvent(QFocusEvent* event) override;

private:
    void MarkInvalid(bool invalid);

    Value set_;
    QString setText_;
};

// In the mask "9" stands for a digit and anything else for itself, as in "999.999.999-99". The value includes those.
class MaskedEdit : public TextEdit {
    Q_OBJECT

public:
    explicit MaskedEdit(const QString& mask, QWidget* parent = nullptr);

    void LimitTo(const Field&) override {}
    bool IsBlank() const override;

protected:
    Value Parse() const override;
    void mousePressEvent(QMouseEvent* event) override;
};

// A text of digits only, such as a register's number: leading zeros are kept.
class DigitsEdit : public TextEdit {
    Q_OBJECT

public:
    explicit DigitsEdit(QWidget* parent = nullptr);
};

// Digits only.
class IntegerEdit : public TextEdit {
    Q_OBJECT

public:
    explicit IntegerEdit(int digits = 9, QWidget* parent = nullptr);

    void LimitTo(const Field&) override {}

protected:
    Value Parse() const override;
};

// A number, right-aligned. The keypad's separator is the decimal comma, whichever of the two the keyboard puts there.
class NumberEdit : public TextEdit {
    Q_OBJECT

public:
    explicit NumberEdit(QWidget* parent = nullptr);

    void LimitTo(const Field&) override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// 1.234,56.
class MoneyEdit : public NumberEdit {
    Q_OBJECT

public:
    explicit MoneyEdit(QWidget* parent = nullptr);

protected:
    Value Parse() const override;
    QString Format(const Value& value) const override;
};

// 45,5 or 1234,5678: a rate or a quantity, as many decimals as it has.
class RealEdit : public NumberEdit {
    Q_OBJECT

public:
    explicit RealEdit(QWidget* parent = nullptr) : NumberEdit(parent) {}

protected:
    Value Parse() const override;
    QString Format(const Value& value) const override;
};

// dd/mm/yyyy, with a calendar on its button and on F4.
class DateEdit : public MaskedEdit {
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);

protected:
    Value Parse() const override;
    QString Format(const Value& value) const override;

private:
    void OpenCalendar();
};

// The two ends of a period typed in two date edits, either of them blank. Throws InvalidInput, naming the field at
// fault, when a date does not parse, the end comes before the start, or a date falls outside `year` when one is given.
struct Period {
    std::optional<QDate> from;
    std::optional<QDate> to;
};
Period ReadPeriod(const DateEdit& from, const DateEdit& to, std::optional<int> year = {});

} // namespace ui
