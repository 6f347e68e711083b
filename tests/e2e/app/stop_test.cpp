// SIGTERM and SIGINT end the program as "Sair" would, within five seconds: idle, while the database engine starts,
// in mid-delivery, whose job is cancelled and leaves the earlier delivery as it was, and in the middle of the general
// balance's annexes, which leaves each stored document whole and writes no annual file.

#include "op_fr/ui/notas_explicativas.h"
#include "tests/e2e/support/app_test.h"
#include "tests/support/pasta.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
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

// A stop while the program asks whether to save what was typed ends the question as closing it would: the screen
// stays as it was, nothing is stored unasked, and the program goes on to its end. No test driver here, which would
// answer the question itself.
class ParadaEmEdicao : public test::EmptyBooksTest {
protected:
    // In a process of its own, as ParadaNaEntrega's. Exits with 0 when all went as it should.
    void PerguntaInterrompida() {
        op_fr::TFrmNotaExplicativaOP tela(Dm(), nullptr);
        tela.show();
        for (QPushButton* botao : tela.findChildren<QPushButton*>()) {
            if (botao->text() == u"&Alterar")
                botao->click();
        }
        auto* nota = tela.findChild<QPlainTextEdit*>();
        nota->setFocus();
        QTest::keyClicks(nota, "Digitada antes do sinal");
        // A question that the stop does not end ends the process with another code.
        QTimer::singleShot(kPrazoMs, [] { std::_Exit(2); });
        QElapsedTimer desde;
        desde.start();
        kill(getpid(), SIGTERM);
        const bool fechou = tela.close();
        const qint64 decorrido = desde.elapsed();

        QStringList falhas;
        if (!nota->document()->isModified())
            falhas << "nothing was typed";
        if (fechou)
            falhas << "the screen closed as if the user had answered";
        if (Scalar("SELECT COUNT(*) FROM TCEMS_NOTA_EXPL WHERE NOTA CONTAINING 'Digitada antes do sinal'") != 0)
            falhas << "the note was stored unasked";
        std::cerr << falhas.join("; ").toStdString() << " (" << decorrido << " ms)" << std::endl;
        std::_Exit(falhas.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

TEST_F(ParadaEmEdicao, NaoFicaPresaNaPerguntaDeSalvar) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PerguntaInterrompida(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// The general balance's stage 1 stores each annex's document as it is computed. Stopped in the middle, the annex under
// way is rolled back with its transaction: every document is the earlier one or what the whole run gives.
class ParadaNoBalanco : public test::AppTest<test::Books::Small> {
protected:
    using Documentos = std::map<QString, QByteArray>;

    Documentos Guardados() {
        Documentos documentos;
        for (const QString& nome : Lines("SELECT NOMEARQUIVO FROM XMLFORFILES ORDER BY 1"))
            documentos[nome] = Scalar("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = :n", {{"n", nome}}).Bytes();
        return documentos;
    }
    void Restaura(const Documentos& documentos) {
        Execute("DELETE FROM XMLFORFILES");
        for (const auto& [nome, bytes] : documentos)
            Execute("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (:n, :a)", {{"n", nome}, {"a", bytes}});
    }
    void AbreConsolidado() {
        Click("Balanço Geral/Balanço Geral");
        Select("Tipo de Geração", "BALANCETE-CONSOLIDADO");
        Type("EdCaminho", Output());
    }
    void GeraInteiro() {
        WillAnswer("Deseja importar o fechamento do exercício anterior ?", "Não");
        WillAnswer("Considerar os lançamentos de encerramento no relatório ?", "Sim");
        WillAnswer("Validar informações do XMLs gerados ?", "Não");
        Click("Gerar Anexos");
        TakeMessages();
    }

    // In a process of its own, as ParadaNaEntrega's. Exits with 0 when all went as it should.
    void BalancoInterrompido() {
        const Documentos anteriores = Guardados();
        Execute("UPDATE TABEMPRESA SET NOME = 'NOVA ' || NOME");
        Execute("UPDATE RECORC SET TOTOR = TOTOR + 1");
        Start();
        AbreConsolidado();
        // The second whole run is what every run gives from then on (see BalancoMorto).
        GeraInteiro();
        GeraInteiro();
        const Documentos novos = Guardados();
        Restaura(anteriores);

        auto* barra = Janela().findChild<QProgressBar*>();
        QElapsedTimer desde;
        QTimer vigia;
        bool reiniciada = false; // the bar still shows the earlier run until this one starts
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            reiniciada = reiniciada || barra->value() == 0;
            if (reiniciada && barra->maximum() > 0 && barra->value() >= barra->maximum() / 4) {
                vigia.stop();
                desde.start();
                kill(getpid(), SIGTERM);
            }
        });
        vigia.start(1);
        Click("Gerar Anexos");
        const qint64 decorrido = desde.elapsed();

        QStringList falhas;
        if (!desde.isValid() || decorrido > kPrazoMs)
            falhas << QString("the job ended %1 ms after the signal").arg(decorrido);
        const Documentos agora = Guardados();
        int mudados = 0;
        for (const auto& [nome, bytes] : agora) {
            const bool anterior = anteriores.contains(nome) && anteriores.at(nome) == bytes;
            const bool novo = novos.contains(nome) && novos.at(nome) == bytes;
            if (!anterior && !novo)
                falhas << nome + " is neither its earlier nor its new version";
            mudados += !anterior ? 1 : 0;
        }
        if (mudados == 0 || agora == novos)
            falhas << QString("the signal did not come in mid-run (%1 documents replaced)").arg(mudados);
        if (QFile::exists(Output("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml")))
            falhas << "an annual file was written";
        // The message that the stop closes at once goes to the error stream, which the death test reads.
        std::cerr << falhas.join("; ").toStdString() << std::endl;
        std::_Exit(falhas.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

TEST_F(ParadaNoBalanco, CancelaOsAnexosEGuardaCadaDocumentoInteiro) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(BalancoInterrompido(), testing::ExitedWithCode(EXIT_SUCCESS),
                "Operação Cancelada pelo Usuário!!!\n\nNenhum arquivo foi gerado na pasta. Os anexos calculados antes "
                "do cancelamento ficaram guardados; o que estava em cálculo e os seguintes ficaram como estavam.");
}

} // namespace
