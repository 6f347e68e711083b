// SIGTERM and SIGINT end the program as "Sair" would, within five seconds: idle, while the database engine starts,
// and in mid-delivery, whose job is cancelled and leaves the earlier delivery as it was.

#include "tests/e2e/support/app_test.h"
#include "tests/support/pasta.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <csignal>
#include <functional>
#include <iostream>

namespace {

constexpr int kPrazoMs = 5'000;

enum class Momento { AoAbrirOBanco, Ocioso };

struct Caso {
    const char* nome;
    int sinal;
    Momento momento;
};

const Caso kCasos[] = {
    {"TermOcioso", SIGTERM, Momento::Ocioso},
    {"IntOcioso", SIGINT, Momento::Ocioso},
    {"TermAoAbrirOBanco", SIGTERM, Momento::AoAbrirOBanco},
};

// The program makes its lock folder among its temporary files as the database engine starts, and the engine puts the
// locks of the books there once it has opened them.
bool ComecouAAbrir(const QString& temporarios) {
    return !QDir(temporarios).entryList({"sicom-firebird-*"}, QDir::Dirs).isEmpty();
}

bool AbriuOsLivros(const QString& temporarios) {
    const QStringList pastas = QDir(temporarios).entryList({"sicom-firebird-*"}, QDir::Dirs);
    return std::ranges::any_of(pastas, [&](const QString& pasta) {
        return !QDir(QDir(temporarios).filePath(pasta)).entryList({"fb_lock_*"}, QDir::Files).isEmpty();
    });
}

class Parada : public testing::TestWithParam<Caso> {};

TEST_P(Parada, EncerraOProgramaComoSair) {
    const Caso& caso = GetParam();
    test::Suite suite(test::Books::Small);
    const QTemporaryDir temporarios;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    ambiente.insert("ZUVA_PASTA", suite.Folder().Path());
    ambiente.insert("TMPDIR", temporarios.path());
    ambiente.remove("FIREBIRD_LOCK");
    QProcess sicom;
    sicom.setProcessEnvironment(ambiente);
    sicom.start(QCoreApplication::applicationDirPath() + "/sicom",
                {"--usuario", "MASTER", "--login", "MASTER", "--codigo", "1"});
    ASSERT_TRUE(sicom.waitForStarted());
    if (caso.momento == Momento::AoAbrirOBanco) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return ComecouAAbrir(temporarios.path()); }, 30'000));
    } else {
        ASSERT_TRUE(QTest::qWaitFor([&] { return AbriuOsLivros(temporarios.path()); }, 30'000));
        QTest::qWait(500);
    }
    ASSERT_EQ(sicom.state(), QProcess::Running) << sicom.readAllStandardError().toStdString();

    QElapsedTimer desde;
    desde.start();
    kill(static_cast<pid_t>(sicom.processId()), caso.sinal);
    const bool terminou = sicom.waitForFinished(kPrazoMs);
    if (!terminou)
        sicom.kill();
    ASSERT_TRUE(terminou) << "Still running after " << desde.elapsed() << " ms.";
    EXPECT_EQ(sicom.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sicom.exitCode(), EXIT_SUCCESS);
    // Its lock folder went with it.
    EXPECT_THAT(QDir(temporarios.path()).entryList({"sicom-firebird-*"}, QDir::Dirs), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sinais, Parada, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nome); });

class ParadaNaEntrega : public test::AppTest<test::Books::Small> {
protected:
    void AbreMarco() {
        Click("Gerar TXT");
        Select("Tipo de Arquivos", "BALANCETES");
        Select("Mês de Referência", "03 - MARÇO");
        Type("Empresa", "1");
        Type("Caminho de Geração dos Arquivos", Output());
    }

    // Delivers March, and changes the books since: gives the folder as that delivery left it.
    std::map<QString, QByteArray> EntregaAnterior() {
        Start();
        AbreMarco();
        Click("Confirmar");
        TakeMessages();
        Execute("UPDATE TABEMPRESA SET TRAVADIARIO = NULL, NOME = 'NOVA ' || NOME");
        return test::ArquivosDaPasta(Output(), test::Ocultos::Incluidos);
    }

    // Runs the delivery again, and stops it by `para` once it has made its scratch folder: the checks before it are
    // a job of their own.
    void EntregaParadaPor(const std::function<void()>& para) {
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (!QDir(Output()).entryList({".entrega-*"}, QDir::Dirs | QDir::Hidden).isEmpty()) {
                vigia.stop();
                para();
            }
        });
        vigia.start(1);
        Click("Confirmar");
    }

    // Run in a process of its own, which the signal's repeated end of every event loop leaves unfit for other tests.
    // It exits with 0 when all went as it should, and otherwise says on its error stream what did not.
    void EntregaInterrompida() {
        const auto anterior = EntregaAnterior();
        QElapsedTimer desde;
        EntregaParadaPor([&] {
            desde.start();
            kill(getpid(), SIGTERM);
        });
        const qint64 decorrido = desde.elapsed();

        QStringList falhas;
        if (!desde.isValid() || decorrido > kPrazoMs)
            falhas << QString("the job ended %1 ms after the signal").arg(decorrido);
        if (test::ArquivosDaPasta(Output(), test::Ocultos::Incluidos) != anterior)
            falhas << "the earlier delivery was touched";
        if (!Scalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").IsNull())
            falhas << "the diary was locked";
        std::cerr << falhas.join("; ").toStdString() << std::endl;
        std::_Exit(falhas.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

TEST_F(ParadaNaEntrega, CancelaAEntregaEDeixaAAnterior) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(EntregaInterrompida(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// Cancelled by its button once its scratch folder is made, the delivery leaves the earlier files, and says so.
TEST_F(ParadaNaEntrega, CancelarDizQueOsArquivosAnterioresFicaram) {
    const auto anterior = EntregaAnterior();
    EntregaParadaPor([&] { Click("Cancelar"); });
    EXPECT_THAT(TakeMessages(), testing::ElementsAre(QString("Operação Cancelada pelo Usuário!!!\n\nOs arquivos "
                                                             "anteriores da pasta \"%1\" ficaram como estavam.")
                                                         .arg(QDir::toNativeSeparators(Output()))));
    EXPECT_EQ(test::ArquivosDaPasta(Output(), test::Ocultos::Incluidos), anterior);
    EXPECT_TRUE(Scalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").IsNull());
}

} // namespace
