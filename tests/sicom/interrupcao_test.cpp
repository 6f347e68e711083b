// A program killed while it writes the database, at many points of the write, or meeting a full disk, leaves the
// books as they were or as the whole job leaves them, and the next run works.
//
// A read-only folder has no part here: what these jobs change are rows, the stored document's and the numbers', which
// the engine keeps in the database's own file, never in a folder of the user's choosing; and a database that cannot be
// written is refused when the program connects, before any job begins.

#include "tests/support/bench_child.h"

#include <QFileInfo>

namespace {

struct Caso {
    const char* teste;
    QStringList argumentos;
    const char* estado; // What the job changes, one text to a row.
};

const Caso kCasos[] = {
    {"Renumeracao", {"renumerar", "--month", "3"}, "SELECT SEQUENCIA, SEQ_SAGRES FROM CONDIA_TCE ORDER BY SEQUENCIA"},
    {"DocumentoGuardado",
     {"statements"},
     "SELECT NOMEARQUIVO, OCTET_LENGTH(ARQUIVO), HASH(ARQUIVO) FROM XMLFORFILES ORDER BY NOMEARQUIVO"},
    {"AnexoDoRreo",
     {"rreo4"},
     "SELECT BIMESTRE, TIPO_PLANO, TIPO_RELATORIO, CODIGO, ACUMULADA, DEMP_ACUMULADA FROM ANEXO_RREO_04 "
     "ORDER BY 1, 2, 3, 4"},
};

// Through a connection of its own, closed before the next run.
QStringList Estado(test::Suite& suite, const char* consulta) {
    db::Connection conexao(suite.Folder().Exercise(demo::kOpenYear));
    QStringList linhas;
    for (const db::Row& linha : conexao.Query(consulta, {})) {
        QStringList celulas;
        for (int coluna = 0; coluna < std::ssize(linha.Columns()); ++coluna)
            celulas.append(linha.At(coluna).Text());
        linhas.append(celulas.join(u'|'));
    }
    return linhas;
}

class Interrupcao : public testing::TestWithParam<Caso> {};

TEST_P(Interrupcao, UmProgramaMortoNoMeioDaGravacaoDeixaOsLivrosInteiros) {
    const Caso& caso = GetParam();
    test::Suite completo(test::Books::Small);
    const QStringList antes = Estado(completo, caso.estado);
    ASSERT_EQ(test::RodaNoBench(completo, caso.argumentos).codigo, 0);
    const QStringList depois = Estado(completo, caso.estado);
    ASSERT_NE(depois, antes);

    // Past the lock files, which the engine writes first, and at points of the database's pages.
    const qint64 tamanho = QFileInfo(completo.Folder().Exercise(demo::kOpenYear).file).size();
    int mortos = 0;
    for (const int quinto : {1, 2, 4}) {
        test::Suite suite(test::Books::Small);
        const test::FimDoBench fim = test::RodaNoBench(suite, caso.argumentos, tamanho * quinto / 5);
        mortos += fim.morto;
        EXPECT_TRUE(fim.morto || fim.codigo == 0) << fim.saida.toStdString();
        const QStringList estado = Estado(suite, caso.estado);
        EXPECT_TRUE(estado == antes || estado == depois) << quinto;
        if (quinto == 4) {
            EXPECT_EQ(test::RodaNoBench(suite, caso.argumentos).codigo, 0);
            EXPECT_EQ(Estado(suite, caso.estado), depois);
        }
    }
    EXPECT_GT(mortos, 0);

    // A full disk is a failure that the user is told of, and the next run, with room again, does the work.
    test::Suite cheio(test::Books::Small);
    const test::FimDoBench fim = test::RodaNoBench(cheio, caso.argumentos, tamanho / 2, test::NoLimite::Falha);
    EXPECT_FALSE(fim.morto);
    EXPECT_NE(fim.codigo, 0);
    EXPECT_THAT(fim.saida.toStdString(), testing::HasSubstr("não pôde ser lido ou gravado"));
    EXPECT_EQ(Estado(cheio, caso.estado), antes);
    EXPECT_EQ(test::RodaNoBench(cheio, caso.argumentos).codigo, 0);
    EXPECT_EQ(Estado(cheio, caso.estado), depois);
}

INSTANTIATE_TEST_SUITE_P(Livros, Interrupcao, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.teste); });

} // namespace
