// sicom-bench balancete on the demo books: its count of findings says what its report holds.

#include "tests/support/bench_child.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A cent of revenue in the accounts module alone: the journal's check against the module reports it once, and the
// job counts it.
TEST(BenchDoBalancete, UmCentavoDeReceitaSoNoModuloEhUmAvisoContado) {
    for (const bool plantado : {false, true}) {
        test::Suite suite(test::Books::Small);
        if (plantado) {
            db::Connection conexao(suite.Folder().Exercise(demo::kOpenYear));
            conexao.Execute(
                "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, DTREC, VAREC) "
                "SELECT (SELECT MAX(NLANC) + 1 FROM RECEIT), MIN(R.FICHA), '2020-06-09', '2020-06-09', 0.01 FROM RECEIT R "
                "JOIN RECDIS F ON F.FICHA = R.FICHA "
                "WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND F.CODRE NOT STARTING WITH '9'");
        }
        QDir().mkpath(suite.Output());
        const test::FimDoBench fim =
            test::RodaNoBench(suite, {"balancete", "--entity", "1", "--month", "12", "--out", suite.Output()});
        ASSERT_EQ(fim.codigo, 0) << fim.saida.toStdString();
        QFile arquivo(suite.Output("inconsistencias.txt"));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QStringList relatorio = QString::fromUtf8(arquivo.readAll()).split(u'\n');
        EXPECT_EQ(relatorio.count("-> DIFERENÇA = 0,01"), plantado ? 1 : 0) << relatorio.join('\n').toStdString();
        const QJsonObject figuras = QJsonDocument::fromJson(fim.json.toUtf8()).object();
        EXPECT_EQ(figuras.value("errors").toInt(-1), 0) << plantado;
        EXPECT_EQ(figuras.value("warnings").toInt(-1), plantado ? 1 : 0) << relatorio.join('\n').toStdString();
    }
}

} // namespace
