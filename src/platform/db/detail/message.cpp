#include "platform/db/detail/message.h"

#include "platform/db/database_error.h"
#include "platform/values/scaled.h"
#include "platform/values/windows1252.h"

#include <cstring>
#include <utility>

namespace db::detail {
namespace {

// Firebird counts days from 17 November 1858, and time in tenths of a millisecond.
constexpr qint64 kJulianDayOfEpoch = 2'400'001;
constexpr int kTicksPerMillisecond = 10;
constexpr unsigned kBlobSegment = 32'000;

QDate ToDate(ISC_DATE day) {
    return QDate::fromJulianDay(kJulianDayOfEpoch + day);
}

QTime ToTime(ISC_TIME ticks) {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ticks / kTicksPerMillisecond));
}

ISC_TIMESTAMP ToTimestamp(const Value& value) {
    const QDateTime moment = value.DateTime();
    return {static_cast<ISC_DATE>(moment.date().toJulianDay() - kJulianDayOfEpoch),
            static_cast<ISC_TIME>(moment.time().msecsSinceStartOfDay() * kTicksPerMillisecond)};
}

Value ToNumber(qint64 digits, int decimals) {
    return decimals == 0 ? Value(digits) : Value(Currency::FromScaled(digits, decimals));
}

qint64 ToDigits(const Value& value, int decimals) {
    if (value.GetType() == Value::Type::Real)
        return ScaleDouble(value.Real(), decimals);
    return decimals == 0 ? value.Int64() : value.Money().ToScaled(decimals);
}

QByteArrayView WithoutPadding(QByteArrayView text) {
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

Value::Type ValueType(unsigned type, int decimals, bool isText) {
    switch (type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return decimals == 0 ? Value::Type::Integer : Value::Type::Money;
    case SQL_FLOAT:
    case SQL_DOUBLE: return Value::Type::Real;
    case SQL_TYPE_DATE: return Value::Type::Date;
    case SQL_TIMESTAMP: return Value::Type::DateTime;
    case SQL_BOOLEAN: return Value::Type::Bool;
    case SQL_BLOB: return isText ? Value::Type::Text : Value::Type::Bytes;
    default: return Value::Type::Text;
    }
}

[[noreturn]] void RaiseDoesNotFit(const Value& value) {
    throw DatabaseError(DatabaseError::Kind::BadValue, QString("'%1'").arg(value.Text().left(100)));
}

} // namespace

Message::Message(Session& session, Handle<Firebird::IMessageMetadata> metadata)
    : session_(session), metadata_(std::move(metadata)) {
    Status status;
    for (unsigned i = 0, count = metadata_->getCount(&status); i < count; ++i) {
        const Field field{.type = metadata_->getType(&status, i) & ~1U,
                          .isText = metadata_->getSubType(&status, i) == isc_blob_text,
                          .decimals = -metadata_->getScale(&status, i),
                          .length = metadata_->getLength(&status, i),
                          .offset = metadata_->getOffset(&status, i),
                          .nullOffset = metadata_->getNullOffset(&status, i)};
        const char* name = metadata_->getAlias(&status, i);
        const bool hasWidth = field.type == SQL_TEXT || field.type == SQL_VARYING;
        fields_.push_back(field);
        columns_.push_back({FromWindows1252(name), ValueType(field.type, field.decimals, field.isText),
                            hasWidth ? static_cast<int>(field.length) : 0,
                            FromWindows1252(WithoutPadding(metadata_->getRelation(&status, i)))});
        indexByName_.emplace(name, i);
    }
    buffer_.resize(metadata_->getMessageLength(&status));
}

int Message::IndexOf(std::string_view name) const {
    auto found = indexByName_.find(name);
    if (found == indexByName_.end())
        found = indexByName_.find(QByteArray(name.data(), std::ssize(name)).toUpper().constData());
    return found == indexByName_.end() ? -1 : found->second;
}

template <typename T>
T Message::Load(unsigned offset) const {
    T value;
    std::memcpy(&value, &buffer_[offset], sizeof value);
    return value;
}

template <typename T>
void Message::Store(unsigned offset, T value) {
    std::memcpy(&buffer_[offset], &value, sizeof value);
}

bool Message::IsNull(int index) const {
    return Load<ISC_SHORT>(fields_.at(index).nullOffset) != 0;
}

Value Message::Read(int index) const {
    if (IsNull(index))
        return {};
    const Field& field = fields_[index];
    const char* data = &buffer_[field.offset];
    switch (field.type) {
    case SQL_TEXT: return FromWindows1252(WithoutPadding({data, field.length}));
    case SQL_VARYING: return FromWindows1252({data + sizeof(ISC_USHORT), Load<ISC_USHORT>(field.offset)});
    case SQL_SHORT: return ToNumber(Load<ISC_SHORT>(field.offset), field.decimals);
    case SQL_LONG: return ToNumber(Load<ISC_LONG>(field.offset), field.decimals);
    case SQL_INT64: return ToNumber(Load<ISC_INT64>(field.offset), field.decimals);
    case SQL_FLOAT: return double{Load<float>(field.offset)};
    case SQL_DOUBLE: return Load<double>(field.offset);
    case SQL_BOOLEAN: return Load<FB_BOOLEAN>(field.offset) != 0;
    case SQL_TYPE_DATE: return ToDate(Load<ISC_DATE>(field.offset));
    case SQL_TYPE_TIME: return ToTime(Load<ISC_TIME>(field.offset)).toString("HH:mm:ss");
    case SQL_TIMESTAMP: {
        const auto moment = Load<ISC_TIMESTAMP>(field.offset);
        return QDateTime(ToDate(moment.timestamp_date), ToTime(moment.timestamp_time), Qt::UTC);
    }
    case SQL_BLOB: {
        const QByteArray bytes = ReadBlob(Load<ISC_QUAD>(field.offset));
        return field.isText ? Value(FromWindows1252(bytes)) : Value(bytes);
    }
    default: throw Error(QString("A coluna %1 é de um tipo que o programa não lê.").arg(columns_[index].name));
    }
}

void Message::AppendKey(int index, std::string& key, int characters) const {
    const bool isNull = IsNull(index);
    key += isNull ? '\0' : '\1';
    if (isNull)
        return;
    const Field& field = fields_[index];
    const char* data = &buffer_[field.offset];
    QByteArrayView bytes;
    switch (field.type) {
    case SQL_TEXT: bytes = {data, field.length}; break;
    case SQL_VARYING: bytes = {data + sizeof(ISC_USHORT), Load<ISC_USHORT>(field.offset)}; break;
    case SQL_BLOB: throw Error(QString("A coluna %1 não agrupa.").arg(columns_[index].name));
    default:
        if (characters >= 0)
            throw Error(QString("A coluna %1 não é um texto.").arg(columns_[index].name));
        key.append(data, field.length);
        return;
    }
    // Windows-1252 has a byte to a character.
    if (characters >= 0 && characters < bytes.size())
        bytes = bytes.first(characters);
    bytes = WithoutPadding(bytes);
    const auto length = static_cast<ISC_USHORT>(bytes.size());
    key.append(reinterpret_cast<const char*>(&length), sizeof length);
    key.append(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

void Message::Write(const std::vector<Value>& values) {
    if (values.size() != fields_.size())
        throw Error(QString("O comando espera %1 valores e recebeu %2.").arg(fields_.size()).arg(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        Store<ISC_SHORT>(fields_[i].nullOffset, values[i].IsNull() ? -1 : 0);
        if (!values[i].IsNull())
            WriteField(fields_[i], values[i]);
    }
}

void Message::WriteField(const Field& field, const Value& value) {
    switch (field.type) {
    case SQL_NULL: return; // "? IS NULL" needs the null flag alone.
    case SQL_TEXT:
    case SQL_VARYING: return StoreText(field, value);
    case SQL_SHORT: return StoreNumber<ISC_SHORT>(field, value);
    case SQL_LONG: return StoreNumber<ISC_LONG>(field, value);
    case SQL_INT64: return StoreNumber<ISC_INT64>(field, value);
    case SQL_FLOAT: return Store(field.offset, static_cast<float>(value.Real()));
    case SQL_DOUBLE: return Store(field.offset, value.Real());
    case SQL_BOOLEAN: return Store<FB_BOOLEAN>(field.offset, value.Bool());
    case SQL_BLOB: return Store(field.offset, WriteBlob(value.Bytes()));
    case SQL_TYPE_DATE:
    case SQL_TIMESTAMP:
        if (!value.Date().isValid())
            return Store<ISC_SHORT>(field.nullOffset, -1);
        if (field.type == SQL_TYPE_DATE)
            return Store(field.offset, ToTimestamp(value).timestamp_date);
        return Store(field.offset, ToTimestamp(value));
    default: RaiseDoesNotFit(value);
    }
}

template <typename T>
void Message::StoreNumber(const Field& field, const Value& value) {
    const qint64 digits = ToDigits(value, field.decimals);
    if (!std::in_range<T>(digits))
        RaiseDoesNotFit(value);
    Store(field.offset, static_cast<T>(digits));
}

void Message::StoreText(const Field& field, const Value& value) {
    QByteArray bytes = value.Bytes();
    if (WithoutPadding(bytes).size() > field.length)
        RaiseDoesNotFit(value);
    bytes = field.type == SQL_TEXT ? bytes.leftJustified(field.length, ' ', true) : bytes.left(field.length);
    char* data = &buffer_[field.offset];
    if (field.type == SQL_VARYING) {
        Store(field.offset, static_cast<ISC_USHORT>(bytes.size()));
        data += sizeof(ISC_USHORT);
    }
    std::memcpy(data, bytes.constData(), bytes.size());
}

QByteArray Message::ReadBlob(ISC_QUAD id) const {
    Status status;
    Handle<Firebird::IBlob> blob(session_.Attachment().openBlob(&status, &session_.Current(), &id, 0, nullptr));
    QByteArray bytes;
    char segment[kBlobSegment];
    unsigned length = 0;
    while (blob->getSegment(&status, kBlobSegment, segment, &length) != Firebird::IStatus::RESULT_NO_DATA)
        bytes.append(segment, length);
    Finish(blob, &Firebird::IBlob::close, status);
    return bytes;
}

ISC_QUAD Message::WriteBlob(const QByteArray& bytes) {
    Status status;
    ISC_QUAD id{};
    Handle<Firebird::IBlob> blob(session_.Attachment().createBlob(&status, &session_.Current(), &id, 0, nullptr));
    for (qsizetype at = 0; at < bytes.size(); at += kBlobSegment)
        blob->putSegment(&status, std::min<qsizetype>(kBlobSegment, bytes.size() - at), bytes.constData() + at);
    Finish(blob, &Firebird::IBlob::close, status);
    return id;
}

} // namespace db::detail
