#include "fiscal_reports/model/ciclo.h"

namespace fiscal_reports {

void AvaliaSomas(LinhasDoAnexo& linhas, int numero, std::span<const Soma> somas,
                 std::span<const OperacaoDeSoma> operacoes) {
    for (const Soma& soma : somas) {
        if (soma.numero != numero)
            continue;
        const auto operacao = std::ranges::find_if(
            operacoes, [&](const OperacaoDeSoma& candidata) { return qstrcmp(candidata.grupo, soma.grupo) == 0; });
        if (operacao != operacoes.end())
            linhas.Avalia(*operacao, soma);
    }
}

} // namespace fiscal_reports
