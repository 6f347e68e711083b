#include "platform/files/ini_file.h"

#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "platform/values/windows1252.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

bool SameName(const QString& left, const QString& right) {
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

bool IsBlankOrComment(const QString& text) {
    return text.isEmpty() || text.startsWith(';') || text.startsWith('#') || text.startsWith("//");
}

bool IsQuoted(const QString& value) {
    return value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
}

// Reading trims a value and drops its enclosing quotes; quoting protects one that would lose something by that.
QString Protected(const QString& value) {
    return IsQuoted(value) || value != value.trimmed() ? '"' + value + '"' : value;
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {
    if (!QFileInfo::exists(path_))
        return;
    const QByteArray bytes = ReadWholeFile(path_);
    isUtf8_ = bytes.startsWith(kByteOrderMark);
    const QString contents = isUtf8_ ? QString::fromUtf8(bytes.sliced(kByteOrderMark.size())) : FromWindows1252(bytes);
    if (contents.contains('\n') && !contents.contains('\r'))
        lineBreak_ = "\n";
    Parse(contents);
}

void IniFile::Parse(const QString& contents) {
    QString section;
    for (qsizetype start = 0; start < contents.size();) {
        const qsizetype lineFeed = contents.indexOf('\n', start);
        const qsizetype end = lineFeed < 0 ? contents.size() : lineFeed + 1;
        const QString line = contents.sliced(start, end - start);
        const QString text = line.trimmed();
        start = end;

        if (IsBlankOrComment(text)) {
            lines_.push_back({line, {}, {}});
        } else if (text.startsWith('[') && text.indexOf(']') > 1) {
            section = text.sliced(1, text.indexOf(']') - 1).trimmed();
            lines_.push_back({line, section, {}});
        } else if (!section.isEmpty() && !text.startsWith('[') && text.indexOf('=') > 0) {
            lines_.push_back({line, section, text.first(text.indexOf('=')).trimmed()});
        } else {
            // The line itself is not quoted: it may hold a password.
            throw Error(QString("O arquivo de configuração \"%1\" está mal formado: a linha %2 não é uma [seção] "
                                "nem uma chave=valor dentro de uma seção.")
                            .arg(QDir::toNativeSeparators(path_), QString::number(lines_.size() + 1)));
        }
    }
}

std::optional<size_t> IniFile::IndexOf(const QString& section, const QString& key) const {
    for (size_t index = 0; index < lines_.size(); ++index) {
        if (SameName(lines_[index].section, section) && SameName(lines_[index].key, key))
            return index;
    }
    return std::nullopt;
}

std::optional<QString> IniFile::Find(const QString& section, const QString& key) const {
    const std::optional<size_t> index = IndexOf(section, key);
    if (!index)
        return std::nullopt;
    const QString value = lines_[*index].text.section('=', 1).trimmed();
    return IsQuoted(value) ? value.sliced(1, value.size() - 2) : value;
}

QString IniFile::Text(const QString& section, const QString& key, const QString& fallback) const {
    return Find(section, key).value_or(fallback);
}

void IniFile::Set(const QString& section, const QString& key, const QString& value) {
    if (value.contains('\n') || value.contains('\r'))
        throw Error(QString("O valor da configuração \"%1\" não pode ter mais de uma linha.").arg(key));
    const QString assignment = '=' + Protected(value) + lineBreak_;

    if (const std::optional<size_t> index = IndexOf(section, key)) {
        Line& line = lines_[*index];
        line.text = line.text.section('=', 0, 0) + assignment;
        return;
    }
    if (!IndexOf(section, {}))
        Insert(lines_.size(), {'[' + section + ']' + lineBreak_, section, {}});

    size_t sectionEnd = lines_.size();
    while (!SameName(lines_[sectionEnd - 1].section, section))
        --sectionEnd;
    Insert(sectionEnd, {key + assignment, section, key});
}

void IniFile::Insert(size_t index, Line line) {
    if (index > 0 && !lines_[index - 1].text.endsWith('\n'))
        lines_[index - 1].text += lineBreak_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
}

void IniFile::Save() const {
    QString contents;
    for (const Line& line : lines_)
        contents += line.text;
    WriteFileSafely(path_, isUtf8_ ? contents.toUtf8().prepend(kByteOrderMark) : ToWindows1252(contents));
}
