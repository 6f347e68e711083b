// RREO annex 8 of 2019 and 2020 in the national layout, which PI also uses: the court's lines with what each "SQL"
// line takes. Revenue lines name their sheets (a deduction counts with the sheet that it reduces); expense lines
// name their sheets by the programme, the source and the school level.
#include "fiscal_reports/rreo8/catalogo.h"

namespace fiscal_reports::rreo8 {
namespace {

// A transfer of the FNDE: in 2019 its deductions are those of the transfer alone, not of the revenues 2418.05.1.
Medida DoFnde(bool em2019, const char* transferencia, const char* fonte) {
    if (em2019)
        return Receita(Codre({transferencia, "2418.05.1%"}) && FonteDaReceita({fonte}),
                       Codre({transferencia}) && FonteDaReceita({fonte}));
    return Receita(Codre({transferencia, "2418.05%"}) && FonteDaReceita({fonte}));
}

// The taxes' own sources of lines 24 to 26 of the table; in 2019 source 001 only when it is marked 'N'.
CondicaoDeDespesa DoTesouro(bool em2019) {
    if (em2019)
        return Fonte({"_.111%"}) || (Fonte({"_.001%"}) && Msc("N"));
    return Fonte({"_.111%", "_.001%"});
}

} // namespace

Catalogo8 LinhasNacionais(int ano) {
    const bool em2019 = ano == 2019;
    // clang-format off
    Catalogo8 linhas{
        {"RECEITA_IMPOSTOS", 1, {1, 0, 0}, "1- RECEITA DE IMPOSTOS", SOMA},
        {"RECEITA_IMPOSTOS", 2, {1, 1, 0}, "  1.1- Receita Resultante do Imposto sobre a Propriedade Predial e Territorial Urbana – IPTU", SOMA},
        {"RECEITA_IMPOSTOS", 3, {1, 1, 1}, "    1.1.1- IPTU", SQL, Receita(Codre({"1118.01.1.1%"}))},
        {"RECEITA_IMPOSTOS", 4, {1, 1, 2}, "    1.1.2- Multas, Juros de Mora, Dívida Ativa e Outros Encargos do IPTU", SQL, Receita(Codre({"1118.01.1%"}, {"1118.01.1.1%"}))},
        {"RECEITA_IMPOSTOS", 5, {1, 2, 0}, "  1.2- Receita Resultante do Imposto sobre Transmissão Inter Vivos – ITBI", SOMA},
        {"RECEITA_IMPOSTOS", 6, {1, 2, 1}, "    1.2.1- ITBI", SQL, Receita(Codre({"1118.01.4.1%"}))},
        {"RECEITA_IMPOSTOS", 7, {1, 2, 2}, "    1.2.2- Multas, Juros de Mora, Dívida Ativa e Outros Encargos do ITBI", SQL, Receita(Codre({"1118.01.4.%"}, {"1118.01.4.1%"}))},
        {"RECEITA_IMPOSTOS", 8, {1, 3, 0}, "  1.3- Receita Resultante do Imposto sobre Serviços de Qualquer Natureza – ISS", SOMA},
        {"RECEITA_IMPOSTOS", 9, {1, 3, 1}, "    1.3.1- ISS", SQL, em2019 ? Receita(Codre({"1118.02.3.1%"})) : Receita(Codre({"1118.02.3.1%", "1118.02.4.1%"}))},
        {"RECEITA_IMPOSTOS", 10, {1, 3, 2}, "    1.3.2- Multas, Juros de Mora, Dívida Ativa e Outros Encargos do ISS", SQL, em2019 ? Receita(Codre({"1118.02.3.%"}, {"1118.02.3.1%"})) : Receita(Codre({"1118.02.3%", "1118.02.4%"}, {"1118.02.3.1%", "1118.02.4.1%"}))},
        {"RECEITA_IMPOSTOS", 11, {1, 4, 0}, "  1.4- Receita Resultante do Imposto de Renda Retido na Fonte – IRRF", SQL, Receita(Codre({"1113.03.%"}))},
        {"RECEITA_IMPOSTOS", 12, {2, 0, 0}, "2- RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS", SOMA},
        {"RECEITA_IMPOSTOS", 13, {2, 1, 0}, "  2.1- Cota-Parte FPM", SOMA},
        {"RECEITA_IMPOSTOS", 14, {2, 1, 1}, "    2.1.1- Parcela referente à CF, art. 159, I, alínea b", SQL, Receita(Codre({"1718.01.2.1%"}))},
        {"RECEITA_IMPOSTOS", 15, {2, 1, 2}, "    2.1.2- Parcela referente à CF, art. 159, I, alínea d", SQL, Receita(Codre({"1718.01.3.1%"}))},
        {"RECEITA_IMPOSTOS", 16, {2, 1, 3}, "    2.1.3- Parcela referente à CF, art. 159, I, alínea e", SQL, Receita(Codre({"1718.01.4.1%"}))},
        {"RECEITA_IMPOSTOS", 17, {2, 2, 0}, "  2.2- Cota-Parte ICMS", SQL, Receita(Codre({"1728.01.1.1%"}))},
        {"RECEITA_IMPOSTOS", 18, {2, 3, 0}, "  2.3- ICMS-Desoneração – L.C. nº 87/1996", SQL, Receita(Codre({"1718.06.1.1%"}))},
        {"RECEITA_IMPOSTOS", 19, {2, 4, 0}, "  2.4- Cota-Parte IPI-Exportação", SQL, Receita(Codre({"1728.01.3.1%"}))},
        {"RECEITA_IMPOSTOS", 20, {2, 5, 0}, "  2.5- Cota-Parte ITR", SQL, Receita(Codre({"1718.01.5.1%"}))},
        {"RECEITA_IMPOSTOS", 21, {2, 6, 0}, "  2.6- Cota-Parte IPVA", SQL, Receita(Codre({"1728.01.2.1%"}))},
        {"RECEITA_IMPOSTOS", 22, {2, 7, 0}, "  2.7- Cota-Parte IOF-Ouro", SQL, Receita(Codre({"1718.01.8.1%"}))},
        {"RECEITA_IMPOSTOS", 23, {3, 0, 0}, "3- TOTAL DA RECEITA DE IMPOSTOS (1 + 2)", SOMA},
        {"RECEITA_FINANCIAMENTO", 24, {1, 0, 0}, "4- RECEITA DA APLICAÇÃO FINANCEIRA DE OUTROS RECURSOS DE IMPOSTOS VINCULADOS AO ENSINO", SQL, Receita(Codre({"1321%"}) && FonteDaReceita({"1.150%"}))},
        {"RECEITA_FINANCIAMENTO", 25, {2, 0, 0}, "5- RECEITA DE TRANSFERÊNCIAS DO FNDE", SOMA},
        {"RECEITA_FINANCIAMENTO", 26, {2, 1, 0}, "  5.1- Transferências do Salário-Educação", SQL, DoFnde(em2019, "1718.05.1.1%", "1.120%")},
        {"RECEITA_FINANCIAMENTO", 27, {2, 2, 0}, "  5.2- Transferências Diretas - PDDE", SQL, DoFnde(em2019, "1718.05.2.1%", "1.121%")},
        {"RECEITA_FINANCIAMENTO", 28, {2, 3, 0}, "  5.3- Transferências Diretas - PNAE", SQL, DoFnde(em2019, "1718.05.3.1%", "1.122%")},
        {"RECEITA_FINANCIAMENTO", 29, {2, 4, 0}, "  5.4 - Transferências Diretas - PNATE", SQL, DoFnde(em2019, "1718.05.4.1%", "1.123%")},
        {"RECEITA_FINANCIAMENTO", 30, {2, 5, 0}, "  5.5- Outras Transferências do FNDE", SQL, em2019 ? DoFnde(em2019, "1718.05.9.1%", "1.124%") : Receita((Codre({"1718.05%"}, {"1718.05.1.1%", "1718.05.2.1%", "1718.05.3.1%", "1718.05.4.1%"}) || Codre({"2418.05%"})) && FonteDaReceita({"1.124%"}))},
        {"RECEITA_FINANCIAMENTO", 31, {2, 6, 0}, "  5.6- Aplicação Financeira dos Recursos do FNDE", SQL, Receita(Codre({"1321%"}) && FonteDaReceita({"1.120%", "1.121%", "1.122%", "1.123%", "1.124%"}))},
        {"RECEITA_FINANCIAMENTO", 32, {3, 0, 0}, "6- RECEITA DE TRANSFERÊNCIAS DE CONVÊNIOS", SOMA},
        {"RECEITA_FINANCIAMENTO", 33, {3, 1, 0}, "  6.1- Transferências de Convênios", SQL, Receita(Codre({"1718.10.2.1%", "1728.10.2.1%", "1738.10.2.1%", "2418.10.2.1%", "2428.10.2.1%", "2438.10.2.1%"}) && FonteDaReceita({"1.125%"}))},
        {"RECEITA_FINANCIAMENTO", 34, {3, 2, 0}, "  6.2- Aplicação Financeira dos Recursos de Convênios", SQL, Receita(Codre({"1321%"}) && FonteDaReceita({"1.125%"}))},
        {"RECEITA_FINANCIAMENTO", 35, {4, 0, 0}, "7- RECEITA DE OPERAÇÕES DE CRÉDITO", SQL, Receita(Codre({"2118.01.1.1%", "2128.01.1.1%"}) && FonteDaReceita({"1.130%"}))},
        {"RECEITA_FINANCIAMENTO", 36, {5, 0, 0}, "8- OUTRAS RECEITAS PARA FINANCIAMENTO DO ENSINO", SQL, em2019 ? Receita(FonteDaReceita({"1.190%"})) : Receita(FonteDaReceita({"1.190%", "1.140%"}))},
        {"RECEITA_FINANCIAMENTO", 37, {6, 0, 0}, "9- TOTAL DAS RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO (4 + 5 + 6 + 7 + 8)", SOMA},
        {"RECEITA_FUNDEB", 38, {1, 0, 0}, "10- RECEITAS DESTINADAS AO FUNDEB", SOMA},
        {"RECEITA_FUNDEB", 39, {1, 1, 0}, "  10.1- Cota-Parte FPM Destinada ao FUNDEB – (20% de 2.1.1)", SQL, DestinadaAoFundeb("1718.01.2.1%")},
        {"RECEITA_FUNDEB", 40, {1, 2, 0}, "  10.2- Cota-Parte ICMS Destinada ao FUNDEB – (20% de 2.2)", SQL, DestinadaAoFundeb("1728.01.1.1%")},
        {"RECEITA_FUNDEB", 41, {1, 3, 0}, "  10.3- ICMS-Desoneração Destinada ao FUNDEB – (20% de 2.3)", SQL, DestinadaAoFundeb("1718.06.1.1%")},
        {"RECEITA_FUNDEB", 42, {1, 4, 0}, "  10.4- Cota-Parte IPI-Exportação Destinada ao FUNDEB – (20% de 2.4)", SQL, DestinadaAoFundeb("1728.01.3.1%")},
        {"RECEITA_FUNDEB", 43, {1, 5, 0}, "  10.5- Cota-Parte ITR Destinados ao FUNDEB – (20% de 2.5)", SQL, DestinadaAoFundeb("1718.01.5.1%")},
        {"RECEITA_FUNDEB", 44, {1, 6, 0}, "  10.6- Cota-Parte IPVA Destinada ao FUNDEB – (20% de 2.6)", SQL, DestinadaAoFundeb("1728.01.2.1%")},
        {"RECEITA_FUNDEB", 45, {2, 0, 0}, "11- RECEITAS RECEBIDAS DO FUNDEB", SOMA},
        {"RECEITA_FUNDEB", 46, {2, 1, 0}, "  11.1- Transferências de Recursos do FUNDEB", SQL, Receita(Codre({"1758.01.1.1%"}))},
        {"RECEITA_FUNDEB", 47, {2, 2, 0}, "  11.2- Complementação da União ao FUNDEB", SQL, Receita(Codre({"1718.09%"}))},
        {"RECEITA_FUNDEB", 48, {2, 3, 0}, "  11.3- Receita de Aplicação Financeira dos Recursos do FUNDEB", SQL, Receita(Codre({"1321.00.1.1%"}) && FonteDaReceita({"1.112%", "1.113%", "1.114%", "1.115%", "1.116%", "1.117%"}))},
        {"RECEITA_FUNDEB", 49, {3, 0, 0}, "12- RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB (11.1 – 10)", SQL, Nada()},
        {"DESPESA_FUNDEB", 50, {1, 0, 0}, "13- PAGAMENTO DOS PROFISSIONAIS DO MAGISTÉRIO", SOMA},
        {"DESPESA_FUNDEB", 51, {1, 1, 0}, "  13.1- Com Educação Infantil", SQL, Despesa(P_INF && Zuva({"CR", "PE"}) && S_60)},
        {"DESPESA_FUNDEB", 52, {1, 2, 0}, "  13.2- Com Ensino Fundamental", SQL, Despesa(P_FUND && S_60)},
        {"DESPESA_FUNDEB", 53, {2, 0, 0}, "14- OUTRAS DESPESAS", SOMA},
        {"DESPESA_FUNDEB", 54, {2, 1, 0}, "  14.1- Com Educação Infantil", SQL, Despesa(P_INF && Zuva({"CR", "PE"}) && S_40)},
        {"DESPESA_FUNDEB", 55, {2, 2, 0}, "  14.2- Com Ensino Fundamental", SQL, Despesa(P_FUND && S_40)},
        {"DESPESA_FUNDEB", 56, {3, 0, 0}, "15- TOTAL DAS DESPESAS DO FUNDEB (13 + 14)", SOMA},
        {"DEDUCAO_FUNDEB", 57, {1, 0, 0}, "16- RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA DE RECURSOS DO FUNDEB", SOMA},
        {"DEDUCAO_FUNDEB", 58, {1, 1, 0}, "  16.1 - FUNDEB 60%", SQL},
        {"DEDUCAO_FUNDEB", 59, {1, 2, 0}, "  16.2 - FUNDEB 40%", SQL},
        {"DEDUCAO_FUNDEB", 60, {2, 0, 0}, "17- DESPESAS CUSTEADAS COM O SUPERÁVIT FINANCEIRO, DO EXERCÍCIO ANTERIOR, DO FUNDEB", SOMA},
        {"DEDUCAO_FUNDEB", 61, {2, 1, 0}, "  17.1 - FUNDEB 60%", SQL},
        {"DEDUCAO_FUNDEB", 62, {2, 2, 0}, "  17.2 - FUNDEB 40%", SQL},
        {"DEDUCAO_FUNDEB", 63, {3, 0, 0}, "18- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE DO FUNDEB (16 + 17)", SOMA},
        {"INDICADOR_FUNDEB", 64, {3, 0, 0}, "19 - TOTAL DAS DESPESAS DO FUNDEB PARA FINS DE LIMITE (15 - 18)", SOMA},
        {"INDICADOR_FUNDEB", 65, {3, 1, 0}, "  19.1 - Mínimo de 60% do FUNDEB na Remuneração do Magistério1 (13 - (16.1 + 17.1)) / (11) x 100) %", SOMA},
        {"INDICADOR_FUNDEB", 66, {3, 2, 0}, "  19.2 - Máximo de 40% em Despesa com MDE, que não Remuneração do Magistério (14 - (16.2 + 17.2)) / (11) x 100) %", SOMA},
        {"INDICADOR_FUNDEB", 67, {3, 3, 1}, "  19.3 - Máximo de 5% não Aplicado no Exercício (100 - (19.1 +19.2)) %", SOMA},
        {"CONTROLE_RECURSOS", 68, {1, 0, 0}, em2019 ? "20 – RECURSOS RECEBIDOS DO FUNDEB EM 2018 QUE NÃO FORAM UTILIZADOS" : "20 – RECURSOS RECEBIDOS DO FUNDEB EM 2019 QUE NÃO FORAM UTILIZADOS", SQL},
        {"CONTROLE_RECURSOS", 69, {2, 0, 0}, em2019 ? "21 – DESPESAS CUSTEADAS COM O SALDO DO ITEM 20 ATÉ O 1º TRIMESTRE DE 2019" : "21 – DESPESAS CUSTEADAS COM O SALDO DO ITEM 20 ATÉ O 1º TRIMESTRE DE 2020", SQL},
        {"TIPICAS_MDE", 70, {1, 0, 0}, "22- EDUCAÇÃO INFANTIL", SOMA},
        {"TIPICAS_MDE", 71, {1, 1, 0}, "  22.1 - Creche", SOMA},
        {"TIPICAS_MDE", 72, {1, 1, 1}, "    22.1.1- Despesas Custeadas com Recursos do FUNDEB", SQL, Despesa(P_INF && Zuva({"CR"}) && S_FUNDEB)},
        {"TIPICAS_MDE", 73, {1, 1, 2}, "    22.1.2- Despesas Custeadas com Outros Recursos de Impostos", SQL, Despesa(P_INF && Zuva({"CR"}) && S_IMP)},
        {"TIPICAS_MDE", 74, {1, 2, 0}, "  22.2 - Pré-escola", SOMA},
        {"TIPICAS_MDE", 75, {1, 2, 1}, "    22.2.1- Despesas Custeadas com Recursos do FUNDEB", SQL, Despesa(P_INF && Zuva({"PE"}) && S_FUNDEB)},
        {"TIPICAS_MDE", 76, {1, 2, 2}, "    22.2.2- Despesas Custeadas com Outros Recursos de Impostos", SQL, Despesa(P_INF && Zuva({"PE"}) && S_IMP)},
        {"TIPICAS_MDE", 77, {2, 0, 0}, "23- ENSINO FUNDAMENTAL", SOMA},
        {"TIPICAS_MDE", 78, {2, 1, 0}, "  23.1- Despesas Custeadas com Recursos do FUNDEB", SQL, Despesa(P_FUND && S_FUNDEB)},
        {"TIPICAS_MDE", 79, {2, 2, 0}, "  23.2- Despesas Custeadas com Outros Recursos de Impostos", SQL, Despesa(P_FUND && S_IMP)},
        {"TIPICAS_MDE", 80, {3, 0, 0}, "24- ENSINO MÉDIO", SQL, Despesa(Programa({"12.362%"}) && DoTesouro(em2019))},
        {"TIPICAS_MDE", 81, {4, 0, 0}, "25- ENSINO SUPERIOR", SQL, Despesa(Programa({"12.364%"}) && DoTesouro(em2019))},
        {"TIPICAS_MDE", 82, {5, 0, 0}, "26- ENSINO PROFISSIONAL NÃO INTEGRADO AO ENSINO REGULAR", SQL, Despesa(Programa({"12.363%"}) && DoTesouro(em2019))},
        {"TIPICAS_MDE", 83, {6, 0, 0}, "27- OUTRAS", SQL, Despesa(Programa({"12%"}, {"12.362%", "12.363%", "12.364%"}) && Fonte({"_.001%"}) && Msc("N"))},
        {"TIPICAS_MDE", 84, {7, 0, 0}, "28- TOTAL DAS DESPESAS COM AÇÕES TÍPICAS DE MDE (22 + 23 + 24 + 25 + 26 + 27)", SOMA},
        {"DEDUCAO_LIMITE", 85, {1, 0, 0}, "29- RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB = (12)", SQL},
        {"DEDUCAO_LIMITE", 86, {2, 0, 0}, "30- DESPESAS CUSTEADAS COM A COMPLEMENTAÇÃO DO FUNDEB NO EXERCÍCIO", SQL},
        {"DEDUCAO_LIMITE", 87, {3, 0, 0}, "31- DESPESAS CUSTEADAS COM O SUPERÁVIT FINANCEIRO, DO EXERCÍCIO ANTERIOR, DO FUNDEB", SQL},
        {"DEDUCAO_LIMITE", 88, {4, 0, 0}, "32- DESPESAS CUSTEADAS COM O SUPERÁVIT FINANCEIRO, DO EXERCÍCIO ANTERIOR, DE OUTROS RECURSOS DE IMPOSTOS", SOMA},
        {"DEDUCAO_LIMITE", 89, {5, 0, 0}, "33- RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE IMPOSTOS VINCULADOS AO ENSINO", SQL},
        {"DEDUCAO_LIMITE", 90, {6, 0, 0}, "34- CANCELAMENTO, NO EXERCÍCIO, DE RESTOS A PAGAR INSCRITOS COM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE IMPOSTOS VINCULADOS AO ENSINO = (44 j)", SQL},
        {"DEDUCAO_LIMITE", 91, {7, 0, 0}, "35- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE CONSTITUCIONAL (29 + 30 + 31 + 32 + 33 + 34)", SQL},
        {"DEDUCAO_LIMITE", 92, {8, 0, 0}, "36- TOTAL DAS DESPESAS PARA FINS DE LIMITE ((22 + 23) – (35))", SQL},
        {"DEDUCAO_LIMITE", 93, {9, 0, 0}, "37- PERCENTUAL DE APLICAÇÃO EM MDE SOBRE A RECEITA LÍQUIDA DE IMPOSTOS ((36) / (3) x 100) % 6 - LIMITE CONSTITUCIONAL 25% ", SQL},
        {"FINANCIAMENTO_ENSINO", 94, {1, 0, 0}, "38- DESPESAS CUSTEADAS COM A APLICAÇÃO FINANCEIRA DE OUTROS RECURSOS DE IMPOSTOS VINCULADOS AO ENSINO", SQL, Despesa(Fonte({"_.150%"}))},
        {"FINANCIAMENTO_ENSINO", 95, {2, 0, 0}, "39- DESPESAS CUSTEADAS COM A CONTRIBUIÇÃO SOCIAL DO SALÁRIO-EDUCAÇÃO", SQL, Despesa(Fonte({"_.120%"}))},
        {"FINANCIAMENTO_ENSINO", 96, {3, 0, 0}, "40- DESPESAS CUSTEADAS COM OPERAÇÕES DE CRÉDITO", SQL, Despesa(Fonte({"_.130%"}))},
        {"FINANCIAMENTO_ENSINO", 97, {4, 0, 0}, "41- DESPESAS CUSTEADAS COM OUTRAS RECEITAS PARA FINANCIAMENTO DO ENSINO", SQL, Despesa(Fonte({"_.121%", "_.122%", "_.123%", "_.124%", "_.125%", "_.140%", "_.190%"}))},
        {"FINANCIAMENTO_ENSINO", 98, {5, 0, 0}, "42- TOTAL DAS DESPESAS CUSTEADAS COM RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO (38+ 39 + 40 + 41))", SOMA},
        {"FINANCIAMENTO_ENSINO", 99, {5, 0, 0}, "43- TOTAL GERAL DAS DESPESAS COM EDUCAÇÃO (28 + 42)", SOMA},
        {"RESTOS", 100, {1, 0, 0}, "44- RESTOS A PAGAR DE DESPESAS COM MDE", SOMA},
        {"RESTOS", 101, {1, 1, 0}, "  44.1 - Executadas com Recursos de Impostos Vinculados ao Ensino", SQL},
        {"RESTOS", 102, {1, 2, 0}, "  44.2 - Executadas com Recursos do FUNDEB", SQL},
        {"DISP_FINANCEIRA", 103, {1, 0, 0}, em2019 ? "45- DISPONIBILIDADE FINANCEIRA EM 31 DE DEZEMBRO DE 2018 " : "45- DISPONIBILIDADE FINANCEIRA EM 31 DE DEZEMBRO DE 2019 ", SQL},
        {"DISP_FINANCEIRA", 104, {2, 0, 0}, "46- (+) INGRESSO DE RECURSOS ATÉ O BIMESTRE (Orçamentário)", SQL},
        {"DISP_FINANCEIRA", 105, {3, 0, 0}, "47- (-) PAGAMENTOS EFETUADOS ATÉ O BIMESTRE", SOMA},
        {"DISP_FINANCEIRA", 106, {3, 1, 0}, "  47.1 (-) Orçamento do Exercício", SQL},
        {"DISP_FINANCEIRA", 107, {3, 2, 0}, "  47.2 (-) Restos a Pagar", SQL},
        {"DISP_FINANCEIRA", 108, {4, 0, 0}, "48- (+) RECEITA DE APLICAÇÃO FINANCEIRA DOS RECURSOS ATÉ O BIMESTRE", SQL},
        {"DISP_FINANCEIRA", 109, {5, 0, 0}, "49- (=) DISPONIBILIDADE FINANCEIRA ATÉ O BIMESTRE", SOMA},
        {"DISP_FINANCEIRA", 110, {6, 0, 0}, "50- (+) AJUSTES", SOMA},
        {"DISP_FINANCEIRA", 111, {6, 1, 0}, "  50.1 (+) Retenções", SQL},
        {"DISP_FINANCEIRA", 112, {6, 2, 0}, "  50.2 (-) Valores a recuperar", SQL},
        {"DISP_FINANCEIRA", 113, {6, 3, 0}, "  50.3 (+) Outros valores extraorçamentários", SQL},
        {"DISP_FINANCEIRA", 114, {6, 4, 0}, "  50.4 (+) Conciliação Bancária", SQL},
        {"DISP_FINANCEIRA", 115, {7, 0, 0}, "51- (=) SALDO FINANCEIRO CONCILIADO", SOMA},
    };
    // clang-format on
    for (Linha<Medida>& linha : linhas)
        linha.impressao = "1";
    return linhas;
}

} // namespace fiscal_reports::rreo8
