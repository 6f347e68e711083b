#include "tests/support/pasta.h"

#include "platform/files/file_io.h"
#include "platform/files/zip.h"

#include <QDir>
#include <QDirIterator>

namespace test {

std::map<QString, QByteArray> ArquivosDaPasta(const QString& pasta, Ocultos ocultos) {
    const QDir::Filters filtro = ocultos == Ocultos::Incluidos ? QDir::Files | QDir::Hidden : QDir::Files;
    std::map<QString, QByteArray> arquivos;
    for (QDirIterator it(pasta, filtro, QDirIterator::Subdirectories); it.hasNext();) {
        const QString caminho = it.next();
        const QString nome = QDir(pasta).relativeFilePath(caminho);
        if (!nome.endsWith(".zip")) {
            arquivos[nome] = ReadWholeFile(caminho);
            continue;
        }
        const ZipReader arquivo(caminho);
        for (const QString& entrada : arquivo.Names())
            arquivos[nome + '/' + entrada] = arquivo.Read(entrada);
    }
    return arquivos;
}

} // namespace test
