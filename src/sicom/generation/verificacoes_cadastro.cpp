#include "sicom/generation/verificacoes_cadastro.h"

#include "platform/values/number_text.h"

#include <algorithm>

namespace sicom {
namespace {

struct Faixa {
    int de;
    int ate;
};

constexpr Faixa kGruposMS2020[] = {{0, 0},     {2, 17},    {19, 21},   {23, 25},   {27, 29},  {31, 32},   {36, 38},
                                   {49, 53},   {56, 57},   {71, 72},   {74, 76},   {83, 87},  {111, 111}, {121, 121},
                                   {211, 212}, {310, 312}, {331, 339}, {501, 502}, {515, 515}};

} // namespace

TVerificacoesCadastro::TVerificacoesCadastro(const QString& uf, int exercicio)
    : temTabela_(uf.toUpper() == "MS" && exercicio == 2020) {}

bool TVerificacoesCadastro::VERIFICA_GRUPO_VINCULO(const QString& vingrupo) const {
    const std::optional<qint64> grupo = ParseInteger(vingrupo);
    if (!grupo)
        return false;
    return !temTabela_ ||
           std::ranges::any_of(kGruposMS2020, [&](Faixa faixa) { return faixa.de <= *grupo && *grupo <= faixa.ate; });
}

} // namespace sicom
