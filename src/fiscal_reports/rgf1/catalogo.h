// The national layout of RGF annex 1 for the exercises 2019, 2020 and 2021: the personnel-expense lines with their
// masks, the caption row, the lines of the current net revenue and the limits, and the sums of the expense.
#pragma once

#include "fiscal_reports/model/linhas.h"
#include "fiscal_reports/rgf1/medida.h"

#include <span>

namespace fiscal_reports::rgf1 {

inline constexpr const char* kDespesa = "DESPESA";
inline constexpr const char* kRcl = "RCL";

// ANEXO_RGF_01: twelve months, the total (a), the unprocessed restos a pagar (b), and the value and percentage of
// the limit lines; the entity of the selection is kept in ENTIDADE and TIPO_ENTIDADE.
const DefinicaoDoAnexo& DefinicaoDoAnexo1();

// The lines of the exercise, the caption row (code 0) after the expense; empty for another year.
// `previdenciaNoAnterior`: whether the selection reaches the pension fund (executive, consolidated, or the fund's
// own unit), which is how the previous chart of 2019 tells inactive staff paid from linked resources.
Catalogo1 LinhasDoAnexo1(int ano, bool previdenciaNoAnterior);
std::span<const Soma> SomasDoAnexo1();
const OperacaoDeSoma& OperacaoDoAnexo1();

// What the listing of one month's personnel commitments takes: the exercise-chart conditions of 2019's "SQL" lines;
// from 2020 the earlier exercises' expenses with the intra-budget outsourcing, and the linked resources with the
// pension fund's own pay.
std::vector<Condicao> CondicoesDaListagem(int ano);

// The net personnel expense, III = I - II.
inline constexpr int kDespesaLiquida = 16;

// The codes of the current-net-revenue section of the exercise.
struct LinhasDaRcl {
    int rcl;
    int emendasIndividuais;
    std::optional<int> emendasDeBancada; // from 2020
    int rclAjustada;
    int despesaTotal;
    int limiteMaximo;
    int limitePrudencial;
    int limiteDeAlerta;
};
std::optional<LinhasDaRcl> LinhasDaRclDe(int ano);

} // namespace fiscal_reports::rgf1
