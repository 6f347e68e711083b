#include "platform/ui/widgets/edits.h"

#include "platform/ui/application.h"
#include "platform/ui/guard.h"
#include "platform/ui/icons.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/theme.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"

#include <QAction>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QWidgetAction>

#include <algorithm>

namespace ui {
namespace {

constexpr QChar kMaskBlank = u'_';
// An earlier year, such as 0202, is a slip of the finger.
constexpr int kFirstYear = 1900;

void Accept(QLineEdit* edit, const QString& pattern) {
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
}

// The refusal names the field by the caption it was laid out with, "Data Lei" of "Data Lei:", when it has one.
void Refuse(bool condition, const QLineEdit* edit, const QString& message) {
    QString caption = edit->accessibleName().trimmed();
    while (caption.endsWith(u':'))
        caption.chop(1);
    caption = caption.trimmed();
    Require(condition, edit, caption.isEmpty() ? message : QString("%1: %2").arg(caption, message));
}

// Qt sizes the calendar by its font alone, which leaves its table short of the least height that the style gives each
// row, and of the table's frame: the last week would be cut off. Laid out at that size, it grows by what the days lack.
void GrowToShowEveryWeek(QCalendarWidget& calendar) {
    auto* days = calendar.findChild<QTableView*>();
    if (!days || !calendar.layout())
        return;
    calendar.ensurePolished();
    calendar.layout()->setGeometry(QRect(QPoint(), calendar.sizeHint()));
    const int frame = 2 * days->frameWidth();
    const QSize needed(days->model()->columnCount() * days->horizontalHeader()->minimumSectionSize() + frame,
                       days->model()->rowCount() * days->verticalHeader()->minimumSectionSize() + frame);
    calendar.setMinimumSize(calendar.sizeHint() + (needed - days->size()).expandedTo({0, 0}));
}

} // namespace

TextEdit::TextEdit(QWidget* parent) : QLineEdit(parent) {
    setTextMargins(3, 0, 3, 0);
}

Value TextEdit::GetValue() const {
    if (displayText() == setText_)
        return set_;
    return IsBlank() ? Value() : Parse();
}

void TextEdit::SetValue(const Value& value) {
    setText(value.IsNull() ? QString() : Format(value));
    setCursorPosition(0);
    set_ = value;
    setText_ = displayText();
    MarkInvalid(false);
}

void TextEdit::LimitTo(const Field& field) {
    if (field.width > 0)
        setMaxLength(field.width);
}

void TextEdit::SetWidthInCharacters(int characters) {
    setFixedWidth(fontMetrics().horizontalAdvance(u'0') * characters + 22);
}

void TextEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    try {
        // Shown afresh, so that 1234,5 becomes 1.234,50.
        if (isModified())
            SetValue(GetValue());
    } catch (const InvalidInput&) {
        MarkInvalid(true);
    }
    emit Left();
}

void TextEdit::MarkInvalid(bool invalid) {
    QPalette marked;
    if (invalid)
        marked.setColor(QPalette::Text, kAlertColor);
    setPalette(marked);
}

MaskedEdit::MaskedEdit(const QString& mask, QWidget* parent) : TextEdit(parent) {
    // Qt's sign for a digit that may be left out is "0".
    setInputMask(QString(mask).replace('9', '0') + ';' + kMaskBlank);
    SetWidthInCharacters(static_cast<int>(mask.size()));
}

bool MaskedEdit::IsBlank() const {
    return std::ranges::none_of(text(), [](QChar character) { return character.isDigit(); });
}

Value MaskedEdit::Parse() const {
    return displayText().replace(kMaskBlank, ' ').trimmed();
}

void MaskedEdit::mousePressEvent(QMouseEvent* event) {
    TextEdit::mousePressEvent(event);
    if (IsBlank())
        setCursorPosition(0);
}

DigitsEdit::DigitsEdit(QWidget* parent) : TextEdit(parent) {
    Accept(this, "[0-9]*");
}

IntegerEdit::IntegerEdit(int digits, QWidget* parent) : TextEdit(parent) {
    Accept(this, QString("[0-9]{0,%1}").arg(digits));
    setAlignment(Qt::AlignRight);
    SetWidthInCharacters(digits);
}

Value IntegerEdit::Parse() const {
    const std::optional<qint64> number = ParseInteger(text());
    Refuse(number.has_value(), this, QString("\"%1\" não é um número inteiro válido.").arg(text()));
    return number;
}

// No validator: it would drop a pasted "12a34" without a word. The keys that a number has no use for are ignored as
// they are typed; what is pasted or dropped is read whole, and refused whole.
NumberEdit::NumberEdit(QWidget* parent) : TextEdit(parent) {
    setAlignment(Qt::AlignRight);
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && typed.size() == 1 && typed.front().isPrint() && !QStringView(u"0123456789,.-").contains(typed)) {
        event->accept();
    } else if (event->key() == Qt::Key_Period && event->modifiers().testFlag(Qt::KeypadModifier)) {
        QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, event->modifiers(), ",");
        TextEdit::keyPressEvent(&comma);
    } else {
        TextEdit::keyPressEvent(event);
    }
}

MoneyEdit::MoneyEdit(QWidget* parent) : NumberEdit(parent) {
    setMinimumWidth(fontMetrics().horizontalAdvance("-9.999.999.999,99") + 22);
}

Value MoneyEdit::Parse() const {
    try {
        return ReadMoney(text());
    } catch (const Error& refusal) {
        Refuse(false, this, refusal.Message());
    }
    return {};
}

QString MoneyEdit::Format(const Value& value) const {
    return FormatMoney(value.Money());
}

Value RealEdit::Parse() const {
    const std::optional<double> number = ParseReal(text());
    Refuse(number.has_value(), this, QString("\"%1\" não é um número válido.").arg(text()));
    return number;
}

QString RealEdit::Format(const Value& value) const {
    return ShortestText(value.Real());
}

DateEdit::DateEdit(QWidget* parent) : MaskedEdit("99/99/9999", parent) {
    QAction* calendar = addAction(IconOf(Icon::Calendar), TrailingPosition);
    calendar->setToolTip("Calendário (F4)");
    calendar->setShortcut(Qt::Key_F4);
    calendar->setShortcutContext(Qt::WidgetShortcut);
    Connect(calendar, &QAction::triggered, this, [this] { OpenCalendar(); });
    SetWidthInCharacters(14);
}

Value DateEdit::Parse() const {
    const std::optional<QDate> date = ParseDate(displayText());
    Refuse(date && date->year() >= kFirstYear, this, QString("\"%1\" não é uma data válida.").arg(displayText()));
    return date;
}

QString DateEdit::Format(const Value& value) const {
    return FormatDate(value.Date());
}

Period ReadPeriod(const DateEdit& from, const DateEdit& to, std::optional<int> year) {
    const auto caption = [](const DateEdit& edit) { return edit.accessibleName().trimmed().remove(u':').trimmed(); };
    const auto read = [&](const DateEdit& edit) {
        const Value value = edit.GetValue();
        if (value.IsNull())
            return std::optional<QDate>();
        if (year && value.Date().year() != *year)
            throw InvalidInput(
                &edit,
                QString("\"%1\" (%2) está fora do exercício de %3.").arg(caption(edit), edit.displayText()).arg(*year));
        return std::optional(value.Date());
    };
    const Period period{read(from), read(to)};
    Require(!period.from || !period.to || *period.from <= *period.to, &to,
            QString("\"%1\" (%2) é anterior a \"%3\" (%4).")
                .arg(caption(to), to.displayText(), caption(from), from.displayText()));
    return period;
}

void DateEdit::OpenCalendar() {
    if (isReadOnly())
        return;
    QMenu popup(this);
    auto* calendar = new QCalendarWidget;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    const std::optional<QDate> typed = ParseDate(displayText());
    calendar->setSelectedDate(typed.value_or(Application::Instance().CalendarDay()));
    GrowToShowEveryWeek(*calendar);
    auto* holder = new QWidgetAction(&popup);
    holder->setDefaultWidget(calendar);
    popup.addAction(holder);
    popup.setActiveAction(holder);

    const auto take = [&](QDate date) {
        SetValue(date);
        popup.close();
    };
    connect(calendar, &QCalendarWidget::clicked, &popup, take);
    connect(calendar, &QCalendarWidget::activated, &popup, take);
    popup.exec(mapToGlobal(rect().bottomLeft()));
}

} // namespace ui
