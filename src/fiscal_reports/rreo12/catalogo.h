// The layouts of RREO annex 12 for the exercises 2020 and 2021, national and RO: lines, groups in computing order
// and sums.
#pragma once

#include "fiscal_reports/model/linhas.h"
#include "fiscal_reports/rreo12/medida.h"

#include <span>

namespace fiscal_reports::rreo12 {

// ANEXO_RREO_12, with its sixteen value columns and three levels.
const DefinicaoDoAnexo& DefinicaoDoAnexo12();

// Which catalogue an exercise, layout and client state have: the current one of 2020 and 2021, national or RO's, or
// the earlier one of 2019, national or RO's, which Goiás's own layout keeps in every year.
enum class Leiaute { Nenhum, Nacional, Rondonia, Antigo, AntigoRondonia, AntigoGoias };
Leiaute LeiauteDe(int ano, const QString& layoutStn, const QString& uf);
inline bool EhAntigo(Leiaute leiaute) {
    return leiaute == Leiaute::Antigo || leiaute == Leiaute::AntigoRondonia || leiaute == Leiaute::AntigoGoias;
}

// The lines in catalogue order. Descriptions with a year carry "{ano}", "{ano-1}" … "{ano-4}", which
// `DescricaoNoAno` writes out.
Catalogo12 LinhasDoAnexo12(Leiaute leiaute, int ano);
QString DescricaoNoAno(const char* descricao, int ano);

std::span<const Soma> SomasDoAnexo12();
std::span<const OperacaoDeSoma> OperacoesDoAnexo12();

// The earlier layout: its first batch of lines, the second one (codes 0, numbered on by the module after the restos
// rows), its sums and their operations, whose percentages of 2019 are shares of the health expense.
Catalogo12 LinhasDe2019(Leiaute leiaute, int bimestre);
Catalogo12 SegundaParteDe2019();
std::span<const Soma> SomasDe2019();
std::vector<OperacaoDeSoma> OperacoesDe2019(int ano);

// The section whose stored rows survive each calculation.
inline constexpr const char* kExecucaoRestos = "EXECUCAO_RESTOS";

} // namespace fiscal_reports::rreo12
