// ARE: the month's revenue annulments, reversed collections and deductions, per organ, unit and rubric, then by
// bank account and by source of funds.

#include "sicom/writers/escritores.h"
#include "sicom/writers/tesouraria/receitas_do_mes.h"

namespace sicom {

void GeraARE(Remessa& remessa, Arquivo& arquivo) {
    const auto& anuladas = remessa.Compartilhado<ReceitasDoMes>().Anuladas();
    arquivo.Preve(anuladas.size());
    for (const auto& [chave, receita] : anuladas) {
        arquivo.EscreveLinha(10, {chave.Campos(), V(13, receita.valor), S(252, "ANULAÇÃO DE RECEITA")});
        EscreveContasDaRubrica(arquivo, chave, receita, 230, 224);
    }
}

} // namespace sicom
