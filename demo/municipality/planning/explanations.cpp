#include "demo/municipality/planning/planning.h"

namespace demo {
namespace {

// Each earlier year had a little less than the budget now foresees. In whole cents, cut as NUMERIC arithmetic cuts
// them, so that books with money as DOUBLE PRECISION get the same amounts.
void RegistrarEvolucao(Books& books) {
    for (int anosAtras = 0; const int percentual : {100, 95, 91, 84, 80}) {
        const std::vector<Value> ano{books.Ano() - anosAtras, percentual};
        books.Execute(R"(
            INSERT INTO EVREC (CODRE, ANO, TOTAL)
            SELECT LEFT(CODRE, 2) || '00.00.0.0', ?, CAST(SUM(TOTOR) * 100 AS BIGINT) * CAST(? AS INTEGER) / 100 * 0.01 FROM RECORC GROUP BY 1)",
                      ano);
        if (anosAtras++ < 3)
            books.Execute(R"(
                INSERT INTO EVDES (CATEGORIA, GRUPO, ANO, TOTAL)
                SELECT CATEGORIA, GRUPO, ?, CAST(SUM(DOTAC) * 100 AS BIGINT) * CAST(? AS INTEGER) / 100 * 0.01 FROM DESORC GROUP BY 1, 2)",
                          ano);
    }
}

void RedigirNotas(Books& books) {
    struct Nota {
        int anexo;
        const char* descricao;
        const char* texto = "Valores em reais, conforme a lei aprovada pela Câmara Municipal.";
    };
    constexpr Nota kNotas[] = {
        {1, "PPA - Programas e Metas do Governo",
         "Valores do plano com as alterações em vigor no início do exercício."},
        {2, "LDO - Metas Anuais", "As projeções consideram inflação de 4% ao ano."},
        {3, "LDO - Avaliação do Cumprimento das Metas Fiscais"},
        {4, "LDO - Metas Fiscais Comparadas"},
        {5, "LDO - Evolução do Patrimônio Líquido"},
        {6, "LDO - Recursos da Alienação de Ativos"},
        {7, "LDO - Situação Financeira e Atuarial do RPPS", "Projeção conforme a última avaliação atuarial."},
        {9, "LDO - Renúncia de Receita"},
        {10, "LDO - Margem de Expansão das Despesas Obrigatórias"},
        {11, "LDO - Riscos Fiscais e Providências"},
        {12, "LOA - Sumário Geral da Receita e da Despesa"},
        {13, "LOA - Receita e Despesa por Categoria Econômica"},
        {14, "LOA - Receita e Despesa da Unidade Gestora"},
        {15, "LOA - Legislação da Receita"},
        {16, "LOA - Dotações por Órgãos do Governo"},
        {17, "LOA - Programa de Trabalho da Unidade Gestora"},
        {18, "LOA - Funções por Projetos e Atividades"},
        {19, "LOA - Despesas conforme o Vínculo com os Recursos"},
        {20, "LOA - Despesas por Órgão e Funções"},
        {21, "LOA - Obras e Prestação de Serviços"},
        {23, "LOA - Evolução da Receita e da Despesa"},
        {35, "LOA - Consolidação Geral da Despesa"},
    };
    for (const Nota& nota : kNotas)
        books.Insert("TCEMS_NOTA_EXPL", {{"XML", nota.anexo}, {"DESCR", nota.descricao}, {"NOTA", nota.texto}});
}

} // namespace

void ExplicarOrcamento(Books& books) {
    RegistrarEvolucao(books);
    RedigirNotas(books);
}

} // namespace demo
