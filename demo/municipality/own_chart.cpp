// The suite's own chart of accounts, CONPLA, which stands beside the court's: money, deposits and carried
// commitments, and the budget, financial, patrimonial and economic systems that its journal CONDIA uses, each with its
// synthetic levels; and the chart of every entity (CONPLA_ZUVA), the same for all.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

struct OwnAccount {
    const char* code;
    const char* title;
    const char* nature;
};

constexpr OwnAccount kOwnChart[] = {
    {"311100", "Caixa", "D"},
    {"311101", "Caixa da tesouraria", "D"},
    {"311200", "Bancos conta movimento", "D"},
    {"311201", "Contas correntes", "D"},
    {"311400", "Aplicações financeiras", "D"},
    {"311401", "Fundos e títulos", "D"},
    {"321100", "Restos a pagar", "C"},
    {"321101", "Restos a pagar processados", "C"},
    {"321102", "Restos a pagar não processados", "C"},
    {"323100", "Depósitos e consignações", "C"},
    {"323101", "Retenções e cauções", "C"},
    {"323500", "Realizável", "D"},
    {"323501", "Valores a recuperar e ajustes", "D"},
    {"323700", "Transferências entre entidades", "C"},
    {"323701", "Repasses financeiros", "C"},
    {"100000", "SISTEMA ORÇAMENTÁRIO", "D"},
    {"130000", "Resultado orçamentário superavitário", "D"},
    {"132100", "Superávit orçamentário", "D"},
    {"132101", "Superávit da execução orçamentária", "D"},
    {"140000", "Resultado orçamentário deficitário", "C"},
    {"142100", "Déficit orçamentário", "C"},
    {"142101", "Déficit da execução orçamentária", "C"},
    {"150000", "Orçamento aprovado", "D"},
    {"151100", "Receita prevista", "D"},
    {"151101", "Previsão e reestimativa da receita", "D"},
    {"152100", "Despesa fixada", "D"},
    {"152101", "Dotações e empenhos emitidos", "D"},
    {"153100", "Receita realizada", "D"},
    {"153101", "Receita arrecadada", "D"},
    {"155100", "Restos a pagar inscritos", "D"},
    {"155101", "Inscrição de restos a pagar", "D"},
    {"160000", "Execução do orçamento", "C"},
    {"161100", "Receita a realizar", "C"},
    {"161101", "Previsão da receita a arrecadar", "C"},
    {"162100", "Crédito disponível", "C"},
    {"162101", "Créditos disponíveis e empenhos a liquidar", "C"},
    {"163100", "Despesa realizada", "C"},
    {"163101", "Despesa empenhada", "C"},
    {"200000", "SISTEMA FINANCEIRO", "D"},
    {"210000", "Controles da execução", "D"},
    {"211100", "Controle da disponibilidade", "D"},
    {"211101", "Recursos a destinar", "D"},
    {"212100", "Contratos", "D"},
    {"212101", "Contratos a executar", "D"},
    {"213100", "Cronograma", "D"},
    {"213101", "Cronograma de desembolso", "D"},
    {"240000", "Disponibilidade por destinação", "C"},
    {"241100", "Recursos disponíveis", "C"},
    {"241101", "Disponibilidade de recursos", "C"},
    {"242100", "Recursos comprometidos", "C"},
    {"242101", "Recursos comprometidos e utilizados", "C"},
    {"243100", "Execução de contratos", "C"},
    {"243101", "Contratos em execução", "C"},
    {"244100", "Execução do cronograma", "C"},
    {"244101", "Desembolsos programados", "C"},
    {"300000", "SISTEMA PATRIMONIAL", "D"},
    {"310000", "Ativo financeiro", "D"},
    {"320000", "Passivo financeiro", "C"},
    {"321104", "Restos a pagar de pessoal", "C"},
    {"321105", "Restos a pagar de obrigações patronais", "C"},
    {"325100", "Despesa a pagar", "C"},
    {"325101", "Despesa liquidada a pagar", "C"},
    {"350000", "Ativo permanente", "D"},
    {"351100", "Bens, créditos e valores", "D"},
    {"351101", "Bens, créditos e valores permanentes", "D"},
    {"360000", "Passivo permanente", "C"},
    {"361100", "Dívida fundada", "C"},
    {"361101", "Dívida fundada e outras obrigações", "C"},
    {"390000", "Saldo patrimonial", "C"},
    {"391100", "Patrimônio líquido", "C"},
    {"391101", "Resultado patrimonial", "C"},
    {"400000", "SISTEMA ECONÔMICO", "D"},
    {"450000", "Resultados negativos", "D"},
    {"451100", "Déficit econômico", "D"},
    {"451101", "Déficit econômico acumulado", "D"},
    {"460000", "Resultados positivos", "C"},
    {"461100", "Superávit econômico", "C"},
    {"461101", "Superávit econômico acumulado", "C"},
    {"490000", "Resultado do período", "C"},
    {"491100", "Variações patrimoniais", "C"},
    {"491101", "Variações ativas e passivas", "C"},
};

} // namespace

void AddOwnChart(Year& year) {
    for (const OwnAccount& account : kOwnChart)
        year.books.Insert("CONPLA", {{"BALCO", account.code}, {"TITCO", account.title}, {"D_C", account.nature}});
    year.books.Execute("INSERT INTO CONPLA_ZUVA (EMPRESA, BALCO, TITCO, D_C) "
                       "SELECT E.EMPRESA, P.BALCO, P.TITCO, P.D_C FROM TABEMPRESA E CROSS JOIN CONPLA P",
                       {});
}

} // namespace demo
