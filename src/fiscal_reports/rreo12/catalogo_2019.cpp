// RREO annex 12 of 2019: the revenues for the minimum and the additional ones, the health expense by group of nature,
// what is not computed, the percentage applied and the difference to the minimum; then, after the restos a pagar
// inscribed by year that the module inserts, the second batch of lines, numbered on.
#include "fiscal_reports/rreo12/catalogo.h"
#include "fiscal_reports/rreo12/percentual.h"

namespace fiscal_reports::rreo12 {
namespace {

Medida Receita(Mascara codigo) {
    return {.receita = {{std::move(codigo), std::nullopt}}};
}
Medida ReceitaDe(Mascara codigo, Mascara fonte) {
    return {.receita = {{std::move(codigo), std::move(fonte)}}};
}

const Programa kFuncao10{Mascara({"10%"})};

// The health expense of a category of the commitment.
Medida DaCategoria(const char* categoria) {
    return {.programa = kFuncao10, .categoria = Mascara({categoria})};
}
Medida DasFontes(Fontes fontes) {
    return {.programa = kFuncao10, .fontes = std::move(fontes)};
}
// By FUNCAO and SUBFUNCAO rather than by CFPRO.
Medida DaSubfuncao(QStringList subfuncoes, QStringList fora = {}) {
    return {.programa = Programa{
                .subfuncoesFora = std::move(fora), .funcao = Mascara({"10"}), .subfuncoes = std::move(subfuncoes)}};
}

const QStringList kSaude{"301", "302", "303", "304", "305", "306"};
const QStringList kInativos{"01", "03"};
const QStringList kCarryOver{"35", "36", "45", "46", "75", "76", "95", "96"};

Medida Inativos() {
    Medida medida = DasFontes({{Mascara({"_.001%"}), "N"}});
    medida.elementos = kInativos;
    return medida;
}
Medida OutrasAcoes(bool ro) {
    Medida medida = ro ? DasFontes({{Mascara({"_.001%"}), "N"}, {Mascara({"2.001%", "2.211%"})}})
                       : DasFontes({{Mascara({"_.001%"}), "N"}, {Mascara({"_.990%"})}});
    medida.elementosFora = kInativos;
    if (ro)
        medida.modalidadesFora = kCarryOver;
    return medida;
}
Medida DasModalidades(QStringList modalidades) {
    Medida medida = DasFontes({{Mascara({"_.001%", "_.211%"})}});
    medida.modalidades = std::move(modalidades);
    return medida;
}

// Goiás tells the sources by their earlier groups, FONGRUPO || FONCODIGO || VINGRUPO.
Medida DeGoias(Mascara grupos, std::optional<Mascara> categoria = std::nullopt) {
    return {.programa = kFuncao10, .categoria = std::move(categoria), .grupoDeFonte = std::move(grupos)};
}
const Mascara kGruposDaSaude({"114%", "131%", "121%", "125%", "190023%", "191027%", "112%", "100%", "102%"});

Medida DaCategoriaEmGoias(const char* categoria) {
    return DeGoias(kGruposDaSaude, Mascara({categoria}));
}
Medida InativosEmGoias() {
    Medida medida = DeGoias(Mascara({"102%"}));
    medida.elementos = {"01", "03", "05"};
    medida.programa->subfuncoesFora = {"241", "242", "243", "244", "511", "512",
                                       "451", "541", "542", "543", "544", "545"};
    return medida;
}
Medida DaModalidadeEmGoias(const char* modalidade) {
    Medida medida = DeGoias(Mascara({"_02%"}));
    medida.modalidades = {modalidade};
    return medida;
}

// The lines whose measure Goiás takes from its source groups and the commitment's CATEC.
void ParaGoias(Catalogo12& catalogo) {
    const std::map<int, Medida> deGoias{
        {30, DaCategoriaEmGoias("3.1%")},
        {31, DaCategoriaEmGoias("3.2%")},
        {32, DaCategoriaEmGoias("3.3%")},
        {34, DaCategoriaEmGoias("4.4%")},
        {35, DaCategoriaEmGoias("4.5%")},
        {36, DaCategoriaEmGoias("4.6%")},
        {38, InativosEmGoias()},
        {41, DeGoias(Mascara({"114%", "131%", "121%", "125%"}))},
        {42, DeGoias(Mascara({"190023%", "191027%"}))},
        {43, DeGoias(Mascara({"112%"}))},
        {44, DeGoias(Mascara({"102%"}), Mascara({"3.3.90.30.07%"}))},
        {46, DaModalidadeEmGoias("95")},
        {47, DaModalidadeEmGoias("96")},
    };
    for (Linha<Medida>& linha : catalogo) {
        if (const auto medida = deGoias.find(linha.codigo); medida != deGoias.end())
            linha.medida = medida->second;
    }
}

} // namespace

Catalogo12 LinhasDe2019(Leiaute leiaute, int bimestre) {
    const bool ro = leiaute == Leiaute::AntigoRondonia;
    const char* linha50 =
        bimestre == 6 ? "PERCENTUAL DE APLICAÇÃO EM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE SOBRE A RECEITA DE IMPOSTOS "
                        "LÍQUIDA E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS (VII%) = (VI(h) / IIIb x 100)6 - LIMITE "
                        "CONSTITUCIONAL"
                      : "PERCENTUAL DE APLICAÇÃO EM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE SOBRE A RECEITA DE IMPOSTOS "
                        "LÍQUIDA E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS (VII%) = (VI(i) / IIIb x 100)6 - LIMITE "
                        "CONSTITUCIONAL";
    const char* linha51 = bimestre == 6 ? "VALOR REFERENTE À DIFERENÇA ENTRE O VALOR EXECUTADO E O LIMITE MÍNIMO "
                                          "CONSTITUCIONAL [VI(h) - (15 x IIIb)/100]"
                                        : "VALOR REFERENTE À DIFERENÇA ENTRE O VALOR EXECUTADO E O LIMITE MÍNIMO "
                                          "CONSTITUCIONAL [VI(i) - (15 x IIIb)/100]";
    const auto encargos = [](std::initializer_list<const char*> finais) {
        QStringList padroes;
        for (const char* imposto : {"1112.01.1.", "1118.01.1.", "1118.01.4.", "1118.02.3.", "1113.03._."}) {
            for (const char* final : finais)
                padroes << QString("%1%2%").arg(imposto, final);
        }
        return Mascara::De(padroes);
    };
    // clang-format off
    Catalogo12 catalogo{
        {"RECEITA_APLICACAO", 1, {1, 0, 0}, "RECEITA DE IMPOSTOS LÍQUIDA (I)", SOMA, {}, "1"},
        {"RECEITA_APLICACAO", 2, {1, 1, 0}, "  Imposto Predial e Territorial Urbano - IPTU", SQL, Receita({"1118.01.1.1%"}), "1"},
        {"RECEITA_APLICACAO", 3, {1, 2, 0}, "  Imposto sobre Transmissão de Bens Intervivos - ITBI", SQL, Receita({"1118.01.4.1%"}), "1"},
        {"RECEITA_APLICACAO", 4, {1, 3, 0}, "  Imposto sobre Serviços de Qualquer Natureza - ISS", SQL, Receita({"1118.02.3.1%"}), "1"},
        {"RECEITA_APLICACAO", 5, {1, 4, 0}, "  Imposto de Renda Retido na Fonte - IRRF", SQL, Receita({"1113.03._.1%"}), "1"},
        {"RECEITA_APLICACAO", 6, {1, 5, 0}, "  Imposto Territorial Rural - ITR", SOMA, {}, "1"},
        {"RECEITA_APLICACAO", 7, {1, 6, 0}, "  Multas, Juros de Mora e Outros Encargos dos Impostos", SQL, Receita(encargos({"2", "5", "6"})), "1"},
        {"RECEITA_APLICACAO", 8, {1, 7, 0}, "  Dívida Ativa dos Impostos", SQL, Receita(encargos({"3"})), "1"},
        {"RECEITA_APLICACAO", 9, {1, 8, 0}, "  Multas, Juros de Mora e Outros Encargos da Dívida Ativa", SQL, Receita(encargos({"4", "7", "8", "9"})), "1"},
        {"RECEITA_APLICACAO", 10, {2, 0, 0}, "RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS (II)", SOMA, {}, "1"},
        {"RECEITA_APLICACAO", 11, {2, 1, 0}, "  Cota-Parte FPM", SQL, Receita({"1718.01.2.1%"}), "1"},
        {"RECEITA_APLICACAO", 12, {2, 2, 0}, "  Cota-Parte ITR", SQL, Receita({"1718.01.5.1%"}), "1"},
        {"RECEITA_APLICACAO", 13, {2, 3, 0}, "  Cota-Parte IPVA", SQL, Receita({"1728.01.2.1%"}), "1"},
        {"RECEITA_APLICACAO", 14, {2, 4, 0}, "  Cota-Parte ICMS", SQL, Receita({"1728.01.1.1%"}), "1"},
        {"RECEITA_APLICACAO", 15, {2, 5, 0}, "  Cota-Parte IPI-Exportação", SQL, Receita({"1728.01.3.1%"}), "1"},
        {"RECEITA_APLICACAO", 16, {2, 6, 0}, "  Compensações Financeiras Provenientes de Impostos e Transferências Constitucionais", SOMA, {}, "1"},
        {"RECEITA_APLICACAO", 17, {2, 6, 10}, "    Desoneração ICMS (LC 87/96)", SQL, Receita({"1718.06.1.1%"}), "1"},
        {"RECEITA_APLICACAO", 18, {2, 6, 20}, "    Outras", SQL, Receita({"1718.01.8.1%"}), "1"},
        {"RECEITA_APLICACAO", 19, {3, 0, 0}, "TOTAL DAS RECEITAS PARA APURAÇÃO DA APLICAÇÃO EM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE (III) = I + II", SOMA, {}, "2"},

        {"RECEITAS_ADICIONAIS", 20, {1, 0, 0}, "TRANSFERÊNCIA DE RECURSOS DO SISTEMA ÚNICO DE SAÚDE-SUS", SOMA, {}, "1"},
        {"RECEITAS_ADICIONAIS", 21, {1, 10, 0}, "  Provenientes da União", SQL, Receita({"1718.03%", "1718.04%", "2418.03%", "2418.04%"}), "1"},
        {"RECEITAS_ADICIONAIS", 22, {1, 20, 0}, "  Provenientes dos Estados", SQL, Receita({"1728.03%", "2428.03%"}), "1"},
        {"RECEITAS_ADICIONAIS", 23, {1, 30, 0}, "  Provenientes de Outros Municípios", SQL, Receita({"1738.01%"}), "1"},
        {"RECEITAS_ADICIONAIS", 24, {1, 40, 0}, "  Outras Receitas do SUS", SQL, ReceitaDe({"163%", "19%", "1321%"}, {"1.212%", "1.213%", "1.214%", "1.215%"}), "1"},
        {"RECEITAS_ADICIONAIS", 25, {2, 0, 0}, "TRANSFERÊNCIAS VOLUNTÁRIAS", SQL, Receita({"1718.10.1%", "1728.10.1%", "1738.10.1%", "1748.01.1%", "1768.01.1%", "2418.10.1%", "2428.10.1%", "2438.10.1%", "2448.01.1%", "2468.01.1%"}), "1"},
        {"RECEITAS_ADICIONAIS", 26, {3, 0, 0}, "RECEITAS DE OPERAÇÕES DE CRÉDITO VINCULADAS À SAÚDE", SQL, ReceitaDe({"2118.01.2%", "2128.01.2%"}, {"1.230%"}), "1"},
        {"RECEITAS_ADICIONAIS", 27, {4, 0, 0}, "OUTRAS RECEITAS PARA FINANCIAMENTO DA SAÚDE", SQL,
         {.receita = {{std::nullopt, Mascara({"1.240%", "1.250%", "1.290%"})}, {Mascara({"1321%"}), Mascara({"1.220%", "1.230%"})}}}, "1"},
        {"RECEITAS_ADICIONAIS", 28, {5, 0, 0}, "TOTAL RECEITAS ADICIONAIS PARA FINANCIAMENTO DA SAÚDE", SOMA, {}, "2"},

        {"DESPESA_SAUDE", 29, {1, 0, 0}, "DESPESAS CORRENTES", SOMA, {}, "1"},
        {"DESPESA_SAUDE", 30, {1, 10, 0}, "  Pessoal e Encargos Sociais", SQL, DaCategoria("3.1%"), "1"},
        {"DESPESA_SAUDE", 31, {1, 20, 0}, "  Juros e Encargos da Dívida", SQL, DaCategoria("3.2%"), "1"},
        {"DESPESA_SAUDE", 32, {1, 30, 0}, "  Outras Despesas Correntes", SQL, DaCategoria("3.3%"), "1"},
        {"DESPESA_SAUDE", 33, {2, 0, 0}, "DESPESAS DE CAPITAL", SOMA, {}, "1"},
        {"DESPESA_SAUDE", 34, {2, 10, 0}, "  Investimentos", SQL, DaCategoria("4.4%"), "1"},
        {"DESPESA_SAUDE", 35, {2, 20, 0}, "  Inversões Financeiras", SQL, DaCategoria("4.5%"), "1"},
        {"DESPESA_SAUDE", 36, {2, 30, 0}, "  Amortização da Dívida", SQL, DaCategoria("4.6%"), "1"},
        {"DESPESA_SAUDE", 37, {3, 0, 0}, "TOTAL DAS DESPESAS COM SAÚDE (IV)", SOMA, {}, "2"},

        {"DESPESA_NAO_COMPUTADAS", 38, {1, 0, 0}, "DESPESAS COM INATIVOS E PENSIONISTAS", SQL, Inativos(), "1"},
        {"DESPESA_NAO_COMPUTADAS", 39, {2, 0, 0}, "DESPESA COM ASSISTÊNCIA À SAÚDE QUE NÃO ATENDE AO PRINCÍPIO DE ACESSO UNIVERSAL", SQL,
         {.programa = Programa{}, .catecDaFicha = Mascara({"-1"})}, "1"},
        {"DESPESA_NAO_COMPUTADAS", 40, {3, 0, 0}, "DESPESAS CUSTEADAS COM OUTROS RECURSOS", SOMA, {}, "1"},
        {"DESPESA_NAO_COMPUTADAS", 41, {3, 10, 0}, "  Recursos de Transferência do Sistema Único de Saúde - SUS", SQL, DasFontes({{Mascara({"_.212%", "_.213%", "_.214%", "_.215%"})}}), "1"},
        {"DESPESA_NAO_COMPUTADAS", 42, {3, 20, 0}, "  Recursos de Operações de Crédito", SQL, DasFontes({{Mascara({"_.230%"})}}), "1"},
        {"DESPESA_NAO_COMPUTADAS", 43, {3, 30, 0}, "  Outros Recursos", SQL, DasFontes({{Mascara({"_.220%", "_.240%", "_.250%", "_.290%"})}}), "1"},
        {"DESPESA_NAO_COMPUTADAS", 44, {4, 0, 0}, "OUTRAS AÇÕES E SERVIÇOS NÃO COMPUTADOS", SQL, OutrasAcoes(ro), "1"},
        {"DESPESA_NAO_COMPUTADAS", 45, {5, 0, 0}, "RESTOS A PAGAR NÃO PROCESSADOS INSCRITOS INDEVIDAMENTE NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA", SOMA, {}, "1"},
        {"DESPESA_NAO_COMPUTADAS", 46, {6, 0, 0}, "DESPESAS CUSTEADAS COM DISPONIBILIDADE DE CAIXA VINCULADA AOS RESTOS A PAGAR CANCELADOS", ro ? SQL : SOMA,
         ro ? DasModalidades({"35", "45", "75", "95"}) : DasFontes({{Mascara({"_.001%"}), "SD"}, {Mascara({"_.211%"})}}), "1"},
        {"DESPESA_NAO_COMPUTADAS", 47, {7, 0, 0}, "DESPESAS CUSTEADAS COM RECURSOS VINCULADOS À PARCELA DO PERCENTUAL MÍNIMO QUE NÃO FOI APLICADA EM AÇÕES E SERVIÇOS DE SAÚDE EM EXERCÍCIOS ANTERIORES", SQL,
         ro ? DasModalidades({"36", "46", "76", "96"}) : DasFontes({{Mascara({"2.211%"})}, {Mascara({"2.001%"}), "SD"}}), "1"},
        {"DESPESA_NAO_COMPUTADAS", 48, {8, 0, 0}, "TOTAL DAS DESPESAS COM NÃO COMPUTADAS (V)", SOMA, {}, "2"},
        {"DESPESA_NAO_COMPUTADAS", 49, {9, 0, 0}, "TOTAL DAS DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE (VI) = (IV - V)", SOMA, {}, "3"},

        {"PERCENTUAL_APLICACAO", 50, {1, 0, 0}, linha50, SOMA, {}, "1"},
        {"VALOR_REFERENTE", 51, {1, 0, 0}, linha51, SOMA, {}, "1"},
    };
    // clang-format on
    if (leiaute == Leiaute::AntigoGoias)
        ParaGoias(catalogo);
    return catalogo;
}

Catalogo12 SegundaParteDe2019() {
    // clang-format off
    return {
        {"RP_CANCELADOS", 0, {1, 0, 0}, "Restos a Pagar Cancelados ou Prescritos em..", SQL, {}, "1"},
        {"RP_CANCELADOS", 0, {2, 0, 0}, "TOTAL(VIII)", SOMA, {}, "1"},
        {"CONTROLE_DESPESA_RECURSOS", 0, {1, 0, 0}, "Diferença de limite não cumprido em..", SQL, {}, "1"},
        {"CONTROLE_DESPESA_RECURSOS", 0, {2, 0, 0}, "TOTAL(IX)", SOMA, {}, "1"},
        {"DESPESA_SUBFUNCAO", 0, {1, 0, 0}, "Atenção Básica", SQL, DaSubfuncao({"301"}), "1"},
        {"DESPESA_SUBFUNCAO", 0, {2, 0, 0}, "Assistência Hospitalar e Ambulatorial", SQL, DaSubfuncao({"302"}), "1"},
        {"DESPESA_SUBFUNCAO", 0, {3, 0, 0}, "Suporte Profilático e Terapêutico", SQL, DaSubfuncao({"303"}), "1"},
        {"DESPESA_SUBFUNCAO", 0, {4, 0, 0}, "Vigilância Sanitária", SQL, DaSubfuncao({"304"}), "1"},
        {"DESPESA_SUBFUNCAO", 0, {5, 0, 0}, "Vigilância Epidemiológica", SQL, DaSubfuncao({"305"}), "1"},
        {"DESPESA_SUBFUNCAO", 0, {6, 0, 0}, "Alimentação e Nutrição", SQL, DaSubfuncao({"306"}), "1"},
        {"DESPESA_SUBFUNCAO", 0, {7, 0, 0}, "Outras Subfunções", SQL, DaSubfuncao({"%"}, kSaude), "1"},
        {"DESPESA_SUBFUNCAO", 0, {8, 0, 0}, "TOTAL", SQL, DaSubfuncao({"%"}), "2"},
    };
    // clang-format on
}

std::span<const Soma> SomasDe2019() {
    static const Soma kSomas[] = {
        {1, "RECEITA_APLICACAO", 1, "2+3+4+5+6+7+8+9+"},
        {1, "RECEITA_APLICACAO", 16, "17+18+"},
        {1, "RECEITA_APLICACAO", 10, "11+12+13+14+15+16+"},
        {1, "RECEITA_APLICACAO", 19, "1+10+"},
        {2, "RECEITAS_ADICIONAIS", 20, "21+22+23+24+"},
        {2, "RECEITAS_ADICIONAIS", 28, "20+25+26+27+"},
        {3, "DESPESA_SAUDE", 29, "30+31+32+"},
        {3, "DESPESA_SAUDE", 33, "34+35+36+"},
        {3, "DESPESA_SAUDE", 37, "29+33+"},
        {4, "DESPESA_NAO_COMPUTADAS", 40, "41+42+43+"},
        {4, "DESPESA_NAO_COMPUTADAS", 48, "38+39+40+44+45+46+47+"},
        {4, "DESPESA_NAO_COMPUTADAS", 49, "37+48-"},
    };
    return kSomas;
}

std::vector<OperacaoDeSoma> OperacoesDe2019(int ano) {
    const auto receita = [](const char* grupo) {
        return OperacaoDeSoma{
            grupo, {"DOT_INICIAL", "DOT_ATUAL", "ACUMULADA"}, Termos::NoAnexo, [](LinhasDoAnexo& linhas, int alvo) {
                Row& linha = *linhas.Acha(alvo);
                linha.Set("PERC1", Percentual(linha.Money("ACUMULADA"), linha.Money("DOT_ATUAL")));
            }};
    };
    // In 2019 the totals of what is not computed are shares of the health expense, line 37.
    const auto despesa = [ano](const char* grupo) {
        return OperacaoDeSoma{
            grupo,
            {"DOT_INICIAL", "DOT_ATUAL", "DEMP_ACUMULADA", "DLIQ_ACUMULADA", "RP_NAO_PROCESSADO", "DPAG_ACUMULADA"},
            Termos::NoAnexo,
            [ano](LinhasDoAnexo& linhas, int alvo) {
                Row& linha = *linhas.Acha(alvo);
                PercentuaisDaDespesa(linha);
                if (ano == 2019 && (alvo == 40 || alvo == 48 || alvo == 49))
                    PercentuaisDoTotal(linha, linhas.Acha(37));
            }};
    };
    return {receita("RECEITA_APLICACAO"), receita("RECEITAS_ADICIONAIS"), despesa("DESPESA_SAUDE"),
            despesa("DESPESA_NAO_COMPUTADAS")};
}

} // namespace fiscal_reports::rreo12
