// Calendar days as Brazilians write them, and spans of days. A missing date is the invalid QDate().
#pragma once

#include <QDate>
#include <QString>

#include <optional>

// "05/03/2020"; empty for a missing date.
QString FormatDate(QDate date);

// Day, month and four-digit year between slashes. Anything else, or a day that does not exist, is refused.
std::optional<QDate> ParseDate(const QString& text);

// The days from `first` to `last`, both included.
struct Period {
    QDate first;
    QDate last;

    static Period Month(int year, int month) { return Months(year, month, month); }
    static Period Months(int year, int firstMonth, int lastMonth);
    static Period Year(int year) { return Months(year, 1, 12); }

    // False for a missing date.
    bool Contains(QDate day) const { return day.isValid() && first <= day && day <= last; }

    friend bool operator==(const Period&, const Period&) = default;
};
