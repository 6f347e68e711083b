// The rows of the court's consistency rules, by annex and in the court's order. A rule is one row: the cell it is
// about, its sentence, its formula, the other cells of its message and its test over the sheet `c`.
#include "general_balance/regras/regras.h"
#include "platform/values/number_text.h"

namespace general_balance::regras {
namespace {

// A total of the expense that must be the difference of two others when positive, else zero.
bool DiferencaPositiva(Currency v, Currency maior, Currency menor) {
    return menor < maior ? v == maior - menor : v.IsZero();
}

// Annex 10's messages set its own cell apart from its value as they do the others.
constexpr const char* kChaveDoSubanexo = " : ";

// Annex 38's rules look at a line only where the education annex stored it.
bool Positivo(const Celulas& c, const char* chave) {
    return !c.Tem(QString::fromLatin1(chave)) || c(chave).IsPositive();
}

// The court's percentage of a revenue line: realised over updated forecast times 100, at two decimals.
Currency PercentualDaReceita(const Celulas& c, int linha) {
    return Currency::Percentage(c[Chave(38, linha, 3)].valor, c[Chave(38, linha, 2)].valor);
}

// Column 4 against that percentage, where the line is stored and its forecast is not zero (line 26) or above zero.
bool PercentualConfere(const Celulas& c, int linha, bool soComPrevisaoPositiva) {
    const QString chave = Chave(38, linha, 4);
    const Currency previsao = c[Chave(38, linha, 2)].valor;
    if (!c.Tem(chave) || previsao.IsZero() || (soComPrevisaoPositiva && !previsao.IsPositive()))
        return true;
    return c[chave].valor == PercentualDaReceita(c, linha);
}

bool IgualQuandoGuardada(const Celulas& c, const char* chave, Currency esperado) {
    return !c.Tem(QString::fromLatin1(chave)) || c(chave) == esperado;
}

// Line 69 quotes the liquidated total and the deductions under the court's own captions, its own line last.
QString MensagemDaLinha69(const RegraDeConsistencia& regra, const Celulas& c) {
    const auto valor = [&](const char* chave) { return FormatNumber(c(chave), "#,##0"); };
    return CabecalhoDaMensagem(regra) +
           "15- TOTAL DAS DESPESAS DO FUNDEB (13 + 14) \rDespesas Liquidadas : " + valor("A38L61C5") +
           "\r18- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE DO FUNDEB (16 + 17) \rValor : " +
           valor("A38L68C1") + "\r" + BlocoDaCelula(c, "A38L69C1", " : ");
}

constexpr auto kMaiorQueZero = "O VALOR INFORMADO DEVE SER MAIOR QUE ZERO.";
constexpr auto kPositiva = "$V > 0";

// clang-format off
constexpr RegraDeConsistencia kRegras[] = {
    // ---- Annex 10, the budget margin, against the additional credits of annex 09 and itself.
    {"A10L2C1",
     "O valor do \"Inciso I Superávit Financeiro\" (linha 2 coluna 1) do Subanexo do Demonstrativo de Créditos "
     "Adicionais deve ser igual ao total da Abertura de Créditos Art. 43 - Inc.I Superávit Financeiro (coluna 9 do "
     "XML nº 09). ",
     "($V == @A9G1C9)", "A9G1C9",
     [](const Celulas& c) { return c("A10L2C1") == c("A9G1C9"); },
     Alcance::Sempre, kChaveDoSubanexo},
    {"A10L3C1",
     "O valor do \"Inciso II Excesso de Arrecadação\" (linha 3 coluna 1) do Subanexo do Demonstrativo de Créditos "
     "Adicionais deve ser igual ao total da Abertura de Créditos Art. 43 - Inc.II Excesso de Arrecadação (coluna 10 "
     "do XML nº 09). ",
     "($V == @A9G1C10)", "A9G1C10",
     [](const Celulas& c) { return c("A10L3C1") == c("A9G1C10"); },
     Alcance::Sempre, kChaveDoSubanexo},
    // The court compares the credits by annulment with the annulled side of annex 09.
    {"A10L4C1",
     "O valor do \"Inciso III Anulação Total ou Parcial de Dotação\" (linha 4 coluna 1) do Subanexo do "
     "Demonstrativo de Créditos Adicionais deve ser igual ao total da Abertura de Créditos Art. 43 - Inc.III "
     "Anulação Total ou Parcial de Dotação (coluna 12 do XML nº 09). ",
     "($V == @A9G1C12)", "A9G1C12",
     [](const Celulas& c) { return c("A10L4C1") == c("A9G1C12"); },
     Alcance::Sempre, kChaveDoSubanexo},
    {"A10L5C1",
     "O valor do \"Inciso IV Operações de Crédito\" (linha 5 coluna 1) do Subanexo do Demonstrativo de Créditos "
     "Adicionais deve ser igual ao total da Abertura de Créditos Art. 43 - Inc.IV Operações de Crédito (coluna 13 do "
     "XML nº 09). ",
     "($V == @A9G1C13)", "A9G1C13",
     [](const Celulas& c) { return c("A10L5C1") == c("A9G1C13"); },
     Alcance::Sempre, kChaveDoSubanexo},
    {"A10L16C2",
     "O percentual da \"Margem Orçamentária Autorizada\" (linha 16 coluna 2) deve ser o valor da linha 16 coluna 1 "
     "dividido pela \"Previsão Inicial de Despesas\" (linha 12 coluna 1) vezes 100. ",
     "($V == ((@A10L16C1 / @A10L12C1) * 100).toFixed(4))", "A10L16C1 A10L12C1",
     [](const Celulas& c) { return c("A10L16C2") == Percentual(c("A10L16C1"), c("A10L12C1")); },
     Alcance::Sempre, kChaveDoSubanexo},
    {"A10L17C1",
     "O valor da \"Abertura de Crédito\" (linha 17 coluna 1) deve ser igual ao valor da \"Abertura de Crédito "
     "Utilizando a Margem Orçamentária\" (linha 11 coluna 1). ",
     "($V == @A10L11C1)", "A10L11C1",
     [](const Celulas& c) { return c("A10L17C1") == c("A10L11C1"); },
     Alcance::Sempre, kChaveDoSubanexo},
    {"A10L17C2",
     "O percentual da \"Abertura de Crédito\" (linha 17 coluna 2) deve ser o valor da linha 17 coluna 1 dividido "
     "pela \"Previsão Inicial de Despesas\" (linha 12 coluna 1) vezes 100. ",
     "($V == ((@A10L17C1 / @A10L12C1) * 100).toFixed(4))", "A10L17C1 A10L12C1",
     [](const Celulas& c) { return c("A10L17C2") == Percentual(c("A10L17C1"), c("A10L12C1")); },
     Alcance::Sempre, kChaveDoSubanexo},
    {"A10L18C1",
     "O valor do \"Saldo da Margem Orçamentária Utilizada\" (linha 18 coluna 1) deve ser a \"Margem Orçamentária "
     "Autorizada\" (linha 16 coluna 1) menos a \"Abertura de Crédito\" (linha 17 coluna 1). ",
     "($V == (@A10L16C1 - @A10L17C1).toFixed(2))", "A10L16C1 A10L17C1",
     [](const Celulas& c) { return c("A10L18C1") == c("A10L16C1") - c("A10L17C1"); },
     Alcance::Sempre, kChaveDoSubanexo},
    {"A10L18C2",
     "O percentual do \"Saldo da Margem Orçamentária Utilizada\" (linha 18 coluna 2) deve ser o valor da linha 18 "
     "coluna 1 dividido pela \"Previsão Inicial de Despesas\" (linha 12 coluna 1) vezes 100. ",
     "($V == ((@A10L18C1 / @A10L12C1) * 100).toFixed(4))", "A10L18C1 A10L12C1",
     [](const Celulas& c) { return c("A10L18C2") == Percentual(c("A10L18C1"), c("A10L12C1")); },
     Alcance::Sempre, kChaveDoSubanexo},

    // ---- Annex 11, the budget balance, against annexes 07, 12, 20, 21, 70 and itself. Annex 07's total is its
    // model's line 3490, "TOTAL GERAL", where the court's older layout had 1163.
    {"A11L3C3",
     "Os \"Impostos\" \"Realizada\" (linha 3 coluna 3) do Anexo 12 - Balanço Orçamentário devem ser iguais aos "
     "\"Impostos\" \"Arrecadada\" (linha 3 coluna 2 do XML nº 7) menos as suas deduções (linha 1015 coluna 2 do XML "
     "nº 7) informados no Anexo 10 - Comparativo da Receita (XML nº 07). ",
     "($V == (@A7L3C2 - @A7L1015C2).toFixed(2))", "A7L3C2 A7L1015C2",
     [](const Celulas& c) { return c("A11L3C3") == c("A7L3C2") - c("A7L1015C2"); }},
    {"A11L4C3",
     "As \"Taxas\" \"Realizada\" (linha 4 coluna 3) do Anexo 12 - Balanço Orçamentário devem ser iguais às \"Taxas\" "
     "\"Arrecadada\" (linha 36 coluna 2 do XML nº 7) menos as suas deduções (linha 1036 coluna 2 do XML nº 7) "
     "informados no Anexo 10 - Comparativo da Receita (XML nº 07). ",
     "($V == (@A7L36C2 - @A7L1036C2).toFixed(2))", "A7L36C2 A7L1036C2",
     [](const Celulas& c) { return c("A11L4C3") == c("A7L36C2") - c("A7L1036C2"); }},
    {"A11L5C3",
     "A \"Contribuição de Melhoria\" \"Realizada\" (linha 5 coluna 3) do Anexo 12 - Balanço Orçamentário deve ser "
     "igual à \"Contribuição de Melhoria\" \"Arrecadada\" (linha 63 coluna 2 do XML nº 7) menos as suas deduções "
     "(linha 1051 coluna 2 do XML nº 7) informados no Anexo 10 - Comparativo da Receita (XML nº 07). ",
     "($V == (@A7L63C2 - @A7L1051C2).toFixed(2))", "A7L63C2 A7L1051C2",
     [](const Celulas& c) { return c("A11L5C3") == c("A7L63C2") - c("A7L1051C2"); }},
    {"A11L19C3",
     "A \"Receita Agropecuária\" \"Realizada\" (linha 19 coluna 3) do Anexo 12 - Balanço Orçamentário deve ser igual "
     "à \"Receita Agropecuária\" \"Arrecadada\" (linha 261 coluna 2 do XML nº 7) informado no Anexo 10 - Comparativo "
     "da Receita (XML nº 07). ",
     "$V == @A7L261C2", "A7L261C2",
     [](const Celulas& c) { return c("A11L19C3") == c("A7L261C2"); }},
    {"A11L20C3",
     "A \"Receita Industrial\" \"Realizada\" (linha 20 coluna 3) do Anexo 12 - Balanço Orçamentário deve ser igual à "
     "\"Receita Industrial\" \"Arrecadada\" (linha 267 \rcoluna 2 do XML nº 7) informado no Anexo 10 - Comparativo da "
     "Receita (XML nº 07). ",
     "$V == @A7L267C2", "A7L267C2",
     [](const Celulas& c) { return c("A11L20C3") == c("A7L267C2"); }},
    {"A11L21C3",
     "A \"Receita de Serviços\" \"Realizada\" (linha 21 coluna 3) do Anexo 12 - Balanço Orçamentário deve ser igual à "
     "soma da \"Receita de Serviços\" \"Arrecadada\" (linhas 273 e 936 coluna 2 do XML nº 7) informado no Anexo 10 - "
     "Comparativo da Receita (XML nº 07). ",
     "($V == (@A7L273C2 + @A7L936C2).toFixed(2) )", "A7L273C2 A7L936C2",
     [](const Celulas& c) { return c("A11L21C3") == c("A7L273C2") + c("A7L936C2"); }},
    {"A11L42C3",
     "As \"Operações de Crédito\" \"Realizada\" (linha 42 coluna 3) do Anexo 12 - Balanço Orçamentário devem ser "
     "iguais às \"Operações de Crédito\" \"Arrecadada\" (linha 607 coluna 2 do XML nº 7) informado no Anexo 10 - "
     "Comparativo da Receita (XML nº 07). ",
     "$V == @A7L607C2", "A7L607C2",
     [](const Celulas& c) { return c("A11L42C3") == c("A7L607C2"); }},
    {"A11L45C3",
     "A \"Alienação de Bens\" \"Realizada\" (linha 45 coluna 3) do Anexo 12 - Balanço Orçamentário deve ser igual à "
     "\"Alienação de Bens\" \"Arrecadada\" (linha 657 coluna 2 do XML nº 7) informado no Anexo 10 - Comparativo da "
     "Receita (XML nº 07). ",
     "$V == @A7L657C2", "A7L657C2",
     [](const Celulas& c) { return c("A11L45C3") == c("A7L657C2"); }},
    {"A11L49C3",
     "As \"Amortizações de Empréstimos\" \"Realizada\" (linha 49 coluna 3) do Anexo 12 - Balanço Orçamentário devem "
     "ser iguais às \"Amortizações de Empréstimos\" \"Arrecadada\" (linha 682 coluna 2 do XML nº 7) informado no "
     "Anexo 10 - Comparativo da Receita (XML nº 07). ",
     "$V == @A7L682C2", "A7L682C2",
     [](const Celulas& c) { return c("A11L49C3") == c("A7L682C2"); }},
    {"A11L50C3",
     "As \"Transferências de Capital\" \"Realizada\" (linha 50 coluna 3) do Anexo 12 - Balanço Orçamentário devem "
     "ser iguais às \"Transferências de Capital\" \"Arrecadada\" (linha 692 coluna 2 do XML nº 7) informado no Anexo "
     "10 - Comparativo da Receita (XML nº 07). ",
     "$V == @A7L692C2", "A7L692C2",
     [](const Celulas& c) { return c("A11L50C3") == c("A7L692C2"); }},
    {"A11L59C3",
     "As \"Outras Receitas de Capital\" \"Realizada\" (linha 59 coluna 3) do Anexo 12 - Balanço Orçamentário devem "
     "ser iguais às \"Outras Receitas de Capital\" \"Arrecadada\" (linha 792 coluna 2 do XML nº 7) informado no "
     "Anexo 10 - Comparativo da Receita (XML nº 07). ",
     "$V == @A7L792C2", "A7L792C2",
     [](const Celulas& c) { return c("A11L59C3") == c("A7L792C2"); }},
    {"A11L72C1",
     "O \"Subtotal com Refinanciamento\" \"Previsão Inicial\" (linha 72 coluna 1) do Anexo 12 - Balanço Orçamentário "
     "deve ser igual ao \"Total Geral\" \"Orçada\" (linha 3490 coluna 1 do XML nº 7) informado no Anexo 10 - "
     "Comparativo da Receita (XML nº 07). ",
     "$V == @A7L3490C1", "A7L3490C1",
     [](const Celulas& c) { return c("A11L72C1") == c("A7L3490C1"); }},
    {"A11L72C3",
     "O \"Subtotal com Refinanciamento\" \"Realizada\" (linha 72 coluna 3) do Anexo 12 - Balanço Orçamentário deve "
     "ser igual ao \"Total Geral\" \"Arrecadada\" (linha 3490 coluna 2 do XML nº 7) informado no Anexo 10 - "
     "Comparativo da Receita (XML nº 07). ",
     "$V == @A7L3490C2", "A7L3490C2",
     [](const Celulas& c) { return c("A11L72C3") == c("A7L3490C2"); }},
    {"A11L73C3",
     "O \"Déficit\" \"Realizada\" (linha 73 coluna 3) do Anexo 12 - Balanço Orçamentário deve ser a diferença entre "
     "o \"Subtotal com Refinanciamento\" da despesa \"Despesas Empenhadas\" (linha 96 coluna 3) e o da receita "
     "\"Realizada\" (linha 72 coluna 3) quando a despesa for maior, caso contrário zero. ",
     "(@A11L72C3 < @A11L96C3 ? (@A11L96C3 - @A11L72C3).toFixed(2) == $V : $V == 0)", "A11L72C3 A11L96C3",
     [](const Celulas& c) { return DiferencaPositiva(c("A11L73C3"), c("A11L96C3"), c("A11L72C3")); }},
    {"A11L74C4",
     "O \"Total\" \"Saldo\" (linha 74 coluna 4) do Anexo 12 - Balanço Orçamentário deve ser a \"Realizada\" (linha 74 "
     "coluna 3) menos a \"Previsão Atualizada\" (linha 74 coluna 2). ",
     "($V==(@A11L74C3 - @A11L74C2).toFixed(2))", "A11L74C3 A11L74C2",
     [](const Celulas& c) { return c("A11L74C4") == c("A11L74C3") - c("A11L74C2"); }},
    {"A11L96C6",
     "O \"Subtotal com Refinanciamento\" \"Saldo da Dotação\" (linha 96 coluna 6) do Anexo 12 - Balanço Orçamentário "
     "deve ser a \"Dotação Atualizada\" (linha 96 coluna 2) menos as \"Despesas Empenhadas\" (linha 96 coluna 3). ",
     "($V==(@A11L96C2 - @A11L96C3).toFixed(2))", "A11L96C2 A11L96C3",
     [](const Celulas& c) { return c("A11L96C6") == c("A11L96C2") - c("A11L96C3"); }},
    {"A11L97C3",
     "O \"Superávit\" \"Despesas Empenhadas\" (linha 97 coluna 3) do Anexo 12 - Balanço Orçamentário deve ser a "
     "diferença entre o \"Subtotal com Refinanciamento\" da receita \"Realizada\" (linha 72 coluna 3) e o da despesa "
     "\"Despesas Empenhadas\" (linha 96 coluna 3) quando a receita for maior, caso contrário zero. ",
     "(@A11L96C3 < @A11L72C3 ? (@A11L72C3 - @A11L96C3).toFixed(2) == $V : $V == 0)", "A11L72C3 A11L96C3",
     [](const Celulas& c) { return DiferencaPositiva(c("A11L97C3"), c("A11L72C3"), c("A11L96C3")); }},
    {"A11L96C3",
     "O \"Subtotal com Refinanciamento\" \"Despesas Empenhadas\" (linha 96 coluna 3) do Anexo 12 - Balanço "
     "Orçamentário deve ser igual à despesa orçamentária (linha 72 coluna 2 do XML nº 12) do Anexo 13 - Balanço "
     "Financeiro e à despesa empenhada (linha 696 coluna 4 do XML nº 70). ",
     "($V == @A12L72C2 && $V == @A70L696C4 )", "A12L72C2 A70L696C4",
     [](const Celulas& c) { return c("A11L96C3") == c("A12L72C2") && c("A11L96C3") == c("A70L696C4"); },
     Alcance::SoConsolidado},
    {"A11L108C4",
     "Os Restos a Pagar Não Processados \"Pagos\" (linha 108 coluna 4) do Anexo 12 - Balanço Orçamentário, quando "
     "maiores que zero, devem ser iguais ao total dos Restos a Pagar Não Processados do Anexo 25 - Restos a Pagar - "
     "Pagos (XML nº 20). ",
     "( $V > 0 ? $V == @A20G1C9 : true)", "A20G1C9",
     [](const Celulas& c) { return !c("A11L108C4").IsPositive() || c("A11L108C4") == c("A20G1C9"); }},
    {"A11L108C5",
     "Os Restos a Pagar Não Processados \"Cancelados\" (linha 108 coluna 5) do Anexo 12 - Balanço Orçamentário, "
     "quando maiores que zero, devem ser iguais ao total dos Restos a Pagar Não Processados do Anexo 26 - Restos a "
     "Pagar - Cancelados (XML nº 21). ",
     "( $V > 0 ? $V == @A21G1C9 : true )", "A21G1C9",
     [](const Celulas& c) { return !c("A11L108C5").IsPositive() || c("A11L108C5") == c("A21G1C9"); }},
    // The court subtracts the liquidated column here, although the balance of the payables is the registered less the
    // paid and the cancelled: a document whose liquidated and paid differ fails.
    {"A11L108C6",
     "O \"Saldo\" dos Restos a Pagar Não Processados (linha 108 coluna 6) do Anexo 12 - Balanço Orçamentário deve ser "
     "os inscritos em exercícios anteriores (coluna 1) mais os inscritos em 31 de dezembro do exercício anterior "
     "(coluna 2) menos os liquidados (coluna 3) menos os cancelados (coluna 5).",
     "($V == (@A11L108C1 + @A11L108C2 - @A11L108C3 - @A11L108C5).toFixed(2))",
     "A11L108C1 A11L108C2 A11L108C3 A11L108C5",
     [](const Celulas& c) {
         return c("A11L108C6") == c("A11L108C1") + c("A11L108C2") - c("A11L108C3") - c("A11L108C5");
     }},
    {"A11L117C3",
     "Os Restos a Pagar Processados \"Pagos\" (linha 117 coluna 3) do Anexo 12 - Balanço Orçamentário, quando "
     "maiores que zero, devem ser iguais ao total dos Restos a Pagar Processados do Anexo 25 - Restos a Pagar - "
     "Pagos (XML nº 20). ",
     "( $V > 0 ? $V == @A20G1C10 : true )", "A20G1C10",
     [](const Celulas& c) { return !c("A11L117C3").IsPositive() || c("A11L117C3") == c("A20G1C10"); }},
    {"A11L117C4",
     "Os Restos a Pagar Processados \"Cancelados\" (linha 117 coluna 4) do Anexo 12 - Balanço Orçamentário, quando "
     "maiores que zero, devem ser iguais ao total dos Restos a Pagar Processados do Anexo 26 - Restos a Pagar - "
     "Cancelados (XML nº 21). ",
     "( $V > 0 ? $V == @A21G1C10 : true )", "A21G1C10",
     [](const Celulas& c) { return !c("A11L117C4").IsPositive() || c("A11L117C4") == c("A21G1C10"); }},
    {"A11L117C5",
     "O \"Saldo\" dos Restos a Pagar Processados (linha 117 coluna 5) do Anexo 12 - Balanço Orçamentário deve ser os "
     "inscritos em exercícios anteriores (coluna 1) mais os inscritos em 31 de dezembro do exercício anterior "
     "(coluna 2) menos os pagos (coluna 3) menos os cancelados (coluna 4). ",
     "($V==(@A11L117C1 + @A11L117C2 - @A11L117C3 - @A11L117C4).toFixed(2))",
     "A11L117C1 A11L117C2 A11L117C3 A11L117C4",
     [](const Celulas& c) {
         return c("A11L117C5") == c("A11L117C1") + c("A11L117C2") - c("A11L117C3") - c("A11L117C4");
     }},
    // ---- Annex 38, the FUNDEB revenue: the lines of the education annex that the court wants filled and consistent.
    {"A38L26C1", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L26C1"); }},
    {"A38L26C2", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L26C2"); }},
    {"A38L26C3", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L26C3"); }},
    {"A38L26C4", "O VALOR DEVERÁ SER IGUAL A ((@A38L26C3 / @A38L26C2) * 100).",
     "($V == (((@A38L26C3 / @A38L26C2) *100).TOFIXED(2)))", "",
     [](const Celulas& c) { return PercentualConfere(c, 26, false); }},
    {"A38L40C1", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L40C1"); }},
    {"A38L40C2", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L40C2"); }},
    {"A38L40C3", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L40C3"); }},
    {"A38L40C4", "O VALOR DEVERÁ SER IGUAL A ((@A38L40C3 / @A38L40C2) * 100).",
     "(@A38L40C2 > 0 ? ($V == (((@A38L40C3 / @A38L40C2) *100).TOFIXED(2) ) ) : TRUE)", "",
     [](const Celulas& c) { return PercentualConfere(c, 40, true); }},
    {"A38L41C1", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L41C1"); }},
    {"A38L41C2", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L41C2"); }},
    {"A38L41C3", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L41C3"); }},
    {"A38L41C4", "O VALOR DEVERÁ SER IGUAL A ((@A38L41C3 / @A38L41C2) * 100).",
     "( @A38L41C2 == 0 ? TRUE : ($V == (((@A38L41C3 / @A38L41C2) *100).TOFIXED(2))))", "",
     [](const Celulas& c) { return PercentualConfere(c, 41, true); }},
    {"A38L42C4", "O VALOR DEVERÁ SER IGUAL A ((@A38L42C3 / @A38L42C2) * 100).",
     "( @A38L42C2 == 0 ? TRUE : ($V == (((@A38L42C3 / @A38L42C2) *100).TOFIXED(2))))", "",
     [](const Celulas& c) { return PercentualConfere(c, 42, true); }},
    {"A38L43C4", "O VALOR DEVERÁ SER IGUAL A ((@A38L43C3 / @A38L43C2) * 100).",
     "( @A38L43C2 == 0 ? TRUE : ($V == (((@A38L43C3 / @A38L43C2) *100).TOFIXED(2))))", "",
     [](const Celulas& c) { return PercentualConfere(c, 43, true); }},
    {"A38L44C4", "O VALOR DEVERÁ SER IGUAL A ((@A38L44C3 / @A38L44C2) * 100).",
     "( @A38L44C2 == 0 ? TRUE : ($V == (((@A38L44C3 / @A38L44C2) *100).TOFIXED(2))))", "",
     [](const Celulas& c) { return PercentualConfere(c, 44, true); }},
    {"A38L45C4", "O VALOR DEVERÁ SER IGUAL A ((@A38L45C3 / @A38L45C2) * 100).",
     "( @A38L45C2 == 0 ? TRUE : ($V == (((@A38L45C3 / @A38L45C2) *100).TOFIXED(2))))", "",
     [](const Celulas& c) { return PercentualConfere(c, 45, true); }},
    {"A38L46C4", "O VALOR DEVERÁ SER IGUAL A ((@A38L46C3 / @A38L46C2) * 100).",
     "( @A38L46C2 == 0 ? TRUE : ($V == (((@A38L46C3 / @A38L46C2) *100).TOFIXED(2))))", "",
     [](const Celulas& c) { return PercentualConfere(c, 46, true); }},
    {"A38L47C4", "O VALOR DEVERÁ SER IGUAL A ((@A38L47C3 / @A38L47C2) * 100).",
     "( @A38L47C2 == 0 ? TRUE : ($V == (((@A38L47C3 / @A38L47C2) *100).TOFIXED(2))))", "",
     [](const Celulas& c) { return PercentualConfere(c, 47, true); }},
    {"A38L55C1", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L55C1"); }},
    {"A38L55C2", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L55C2"); }},
    {"A38L55C3", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L55C3"); }},
    {"A38L55C4", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L55C4"); }},
    {"A38L55C5", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L55C5"); }},
    {"A38L55C6", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L55C6"); }},
    {"A38L61C1", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L61C1"); }},
    {"A38L61C2", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L61C2"); }},
    {"A38L61C3", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L61C3"); }},
    {"A38L61C4", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L61C4"); }},
    {"A38L61C5", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L61C5"); }},
    {"A38L61C6", kMaiorQueZero, kPositiva, "", [](const Celulas& c) { return Positivo(c, "A38L61C6"); }},
    {"A38L68C1", "O VALOR INFORMADO DEVE SER O ITEM 16, LINHA 62 COLUNA 1 MAIS O ITEM 17, LINHA 65 COLUNA 1.",
     "($V == ((@A38L62C1 + @A38L65C1).TOFIXED(2)))", "",
     [](const Celulas& c) { return IgualQuandoGuardada(c, "A38L68C1", c("A38L62C1") + c("A38L65C1")); }},
    {"A38L69C1", "O VALOR INFORMADO DEVE SER O ITEM 15, LINHA 61 COLUNA 5 MENOS O ITEM 18, LINHA 68 COLUNA 1.",
     "($V == (@A38L61C5 - @A38L68C1).TOFIXED(2))", "",
     [](const Celulas& c) { return IgualQuandoGuardada(c, "A38L69C1", c("A38L61C5") - c("A38L68C1")); },
     Alcance::Sempre, ": ", MensagemDaLinha69},
};
// clang-format on

} // namespace

std::span<const RegraDeConsistencia> RegrasDeConsistencia() {
    return kRegras;
}

} // namespace general_balance::regras
