// The embedded engine's lock folder is each program's own, and still a second program on the same books is refused:
// the engine keeps a database to one process by a lock on the file itself, which no lock folder sets aside. No server
// is needed here.

#include "tests/server/firebird_server.h"
#include "tests/support/bench_child.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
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
    // Portuguese alone: the engine's English words would only puzzle the user.
    EXPECT_THAT(segundo.saida.toStdString(), testing::HasSubstr("O banco de dados está aberto por outro programa"));
    EXPECT_THAT(segundo.saida.toStdString(), testing::HasSubstr("chave Servidor do ZUVA.INI"));
    EXPECT_THAT(segundo.saida.toStdString(), testing::Not(testing::HasSubstr("Detalhe técnico")));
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

// Where the engine is set to share a database among processes, it is through the lock folder that they coordinate: with
// a folder of its own each, two programs would both be let in. So the program refuses to open the books, and says
// how to name a common folder.
TEST(Travas, ComOBancoCompartilhadoSemPastaComumOProgramaRecusaAbrir) {
    SKIP_WITHOUT_FIREBIRD_SERVER();
    test::Suite suite(test::Books::Small);
    const QTemporaryDir firebird;
    test::MakeFirebirdRoot(firebird.path(), "ServerMode = Classic\n");
    const QTemporaryDir temporarios;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove("FIREBIRD_LOCK");
    ambiente.insert("FIREBIRD", firebird.path());
    ambiente.insert("TMPDIR", temporarios.path());
    QProcess bench;
    bench.setProcessEnvironment(ambiente);
    bench.start(QCoreApplication::applicationDirPath() + "/sicom-bench",
                QStringList{suite.Folder().Path()} + kSicomMensal + QStringList{"--out", suite.Output()});
    ASSERT_TRUE(bench.waitForFinished(60'000));
    EXPECT_EQ(bench.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(bench.readAllStandardError().toStdString(),
                testing::HasSubstr("(ServerMode = Classic). Para que eles se coordenem, defina a variável de ambiente "
                                   "FIREBIRD_LOCK com uma pasta comum a todos."));
    EXPECT_THAT(QDir(suite.Output()).entryList(QDir::Files), testing::IsEmpty());
}

} // namespace
