// What an "SQL" line of RREO annex 4 takes from the books: its masks, by the query kind of its group.
#pragma once

#include "fiscal_reports/model/linha.h"
#include "fiscal_reports/model/mascara.h"

#include <optional>

namespace fiscal_reports::rreo4 {

// The annex's queries, numbered as the court's layout numbers them.
enum class Consulta {
    Receita = 1,    // "RECEITA": forecast, updated forecast, collected
    Despesa = 2,    // "DESPESA": appropriation, committed, liquidated, paid, unprocessed payables
    Aporte = 3,     // "APORTE": contributions booked in the court's ledger
    Reserva = 4,    // "RPPS_ORC" and "RPPS_ANT": the budget reserve and the resources of earlier years
    Direito = 5,    // "DIREITO_RPPS": balances of the fund's assets
    ReceitaAdm = 6, // "REC_ADM": revenue of the fund's administration, source 430
    DespesaAdm = 7, // "DESP_ADM": expense of the fund's administration, source 430
};

struct Medida {
    // The revenue code, the commitment's detailed element (E), or the court's accounts.
    Mascara mascara;
    // For expenses, the sheet's element (G); "-1%" takes nothing, so the budget comes from the allocation table.
    Mascara orcamento;
    // The masks of the previous exercise, where they differ.
    std::optional<Mascara> anterior;
    std::optional<Mascara> orcamentoAnterior;
    // The deducted items' mask of the previous exercise, where it differs from `anterior` (2019's line 17).
    std::optional<Mascara> deducaoAnterior;
};

inline Medida Receita(Mascara mascara) {
    return {.mascara = std::move(mascara)};
}
inline Medida Receita(Mascara mascara, Mascara anterior) {
    return {.mascara = std::move(mascara), .anterior = std::move(anterior)};
}
inline Medida Despesa(Mascara orcamento, Mascara elemento) {
    return {.mascara = std::move(elemento), .orcamento = std::move(orcamento)};
}
inline Medida Despesa(Mascara orcamento, Mascara orcamentoAnterior, Mascara elemento, Mascara elementoAnterior) {
    return {.mascara = std::move(elemento),
            .orcamento = std::move(orcamento),
            .anterior = std::move(elementoAnterior),
            .orcamentoAnterior = std::move(orcamentoAnterior)};
}
inline Medida Contas(Mascara contas) {
    return {.mascara = std::move(contas)};
}

using Catalogo4 = Catalogo<Medida>;

inline constexpr Filtro SQL = Filtro::Sql;
inline constexpr Filtro SOMA = Filtro::Soma;

} // namespace fiscal_reports::rreo4
