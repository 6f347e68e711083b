// A test's own copy of a suite folder, and the fixtures built on it.
//
//     using Empenhos = test::EmptyBooksTest;
//
//     TEST_F(Empenhos, AnulacaoReduzOSaldo) {
//         Execute("UPDATE TABEMPRESA SET CODAUDESP = 7 WHERE EMPRESA = 1");
//         ...
//         EXPECT_EQ(Scalar("SELECT SUM(VADEM) FROM DESPES"), 1250.40_brl);
//         EXPECT_THAT(Lines("SELECT NEMPG, TPEM FROM DESPES ORDER BY PKEMP"), ElementsAre("1|OR", "1|AN"));
//     }
#pragma once

#include "core/dm.h"
#include "demo/suite_folder.h"
#include "platform/db/connection.h"
#include "tests/support/printed_reports.h"
#include "tests/support/printing.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_progress.h"
#include "tests/support/templates.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace test {

inline const DadosUsuario kMaster{.nome = "MASTER", .login = "MASTER", .codigo = "1"};
inline const QDate kToday(2021, 2, 15);

// One text to a row, such as "12|Educação|1234,5|05/03/2020|null", on any connection: the program's own, or one
// over a server.
QStringList Lines(db::Connection& connection, const QString& sql, const db::Parameters& parameters = {});

// Everything it makes is deleted with it.
class Suite {
public:
    explicit Suite(Books books);

    // The program on this folder, started on first use as kMaster on kToday.
    TDM& Dm() { return dm_ ? *dm_ : Start(); }
    // Starts it anew: as someone else, on another day, or after a change to what it reads at start-up.
    TDM& Start(const DadosUsuario& user = kMaster, QDate today = kToday);

    const demo::SuiteFolder& Folder() const { return folder_; }
    // An empty folder for what the test writes, and a path in it.
    QString Output() const { return temporary_.filePath("output"); }
    QString Output(const QString& name) const { return QDir(Output()).filePath(name); }

    // The test's own connections: they see what the program has committed, and do not count among its queries.
    db::Connection& Db(int year = demo::kOpenYear);
    db::Connection& PcaspDb();

    // On the open year. A Value compares with numbers, amounts, texts and dates alike.
    Value Scalar(const QString& sql, const db::Parameters& parameters = {}) { return Db().Scalar(sql, parameters); }
    void Execute(const QString& sql, const db::Parameters& parameters = {}) { Db().Execute(sql, parameters); }
    // Insert("BANCOS (BANCO, NOME)", {{1, "Banco do Brasil"}, {104, "Caixa"}});
    void Insert(const QString& tableAndColumns, const std::vector<std::vector<Value>>& rows);
    QStringList Lines(const QString& sql, const db::Parameters& parameters = {}) {
        return test::Lines(Db(), sql, parameters);
    }

    ScriptedMessages messages;
    ScriptedProgress progress;
    PrintedReports printed;

private:
    db::Connection& Connect(const db::Settings& settings);

    QTemporaryDir temporary_;
    demo::SuiteFolder folder_;
    std::map<QString, db::Connection> connections_;
    std::optional<TDM> dm_;
};

template <Books books>
class SuiteTest : public testing::Test, public Suite {
protected:
    SuiteTest() : Suite(books) {}
};

using BareBooksTest = SuiteTest<Books::Bare>;
using EmptyBooksTest = SuiteTest<Books::Empty>;
using SmallBooksTest = SuiteTest<Books::Small>;

// A day of the open year, written as accountants do: Day(31, 12).
inline QDate Day(int day, int month, int year = demo::kOpenYear) {
    return {year, month, day};
}

} // namespace test
