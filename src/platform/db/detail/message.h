// The buffer in which Firebird takes a statement's parameters or hands over one row, read and written as Values.
#pragma once

#include "platform/db/detail/session.h"
#include "platform/db/row.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace db::detail {

class Message {
public:
    Message(Session& session, Handle<Firebird::IMessageMetadata> metadata);

    Firebird::IMessageMetadata* Metadata() { return metadata_.get(); }
    void* Data() { return buffer_.data(); }

    const std::vector<Column>& Columns() const { return columns_; }
    // The first column of that name, in any letter case; -1 when there is none.
    int IndexOf(std::string_view name) const;

    bool IsNull(int index) const;
    Value Read(int index) const;
    // See Row::AppendKey; a negative count of characters takes the whole value.
    void AppendKey(int index, std::string& key, int characters = -1) const;
    // Converts each value to the type that Firebird expects in its place.
    void Write(const std::vector<Value>& values);

private:
    struct Field {
        unsigned type;
        bool isText; // Of blobs.
        int decimals;
        unsigned length;
        unsigned offset;
        unsigned nullOffset;
    };

    template <typename T>
    T Load(unsigned offset) const;
    template <typename T>
    void Store(unsigned offset, T value);
    template <typename T>
    void StoreNumber(const Field& field, const Value& value);
    void StoreText(const Field& field, const Value& value);
    void WriteField(const Field& field, const Value& value);
    QByteArray ReadBlob(ISC_QUAD id) const;
    ISC_QUAD WriteBlob(const QByteArray& bytes);

    Session& session_;
    Handle<Firebird::IMessageMetadata> metadata_;
    std::vector<Field> fields_;
    std::vector<Column> columns_;
    std::unordered_map<std::string_view, int> indexByName_; // The names live in metadata_.
    std::vector<char> buffer_;
};

} // namespace db::detail
