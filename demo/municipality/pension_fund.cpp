// The pension fund's own cases: a forecast change, an allocation change on a benefit sheet, benefits of December
// left unliquidated and the prefecture's cover of the financial plan; and the signers, note and errata with which the
// fiscal reports print. Its sheets, the deduction of its insured's contributions and its resources of earlier years are
// in the budget (budget.cpp).
#include "demo/municipality/areas.h"
#include "demo/municipality/budget.h"

namespace demo {
namespace {

constexpr char kPlanoPrevidenciario[] = "103000";
constexpr char kPlanoFinanceiro[] = "104000";

void PlanBudgetCases(Year& year) {
    Books& books = year.books;
    year.On(3, 16, [&books](QDate day) {
        AlterarPrevisao(books, books.Receita(kPrevidencia, "1990.03.1.1", kPlanoPrevidenciario), day, 12'500_brl);
    });
    year.On(5, 11, [&year, &books](QDate day) {
        const Lei lei = LeiOrcamentaria(year);
        const Currency valor = 18'300_brl;
        Decretar(books, {day,
                         lei.numero,
                         lei.data,
                         {{books.Despesa(kPrevidencia, "3.1.90.01", kPlanoPrevidenciario), valor},
                          {books.Despesa(kPrevidencia, "9.9.99.99"), -valor}}});
    });
}

// Benefits committed in December: part liquidated and paid, the rest carried unliquidated.
void PlanYearEnd(Year& year) {
    Books& books = year.books;
    year.On(12, 17, [&books](QDate day) {
        const Empenho aposentadoria =
            Empenhar(books, {day, books.Despesa(kPrevidencia, "3.1.90.01", kPlanoPrevidenciario), 9'640.25_brl});
        const Liquidacao liquidada = Liquidar(books, aposentadoria, day, 4'120.10_brl);
        Pagar(books, liquidada, {.data = day});
        Empenhar(books, {day, books.Despesa(kPrevidencia, "3.1.90.03", kPlanoFinanceiro), 3'215.70_brl});
    });
}

// The prefecture covers the financial plan's insufficiencies in December.
void PlanContributions(Year& year) {
    Books& books = year.books;
    year.On(12, 22, [&books](QDate day) {
        Aportar(books, day, books.Banco(kPrefeitura, kFonteOrdinaria), books.Banco(kPrevidencia, kPlanoFinanceiro),
                12'908.35_brl, "451320101");
    });
}

void InsertReportSettings(Books& books) {
    books.Insert("PARAMRELATORIO", {{"ID", 1},
                                    {"NOME1", "Helena Duarte Prado"},
                                    {"CARGO1", "Prefeita Municipal"},
                                    {"CPF1", "123.456.789-09"},
                                    {"NOME2", "Marcos Vieira Lima"},
                                    {"CARGO2", "Secretário de Finanças"},
                                    {"CPF2", "234.567.890-92"},
                                    {"NOME3", "Renata Oliveira Campos"},
                                    {"CARGO3", "Contadora CRC-MS 012345/O-1"},
                                    {"CPF13", "345.678.901-75"},
                                    {"NOME4", "Paulo Henrique Sá"},
                                    {"CARGO4", "Diretor-Presidente do RPPS"},
                                    {"CPF4", "456.789.012-49"},
                                    {"NOME5", "Lúcia Ferraz"},
                                    {"CARGO5", "Controladora Interna"},
                                    {"CPF5", "56789012378"},
                                    {"ASSINA1", "S"},
                                    {"ASSINA2", "S"},
                                    {"ASSINA3", "S"},
                                    {"ASSINA4", "S"},
                                    {"ASSINA5", "N"}});
    books.Insert("PARAMSTN", {{"BRASAO_STN", "S"}});
    books.Insert("LC101_NOTA",
                 {{"TIPO", "RRE"},
                  {"ANEXO", "ANEXO IV - Demonstrativo das Receitas e Despesas Previdenciárias do RPPS"},
                  {"PERIODO", "6"},
                  {"NOTAEXPLICATIVA", "Os aportes periódicos seguem o plano de amortização aprovado em lei."}});
    books.Insert("PPA_LDO_NOTA",
                 {{"TIPO", "RRE"},
                  {"ANEXO", "ANEXO IV - Demonstrativo das Receitas e Despesas Previdenciárias do RPPS"},
                  {"NOTAEXPLICATIVA", "Republicado para incluir as receitas da taxa de administração."}});
}

} // namespace

void AddPensionFund(Year& year) {
    PlanBudgetCases(year);
    PlanYearEnd(year);
    InsertReportSettings(year.books);
    PlanContributions(year);
}

} // namespace demo
