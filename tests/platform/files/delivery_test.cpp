#include "platform/files/delivery.h"

#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "tests/support/raises.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {

class DeliveryTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return folder_.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const { WriteFileSafely(Path(name), bytes); }
    // Every file, hidden ones and those of subfolders too.
    std::map<QString, QByteArray> Folder() const {
        std::map<QString, QByteArray> files;
        QDirIterator file(folder_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (file.hasNext()) {
            file.next();
            files[QDir(folder_.path()).relativeFilePath(file.filePath())] = ReadWholeFile(file.filePath());
        }
        return files;
    }
    QStringList Entries() const {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The earlier delivery, and a file of the user's that no delivery writes.
    void WriteEarlier() const {
        Write("IDE.TXT", "antigo");
        Write("EMP.TXT", "antigo");
        Write("LEIA.TXT", "do usuário");
    }

    QTemporaryDir folder_;
};

TEST_F(DeliveryTest, ASetIsReplacedWholeOrNotAtAll) {
    WriteEarlier();
    const auto earlier = Folder();

    EXPECT_THAT(
        [&] {
            Deliver(folder_.path(), [](const Delivery& delivery) {
                WriteFileSafely(delivery.Path("IDE.TXT"), "novo");
                throw Error("O servidor caiu.");
            });
        },
        test::Raises("O servidor caiu.\n\nOs arquivos anteriores da pasta"));
    EXPECT_EQ(Folder(), earlier);
    EXPECT_THROW(Deliver(folder_.path(),
                         [](const Delivery& delivery) {
                             WriteFileSafely(delivery.Path("IDE.TXT"), "novo");
                             throw Cancelled();
                         }),
                 Cancelled);
    EXPECT_EQ(Folder(), earlier);

    Deliver(folder_.path(), [](const Delivery& delivery) {
        WriteFileSafely(delivery.Path("IDE.TXT"), "novo");
        WriteFileSafely(delivery.Path("EMP.TXT"), "nova");
        WriteFileSafely(delivery.Path("LQD.TXT"), "nova");
    });
    const std::map<QString, QByteArray> delivered{
        {"EMP.TXT", "nova"}, {"IDE.TXT", "novo"}, {"LEIA.TXT", "do usuário"}, {"LQD.TXT", "nova"}};
    EXPECT_EQ(Folder(), delivered);
}

// A folder of the file's name cannot be replaced: the files moved before it go back, and the earlier ones with them.
TEST_F(DeliveryTest, AMoveThatFailsIsUndone) {
    WriteEarlier();
    QDir(folder_.path()).mkpath("LQD.TXT/dentro");
    const auto earlier = Folder();
    {
        Delivery delivery(folder_.path());
        for (const char* name : {"EMP.TXT", "IDE.TXT", "LQD.TXT", "ORGAO.TXT"})
            WriteFileSafely(delivery.Path(name), "novo");
        EXPECT_THAT([&] { delivery.Commit(); }, test::Raises("LQD.TXT"));
    }
    EXPECT_EQ(Folder(), earlier);
    EXPECT_TRUE(QFileInfo(Path("LQD.TXT/dentro")).isDir());
}

TEST_F(DeliveryTest, AFolderThatTakesNoScratchFolderEndsTheRunBeforeItWrites) {
    Write("arquivo", "não é pasta");
    for (const QString& folder : {Path("falta"), Path("arquivo")}) {
        const QByteArray message = "Não foi possível preparar a entrega na pasta \"" + folder.toUtf8() + '"';
        EXPECT_THAT([&] { Delivery{folder}; }, test::Raises(message.constData()));
    }
    EXPECT_THAT([&] { Delivery(folder_.path()).Path("../fora.txt"); }, test::Raises("../fora.txt"));
}

#ifdef Q_OS_UNIX
// What a run killed in mid-delivery leaves, its scratch folder and libzip's draft of an archive, goes with the next
// run; the scratch folder of a run still going does not.
TEST_F(DeliveryTest, TheNextRunRemovesWhatAKilledOneLeft) {
    WriteEarlier();
    const auto killedInMidDelivery = [&] {
        Delivery delivery(folder_.path());
        WriteFileSafely(delivery.Path("IDE.TXT"), "novo");
        WriteFileSafely(Path("TCEMS_MENSAL_1_03.zip.a1B2c3"), "rascunho");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(killedInMidDelivery(), testing::KilledBySignal(SIGKILL), "");
    QDir(folder_.path()).mkdir(".entrega-semtrava");
    EXPECT_EQ(Entries().size(), 6) << Entries().join(' ').toStdString();
    EXPECT_EQ(ReadWholeFile(Path("IDE.TXT")), "antigo");

    const Delivery running(folder_.path());
    WriteFileSafely(running.Path("EMP.TXT"), "novo");
    EXPECT_EQ(Entries().size(), 4) << Entries().join(' ').toStdString();
    Deliver(folder_.path(), [](const Delivery& delivery) { WriteFileSafely(delivery.Path("IDE.TXT"), "novo"); });
    EXPECT_EQ(Entries().size(), 4);
    EXPECT_EQ(ReadWholeFile(running.Path("EMP.TXT")), "novo");
    EXPECT_EQ(ReadWholeFile(Path("IDE.TXT")), "novo");
    EXPECT_EQ(ReadWholeFile(Path("EMP.TXT")), "antigo");
}

// Each file is moved in by a rename, so a kill can come between two of them: the next run puts the earlier set back.
TEST_F(DeliveryTest, TheNextRunUndoesTheMovesOfAKilledOne) {
    const auto name = [](int file) { return QString("%1.TXT").arg(file, 4, 10, QChar(u'0')); };
    constexpr int kFiles = 1000;
    for (int file = 0; file < kFiles; file += 2)
        Write(name(file), "antigo");
    const auto earlier = Folder();
    const auto killedInMidMove = [&] {
        Delivery delivery(folder_.path());
        for (int file = 0; file < kFiles; ++file)
            WriteFileSafely(delivery.Path(name(file)), "novo");
        std::thread killer([&] {
            while (Entries().size() < std::ssize(earlier) + 50) {
            }
            std::raise(SIGKILL);
        });
        killer.detach();
        delivery.Commit();
        std::_Exit(0);
    };
    EXPECT_EXIT(killedInMidMove(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_NE(Folder(), earlier);

    Delivery{folder_.path()};
    EXPECT_EQ(Folder(), earlier);
}
#endif

} // namespace
