#include "platform/db/next_code.h"

#include "platform/db/connection.h"
#include "platform/db/database_error.h"
#include "platform/db/transaction.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace {

using testing::ElementsAre;

class NextCodeTest : public testing::Test {
protected:
    NextCodeTest() {
        connection.Execute("CREATE TABLE COM_CHAVE (CODIGO INTEGER PRIMARY KEY, NOME VARCHAR(10) UNIQUE, "
                           "QUANDO DATE DEFAULT '2020-01-31')");
        connection.Execute("CREATE TABLE SEM_CHAVE (EMPRESA INTEGER, CODIGO INTEGER, NOME VARCHAR(10))");
    }

    std::vector<QString> Stored(const char* table) {
        return connection.Load(QString("SELECT * FROM %1 ORDER BY CODIGO").arg(table), {},
                               [](const db::Row& row) { return row.Text("CODIGO") + ' ' + row.Text("NOME"); });
    }

    QTemporaryDir folder;
    db::Settings settings{.file = folder.filePath("codigos.fdb"), .user = "TESTER"};
    db::Connection connection = db::Connection::Create(settings);
};

TEST_F(NextCodeTest, EachRowTakesOneMoreThanTheGreatestCode) {
    for (const char* table : {"COM_CHAVE", "SEM_CHAVE"}) {
        EXPECT_EQ(db::InsertWithNextCode(connection, {.table = table, .values = {{"NOME", "um"}}}), 1);
        connection.Execute(QString("INSERT INTO %1 (CODIGO, NOME) VALUES (7, 'sete')").arg(table), {});
        EXPECT_EQ(db::InsertWithNextCode(connection, {.table = table, .values = {{"NOME", "oito"}}}), 8);
        EXPECT_THAT(Stored(table), ElementsAre("1 um", "7 sete", "8 oito")) << table;
    }
}

TEST_F(NextCodeTest, GivesTheStoredRowAndRefusesADuplicateOfAnotherColumn) {
    QString stored;
    db::InsertWithNextCode(connection, {.table = "COM_CHAVE", .values = {{"NOME", "um"}}, .returning = "NOME, QUANDO"},
                           [&](const db::Row& row) { stored = row.Text("NOME") + ' ' + row["QUANDO"].Text(); });
    EXPECT_EQ(stored, "um 31/01/2020");
    try {
        db::InsertWithNextCode(connection, {.table = "COM_CHAVE", .values = {{"NOME", "um"}}});
        ADD_FAILURE() << "The duplicate name went in.";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.GetKind(), db::DatabaseError::Kind::DuplicateKey);
    }
    EXPECT_THAT(Stored("COM_CHAVE"), ElementsAre("1 um"));
}

// An empty table has no first row to wait for: the first two rows still take a code each.
TEST_F(NextCodeTest, WithoutAKeyAnotherProgramWaitsForTheFirstRowAndTakesTheCodeAfterTheNewOne) {
    for (const bool empty : {true, false}) {
        connection.Execute("DELETE FROM SEM_CHAVE", {});
        std::vector<QString> stored;
        if (!empty) {
            db::InsertWithNextCode(connection, {.table = "SEM_CHAVE", .values = {{"NOME", "um"}}});
            stored.push_back("1 um");
        }
        const qint64 first = empty ? 1 : 2;
        std::future<qint64> other;
        {
            db::Transaction transaction(connection);
            EXPECT_EQ(db::InsertWithNextCode(connection, {.table = "SEM_CHAVE", .values = {{"NOME", "dois"}}}), first);
            other = std::async(std::launch::async, [this] {
                db::Connection another(settings);
                return db::InsertWithNextCode(another, {.table = "SEM_CHAVE", .values = {{"NOME", "três"}}});
            });
            EXPECT_EQ(other.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout) << empty;
            transaction.Commit();
        }
        EXPECT_EQ(other.get(), first + 1) << empty;
        stored.push_back(QString("%1 dois").arg(first));
        stored.push_back(QString("%1 três").arg(first + 1));
        EXPECT_EQ(Stored("SEM_CHAVE"), stored) << empty;
    }
}

TEST_F(NextCodeTest, UndoneWithTheCallersTransactionTheCodeIsFreeAgain) {
    {
        db::Transaction undone(connection);
        db::InsertWithNextCode(connection, {.table = "COM_CHAVE", .values = {{"NOME", "desfeito"}}});
    }
    EXPECT_EQ(db::InsertWithNextCode(connection, {.table = "COM_CHAVE", .values = {{"NOME", "um"}}}), 1);
}

} // namespace
