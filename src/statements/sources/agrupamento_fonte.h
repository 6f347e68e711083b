// How the financial balance groups revenue and expense by resource source. Each state's court asks for its own way.
#pragma once

#include "statements/frame/contexto.h"
#include "statements/sources/fontes.h"

namespace statements {

// A group of sources and, in some states, a subdivision of it.
using NiveisDaFonte = std::pair<Nivel, Nivel>;
using RegraDeAgrupamento = NiveisDaFonte (*)(const Fonte&);

struct AgrupamentoFonte {
    Fontes fontes;
    RegraDeAgrupamento regra;
    bool todasFontes; // Every source is marked, and the state splits ordinary from bound ones.

    // With the names in upper case.
    NiveisDaFonte NiveisDe(const CodigosDaFonte& codigos) const;
};

// In MS and BA it first marks, for good, the open year's sources that do not say whether they are bound. Elsewhere such
// sources may change the grouping, and the user is told.
AgrupamentoFonte MontaAgrupamentoFonte(const Ambiente& ambiente);

// The notice with which each run of the previous-year store begins in MS.
void AnunciaAgrupamentoFonte(TDM& dm);

// Rondônia's rule, which its balance sheet follows too. Tells the user when sources lack their mark.
RegraDeAgrupamento AgrupamentoDeRondonia(TDM& dm, const Fontes& fontes);

// What Rio Grande do Norte spends a source on, by the court's code of it; empty for an ordinary one.
Nivel DestinacaoRN(const Fonte& fonte);

} // namespace statements
