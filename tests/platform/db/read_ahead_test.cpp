// A read started ahead runs on a connection of its own, and ends with its owner: taken, cancelled with the job,
// failed or dropped, it leaves no attachment behind, and its failure is the one the read itself raises.

#include "platform/db/read_ahead.h"

#include "platform/db/database_error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Some seconds of work for the engine, row by row.
constexpr auto kLonga = "SELECT COUNT(*) FROM RDB$TYPES A, RDB$TYPES B, RDB$TYPES C, RDB$TYPES D, RDB$TYPES E";

class ReadAheadTest : public testing::Test {
protected:
    ReadAheadTest() { connection.Execute("CREATE TABLE T (ID INTEGER)"); }

    // The attachments to the database besides the test's own: those of reads ahead. A transaction sees the first view
    // of them that it asked for, so each count is a new attachment's, less itself.
    qint64 Attachments() const {
        db::Connection probe(settings);
        return probe.Scalar("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0").Int64() - 2;
    }

    static std::function<qint64(db::Connection&)> Read(const char* sql) {
        return [sql](db::Connection& own) { return own.Scalar(sql).Int64(); };
    }

    QTemporaryDir folder;
    db::Settings settings{.file = folder.filePath("adiante.fdb"), .user = "TESTER"};
    db::Connection connection = db::Connection::Create(settings);
    std::stop_source job;
};

TEST_F(ReadAheadTest, RunsOnAConnectionOfItsOwnAndCountsWithTheJob) {
    connection.Execute("INSERT INTO T (ID) VALUES (7)");
    const qint64 before = connection.Counts().queries;
    db::ReadAhead<qint64> read(settings, job.get_token(), [](db::Connection& own) {
        return own.Scalar("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0").Int64() * 100 +
               own.Scalar("SELECT MAX(ID) FROM T").Int64();
    });
    // Two attachments while it ran, and the row that the job committed.
    EXPECT_EQ(read.Take(connection), 207);
    EXPECT_EQ(connection.Counts().queries, before + 2);
    EXPECT_EQ(Attachments(), 0);
}

TEST_F(ReadAheadTest, ACancelOfTheJobStopsItsQueryAtOnce) {
    db::ReadAhead<qint64> read(settings, job.get_token(), Read(kLonga));
    std::this_thread::sleep_for(200ms);
    const auto start = std::chrono::steady_clock::now();
    job.request_stop();
    EXPECT_THROW(read.Take(connection), Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_EQ(Attachments(), 0);
}

TEST_F(ReadAheadTest, OneThatNobodyTookIsCancelledAsItEnds) {
    const auto start = std::chrono::steady_clock::now();
    {
        const db::ReadAhead<qint64> read(settings, job.get_token(), Read(kLonga));
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(Attachments(), 1);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1200ms);
    EXPECT_EQ(Attachments(), 0);
}

// One queued after another opens its connection only once that one ended, and a cancel reaches it while it waits.
TEST_F(ReadAheadTest, OneQueuedAfterAnotherWaitsForItsEnd) {
    db::ReadAhead<qint64> first(settings, job.get_token(), Read(kLonga));
    db::ReadAhead<qint64> second(settings, job.get_token(), Read("SELECT 1 FROM RDB$DATABASE"), first.Ended());
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(Attachments(), 1);
    const auto start = std::chrono::steady_clock::now();
    job.request_stop();
    EXPECT_THROW(second.Take(connection), Cancelled);
    EXPECT_THROW(first.Take(connection), Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_EQ(Attachments(), 0);

    std::stop_source other;
    db::ReadAhead<qint64> quick(settings, other.get_token(), Read("SELECT 2 FROM RDB$DATABASE"));
    db::ReadAhead<qint64> after(settings, other.get_token(), Read("SELECT 3 FROM RDB$DATABASE"), quick.Ended());
    EXPECT_EQ(after.Take(connection), 3);
    EXPECT_EQ(quick.Take(connection), 2);
}

TEST_F(ReadAheadTest, ItsFailureIsTheOneTheReadRaises) {
    const auto message = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const db::DatabaseError& error) {
            return std::pair(error.GetKind(), QString::fromUtf8(error.what()));
        }
        return std::pair(db::DatabaseError::Kind::Other, QString("no failure"));
    };
    const auto own = message([&] { Read("SELECT COUNT(*) FROM U")(connection); });
    ASSERT_EQ(own.first, db::DatabaseError::Kind::UnknownTable);
    db::ReadAhead<qint64> read(settings, job.get_token(), Read("SELECT COUNT(*) FROM U"));
    EXPECT_EQ(message([&] { read.Take(connection); }), own);
    EXPECT_EQ(Attachments(), 0);
}

// A connection of its own that cannot be opened is no failure of the read, which is then made on the job's.
TEST_F(ReadAheadTest, WithoutAConnectionOfItsOwnItReadsOnTheJobs) {
    db::Settings elsewhere = settings;
    elsewhere.file = folder.filePath("missing.fdb");
    db::ReadAhead<qint64> read(elsewhere, job.get_token(),
                               Read("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0"));
    EXPECT_EQ(read.Take(connection), 1);
}

} // namespace
