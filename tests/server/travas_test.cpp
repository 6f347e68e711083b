// The embedded engine's lock folder is each program's own, and still a second program on the same books is refused:
// the engine keeps a database to one process by a lock on the file itself, which no lock folder sets aside. No server
// is needed here.

#include "tests/support/bench_child.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace {

const QStringList kSicomMensal{"sicom-mensal-zip", "--month", "3"};

QStringList PastasDeTravas(const test::FimDoBench& fim) {
    return fim.sobras.filter(QRegularExpression("^sicom-firebird-"));
}

TEST(Travas, UmSegundoProgramaNosMesmosLivrosEhRecusado) {
    test::Suite suite(test::Books::Small);
    suite.Dm();

    const test::FimDoBench segundo = test::RodaNoBench(suite, kSicomMensal + QStringList{"--out", suite.Output()});
    EXPECT_EQ(segundo.codigo, EXIT_FAILURE);
    EXPECT_THAT(segundo.saida.toStdString(), testing::HasSubstr("O arquivo do banco de dados não foi encontrado, está "
                                                                "em uso ou não pôde ser lido ou gravado."));
    EXPECT_THAT(QDir(suite.Output()).entryList(QDir::Files), testing::IsEmpty());
    EXPECT_THAT(PastasDeTravas(segundo), testing::IsEmpty());
}

// Killed while it works, a program leaves its lock folder, which holds up no other.
TEST(Travas, UmProgramaMortoNaoSeguraOsOutros) {
    test::Suite suite(test::Books::Small);
    const QStringList job = kSicomMensal + QStringList{"--out", suite.Output()};
    QElapsedTimer desde;
    desde.start();
    const test::FimDoBench morto = test::RodaNoBench(suite, job, [&] {
        return !QDir(suite.Output()).entryList({".entrega-*"}, QDir::Dirs | QDir::Hidden).isEmpty();
    });
    ASSERT_TRUE(morto.morto);
    EXPECT_THAT(PastasDeTravas(morto), testing::SizeIs(1));

    desde.restart();
    for (int vez = 0; vez < 2; ++vez) {
        const test::FimDoBench seguinte = test::RodaNoBench(suite, job);
        EXPECT_EQ(seguinte.codigo, EXIT_SUCCESS) << seguinte.saida.toStdString();
        EXPECT_THAT(PastasDeTravas(seguinte), testing::IsEmpty());
    }
    EXPECT_LT(desde.elapsed(), 30'000);
}

} // namespace
