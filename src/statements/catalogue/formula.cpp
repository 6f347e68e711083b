#include "statements/catalogue/formula.h"

#include <QRegularExpression>

namespace statements {
namespace {

// A quotient rounded once to `casas` decimals.
Currency Quociente(Currency dividendo, Currency divisor, int casas) {
    return divisor.IsZero() ? Currency() : dividendo.MulDiv(10'000, divisor.ToScaled(Currency::kDecimals), casas);
}

Currency Aplica(QChar operador, Currency total, Currency valor, int casas) {
    switch (operador.unicode()) {
    case u'+': return total + valor;
    case u'-': return total - valor;
    case u'*': return total * valor;
    default: return Quociente(total, valor, casas);
    }
}

} // namespace

Formula::Formula(const QString& texto) {
    static const QRegularExpression kFaixa(R"(SOMA\((\d+):(\d+)\))");
    static const QRegularExpression kTermo(R"((\d+)([-+*/]))");

    if (const auto faixa = kFaixa.match(texto); faixa.hasMatch()) {
        for (int ordem = faixa.captured(1).toInt(); ordem <= faixa.captured(2).toInt(); ++ordem)
            termos_.push_back({ordem, u'+'});
        return;
    }
    for (const QRegularExpressionMatch& termo : kTermo.globalMatch(texto))
        termos_.push_back({termo.captured(1).toInt(), termo.captured(2).front()});
}

Formula::Valores Formula::Avalia(size_t colunas, const std::function<Valores(int ordem)>& valoresDe, int casas) const {
    Valores totais(colunas);
    for (const Termo& termo : termos_) {
        const Valores valores = valoresDe(termo.ordem);
        const bool anula = termo.operador == u'/' && valores.front().IsZero();
        // A quotient that ends the formula is rounded once, to the total's decimals.
        const int decimais = &termo == &termos_.back() ? casas : Currency::kDecimals;
        for (size_t coluna = 0; coluna < colunas; ++coluna)
            totais[coluna] = anula ? Currency() : Aplica(termo.operador, totais[coluna], valores[coluna], decimais);
    }
    for (Currency& total : totais)
        total = total.Rounded(casas);
    return totais;
}

} // namespace statements
