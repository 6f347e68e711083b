#include "platform/db/sql.h"

#include "platform/base/error.h"

#include <QRegularExpression>

#include <algorithm>

namespace db {
namespace {

const Sql& Find(const Parameters& parameters, const QString& name) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end())
        throw Error(QString("A consulta usa o parâmetro :%1, que não foi informado.").arg(name));
    return found->sql;
}

// The longest VARCHAR, in bytes. A longer text can only be meant for a BLOB, which takes a bare parameter.
constexpr qsizetype kLongestVarchar = 32'765;

QString TypedPlaceholder(const Value& value) {
    switch (value.GetType()) {
    case Value::Type::Text:
        if (value.Text().size() > kLongestVarchar)
            return "?";
        return QString("CAST(? AS VARCHAR(%1))").arg(std::max<qsizetype>(1, value.Text().size()));
    case Value::Type::Money: return "CAST(? AS NUMERIC(18,4))";
    case Value::Type::Real: return "CAST(? AS DOUBLE PRECISION)";
    case Value::Type::Date: return "CAST(? AS DATE)";
    case Value::Type::DateTime: return "CAST(? AS TIMESTAMP)";
    default: return "?";
    }
}

} // namespace

Sql::Sql(const QString& text, const Parameters& parameters) : Sql("") {
    // Quoted texts and comments are matched only so that the colons in them are passed over.
    static const QRegularExpression kToken(R"('[^']*'|"[^"]*"|--[^\n]*|/\*[\s\S]*?\*/|:([A-Za-z_]\w*))");
    qsizetype copied = 0;
    for (auto tokens = kToken.globalMatch(text); !parameters.empty() && tokens.hasNext();) {
        const QRegularExpressionMatch token = tokens.next();
        if (token.capturedLength(1) == 0)
            continue;
        pieces_.last() += text.sliced(copied, token.capturedStart() - copied);
        *this += Find(parameters, token.captured(1));
        copied = token.capturedEnd();
    }
    pieces_.last() += text.sliced(copied);
}

Sql Sql::Name(const QString& name) {
    static const QRegularExpression kName(R"(\A[A-Za-z][\w$]*(\.[A-Za-z][\w$]*)?\z)");
    if (!kName.match(name).hasMatch())
        throw Error(QString("'%1' não é um nome de tabela ou de coluna.").arg(name));
    return {name, {}};
}

Sql Sql::Bound(Value value) {
    Sql sql("");
    sql.pieces_.append(QString());
    sql.values_.push_back(std::move(value));
    return sql;
}

Sql Sql::Join(const std::vector<Sql>& parts, const char* separator) {
    Sql joined("");
    for (const Sql& part : parts) {
        if (&part != &parts.front())
            joined += separator;
        joined += part;
    }
    return joined;
}

Sql& Sql::operator+=(const Sql& more) {
    pieces_.last() += more.pieces_.first();
    pieces_ += more.pieces_.sliced(1);
    values_.insert(values_.end(), more.values_.begin(), more.values_.end());
    return *this;
}

QString Sql::TypedText() const {
    QString text = pieces_.first();
    for (std::size_t i = 0; i < values_.size(); ++i)
        text += TypedPlaceholder(values_[i]) + pieces_[i + 1];
    return text;
}

Condition& Condition::operator&=(const Condition& other) {
    if (!other.always_)
        *this = always_ ? other : Condition(*this + " AND " + other);
    return *this;
}

Condition& Condition::operator|=(const Condition& other) {
    return *this = always_ || other.always_ ? Condition() : Condition(*this + " OR " + other);
}

Condition In(const Sql& expression, const std::vector<Value>& values) {
    constexpr std::size_t kMostInOneList = 1'500;
    Condition any = Condition::Never();
    for (std::size_t first = 0; first < values.size(); first += kMostInOneList) {
        std::vector<Sql> items;
        const std::size_t end = std::min(values.size(), first + kMostInOneList);
        std::transform(values.begin() + static_cast<std::ptrdiff_t>(first),
                       values.begin() + static_cast<std::ptrdiff_t>(end), std::back_inserter(items), Sql::Bound);
        const Condition list(expression + " IN (" + Sql::Join(items, ", ") + ")");
        any = first == 0 ? list : any || list;
    }
    return any;
}

} // namespace db
