#include "op_fr/impressos/impressos.h"

#include <QString>

namespace op_fr {
namespace {

struct AnexoImpresso {
    int numero;
    void (*imprime)(TDM&, int empresa);
};

// clang-format off
const AnexoImpresso kAnexos[] = {
    {1, ImprimeProgramasEMetas},
    {2, ImprimeMetasAnuais},
    {3, ImprimeAvaliacaoDasMetas},
    {4, ImprimeMetasComparadas},
    {5, ImprimePatrimonioLiquido},
    {6, ImprimeAlienacaoDeAtivos},
    {7, ImprimePrevidencia},
    {9, ImprimeRenunciaDeReceita},
    {10, ImprimeMargemDeExpansao},
    {11, ImprimeRiscosFiscais},
    {12, ImprimeReceitaPorFontes},
    {13, ImprimeReceitaEDespesaPorCategoria},
    {14, ImprimeReceitaDaUnidade},
    {15, ImprimeLegislacaoDaReceita},
    {16, ImprimeDotacoesPorOrgao},
    {17, ImprimeProgramaDaUnidade},
    {18, ImprimeProgramaDeTrabalho},
    {19, ImprimeDespesaPorVinculo},
    {20, ImprimeDespesaPorOrgaoEFuncao},
    {21, ImprimeObrasEServicos},
    {23, ImprimeEvolucao},
    {35, ImprimeConsolidacaoDaDespesa},
};
// clang-format on

} // namespace

bool ImprimeAnexoOP(TDM& dm, int anexo, int empresa) {
    for (const AnexoImpresso& impresso : kAnexos) {
        if (impresso.numero == anexo) {
            impresso.imprime(dm, empresa);
            return true;
        }
    }
    return false;
}

} // namespace op_fr
