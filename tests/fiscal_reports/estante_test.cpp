// The books that the fiscal reports of one run share: one reader for the same books and day, the revenue changes of
// the whole year and those up to the day, and the ledger taken from the statements' read when that covers it.
#include "fiscal_reports/readers/livros.h"
#include "platform/db/connection.h"
#include "statements/frame/contexto.h"
#include "statements/ledger/razao.h"
#include "tests/support/suite.h"

namespace fiscal_reports {
namespace {

using test::Day;

class EstanteTest : public test::SmallBooksTest {};

// By account, kind, source and entity, as the reports' masks tell the entries apart.
std::map<QString, std::pair<Currency, Currency>> Somas(const std::vector<MovimentoContabil>& razao) {
    std::map<QString, std::pair<Currency, Currency>> somas;
    for (const MovimentoContabil& movimento : razao) {
        const QString chave =
            QStringList{movimento.balco.Texto(), QString::number(movimento.ie.value_or(-1)),
                        movimento.origem.fonte.Texto(), QString::number(movimento.origem.tipoEntidade.value_or(-1)),
                        movimento.origem.entidadeCadastrada ? "1" : "0"}
                .join(u'|');
        somas[chave].first += movimento.debito;
        somas[chave].second += movimento.credito;
    }
    return somas;
}

Currency Total(const std::vector<MovimentoDeReceita>& movimentos) {
    Currency total;
    for (const MovimentoDeReceita& movimento : movimentos)
        total += movimento.valor;
    return total;
}

TEST_F(EstanteTest, UmLeitorPorLivrosEDia) {
    Estante estante;
    Livros& dezembro = estante.Do(Dm().Conexao(), Day(31, 12));
    EXPECT_EQ(&estante.Do(Dm().Conexao(), Day(31, 12)), &dezembro);
    EXPECT_NE(&estante.Do(Dm().Conexao(), Day(30, 6)), &dezembro);
    EXPECT_NE(&estante.Do(*Dm().ConexaoAnt(), Day(31, 12, demo::kOpenYear - 1)), &dezembro);
}

// Annex 4 counts every forecast change; annexes 8 and 12 those dated up to the period end.
TEST_F(EstanteTest, AlteracoesDaReceitaDoAnoEAteOFim) {
    // The day before the last change.
    const QDate fim = Scalar("SELECT MAX(DTLAN) FROM RECALP WHERE FICHA IS NOT NULL").Date().addDays(-1);
    Livros livros(Dm().Conexao(), fim);
    const Receitas& receitas = livros.LeReceitas();
    const Currency todas = Scalar("SELECT SUM(VALOR) FROM RECALP WHERE FICHA IS NOT NULL").Money();
    const Currency ateOFim =
        Scalar("SELECT SUM(VALOR) FROM RECALP WHERE FICHA IS NOT NULL AND DTLAN <= :fim", {{"fim", fim}}).Money();
    ASSERT_NE(todas, ateOFim);
    EXPECT_EQ(Total(receitas.alteracoes), todas);
    EXPECT_EQ(Total(receitas.alteracoesAteOFim), ateOFim);
}

TEST_F(EstanteTest, RazaoDosDemonstrativosServeQuandoCobreTodasAsEntidadesAteODia) {
    statements::RazaoCompartilhado compartilhado;
    const statements::Ambiente ambiente{.dm = Dm(), .progress = progress, .razao = &compartilhado};
    // A statement of every entity up to 31 December makes the shared read.
    const statements::Razao deUmDemonstrativo(statements::MontaContexto(ambiente, {.data = Day(31, 12)}), {"1%"});

    const std::vector<MovimentoContabil> lido = Livros(Dm().Conexao(), Day(31, 12)).LeRazao();
    ASSERT_FALSE(lido.empty());
    Livros emprestados(Dm().Conexao(), Day(31, 12), &compartilhado);
    emprestados.LeReceitas(); // the entities, read apart
    const qint64 consultas = Dm().Conexao().Counts().queries;
    EXPECT_EQ(Somas(emprestados.LeRazao()), Somas(lido));
    EXPECT_EQ(Dm().Conexao().Counts().queries, consultas);

    // Another day is read from the books.
    Livros deJunho(Dm().Conexao(), Day(30, 6), &compartilhado);
    EXPECT_EQ(Somas(deJunho.LeRazao()), Somas(Livros(Dm().Conexao(), Day(30, 6)).LeRazao()));
    EXPECT_GT(Dm().Conexao().Counts().queries, consultas);
}

} // namespace
} // namespace fiscal_reports
