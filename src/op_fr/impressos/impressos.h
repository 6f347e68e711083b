// The printed annexes of both deliveries, read straight from the books. Each prints with the signatures of `empresa`
// (0: the municipality); the annexes of a management unit also print that entity's figures.
#pragma once

#include "op_fr/impressos/moldura.h"
#include "platform/table/table.h"

#include <optional>

class TDM;

namespace db {
class Connection;
}

namespace op_fr {

// Prints the annex of the budget delivery that has this number. False for a number without a print.
bool ImprimeAnexoOP(TDM& dm, int anexo, int empresa = 0);

// Annex 10 of the revenue audit, for one bimester (1 to 6).
void ImprimeAnexoFR(TDM& dm, int bimestre);

// The multi-year plan.
void ImprimeProgramasEMetas(TDM& dm, int empresa); // 1

// The guidelines law.
void ImprimeMetasAnuais(TDM& dm, int empresa);       // 2
void ImprimeAvaliacaoDasMetas(TDM& dm, int empresa); // 3
void ImprimeMetasComparadas(TDM& dm, int empresa);   // 4
void ImprimePatrimonioLiquido(TDM& dm, int empresa); // 5
void ImprimeAlienacaoDeAtivos(TDM& dm, int empresa); // 6
void ImprimePrevidencia(TDM& dm, int empresa);       // 7
void ImprimeRenunciaDeReceita(TDM& dm, int empresa); // 9
void ImprimeMargemDeExpansao(TDM& dm, int empresa);  // 10
void ImprimeRiscosFiscais(TDM& dm, int empresa);     // 11

// The budget law.
void ImprimeReceitaPorFontes(TDM& dm, int empresa);            // 12
void ImprimeReceitaEDespesaPorCategoria(TDM& dm, int empresa); // 13
void ImprimeLegislacaoDaReceita(TDM& dm, int empresa);         // 15
void ImprimeDotacoesPorOrgao(TDM& dm, int empresa);            // 16
void ImprimeProgramaDeTrabalho(TDM& dm, int empresa);          // 18
void ImprimeDespesaPorVinculo(TDM& dm, int empresa);           // 19
void ImprimeDespesaPorOrgaoEFuncao(TDM& dm, int empresa);      // 20
void ImprimeObrasEServicos(TDM& dm, int empresa);              // 21
void ImprimeEvolucao(TDM& dm, int empresa);                    // 23
void ImprimeConsolidacaoDaDespesa(TDM& dm, int empresa);       // 35
// Of the management unit `empresa`.
void ImprimeReceitaDaUnidade(TDM& dm, int empresa);  // 14
void ImprimeProgramaDaUnidade(TDM& dm, int empresa); // 17

// Annex 9 of the budget law, with the body named as the municipality's powers call it.
void ImprimeDespesaPorOrgaoEFuncao(TDM& dm, const Recorte& recorte);
// Annex 7, or the annual programme of work in terms of works and services.
void ImprimeProgramaDeTrabalho(TDM& dm, const Recorte& recorte, bool emObrasEServicos);
// Annex 8, whose indirect administration is the entities marked I.
void ImprimeDespesaPorVinculo(TDM& dm, const Recorte& recorte);
// Revenue by source and expense by function, headed by the entity line.
void ImprimeReceitaPorFontes(TDM& dm, const Recorte& recorte);
// Annex 1 of the budget law, or the same as its table 13.
void ImprimeReceitaEDespesaPorCategoria(TDM& dm, const Recorte& recorte, bool comoQuadro13);
// Only the four tables that annex 1 stores.
void GuardaReceitaEDespesaPorCategoria(TDM& dm, const Recorte& recorte);

// Annex 2 of Lei 4.320: the revenue by economic category (offered to the portal unless `publica` is false) and the
// expense by nature, consolidated, by body, by body and unit, or as shares of the whole budget.
void ImprimeReceitaPorCategoria(TDM& dm, const Recorte& recorte, bool publica);
enum class NaturezaDaDespesa { Consolidada, PorOrgao, PorUnidade, Percentual };
void ImprimeNaturezaDaDespesa(TDM& dm, const Recorte& recorte, NaturezaDaDespesa como);

// The legislation of the revenue as its own report prints it: with the detail of the sources when the budget
// parameters ask for it, as the explanatory table of Lei 4.320, or as table 11.
enum class Legislacao { ComoOsParametros, TabelaExplicativa, Quadro11 };
void ImprimeLegislacaoDaReceita(TDM& dm, Legislacao legislacao, const Assinaturas& assinaturas);

// Every level of the expense's economic classification, of one entity or of all: CODIGO (3.1.90.11), NOME, and the
// amount in the column of its level, TELEMENTO, TMODALIDADE, TGRUPO or TCATEGORIA. By code.
Table DespesaPorNatureza(db::Connection& conexao, std::optional<int> empresa);

} // namespace op_fr
