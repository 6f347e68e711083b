// The repair of carried commitments, killed at points of its write, leaves the commitment and its marker as they were
// or as the whole repair leaves them; never half moved, and never marked as running.

#include "tests/support/bench_child.h"

#include <QFileInfo>

namespace {

// A commitment of 2019 open on extra account 7001, carried to sheet 7003, whose account continues in 7002.
void PlantaEmpenhoCarregado(test::Suite& suite) {
    db::Connection anterior(suite.Folder().Exercise(demo::kOpenYear - 1));
    anterior.Execute("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO) VALUES (1, 7001, '218810')");
    anterior.Execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) VALUES (7001, 1, 'S', 7001, "
                     "'218810')");
    anterior.Execute("INSERT INTO DESPES (PKEMP, NEMPG, TPEM, FICHA, DATAE, VADEM, VAPAG, ANULA) VALUES (900001, 1, "
                     "'EX', 7001, '2019-06-01', 100, 0, 0)");
    db::Connection atual(suite.Folder().Exercise(demo::kOpenYear));
    atual.Execute("INSERT INTO EXTRA (EMPRESA, EXTRA, EXTRA_ANT, BALCO) VALUES (1, 7002, 7001, '218810')");
    atual.Execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) VALUES (7002, 1, 'S', 7002, "
                  "'218810')");
    atual.Execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) VALUES (7003, 1, 'S', 7003, "
                  "'218810')");
    atual.Execute("INSERT INTO DESPES (PKEMP, PKEMPE, NEMPG, TPEM, FICHA, DATAE, VADEM, VAPAG, ANULA) VALUES (900002, "
                  "900001, 2, 'EX', 7003, '2020-01-02', 100, 0, 0)");
}

QString Estado(test::Suite& suite) {
    db::Connection conexao(suite.Folder().Exercise(demo::kOpenYear));
    return conexao.Scalar("SELECT FICHA FROM DESPES WHERE PKEMP = 900002", {}).Text() + "|" +
           conexao.Scalar("SELECT CORR_EXTRA FROM CADCLI", {}).Text();
}

TEST(ConferenciaDosExtras, UmProgramaMortoNoMeioDaGravacaoDeixaOEmpenhoEAMarcaInteiros) {
    const QStringList verificacoes = {"verificacoes"};
    test::Suite completo(test::Books::Small);
    PlantaEmpenhoCarregado(completo);
    ASSERT_EQ(Estado(completo), "7003|");
    ASSERT_EQ(test::RodaNoBench(completo, verificacoes).codigo, 0);
    ASSERT_EQ(Estado(completo), "7002|C");

    const qint64 tamanho = QFileInfo(completo.Folder().Exercise(demo::kOpenYear).file).size();
    int mortos = 0;
    for (const int quinto : {1, 2, 3, 4}) {
        test::Suite suite(test::Books::Small);
        PlantaEmpenhoCarregado(suite);
        const test::FimDoBench fim = test::RodaNoBench(suite, verificacoes, tamanho * quinto / 5);
        mortos += fim.morto;
        EXPECT_TRUE(fim.morto || fim.codigo == 0) << fim.saida.toStdString();
        const QString estado = Estado(suite);
        EXPECT_TRUE(estado == "7003|" || estado == "7002|C") << quinto << " " << estado.toStdString();
        if (estado == "7003|") {
            EXPECT_EQ(test::RodaNoBench(suite, verificacoes).codigo, 0);
            EXPECT_EQ(Estado(suite), "7002|C");
        }
    }
    EXPECT_GT(mortos, 0);
}

} // namespace
