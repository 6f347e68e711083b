// SQL text together with the values bound to it. Values never become text.
//
//     Sql("SELECT NOME FROM DESFOR WHERE CODIF IN (:codigos) AND :filtro", {{"codigos", codigos}, {"filtro", filtro}})
#pragma once

#include "platform/values/value.h"

#include <QStringList>

#include <vector>

namespace db {

struct Parameter;
using Parameters = std::vector<Parameter>;

class Sql {
public:
    // Taken as it stands, colons included.
    Sql(const char* text) : pieces_{QString::fromUtf8(text)} {}
    // Every :name outside quotes and comments is replaced by the parameter of that name. With no parameters at all
    // the text is taken as it stands.
    Sql(const QString& text, const Parameters& parameters);

    // The name of a table or column that is chosen at run time, perhaps with an alias ("D.EMPRESA"). Refuses the rest.
    static Sql Name(const QString& name);
    static Sql Bound(Value value);
    // For "IN (:list)". An empty list matches nothing. Firebird takes 1,500 values at most.
    static Sql List(const std::vector<Value>& values);
    static Sql Join(const std::vector<Sql>& parts, const char* separator);

    Sql& operator+=(const Sql& more);
    friend Sql operator+(Sql a, const Sql& b) { return a += b; }

    // With "?" for every value.
    QString Text() const { return pieces_.join(u'?'); }
    // With "CAST(? AS ...)" for every value but nulls and integers. Firebird gives a bare parameter the type of what it
    // is compared with, and so refuses a search word longer than the column.
    QString TypedText() const;
    const std::vector<Value>& Values() const { return values_; }

private:
    QStringList pieces_; // The text around the values: one more than there are values.
    std::vector<Value> values_;
};

// What a :name stands for: a value, a list of values, or a piece of SQL such as a Condition.
struct Parameter {
    template <typename T>
    Parameter(const char* parameterName, const T& argument) : name(parameterName), sql(Expand(argument)) {}

    QString name;
    Sql sql;

private:
    template <typename T>
    static Sql Expand(const T& argument) {
        if constexpr (std::derived_from<T, Sql>)
            return argument;
        else if constexpr (std::constructible_from<Value, const T&>)
            return Sql::Bound(argument);
        else
            return Sql::List({std::begin(argument), std::end(argument)});
    }
};

// A search condition that is built up. It stands in parentheses, so it can go anywhere in a WHERE clause.
class Condition : public Sql {
public:
    // Holds for every row.
    Condition() : Sql("(1 = 1)"), always_(true) {}
    explicit Condition(const Sql& test) : Sql("(" + test + ")") {}
    Condition(const QString& text, const Parameters& parameters) : Condition(Sql(text, parameters)) {}

    // Holds for no row: the start of a chain of alternatives.
    static Condition Never() { return Condition("1 = 0"); }

    bool IsAlways() const { return always_; }

    Condition& operator&=(const Condition& other);
    Condition& operator|=(const Condition& other);
    friend Condition operator&&(Condition a, const Condition& b) { return a &= b; }
    friend Condition operator||(Condition a, const Condition& b) { return a |= b; }
    Condition operator!() const { return Condition("NOT " + *this); }

private:
    bool always_ = false;
};

} // namespace db
