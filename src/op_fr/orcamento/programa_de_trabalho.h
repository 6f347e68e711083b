// The appropriations gathered along the functional classification. Whatever has a function, subfunction, programme or
// project that is not registered is left out.
#pragma once

#include "op_fr/orcamento/despesa_fixada.h"

namespace op_fr {

struct CodigoFuncional {
    QString funcao;
    QString subfuncao;
    QString programa;
    QString projativ;

    friend bool operator<(const CodigoFuncional& a, const CodigoFuncional& b) {
        return std::tie(a.funcao, a.subfuncao, a.programa, a.projativ) <
               std::tie(b.funcao, b.subfuncao, b.programa, b.projativ);
    }
};

struct AcaoDeGoverno {
    CodigoFuncional codigo;
    TipoDeAcao tipo;
    Currency valor;
};

// One for each registered action, of one entity or of all, in the order of the functional code.
std::vector<AcaoDeGoverno> AcoesDeGoverno(const DespesaFixada& despesa, std::optional<int> empresa = {});

// What each project or activity spends on travel, consultancy, services of persons, services of firms and works.
using ObrasEServicos = std::array<Currency, 5>;
std::map<CodigoFuncional, ObrasEServicos> ObrasEServicosPorProjeto(const DespesaFixada& despesa);

} // namespace op_fr
