// The budget revenue collected up to a statement's last day, by resource source.
#pragma once

#include "statements/frame/codigo.h"
#include "statements/sources/agrupamento_fonte.h"

namespace statements {

// Whose source a deduction takes: that of the revenue which it reduces, or that of its own sheet.
enum class FonteDaDeducao { DaReceitaDeduzida, Propria };

struct ReceitaDaFonte {
    CodigosDaFonte fonte;
    // The first digit of the revenue code of the entry's own sheet; 9 is a deduction.
    Codigo categoria;
    Currency valor;
};

// With the context's `excluiIntra`, without categories 7 and 8.
std::vector<ReceitaDaFonte> LeReceitaPorFonte(const Contexto& contexto, FonteDaDeducao fonteDaDeducao);

// The negative amounts of the period by sheet, which statements up to 2017 show apart from the revenue.
// `porFonte` has them on the sheets that they reduce.
std::vector<ReceitaDaFonte> LeDeducoesEmDestaque(const Contexto& contexto, bool porFonte);

} // namespace statements
