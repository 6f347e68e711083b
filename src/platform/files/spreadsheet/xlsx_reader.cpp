#include "platform/files/spreadsheet/xlsx_reader.h"

#include "platform/base/error.h"
#include "platform/files/zip.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>

namespace {

constexpr int kLastRow = 1'048'576;
constexpr double kLastSerialDay = 2'958'465; // 31/12/9999
constexpr double kSecondsInDay = 86'400;

[[noreturn]] void Fail() {
    throw Error("O arquivo está danificado ou não é do Excel.");
}

QString Attribute(const QXmlStreamReader& xml, QStringView name) {
    // By local name: the prefix and the namespace of "r:id" vary with the program that wrote the file.
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        if (attribute.name() == name)
            return attribute.value().toString();
    }
    return {};
}

// What XML cannot hold is written as _x000D_.
QString Unescaped(QString text) {
    static const QRegularExpression escape("_x([0-9A-Fa-f]{4})_");
    for (auto match = escape.match(text); match.hasMatch(); match = escape.match(text, match.capturedStart() + 1))
        text.replace(match.capturedStart(), match.capturedLength(), QChar(match.captured(1).toUShort(nullptr, 16)));
    return text;
}

// The text of a string item, which may be split into runs of different fonts.
QString ReadString(QXmlStreamReader& xml) {
    QString text;
    for (int depth = 1; depth > 0 && !xml.hasError();) {
        if (!xml.readNextStartElement())
            --depth;
        else if (xml.name() == u"t")
            text += xml.readElementText();
        else if (xml.name() == u"r")
            ++depth;
        else
            xml.skipCurrentElement();
    }
    return Unescaped(text);
}

// The column of a reference such as "AB12".
int ColumnOf(const QString& reference) {
    int column = 0;
    for (const QChar letter : reference.left(3)) {
        if (letter.isLetter())
            column = column * 26 + letter.toUpper().unicode() - 'A' + 1;
    }
    return column;
}

bool ShowsDate(int formatId, QString formatCode) {
    static const QRegularExpression literals(R"("[^"]*"|\[[^\]]*\]|[\\_*].)");
    static const QRegularExpression dayOrYear("[dDyY]");
    if (formatCode.isEmpty())
        return (formatId >= 14 && formatId <= 17) || formatId == 22;
    return formatCode.remove(literals).contains(dayOrYear);
}

class XlsxReader {
public:
    explicit XlsxReader(const QString& path) : archive_(path) {}

    std::vector<Worksheet> Read() {
        ReadRelationships();
        std::vector<std::pair<QString, QString>> tabs;
        ForEachElement("xl/workbook.xml", [&](QXmlStreamReader& xml) {
            if (xml.name() == u"workbookPr" && Value(Attribute(xml, u"date1904")).Bool())
                dayZero_ = QDate(1904, 1, 1);
            else if (xml.name() == u"sheet" && sheetParts_.contains(Attribute(xml, u"id")))
                tabs.emplace_back(Attribute(xml, u"name"), sheetParts_.value(Attribute(xml, u"id")));
        });

        std::vector<Worksheet> sheets;
        for (const auto& [name, part] : tabs)
            sheets.push_back(ReadSheet(name, part));
        return sheets;
    }

private:
    void ForEachElement(const QString& part, const std::function<void(QXmlStreamReader&)>& visit) const {
        if (!archive_.Contains(part))
            Fail();
        QXmlStreamReader xml(archive_.Read(part));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                visit(xml);
        }
        if (xml.hasError())
            Fail();
    }

    void ReadRelationships() {
        ForEachElement("xl/_rels/workbook.xml.rels", [this](QXmlStreamReader& xml) {
            const QString type = Attribute(xml, u"Type").section('/', -1);
            const QString target = Attribute(xml, u"Target");
            const QString part = target.startsWith('/') ? target.mid(1) : "xl/" + target;
            if (type == "worksheet")
                sheetParts_.insert(Attribute(xml, u"Id"), part);
            else if (type == "sharedStrings")
                ReadSharedStrings(part);
            else if (type == "styles")
                ReadStyles(part);
        });
    }

    void ReadSharedStrings(const QString& part) {
        ForEachElement(part, [this](QXmlStreamReader& xml) {
            if (xml.name() == u"si")
                sharedStrings_ << ReadString(xml);
        });
    }

    void ReadStyles(const QString& part) {
        QHash<int, QString> formatCodes;
        ForEachElement(part, [&](QXmlStreamReader& xml) {
            if (xml.name() == u"numFmt") {
                formatCodes.insert(Attribute(xml, u"numFmtId").toInt(), Attribute(xml, u"formatCode"));
            } else if (xml.name() == u"cellXfs") {
                for (; xml.readNextStartElement(); xml.skipCurrentElement()) {
                    const int formatId = Attribute(xml, u"numFmtId").toInt();
                    styleShowsDate_ << ShowsDate(formatId, formatCodes.value(formatId));
                }
            }
        });
    }

    // A row or a cell that does not give its position follows the one before.
    Worksheet ReadSheet(const QString& name, const QString& part) const {
        Worksheet sheet(name);
        int row = 0;
        int column = 0;
        ForEachElement(part, [&](QXmlStreamReader& xml) {
            if (xml.name() == u"row") {
                const QString number = Attribute(xml, u"r");
                row = number.isEmpty() ? row + 1 : number.toInt();
                column = 0;
                if (row < 1 || row > kLastRow)
                    Fail();
            } else if (xml.name() == u"c") {
                const QString reference = Attribute(xml, u"r");
                column = reference.isEmpty() ? column + 1 : ColumnOf(reference);
                sheet.SetCell(row, column, ReadCell(xml));
            }
        });
        return sheet;
    }

    Value ReadCell(QXmlStreamReader& xml) const {
        const QString type = Attribute(xml, u"t");
        const int style = Attribute(xml, u"s").toInt();
        Value value;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"is")
                value = ReadString(xml);
            else if (xml.name() == u"v")
                value = Interpret(xml.readElementText(), type, style);
            else
                xml.skipCurrentElement();
        }
        return value;
    }

    Value Interpret(const QString& text, const QString& type, int style) const {
        if (text.isEmpty())
            return {};
        if (type == "b")
            return Value(text).Bool();
        if (type == "s")
            return SharedString(text);
        if (!type.isEmpty() && type != "n")
            return Unescaped(text);

        bool isNumber = false;
        const double number = text.toDouble(&isNumber);
        if (!isNumber || !std::isfinite(number))
            Fail();
        if (styleShowsDate_.value(style) && number >= 0 && number <= kLastSerialDay)
            return Value(dayZero_).DateTime().addSecs(std::llround(number * kSecondsInDay));
        return number;
    }

    QString SharedString(const QString& indexText) const {
        bool isNumber = false;
        const int index = indexText.toInt(&isNumber);
        if (!isNumber || index < 0 || index >= sharedStrings_.size())
            Fail();
        return sharedStrings_[index];
    }

    ZipReader archive_;
    QHash<QString, QString> sheetParts_; // by relationship
    QStringList sharedStrings_;
    QList<bool> styleShowsDate_;
    QDate dayZero_{1899, 12, 30};
};

} // namespace

std::vector<Worksheet> ReadXlsx(const QString& path) {
    return XlsxReader(path).Read();
}
