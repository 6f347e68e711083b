// The percentages of RREO annex 12: a part over a base, times 100, in cents; 0 where the base is not above zero.
#pragma once

#include "platform/table/table.h"

namespace fiscal_reports::rreo12 {

// `parte` over `base` times 100, in cents rounded once; 0 over a base of 0.
inline Currency PercentualSobre(Currency parte, Currency base) {
    return base.IsZero() ? Currency() : Currency::Percentage(parte, base);
}

inline Currency Percentual(Currency parte, Currency base) {
    return base.IsPositive() ? PercentualSobre(parte, base) : Currency();
}

// PERC1 to PERC3: committed, liquidated and paid over the updated appropriation.
inline void PercentuaisDaDespesa(Row& linha) {
    const Currency dotacao = linha.Money("DOT_ATUAL");
    linha.Set("PERC1", Percentual(linha.Money("DEMP_ACUMULADA"), dotacao));
    linha.Set("PERC2", Percentual(linha.Money("DLIQ_ACUMULADA"), dotacao));
    linha.Set("PERC3", Percentual(linha.Money("DPAG_ACUMULADA"), dotacao));
}

// PERC1 and PERC2: committed and liquidated as shares of a total line's (0 without one).
inline void PercentuaisDoTotal(Row& linha, const Row* total) {
    linha.Set("PERC1", Percentual(linha.Money("DEMP_ACUMULADA"), total ? total->Money("DEMP_ACUMULADA") : Currency()));
    linha.Set("PERC2", Percentual(linha.Money("DLIQ_ACUMULADA"), total ? total->Money("DLIQ_ACUMULADA") : Currency()));
}

} // namespace fiscal_reports::rreo12
