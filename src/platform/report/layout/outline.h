// The first reading of a layout's text: lines nested by indentation, with the files it includes
// read and the blocks it uses expanded.
#pragma once

#include <QStringList>

#include <vector>

namespace report {

struct OutlineLine {
    QStringList words; // before the first '|'; quotes are kept
    QStringList cells; // between the '|', trimmed
    QString place;
    std::vector<OutlineLine> children;

    QString Keyword() const { return words.value(0); }
};

// A "use" line stays as the parent of its block's lines.
std::vector<OutlineLine> ReadOutline(const QString& source, const QString& name, const QString& library);

QString ReadLayoutResource(const QString& resource);

// Splits at the separator, except inside double quotes; empty parts are dropped.
QStringList SplitOutsideQuotes(const QString& text, QChar separator);
QString Unquoted(const QString& word);

[[noreturn]] void FailLayout(const QString& place, const QString& problem);

} // namespace report
