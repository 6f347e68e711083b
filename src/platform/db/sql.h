// SQL text together with the values bound to it. Values never become text.
//
//     Sql("SELECT NOME FROM DESFOR WHERE :codigos AND :filtro", {{"codigos", db::In("CODIF", codigos)}, {"filtro",
//     filtro}})
#pragma once

#include "platform/values/value.h"

#include <QStringList>

#include <ranges>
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
    static Sql Join(const std::vector<Sql>& parts, const char* separator);

    Sql& operator+=(const Sql& more);
    friend Sql operator+(Sql a, const Sql& b) { return a += b; }

    // With "?" for every value.
    QString Text() const { return pieces_.join(u'?'); }
    // With "CAST(? AS ...)" for every value but nulls, integers, bytes and texts too long for a VARCHAR. Firebird gives
    // a bare parameter the type of what it is compared with, and so refuses a search word longer than the column. Every
    // statement runs so, queries and the statements that write alike.
    QString TypedText() const;
    const std::vector<Value>& Values() const { return values_; }

private:
    QStringList pieces_; // The text around the values: one more than there are values.
    std::vector<Value> values_;
};

// What a :name stands for: a value, or a piece of SQL such as a Condition. A list of values is a db::In.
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
        else
            return Sql::Bound(argument);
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

// "expression IN (values)" for any number of values. Firebird takes at most 1,500 in one list, so a longer one is
// several lists joined by OR. With no values it holds for no row.
//
//     db::In("E.FICHA", fichas) && db::In(db::Sql::Name(coluna), membros)
Condition In(const Sql& expression, const std::vector<Value>& values);

template <std::ranges::input_range Values>
requires(!std::same_as<std::remove_cvref_t<Values>, std::vector<Value>>) Condition
    In(const Sql& expression, const Values& values) {
    return In(expression, std::vector<Value>(std::ranges::begin(values), std::ranges::end(values)));
}

} // namespace db
