// The layouts of RREO annex 4 for the exercises 2019, 2020 and 2021: lines, groups in computing order and sums.
#pragma once

#include "fiscal_reports/model/linhas.h"
#include "fiscal_reports/rreo4/medida.h"

#include <span>

namespace fiscal_reports::rreo4 {

// ANEXO_RREO_04, with its eleven value columns.
const DefinicaoDoAnexo& DefinicaoDoAnexo4();

// The lines of one plan ("P" or "F"): those common to both plans first, then the plan's own. Empty for another year.
Catalogo4 LinhasDoAnexo4(int ano, QChar plano);
std::vector<Grupo<Consulta>> GruposDoAnexo4(int ano);
std::span<const Soma> SomasDoAnexo4(int ano);
std::span<const OperacaoDeSoma> OperacoesDoAnexo4();

// The 28 modalities of personnel expense other than direct application, 3.1.20% to 3.1.99%.
const Mascara& M28();

// The lines of `a` and then those of `b`.
Catalogo4 Junta(Catalogo4 a, Catalogo4 b);

// The lines of each exercise, in catalogue order.
Catalogo4 Comuns2020();
Catalogo4 PlanoP2020();
Catalogo4 PlanoF2020();
Catalogo4 Comuns2019();
Catalogo4 PlanoP2019();
Catalogo4 PlanoF2019();
Catalogo4 Comuns2021();
Catalogo4 PlanoP2021();
Catalogo4 PlanoF2021();

// A result line: the revenue total less the expense total, written on the line after the expense total.
struct Total {
    const char* grupo;
    int codigo;
};
void CalculaResultado(LinhasDoAnexo& linhas, Total receita, Total despesa);

} // namespace fiscal_reports::rreo4
