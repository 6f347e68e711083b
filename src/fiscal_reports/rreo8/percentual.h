// The percentages of RREO annex 8: a part over its base times 100, rounded to two decimals.
#pragma once

#include "platform/values/currency.h"

namespace fiscal_reports::rreo8 {

// The base must not be zero.
inline Currency Percentual(Currency parte, Currency base) {
    return Currency::Percentage(parte, base);
}

} // namespace fiscal_reports::rreo8
