#include "op_fr/entrega/numeros.h"

#include "platform/values/number_text.h"

namespace op_fr {
namespace {

// `centesimo` is a hundredth of the result's unit, so its four decimals are the result's two.
Currency Quociente(Currency centesimo, Currency valor, Currency base) {
    if (!base.IsPositive())
        return {};
    return centesimo.MulDiv(valor.ToScaled(Currency::kDecimals), base.ToScaled(Currency::kDecimals)) * 100;
}

} // namespace

QString TextoValor(Currency valor) {
    static const NumberPattern kPadrao("0.00", kPointDecimal);
    return kPadrao.Format(valor);
}

QString TextoIndice(Currency indice) {
    return FormatNumber(indice, "0.0000", kPointDecimal);
}

QString TextoMeta(Currency meta) {
    return FormatNumber(meta, "0.00#", kPointDecimal);
}

Currency Percentual(Currency parte, Currency base) {
    return Quociente(1_brl, parte, base);
}

Currency Razao(Currency valor, Currency base) {
    return Quociente(0.01_brl, valor, base);
}

} // namespace op_fr
