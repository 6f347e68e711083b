// What the user sees when the server refuses the login or goes away in mid-run: a message in Portuguese, no delivery
// reported as made, and the earlier files, documents and numbers as they were.

#include "core/document_store.h"
#include "op_fr/gerador_fr.h"
#include "op_fr/gerador_op.h"
#include "platform/db/cancel_scope.h"
#include "platform/db/database_error.h"
#include "platform/db/transaction.h"
#include "platform/files/file_io.h"
#include "sicom/generation/geracao.h"
#include "sicom/settings/sequencial/num_contabil.h"
#include "tests/server/firebird_server.h"
#include "tests/server/gravador.h"
#include "tests/support/raises.h"

#include <QElapsedTimer>

#include <thread>

namespace {

using test::Raises;

class Falhas : public testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_FIREBIRD_SERVER();
        servidor.emplace();
    }

    std::optional<test::FirebirdServer> servidor;
    test::Suite suite{test::Books::Small};
};

TEST_F(Falhas, UmaSenhaErradaERecusadaEmPortugues) {
    test::Serve(suite, *servidor, "errada");
    EXPECT_THAT([&] { suite.Dm(); }, Raises("O banco de dados recusou o usuário ou a senha configurados."));
}

TEST_F(Falhas, UmServidorParadoEDitoEmPortugues) {
    test::Serve(suite, *servidor);
    servidor->Kill();
    EXPECT_THAT([&] { suite.Dm(); }, Raises("Não há comunicação com o servidor do banco de dados."));
}

// Stands in for the progress window, and pulls the plug at the given step.
class DerrubaOServidor : public Progress {
public:
    DerrubaOServidor(test::FirebirdServer& servidor, qint64 passo) : servidor_(servidor), passo_(passo) {}

protected:
    void Report(const QString& /*stage*/, qint64 /*done*/, qint64 /*total*/) override {
        if (++passos_ == passo_)
            servidor_.Kill();
    }

private:
    test::FirebirdServer& servidor_;
    qint64 passo_;
    qint64 passos_ = 0;
};

TEST_F(Falhas, UmServidorQueCaiNoMeioDaEntregaSicomNaoDaSucesso) {
    test::Serve(suite, *servidor);
    DerrubaOServidor progresso(*servidor, 3);
    sicom::TDmArqs_2020 gerador(suite.Dm());
    sicom::Acompanhamento ninguem;
    const sicom::Pedido pedido{.entidade = 1, .mes = 3, .caminho = suite.Output()};
    EXPECT_THAT([&] { gerador.Gera_arquivos(pedido, progresso, ninguem); },
                Raises("Não há comunicação com o servidor do banco de dados."));
    EXPECT_THAT(QDir(suite.Output()).entryList({"*.zip"}), testing::IsEmpty());
    // The file that was being written is not left cut short.
    ASSERT_FALSE(gerador.Arquivos().empty());
    EXPECT_EQ(gerador.Arquivos().back().situacao, sicom::Situacao::DadosIncorretos);
    EXPECT_FALSE(QFile::exists(suite.Output(gerador.Arquivos().back().nome)));
}

// Pulls the plug when the given annex begins.
class DerrubaNoAnexo : public op_fr::Acompanhamento {
public:
    DerrubaNoAnexo(test::FirebirdServer& servidor, int anexo) : servidor_(servidor), anexo_(anexo) {}

    void AtualizaStatus(int anexo, int /*empresa*/, op_fr::Situacao /*situacao*/) override {
        if (anexo == anexo_)
            servidor_.Kill();
    }

private:
    test::FirebirdServer& servidor_;
    int anexo_;
};

TEST_F(Falhas, UmServidorQueCaiNoMeioDoOrcamentoProgramaNaoDaSucesso) {
    test::Serve(suite, *servidor);
    op_fr::GeradorOP gerador(suite.Dm());
    DerrubaNoAnexo derruba(*servidor, 4);
    EXPECT_THAT([&] { gerador.GeraArquivos(suite.Output(), derruba); },
                Raises("Não há comunicação com o servidor do banco de dados."));
    EXPECT_FALSE(QFile::exists(suite.Output("OpAnual.XML")));
}

// Pulls the plug as the run begins, before its first query.
class DerrubaNoInicio : public op_fr::Acompanhamento {
public:
    explicit DerrubaNoInicio(test::FirebirdServer& servidor) : servidor_(servidor) {}

    void ProgressoTotal(int /*total*/, int feitos) override {
        if (feitos == 0)
            servidor_.Kill();
    }

private:
    test::FirebirdServer& servidor_;
};

TEST_F(Falhas, UmServidorQueCaiNoMeioDaFiscalizacaoDaReceitaNaoDaSucesso) {
    test::Serve(suite, *servidor);
    const QString anterior = suite.Output("FR_2_Bimestre_2020.XML");
    WriteFileSafely(anterior, "antigo");
    DerrubaNoInicio derruba(*servidor);
    EXPECT_THAT([&] { op_fr::GeradorFR(suite.Dm()).GeraArquivo(suite.Output(), 2, derruba); },
                Raises("Não há comunicação com o servidor do banco de dados."));
    EXPECT_EQ(ReadWholeFile(anterior), "antigo");
}

constexpr char kSegundoDocumento[] = "SEGUNDO.XML";

// Two documents saved in one transaction, as a run saves what it computed: the server dies after the first has been
// sent, and on its next start rolls that back, so both stay as they were.
TEST_F(Falhas, UmServidorQueCaiAoGuardarUmDocumentoDeixaOAnterior) {
    test::Serve(suite, *servidor);
    db::Connection& conexao = suite.Dm().Conexao();
    SAVE_XML_DB(conexao, test::Documento("anterior"), test::kDocumentoDisputado);
    {
        db::Transaction transacao(conexao);
        SAVE_XML_DB(conexao, test::Documento("novo"), test::kDocumentoDisputado);
        servidor->Kill();
        EXPECT_THAT([&] { SAVE_XML_DB(conexao, test::Documento("novo"), kSegundoDocumento); },
                    Raises("Não há comunicação com o servidor do banco de dados."));
    }

    servidor.emplace();
    test::Serve(suite, *servidor);
    db::Connection& depois = suite.Start().Conexao();
    const std::optional<Table> guardado = LOAD_XML_DB(depois, test::kDocumentoDisputado);
    ASSERT_TRUE(guardado);
    ASSERT_EQ(guardado->RowCount(), test::kLinhasDoDocumento);
    for (const Row& linha : *guardado)
        EXPECT_EQ(linha.Text("TEXTO"), "anterior");
    EXPECT_FALSE(XML_DB_EXISTE(depois, kSegundoDocumento));

    SAVE_XML_DB(depois, test::Documento("novo"), test::kDocumentoDisputado);
    EXPECT_EQ((*LOAD_XML_DB(depois, test::kDocumentoDisputado))[0].Text("TEXTO"), "novo");
}

QStringList Numeros(db::Connection& conexao) {
    return test::Lines(conexao, "SELECT SEQUENCIA, SEQ_SAGRES FROM CONDIA_TCE ORDER BY SEQUENCIA");
}

// The server rolls back what it had not committed, on the next start.
TEST_F(Falhas, UmServidorQueCaiNoMeioDaRenumeracaoDeixaOsNumerosAnteriores) {
    test::Serve(suite, *servidor);
    const QStringList antes = Numeros(suite.Dm().Conexao());
    DerrubaOServidor progresso(*servidor, 2);
    EXPECT_THAT([&] { sicom::TDmNumContabil(suite.Dm()).AcertaSequenciaContabil(1, 3, progresso); },
                Raises("Não há comunicação com o servidor do banco de dados."));

    servidor.emplace();
    test::Serve(suite, *servidor);
    EXPECT_EQ(Numeros(suite.Start().Conexao()), antes);
    Progress nada;
    sicom::TDmNumContabil(suite.Dm()).AcertaSequenciaContabil(1, 3, nada);
    EXPECT_NE(Numeros(suite.Dm().Conexao()), antes);
}

TEST_F(Falhas, UmCancelamentoParaAConsultaNoServidorEDesfazOTrabalho) {
    test::Serve(suite, *servidor);
    db::Connection& conexao = suite.Dm().Conexao();
    const QString nome = conexao.Scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1", {}).Text();
    std::stop_source cancelar;
    QElapsedTimer relogio;
    const auto trabalho = [&] {
        const db::CancelScope escopo(conexao, cancelar.get_token());
        db::Transaction transacao(conexao);
        conexao.Execute("UPDATE TABEMPRESA SET NOME = 'desfeito' WHERE EMPRESA = 1", {});
        const std::jthread usuario([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            relogio.start();
            cancelar.request_stop();
        });
        conexao.Scalar("SELECT COUNT(*) FROM RDB$TYPES A, RDB$TYPES B, RDB$TYPES C, RDB$TYPES D, RDB$TYPES E", {});
    };
    EXPECT_THROW(trabalho(), Cancelled);
    EXPECT_LT(relogio.elapsed(), 1000);
    EXPECT_EQ(conexao.Scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1", {}).Text(), nome);
}

} // namespace
