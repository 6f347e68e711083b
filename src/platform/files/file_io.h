// Reading a file, and replacing one so that it is never seen half written.
// Every failure raises an Error that names the file.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

QByteArray ReadWholeFile(const QString& path);

void WriteFileSafely(const QString& path, QByteArrayView bytes);

// A file written piece by piece. It takes the place of `path` on Commit; until then, or when it is destroyed
// without one, whatever stood there is untouched.
class SafeFile {
public:
    explicit SafeFile(const QString& path);

    void Write(QByteArrayView bytes);
    // For writers that take a device. Their failures surface in Commit.
    QIODevice& Device() { return file_; }
    void Commit();

private:
    [[noreturn]] void Fail() const;

    QSaveFile file_;
};
