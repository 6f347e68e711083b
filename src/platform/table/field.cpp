#include "platform/table/field.h"

#include "platform/base/error.h"

namespace {

QString Cut(const Value& value, int width) {
    QString text = value.Text();
    if (width > 0 && text.size() > width)
        text.truncate(text[width].isLowSurrogate() ? width - 1 : width);
    return text;
}

bool IsBlankText(const Value& value) {
    return value.GetType() == Value::Type::Text && value.Text().trimmed().isEmpty();
}

Value ConvertNotNull(const Field& field, const Value& value) {
    if (!field.IsText() && IsBlankText(value))
        return {};

    switch (field.type) {
    case FieldType::Text: return Cut(value, field.width);
    case FieldType::Memo: return value.Text();
    case FieldType::Integer: return value.Int64();
    case FieldType::Money: return value.Money();
    case FieldType::Real: return value.Real();
    case FieldType::Boolean: return value.Bool();
    case FieldType::Date: return value.Date();
    case FieldType::DateTime: return value.DateTime();
    case FieldType::Blob:
    case FieldType::Nested: break;
    }
    return value.Bytes();
}

} // namespace

bool Field::IsText() const {
    return type == FieldType::Text || type == FieldType::Memo;
}

bool Field::IsNumber() const {
    return type == FieldType::Integer || type == FieldType::Money || type == FieldType::Real;
}

Value Field::Convert(const Value& value) const {
    if (value.IsNull())
        return value;
    try {
        return ConvertNotNull(*this, value);
    } catch (const Error& error) {
        throw Error(QString("Campo \"%1\": %2").arg(name, error.Message()));
    }
}

FieldList::FieldList(std::vector<Field> fields) : fields_(std::move(fields)) {
    for (int index = 0; index < Count(); ++index) {
        const QString& name = (*this)[index].name;
        if (Find(name))
            throw Error(QString("O campo \"%1\" está repetido.").arg(name));
        indexByUpperName_.insert(name.toUpper(), index);
    }
}

std::optional<int> FieldList::Find(const QString& name) const {
    // Names are mostly written in upper case already, which spares converting them.
    auto found = indexByUpperName_.constFind(name);
    if (found == indexByUpperName_.cend())
        found = indexByUpperName_.constFind(name.toUpper());
    return found == indexByUpperName_.cend() ? std::nullopt : std::optional(*found);
}

int FieldList::IndexOf(const QString& name) const {
    if (const std::optional<int> index = Find(name))
        return *index;
    throw Error(QString("O campo \"%1\" não foi encontrado.").arg(name));
}
