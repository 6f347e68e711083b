// The consolidated general balance killed at several moments of its run, on books changed since the earlier run: every
// stored document is then its earlier version or its new one, never a part, and the annual file is the earlier one,
// whole. The next run gives the whole new set. The books are served, so that the limit on the size of files meets the
// program's own files alone.

#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/files/file_io.h"
#include "tests/server/firebird_server.h"
#include "tests/server/gravador.h"
#include "tests/support/bench_child.h"
#include "tests/support/pasta.h"

#include <QElapsedTimer>

namespace {

using Documentos = std::map<QString, QByteArray>;

constexpr char kAnual[] = "BG_TCE_BALANCETE-CONSOLIDADO_0000.xml";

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
    ASSERT_EQ(Roda(entrega).codigo, 0);
    const Documentos anteriores = Guardados();
    const QByteArray anualAnterior = Anual(entrega);
    ASSERT_FALSE(anualAnterior.isEmpty());
    {
        db::Connection conexao = Conexao();
        conexao.Execute("UPDATE TABEMPRESA SET NOME = 'NOVA ' || NOME, ENDERECO = 'RUA NOVA, 1'", {});
        conexao.Execute("UPDATE RECORC SET TOTOR = TOTOR + 1", {});
    }
    // The first run on the changed books still reads the fiscal-report lines that the earlier run stored, until a
    // later annex of the same run computes them afresh; the second is what every run gives from then on.
    const QString nova = suite.Output("nova");
    QDir().mkpath(nova);
    ASSERT_EQ(Roda(nova).codigo, 0);
    QElapsedTimer relogio;
    relogio.start();
    ASSERT_EQ(Roda(nova).codigo, 0);
    const qint64 duracao = relogio.elapsed();
    const Documentos novos = Guardados();
    const QByteArray anualNovo = Anual(nova);
    ASSERT_NE(novos, anteriores);
    ASSERT_NE(anualNovo, anualAnterior);

    // Killed at moments of its run, from the store's first documents to the annual file's writing; each run starts
    // from the earlier store.
    int mortos = 0;
    int tentativas = 0;
    int misturados = 0;
    for (const double fracao : {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}) {
        Restaura(anteriores, anualAnterior);
        const auto momento = static_cast<qint64>(fracao * static_cast<double>(duracao));
        QElapsedTimer desde;
        const auto mata = [&] {
            if (!desde.isValid())
                desde.start();
            return desde.elapsed() >= momento;
        };
        const test::FimDoBench fim = test::RodaNoBench(suite, {"bg", "--entity", "0", "--out", entrega}, mata);
        ++tentativas;
        mortos += fim.morto ? 1 : 0;
        const std::string onde = std::to_string(fracao);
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
    EXPECT_GE(misturados, 1) << "No kill came while the documents were being replaced.";

    ASSERT_EQ(Roda(entrega).codigo, 0);
    EXPECT_EQ(Guardados(), novos);
    EXPECT_EQ(Anual(entrega), anualNovo);
}

} // namespace
