// The national layout of RREO annex 3 for the exercises 2019, 2020 and 2021: lines, sums and the caption row.
#pragma once

#include "fiscal_reports/model/doze_meses.h"
#include "fiscal_reports/model/linhas.h"
#include "fiscal_reports/parameters/parametros_do_estado.h"
#include "fiscal_reports/rreo3/medida.h"

#include <span>

namespace fiscal_reports::rreo3 {

// ANEXO_RREO_03, with its twelve month columns, the total and the updated forecast.
const DefinicaoDoAnexo& DefinicaoDoAnexo3();

// The lines of the exercise, the caption row last; empty for another year. Two lines of 2019 read the client's
// state: the servers' contribution of São Paulo and the compensation of Piauí in the previous chart. With
// `contribuicoesInteiras` the contributions keep 1218.03 and 1218.04 in 2019's current chart and in the later
// years' previous one.
Catalogo3 LinhasDoAnexo3(int ano, const QString& uf, bool contribuicoesInteiras = false);
std::span<const Soma> SomasDoAnexo3(int ano);
const OperacaoDeSoma& OperacaoDoAnexo3();

// The layouts of São Paulo, Rondônia, Piauí and Goiás (any layout but "S"), as patches on the national one; empty for
// another state or year.
Catalogo3 LinhasDoEstado3(int ano, const QString& uf, const ParametrosDoEstado& parametros);
std::span<const Soma> SomasDoEstado3(int ano, const QString& uf);
// The FUNDEB's line, whose receipts are stored with their sign turned: Goiás's layout numbers it 26, São Paulo's 13
// in 2019 and 14 later.
int LinhaDaDeducaoDoFundeb(int ano, const QString& layout, const QString& uf);

// The line whose receipts are stored with their sign turned, so that the deductions add up: the FUNDEB's.
inline constexpr int kDeducaoDoFundeb = 28;

} // namespace fiscal_reports::rreo3
