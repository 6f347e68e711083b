#include "sicom/writers/comum/conta_bancaria.h"

#include <QStringList>

#include <tuple>

namespace sicom {
namespace {

constexpr int kContaCorrente = 1;

// The first prefix that fits decides.
constexpr std::pair<const char*, int> kTipos[] = {
    {"1111101", 3},   {"111115001", 4}, {"111115003", 5}, {"114110901", 4}, {"114110902", 4}, {"114111201", 4},
    {"114111301", 4}, {"114110904", 5}, {"114110905", 5}, {"114110906", 5}, {"114110907", 5}, {"114110908", 5},
    {"1141109", 2},   {"1141110", 5},   {"114111101", 5}, {"114111401", 5}, {"1111150", 2},   {"114111603", 5},
};

bool Comeca(const QString& balcoTce, const char* prefixo) {
    return balcoTce.startsWith(QLatin1String(prefixo));
}

int TipoDaConta(const QString& balcoTce) {
    for (const auto& [prefixo, tipo] : kTipos) {
        if (Comeca(balcoTce, prefixo))
            return tipo;
    }
    return kContaCorrente;
}

} // namespace

Campo ContaBancaria::Campos() const {
    return Junta({N(3, banco), N(4, agencia), N(12, conta), S(1, digito), N(2, tipo)});
}

bool operator<(const ContaBancaria& a, const ContaBancaria& b) {
    return std::tie(a.banco, a.agencia, a.conta, a.digito, a.tipo) <
           std::tie(b.banco, b.agencia, b.conta, b.digito, b.tipo);
}

ContaBancaria ContaParaOTCE(const QString& balcoTce, ContaBancaria cadastrada) {
    static const QStringList kTitulosPublicos = {"114110901", "114110902", "114111201", "114111301", "111115001"};
    const int tipo = TipoDaConta(balcoTce);
    if (Comeca(balcoTce, "1111101"))
        return {"999", "9999", "999999999999", "9", tipo};
    if (kTitulosPublicos.contains(balcoTce))
        return {"888", "8888", balcoTce, "8", tipo};
    if (Comeca(balcoTce, "114") || Comeca(balcoTce, "111115003"))
        return {"777", "7777", balcoTce, "7", tipo};
    cadastrada.tipo = tipo;
    return cadastrada;
}

} // namespace sicom
