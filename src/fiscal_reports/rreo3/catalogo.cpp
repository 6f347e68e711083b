#include "fiscal_reports/rreo3/catalogo.h"

#include "fiscal_reports/rreo3/construtores.h"

namespace fiscal_reports::rreo3 {
namespace {

const Mascara kOutrasReceitasCorrentes({"19%", "2___.__._.2%", "2___.__._.4%", "2___.__._.5%", "2___.__._.6%",
                                        "2___.__._.7%", "2___.__._.8%"});
const Mascara kContribuicoes({"12%"}, {"1218.03%", "1218.04%"});

Medida ContribuicaoDoServidor(Mascara atual, Mascara anterior) {
    return M(DoServidor(std::move(atual)), DoServidor(std::move(anterior)));
}

Medida Emenda(const char* compensacao) {
    return {.atual = {.codigo = Mascara({"171%"}), .compensacao = Mascara({compensacao})}};
}

// clang-format off
// The lines that every year shares, those that the catalogues below list between the years' own.
Catalogo3 Impostos(Medida outrosImpostos) {
    return {
        Total(1, {1, 0, 0}, "RECEITAS CORRENTES (I) "),
        Total(2, {1, 1, 0}, "  Impostos, Taxas e Contribuições de Melhoria"),
        Sql(3, {1, 1, 10}, "    IPTU ", M({"1118.01.1%"})),
        Sql(4, {1, 1, 20}, "    ISS ", M({"1118.02.3%", "1118.02.4%"})),
        Sql(5, {1, 1, 30}, "    ITBI ", M({"1118.01.4%"})),
        Sql(6, {1, 1, 30}, "    IRRF ", M({"1113.03.1%", "1113.03.4%"})),
        Sql(7, {1, 1, 40}, "    Outros Impostos, Taxas e Contribuições de Melhoria ", std::move(outrosImpostos)),
    };
}

Catalogo3 Catalogo2019(const QString& uf, bool contribuicoesInteiras) {
    Catalogo3 linhas = Impostos(M({{"11%"}, {"1118.01.1%", "1118.02.3%", "1118.02.4%", "1118.01.4%", "1113.03%"}}));
    const Mascara anterior26 =
        uf == u"SP" ? Mascara({"1210.04.2%", "1210.04.3%", "1210.04.4%", "1210.04.6%", "1210.04.7%", "1210.04.8%"})
                    : Mascara({"1210.04.2.1%", "1210.04.3.1%", "1210.04.4.1%", "1210.04.6.1%", "1210.04.7.1%",
                               "1210.04.8.1%"});
    Medida compensacao = M({"1990.03%"});
    if (uf == u"PI")
        compensacao.anterior = Condicao{.codigo = Mascara({"1990.03.1.1%"}), .deCompensacao = Mascara({"12%"})};
    Catalogo3 resto{
        Sql(8, {1, 2, 0}, "  Contribuições ",
            M(contribuicoesInteiras ? Mascara({"12%"}) : kContribuicoes, Mascara({"12%"}))),
        Total(9, {1, 3, 0}, "  Receita Patrimonial"),
        Sql(10, {1, 3, 10}, "    Rendimentos de Aplicação Financeira ",
            M({{"1321%", "1329%"}, {"1321.00.6.1%"}})),
        Sql(11, {1, 3, 20}, "    Outras Receitas Patrimoniais  ",
            M({{"13%"}, {"1321.00.1.1%", "1321.00.2.1%", "1321.00.3.1%", "1321.00.4.1%", "1321.00.5.1%", "1329%"}})),
        Sql(12, {1, 4, 0}, "  Receita Agropecuária ", M({"14%"})),
        Sql(13, {1, 5, 0}, "  Receita Industrial ", M({"15%"})),
        Sql(14, {1, 6, 0}, "  Receita de Serviços ", M({"16%"})),
        Total(15, {1, 7, 0}, "  Transferências Correntes "),
        Sql(16, {1, 7, 10}, "    Cota Parte do FPM ", M({"1718.01.2.1%", "1718.01.3.1%", "1718.01.4.1%"})),
        Sql(17, {1, 7, 20}, "    Cota Parte do ICMS ", M({"1728.01.1.1%"})),
        Sql(18, {1, 7, 30}, "    Cota Parte do IPVA ", M({"1728.01.2.1%"})),
        Sql(19, {1, 7, 40}, "    Cota Parte do ITR ", M({"1718.01.5.1%"})),
        Sql(20, {1, 7, 50}, "    Transferências da LC 87/1996 ", M({"1718.06.1.1%"})),
        Sql(21, {1, 7, 60}, "    Transferências da LC 61/1989 ", M({"1728.01.3.1%"})),
        Sql(22, {1, 7, 70}, "    Transferencias do FUNDEB ",
            M({"1758.01.1.1%", "1718.09.1.1%"}, {"1758.01.1.1%", "1758.01.2%"})),
        Sql(23, {1, 7, 80}, "    Outras Transferências Correntes ",
            M({{"17%"}, {"1718.01.2.1%", "1718.01.3.1%", "1718.01.4.1%", "1728.01.1.1%", "1728.01.2.1%",
                         "1718.01.5.1%", "1718.06.1.1%", "1728.01.3.1%", "1758.01.1.1%", "1718.09.1.1%"}},
              {{"17%"}, {"1718.01.2.1%", "1718.01.3.1%", "1718.01.4.1%", "1728.01.1.1%", "1728.01.2.1%",
                         "1718.01.5.1%", "1718.06.1.1%", "1728.01.3.1%", "1758.01.1.1%", "1758.01.2%"}})),
        Sql(24, {1, 8, 0}, "  Outras Receitas Correntes ", M(kOutrasReceitasCorrentes)),
        Total(25, {2, 0, 0}, "DEDUÇÕES (II) "),
        Sql(26, {2, 1, 0}, "  Contribuição do Servidor para o Plano de Previdência ",
            ContribuicaoDoServidor(Mascara({"1218.01%", "1218.02%"}), anterior26)),
        Sql(27, {2, 2, 0}, "  Compensação Financeira entre Regimes de Previdência ", std::move(compensacao)),
        Sql(28, {2, 3, 0}, "  Dedução de Receita para Formação do Fundeb ", DeducaoDoFundeb()),
        Total(29, {3, 0, 0}, "RECEITA CORRENTE LÍQUIDA (I)-(II) "),
    };
    linhas.insert(linhas.end(), std::make_move_iterator(resto.begin()), std::make_move_iterator(resto.end()));
    return linhas;
}

// 2021 keeps 2020's lines; only two of its lines read the previous chart as the current one.
Catalogo3 Catalogo2020(bool de2021, bool contribuicoesInteiras) {
    const Mascara outrosImpostos(
        {"11%"}, {"1118.01.1%", "1118.02.3%", "1118.02.4%", "1118.01.4%", "1113.03.1%", "1113.03.4%"});
    Catalogo3 linhas = Impostos(
        de2021 ? M(outrosImpostos)
               : M(outrosImpostos, Mascara({"11%"}, {"1118.01.1%", "1118.02.3%", "1118.02.4%", "1118.01.4%",
                                                     "1113.03%"})));
    Medida emendasIndividuais = Emenda("3110");
    if (!de2021)
        emendasIndividuais.anterior = C(Mascara({"1718.08%"}));
    Catalogo3 resto{
        Sql(8, {1, 2, 0}, "  Contribuições ",
            M(kContribuicoes, contribuicoesInteiras ? Mascara({"12%"}) : kContribuicoes)),
        Total(9, {1, 3, 0}, "  Receita Patrimonial"),
        Sql(10, {1, 3, 10}, "    Rendimentos de Aplicação Financeira ",
            M({"1321.00.1%", "1321.00.2%", "1321.00.3%", "1321.00.4%", "1321.00.5%", "1329.00.1%"},
              {{"1321%", "1329%"}, {"1321.00.6.1%"}})),
        Sql(11, {1, 3, 20}, "    Outras Receitas Patrimoniais  ",
            M({{"13%"}, {"1321.00.1%", "1321.00.2%", "1321.00.3%", "1321.00.4%", "1321.00.5%", "1329.00.1%"}},
              {{"13%"}, {"1321.00.1.1%", "1321.00.2.1%", "1321.00.3.1%", "1321.00.4.1%", "1321.00.5.1%", "1329%"}})),
        Sql(12, {1, 4, 0}, "  Receita Agropecuária ", M({"14%"})),
        Sql(13, {1, 5, 0}, "  Receita Industrial ", M({"15%"})),
        Sql(14, {1, 6, 0}, "  Receita de Serviços ", M({"16%"})),
        Total(15, {1, 7, 0}, "  Transferências Correntes "),
        Sql(16, {1, 7, 10}, "    Cota Parte do FPM ",
            M({"1718.01.2%", "1718.01.3%", "1718.01.4%"}, {"1718.01.2.1%", "1718.01.3.1%", "1718.01.4.1%"})),
        Sql(17, {1, 7, 20}, "    Cota Parte do ICMS ", M({"1728.01.1%"}, {"1728.01.1.1%"})),
        Sql(18, {1, 7, 30}, "    Cota Parte do IPVA ", M({"1728.01.2%"}, {"1728.01.2.1%"})),
        Sql(19, {1, 7, 40}, "    Cota Parte do ITR ", M({"1718.01.5%"}, {"1718.01.5.1%"})),
        Sql(20, {1, 7, 50}, "    Transferências da LC 87/1996 ", M({"1718.06.1%"}, {"1718.06.1.1%"})),
        Sql(21, {1, 7, 60}, "    Transferências da LC 61/1989 ", M({"1728.01.3%"}, {"1728.01.3.1%"})),
        Sql(22, {1, 7, 70}, "    Transferencias do FUNDEB ",
            M({"1758.01.1%", "1718.09.1%"}, {"1758.01.1.1%", "1718.09.1.1%"})),
        Sql(23, {1, 7, 80}, "    Outras Transferências Correntes ",
            M({{"17%"}, {"1718.01.2%", "1718.01.3%", "1718.01.4%", "1728.01.1%", "1728.01.2%", "1718.01.5%",
                         "1718.06.1%", "1728.01.3%", "1758.01.1%", "1718.09.1%"}},
              {{"17%"}, {"1718.01.2.1%", "1718.01.3.1%", "1718.01.4.1%", "1728.01.1.1%", "1728.01.2.1%",
                         "1718.01.5.1%", "1718.06.1.1%", "1728.01.3.1%", "1758.01.1.1%", "1718.09.1.1%"}})),
        Sql(24, {1, 8, 0}, "  Outras Receitas Correntes ", M(kOutrasReceitasCorrentes)),
        Total(25, {2, 0, 0}, "DEDUÇÕES (II) "),
        Sql(26, {2, 1, 0}, "  Contribuição do Servidor para o Plano de Previdência ",
            ContribuicaoDoServidor(Mascara({"1218.01%", "1218.02%"}), Mascara({"1218.01%", "1218.02%"}))),
        Sql(27, {2, 2, 0}, "  Compensação Financeira entre Regimes de Previdência ", M({"1990.03%"})),
        Sql(28, {2, 3, 0}, "  Dedução de Receita para Formação do Fundeb ", DeducaoDoFundeb()),
        Total(29, {3, 0, 0}, "RECEITA CORRENTE LÍQUIDA (I)-(II) ", "2"),
        Sql(30, {4, 0, 0}, "( - ) Transferências obrigatórias da União relativas às emendas individuais (art. 166-A, "
                           "§ 1º, da CF) (IV) ", std::move(emendasIndividuais)),
        Total(31, {5, 0, 0}, "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA PARA CÁLCULO DOS LIMITES DE ENDIVIDAMENTO (V) = "
                             "(III - IV) ", "4"),
        Sql(32, {6, 0, 0}, "( - ) Transferências obrigatórias da União relativas às emendas de bancada (art. 166, § "
                           "16, da CF) (VI) ", Emenda("3120")),
        Total(33, {7, 0, 0}, "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM PESSOAL (VII) "
                             "= (V - VI) ", "6"),
    };
    linhas.insert(linhas.end(), std::make_move_iterator(resto.begin()), std::make_move_iterator(resto.end()));
    // The emendas' lines print in groups of their own, as the totals between them.
    for (Linha<Medida>& linha : linhas) {
        if (linha.codigo == 30)
            linha.impressao = "3";
        else if (linha.codigo == 32)
            linha.impressao = "5";
    }
    return linhas;
}

constexpr Soma kSomas2020[] = {
    {1, kGrupo, 2, "3+4+5+6+7+"},
    {1, kGrupo, 9, "10+11+"},
    {1, kGrupo, 15, "16+17+18+19+20+21+22+23+"},
    {1, kGrupo, 1, "2+8+9+12+13+14+15+24+"},
    {1, kGrupo, 25, "26+27+28+"},
    {1, kGrupo, 29, "1+25-"},
    // 2019 has no amendment lines: its sums end here.
    {1, kGrupo, 31, "29+30-"},
    {1, kGrupo, 33, "31+32-"},
};
// clang-format on

} // namespace

const DefinicaoDoAnexo& DefinicaoDoAnexo3() {
    static const DefinicaoDoAnexo kDefinicao{.tabela = "ANEXO_RREO_03",
                                             .periodo = "MES",
                                             .discriminador = "LAYOUT_STN",
                                             .temImpressao = true,
                                             .valores = ColunasDosMeses({"TOTAL", "DOT_ATUAL"}),
                                             .niveis = 3};
    return kDefinicao;
}

Catalogo3 LinhasDoAnexo3(int ano, const QString& uf, bool contribuicoesInteiras) {
    Catalogo3 linhas;
    if (ano == 2019)
        linhas = Catalogo2019(uf, contribuicoesInteiras);
    else if (ano == 2020 || ano == 2021)
        linhas = Catalogo2020(ano == 2021, contribuicoesInteiras);
    else
        return {};
    linhas.push_back(LinhaDosMeses());
    return linhas;
}

std::span<const Soma> SomasDoAnexo3(int ano) {
    if (ano == 2019)
        return std::span(kSomas2020).first(6);
    if (ano == 2020 || ano == 2021)
        return kSomas2020;
    return {};
}

const OperacaoDeSoma& OperacaoDoAnexo3() {
    static const OperacaoDeSoma kOperacao{
        .grupo = kGrupo, .colunas = SomadasComOsMeses({"TOTAL", "DOT_ATUAL"}), .termos = Termos::NoAnexo};
    return kOperacao;
}

} // namespace fiscal_reports::rreo3
