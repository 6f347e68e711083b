#include "statements/trial_balance/filtros.h"

#include "core/filters.h"

namespace statements {

db::Condition RetornaFiltro(db::Connection& conexao, const FiltroDoBalancete& filtro) {
    db::Condition condicao;
    const auto doGrupo = [&] { return MontaFiltroGrupo(conexao, "UG", *filtro.grupo) || db::Condition("UG = 0"); };
    switch (filtro.escopo) {
    case Escopo::Entidade:
        if (filtro.ug)
            condicao &= db::Condition("UG = :ug", {{"ug", *filtro.ug}});
        break;
    case Escopo::Entidades:
        if (filtro.grupo)
            condicao &= doGrupo();
        break;
    case Escopo::Consolidado:
        if (!filtro.mostraEntidades)
            condicao &= db::Condition("UG = 0");
        else if (filtro.grupo)
            condicao &= doGrupo();
        break;
    }
    if (!filtro.contas.isEmpty())
        condicao &= MontaFiltroOR("BALCO", filtro.contas);
    const std::pair<QChar, const char*> naturezas[] = {{u'P', "BALCO STARTING WITH '1' OR BALCO STARTING WITH '2'"},
                                                       {u'V', "BALCO STARTING WITH '3' OR BALCO STARTING WITH '4'"},
                                                       {u'O', "BALCO STARTING WITH '5' OR BALCO STARTING WITH '6'"},
                                                       {u'C', "BALCO STARTING WITH '7' OR BALCO STARTING WITH '8'"}};
    for (const auto& [letra, contas] : naturezas) {
        if (filtro.natureza.startsWith(letra))
            condicao &= db::Condition(contas);
    }
    if (!filtro.isf.isEmpty())
        condicao &= MontaFiltroOR("ISF", filtro.isf);
    return condicao;
}

QStringList ContasInexistentesComLancamento(db::Connection& conexao, Escopo escopo, std::optional<int> entidade) {
    const db::Condition daEntidade =
        escopo != Escopo::Consolidado && entidade ? db::Condition("C.UG = :ug", {{"ug", *entidade}}) : db::Condition();
    QStringList linhas;
    for (const db::Row& row : conexao.Query(R"(
            SELECT C.BALCO, C.SEQUENCIA, C.UG, C.DISCRI FROM CONDIA_TCE C
            LEFT JOIN CONPLA_TCE P ON P.BALCO = C.BALCO
            WHERE P.BALCO IS NULL AND :entidade
            ORDER BY C.UG, C.BALCO, C.SEQUENCIA)",
                                            {{"entidade", daEntidade}}))
        linhas << "CONTA N.º " + row.Text("BALCO") + " NÃO CADASTRADA NO PLANO DE CONTAS (CONTROLE N.º " +
                      row.Text("SEQUENCIA") + " - UG " + row.Text("UG") + " -" + row.Text("DISCRI");
    return linhas;
}

} // namespace statements
