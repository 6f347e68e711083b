// What the annexes' tests share: the context of a print as the screen would make it.
#pragma once

#include "annexes/contexto.h"
#include "tests/support/suite.h"

namespace annexes::test {

// The scope, the month and its dates as the screen fills them when the month is chosen.
inline Escolhas EscolhasDoMes(int mes, int empresa = 0) {
    Escolhas escolhas;
    escolhas.aba = Aba::Balancetes;
    escolhas.escopo = empresa == 0 ? Escopo::Consolidado : Escopo::Entidade;
    escolhas.empresa = empresa == 0 ? QString() : QString::number(empresa);
    escolhas.mes = mes;
    escolhas.inicio = QDate(2020, mes, 1);
    escolhas.fim = escolhas.inicio.addMonths(1).addDays(-1);
    return escolhas;
}

inline Contexto ContextoDe(TDM& dm, const Escolhas& escolhas) {
    const std::optional<Contexto> contexto = PreparaContexto(dm, escolhas);
    if (!contexto)
        throw std::runtime_error("No context was made.");
    return *contexto;
}

inline Currency Soma(const Table& tabela, const QString& campo) {
    Currency soma;
    for (const Row& linha : tabela)
        soma += linha.Money(campo);
    return soma;
}

} // namespace annexes::test
