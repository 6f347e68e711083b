// The month's liquidations, or their annulments, with the fiscal documents behind them, as LQD and ALQ report them.
#pragma once

#include "platform/base/grouped.h"
#include "sicom/writers/comum/classificacao.h"
#include "sicom/writers/comum/credor.h"

namespace sicom {

class Remessa;

struct CredorDoDocumento {
    Credor credor;
    QString inscricaoEstadual;
    QString inscricaoMunicipal;
    QString cep;
    QString uf;
};

struct LiquidacaoDoMes {
    Classificacao classificacao;
    int pkemp = 0; // The advance's, for the return of an advance.
    int numsub = 0;
    CredorDoDocumento credor; // The commitment's.
    QString empenho;
    QDate dataDoEmpenho;
    QString anoDoEmpenho; // Two digits: a carried commitment's own year.
    QDate data;
    Currency valor; // Positive, also for an annulment.
    QString fonte;
    QString especificacao;
    bool folha = false;     // Payroll, by its expense code or its document.
    bool outro = false;     // Its document is of none of the usual kinds.
    bool devolucao = false; // The return of an advance.
    // Of an annulment: the liquidation it annuls.
    int numeroAnulado = 0;
    QDate dataAnulada;
    Currency valorAnulado;

    bool Resto() const { return classificacao.origem == OrigemDaDespesa::RestosAPagar; }
    // 1 for a commitment of the year, 2 for a carried one.
    int Origem() const { return Resto() ? 2 : 1; }
};

// A fiscal document, as a record 12 reports it.
struct DocumentoFiscal {
    QString tipo; // Empty when the document has no type.
    QString numero;
    QString serie;
    QDate data;
    QString chave; // The electronic invoice's access key; empty for any other.
    std::optional<Currency> total;
    Currency associado; // Positive.
    int liquidacao = 0; // The number and date of the liquidation it stands behind.
    QDate dataDaLiquidacao;
};

using ChaveDaLiquidacao = std::pair<int, int>; // PKEMP, NUMSUB

struct LiquidacoesDoMes {
    std::vector<LiquidacaoDoMes> liquidacoes;
    // Notes and other documents, in that order; payroll and the like have none of their own.
    Grouped<ChaveDaLiquidacao, DocumentoFiscal> documentos;
};

// Payroll, and what has none of the usual documents, is its own document of type 5, numbered after the commitment,
// the liquidation (`numero`) and the commitment's year.
DocumentoFiscal DocumentoProprio(const LiquidacaoDoMes& liquidacao, int numero, QDate data);

// The positive liquidations of the month.
LiquidacoesDoMes CarregaLiquidacoes(Remessa& remessa);
// The month's annulments of liquidations of the year.
LiquidacoesDoMes CarregaAnulacoesDeLiquidacao(Remessa& remessa);

} // namespace sicom
