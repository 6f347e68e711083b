#include "tests/support/mutation.h"

#include "platform/base/error.h"
#include "platform/files/file_io.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr int kLeastInputs = 300;
constexpr qint64 kSlowMilliseconds = 2000;

// What a test prints of an input that failed: short enough to read, exact enough to paste into a test.
std::string Escaped(const QByteArray& bytes) {
    std::string text;
    for (const char byte : bytes.left(400)) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x20 && code < 0x7f && byte != '\\' && byte != '"')
            text += byte;
        else
            text += QStringLiteral("\\x%1").arg(code, 2, 16, QChar('0')).toStdString();
    }
    return bytes.size() > 400 ? text + "..." : text;
}

} // namespace

Mutator::Mutator(std::vector<QByteArray> samples, std::vector<QByteArray> tokens, unsigned seed)
    : samples_(std::move(samples)), tokens_(std::move(tokens)), random_(seed) {
    if (samples_.empty())
        samples_.emplace_back();
    tokens_.insert(tokens_.end(), {"0", "-1", "99999999999999999999", "1e308", "", "\"", "'", "\n", "\r\n",
                                   QByteArray(1, '\0'), "\xc3", "\xff\xfe"});
}

qsizetype Mutator::Below(qsizetype bound) {
    return bound <= 0 ? 0 : std::uniform_int_distribution<qsizetype>(0, bound - 1)(random_);
}

void Mutator::Edit(QByteArray& bytes) {
    const qsizetype at = Below(bytes.size() + 1);
    const qsizetype length = std::min<qsizetype>(Below(16) + 1, bytes.size() - at);
    switch (Below(7)) {
    case 0:
        if (at < bytes.size())
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
        break;
    case 1: bytes.remove(at, length); break;
    case 2: bytes.insert(Below(bytes.size() + 1), bytes.mid(at, length)); break;
    case 3: bytes.insert(at, tokens_[Below(std::ssize(tokens_))]); break;
    case 4: bytes.replace(at, length, tokens_[Below(std::ssize(tokens_))]); break;
    case 5: { // a number made huge, negative or nothing
        qsizetype digit = at;
        while (digit < bytes.size() && !std::isdigit(static_cast<unsigned char>(bytes[digit])))
            ++digit;
        qsizetype end = digit;
        while (end < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[end])))
            ++end;
        static const QByteArray kNumbers[] = {"4294967296", "-2147483649", "999999999999999999999999", "-0", ""};
        bytes.replace(digit, end - digit, kNumbers[Below(std::size(kNumbers))]);
        break;
    }
    default: bytes.truncate(at);
    }
}

QByteArray Mutator::Next() {
    QByteArray bytes = samples_[Below(std::ssize(samples_))];
    if (Below(8) == 0) {
        const QByteArray& other = samples_[Below(std::ssize(samples_))];
        bytes = bytes.left(Below(bytes.size() + 1)) + other.mid(Below(other.size() + 1));
    }
    for (qsizetype edits = Below(4) + 1; edits > 0; --edits)
        Edit(bytes);
    return bytes;
}

void Fuzz(const QString& name, std::vector<QByteArray> samples, std::vector<QByteArray> tokens,
          const std::function<void(const QByteArray&)>& read) {
    const unsigned seed =
        qEnvironmentVariableIsSet("SICOM_FUZZ_SEED") ? qEnvironmentVariableIntValue("SICOM_FUZZ_SEED") : 1;
    const qint64 seconds = qEnvironmentVariableIntValue("SICOM_FUZZ_SECONDS");
    const QString keep = qEnvironmentVariable("SICOM_FUZZ_DIR");
    Mutator mutator(std::move(samples), std::move(tokens), seed);
    QElapsedTimer running;
    running.start();
    int inputs = 0;
    for (; inputs < kLeastInputs || running.elapsed() < seconds * 1000; ++inputs) {
        const QByteArray input = mutator.Next();
        if (QFile kept(QDir(keep).filePath(name + ".current")); !keep.isEmpty() && kept.open(QIODevice::WriteOnly))
            kept.write(input);
        QElapsedTimer reading;
        reading.start();
        try {
            read(input);
        } catch (const Error&) {
        } catch (const std::exception& failure) {
            FAIL() << name.toStdString() << " raised \"" << failure.what() << "\" on \"" << Escaped(input) << '"';
        }
        if (reading.elapsed() > kSlowMilliseconds)
            FAIL() << name.toStdString() << " took " << reading.elapsed() << " ms on \"" << Escaped(input) << '"';
    }
    if (seconds > 0)
        std::printf("%s: %d inputs from seed %u\n", qPrintable(name), inputs, seed);
}

std::vector<QByteArray> RepositoryFiles(const QString& folder, const QString& pattern) {
    std::vector<QByteArray> files;
    QDirIterator found(QDir(SICOM_SOURCE_DIR).filePath(folder), {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files.push_back(ReadWholeFile(found.next()));
    return files;
}

} // namespace test
