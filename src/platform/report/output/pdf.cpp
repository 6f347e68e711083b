#include "platform/report/output/pdf.h"

#include "platform/files/file_io.h"
#include "platform/report/output/page_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace report {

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
    return buffer.data();
}

void WritePdf(const Document& document, const QString& path, Progress& progress) {
    WriteFileSafely(path, PdfBytes(document, progress));
}

} // namespace report
