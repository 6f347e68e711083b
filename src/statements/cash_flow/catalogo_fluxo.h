// The lines of the cash-flow statement (Anexo 18), in the layout of 2020 and in that of the years before.
#pragma once

#include "platform/table/row.h"
#include "statements/cash_flow/movimento.h"
#include "statements/catalogue/catalogo.h"

namespace statements {

// GRUPO, which is part of a line's key in the previous-year store and in the note markers.
enum class TipoDeLinha {
    Receita = 1,
    Credora = 3,
    Financiamento = 4,
    Devedora = 5,
    AplicacaoRPPS = 86,
    IngressoExtra = 98,
    DesembolsoExtra = 99,
};

// Whether a line stands out in the print ("Principal") or details the one above it.
enum class Destaque { Principal, Detalhe };

using MedidaDeCaixa = std::function<Currency(const MovimentoDeCaixa&)>;
using FiltroDeLancamento = std::function<bool(const LancamentoDeCaixa&)>;

struct LinhaFluxo {
    int ordem;
    int pag;    // Operating, investing, financing, cash.
    int subpag; // The block within it.
    TipoDeLinha tipo;
    Destaque destaque;
    QString nome;
    Regra<MedidaDeCaixa> regra;
    QString nota; // The supplementary table that details it.

    NamedValues Campos() const;
};

struct LayoutFluxo {
    Catalogo<LinhaFluxo> linhas;
    // The payments under "PESSOAL E DEMAIS DESPESAS", which get one line for each government function.
    FiltroDeLancamento porFuncao;
};

LayoutFluxo LayoutDoFluxoDeCaixa(const Contexto& contexto, bool retiraAplicacaoRPPS);

// From then on the supplementary tables are lettered, and the revenues stand in the main table.
inline bool A_partir_2019(int exercicio) {
    return exercicio >= 2019;
}

} // namespace statements
