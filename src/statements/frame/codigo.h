// A code of the books (account, revenue, expense category) that is classified in memory as SQL would classify it.
#pragma once

#include <QStringList>

#include <optional>

namespace statements {

// A null fails both tests, so NotLike is not the negation of Like. To negate a compound test as SQL does, negate its
// parts: NOT (a LIKE x AND b LIKE y) is a.NotLike(x) || b.NotLike(y).
class Codigo {
public:
    Codigo() = default;
    Codigo(std::optional<QString> texto) : texto_(std::move(texto)) {}

    // Fits at least one of the patterns.
    bool Like(const QStringList& padroes) const;
    // Is not null and fits none.
    bool NotLike(const QStringList& padroes) const { return texto_ && !Like(padroes); }

    // Empty for a null.
    QString Texto() const { return texto_.value_or(QString()); }
    const std::optional<QString>& Valor() const { return texto_; }

private:
    std::optional<QString> texto_;
};

} // namespace statements
