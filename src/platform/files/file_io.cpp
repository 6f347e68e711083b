#include "platform/files/file_io.h"

#include "platform/base/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The system's own explanations come in the machine's language, so the usual causes are told apart here.
QString WhyUnreadable(const QFileInfo& file) {
    if (!file.exists())
        return "o arquivo não existe";
    if (file.isDir())
        return "o caminho é de uma pasta";
    return "o acesso foi negado ou o arquivo está em uso";
}

QString WhyUnwritable(const QFileInfo& file, QFileDevice::FileError error) {
    if (file.isDir())
        return "o caminho é de uma pasta";
    if (!file.dir().exists())
        return "a pasta não existe";
    if (error == QFileDevice::ResourceError)
        return "não há espaço no disco";
    return "o acesso foi negado, o arquivo está em uso ou o disco está cheio";
}

} // namespace

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return bytes;
    }
    throw Error(QString("Não foi possível ler o arquivo \"%1\": %2.")
                    .arg(QDir::toNativeSeparators(path), WhyUnreadable(QFileInfo(path))));
}

void WriteFileSafely(const QString& path, QByteArrayView bytes) {
    SafeFile file(path);
    file.Write(bytes);
    file.Commit();
}

SafeFile::SafeFile(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::WriteOnly))
        Fail();
}

void SafeFile::Write(QByteArrayView bytes) {
    if (!bytes.isEmpty() && file_.write(bytes.data(), bytes.size()) != bytes.size())
        Fail();
}

void SafeFile::Commit() {
    // QSaveFile::commit does not notice a failure to write what is still in its buffer.
    if (!file_.flush() || !file_.commit())
        Fail();
}

void SafeFile::Fail() const {
    const QString path = file_.fileName();
    throw Error(QString("Não foi possível gravar o arquivo \"%1\": %2.")
                    .arg(QDir::toNativeSeparators(path), WhyUnwritable(QFileInfo(path), file_.error())));
}
