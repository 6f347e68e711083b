#include "bench/pdf_printer.h"

#include "core/print/print.h"
#include "platform/base/error.h"
#include "platform/report/output/file_name.h"
#include "platform/report/output/pdf.h"

#include <QDir>

namespace bench {

void PdfPrinter::Imprime(TDM& dm, const Relatorio& relatorio) {
    const report::Document document = Pagina(dm, relatorio, progress_);
    const QString name = QString("%1 %2.pdf").arg(++printed_, 2, 10, QChar(u'0')).arg(report::FileNameOf(document));
    report::WritePdf(document, QDir(folder_).filePath(name), progress_);
}

// The benchmark answers yes to every question, and a job that then printed nothing would pass for a fast one.
void PdfPrinter::DefineAssinaturas(TDM&, int entidade) {
    throw Error(QString("A entidade %1 não tem assinaturas definidas.").arg(entidade));
}

} // namespace bench
