#include "platform/db/connection.h"

#include "platform/db/cancel_scope.h"
#include "platform/db/database_error.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "tests/support/raises.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <set>
#include <thread>

namespace {

using db::Condition;
using Kind = db::DatabaseError::Kind;
using testing::ElementsAre;

template <typename Action>
std::optional<Kind> FailureOf(Action action) {
    try {
        action();
    } catch (const db::DatabaseError& error) {
        return error.GetKind();
    }
    return std::nullopt;
}

class ConnectionTest : public testing::Test {
protected:
    ConnectionTest() {
        connection.Execute(R"(
            CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, CODE CHAR(5), NAME VARCHAR(8), AMOUNT NUMERIC(18,2),
                            RATIO DOUBLE PRECISION, DUE DATE, SEEN TIMESTAMP, NOTE BLOB SUB_TYPE TEXT, DATA BLOB))");
    }

    db::Settings SettingsOf(const QString& file) const { return {.file = folder.filePath(file), .user = "TESTER"}; }

    void Insert(int id, const Value& name = {}) {
        connection.Execute("INSERT INTO T (ID, NAME) VALUES (:id, :name)", {{"id", id}, {"name", name}});
    }

    std::vector<int> Ids(const Condition& where = {}) {
        return connection.Load("SELECT ID FROM T WHERE :where ORDER BY ID", {{"where", where}},
                               [](const db::Row& row) { return row.Int("ID"); });
    }

    QTemporaryDir folder;
    db::Connection connection = db::Connection::Create(SettingsOf("orçamento.fdb"));
};

TEST_F(ConnectionTest, EveryTypeComesBackAsItWentIn) {
    const QString note = QString("Ação – ").repeated(20'000);
    const QByteArray data("\0\xFF\x81", 3);
    const QDateTime seen(QDate(2018, 11, 4), QTime(0, 30), Qt::UTC); // An hour that daylight saving skipped in Brazil.
    db::Statement(connection, "INSERT INTO T VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Execute({1, "07", " São €", 90'071'992'547'409.93_brl, 1.005, QDate(2020, 2, 29), seen, note, data});

    db::Rows rows = connection.Query("SELECT * FROM T");
    const db::Row& row = *rows.Next();
    EXPECT_EQ(row["CODE"], "07");
    EXPECT_EQ(row.Int("code"), 7);
    EXPECT_EQ(row["NAME"], " São €");
    EXPECT_EQ(row.Money("AMOUNT"), Currency::FromCents(9'007'199'254'740'993)); // No double holds it.
    EXPECT_EQ(row.Money("RATIO").Rounded(), 1.01_brl);
    EXPECT_EQ(row.Date("DUE"), QDate(2020, 2, 29));
    EXPECT_EQ(row["SEEN"].Text(), "04/11/2018 00:30:00");
    EXPECT_EQ(row.Text("NOTE"), note);
    EXPECT_EQ(row.Bytes("DATA"), data);
    EXPECT_THROW(row.Text("OTHER"), Error);
    EXPECT_EQ(row.Columns()[1].table, "T");
    EXPECT_EQ(connection.Scalar("SELECT EXTRACT(DAY FROM DUE) FROM T"), 29);
}

TEST_F(ConnectionTest, APreparedQueryGivesItsFirstRowEachTimeItRuns) {
    Insert(1, "um");
    Insert(2, "dois");
    db::Statement query(connection, "SELECT NAME FROM T WHERE ID >= ? ORDER BY ID");
    EXPECT_EQ(query.First({1})->Text("NAME"), "um");
    EXPECT_EQ(query.First({3}), nullptr);
    EXPECT_EQ(query.First({2})->Text("NAME"), "dois");
}

TEST_F(ConnectionTest, NullIsNeitherZeroNorEmpty) {
    Insert(1);
    Insert(2, "");
    const auto names =
        connection.Load("SELECT NAME FROM T ORDER BY ID", [](const db::Row& row) { return row.OptionalText("NAME"); });
    EXPECT_THAT(names, ElementsAre(std::nullopt, QString()));
    EXPECT_TRUE(connection.Scalar("SELECT SUM(AMOUNT) FROM T").IsNull());
}

// Trailing blanks do not count, letter case and the length of each part do; nulls go together, apart from the empty.
TEST_F(ConnectionTest, KeysGroupRowsAsGroupByDoes) {
    db::Statement insert(connection, "INSERT INTO T (ID, CODE, NAME, AMOUNT, DUE) VALUES (?, ?, ?, ?, ?)");
    const QDate day(2020, 12, 31);
    for (const std::vector<Value>& row : std::vector<std::vector<Value>>{{1, "07", "A", 1.00_brl, day},
                                                                         {2, "07 ", "A  ", 1.00_brl, day},
                                                                         {3, "07", "a", 1.00_brl, day},
                                                                         {4, "07", Value(), 1.00_brl, day},
                                                                         {5, "07", "", 1.00_brl, day},
                                                                         {6, "07", Value(), 1.00_brl, day},
                                                                         {7, "07", "A", 1.10_brl, day},
                                                                         {8, "07", "A", 1.00_brl, day.addDays(-1)},
                                                                         {9, "07A", "", 1.00_brl, day},
                                                                         {10, "07", "A", 1.00_brl, Value()}})
        insert.Execute(row);
    std::map<std::string, std::vector<int>> groups;
    for (const db::Row& row : connection.Query("SELECT ID, CODE, NAME, AMOUNT, DUE FROM T ORDER BY ID", {})) {
        std::string key;
        for (int column = 1; column <= 4; ++column)
            row.AppendKey(column, key);
        groups[key].push_back(row.Int("ID"));
    }
    std::set<std::vector<int>> grouped;
    for (const auto& [key, ids] : groups)
        grouped.insert(ids);
    EXPECT_EQ(grouped, (std::set<std::vector<int>>{{1, 2}, {3}, {4, 6}, {5}, {7}, {8}, {9}, {10}}));
    const auto byServer = connection.Load("SELECT COUNT(*) AS N FROM T GROUP BY CODE, NAME, AMOUNT, DUE", {},
                                          [](const db::Row& row) { return row.Int("N"); });
    EXPECT_EQ(byServer.size(), grouped.size());
}

TEST_F(ConnectionTest, ConditionsCarryTheirValues) {
    Insert(1, "d'água");
    Insert(2, ":id");
    Insert(3, "x");
    const Condition agua("NAME = :name", {{"name", "d'água"}});
    const auto among = [](std::vector<int> ids) { return db::In("ID", ids); };

    EXPECT_THAT(Ids(agua), ElementsAre(1));
    EXPECT_THAT(Ids(Condition("NAME = ':id' /* :no */ OR ID = :id", {{"id", 3}})), ElementsAre(2, 3));
    EXPECT_THAT(Ids(Condition("NAME = :name", {{"name", "longer than the column' OR 1=1"}})), ElementsAre());
    EXPECT_THAT(Ids((agua || among({2})) && among({2, 3})), ElementsAre(2));
    EXPECT_THAT(Ids(among({})), ElementsAre());
    EXPECT_THAT(Ids(!among({})), ElementsAre(1, 2, 3));
    EXPECT_THROW(db::Sql::Name("ID; DROP TABLE T"), Error);
}

TEST_F(ConnectionTest, AListOfAnyLengthIsOneCondition) {
    std::vector<int> ids(4'000);
    std::iota(ids.begin(), ids.end(), 1);
    {
        db::Transaction transaction(connection);
        db::Statement insert(connection, "INSERT INTO T (ID) VALUES (?)");
        for (const int id : ids)
            insert.Execute({id * 2});
        transaction.Commit();
    }
    // Of 2, 4, ..., 8000, the even ones among 1 to 4000 are 2, 4, ..., 4000.
    EXPECT_EQ(connection.Scalar("SELECT COUNT(*) FROM T WHERE :in", {{"in", db::In("ID", ids)}}), 2'000);
    EXPECT_EQ(connection.Scalar("SELECT SUM(ID) FROM T WHERE :in", {{"in", db::In("ID", ids)}}), 4'002'000);
    EXPECT_EQ(connection.Scalar("SELECT COUNT(*) FROM T WHERE NOT :in", {{"in", db::In("ID", ids)}}), 2'000);
    EXPECT_EQ(connection.Execute("DELETE FROM T WHERE :in", {{"in", db::In("ID", ids)}}), 2'000);
}

TEST_F(ConnectionTest, AValueThatItsReaderCannotHoldIsToldWithItsColumnAndRow) {
    Insert(1);
    connection.Execute("INSERT INTO T (ID, RATIO) VALUES (2, 1e30)");
    db::Rows rows = connection.Query("SELECT ID, RATIO, RATIO * 2 AS DOUBLED FROM T ORDER BY ID");
    EXPECT_EQ(rows.Next()->Money("RATIO"), Currency());
    const db::Row& row = *rows.Next();
    const std::string where = "Coluna T.RATIO, 2ª linha lida, valor 1" + std::string(30, '0') + '.';
    EXPECT_THAT([&] { row.Money("RATIO"); }, test::Raises(where.c_str()));
    EXPECT_THAT([&] { row.Money("DOUBLED"); }, test::Raises("Coluna DOUBLED, 2ª linha lida"));
}

TEST_F(ConnectionTest, StatementsThatWriteBindTextsAsQueriesDo) {
    Insert(1, "curto");
    const db::Parameters longer = {{"name", "longer than the column"}};
    EXPECT_EQ(connection.Execute("UPDATE T SET CODE = 'x' WHERE NAME = :name", longer), 0);
    EXPECT_EQ(connection.Execute("DELETE FROM T WHERE NAME = :name", longer), 0);
    EXPECT_EQ(connection.Execute("DELETE FROM T WHERE NAME = :name", {{"name", "curto"}}), 1);
    // A text too long for a VARCHAR goes to a BLOB as it is.
    const QString note = QString("x").repeated(40'000);
    connection.Execute("INSERT INTO T (ID, NOTE) VALUES (2, :note)", {{"note", note}});
    EXPECT_EQ(connection.Scalar("SELECT NOTE FROM T WHERE ID = 2"), note);
    EXPECT_EQ(FailureOf([&] { Insert(3, "nine long"); }), Kind::BadValue);
}

TEST_F(ConnectionTest, WhatWaitsForTheCommitRunsOnlyWhenTheOutermostTransactionLasts) {
    std::vector<QString> ran;
    const auto note = [&](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    connection.WhenCommitted(note("alone"));
    {
        db::Transaction outer(connection);
        connection.WhenCommitted(note("outer"));
        {
            db::Transaction undone(connection);
            connection.WhenCommitted(note("undone"));
        }
        db::Transaction inner(connection);
        connection.WhenCommitted(note("inner"));
        inner.Commit();
        EXPECT_THAT(ran, ElementsAre("alone"));
        outer.Commit();
    }
    EXPECT_THAT(ran, ElementsAre("alone", "outer", "inner"));
    {
        db::Transaction abandoned(connection);
        db::Transaction inner(connection);
        connection.WhenCommitted(note("abandoned"));
        inner.Commit();
    }
    db::Transaction later(connection);
    later.Commit();
    EXPECT_THAT(ran, ElementsAre("alone", "outer", "inner"));
}

TEST_F(ConnectionTest, OnlyCommittedWorkLasts) {
    {
        db::Transaction abandoned(connection);
        Insert(1);
    }
    db::Connection other(connection.GetSettings());
    db::Transaction outer(connection);
    Insert(2);
    {
        db::Transaction abandoned(connection);
        Insert(3);
    }
    db::Transaction inner(connection);
    Insert(4);
    inner.Commit();
    EXPECT_EQ(other.Scalar("SELECT COUNT(*) FROM T"), 0);
    outer.Commit();

    EXPECT_THAT(Ids(), ElementsAre(2, 4));
    EXPECT_EQ(other.Execute("DELETE FROM T"), 2);
}

TEST_F(ConnectionTest, CountsQueriesAndRowsOfProceduresToo) {
    connection.Execute(R"(
        CREATE PROCEDURE UP_TO (N INTEGER) RETURNS (I INTEGER) AS
        BEGIN I = 0; WHILE (I < :N) DO BEGIN I = I + 1; SUSPEND; END END)");
    const auto numbers =
        connection.Load("SELECT I FROM UP_TO(:n)", {{"n", 3}}, [](const db::Row& row) { return row.Int("I"); });
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
    EXPECT_EQ(connection.Counts().queries, 1);
    EXPECT_EQ(connection.Counts().rows, 3);
}

TEST_F(ConnectionTest, CancelStopsARunningQueryAndUndoesTheWork) {
    std::stop_source stop;
    const auto job = [&] {
        const db::CancelScope scope(connection, stop.get_token());
        db::Transaction transaction(connection);
        Insert(1);
        const std::jthread user([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            stop.request_stop();
        });
        connection.Scalar("SELECT COUNT(*) FROM RDB$TYPES A, RDB$TYPES B, RDB$TYPES C, RDB$TYPES D, RDB$TYPES E");
    };
    EXPECT_THROW(job(), Cancelled);
    EXPECT_THAT(Ids(), ElementsAre());
}

TEST_F(ConnectionTest, FailuresAreToldApart) {
    Insert(1);
    QFile damaged(folder.filePath("damaged.fdb"));
    ASSERT_TRUE(damaged.open(QFile::WriteOnly));
    damaged.write(QByteArray(50'000, 'x'));
    damaged.close();

    EXPECT_EQ(FailureOf([&] { Insert(1); }), Kind::DuplicateKey);
    EXPECT_EQ(FailureOf([&] { Insert(2, "nine long"); }), Kind::BadValue);
    EXPECT_EQ(FailureOf([&] { connection.Execute("INSERT INTO T (ID) VALUES (NULL)"); }), Kind::MissingValue);
    EXPECT_EQ(FailureOf([&] { connection.Query("SELECT NONE FROM T"); }), Kind::UnknownColumn);
    EXPECT_EQ(FailureOf([&] { connection.Query("SELECT 1 FROM U"); }), Kind::UnknownTable);
    EXPECT_EQ(FailureOf([&] { db::Connection(SettingsOf("missing.fdb")); }), Kind::File);
    EXPECT_EQ(FailureOf([&] { db::Connection(SettingsOf("damaged.fdb")); }), Kind::Damaged);
    EXPECT_EQ(FailureOf([&] { db::Connection::Create(SettingsOf("damaged.fdb")); }), Kind::File);
    EXPECT_EQ(FailureOf([&] { db::Connection({.server = "127.0.0.1/1", .file = "x.fdb"}); }), Kind::Unreachable);
    // A user whom the owner granted nothing is known to the database, so it is no wrong login.
    EXPECT_EQ(FailureOf([&] {
                  db::Connection(db::Settings{.file = folder.filePath("orçamento.fdb"), .user = "OUTRO"})
                      .Query("SELECT ID FROM T");
              }),
              Kind::NoPermission);
}

} // namespace
