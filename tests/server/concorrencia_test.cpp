// Two programs saving the same row and the same document at once through the server: each save is whole or refused
// with a message, and what stays is one save's row and document together.

#include "core/document_store.h"
#include "tests/server/firebird_server.h"
#include "tests/server/gravador.h"
#include "tests/support/bench_child.h"

#include <QCoreApplication>

namespace {

TEST(Concorrencia, DoisProgramasGravandoOMesmoRegistroNaoCorrompemNada) {
    SKIP_WITHOUT_FIREBIRD_SERVER();
    test::FirebirdServer servidor;
    test::Suite suite(test::Books::Small);
    const QString base = suite.Folder().Exercise(demo::kOpenYear).file;
    constexpr int kVezes = 40;

    QProcess gravadores[2];
    for (int i = 0; i < 2; ++i) {
        gravadores[i].start(QCoreApplication::applicationFilePath(),
                            {"--gravador", servidor.Address(), base, test::FirebirdServer::Password(),
                             QString("Programa %1").arg(i + 1), QString::number(kVezes)});
    }
    int gravadas = 0;
    for (QProcess& gravador : gravadores) {
        ASSERT_TRUE(gravador.waitForFinished(60'000));
        EXPECT_EQ(gravador.exitCode(), 0) << gravador.readAllStandardError().toStdString();
        const QStringList contagem = QString(gravador.readAllStandardOutput()).split(u' ');
        ASSERT_EQ(contagem.size(), 2);
        EXPECT_EQ(contagem[0].toInt() + contagem[1].toInt(), kVezes);
        gravadas += contagem[0].toInt();
    }
    EXPECT_GT(gravadas, 0);

    test::Serve(suite, servidor);
    db::Connection& conexao = suite.Dm().Conexao();
    const QString nome = conexao.Scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1", {}).Text();
    EXPECT_THAT(nome.toStdString(), testing::MatchesRegex("Programa [12] [0-9]+"));
    EXPECT_EQ(conexao.Scalar("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = :nome",
                             {{"nome", test::kDocumentoDisputado}}),
              1);
    const Table guardado = LOAD_XML_DB(conexao, test::kDocumentoDisputado).value();
    ASSERT_EQ(guardado.RowCount(), test::kLinhasDoDocumento);
    for (const Row& linha : guardado)
        EXPECT_EQ(linha.Text("TEXTO"), nome);

    for (int vez = 1; vez <= kVezes; ++vez) {
        // Both may have been refused at a turn.
        const std::optional<Table> novo = LOAD_XML_DB(conexao, test::DocumentoNovo(vez));
        if (!novo)
            continue;
        const QString texto = (*novo)[0].Text("TEXTO");
        EXPECT_THAT(texto.toStdString(), testing::MatchesRegex(QString("Programa [12] %1").arg(vez).toStdString()));
        ASSERT_EQ(novo->RowCount(), test::kLinhasDoDocumento);
        for (const Row& linha : *novo)
            EXPECT_EQ(linha.Text("TEXTO"), texto);
    }
}

QStringList Numeros(db::Connection& conexao) {
    return test::Lines(conexao, "SELECT SEQUENCIA, SEQ_SAGRES FROM CONDIA_TCE ORDER BY SEQUENCIA");
}

TEST(Concorrencia, DuasRenumeracoesDoMesmoMesAoMesmoTempoDaoANumeracaoDeUma) {
    SKIP_WITHOUT_FIREBIRD_SERVER();
    test::Suite sozinha(test::Books::Small);
    ASSERT_EQ(test::RodaNoBench(sozinha, {"renumerar", "--month", "3"}).codigo, 0);
    db::Connection conexaoSozinha(sozinha.Folder().Exercise(demo::kOpenYear));
    const QStringList esperados = Numeros(conexaoSozinha);

    test::FirebirdServer servidor;
    test::Suite suite(test::Books::Small);
    test::Serve(suite, servidor);
    QProcess renumeracoes[2];
    for (QProcess& renumeracao : renumeracoes) {
        renumeracao.start(QCoreApplication::applicationDirPath() + "/sicom-bench",
                          {suite.Folder().Path(), "renumerar", "--month", "3"});
    }
    for (QProcess& renumeracao : renumeracoes) {
        ASSERT_TRUE(renumeracao.waitForFinished(60'000));
        const QString erro = renumeracao.readAllStandardError();
        EXPECT_TRUE(renumeracao.exitCode() == 0 || erro.contains("sendo alterado por outro usuário"))
            << erro.toStdString();
    }
    EXPECT_EQ(Numeros(suite.Dm().Conexao()), esperados);
}

} // namespace
