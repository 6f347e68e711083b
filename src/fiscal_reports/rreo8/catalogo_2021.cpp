// RREO annex 8 of 2021 in the national layout: the court's lines of the new FUNDEB, with its complements of the
// Union VAAF and VAAT, and what each "SQL" line takes. NIVEL_1 runs through the whole annex. The restos, the surplus
// and the cash lines are measured by their code (Quantias); line 105 is its formula.
#include "fiscal_reports/rreo8/catalogo.h"

namespace fiscal_reports::rreo8 {
namespace {

// A transfer of the FNDE with its application revenue, under its own source.
Medida DoFnde(const char* transferencia, const char* fonte) {
    return Receita(Codre({transferencia, "2418.05%", "1321%"}) && FonteDaReceita({fonte}));
}

// The FUNDEB's receipts of one of its parts: the transfer or its application revenue, under the part's sources.
Medida DoFundeb(const char* codigo, std::initializer_list<const char*> fontes) {
    return Receita(Codre({codigo}) && FonteDaReceita(fontes));
}

// The expense of the FUNDEB that line 48 (16) counts: the VAAT complement.
const CondicaoDeDespesa kVaat = Fonte({"1.118%", "1.119%", "1.129%"});

} // namespace

Catalogo8 LinhasDe2021() {
    const CondicaoDeDespesa creche = P_INF && Zuva({"CR"});
    const CondicaoDeDespesa preEscola = P_INF && Zuva({"PE"});
    // clang-format off
    Catalogo8 linhas{
        {"RECEITA_IMPOSTOS", 1, {1, 0, 0}, "1- RECEITA DE IMPOSTOS", SOMA},
        {"RECEITA_IMPOSTOS", 2, {1, 1, 0}, "  1.1- Receita Resultante do Imposto sobre a Propriedade Predial e Territorial Urbana – IPTU", SQL, Receita(Codre({"1118.01.1%"}))},
        {"RECEITA_IMPOSTOS", 3, {1, 2, 0}, "  1.2- Receita Resultante do Imposto sobre Transmissão Inter Vivos – ITBI", SQL, Receita(Codre({"1118.01.4%"}))},
        {"RECEITA_IMPOSTOS", 4, {1, 3, 0}, "  1.3- Receita Resultante do Imposto sobre Serviços de Qualquer Natureza – ISS", SQL, Receita(Codre({"1118.02.3%", "1118.02.4%"}))},
        {"RECEITA_IMPOSTOS", 5, {1, 4, 0}, "  1.4- Receita Resultante do Imposto de Renda Retido na Fonte – IRRF", SQL, Receita(Codre({"1113.03.%"}))},
        {"RECEITA_IMPOSTOS", 6, {2, 0, 0}, "2- RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS", SOMA},
        {"RECEITA_IMPOSTOS", 7, {2, 1, 0}, "  2.1- Cota-Parte FPM", SOMA},
        {"RECEITA_IMPOSTOS", 8, {2, 1, 1}, "    2.1.1- Parcela referente à CF, art. 159, I, alínea B", SQL, Receita(Codre({"1718.01.2.1%"}))},
        {"RECEITA_IMPOSTOS", 9, {2, 1, 2}, "    2.1.2- Parcela referente à CF, art. 159, I, alínea D e E", SQL, Receita(Codre({"1718.01.3.1%", "1718.01.4.1%"}))},
        {"RECEITA_IMPOSTOS", 10, {2, 2, 0}, "  2.2- Cota-Parte ICMS", SQL, Receita(Codre({"1728.01.1.1%"}))},
        {"RECEITA_IMPOSTOS", 11, {2, 3, 0}, "  2.3- Cota-Parte IPI-Exportação", SQL, Receita(Codre({"1728.01.3.1%"}))},
        {"RECEITA_IMPOSTOS", 12, {2, 5, 0}, "  2.4- Cota-Parte ITR", SQL, Receita(Codre({"1718.01.5.1%"}))},
        {"RECEITA_IMPOSTOS", 13, {2, 6, 0}, "  2.5- Cota-Parte IPVA", SQL, Receita(Codre({"1728.01.2.1%"}))},
        {"RECEITA_IMPOSTOS", 14, {2, 7, 0}, "  2.6- Cota-Parte IOF-Ouro", SQL, Receita(Codre({"1718.01.8.1%"}))},
        // No sheet has such a code: the court's line is always zero.
        {"RECEITA_IMPOSTOS", 15, {2, 7, 0}, "  2.7- Compensações Financeiras Provenientes de Impostos e Transferências Constitucionais", SQL, Receita(Codre({"-1%"}))},
        {"RECEITA_IMPOSTOS", 16, {3, 0, 0}, "3- TOTAL DA RECEITA DE IMPOSTOS (1 + 2)", SOMA},
        // The FUNDEB deduction sheets themselves, their forecast, its changes and their collections negated.
        {"RECEITA_IMPOSTOS", 17, {4, 0, 0}, "4 - TOTAL DESTINADO AO FUNDEB - 20% DE ((2.1.1) + (2.2) + (2.3) + (2.4) + (2.5))", SQL, {.receita = Codre({"95%", "97%"}), .deducoes = Deducoes::Nenhuma, .sinal = -1}},
        {"RECEITA_IMPOSTOS", 18, {5, 0, 0}, "5 - VALOR MÍNIMO A SER APLICADO ALÉM DO VALOR DESTINADO AO FUNDEB - 5% DE ((2.1.1) + (2.2) + (2.3) + (2.4) + (2.5)) + 25% DE ((1.1) + (1.2) + (1.3) + (1.4) + (2.1.2) + (2.6) + (2.7))", SOMA},
        {"RECEITA_FUNDEB", 19, {6, 0, 0}, "6 - RECEITAS RECEBIDAS DO FUNDEB", SOMA},
        {"RECEITA_FUNDEB", 20, {6, 1, 0}, "  6.1 - FUNDEB - Impostos e Transferências de Impostos ", SOMA},
        {"RECEITA_FUNDEB", 21, {6, 1, 1}, "    6.1.1 - Principal", SQL, Receita(Codre({"1758.01.1.1%"}))},
        {"RECEITA_FUNDEB", 22, {6, 1, 2}, "    6.1.2 - Rendimentos de Aplicação Financeira", SQL, DoFundeb("1321%", {"1.112%", "1.113%", "1.116%", "1.151%"})},
        {"RECEITA_FUNDEB", 23, {6, 2, 0}, "  6.2 - FUNDEB - Complementação da União - VAAF", SOMA},
        {"RECEITA_FUNDEB", 24, {6, 2, 1}, "    6.2.1 - Principal", SQL, DoFundeb("1718.09.1.1%", {"1.114%", "1.115%", "1.117%"})},
        {"RECEITA_FUNDEB", 25, {6, 2, 2}, "    6.2.2 - Rendimentos de Aplicação Financeira", SQL, DoFundeb("1321%", {"1.114%", "1.115%", "1.117%"})},
        {"RECEITA_FUNDEB", 26, {6, 3, 0}, "  6.3 - FUNDEB - Complementação da União - VAAT", SOMA},
        {"RECEITA_FUNDEB", 27, {6, 3, 1}, "    6.3.1 - Principal", SQL, DoFundeb("1718.09.1.1%", {"1.118%", "1.119%", "1.129%"})},
        {"RECEITA_FUNDEB", 28, {6, 3, 2}, "    6.3.2 - Rendimentos de Aplicação Financeira", SQL, DoFundeb("1321%", {"1.118%", "1.119%", "1.129%"})},
        {"RECEITA_FUNDEB", 29, {7, 0, 0}, "7 - RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB (6.1.1 - 4)", SOMA},
        {"RECURSOS_RECEBIDOS", 30, {8, 1, 0}, "8 - TOTAL DOS RECURSOS DE SUPERÁVIT ", SOMA},
        {"RECURSOS_RECEBIDOS", 31, {8, 1, 1}, "  8.1 - SUPERÁVIT DO EXERCÍCIO IMEDIATAMENTE ANTERIOR", SQL},
        {"RECURSOS_RECEBIDOS", 32, {8, 1, 2}, "  8.2 - SUPERÁVIT RESIDUAL DE OUTROS EXERCÍCIOS ", SQL},
        {"RECURSOS_RECEBIDOS", 33, {9, 1, 0}, "9 -  TOTAL DOS RECURSOS DO FUNDEB DISPONÍVEIS PARA UTILIZAÇÃO (6 +8) ", SOMA},
        {"DESPESA_REC_FUNDEB", 34, {10, 0, 0}, "10 - PROFISSIONAIS DA EDUCAÇÃO BÁSICA", SOMA},
        {"DESPESA_REC_FUNDEB", 35, {10, 1, 0}, "  10.1 - Educação Infantil ", SOMA},
        {"DESPESA_REC_FUNDEB", 36, {10, 1, 1}, "    10.1.1 - Creche", SQL, Despesa(creche && S_60_21)},
        {"DESPESA_REC_FUNDEB", 37, {10, 1, 2}, "    10.1.2 - Pré - Escola", SQL, Despesa(preEscola && S_60_21)},
        {"DESPESA_REC_FUNDEB", 38, {10, 2, 0}, "  10.2 - Ensino Fundamental", SQL, Despesa(P_FUND && S_60_21)},
        {"DESPESA_REC_FUNDEB", 39, {11, 0, 0}, "11. OUTRAS DESPESAS", SOMA},
        {"DESPESA_REC_FUNDEB", 40, {11, 1, 0}, "  11.1 - Educação Infantil ", SOMA},
        {"DESPESA_REC_FUNDEB", 41, {11, 1, 1}, "    11.1.1 - Creche", SQL, Despesa(creche && S_40_21)},
        {"DESPESA_REC_FUNDEB", 42, {11, 1, 2}, "    11.1.2 - Pré - Escola", SQL, Despesa(preEscola && S_40_21)},
        {"DESPESA_REC_FUNDEB", 43, {11, 2, 0}, "  11.2 - Ensino Fundamental", SQL, Despesa(P_FUND && S_40_21)},
        {"DESPESA_REC_FUNDEB", 44, {12, 0, 0}, "12. TOTAL DAS DESPESAS COM RECURSOS DO FUNDEB (10 + 11)", SOMA},
        {"DESPESA_FUNDEB", 45, {13, 0, 0}, "13 - Total das Despesas do FUNDEB com Profissionais da Educação Básica ", SQL, Despesa(P_TODOS && Fonte({"1.112%", "1.114%", "1.116.0060", "1.117.0060", "1.118%", "1.129.0060"}))},
        {"DESPESA_FUNDEB", 46, {14, 0, 0}, "14 - Total das Despesas custeadas com FUNDEB - Impostos e Transferências de Impostos ", SQL, Despesa(P_TODOS && Fonte({"1.112%", "1.113%", "1.116%"}))},
        {"DESPESA_FUNDEB", 47, {15, 0, 0}, "15 - Total das Despesas custeadas com FUNDEB - Complementação da União - VAAF ", SQL, Despesa(P_TODOS && Fonte({"1.114%", "1.115%", "1.117%"}))},
        {"DESPESA_FUNDEB", 48, {16, 0, 0}, "16 - Total das Despesas custeadas com FUNDEB - Complementação da União - VAAT ", SQL, Despesa(P_TODOS && kVaat)},
        {"DESPESA_FUNDEB", 49, {17, 0, 0}, "17 - Total das Despesas custeadas com FUNDEB - Complementação da União - VAAT aplicadas na Educação Infantil ", SQL, Despesa(P_INF && Zuva({"CR", "PE"}) && kVaat)},
        {"DESPESA_FUNDEB", 50, {18, 0, 0}, "18 - Total das Despesas custeadas com FUNDEB - Complementação da União - VAAT aplicadas em Despesa de Capital ", SQL, Despesa(P_TODOS && Catec({"4%"}) && kVaat)},
        {"INDICADOR_FUNDEB_212", 51, {19, 0, 0}, "19 - Mínimo de 70% do FUNDEB na Remuneração dos Profissionais da Educação Básica ", SOMA},
        {"INDICADOR_FUNDEB_212", 52, {20, 0, 0}, "20 - Percentual de 50% da Complementação da União ao FUNDEB (VAAT) na Educação Infantil ", SOMA},
        {"INDICADOR_FUNDEB_212", 53, {21, 0, 0}, "21 - Mínimo de 15% da Complementação da União ao FUNDEB - VAAT em Despesa de Capital ", SOMA},
        {"INDICADOR_FUNDEB_212", 54, {22, 0, 0}, "22 - Total da Receita Recebida e não Aplicada no Exercício ", SOMA},
        {"INDICADOR_FUNDEB_25", 55, {23, 0, 0}, "23 - Total das Despesas Custeadas com Superávit do FUNDEB ", SOMA},
        {"INDICADOR_FUNDEB_25", 56, {23, 1, 0}, "  23.1 - Total das Despesas custeadas com FUNDEB - Impostos e Transferências de Impostos ", SQL},
        {"INDICADOR_FUNDEB_25", 57, {23, 2, 0}, "  23.2 - Total das Despesas custeadas com FUNDEB - Complementação da União (VAAF + VAAT) ", SQL},
        {"TIPICAS_MDE", 58, {24, 0, 0}, "24. EDUCAÇÃO INFANTIL", SOMA},
        {"TIPICAS_MDE", 59, {24, 1, 0}, "  24.1 - Creche", SQL, Despesa(creche && S_IMP)},
        {"TIPICAS_MDE", 60, {24, 2, 0}, "  24.2 - Pré-escola", SQL, Despesa(preEscola && S_IMP)},
        {"TIPICAS_MDE", 61, {25, 0, 0}, "25. ENSINO FUNDAMENTAL", SQL, Despesa(P_FUND && S_IMP)},
        {"TIPICAS_MDE", 62, {26, 0, 0}, "26. TOTAL DAS DESPESAS COM AÇÕES TÍPICAS DE MDE (24 + 25)", SOMA},
        {"DESPESA_LIMITE", 63, {27, 0, 0}, "27 - TOTAL DAS DESPESAS DE MDE CUSTEADAS COM RECURSOS DE IMPOSTOS  (FUNDEB E RECEITAS DE IMPOSTOS) = (L14 (d ou e) + L26 (d ou e) + L23.1 (t)) ", SOMA},
        {"DESPESA_LIMITE", 64, {28, 0, 0}, "28. (-) RESULTADOS LÍQUIDOS DAS TRANSFERÊNCIAS DO FUNDEB = (L7)", SOMA},
        {"DESPESA_LIMITE", 65, {29, 0, 0}, "29. (-) RESTOS A PAGAR NÃO PROCESSADOS INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA DE RECURSOS DO FUNDEB IMPOSTOS  = (L14h)", SOMA},
        {"DESPESA_LIMITE", 66, {30, 0, 0}, "30. (-) RESTOS A PAGAR NÃO PROCESSADOS INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE IMPOSTOS", SOMA},
        {"DESPESA_LIMITE", 67, {31, 0, 0}, "31. (-) CANCELAMENTO, NO EXERCÍCIO, DE RESTOS A PAGAR INSCRITOS COM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE IMPOSTOS  VINCULADOS AO ENSINO = (L34.1(ac) + L34.2(ac))", SOMA},
        {"DESPESA_LIMITE", 68, {32, 0, 0}, "32. TOTAL DAS DESPESAS PARA FINS DE LIMITE (27 - (28 + 29 + 30 + 31)) ", SOMA},
        {"LIMITE_CONSTITUCIONAL", 69, {33, 0, 0}, "33. APLICAÇÃO EM MDE SOBRE A RECEITA RESULTANTE DE IMPOSTOS ", SOMA},
        {"RESTOS", 70, {34, 0, 0}, "34 - RESTOS A PAGAR DE DESPESAS COM MDE", SOMA},
        {"RESTOS", 71, {34, 1, 0}, "  34.1 - Executadas com Recursos de Impostos e Transferências de Impostos", SQL},
        {"RESTOS", 72, {34, 2, 0}, "  34.2 - Executadas com Recursos do FUNDEB - Impostos", SQL},
        {"RESTOS", 73, {34, 3, 0}, "  34.3 - Executadas com Recursos do FUNDEB - Complementação da União (VAAT + VAAF)", SQL},
        {"RECEITA_ADICIONAIS", 74, {35, 0, 0}, "35 - RECEITA DE TRANSFERÊNCIA DO FNDE (INCLUINDO RENDIMENTOS DE APLICAÇÃO FINANCEIRA", SOMA},
        {"RECEITA_ADICIONAIS", 75, {35, 1, 0}, "  35.1 - Salário Educação", SQL, DoFnde("1718.05.1.1%", "1.120%")},
        {"RECEITA_ADICIONAIS", 76, {35, 2, 0}, "  35.2 - PDDE", SQL, DoFnde("1718.05.2.1%", "1.121%")},
        {"RECEITA_ADICIONAIS", 77, {35, 3, 0}, "  35.3 - PNAE", SQL, DoFnde("1718.05.3.1%", "1.122%")},
        {"RECEITA_ADICIONAIS", 78, {35, 4, 0}, "  35.4 - PNATE", SQL, DoFnde("1718.05.4.1%", "1.123%")},
        {"RECEITA_ADICIONAIS", 79, {35, 5, 0}, "  35.5 - Outras Transferências do FNDE", SQL, Receita((Codre({"1718.05%"}, {"1718.05.1.1%", "1718.05.2.1%", "1718.05.3.1%", "1718.05.4.1%"}) || Codre({"2418.05%", "1321%"})) && FonteDaReceita({"1.124%"}))},
        {"RECEITA_ADICIONAIS", 80, {36, 0, 0}, "36 - RECEITAS DE TRANSFERÊNCIAS DE CONVÊNIOS", SQL, Receita(Codre({"1718.10.2.1%", "1728.10.2.1%", "1738.10.2.1%", "2418.10.2.1%", "2428.10.2.1%", "2438.10.2.1%", "1321%"}) && FonteDaReceita({"1.125%"}))},
        {"RECEITA_ADICIONAIS", 81, {37, 0, 0}, "37 - RECEITA DE ROYALTIES DESTINADOS À EDUCAÇÃO", SQL, ComTodasAsDeducoes(FonteDaReceita({"1.140%"}), FonteDaReceita({"1.140%"}))},
        {"RECEITA_ADICIONAIS", 82, {38, 0, 0}, "38 - RECEITA DE OPERAÇÕES DE CRÉDITO VINCULADAS À EDUCAÇÃO", SQL, Receita(Codre({"2118.01.1.1%", "2128.01.1.1%", "1321%"}) && FonteDaReceita({"1.130%"}))},
        {"RECEITA_ADICIONAIS", 83, {39, 0, 0}, "39 - OUTRAS RECEITAS PARA FINANCIAMENTO DO ENSINO", SQL, ComTodasAsDeducoes(FonteDaReceita({"1.190%", "1.150%"}), FonteDaReceita({"1.190%", "1.150%"}))},
        {"RECEITA_ADICIONAIS", 84, {40, 0, 0}, "40 - TOTAL DAS RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO = (35 + 36 + 37 + 38 + 39)", SOMA},
        {"DESPESAS_RECEITAS", 85, {41, 0, 0}, "41 - EDUCAÇÃO INFANTIL", SOMA},
        {"DESPESAS_RECEITAS", 86, {41, 1, 0}, "  41.1 - Creche", SQL, Despesa(creche && S_OUTROS)},
        {"DESPESAS_RECEITAS", 87, {41, 2, 0}, "  41.2 - Pré - Escola", SQL, Despesa(preEscola && S_OUTROS)},
        {"DESPESAS_RECEITAS", 88, {42, 0, 0}, "42 - Ensino Fundamental", SQL, Despesa(P_FUND && S_OUTROS)},
        {"DESPESAS_RECEITAS", 89, {43, 0, 0}, "43 - Ensino Médio", SQL, Despesa(Programa({"12.362%"}))},
        {"DESPESAS_RECEITAS", 90, {44, 0, 0}, "44 - Ensino Superior", SQL, Despesa(Programa({"12.364%"}))},
        {"DESPESAS_RECEITAS", 91, {45, 0, 0}, "45 - Ensino Profissional Não Integrado ao Ensino Regular", SQL, Despesa(Programa({"12.363%"}))},
        {"DESPESAS_RECEITAS", 92, {46, 0, 0}, "46 - TOTAL DAS DESPESAS CUSTEADAS COM RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO (41 + 42 + 43 + 44 + 45)", SOMA},
        {"TOTAL_GERAL", 93, {47, 0, 0}, "47 - TOTAL GERAL DAS DESPESAS COM EDUCAÇÃO (12 + 26 + 46)", SOMA},
        {"TOTAL_GERAL", 94, {47, 1, 0}, "  47.1 - Despesas Correntes ", SOMA},
        {"TOTAL_GERAL", 95, {47, 1, 1}, "    47.1.1 - Pessoal Ativo", SQL, Despesa(P_EDUC && Catec({"3.1%"}, INATIVOS))},
        {"TOTAL_GERAL", 96, {47, 1, 2}, "    47.1.2 - Pessoal Inativo", SQL, Despesa(P_EDUC && Catec(INATIVOS))},
        {"TOTAL_GERAL", 97, {47, 1, 3}, "    47.1.3 - Transferências às instituições comunitárias, confessionais ou filantrópicas sem fins lucrativos", SQL, Despesa(P_EDUC && Catec({"3.3.50%"}))},
        {"TOTAL_GERAL", 98, {47, 1, 4}, "    47.1.4 - Outras Despesas Correntes", SQL, Despesa(P_EDUC && Catec({"3%"}, {"3.1%", "3.3.50%"}))},
        {"TOTAL_GERAL", 99, {47, 2, 0}, "  47.2 - Despesas de Capital", SOMA},
        // The court's pattern '4.__.50%' gives the group two digits, so that it fits no code of the chart
        // ("4.4.50.42.00"); the modality 50 of any capital group is meant.
        {"TOTAL_GERAL", 100, {47, 2, 1}, "    47.2.1 - Transferências às instituições comunitárias, confessionais ou filantrópicas sem fins lucrativos", SQL, Despesa(P_EDUC && Catec({"4._.50%"}))},
        {"TOTAL_GERAL", 101, {47, 2, 2}, "    47.2.2 - Outras Despesas de Capital", SQL, Despesa(P_EDUC && Catec({"4%"}, {"4._.50%"}))},
        {"DISPONIBILIDADE", 102, {48, 0, 0}, "48. DISPONIBILIDADE FINANCEIRA EM 31 DE DEZEMBRO DO EXERCÍCIO ANTERIOR", SQL},
        {"DISPONIBILIDADE", 103, {49, 0, 0}, "49. (+) INGRESSO DE RECURSOS ATÉ O BIMESTRE (orçamentário)", SQL},
        {"DISPONIBILIDADE", 104, {50, 0, 0}, "50. (-) PAGAMENTOS EFETUADOS ATÉ O BIMESTRE (orçamentário e restos a pagar)", SQL},
        // The court lists it as "SQL", but its formula decides.
        {"DISPONIBILIDADE", 105, {51, 0, 0}, "51. (=) DISPONIBILIDADE FINANCEIRA ATÉ O BIMESTRE", SQL, Nada()},
        {"DISPONIBILIDADE", 106, {52, 0, 0}, "52. (+) AJUSTES POSITIVOS (RETENÇÕES E OUTROS VALORES EXTRAORÇAMENTÁRIOS)", SQL},
        {"DISPONIBILIDADE", 107, {53, 0, 0}, "53. (-) AJUSTES NEGATIVOS (OUTROS VALORES EXTRAORÇAMENTÁRIOS)", SQL},
        {"DISPONIBILIDADE", 108, {54, 0, 0}, "54. (=) SALDO FINANCEIRO CONCILIADO (Saldo Bancário)", SOMA},
    };
    // clang-format on
    for (Linha<Medida>& linha : linhas)
        linha.impressao = "1";
    return linhas;
}

} // namespace fiscal_reports::rreo8
