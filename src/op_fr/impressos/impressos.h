// The printed annexes of both deliveries, read straight from the books. Each prints with the signatures of `empresa`
// (0: the municipality); the annexes of a management unit also print that entity's figures.
#pragma once

class TDM;

namespace op_fr {

// Prints the annex of the budget delivery that has this number. False for a number without a print.
bool ImprimeAnexoOP(TDM& dm, int anexo, int empresa = 0);

// Annex 10 of the revenue audit, for one bimester (1 to 6).
void ImprimeAnexoFR(TDM& dm, int bimestre);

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

} // namespace op_fr
