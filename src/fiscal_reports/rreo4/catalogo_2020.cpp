// RREO annex 4 of 2020, the layout whose codes the general balance reads. Revenue masks are on the sheet's code (a
// deduction counts with the item that it reduces); expense lines have the sheet's element (G) and the commitment's
// detailed element (E).
#include "fiscal_reports/rreo4/catalogo.h"

namespace fiscal_reports::rreo4 {
namespace {

const Mascara kForaDaAplicacaoDireta = Mascara({"3.1%"}, {"3.1.90%"});

} // namespace

Catalogo4 Comuns2020() {
    // clang-format off
    return {
        {"RECEITA", 2, {1, 1, 0, 0}, "  Receita de Contribuições dos Segurados", SOMA},
        {"RECEITA", 3, {1, 1, 1, 0}, "    Civil", SOMA},
        {"RECEITA", 4, {1, 1, 1, 10}, "      Ativo", SQL,
         Receita({"1218.01.1%*", "1218.01.4%*", "1218.02.1%*", "1218.02.4%*"})},
        {"RECEITA", 5, {1, 1, 1, 20}, "      Inativo", SQL,
         Receita({"1218.01.2%*", "1218.01.5%*", "1218.02.2%*", "1218.02.5%*"})},
        {"RECEITA", 6, {1, 1, 1, 30}, "      Pensionista", SQL,
         Receita({"1218.01.3%*", "1218.01.6%*", "1218.02.3%*", "1218.02.6%*"})},
        {"RECEITA", 7, {1, 1, 2, 0}, "    Militar", SOMA},
        {"RECEITA", 8, {1, 1, 2, 10}, "      Ativo", SQL, Receita({"1218.05.1%*", "1218.06.1%*"})},
        {"RECEITA", 9, {1, 1, 2, 20}, "      Inativo", SQL, Receita({"1218.05.2%*", "1218.06.2%*"})},
        {"RECEITA", 10, {1, 1, 2, 30}, "      Pensionista", SQL, Receita({"1218.05.3%*", "1218.06.3%*"})},
        {"RECEITA", 11, {1, 2, 0, 0}, "  Receita de Contribuições Patronais", SOMA},
        {"RECEITA", 12, {1, 2, 1, 0}, "    Civil", SOMA},
        {"RECEITA", 13, {1, 2, 1, 10}, "      Ativo", SQL,
         Receita({"1218.03.1%*", "1218.03.4%*", "1218.04.1%*", "1218.04.4%*"})},
        {"RECEITA", 14, {1, 2, 1, 20}, "      Inativo", SQL,
         Receita({"1218.03.2%*", "1218.03.5%*", "1218.04.2%*", "1218.04.5%*"})},
        {"RECEITA", 15, {1, 2, 1, 30}, "      Pensionista", SQL,
         Receita({"1218.03.3%*", "1218.03.6%*", "1218.04.3%*", "1218.04.6%*"})},
        {"RECEITA", 16, {1, 2, 2, 0}, "    Militar", SOMA},
        {"RECEITA", 17, {1, 2, 2, 10}, "      Ativo", SQL, Receita({"1218.07.1%*", "1218.08.1%*"})},
        {"RECEITA", 18, {1, 2, 2, 20}, "      Inativo", SQL, Receita({"1218.07.2%*", "1218.08.2%*"})},
        {"RECEITA", 19, {1, 2, 2, 30}, "      Pensionista", SQL, Receita({"1218.07.3%*", "1218.08.3%*"})},
        {"RECEITA", 20, {1, 3, 0, 0}, "  Receita Patrimonial", SOMA},
        {"RECEITA", 21, {1, 3, 1, 0}, "    Receitas Imobiliárias", SQL, Receita({"131%*"})},
        {"RECEITA", 22, {1, 3, 2, 0}, "    Receitas de Valores Mobiliários", SQL, Receita({"132%*"})},
        {"RECEITA", 23, {1, 3, 3, 0}, "    Outras Receitas Patrimoniais", SQL, Receita({{"13%*"}, {"131%*", "132%*"}})},
        {"RECEITA", 24, {1, 4, 0, 0}, "  Receita de Serviços", SQL, Receita({"16%*"})},
        {"RECEITA", 25, {1, 5, 0, 0}, "  Outras Receitas Correntes", SOMA},
        {"RECEITA", 26, {1, 5, 1, 0}, "    Compensação Previdenciária do RGPS para o RPPS", SQL,
         Receita({"1990.03.1%*"})},
        // Excepts both codes of line 26, so that the intra-budget compensation is not counted twice.
        {"RECEITA", 28, {1, 5, 3, 0}, "    Demais Receitas Correntes", SQL,
         Receita({{"19%*", "2___.__._.2%", "2___.__._.4%", "2___.__._.5%", "2___.__._.6%", "2___.__._.7%",
                   "2___.__._.8%"},
                  {"1990.03.1%*", "1990.01.1%*"}})},
        {"RECEITA", 30, {2, 1, 0, 0}, "  Alienação de Bens, Direitos e Ativos", SQL,
         Receita({{"22%*"},
                  {"22__.__._.2%*", "22__.__._.4%*", "22__.__._.5%*", "22__.__._.6%*", "22__.__._.7%*",
                   "22__.__._.8%*"}})},
        {"RECEITA", 31, {2, 2, 0, 0}, "  Amortização de Empréstimos", SQL,
         Receita({{"23%*"},
                  {"23__.__._.2%*", "23__.__._.4%*", "23__.__._.5%*", "23__.__._.6%*", "23__.__._.7%*",
                   "23__.__._.8%*"}})},
        {"RECEITA", 32, {2, 3, 0, 0}, "  Outras Receitas de Capital", SQL,
         Receita({{"2%*"},
                  {"22%*", "23%*", "2___.__._.2%*", "2___.__._.4%*", "2___.__._.5%*", "2___.__._.6%*",
                   "2___.__._.7%*", "2___.__._.8%*"}})},

        {"DESPESA", 1, {2, 1, 0, 0}, "  Benefícios - Civil", SOMA},
        {"DESPESA", 2, {2, 1, 1, 0}, "    Aposentadorias", SQL,
         Despesa({"3.1.90.01%"}, {"3.1.__.01%"},
                 {"3.1.90.01.01%", "3.1.90.01.06%", "3.1.90.01.18%", "3.1.90.01.51%", "3.1.90.01.99%", "3.1.90.91.09%",
                  "3.1.90.91.15%", "3.1.90.91.23%", "3.1.90.91.28%", "3.1.90.92.01%", "3.1.90.94.03%"},
                 {"3.1.90.01.01%", "3.1.90.01.06%", "3.1.90.01.18%", "3.1.90.01.51%", "3.1.90.01.99%", "3.1.90.91.09%",
                  "3.1.90.91.15%", "3.1.90.91.23%", "3.1.90.91.28%", "3.1.90.92.01%", "3.1.90.94.03%"})},
        {"DESPESA", 3, {2, 1, 2, 0}, "    Pensões", SQL,
         Despesa({"3.1.90.03%"}, {"3.1.__.03%"},
                 {"3.1.90.03.01%", "3.1.90.03.03%", "3.1.90.03.05%", "3.1.90.03.51%", "3.1.90.03.99%", "3.1.90.91.10%",
                  "3.1.90.91.16%", "3.1.90.91.30%", "3.1.90.91.36%", "3.1.90.92.03%", "3.1.90.92.59%", "3.1.90.94.13%"},
                 {"3.1.90.03.01%", "3.1.90.03.03%", "3.1.90.03.05%", "3.1.90.03.51%", "3.1.90.03.99%", "3.1.90.91.10%",
                  "3.1.90.91.16%", "3.1.90.91.30%", "3.1.90.91.36%", "3.1.90.92.03%", "3.1.90.92.59%",
                  "3.1.90.94.13%"})},
        {"DESPESA", 4, {2, 1, 3, 0}, "    Outros Benefícios Previdenciários", SQL,
         Despesa({"3.1.90.05%"}, {"3.1.__.05%"},
                 {"3.1.90.05.01%", "3.1.90.05.03%", "3.1.90.05.05%", "3.1.90.05.07%", "3.1.90.05.09%", "3.1.90.05.10%",
                  "3.1.90.05.98%", "3.1.90.92.05%"},
                 {"3.1.90.05.01%", "3.1.90.05.03%", "3.1.90.05.05%", "3.1.90.05.07%", "3.1.90.05.09%", "3.1.90.05.10%",
                  "3.1.90.05.98%", "3.1.90.92.05%"})},
        {"DESPESA", 5, {2, 2, 0, 0}, "  Benefícios - Militar", SOMA},
        // The military lines take their budget only from the allocation table.
        {"DESPESA", 6, {2, 2, 1, 0}, "    Reformas", SQL,
         Despesa({"-1%"}, {"3.1.90.01.21%", "3.1.90.01.23%", "3.1.90.01.26%", "3.1.90.01.52%", "3.1.90.01.89%",
                           "3.1.90.91.12%", "3.1.90.91.18%", "3.1.90.91.24%", "3.1.90.91.29%", "3.1.90.94.04%"})},
        {"DESPESA", 7, {2, 2, 2, 0}, "    Pensões", SQL,
         Despesa({"-1%"}, {"3.1.90.03.02%", "3.1.90.03.04%", "3.1.90.03.08%", "3.1.90.03.52%", "3.1.90.03.89%",
                           "3.1.90.91.13%", "3.1.90.91.19%", "3.1.90.91.31%", "3.1.90.91.37%", "3.1.90.94.06%"})},
        {"DESPESA", 8, {2, 2, 3, 0}, "    Outros Benefícios Previdenciários", SQL,
         Despesa({"-1%"}, {"3.1.90.05.04%", "3.1.90.05.06%", "3.1.90.05.08%", "3.1.__.05.99%"})},
        {"DESPESA", 9, {2, 3, 0, 0}, "  Outras Despesas Previdenciárias", SOMA},
        {"DESPESA", 10, {2, 3, 1, 0}, "    Compensação Previdenciária do RPPS para o RGPS", SQL,
         Despesa({"3.3.90.98.00%", "3.3.91.98.00%"}, {"3.3.90.98.00%", "3.3.91.98.00%"})},
        {"DESPESA", 11, {2, 3, 2, 0}, "    Demais Despesas Previdenciárias", SQL,
         Despesa(M28(), kForaDaAplicacaoDireta, M28(),
                 Mascara({"3.1.90.91.99%", "3.1.90.92.99%", "3.1.90.94.99%"}) | kForaDaAplicacaoDireta)},
    };
    // clang-format on
}

Catalogo4 PlanoP2020() {
    // clang-format off
    return {
        {"RECEITA", 1, {1, 0, 0, 0}, "RECEITAS CORRENTES (I)", SOMA},
        {"RECEITA", 27, {1, 5, 2, 0}, "    Aportes Periódicos para Amortização de Déficit Atuarial do RPPS (II)", SQL,
         Receita({"1990.01.1%*"})},
        {"RECEITA", 29, {2, 0, 0, 0}, "RECEITAS DE CAPITAL (III)", SOMA},
        {"RECEITA", 33, {3, 0, 0, 0}, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS RPPS - (IV) = (I + III - II)", SOMA},
        {"DESPESA", 12, {3, 0, 0, 0}, "TOTAL DAS DESPESAS PREVIDENCIÁRIAS RPPS (V)", SOMA},
        {"DESPESA", 13, {4, 0, 0, 0}, "RESULTADO PREVIDENCIÁRIO (VI) = (IV - V)", SOMA},
        {"APORTE", 1, {}, "Plano de Amortização - Contribuição Patronal Suplementar ", SQL, Contas({"451320205%"})},
        // Taken from the revenue collections, not from the ledger.
        {"APORTE", 2, {}, "Plano de Amortização - Aporte Periódico de Valores Predefinidos", SQL},
        {"APORTE", 3, {}, "Outros Aportes para o RPPS ", SQL, Contas({"451320299%", "451329900%"})},
        {"APORTE", 4, {}, "Recursos para Cobertura de Déficit Financeiro ", SQL, Contas({"451320201%"})},
        {"RPPS_ORC", 1, {}, "VALOR", SQL},
        {"RPPS_ANT", 2, {}, "VALOR", SQL},
        {"DIREITO_RPPS", 1, {}, "Caixa e Equivalentes de Caixa ", SQL,
         Contas({"1111101%", "1111106%", "1111150%"})},
        {"DIREITO_RPPS", 2, {}, "Investimentos e Aplicações", SQL,
         Contas({"1141109%", "1141110%", "1141111%", "1141112%", "1141113%", "1141114%", "1149101%", "11419103%",
                 "1223%", "1229103%"})},
        // Only the account 121110303 itself: the court's layout gives it no wildcard.
        {"DIREITO_RPPS", 3, {}, "Outros Bens e Direitos ", SQL, Contas({"1124_07%", "121110303"})},
    };
    // clang-format on
}

Catalogo4 PlanoF2020() {
    // clang-format off
    return {
        {"RECEITA", 1, {1, 0, 0, 0}, "RECEITAS CORRENTES (VII)", SOMA},
        {"RECEITA", 29, {2, 0, 0, 0}, "RECEITAS DE CAPITAL (VIII)", SOMA},
        {"RECEITA", 33, {3, 0, 0, 0}, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS RPPS - (IX) = (VII + VIII)", SOMA},
        {"DESPESA", 12, {3, 0, 0, 0}, "TOTAL DAS DESPESAS PREVIDENCIÁRIAS RPPS (X)", SOMA},
        {"DESPESA", 13, {4, 0, 0, 0}, "RESULTADO PREVIDENCIÁRIO (XI) = (IX - X)", SOMA},
        {"APORTE", 1, {}, "Recursos para Cobertura de Insuficiências Financeiras ", SQL,
         Contas({"451320101%", "451320199%"})},
        // The court's layout gives this line no account: it stays 0.
        {"APORTE", 2, {}, "Recursos para Formação de Reserva ", SQL, Contas({})},
        {"REC_ADM", 1, {1, 0, 0, 0}, "RECEITAS CORRENTES", SQL, Receita({"1%", "7%"})},
        {"REC_ADM", 2, {2, 0, 0, 0}, "TOTAL DAS RECEITAS DA ADMINISTRAÇÃO RPPS - (XII)", SOMA},
        {"DESP_ADM", 1, {1, 0, 0, 0}, "DESPESAS CORRENTES (XIII)", SQL, Despesa({"3%"}, {"3%"})},
        {"DESP_ADM", 2, {2, 0, 0, 0}, "DESPESAS DE CAPITAL (XIV)", SQL, Despesa({"4%"}, {"4%"})},
        {"DESP_ADM", 3, {3, 0, 0, 0}, "TOTAL DAS DESPESAS DA ADMINISTRAÇÃO RPPS (XV) = (XIII + XIV)", SOMA},
        {"DESP_ADM", 4, {4, 0, 0, 0}, "RESULTADO DA ADMINISTRAÇÃO RPPS (XVI) = (XII – XV)", SOMA},
    };
    // clang-format on
}

} // namespace fiscal_reports::rreo4
