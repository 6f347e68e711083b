#include "platform/files/delivery.h"

#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "tests/support/raises.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <thread>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

// A kill at a chosen change of the file system: this program's own rename, unlink and the like stand before the C
// library's, count the changes once KillAtChange has armed them, and kill the process just before the n-th, so that
// it leaves the state that the n-1 before it made. Armed, they also list each folder by name, as Windows does, and
// not in the order of this file system, which may hide a fault of order. Unarmed, they only pass the call on.
namespace {

int changesBeforeTheKill = 0;

struct Listing {
    std::vector<dirent64> entries;
    size_t next = 0;
};
std::map<DIR*, Listing> listings;

template <typename Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void CountChange() {
    if (changesBeforeTheKill > 0 && --changesBeforeTheKill == 0)
        std::raise(SIGKILL);
}

// In a child process only: the counting goes on in it alone.
void KillAtChange(int change) {
    changesBeforeTheKill = change;
}

} // namespace

extern "C" {
int rename(const char* from, const char* to) noexcept {
    CountChange();
    return Next<int(const char*, const char*)>("rename")(from, to);
}
int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    CountChange();
    return Next<int(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}
int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    CountChange();
    return Next<int(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder, to, flags);
}
int link(const char* from, const char* to) noexcept {
    CountChange();
    return Next<int(const char*, const char*)>("link")(from, to);
}
int unlink(const char* path) noexcept {
    CountChange();
    return Next<int(const char*)>("unlink")(path);
}
int unlinkat(int folder, const char* path, int flags) noexcept {
    CountChange();
    return Next<int(int, const char*, int)>("unlinkat")(folder, path, flags);
}
int rmdir(const char* path) noexcept {
    CountChange();
    return Next<int(const char*)>("rmdir")(path);
}
int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
    CountChange();
    return Next<int(int, const char*, int, const char*, int)>("linkat")(fromFolder, from, toFolder, to, flags);
}
dirent64* readdir64(DIR* folder) noexcept {
    const auto read = Next<dirent64*(DIR*)>("readdir64");
    if (changesBeforeTheKill == 0)
        return read(folder);
    auto [listing, first] = listings.try_emplace(folder);
    if (first) {
        while (const dirent64* entry = read(folder))
            listing->second.entries.push_back(*entry);
        std::ranges::sort(listing->second.entries,
                          [](const dirent64& a, const dirent64& b) { return std::strcmp(a.d_name, b.d_name) < 0; });
    }
    Listing& names = listing->second;
    return names.next < names.entries.size() ? &names.entries[names.next++] : nullptr;
}
int closedir(DIR* folder) noexcept {
    if (changesBeforeTheKill > 0)
        listings.erase(folder);
    return Next<int(DIR*)>("closedir")(folder);
}
}
#endif

namespace {

std::string Shown(const std::map<QString, QByteArray>& files) {
    QStringList shown;
    for (const auto& [name, bytes] : files)
        shown << name + '=' + QString::fromUtf8(bytes);
    return shown.join(' ').toStdString();
}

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

// Every file and folder, hidden ones too, into a folder that exists.
void CopyFolder(const QString& from, const QString& to) {
    QDirIterator entry(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entry.hasNext()) {
        entry.next();
        const QString copy = QDir(to).filePath(QDir(from).relativeFilePath(entry.filePath()));
        ASSERT_TRUE(entry.fileInfo().isDir() ? QDir().mkpath(copy) : QFile::copy(entry.filePath(), copy))
            << copy.toStdString();
    }
}

// Runs `action` in a child process killed just before its `change`-th change of the file system; false when the
// action ended before it.
bool KilledAt(int change, const std::function<void()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        KillAtChange(change);
        action();
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << change;
    return killed;
}

// A kill can come before any change of the file system that a delivery makes, in the writing, in the moves, after
// them and in the removal of the scratch folder, and again in the next delivery's undoing of what it left: once a
// delivery into the folder has ended, the folder holds the earlier set or the new one, whole.
TEST_F(DeliveryTest, AKillAtAnyStepLeavesTheEarlierSetOrTheNewOne) {
    const std::map<QString, QByteArray> delivered{
        {"EMP.TXT", "nova"}, {"IDE.TXT", "novo"}, {"LEIA.TXT", "do usuário"}, {"LQD.TXT", "nova"}};
    const auto deliver = [&] {
        Deliver(folder_.path(), [](const Delivery& delivery) {
            WriteFileSafely(delivery.Path("IDE.TXT"), "novo");
            WriteFileSafely(delivery.Path("EMP.TXT"), "nova");
            WriteFileSafely(delivery.Path("LQD.TXT"), "nova");
        });
    };
    const auto recover = [&] { Delivery{folder_.path()}; };
    WriteEarlier();
    const auto earlier = Folder();
    const QTemporaryDir before;
    CopyFolder(folder_.path(), before.path());
    const auto resetTo = [&](const QString& state) {
        QDir(folder_.path()).removeRecursively();
        QDir().mkpath(folder_.path());
        CopyFolder(state, folder_.path());
    };
    const auto expectWhole = [&](int change, int recovery) {
        recover();
        const auto left = Folder();
        EXPECT_TRUE(left == earlier || left == delivered)
            << "A kill at change " << change << ", and in the recovery at " << recovery << ", left " << Shown(left);
        EXPECT_EQ(Entries().size(), left.size()) << Entries().join(' ').toStdString();
    };

    int changes = 0;
    for (;; ++changes) {
        resetTo(before.path());
        if (!KilledAt(changes + 1, deliver))
            break;
        const QTemporaryDir killed;
        CopyFolder(folder_.path(), killed.path());
        expectWhole(changes + 1, 0);
        for (int recovery = 1;; ++recovery) {
            resetTo(killed.path());
            if (!KilledAt(recovery, recover))
                break;
            expectWhole(changes + 1, recovery);
        }
    }
    recover();
    EXPECT_EQ(Folder(), delivered);
    // The names, two moves for each earlier file and one for the new, the mark, and the removal.
    EXPECT_GE(changes, 12);
}
#endif

} // namespace
