#include "general_balance/anexos/anexo_38.h"

#include "general_balance/execucao.h"
#include "general_balance/regras/regras.h"
#include "platform/db/connection.h"

#include <map>
#include <span>

namespace general_balance {
namespace {

// The lines that the rules look at, each under its section, of every layout stored. Ordered by code, so that the
// totals that a later line is compared with are the stored ones whatever order the table keeps.
constexpr auto kLinhasDasRegras = R"(
    SELECT LAYOUT_STN, CODIGO, DESCRICAO, TIPO_RELATORIO,
           COALESCE(DOT_INICIAL, 0) AS DOT_INICIAL, COALESCE(DOT_ATUAL, 0) AS DOT_ATUAL,
           COALESCE(ACUMULADA, 0) AS ACUMULADA, COALESCE(PERC1, 0) AS PERC1, COALESCE(PERC2, 0) AS PERC2,
           COALESCE(DEMP_ACUMULADA, 0) AS DEMP_ACUMULADA, COALESCE(DLIQ_ACUMULADA, 0) AS DLIQ_ACUMULADA,
           COALESCE(VALOR, 0) AS VALOR
    FROM ANEXO_RREO_08
    WHERE BIMESTRE = '6'
      AND ((TIPO_RELATORIO = 'RECEITA_IMPOSTOS' AND CODIGO = 23)
        OR (TIPO_RELATORIO = 'RECEITA_FINANCIAMENTO' AND CODIGO = 37)
        OR (TIPO_RELATORIO = 'RECEITA_FUNDEB' AND CODIGO BETWEEN 38 AND 44)
        OR (TIPO_RELATORIO = 'DESPESA_FUNDEB' AND CODIGO IN (50, 56))
        OR (TIPO_RELATORIO = 'DEDUCAO_FUNDEB' AND CODIGO IN (57, 60, 63))
        OR (TIPO_RELATORIO = 'INDICADOR_FUNDEB' AND CODIGO = 64))
    ORDER BY CODIGO, LAYOUT_STN)";

struct ColunaDaRegra {
    const char* campo;
    const char* rotulo; // As the court's message names the column.
};

constexpr ColunaDaRegra kReceita[] = {{"DOT_INICIAL", "Previsão Inicial : "},
                                      {"DOT_ATUAL", "Previsão Atualizada : "},
                                      {"ACUMULADA", "Receitas realizadas : "},
                                      {"PERC1", "Receitas realizadas : "}};
constexpr ColunaDaRegra kDespesa[] = {
    {"DOT_INICIAL", "Dotação Inicial : "},        {"DOT_ATUAL", "Dotação Atualizada : "},
    {"DEMP_ACUMULADA", "Despesas Empenhadas : "}, {"PERC1", "Despesas Empenhadas : "},
    {"DLIQ_ACUMULADA", "Despesas Liquidadas : "}, {"PERC2", "Despesas Liquidadas : "}};
constexpr ColunaDaRegra kValor[] = {{"VALOR", "Valor : "}};

std::span<const ColunaDaRegra> ColunasDaSecao(const QString& secao) {
    if (secao == QLatin1String("DESPESA_FUNDEB"))
        return kDespesa;
    if (secao.startsWith(QLatin1String("RECEITA_")))
        return kReceita;
    return kValor;
}

// The court's model numbers the lines apart from the statement's codes: three lines of its own stand before the
// revenue and two more (the split of the FUNDEB result) before the expense.
int LinhaDoTribunal(int codigo) {
    return codigo + (codigo < 50 ? 3 : 5);
}

} // namespace

bool BG_XML_38_Validar(Execucao& execucao, const QString& arquivo) {
    // Each layout's lines are a sheet of their own: the national one that annex 38 writes is checked also where the
    // state's own is stored beside it, and neither's totals are compared with the other's.
    std::map<QString, regras::Celulas> folhas;
    for (const db::Row& linha : execucao.dm.Conexao().Query(db::Sql(kLinhasDasRegras))) {
        regras::Celulas& celulas = folhas[linha.Text("LAYOUT_STN")];
        const int numero = LinhaDoTribunal(linha.Int("CODIGO"));
        int coluna = 0;
        for (const ColunaDaRegra& dado : ColunasDaSecao(linha.Text("TIPO_RELATORIO"))) {
            const QString chave = regras::Chave(38, numero, ++coluna);
            if (!celulas.Tem(chave))
                celulas.Define(chave, {.valor = Currency::FromDouble(linha.Real(dado.campo)),
                                       .descricao = linha.Text("DESCRICAO"),
                                       .rotulo = QString::fromUtf8(dado.rotulo)});
        }
    }
    bool passou = true;
    for (const auto& [layout, celulas] : folhas)
        passou = regras::Relata(execucao, arquivo, 38, celulas) && passou;
    return passou;
}

} // namespace general_balance
