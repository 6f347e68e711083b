#include "platform/values/dates.h"

#include <QRegularExpression>

QString FormatDate(QDate date) {
    return date.isValid() ? QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year()) : QString();
}

std::optional<QDate> ParseDate(const QString& text) {
    static const QRegularExpression kDate(R"(^\s*(\d\d?)/(\d\d?)/(\d{4})\s*$)");
    const QRegularExpressionMatch match = kDate.match(text);
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

Period Period::Months(int year, int firstMonth, int lastMonth) {
    return {QDate(year, firstMonth, 1), QDate(year, lastMonth, 1).addMonths(1).addDays(-1)};
}
