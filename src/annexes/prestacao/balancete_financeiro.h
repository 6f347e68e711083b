// ANEXO I of the monthly list: the financial trial balance of the month, receipts against payments, each line with
// what came before the month, the month and the total to its end.
#pragma once

#include "annexes/contexto.h"
#include "platform/table/table.h"

namespace annexes {

// Two tables of GRUPO, GRUPO2, GRUPO3, CODIGO, NOME, ANTERIOR, MES, TOTAL, in printing order.
struct BalanceteFinanceiroDoMes {
    Table receitas;
    Table despesas;
};

BalanceteFinanceiroDoMes CarregaBalanceteFinanceiroDoMes(TDM& dm, const Contexto& contexto);
void ImprimeBalanceteFinanceiroDoMes(TDM& dm, const Contexto& contexto);

} // namespace annexes
