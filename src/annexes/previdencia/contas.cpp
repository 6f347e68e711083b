#include "annexes/previdencia/contas.h"

namespace annexes {

const char* TabelaDoRegime(Regime regime) {
    return regime == Regime::Proprio ? "TCEMT_ANX_VII" : "TCEMT_ANX_VIII";
}

QString ColunaDoValor(size_t grupo, int valor) {
    return QString("%1_VALOR%2").arg(kGruposDeSegurados[grupo].prefixo).arg(valor);
}

Currency CalculaSaldoDevedor(Currency anterior, Currency noMes, Currency baixado) {
    return anterior + noMes - baixado;
}

std::vector<SaldoDevedor> SaldosDevedores() {
    std::vector<SaldoDevedor> saldos;
    for (size_t grupo = 0; grupo < kGruposDeSegurados.size(); ++grupo) {
        const auto coluna = [&](int valor) { return ColunaDoValor(grupo, valor); };
        saldos.push_back({coluna(4), coluna(1), coluna(2), coluna(3)});
        saldos.push_back({coluna(8), coluna(5), coluna(6), coluna(7)});
    }
    return saldos;
}

} // namespace annexes
