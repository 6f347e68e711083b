// Random damage to sample files, to try a reader on what no sample shows.
//
//     test::Fuzz("rtf", {sample}, [](const QByteArray& bytes) { ReadRichText(QString::fromLatin1(bytes)); });
//
// A reader passes when each input either reads or raises an Error, in good time. The run is reproducible: the seed is
// SICOM_FUZZ_SEED (by default 1), and SICOM_FUZZ_SECONDS (by default none) runs on for that long after the first
// few hundred inputs. When SICOM_FUZZ_DIR names a folder, the input being read is kept there, so that a crash leaves
// it.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <random>
#include <vector>

namespace test {

// Makes each input from one sample, or two spliced, with one to four edits: bits flipped, bytes deleted, copied or
// replaced by the reader's own tokens, numbers made huge or negative.
class Mutator {
public:
    Mutator(std::vector<QByteArray> samples, std::vector<QByteArray> tokens, unsigned seed);

    QByteArray Next();

private:
    void Edit(QByteArray& bytes);
    qsizetype Below(qsizetype bound);

    std::vector<QByteArray> samples_;
    std::vector<QByteArray> tokens_;
    std::mt19937 random_;
};

// Fails on an exception that is no Error, and on an input that takes longer than two seconds.
void Fuzz(const QString& name, std::vector<QByteArray> samples, std::vector<QByteArray> tokens,
          const std::function<void(const QByteArray&)>& read);

// The repository's own files under `folder` whose names match `pattern`, such as ("src", "*.layout").
std::vector<QByteArray> RepositoryFiles(const QString& folder, const QString& pattern);

} // namespace test
