#include "demo/municipality/planning/laws.h"
#include "demo/municipality/planning/planning.h"

namespace demo {
namespace {

// What the second law adds to the first action, and the third would add from 2021.
constexpr int kAcrescimo = 12'500;

void AprovarLeis(Books& books) {
    PublicarLei(books, LeiDoPlano::Plano, "PPA", "1297", QDate(2017, 12, 12));
    PublicarLei(books, LeiDoPlano::AlteracaoEmVigor, "ALT", "1411", QDate(2019, 12, 10),
                {{"TIPO_LANC", "AL"},
                 {"DTINIALT", QDate(2020, 1, 1)},
                 {"JUSTIFICA", "Ajusta as metas e os valores do plano à lei orçamentária de 2020."}});
    PublicarLei(books, LeiDoPlano::AlteracaoFutura, "ALT", "1468", QDate(2020, 12, 8),
                {{"TIPO_LANC", "AL"},
                 {"DTINIALT", QDate(2021, 1, 1)},
                 {"JUSTIFICA", "Amplia as metas do último ano do plano."}});
}

// One for each programme of the budget, under its own number.
void IncluirProgramas(Books& books) {
    books.Execute(R"(
        INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, CODLEI, CODLEI_LDO, TIPO_LANC, PPA, LDO, PODER, ORGAO,
                                  NATUREZA, HORIZONTE, DTINI_HORIZ, DTFIM_HORIZ, RESPONSAVEL, JUSTIF)
        SELECT D.PROGRAMA, D.PROGRAMA, ?, ?, 'NV', 'S', 'S', LEFT(MIN(D.PODER || D.ORGAO), 2),
               SUBSTRING(MIN(D.PODER || D.ORGAO) FROM 3), 'C', 'C', DATE '2018-01-01', DATE '2021-12-31',
               'Secretaria Municipal de Planejamento',
               'Prioridade apontada pela população nas audiências públicas de 2017.'
        FROM DESORC D
        GROUP BY D.PROGRAMA)",
                  {Codigo(LeiDoPlano::Plano), Codigo(LeiDoPlano::Diretrizes)});
    books.Execute(R"(
        INSERT INTO PPA_METAS (CODPROG, CODMETA, DESCRICAO, UNIDADE, CODCADUNIMEDIDA, INDICER, INDICEF,
                               ANO1, ANO2, ANO3, ANO4)
        SELECT CODPROG, 1, 'Atendimentos a cada cem pedidos', 'Unidade',
               (SELECT MIN(CODIGO) FROM CADUNIMEDIDA), 72, 90, 75, 80, 85, 90
        FROM PPA_PROGRAMA)",
                  {});
}

// One for each project or activity of each unit. The plan's third year is what the budget appropriates.
void IncluirAcoes(Books& books) {
    books.Execute(R"(
        INSERT INTO PPA_ACOES (CODPROG, CODACAO, CODLEI, TIPO_LANC, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO,
                               SUBFUNCAO, PROJATIV, CATEGORIA, FONGRUPO, FONCODIGO, ESFERA, ODS,
                               ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
        SELECT D.PROGRAMA, MIN(D.FICHA), ?, 'NV', D.EMPRESA, D.PODER, D.ORGAO, D.UNIDADE,
               TRIM(D.PODER) || TRIM(D.ORGAO) || TRIM(D.UNIDADE), D.FUNCAO, D.SUBFUNCAO, D.PROJATIV, MIN(D.CATEGORIA),
               MIN(D.FONGRUPO), MIN(D.FONCODIGO), IIF(MAX(D.ESFERA) = 20, '2 - Seguridade', '1 - Fiscal'), 'N/A',
               ROUND(SUM(D.DOTAC) * 0.92), ROUND(SUM(D.DOTAC) * 0.96), SUM(D.DOTAC), ROUND(SUM(D.DOTAC) * 1.04),
               100, 100, 100, 100
        FROM DESORC D
        GROUP BY D.PROGRAMA, D.EMPRESA, D.PODER, D.ORGAO, D.UNIDADE, D.FUNCAO, D.SUBFUNCAO, D.PROJATIV)",
                  {Codigo(LeiDoPlano::Plano)});
}

// Both laws amend the action of the budget's first sheet, whose third year only with the first comes to the budget's.
void AlterarPlano(Books& books) {
    const db::Row& acao = books.ReadOne("SELECT CODPROG, CODACAO FROM PPA_ACOES ORDER BY CODACAO", {}, "ação");
    const int programa = acao.Int("CODPROG");
    const int numero = acao.Int("CODACAO");
    books.Execute("UPDATE PPA_ACOES SET ANO3 = ANO3 - ? WHERE CODACAO = ?", {kAcrescimo, numero});
    for (const LeiDoPlano lei : {LeiDoPlano::AlteracaoEmVigor, LeiDoPlano::AlteracaoFutura}) {
        const int em2020 = lei == LeiDoPlano::AlteracaoEmVigor ? 1 : 0;
        const Fields alteracao{{"CODPROG", programa}, {"CODLEI", Codigo(lei)}, {"ANO1", 0}, {"ANO2", 0}};
        books.Insert("PPA_PROGALT", {{"CODPROG", programa}, {"CODLEI", Codigo(lei)}});
        books.Insert(
            "PPA_METAALT",
            alteracao + Fields{{"CODMETA", 1}, {"INDICER", 0}, {"INDICEF", 2}, {"ANO3", 2 * em2020}, {"ANO4", 2}});
        books.Insert("PPA_ACAOALT", alteracao + Fields{{"CODACAO", numero},
                                                       {"ANO3", kAcrescimo * em2020},
                                                       {"ANO4", kAcrescimo},
                                                       {"META1", 0},
                                                       {"META2", 0},
                                                       {"META3", 10 * em2020},
                                                       {"META4", 10}});
    }
}

} // namespace

void AprovarPlanoPlurianual(Books& books) {
    AprovarLeis(books);
    IncluirProgramas(books);
    IncluirAcoes(books);
    AlterarPlano(books);
}

} // namespace demo
