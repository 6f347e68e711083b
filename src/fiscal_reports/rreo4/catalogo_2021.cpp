// RREO annex 4 of 2021: its own codes, most masks those of a 2020 line, and the benefits kept by the Treasury,
// which are stored and printed with zeros (no query of the court's layout serves them).
#include "fiscal_reports/rreo4/catalogo.h"

namespace fiscal_reports::rreo4 {
namespace {

Medida De2020(const char* grupo, int codigo) {
    const Catalogo4 linhas = Junta(Comuns2020(), PlanoP2020());
    return std::ranges::find_if(
               linhas,
               [&](const Linha<Medida>& linha) { return qstrcmp(linha.grupo, grupo) == 0 && linha.codigo == codigo; })
        ->medida;
}

Medida Receita2020(int codigo) {
    return De2020("RECEITA", codigo);
}

} // namespace

Catalogo4 Comuns2021() {
    // clang-format off
    return {
        {"RECEITA", 2, {1, 1, 0, 0}, "  Receita de Contribuições dos Segurados", SOMA},
        {"RECEITA", 3, {1, 1, 1, 10}, "    Ativo", SQL,
         Receita({"1218.01.1%", "1218.01.4%", "1218.02.1%", "1218.02.4%"})},
        {"RECEITA", 4, {1, 1, 1, 20}, "    Inativo", SQL,
         Receita({"1218.01.2%", "1218.01.5%", "1218.02.2%", "1218.02.5%"})},
        {"RECEITA", 5, {1, 1, 1, 30}, "    Pensionista", SQL,
         Receita({"1218.01.3%", "1218.01.6%", "1218.02.3%", "1218.02.6%"})},
        {"RECEITA", 6, {1, 2, 0, 0}, "  Receita de Contribuições Patronais", SOMA},
        {"RECEITA", 7, {1, 2, 1, 10}, "    Ativo", SQL, Receita2020(13)},
        {"RECEITA", 8, {1, 2, 1, 20}, "    Inativo", SQL, Receita2020(14)},
        {"RECEITA", 9, {1, 2, 1, 30}, "    Pensionista", SQL, Receita2020(15)},
        {"RECEITA", 10, {1, 3, 0, 0}, "  Receita Patrimonial", SOMA},
        {"RECEITA", 11, {1, 3, 1, 10}, "    Receitas Imobiliárias", SQL, Receita2020(21)},
        {"RECEITA", 12, {1, 3, 2, 20}, "    Receitas de Valores Mobiliários", SQL, Receita2020(22)},
        {"RECEITA", 13, {1, 3, 3, 30}, "    Outras Receitas Patrimoniais", SQL, Receita2020(23)},
        {"RECEITA", 14, {1, 4, 0, 0}, "  Receita de Serviços", SQL, Receita2020(24)},
        {"RECEITA", 15, {1, 5, 0, 0}, "  Outras Receitas Correntes", SOMA},
        {"RECEITA", 16, {1, 5, 1, 0}, "    Compensação Previdenciária entre os Regimes", SQL, Receita({"1990.03.1%"})},
        // As the court's 2021 layout has it: only 1990.03.1% of the compensation is excepted.
        {"RECEITA", 18, {1, 5, 3, 0}, "    Demais Receitas Correntes", SQL,
         Receita({{"19%*", "2___.__._.2%", "2___.__._.4%", "2___.__._.5%", "2___.__._.6%", "2___.__._.7%",
                   "2___.__._.8%"},
                  {"1990.03.1%", "1990.01.1%*"}})},
        {"RECEITA", 20, {2, 1, 0, 0}, "  Alienação de Bens, Direitos e Ativos", SQL, Receita2020(30)},
        {"RECEITA", 21, {2, 2, 0, 0}, "  Amortização de Empréstimos", SQL, Receita2020(31)},
        {"RECEITA", 22, {2, 3, 0, 0}, "  Outras Receitas de Capital", SQL, Receita2020(32)},

        {"DESPESA", 1, {3, 1, 0, 0}, "  Benefícios - Civil", SOMA},
        {"DESPESA", 2, {3, 1, 1, 0}, "    Aposentadorias", SQL, De2020("DESPESA", 2)},
        {"DESPESA", 3, {3, 1, 2, 0}, "    Pensões por Morte", SQL, De2020("DESPESA", 3)},
        {"DESPESA", 4, {3, 2, 0, 0}, "  Outras Despesas Previdenciárias", SOMA},
        {"DESPESA", 5, {3, 2, 1, 0}, "    Compensação Previdencíaria entre os Regimes", SQL, De2020("DESPESA", 10)},
        {"DESPESA", 6, {3, 2, 2, 0}, "    Demais Despesas Previdenciárias", SQL,
         Despesa(Mascara({"3.1%"}, {"3.1.90%"}), Mascara({"3.1%"}, {"3.1.90%"}),
                 Mascara({"3.1.90.91.99%", "3.1.90.92.99%", "3.1.90.94.99%"}) | Mascara({"3.1%"}, {"3.1.90%"}),
                 Mascara({"3.1.90.91.99%", "3.1.90.92.99%", "3.1.90.94.99%"}) |
                     Mascara({"3.1.90%"}, {"3.1.90.01%", "3.1.90.03%", "3.1.90.91%", "3.1.90.92%", "3.1.90.94%"}) |
                     M28())},
    };
    // clang-format on
}

Catalogo4 PlanoP2021() {
    // clang-format off
    return {
        {"RECEITA", 1, {1, 0, 0, 0}, "RECEITAS CORRENTES (I) ", SOMA},
        {"RECEITA", 17, {1, 5, 2, 0}, "    Aportes Periódicos para Amortização de Déficit Atuarial do RPPS (II) ", SQL,
         Receita2020(27)},
        {"RECEITA", 19, {2, 0, 0, 0}, "RECEITAS DE CAPITAL (III) ", SOMA},
        {"RECEITA", 23, {3, 0, 0, 0}, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS RPPS - (IV) = (I + III - II) ", SOMA},
        {"DESPESA", 7, {4, 0, 0, 0}, "TOTAL DAS DESPESAS DO FUNDO EM CAPITALIZAÇÃO (V) ", SOMA},
        {"DESPESA", 8, {5, 0, 0, 0}, "RESULTADO PREVIDENCIÁRIO - FUNDO EM CAPITALIZAÇÃO (VI) = (IV – V) ", SOMA},
        {"RPPS_ANT", 2, {6, 0, 0, 0}, "VALOR ", SQL},
        {"RPPS_ORC", 1, {7, 0, 0, 0}, "VALOR ", SQL},
        {"APORTE", 1, {8, 0, 0, 0}, "Plano de Amortização - Contribuição Patronal Suplementar ", SQL,
         De2020("APORTE", 1)},
        {"APORTE", 2, {8, 0, 0, 0}, "Plano de Amortização - Aporte Periódico de Valores Predefinidos ", SQL},
        {"APORTE", 3, {8, 0, 0, 0}, "Outros Aportes para o RPPS ", SQL, De2020("APORTE", 3)},
        {"APORTE", 4, {8, 0, 0, 0}, "Recursos para Cobertura de Déficit Financeiro ", SQL, De2020("APORTE", 4)},
        {"DIREITO_RPPS", 1, {9, 0, 0, 0}, "Caixa e Equivalentes de Caixa ", SQL, Contas({"1111106%", "1111150%"})},
        {"DIREITO_RPPS", 2, {9, 0, 0, 0}, "Investimentos e Aplicações ", SQL, De2020("DIREITO_RPPS", 2)},
        {"DIREITO_RPPS", 3, {9, 0, 0, 0}, "Outros Bens e Direitos ", SQL, De2020("DIREITO_RPPS", 3)},
        {"REC_PREV_TES", 1, {10, 0, 0, 0}, "Contribuições dos Servidores ", SQL},
        {"REC_PREV_TES", 2, {10, 0, 0, 0}, "Demais Receitas Previdenciárias ", SQL},
        {"REC_PREV_TES", 3, {10, 0, 0, 0}, "TOTAL DAS RECEITAS (BENEFÍCIOS MANTIDOS PELO TESOURO) (XVII) ", SOMA},
        {"DES_PREV_TES", 1, {11, 0, 0, 0}, "Aposentadorias  ", SQL},
        {"DES_PREV_TES", 2, {11, 0, 0, 0}, "Pensões ", SQL},
        {"DES_PREV_TES", 3, {11, 0, 0, 0}, "Outras Despesas Previdenciárias", SQL},
        {"DES_PREV_TES", 4, {11, 0, 0, 0}, "TOTAL DAS DESPESAS (BENEFÍCIOS MANTIDOS PELO TESOURO) (XVIII) ", SOMA},
        {"DES_PREV_TES", 5, {12, 0, 0, 0}, "RESULTADO DOS BENEFÍCIOS MANTIDOS PELO TESOURO (XIX) = (XVII - XVIII) ",
         SOMA},
    };
    // clang-format on
}

Catalogo4 PlanoF2021() {
    // clang-format off
    return {
        {"RECEITA", 1, {1, 0, 0, 0}, "RECEITAS CORRENTES (VII) ", SOMA},
        {"RECEITA", 19, {2, 0, 0, 0}, "RECEITAS DE CAPITAL (VIII) ", SOMA},
        {"RECEITA", 23, {3, 0, 0, 0}, "TOTAL DAS RECEITAS DO FUNDO EM REPARTIÇÃO (IX) = (VII + VIII) ", SOMA},
        {"DESPESA", 7, {4, 0, 0, 0}, "TOTAL DAS DESPESAS DO FUNDO EM REPARTIÇÃO (X) ", SOMA},
        {"DESPESA", 8, {5, 0, 0, 0}, "RESULTADO PREVIDENCÍARIO - FUNDO EM REPARTIÇÃO (XI) = (IX - X) ", SOMA},
        {"APORTE", 1, {6, 0, 0, 0}, "Recursos para Cobertura de Insuficiências Financeiras ", SQL,
         Contas({"451320101%", "451320199%"})},
        {"APORTE", 2, {6, 0, 0, 0}, "Recursos para Formação de Reserva ", SQL, Contas({})},
        {"REC_ADM", 1, {7, 0, 0, 0}, "Receitas Correntes ", SQL, Receita({"1%", "7%"})},
        {"REC_ADM", 2, {7, 0, 0, 0}, "TOTAL DAS RECEITAS DA ADMINISTRAÇÃOP RPPS (XII) ", SOMA},
        {"DESP_ADM", 1, {8, 0, 0, 0}, "Despesas Correntes (XIII) ", SOMA},
        {"DESP_ADM", 2, {8, 0, 0, 0}, "  Pessoal e Encargos Sociais ", SQL, Despesa({"3.1%"}, {"3.1%"})},
        {"DESP_ADM", 3, {8, 0, 0, 0}, "  Demais Despesas Correntes ", SQL, Despesa({"3.2%", "3.3%"}, {"3.2%", "3.3%"})},
        {"DESP_ADM", 4, {8, 0, 0, 0}, "Despesas de Capital (XIV) ", SQL, Despesa({"4%"}, {"4%"})},
        {"DESP_ADM", 5, {8, 0, 0, 0}, "TOTAL DAS DESPESAS DA ADMINISTRAÇÃO RPPS (XV) = (XIII) + (XIV) ", SOMA},
        {"DESP_ADM", 6, {8, 0, 0, 0}, "RESULTADO DA ADMINISTRAÇÃO RPPS (XVI) = (XII-XV) ", SOMA},
    };
    // clang-format on
}

} // namespace fiscal_reports::rreo4
