// Annex 10 of Lei 4.320/64, the revenue forecast compared with the collected: every level of the revenue
// classification with its forecast, collected and differences for more and for less, then the deductions; and its
// variant for the state's revenue audit, on one bimester's forecast.
#pragma once

#include "platform/values/currency.h"

#include <QDate>
#include <QString>

#include <vector>

namespace general_balance {

class Execucao;

struct LinhaDoAnexo10 {
    int nivel = 0;
    QString codigo; // N1 of the union: the level's code.
    QString nome;
    Currency orcada;
    Currency arrecadada;
    Currency difMais;
    Currency difMenos;
    bool deducao = false; // The revenue audit's flag "D".
};

struct Anexo10 {
    std::vector<LinhaDoAnexo10> linhas; // By code.
    Currency soma1;                     // Forecast.
    Currency soma2;                     // Collected.
    Currency soma3;                     // For more: collected above forecast.
    Currency soma4;                     // For less.
};

struct OpcoesDoAnexo10 {
    bool atualizada = false; // The updated forecast and its differences; else the initial ones.
    // The revenue audit's variant, over [inicio, fim]: the period's collection, the forecast of the bimester of
    // `inicio` from PREREC, the fixed lines of deductions and of earlier years' resources, and no empty line.
    bool fiscalizacaoReceitaMS = false;
    QDate inicio;
    QDate fim;
};

// First completes the pairs of deduction and revenue account in RECORC_DEDUCOES that the collections name, then
// computes the annex for the run's entity (every entity in a consolidated balance).
Anexo10 CarregaAnexo10(Execucao& execucao, const OpcoesDoAnexo10& opcoes = {});

// The print of annex 07: annex 10 on the initial forecast, computed afresh.
void ImprimirXML07(Execucao& execucao);

// Prints an annex 10 in the layout of annex 07's print; raises when the print fails.
void ImprimeComparativo(Execucao& execucao, const Anexo10& anexo);

} // namespace general_balance
