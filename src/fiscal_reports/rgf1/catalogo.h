// The national layout of RGF annex 1 for the exercises 2019, 2020 and 2021: the personnel-expense lines with their
// masks, the caption row, the lines of the current net revenue and the limits, and the sums of the expense.
#pragma once

#include "fiscal_reports/model/linhas.h"
#include "fiscal_reports/parameters/parametros_do_estado.h"
#include "fiscal_reports/rgf1/medida.h"

#include <span>

namespace fiscal_reports::rgf1 {

inline constexpr const char* kDespesa = "DESPESA";
inline constexpr const char* kRcl = "RCL";

// ANEXO_RGF_01: twelve months, the total (a), the unprocessed restos a pagar (b), and the value and percentage of
// the limit lines; the entity of the selection is kept in ENTIDADE and TIPO_ENTIDADE.
const DefinicaoDoAnexo& DefinicaoDoAnexo1();

// Which catalogue a run takes: the national layout ("S"), or a state's own (any other code) for the six states
// that have one here: GO, MA, PI, RO, SP and RS.
enum class Leiaute { Nacional, Goias, Maranhao, Piaui, Rondonia, SaoPaulo, RioGrandeDoSul, Nenhum };
Leiaute LeiauteDe(const QString& layout, const QString& uf);

// The lines of the exercise and layout, the caption row (code 0) after the expense; empty for another year or a
// state without a layout. `previdenciaNoAnterior`: whether the selection reaches the pension fund (executive,
// consolidated, or the fund's own unit), which is how the previous chart of 2019 tells inactive staff paid from
// linked resources.
Catalogo1 LinhasDoAnexo1(int ano, Leiaute leiaute, bool previdenciaNoAnterior, const ParametrosDoEstado& parametros,
                         const QString& layout = "S");
std::span<const Soma> SomasDoAnexo1(Leiaute leiaute, int ano = 0, const QString& layout = "S");
const OperacaoDeSoma& OperacaoDoAnexo1();

// What the listing of one month's personnel commitments takes: the exercise-chart conditions of 2019's "SQL" lines;
// from 2020 the earlier exercises' expenses with the intra-budget outsourcing, and the linked resources with the
// pension fund's own pay.
std::vector<Condicao> CondicoesDaListagem(int ano);

// The national layout's net personnel expense, III = I - II.
inline constexpr int kDespesaLiquidaNacional = 16;

// The codes of the current-net-revenue section of the exercise and layout: the revenue, the amendments that reduce
// it into the adjusted revenue (none in Goiás), the expense with its percentage, the limits, and the net expense
// that the expense line adds up from.
struct LinhasDaRcl {
    int rcl;
    std::optional<int> emendasIndividuais;
    std::optional<int> emendasDeBancada; // from 2020
    std::optional<int> rclAjustada;
    int despesaTotal;
    int limiteMaximo;
    int limitePrudencial;
    int limiteDeAlerta;
    int despesaLiquida;
    // The lines whose previous-year months a typed row of the amendments is read from.
    int emendasIndividuaisDigitadas;
    int emendasDeBancadaDigitadas;
};
std::optional<LinhasDaRcl> LinhasDaRclDe(int ano, Leiaute leiaute);

// The states' layouts, patches on the national one.
Catalogo1 LinhasDoEstado(int ano, Leiaute leiaute, bool previdenciaNoAnterior, const ParametrosDoEstado& parametros);
std::span<const Soma> SomasDoEstado(Leiaute leiaute);
// São Paulo's layout: its own lines, by the element's modalities; layout "N" and 2021 change their lists in
// September; 2020 under another code has no line 13.
Catalogo1 LinhasDeSaoPaulo(int ano, const QString& layout);
std::span<const Soma> SomasDeSaoPaulo(int ano, const QString& layout);
// Rio Grande do Sul's, the same every year.
Catalogo1 LinhasDoRioGrandeDoSul();
std::span<const Soma> SomasDoRioGrandeDoSul();

} // namespace fiscal_reports::rgf1
