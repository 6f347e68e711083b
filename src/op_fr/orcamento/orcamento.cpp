#include "op_fr/orcamento/orcamento.h"

#include "platform/db/connection.h"

namespace op_fr {

QMap<int, UnidadeGestora> CarregaUnidades(db::Connection& conexao) {
    QMap<int, UnidadeGestora> unidades;
    for (const db::Row& row : conexao.Query("SELECT EMPRESA, NOME, CODLO_TCE FROM TABEMPRESA"))
        unidades[row.Int("EMPRESA")] = {row.Int("EMPRESA"), row.Text("NOME"), row.OptionalText("CODLO_TCE")};
    return unidades;
}

Orcamento Orcamento::Carrega(db::Connection& conexao, const db::Condition& previsoes, const db::Condition& dotacoes) {
    return {CarregaUnidades(conexao), ReceitaOrcada::Carrega(conexao, previsoes),
            DespesaFixada::Carrega(conexao, dotacoes)};
}

} // namespace op_fr
