#include "platform/files/file_io.h"

#include "platform/files/paths.h"
#include "platform/files/zip.h"
#include "tests/support/raises.h"

#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

class FilesTest : public testing::Test {
protected:
    QString Write(const QString& name, const QByteArray& bytes) const {
        WriteFileSafely(folder_.filePath(name), bytes);
        return folder_.filePath(name);
    }
    QStringList Listing() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder_;
};

TEST_F(FilesTest, OnlyACommittedFileReplacesTheOldOne) {
    const QString path = Write("EMP.TXT", "antigo");
    SafeFile(path).Write("abandonado");
    EXPECT_EQ(ReadWholeFile(path), "antigo");

    SafeFile file(path);
    file.Write("novo\r\n");
    file.Device().write("fim");
    EXPECT_EQ(ReadWholeFile(path), "antigo");
    file.Commit();
    EXPECT_EQ(ReadWholeFile(path), "novo\r\nfim");
    EXPECT_EQ(Listing(), QStringList{"EMP.TXT"});
}

TEST_F(FilesTest, FailuresNameTheFileAndTheCause) {
    EXPECT_THAT([&] { ReadWholeFile(folder_.filePath("falta.xml")); },
                test::Raises("falta.xml\": o arquivo não existe"));
    EXPECT_THAT([&] { Write("falta/a.xml", "x"); }, test::Raises("a.xml\": a pasta não existe"));
    EXPECT_THAT([&] { WriteFileSafely(folder_.path(), "x"); }, test::Raises("é de uma pasta"));
}

#ifdef Q_OS_UNIX
TEST_F(FilesTest, AFullDiskLeavesTheOldFiles) {
    const QString text = Write("EMP.TXT", "antigo");
    const QString archive = Write("MENSAL.zip", "antigo");
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit full{10, normal.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THAT([&] { WriteFileSafely(text, QByteArray(100, 'x')); }, test::Raises("EMP.TXT"));
    EXPECT_THAT([&] { WriteFileSafely(text, QByteArray(100'000, 'x')); }, test::Raises("EMP.TXT"));
    EXPECT_THAT([&] { WriteZip(archive, {text}); }, test::Raises("MENSAL.zip"));
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_EQ(ReadWholeFile(text), "antigo");
    EXPECT_EQ(ReadWholeFile(archive), "antigo");
    EXPECT_EQ(Listing(), (QStringList{"EMP.TXT", "MENSAL.zip"}));
}

// The limit's signal ends the process in the middle of the write, as a crash or a pulled plug would.
TEST_F(FilesTest, AProcessKilledInMidWriteLeavesTheOldFiles) {
    const QString text = Write("EMP.TXT", "antigo");
    const QString archive = Write("MENSAL.zip", "antigo");
    QByteArray lines;
    for (int line = 0; line < 50'000; ++line)
        lines += QByteArray::number(line * 7919 % 100'003).rightJustified(12, '0') + "\r\n";
    const QString source = Write("ORGAO.TXT", lines);
    const auto killedAt = [](qint64 limit, const std::function<void()>& write) {
        const rlimit small{static_cast<rlim_t>(limit), RLIM_INFINITY};
        std::signal(SIGXFSZ, SIG_DFL);
        setrlimit(RLIMIT_FSIZE, &small);
        write();
        std::exit(0);
    };

    for (const qint64 limit : {10, 4096, 100'000}) {
        EXPECT_EXIT(killedAt(limit, [&] { WriteFileSafely(text, lines); }), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EXIT(killedAt(limit, [&] { WriteZip(archive, {source}); }), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EQ(ReadWholeFile(text), "antigo") << limit;
        EXPECT_EQ(ReadWholeFile(archive), "antigo") << limit;
    }

    WriteFileSafely(text, lines);
    WriteZip(archive, {source});
    EXPECT_EQ(ReadWholeFile(text), lines);
    EXPECT_EQ(ZipReader(archive).Read("ORGAO.TXT"), lines);
}
#endif

TEST_F(FilesTest, PathsAreFoundInAnyCase) {
    QDir(folder_.path()).mkdir("TabDef");
    Write("TabDef/Tce_Pcasp.fdb", "x");

    EXPECT_EQ(ReadWholeFile(FindIgnoringCase(folder_.path(), "TABDEF\\TCE_PCASP.FDB").value()), "x");
    EXPECT_EQ(FindIgnoringCase(folder_.path(), "TABDEF/OUTRO.FDB"), std::nullopt);
    WriteFileSafely(PathIgnoringCase(folder_.path(), "TABDEF/Novo.ini"), "y");
    EXPECT_EQ(ReadWholeFile(folder_.filePath("TabDef/Novo.ini")), "y");
}

TEST_F(FilesTest, AnArchiveHoldsExactlyTheFilesGiven) {
    const QString archive = folder_.filePath("MENSAL.zip");
    const QByteArray lines = QByteArray("10 linha\r\n").repeated(20'000);
    WriteZip(archive, {Write("VELHO.TXT", "x")});
    WriteZip(archive, {Write("ORGAO.TXT", lines), Write("Relação.txt", "")});

    const ZipReader reader(archive);
    EXPECT_EQ(reader.Names(), (QStringList{"ORGAO.TXT", "Relação.txt"}));
    EXPECT_EQ(reader.Read("ORGAO.TXT"), lines);
    EXPECT_EQ(reader.Read("Relação.txt"), "");
    EXPECT_LT(ReadWholeFile(archive).size(), lines.size() / 10);

    WriteZip(archive, {});
    EXPECT_THAT(ZipReader(archive).Names(), testing::IsEmpty());
}

TEST_F(FilesTest, AnArchiveThatCannotBeCompletedLeavesTheOldOne) {
    const QString archive = Write("MENSAL.zip", "antigo");
    EXPECT_THAT(
        [&] {
            WriteZip(archive, {Write("IDE.TXT", "x"), folder_.filePath("FALTA.TXT")});
        },
        test::Raises("FALTA.TXT"));
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(WriteZip(archive, {Write("IDE.TXT", "x")}, stop.get_token()), Cancelled);
    EXPECT_EQ(ReadWholeFile(archive), "antigo");
    EXPECT_THAT([&] { ZipReader{archive}; }, test::Raises("danificado"));
}

} // namespace
