#include "statements/sources/receita_por_fonte.h"

namespace statements {
namespace {

db::Condition FichasDaReceita(const Contexto& contexto) {
    db::Condition fichas = db::Condition("R.FICHA > 0 AND R.EXTRA = 'N'") && contexto.entidades.Condicao("R.EMPRESA");
    if (contexto.excluiIntra)
        fichas &= db::Condition("COALESCE(R.CODRE, '') NOT LIKE '7%' AND COALESCE(R.CODRE, '') NOT LIKE '8%'");
    return fichas;
}

ReceitaDaFonte LeReceita(const db::Row& row) {
    return {LeCodigosDaFonte(row), row.OptionalText("CATEGORIA"), row.Money("VALOR")};
}

} // namespace

std::vector<ReceitaDaFonte> LeReceitaPorFonte(const Contexto& contexto, FonteDaDeducao fonteDaDeducao) {
    const db::Sql ficha = fonteDaDeducao == FonteDaDeducao::Propria ? "A.FICHA" : "COALESCE(A.FICHADEDUZ, A.FICHA)";
    return contexto.livros.Load(
        R"(
        SELECT R.FONGRUPO, R.FONCODIGO, R.VINGRUPO, R.FONRO, SUBSTRING(B.CODRE FROM 1 FOR 1) AS CATEGORIA,
               SUM(A.VAREC) AS VALOR
        FROM (SELECT FICHA, FICHADEDUZ, SUM(VAREC) AS VAREC FROM RECEIT WHERE DTLAN <= :fim GROUP BY 1, 2) A
        LEFT JOIN RECDIS B ON B.FICHA = A.FICHA
        JOIN RECDIS R ON R.FICHA = :ficha
        WHERE :fichas
        GROUP BY 1, 2, 3, 4, 5)",
        {{"fim", contexto.periodo.last}, {"ficha", ficha}, {"fichas", FichasDaReceita(contexto)}}, LeReceita);
}

std::vector<ReceitaDaFonte> LeDeducoesEmDestaque(const Contexto& contexto, bool porFonte) {
    return contexto.livros.Load(
        R"(
        SELECT R.FONGRUPO, R.FONCODIGO, R.VINGRUPO, R.FONRO, '9' AS CATEGORIA, A.MES AS VALOR
        FROM :procedimento(:inicio, :fim) A
        LEFT JOIN RECDIS R ON R.FICHA = A.FICHA
        WHERE A.MES < 0 AND :fichas)",
        {{"procedimento", db::Sql(porFonte ? "RECEITA_NIVEL_DEDUCOES_TCE" : "RECEITA_NIVEL")},
         {"inicio", contexto.periodo.first},
         {"fim", contexto.periodo.last},
         {"fichas", FichasDaReceita(contexto)}},
        LeReceita);
}

} // namespace statements
