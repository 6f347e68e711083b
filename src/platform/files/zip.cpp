#include "platform/files/zip.h"

#include "platform/base/error.h"
#include "platform/files/file_io.h"

#include <QDir>
#include <QFileInfo>

#include <zip.h>

#include <array>

namespace {

// A few kilobytes can unpack to more than the machine holds.
constexpr qsizetype kLargestEntry = qsizetype{512} * 1024 * 1024;

constexpr zip_uint32_t kCompressionLevel = 9;

[[noreturn]] void FailToWrite(const QString& path, const QString& reason) {
    throw Error(QString("Não foi possível gravar o arquivo compactado \"%1\": %2.")
                    .arg(QDir::toNativeSeparators(path), reason));
}

bool Add(zip_t* archive, const QFileInfo& file) {
    if (!file.isFile())
        return false;
    zip_source_t* source = zip_source_file(archive, file.filePath().toUtf8().constData(), 0, 0);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(archive, file.fileName().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kCompressionLevel) == 0;
}

} // namespace

void WriteZip(const QString& path, const QStringList& files, std::stop_token stop) {
    // Given no entries, libzip would delete the file. An empty archive is its closing record alone.
    if (files.isEmpty())
        return WriteFileSafely(path, QByteArray("PK\5\6").leftJustified(22, '\0'));

    const QString unwritable = "a pasta não existe, o acesso foi negado, o arquivo está em uso ou o disco está cheio";
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
        zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive)
        FailToWrite(path, unwritable);

    for (const QString& file : files) {
        if (!Add(archive.get(), QFileInfo(file))) {
            FailToWrite(path, QString("o arquivo \"%1\" não pôde ser lido ou tem o nome repetido")
                                  .arg(QDir::toNativeSeparators(file)));
        }
    }

    const auto stopRequested = [](zip_t*, void* token) -> int {
        return static_cast<std::stop_token*>(token)->stop_requested();
    };
    zip_register_cancel_callback_with_state(archive.get(), stopRequested, nullptr, &stop);

    // Closing writes a temporary file and renames it. It frees the handle only when it succeeds.
    zip_t* closing = archive.release();
    if (zip_close(closing) != 0) {
        zip_discard(closing);
        if (stop.stop_requested())
            throw Cancelled();
        FailToWrite(path, unwritable);
    }
}

ZipReader::ZipReader(QString path)
    : path_(std::move(path)), archive_(zip_open(path_.toUtf8().constData(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!archive_)
        Fail();
}

QStringList ZipReader::Names() const {
    QStringList names;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive_.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index)
        names << QString::fromUtf8(zip_get_name(archive_.get(), index, ZIP_FL_ENC_GUESS));
    return names;
}

bool ZipReader::Contains(const QString& name) const {
    return zip_name_locate(archive_.get(), name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

QByteArray ZipReader::Read(const QString& name) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
        zip_fopen(archive_.get(), name.toUtf8().constData(), ZIP_FL_NOCASE), zip_fclose);
    if (!entry)
        Fail();

    QByteArray bytes;
    std::array<char, 65536> buffer;
    while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
        if (count < 0 || bytes.size() > kLargestEntry)
            Fail();
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

void ZipReader::Fail() const {
    throw Error(QString("Não foi possível ler o arquivo compactado \"%1\": ele não existe ou está danificado.")
                    .arg(QDir::toNativeSeparators(path_)));
}
