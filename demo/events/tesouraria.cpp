#include "demo/events/tesouraria.h"

#include "demo/events/lancamento.h"

namespace demo {
namespace {

constexpr Sequence kTransferencias{"TRANSFERENCIA", "NTRANSF"};
constexpr int kLarguraDoNome = 80;

} // namespace

void Transferir(Books& books, QDate data, const ContaBancaria& origem, const ContaBancaria& destino, Currency valor) {
    Require(origem.empresa == destino.empresa, "Entre entidades, a transferência é um repasse.");
    const int numero = books.Next(kTransferencias);
    books.Insert("TRANSFERENCIA", {{"NTRANSF", numero},
                                   {"DTLAN", data},
                                   {"VALOR", valor},
                                   {"CONTAORIGEM", origem.conta},
                                   {"CONTADORIGEM", origem.contad},
                                   {"CONTADESTINO", destino.conta},
                                   {"CONTADDESTINO", destino.contad}});
    MoverBanco(books, origem, data, {.saida = valor, .nome = "TRANSFERÊNCIA"});
    MoverBanco(books, destino, data, {.entrada = valor, .nome = "TRANSFERÊNCIA"});

    // On these lines the court's journal file reads the body's code, not the unit's, from UO.
    const Fields detalhe =
        Detalhe(Informacao::TransferenciaBancaria) + Detalhe(Unidade{.codigoTce = books.CodigoTce(origem.empresa)});
    Lancamento lancamento(books, {origem.empresa, data, "TRANSFERENCIA", "Transferência entre contas bancárias"},
                          {{"CHAVE", QString::number(numero)}});
    lancamento.Define(postings::kBanco, {origem.balco, ContaDe(origem).detalhe + detalhe});
    lancamento.Define(postings::kBancoDeDestino, {destino.balco, ContaDe(destino).detalhe + detalhe});
    lancamento.Post(postings::kTransferenciaBancaria, valor);
    if (origem.fonte != destino.fonte) {
        lancamento.Post(postings::kIngressoNaFonte, -valor, ColunasDaFonte(origem.fonte));
        lancamento.Post(postings::kIngressoNaFonte, valor, ColunasDaFonte(destino.fonte));
    }
}

void MoverBanco(Books& books, const ContaBancaria& conta, QDate data, const MovimentoBancario& movimento) {
    books.Insert("ORDCAI", {{"CONTA", conta.conta},
                            {"CONTAD", conta.contad},
                            {"DTLAN", data},
                            {"CREDI", movimento.entrada},
                            {"DEBIT", movimento.saida},
                            {"CHEQN", OrNull(movimento.documento)},
                            {"NOME", movimento.nome.left(kLarguraDoNome)}});
}

} // namespace demo
