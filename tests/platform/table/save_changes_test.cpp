#include "platform/table/save_changes.h"

#include "platform/db/connection.h"
#include "platform/db/database_error.h"
#include "platform/db/transaction.h"
#include "platform/table/load_table.h"
#include "platform/table/table_model.h"
#include "tests/support/raises.h"

#include <QTemporaryDir>

namespace {

using testing::ElementsAre;

constexpr auto kConflict = "alterado ou excluído por outro usuário";

class SaveChangesTest : public testing::Test {
protected:
    SaveChangesTest() {
        for (const char* statement : {
                 "CREATE TABLE DIVIDA (CODIGO INTEGER PRIMARY KEY, NOME VARCHAR(12) UNIQUE, VALOR NUMERIC(18,2))",
                 R"(CREATE TRIGGER NUMERA FOR DIVIDA BEFORE INSERT AS BEGIN
                        IF (NEW.CODIGO = 0) THEN NEW.CODIGO = (SELECT MAX(CODIGO) + 1 FROM DIVIDA);
                    END)",
                 "INSERT INTO DIVIDA VALUES (1, 'FGTS', 10)",
                 "INSERT INTO DIVIDA VALUES (2, 'INSS', NULL)",
             })
            connection_.Execute(statement);
        dividas_ = Load("SELECT * FROM DIVIDA ORDER BY CODIGO");
    }

    TrackedTable Load(const char* query) { return TrackedTable(LoadTable(connection_.Query(query))); }

    std::vector<QString> Stored() {
        return connection_.Load("SELECT * FROM DIVIDA ORDER BY CODIGO", [](const db::Row& row) {
            return row.Text("CODIGO") + ' ' + row.Text("NOME") + ' ' + row.Text("VALOR");
        });
    }

    QTemporaryDir folder_;
    db::Connection connection_ = db::Connection::Create({.file = folder_.filePath("t.fdb"), .user = "TESTER"});
    SaveTarget target_{.table = "DIVIDA", .key = {"CODIGO"}};
    TrackedTable dividas_;
};

TEST_F(SaveChangesTest, AQueryGivesFieldsOfItsColumnsTypes) {
    const Table table = LoadTable(connection_.Query("SELECT D.*, D.NOME FROM DIVIDA D WHERE 1 = 0"));
    EXPECT_THAT(std::vector(table.Fields().begin(), table.Fields().end()),
                ElementsAre(Field{"CODIGO", FieldType::Integer}, Field{"NOME", FieldType::Text, 12},
                            Field{"VALOR", FieldType::Money}, Field{"NOME_1", FieldType::Text, 12}));
}

TEST_F(SaveChangesTest, WritesEveryEditAndReadsBackWhatTheDatabaseMadeOfIt) {
    std::vector<QString> log;
    target_.afterRow = [&](const RowChange& change) {
        log.push_back(change.before.Text("CODIGO") + '>' + change.after.Text("CODIGO"));
    };
    TableModel model(dividas_.Rows());
    model.Append({{"CODIGO", 0}, {"NOME", "FGTS"}, {"VALOR", 1.005_brl}});
    model.Set(1, {{"CODIGO", 5}, {"NOME", "D'Água"}});
    model.Remove(0);
    model.Save(connection_, target_);

    EXPECT_THAT(Stored(), ElementsAre("5 D'Água ", "6 FGTS 1,01"));
    EXPECT_THAT(log, ElementsAre("1>1", "2>5", ">6"));
    EXPECT_EQ(model.Rows()[1], model.Rows().NewRow({{"CODIGO", 6}, {"NOME", "FGTS"}, {"VALOR", 1.01_brl}}));
    EXPECT_FALSE(model.HasChanges());

    model.Remove(1);
    model.Save(connection_, target_);
    EXPECT_THAT(Stored(), ElementsAre("5 D'Água "));
}

TEST_F(SaveChangesTest, ARefusedSaveWritesNothingAndKeepsTheEdits) {
    dividas_.Set(0, {{"VALOR", 11}});
    dividas_.Append({{"CODIGO", 0}, {"NOME", "PASEP"}});
    const int repeated = dividas_.Append({{"CODIGO", 0}, {"NOME", "INSS"}});
    EXPECT_THROW(SaveChanges(connection_, target_, dividas_), db::DatabaseError);

    dividas_.Set(repeated, {{"NOME", "IPTU"}});
    const SaveTarget failingLog{.table = "DIVIDA", .afterRow = [](const RowChange&) { throw Error("sem registro"); }};
    EXPECT_THAT([&] { SaveChanges(connection_, failingLog, dividas_); }, test::Raises("sem registro"));
    EXPECT_THAT(Stored(), ElementsAre("1 FGTS 10", "2 INSS "));
    EXPECT_EQ(dividas_.Rows()[2].Int("CODIGO"), 0);

    SaveChanges(connection_, target_, dividas_);
    EXPECT_THAT(Stored(), ElementsAre("1 FGTS 11", "2 INSS ", "3 PASEP ", "4 IPTU "));
}

TEST_F(SaveChangesTest, SomeoneElsesWorkIsNeverOverwritten) {
    connection_.Execute("UPDATE DIVIDA SET VALOR = 99 WHERE CODIGO = 1");
    connection_.Execute("DELETE FROM DIVIDA WHERE CODIGO = 2");
    const auto expectConflict = [&](const SaveTarget& target) {
        EXPECT_THAT([&] { SaveChanges(connection_, target, dividas_); }, test::Raises(kConflict));
        dividas_.UndoAll();
    };

    dividas_.Set(0, {{"VALOR", 11}});
    expectConflict(target_);
    dividas_.Remove(0);
    expectConflict(target_);
    dividas_.Set(1, {{"VALOR", 11}});
    expectConflict(target_);
    dividas_.Set(0, {{"NOME", "Outro"}});
    expectConflict({.table = "DIVIDA"});

    dividas_.Set(0, {{"NOME", "Outro"}});
    SaveChanges(connection_, target_, dividas_);
    EXPECT_THAT(Stored(), ElementsAre("1 Outro 99"));
    EXPECT_EQ(dividas_.Rows()[0].Money("VALOR"), 99_brl);
}

TEST_F(SaveChangesTest, WithoutAKeyOneOfIdenticalRowsIsWrittenAndJoinedColumnsAreNot) {
    connection_.Execute(R"(CREATE TABLE MOVIMENTO (CODIGO INTEGER, MES CHAR(5), TAXA DOUBLE PRECISION, DIA DATE,
                                                   HORA TIMESTAMP, NOTA BLOB SUB_TYPE TEXT, ANEXO BLOB, VAZIO INTEGER))");
    for (int copy = 0; copy < 3; ++copy) {
        connection_.Execute(R"(INSERT INTO MOVIMENTO
                               VALUES (1, '03', 1e0 / 3, '2020-03-05', '2020-03-05 10:20:30.456', 'Ação', x'00FF', NULL))");
    }
    TrackedTable movimentos = Load("SELECT M.*, D.NOME FROM MOVIMENTO M JOIN DIVIDA D ON D.CODIGO = M.CODIGO");
    movimentos.Set(0, {{"NOME", "só na tela"}});
    movimentos.Set(1, {{"MES", "04"}, {"NOME", "só na tela"}});
    movimentos.Remove(2);
    SaveChanges(connection_, {.table = "MOVIMENTO", .readOnly = {"nome"}}, movimentos);

    EXPECT_THAT(
        connection_.Load("SELECT MES FROM MOVIMENTO ORDER BY 1", [](const db::Row& row) { return row.Text("MES"); }),
        ElementsAre("03", "04"));
}

TEST_F(SaveChangesTest, ARowWhoseMomentHasAFinerPartThanMillisecondsCanBeSaved) {
    connection_.Execute("CREATE TABLE AVISO (CODIGO INTEGER PRIMARY KEY, VISTO TIMESTAMP, TEXTO VARCHAR(10))");
    connection_.Execute("INSERT INTO AVISO VALUES (1, '2020-03-05 10:20:30.4567', 'antes')");
    TrackedTable avisos = Load("SELECT * FROM AVISO");
    avisos.Set(0, {{"TEXTO", "depois"}});
    SaveChanges(connection_, {.table = "AVISO"}, avisos);
    EXPECT_EQ(connection_.Scalar("SELECT TEXTO FROM AVISO"), "depois");

    // Someone else's change of the moment, even by a millisecond, is still seen.
    connection_.Execute("UPDATE AVISO SET VISTO = '2020-03-05 10:20:30.4577'");
    avisos.Set(0, {{"TEXTO", "outro"}});
    EXPECT_THAT([&] { SaveChanges(connection_, {.table = "AVISO"}, avisos); }, test::Raises(kConflict));
}

TEST_F(SaveChangesTest, InACallersTransactionTheEditsAreSavedOnlyWhenItIsCommitted) {
    dividas_.Set(0, {{"VALOR", 11}});
    dividas_.Append({{"CODIGO", 0}, {"NOME", "PASEP"}});
    {
        db::Transaction abandoned(connection_);
        SaveChanges(connection_, target_, dividas_);
        EXPECT_TRUE(dividas_.HasChanges());
    }
    EXPECT_THAT(Stored(), ElementsAre("1 FGTS 10", "2 INSS "));
    EXPECT_TRUE(dividas_.HasChanges());
    EXPECT_EQ(dividas_.Rows()[2].Int("CODIGO"), 0);

    db::Transaction committed(connection_);
    SaveChanges(connection_, target_, dividas_);
    EXPECT_TRUE(dividas_.HasChanges());
    committed.Commit();
    EXPECT_FALSE(dividas_.HasChanges());
    EXPECT_EQ(dividas_.Rows()[2].Int("CODIGO"), 3);
    EXPECT_THAT(Stored(), ElementsAre("1 FGTS 11", "2 INSS ", "3 PASEP "));
}

TEST_F(SaveChangesTest, ANewRowTakesTheNextCodeOfItsColumn) {
    connection_.Execute("DROP TRIGGER NUMERA");
    dividas_.Append({{"CODIGO", 0}, {"NOME", "PASEP"}});
    dividas_.Append({{"NOME", "IPTU"}});
    SaveChanges(connection_, {.table = "DIVIDA", .key = {"CODIGO"}, .numbered = "CODIGO"}, dividas_);
    EXPECT_THAT(Stored(), ElementsAre("1 FGTS 10", "2 INSS ", "3 PASEP ", "4 IPTU "));
    EXPECT_EQ(dividas_.Rows()[3].Int("CODIGO"), 4);
    EXPECT_FALSE(dividas_.HasChanges());
}

TEST_F(SaveChangesTest, WritesThroughAView) {
    connection_.Execute("CREATE VIEW SALDO AS SELECT CODIGO, VALOR FROM DIVIDA WHERE CODIGO > 0");
    TrackedTable saldos = Load("SELECT * FROM SALDO ORDER BY CODIGO");
    saldos.Set(1, {{"VALOR", 7}});
    SaveChanges(connection_, {.table = "SALDO"}, saldos);
    EXPECT_THAT(Stored(), ElementsAre("1 FGTS 10", "2 INSS 7"));
    EXPECT_EQ(saldos.Rows()[1].Money("VALOR"), 7_brl);
}

} // namespace
