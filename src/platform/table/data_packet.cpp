#include "platform/table/data_packet.h"

#include "platform/base/error.h"
#include "platform/table/packet_types.h"
#include "platform/values/windows1252.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <map>
#include <numeric>

namespace {

constexpr int kSuperseded = 1;
constexpr int kDeleted = 2;
constexpr int kDeepestNesting = 16;

// Rich text and pasted text bring control characters, which packets hold although XML 1.0 forbids them. They pass
// through Qt's XML classes as the noncharacters U+FDD0 to U+FDEF, which Unicode sets aside for such internal use.
constexpr char16_t kFirstStandIn = 0xFDD0;
constexpr char16_t kControlCount = 0x20;

bool IsForbidden(uint code) {
    return code < kControlCount && code != '\t' && code != '\n' && code != '\r';
}

QString WithStandIns(QString text) {
    for (QChar& character : text) {
        if (IsForbidden(character.unicode()))
            character = QChar(kFirstStandIn + character.unicode());
    }
    return text;
}

bool IsStandIn(QChar character) {
    return character.unicode() >= kFirstStandIn && character.unicode() < kFirstStandIn + kControlCount;
}

QString WithoutStandIns(QString text) {
    for (QChar& character : text) {
        if (IsStandIn(character))
            character = QChar(character.unicode() - kFirstStandIn);
    }
    return text;
}

QString ReferencesToStandIns(const QString& xml) {
    static const QRegularExpression reference("&#0*([0-9]{1,2});");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(xml)) {
        if (const uint code = match.capturedView(1).toUInt(); IsForbidden(code)) {
            result += QStringView(xml).sliced(copied, match.capturedStart() - copied);
            result += QChar(kFirstStandIn + code);
            copied = match.capturedEnd();
        }
    }
    return result += QStringView(xml).sliced(copied);
}

QString StandInsToReferences(const QString& xml) {
    QString result;
    result.reserve(xml.size());
    for (const QChar character : xml) {
        if (IsStandIn(character))
            result += QString("&#%1;").arg(character.unicode() - kFirstStandIn, 3, 10, QChar('0'));
        else
            result += character;
    }
    return result;
}

// A packet that declares no encoding is in Windows-1252, against XML's own rule.
QString Decode(const QByteArray& bytes) {
    const QByteArray declaration = bytes.startsWith("<?xml") ? bytes.left(bytes.indexOf('>')) : QByteArray();
    const bool isUtf8 = bytes.startsWith("\xEF\xBB\xBF") || declaration.toUpper().contains("UTF-8");
    QString text = isUtf8 ? QString::fromUtf8(bytes) : FromWindows1252(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    // Some writers store the terminator of the string as well.
    while (text.endsWith(QChar::Null))
        text.chop(1);
    return text;
}

// Row numbers count every row of the file from 1, live or not.
using Replacements = std::map<int, int>; // a row's number to that of the row it replaces

// The log holds a triple for each change: the row, the row it replaces (0 for none) and the kind of change. One that
// does not make sense is left aside, as the rows' own states tell which of them are live.
Replacements ReadChangeLog(QStringView log) {
    const QList<QStringView> numbers = log.split(u' ', Qt::SkipEmptyParts);
    Replacements replaced;
    if (numbers.size() % 3 != 0)
        return {};
    for (qsizetype at = 0; at < numbers.size(); at += 3) {
        bool isRow = false;
        bool isOriginal = false;
        const int row = numbers[at].toInt(&isRow);
        const int original = numbers[at + 1].toInt(&isOriginal);
        if (!isRow || !isOriginal)
            return {};
        // New versions are appended, so a row can only replace one before it.
        if (original > 0 && original < row)
            replaced[row] = original;
    }
    return replaced;
}

// How the rows of one table, or of a nested one, are spelled.
struct Layout {
    Table empty;
    QStringList attributes;       // one for each field
    std::vector<Layout> children; // one for each field; blank unless it is nested
    Replacements replaced;        // of the top table's rows
};

// An edited row is appended to the file, but the program that edited it shows it where its first version stood.
Table InPlacesOfFirstVersions(Table rows, const std::vector<int>& numbers, const Replacements& replaced) {
    std::vector<int> places;
    for (int number : numbers) {
        for (auto earlier = replaced.find(number); earlier != replaced.end(); earlier = replaced.find(number))
            number = earlier->second;
        places.push_back(number);
    }
    if (std::ranges::is_sorted(places))
        return rows;
    std::vector<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int index) { return places[static_cast<size_t>(index)]; });
    Table ordered = rows.Where([](const Row&) { return false; }); // the same fields, no rows
    for (const int index : order)
        ordered.AppendCopy(rows[index]);
    return ordered;
}

class PacketReader {
public:
    explicit PacketReader(const QByteArray& bytes) : xml_(ReferencesToStandIns(Decode(bytes))) {}

    Table Read() {
        Enter(u"DATAPACKET");
        Enter(u"METADATA");
        const Layout layout = ReadLayout(0);
        Enter(u"ROWDATA");
        Table table = ReadRows(layout);
        while (!xml_.atEnd())
            xml_.readNext();
        if (xml_.hasError())
            FailOnStructure();
        return table;
    }

private:
    [[noreturn]] static void FailOnStructure() {
        throw Error("O conteúdo está incompleto ou não é uma tabela em XML.");
    }

    void Enter(QStringView element) {
        if (!xml_.readNextStartElement() || xml_.name() != element)
            FailOnStructure();
    }

    // Reads to the end of the current element, which is METADATA or a FIELD.
    Layout ReadLayout(int depth) {
        if (depth > kDeepestNesting)
            FailOnStructure();
        Layout layout;
        Replacements replaced;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"FIELDS") {
                layout = ReadFields(depth);
                continue;
            }
            // How nested rows are numbered is not known, so only the top table's log is followed.
            if (xml_.name() == u"PARAMS" && depth == 0)
                replaced = ReadChangeLog(xml_.attributes().value("CHANGE_LOG"));
            xml_.skipCurrentElement();
        }
        layout.replaced = std::move(replaced);
        return layout;
    }

    Layout ReadFields(int depth) {
        Layout layout;
        std::vector<Field> fields;
        while (xml_.readNextStartElement()) {
            const QXmlStreamAttributes declaration = xml_.attributes();
            if (xml_.name() != u"FIELD" || !declaration.hasAttribute("attrname"))
                FailOnStructure();
            fields.push_back(packet::DeclaredField(declaration));
            layout.attributes << declaration.value("attrname").toString();
            layout.children.push_back(ReadLayout(depth + 1));
        }
        layout.empty = Table(std::move(fields));
        return layout;
    }

    Table ReadRows(const Layout& layout) {
        Table table = layout.empty;
        std::vector<int> numbers; // of the live rows
        for (int number = 1; xml_.readNextStartElement(); ++number) {
            if (!xml_.name().startsWith(u"ROW"))
                FailOnStructure();
            if (xml_.attributes().value("RowState").toInt() & (kSuperseded | kDeleted)) {
                xml_.skipCurrentElement();
            } else {
                ReadRow(layout, table.Append());
                numbers.push_back(number);
            }
        }
        return layout.replaced.empty() ? table : InPlacesOfFirstVersions(std::move(table), numbers, layout.replaced);
    }

    void ReadRow(const Layout& layout, Row& row) {
        for (const QXmlStreamAttribute& attribute : xml_.attributes()) {
            if (const int field = static_cast<int>(layout.attributes.indexOf(attribute.name())); field >= 0)
                row.Set(field, packet::ParseValue(row.Fields()[field], WithoutStandIns(attribute.value().toString())));
        }
        while (xml_.readNextStartElement()) {
            const int field = static_cast<int>(layout.attributes.indexOf(xml_.name()));
            if (field < 0 || row.Fields()[field].type != FieldType::Nested)
                FailOnStructure();
            row.Set(field, WriteDataPacket(ReadRows(layout.children[static_cast<size_t>(field)])));
        }
    }

    QXmlStreamReader xml_;
};

// A name that XML does not allow, or that rows use for their state, is spelled by the field's position.
QString AttributeOf(const FieldList& fields, int index) {
    static const QRegularExpression legal("\\A(?!xml|RowState\\z)[A-Za-z_][A-Za-z0-9_]*\\z");
    if (legal.match(fields[index].name).hasMatch())
        return fields[index].name;
    QString attribute = QString("FIELD_%1").arg(index + 1);
    while (fields.Find(attribute))
        attribute += '_';
    return attribute;
}

Table ChildTable(const Row& row, int field) {
    return row[field].IsNull() ? Table() : ReadDataPacket(row[field].Bytes());
}

// The child tables of a nested field share their fields, so any one of them tells what these are.
Table FirstChildTable(const Table& table, int field) {
    const auto found = std::ranges::find_if(table, [field](const Row& row) { return !row[field].IsNull(); });
    return found == table.end() ? Table() : ChildTable(*found, field);
}

void WriteLayout(QXmlStreamWriter& xml, const Table& table) {
    xml.writeStartElement("FIELDS");
    for (int index = 0; index < table.Fields().Count(); ++index) {
        const Field& field = table.Fields()[index];
        xml.writeStartElement("FIELD");
        xml.writeAttributes(packet::Declaration(field, AttributeOf(table.Fields(), index)));
        if (field.type == FieldType::Nested)
            WriteLayout(xml, FirstChildTable(table, index));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEmptyElement("PARAMS");
}

void WriteRows(QXmlStreamWriter& xml, const Table& table, const QString& wrapper, const QString& rowElement) {
    const FieldList& fields = table.Fields();
    QStringList attributes;
    for (int index = 0; index < fields.Count(); ++index)
        attributes << AttributeOf(fields, index);

    xml.writeStartElement(wrapper);
    for (const Row& row : table) {
        xml.writeStartElement(rowElement);
        for (int index = 0; index < fields.Count(); ++index) {
            if (!row[index].IsNull() && fields[index].type != FieldType::Nested)
                xml.writeAttribute(attributes[index], WithStandIns(packet::ValueText(fields[index], row[index])));
        }
        for (int index = 0; index < fields.Count(); ++index) {
            if (!row[index].IsNull() && fields[index].type == FieldType::Nested)
                WriteRows(xml, ChildTable(row, index), attributes[index], "ROW" + attributes[index]);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

Table ReadDataPacket(const QByteArray& bytes, const QString& name) {
    try {
        return PacketReader(bytes).Read();
    } catch (const Error& error) {
        const QString document = name.isEmpty() ? "o documento" : QString("o documento \"%1\"").arg(name);
        throw Error(QString("Não foi possível ler %1. %2").arg(document, error.Message()));
    }
}

QByteArray WriteDataPacket(const Table& table) {
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement("DATAPACKET");
    xml.writeAttribute("Version", "2.0");
    xml.writeStartElement("METADATA");
    WriteLayout(xml, table);
    xml.writeEndElement();
    WriteRows(xml, table, "ROWDATA", "ROW");
    xml.writeEndElement();
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>  )" + StandInsToReferences(text).toUtf8();
}
