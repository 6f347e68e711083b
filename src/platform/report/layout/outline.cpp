#include "platform/report/layout/outline.h"

#include "platform/base/error.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace report {
namespace {

constexpr int kDeepestNesting = 40;

struct SourceLine {
    qsizetype indent = 0;
    QString text;
    QString place;
};

using SourceLines = std::vector<SourceLine>;

// Drops blank lines and comments, and joins a line that ends in '\' to the next.
SourceLines SplitLines(const QString& source, const QString& name) {
    SourceLines lines;
    int number = 0;
    bool continues = false;
    for (const QString& raw : source.split(u'\n')) {
        ++number;
        const QString text = raw.trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        if (continues)
            lines.back().text += text;
        else
            lines.push_back({raw.indexOf(text), text, QString("%1, linha %2").arg(name).arg(number)});
        continues = text.endsWith(u'\\');
        if (continues)
            lines.back().text.chop(1);
    }
    return lines;
}

OutlineLine SplitWordsAndCells(const SourceLine& source) {
    static const QRegularExpression bar(R"((?<!\\)\|)");
    QStringList parts = source.text.split(bar);
    OutlineLine line;
    line.place = source.place;
    line.words = SplitOutsideQuotes(parts.takeFirst(), u' ');
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast(); // a closing bar
    for (const QString& part : parts)
        line.cells << part.trimmed();
    return line;
}

// "$1" takes the argument without its quotes; one that was not given is empty.
SourceLines WithArguments(SourceLines lines, const QStringList& arguments, const QString& caller) {
    static const QRegularExpression placeholder(R"((?<!R)\$([1-9]))");
    for (SourceLine& line : lines) {
        QString text;
        qsizetype done = 0;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(line.text)) {
            text += line.text.mid(done, match.capturedStart() - done);
            text += Unquoted(arguments.value(match.captured(1).toInt() - 1));
            done = match.capturedEnd();
        }
        line.text = text + line.text.mid(done);
        line.place = QString("%1 (%2)").arg(caller, line.place);
    }
    return lines;
}

class OutlineReader {
public:
    void Include(const QString& resource) {
        if (included_.contains(resource))
            return;
        included_.insert(resource);
        const auto lines = Read(SplitLines(ReadLayoutResource(resource), QFileInfo(resource).fileName()), 0);
        if (!lines.empty())
            FailLayout(lines.front().place, "um arquivo incluído só pode definir blocos");
    }

    std::vector<OutlineLine> Read(const SourceLines& source, int depth) {
        std::vector<OutlineLine> lines;
        for (auto at = source.begin(); at != source.end();) {
            OutlineLine line = SplitWordsAndCells(*at);
            if (depth > kDeepestNesting)
                FailLayout(line.place, "níveis demais, ou um bloco que usa a si mesmo");
            const auto end =
                std::find_if(at + 1, source.end(), [&](const SourceLine& next) { return next.indent <= at->indent; });
            SourceLines nested(at + 1, end);
            at = end;

            if (line.Keyword() == "define") {
                blocks_[line.words.value(1)] = std::move(nested);
            } else if (line.Keyword() == "include") {
                Include(line.words.value(1));
            } else {
                if (line.Keyword() == "use")
                    nested = Block(line, nested);
                line.children = Read(nested, depth + 1);
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }

private:
    SourceLines Block(const OutlineLine& use, const SourceLines& nested) const {
        const QString name = use.words.value(1);
        if (!blocks_.contains(name))
            FailLayout(use.place, QString("o bloco \"%1\" não existe").arg(name));
        if (!nested.empty())
            FailLayout(nested.front().place, "linha recuada sob \"use\"");
        return WithArguments(blocks_.value(name), use.words.mid(2), use.place);
    }

    QHash<QString, SourceLines> blocks_;
    QSet<QString> included_;
};

} // namespace

std::vector<OutlineLine> ReadOutline(const QString& source, const QString& name, const QString& library) {
    OutlineReader reader;
    if (!library.isEmpty())
        reader.Include(library);
    return reader.Read(SplitLines(source, name), 0);
}

QString ReadLayoutResource(const QString& resource) {
    // Only embedded files: a stored layout must not be able to read the user's disk.
    QFile file(resource);
    if (!resource.startsWith(":/") || !file.open(QIODevice::ReadOnly))
        FailLayout(resource, "este arquivo não faz parte do programa");
    return QString::fromUtf8(file.readAll());
}

QStringList SplitOutsideQuotes(const QString& text, QChar separator) {
    QStringList parts{QString()};
    bool quoted = false;
    for (const QChar c : text) {
        quoted ^= c == u'"';
        if (c == separator && !quoted)
            parts << QString();
        else
            parts.last() += c;
    }
    parts.removeAll(QString());
    return parts;
}

QString Unquoted(const QString& word) {
    const bool quoted = word.size() >= 2 && word.startsWith(u'"') && word.endsWith(u'"');
    return quoted ? word.mid(1, word.size() - 2) : word;
}

void FailLayout(const QString& place, const QString& problem) {
    throw Error(QString("Layout %1: %2.").arg(place, problem));
}

} // namespace report
