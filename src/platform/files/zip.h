// Writing and reading ZIP archives. Every failure raises an Error that names the archive.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <stop_token>

struct zip;

// Packs the files, each under its own name without folders. An archive already at `path` is replaced only by the
// complete new one. A stop throws Cancelled.
void WriteZip(const QString& path, const QStringList& files, std::stop_token stop = {});

class ZipReader {
public:
    explicit ZipReader(QString path);

    // In the archive's order.
    QStringList Names() const;
    bool Contains(const QString& name) const;
    QByteArray Read(const QString& name) const;

private:
    [[noreturn]] void Fail() const;

    QString path_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
};
