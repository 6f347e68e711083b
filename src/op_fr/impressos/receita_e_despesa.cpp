#include "op_fr/impressos/receita_e_despesa.h"

#include "core/dm.h"
#include "core/ipcasp.h"

#include <algorithm>

namespace op_fr {
namespace {

// The code of an origin ends in zeros for every level below it. With seven levels under the 2018 rules the old pattern
// was empty, and both annexes lost their origins: those are taken to end in 00.00.0.0.00, or in 00.00.0.0 where the
// books write the seven levels without the last pair (1112.01.1.1). The engine counts such books as eight levels, and
// no code of eight levels ends in 00.00.0.0.
QStringList FinsDaOrigem(int niveis, bool regras2018) {
    if (regras2018 && niveis <= 8)
        return {"00.00.0.0.00", "00.00.0.0"};
    const QString baixo = regras2018 ? "00.00.0.0.00" : "00.00.00.00";
    const int abaixoDoSetimo = std::max(0, niveis - (regras2018 ? 8 : 7));
    return {baixo + QString(".00").repeated(abaixoDoSetimo)};
}

} // namespace

Receitas::Receitas(TDM& dm, const ReceitaOrcada& receita)
    : receita(receita),
      finsDaOrigem(FinsDaOrigem(dm.PCASP_OBJ().NiveisReceita(), dm.UtilizaRegrasPCASP2018())),
      regras2018(dm.UtilizaRegrasPCASP2018()) {}

bool Receitas::Origem(const QString& codigo) const {
    return std::ranges::any_of(finsDaOrigem, [&](const QString& fim) { return codigo.endsWith(fim); }) &&
           codigo.size() > 1 && codigo[1] != '0' && codigo.mid(5, 2) == "00";
}

std::optional<Currency> Receitas::Soma(const QString& inicio, bool semAnteriores) const {
    std::optional<Currency> soma;
    const auto primeira = std::ranges::lower_bound(receita.previsoes, inicio, {}, &Previsao::codigo);
    for (auto previsao = primeira; previsao != receita.previsoes.end() && previsao->codigo.startsWith(inicio);
         ++previsao) {
        if (previsao->valor && !(semAnteriores && DeAnosAnteriores(previsao->codigo)))
            soma = soma.value_or(Currency()) + *previsao->valor;
    }
    return soma;
}

} // namespace op_fr
