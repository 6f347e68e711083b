// sicom-bench verificacoes on the demo books, clean and with one planted fault at a time.

#include "tests/support/bench_child.h"

#include <QFile>

namespace {

struct Falta {
    const char* sql; // on the first budget sheet of its table, :f
    const char* tabela;
    const char* linha; // %1 is the sheet
};

const Falta kFaltas[] = {
    {"UPDATE DESDIS SET FUNCAO = '29' WHERE FICHA = :f", "DESDIS", "DESDIS %1 VALIDA_FUNCAO \"29\""},
    {"UPDATE DESDIS SET SUBFUNCAO = '603' WHERE FICHA = :f", "DESDIS", "DESDIS %1 VALIDA_SUBFUNCAO \"603\""},
    {"UPDATE DESDIS SET VINGRUPO = '600' WHERE FICHA = :f", "DESDIS", "DESDIS %1 VALIDA_VINGRUPO \"600\""},
    {"UPDATE DESDIS SET FONTE_STN = '1.999.0000' WHERE FICHA = :f", "DESDIS",
     "DESDIS %1 VALIDA_FONTESTN \"1.999.0000\""},
    {"UPDATE RECDIS SET FONGRUPO = '3' WHERE FICHA = :f", "RECDIS", "RECDIS %1 VALIDA_GRUPO_FR \"3\""},
    {"UPDATE RECDIS SET FONCODIGO = '06' WHERE FICHA = :f", "RECDIS", "RECDIS %1 VALIDA_CODIGO_FR \"06\""},
    {"UPDATE RECDIS SET FONINDUSO = 9 WHERE FICHA = :f", "RECDIS", "RECDIS %1 VALIDA_IDUSO_FR \"9\""},
    {"DELETE FROM CONPLA_TCE WHERE BALCO = '113510801' AND CAST(:f AS INTEGER) > 0", "RECDIS",
     "CONPLA_TCE: VERIFICA_SE_ATUALIZA_PLANO"},
};

QStringList Linhas(test::Suite& suite) {
    QFile arquivo(suite.Output("verificacoes.txt"));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {"sem arquivo"};
    QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(u'\n');
    linhas.removeAll(QString());
    return linhas;
}

TEST(BenchVerificacoes, TheDemoBooksPassAndEachPlantedFaultGivesItsOwnLine) {
    {
        test::Suite limpo(test::Books::Small);
        QDir().mkpath(limpo.Output());
        ASSERT_EQ(test::RodaNoBench(limpo, {"verificacoes", "--out", limpo.Output()}).codigo, 0);
        EXPECT_THAT(Linhas(limpo), testing::IsEmpty());
    }
    for (const Falta& falta : kFaltas) {
        test::Suite suite(test::Books::Small);
        int ficha = 0;
        {
            db::Connection conexao(suite.Folder().Exercise(demo::kOpenYear));
            ficha = conexao.Scalar(QString("SELECT MIN(FICHA) FROM %1 WHERE EXTRA = 'N'").arg(falta.tabela), {}).Int();
            conexao.Execute(falta.sql, {{"f", ficha}});
        }
        QDir().mkpath(suite.Output());
        const test::FimDoBench fim = test::RodaNoBench(suite, {"verificacoes", "--out", suite.Output()});
        EXPECT_NE(fim.codigo, -1) << fim.saida.toStdString();
        EXPECT_THAT(Linhas(suite), testing::ElementsAre(QString(falta.linha).arg(ficha))) << falta.sql;
    }
}

} // namespace
