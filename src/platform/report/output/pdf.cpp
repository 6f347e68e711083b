#include "platform/report/output/pdf.h"

#include "platform/files/file_io.h"
#include "platform/report/output/page_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <map>

namespace report {
namespace {

// The end of a PDF name: white space or a delimiter.
qsizetype NameEnd(const QByteArray& pdf, qsizetype from) {
    static const QByteArray kEnds(" \t\r\n\f/<>[]()%{}");
    qsizetype end = from;
    while (end < pdf.size() && !kEnds.contains(pdf[end]))
        ++end;
    return end;
}

// The names that follow each `key`, with where they begin. The writer puts each key of a dictionary on a line of its
// own, and no title or text of the pages can begin a line of the file with one.
std::vector<std::pair<qsizetype, QByteArray>> NamesAfter(const QByteArray& pdf, const QByteArray& key) {
    std::vector<std::pair<qsizetype, QByteArray>> names;
    for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + 1)) {
        const qsizetype begin = at + key.size();
        names.emplace_back(begin, pdf.mid(begin, NameEnd(pdf, begin) - begin));
    }
    return names;
}

// Rewrites the offsets of the one cross-reference table that the writer makes, after text was inserted: `shift` tells
// how far what stood at an offset has moved.
bool MoveOffsets(QByteArray& pdf, const std::function<qsizetype(qsizetype)>& shift) {
    constexpr qsizetype kEntry = 20; // "0000012345 00000 n \n"
    constexpr qsizetype kDigits = 10;
    constexpr qsizetype kKind = 17; // 'n' for an object in use
    const QByteArray startKey("startxref");
    const qsizetype start = pdf.lastIndexOf(startKey);
    const qsizetype end = pdf.indexOf("%%EOF", start);
    bool read = start >= 0 && end > start;
    const qsizetype written =
        read ? pdf.mid(start + startKey.size(), end - start - startKey.size()).trimmed().toLongLong(&read) : 0;
    const qsizetype table = written + shift(written);
    if (!read || table < 0 || !pdf.mid(table).startsWith("xref"))
        return false;
    const qsizetype line = pdf.indexOf('\n', table) + 1;
    const qsizetype firstEntry = pdf.indexOf('\n', line) + 1;
    const QList<QByteArray> range = pdf.mid(line, firstEntry - line).simplified().split(' ');
    const qsizetype count = range.size() == 2 ? range[1].toLongLong(&read) : 0;
    if (!read || firstEntry <= line || firstEntry + count * kEntry > start)
        return false;
    for (qsizetype entry = 0; entry < count; ++entry) {
        const qsizetype at = firstEntry + entry * kEntry;
        if (pdf[at + kKind] != 'n')
            continue;
        const qsizetype offset = pdf.mid(at, kDigits).toLongLong(&read);
        if (!read)
            return false;
        pdf.replace(at, kDigits, QByteArray::number(offset + shift(offset)).rightJustified(kDigits, '0'));
    }
    pdf.replace(start, end - start, startKey + '\n' + QByteArray::number(table) + '\n');
    return true;
}

// Qt's writer embeds subsets of the fonts, but gives the subset's tag ("ABCDEF+") to the font descriptor alone, so that
// readers list the fonts as whole ones. This gives the fonts their descriptors' names. A file that is not laid out as
// expected is left as it is.
QByteArray WithSubsetsNamed(QByteArray pdf) {
    constexpr qsizetype kTag = 7;
    std::map<QByteArray, QByteArray> tags; // by the font's name; empty when two subsets share it
    for (const auto& [at, name] : NamesAfter(pdf, "\n/FontName /")) {
        const qsizetype plus = name.indexOf('+');
        if (plus != kTag - 1)
            continue;
        const auto [found, isNew] = tags.try_emplace(name.mid(kTag), name.left(kTag));
        if (!isNew && found->second != name.left(kTag))
            found->second.clear();
    }
    std::vector<std::pair<qsizetype, QByteArray>> insertions;
    for (const auto& [at, name] : NamesAfter(pdf, "\n/BaseFont /")) {
        if (const auto tag = tags.find(name); tag != tags.end() && !tag->second.isEmpty())
            insertions.emplace_back(at, tag->second);
    }
    if (insertions.empty())
        return pdf;

    QByteArray named;
    named.reserve(pdf.size() + kTag * std::ssize(insertions));
    qsizetype copied = 0;
    for (const auto& [at, tag] : insertions) {
        named.append(QByteArrayView(pdf).sliced(copied, at - copied)).append(tag);
        copied = at;
    }
    named.append(QByteArrayView(pdf).sliced(copied));
    const auto shift = [&](qsizetype offset) {
        const auto before = std::ranges::lower_bound(insertions, offset, {}, [](const auto& i) { return i.first; });
        return kTag * (before - insertions.begin());
    };
    return MoveOffsets(named, shift) ? named : pdf;
}

} // namespace

QByteArray PdfBytes(const Document& document, Progress& progress) {
    constexpr int kResolution = 720;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setResolution(kResolution);
    writer.setTitle(document.title);
    writer.setCreator(document.author);

    std::vector<const Page*> pages;
    for (const Page& page : document.pages)
        pages.push_back(&page);
    QPainter painter;
    PaintPages(painter, writer, pages, progress);
    return WithSubsetsNamed(buffer.data());
}

void WritePdf(const Document& document, const QString& path, Progress& progress) {
    WriteFileSafely(path, PdfBytes(document, progress));
}

} // namespace report
