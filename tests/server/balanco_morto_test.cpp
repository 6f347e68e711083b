// The consolidated general balance killed at several moments of its run, on books changed since the earlier run: every
// stored document is then its earlier version or its new one, never a part, and the annual file is the earlier one,
// whole. The next run gives the whole new set. The books are served, so that the limit on the size of files meets the
// program's own files alone.

#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/files/delivery.h"
#include "platform/files/file_io.h"
#include "tests/server/firebird_server.h"
#include "tests/server/gravador.h"
#include "tests/support/bench_child.h"
#include "tests/support/pasta.h"

#include <QElapsedTimer>

namespace {

using Documentos = std::map<QString, QByteArray>;

constexpr char kAnual[] = "BG_TCE_BALANCETE-CONSOLIDADO_0000.xml";

// The store and the annual file of a run on the books, and of the runs after the books changed.
struct Versoes {
    Documentos anteriores;
    QByteArray anualAnterior;
    Documentos novos;
    QByteArray anualNovo;
};

class BalancoMorto : public testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_FIREBIRD_SERVER();
        servidor.emplace();
        test::Serve(suite, *servidor);
        QDir().mkpath(entrega);
    }

    db::Connection Conexao() const {
        const QString base = suite.Folder().Exercise(demo::kOpenYear).file;
        return db::Connection(test::NoServidor(servidor->Address(), base, test::FirebirdServer::Password()));
    }
    Documentos Guardados() const {
        Documentos documentos;
        db::Connection conexao = Conexao();
        for (const db::Row& linha : conexao.Query("SELECT NOMEARQUIVO, ARQUIVO FROM XMLFORFILES ORDER BY 1", {}))
            documentos[linha.Text("NOMEARQUIVO")] = linha.Bytes("ARQUIVO");
        return documentos;
    }
    // The store and the annual file as the earlier run left them, the store in one transaction.
    void Restaura(const Documentos& documentos, const QByteArray& anual) const {
        WriteFileSafely(QDir(entrega).filePath(kAnual), anual);
        db::Connection conexao = Conexao();
        db::Transaction transacao(conexao);
        conexao.Execute("DELETE FROM XMLFORFILES", {});
        for (const auto& [nome, bytes] : documentos)
            conexao.Execute("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (:nome, :arquivo)",
                            {{"nome", nome}, {"arquivo", bytes}});
        transacao.Commit();
    }
    test::FimDoBench Roda(const QString& pasta) const {
        return test::RodaNoBench(suite, {"bg", "--entity", "0", "--out", pasta});
    }
    QByteArray Anual(const QString& pasta) const { return ReadWholeFile(QDir(pasta).filePath(kAnual)); }

    // Runs on the books, changes them, and runs twice more into another folder: the store is left new, the delivery
    // folder with the earlier annual file.
    Versoes Prepara() const {
        Versoes versoes;
        EXPECT_EQ(Roda(entrega).codigo, 0);
        versoes.anteriores = Guardados();
        versoes.anualAnterior = Anual(entrega);
        EXPECT_FALSE(versoes.anualAnterior.isEmpty());
        {
            db::Connection conexao = Conexao();
            conexao.Execute("UPDATE TABEMPRESA SET NOME = 'NOVA ' || NOME, ENDERECO = 'RUA NOVA, 1'", {});
            conexao.Execute("UPDATE RECORC SET TOTOR = TOTOR + 1", {});
        }
        // The first run on the changed books still reads the fiscal-report lines that the earlier run stored, until
        // a later annex of the same run computes them afresh; the second is what every run gives from then on.
        const QString nova = suite.Output("nova");
        QDir().mkpath(nova);
        EXPECT_EQ(Roda(nova).codigo, 0);
        EXPECT_EQ(Roda(nova).codigo, 0);
        versoes.novos = Guardados();
        versoes.anualNovo = Anual(nova);
        EXPECT_NE(versoes.novos, versoes.anteriores);
        EXPECT_NE(versoes.anualNovo, versoes.anualAnterior);
        return versoes;
    }

    std::optional<test::FirebirdServer> servidor;
    test::Suite suite{test::Books::Small};
    const QString entrega = suite.Output("entrega");
};

// Each document of `agora` is its version in `antes` or in `depois`; none is lost that both had. Gives whether the
// store holds both kinds, as a run killed in mid-store leaves it.
bool EsperaAnteriorOuNovo(const Documentos& agora, const Documentos& antes, const Documentos& depois,
                          const std::string& momento) {
    bool anterior = false;
    bool novo = false;
    for (const auto& [nome, bytes] : agora) {
        const bool mudou = antes.contains(nome) && depois.contains(nome) && antes.at(nome) != depois.at(nome);
        anterior = anterior || (mudou && antes.at(nome) == bytes);
        novo = novo || (mudou && depois.at(nome) == bytes);
    }
    for (const auto& [nome, bytes] : agora) {
        const auto anterior = antes.find(nome);
        const auto novo = depois.find(nome);
        EXPECT_TRUE((anterior != antes.end() && anterior->second == bytes) ||
                    (novo != depois.end() && novo->second == bytes))
            << nome.toStdString() << " at " << momento;
    }
    for (const auto& [nome, bytes] : antes)
        EXPECT_TRUE(agora.contains(nome) || !depois.contains(nome)) << nome.toStdString() << " at " << momento;
    return anterior && novo;
}

TEST_F(BalancoMorto, CadaDocumentoFicaAnteriorOuNovoEOArquivoAnualInteiro) {
    const auto [anteriores, anualAnterior, novos, anualNovo] = Prepara();
    ASSERT_FALSE(HasFailure());
    // Killed once it has replaced its first document, a quarter, half and three quarters of those that change, and
    // all but one; each run starts from the earlier store. The store is watched from the server, every 10 ms.
    int mudam = 0;
    for (const auto& [nome, bytes] : novos)
        mudam += anteriores.contains(nome) && anteriores.at(nome) != bytes ? 1 : 0;
    ASSERT_GE(mudam, 4);
    // By the server's hashes: a document's bytes, read while the run replaces it, may be gone.
    db::Connection vigia = Conexao();
    const auto hashes = [&] {
        std::map<QString, qint64> porNome;
        for (const db::Row& linha : vigia.Query("SELECT NOMEARQUIVO, HASH(ARQUIVO) AS H FROM XMLFORFILES", {}))
            porNome[linha.Text("NOMEARQUIVO")] = linha.Int64("H");
        return porNome;
    };
    Restaura(anteriores, anualAnterior);
    const std::map<QString, qint64> hashesAnteriores = hashes();
    const auto substituidos = [&] {
        int feitos = 0;
        for (const auto& [nome, hash] : hashes()) {
            const auto anterior = hashesAnteriores.find(nome);
            feitos += anterior == hashesAnteriores.end() || anterior->second != hash ? 1 : 0;
        }
        return feitos;
    };
    int mortos = 0;
    int tentativas = 0;
    int misturados = 0;
    for (const int alvo : {1, mudam / 4, mudam / 2, 3 * mudam / 4, mudam - 1}) {
        Restaura(anteriores, anualAnterior);
        QElapsedTimer desde;
        const auto mata = [&] {
            if (desde.isValid() && desde.elapsed() < 10)
                return false;
            desde.start();
            return substituidos() >= alvo;
        };
        const test::FimDoBench fim = test::RodaNoBench(suite, {"bg", "--entity", "0", "--out", entrega}, mata);
        ++tentativas;
        mortos += fim.morto ? 1 : 0;
        const std::string onde = std::to_string(alvo) + " of " + std::to_string(mudam);
        misturados += EsperaAnteriorOuNovo(Guardados(), anteriores, novos, onde) ? 1 : 0;
        const QByteArray anual = Anual(entrega);
        EXPECT_TRUE(anual == anualAnterior || anual == anualNovo) << onde;
    }
    // Past the store: the annual file dies in mid-write, at the limit on the size of files.
    Restaura(anteriores, anualAnterior);
    const test::FimDoBench cortado = test::RodaNoBench(suite, {"bg", "--entity", "0", "--out", entrega},
                                                       anualNovo.size() / 2, test::NoLimite::Morre);
    ++tentativas;
    mortos += cortado.morto ? 1 : 0;
    EXPECT_TRUE(cortado.morto);
    EsperaAnteriorOuNovo(Guardados(), anteriores, novos, "no arquivo anual");
    EXPECT_EQ(Anual(entrega), anualAnterior);
    EXPECT_GE(mortos, tentativas - 1) << "Some run outran its kill.";
    EXPECT_GE(misturados, 3) << "Few kills came while the documents were being replaced.";

    ASSERT_EQ(Roda(entrega).codigo, 0);
    EXPECT_EQ(Guardados(), novos);
    EXPECT_EQ(Anual(entrega), anualNovo);
}

// By the clock rather than by the store: killed at moments spread over a whole run, so that kills come while the first
// stage computes and stores the fiscal reports' lines, before any document is replaced, and while the annual file is
// written, after the last one. The annual file is then the earlier one or the new, and nothing of the run's is left
// in the delivery folder once the next delivery into it has begun.
TEST_F(BalancoMorto, MortoEmQualquerMomentoDaExecucaoNadaSePerde) {
    const auto [anteriores, anualAnterior, novos, anualNovo] = Prepara();
    ASSERT_FALSE(HasFailure());
    Restaura(anteriores, anualAnterior);
    QElapsedTimer inteira;
    inteira.start();
    ASSERT_EQ(Roda(entrega).codigo, 0);
    const qint64 duracao = inteira.elapsed();
    int mortos = 0;
    int tentativas = 0;
    for (const int porMil : {30, 100, 200, 300, 450, 600, 750, 850, 920, 970, 990}) {
        Restaura(anteriores, anualAnterior);
        QElapsedTimer desde;
        desde.start();
        const test::FimDoBench fim = test::RodaNoBench(suite, {"bg", "--entity", "0", "--out", entrega},
                                                       [&] { return desde.elapsed() >= duracao * porMil / 1000; });
        ++tentativas;
        mortos += fim.morto ? 1 : 0;
        const std::string onde = std::to_string(porMil) + "/1000 of " + std::to_string(duracao) + " ms";
        EsperaAnteriorOuNovo(Guardados(), anteriores, novos, onde);
        const QByteArray anual = Anual(entrega);
        EXPECT_TRUE(anual == anualAnterior || anual == anualNovo) << onde;
        // What the kill left of the delivery goes with the next delivery into the folder.
        Delivery{entrega};
        EXPECT_EQ(QDir(entrega).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList())
            << onde;
    }
    // The moments come from one timed run, and a loaded machine stretches or shrinks the others: the late kills may
    // come after a run's end. Half of them suffice to show that the trial tried what it meant to.
    EXPECT_GE(mortos, tentativas / 2) << "Most runs outran their kill.";

    ASSERT_EQ(Roda(entrega).codigo, 0);
    EXPECT_EQ(Guardados(), novos);
    EXPECT_EQ(Anual(entrega), anualNovo);
}

} // namespace
