#include "demo/events/receita.h"

#include "demo/codes/receitas.h"
#include "demo/events/extra.h"
#include "demo/events/lancamento.h"
#include "demo/events/tesouraria.h"

namespace demo {
namespace {

constexpr Sequence kRecebimentos{"RECEIT", "NLANC"};

enum class Movimento { Arrecadacao, Deducao };

// `receita` names the revenue itself, also when it is deducted from; a negative amount reverses.
Recebimento Registrar(Books& books, const NovaReceita& receita, Movimento movimento, const Fields& mais = {}) {
    const FichaReceita& ficha = receita.ficha;
    const ContaBancaria conta = receita.conta ? *receita.conta : books.Banco(ficha.empresa, ficha.fonte);
    const bool deduz = movimento == Movimento::Deducao;
    const bool estorna = receita.valor.IsNegative();
    // A deduction goes to the sheet of the code that RECORC_DEDUCOES gives the revenue.
    const QString deducao = deduz ? books
                                        .ReadOne("SELECT CODRE_REF FROM RECORC_DEDUCOES WHERE FICHA = ?",
                                                 {ficha.numero}, "previsão de dedução para a ficha")
                                        .Text("CODRE_REF")
                                  : QString();
    const NaturezaDeReceita& natureza = NaturezaDaReceita(deduz ? deducao : ficha.codre);
    const QString historico = (estorna ? "Estorno: " : "Receita: ") + QString(natureza.nome);

    const Recebimento recebimento =
        deduz
            ? InserirRecebimento(
                  books, {books.Receita(ficha.empresa, deducao).numero, conta, receita.data, -receita.valor, historico},
                  mais + Fields{{"FICHADEDUZ", ficha.numero}})
            : InserirRecebimento(books, {ficha.numero, conta, receita.data, receita.valor, historico}, mais);

    Lancamento lancamento(books, {ficha.empresa, receita.data, estorna ? "ESTORNO_RECEITA" : "RECEITA", historico},
                          Detalhe(estorna ? Informacao::AnulacaoDeReceita : Informacao::Receita) + Detalhe(ficha) +
                              Fields{{"RECEIT", recebimento.nlanc}});
    lancamento.Define(postings::kBanco, ContaDe(conta));
    lancamento.Define(postings::kVariacao, {natureza.variacao});
    lancamento.Post(deduz ? postings::kDeducao : postings::kArrecadacao, receita.valor);
    return recebimento;
}

} // namespace

Recebimento Arrecadar(Books& books, const NovaReceita& receita) {
    return Registrar(books, receita, Movimento::Arrecadacao);
}

Recebimento Deduzir(Books& books, const NovaReceita& deduzida) {
    books.ReadOne("SELECT FICHA FROM RECORC_DEDUCOES WHERE FICHA = ?", {deduzida.ficha.numero},
                  "previsão de dedução para a ficha");
    return Registrar(books, deduzida, Movimento::Deducao);
}

Recebimento Estornar(Books& books, const Recebimento& recebimento, QDate data, std::optional<Currency> valor) {
    // What is left of it after the earlier reversals.
    const db::Row& row = books.ReadOne(R"(
        SELECT COALESCE(R.FICHADEDUZ, R.FICHA) AS FICHA, R.FICHADEDUZ, R.CONTAD, R.DTLAN, F.FICHA_EXTRA,
               ABS(R.VAREC + COALESCE((SELECT SUM(A.VAREC) FROM RECEIT A WHERE A.NLANC_ANULA = R.NLANC), 0)) AS SALDO
        FROM RECEIT R
        LEFT JOIN RECDIS F ON F.FICHA = R.FICHA
        WHERE R.NLANC = ?)",
                                       {recebimento.nlanc}, "lançamento de receita");
    const Currency estornado = valor.value_or(row.Money("SALDO"));
    Require(estornado.IsPositive() && estornado <= row.Money("SALDO"), "O estorno excede o saldo do lançamento.");
    Require(data >= row.Date("DTLAN"), "O estorno não pode ser anterior ao lançamento.");
    const ContaBancaria conta = books.BancoDeNumero(row.Int("CONTAD"));
    if (const auto extra = row.OptionalInt("FICHA_EXTRA"))
        return EstornarEntradaExtra(books, recebimento, {data, books.ExtraDeNumero(*extra), estornado, conta});
    return Registrar(books, {data, books.ReceitaDeNumero(row.Int("FICHA")), -estornado, conta},
                     row.IsNull("FICHADEDUZ") ? Movimento::Arrecadacao : Movimento::Deducao,
                     {{"NLANC_ANULA", recebimento.nlanc}});
}

Recebimento InserirRecebimento(Books& books, const LinhaDeReceita& linha, const Fields& mais) {
    const Recebimento recebimento{books.Next(kRecebimentos)};
    books.Insert("RECEIT", mais + Fields{{"NLANC", recebimento.nlanc},
                                         {"FICHA", linha.ficha},
                                         {"DTLAN", linha.data},
                                         {"DTREC", linha.data},
                                         {"VAREC", linha.valor},
                                         {"CONTA", linha.conta.conta},
                                         {"CONTAD", linha.conta.contad},
                                         {"HISTO", linha.historico}});
    MoverBanco(books, linha.conta, linha.data, {.entrada = linha.valor, .nome = linha.historico});
    return recebimento;
}

} // namespace demo
