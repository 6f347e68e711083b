// The states' layouts of RREO annex 3, as patches on the national one (São Paulo's has lines of its own, taken
// without the forecast): Rondônia and Piauí keep its lines and add
// their own deductions, Goiás drops the two lines of the property revenue. Each takes most filters from a national
// line, of 2019 for 2019 and of 2020 for the later years, and has a few of its own.
#include "fiscal_reports/rreo3/catalogo.h"
#include "fiscal_reports/rreo3/construtores.h"

namespace fiscal_reports::rreo3 {
namespace {

// A revenue that takes the deductions of other codes than its own.
Condicao ComDeduzidas(Mascara codigo, Mascara deduzidas) {
    return {.codigo = std::move(codigo), .deduzidas = std::move(deduzidas)};
}

const Medida kNenhuma = M(Condicao{.comDeducoes = false});
const Medida kIss = M(Mascara({"1118.02.3%"}, {"1118.02.4%"}));
const Medida kIrrf = M(Mascara({"1113.03%"}));
const Medida kPatrimonialAplicacoes = M(Mascara({"132%"}));
const Medida kOutrasPatrimoniais = M(Mascara({"13%"}, {"132%"}));
const Medida kOutrasCorrentes = M(Mascara({"19%"}));
const Mascara kFundebGoias({"1758.01.1.1%", "1718.09.1.1%"});
const Mascara kFundebDeduzido({"1758.01.1.1%", "1718.09.1%"});

Mascara OutrasTransferencias(const char* fundeb) {
    return Mascara({"17%"}, {"1718.01.2.1%", "1718.01.3.1%", "1718.01.4.1%", "1728.01.1.1%", "1728.01.2.1%",
                             "1718.01.5.1%", "1718.06.1.1%", "1728.01.3.1%", fundeb, "1718.09.1%"});
}

const Linha<Medida>& Nacional(const Catalogo3& catalogo, int codigo) {
    return *std::ranges::find_if(catalogo, [&](const Linha<Medida>& linha) { return linha.codigo == codigo; });
}

// The chart in which a national line reads: "as line n (previous)" is its previous chart's condition in both.
Medida DoAnterior(const Linha<Medida>& linha) {
    return M(linha.medida.anterior.value_or(linha.medida.atual));
}

Medida DoAtual(const Linha<Medida>& linha) {
    return M(linha.medida.atual);
}

// The national lines 1 to 28 of 2019, as texts and levels, each with the measure the state gives it (the national
// one where it gives none); then the state's own lines.
Catalogo3 ComoNacional(const std::map<int, Medida>& medidas, Catalogo3 proprias) {
    Catalogo3 linhas;
    for (Linha<Medida> linha : LinhasDoAnexo3(2019, "")) {
        if (linha.codigo < 1 || linha.codigo > 28)
            continue;
        if (const auto medida = medidas.find(linha.codigo); medida != medidas.end())
            linha.medida = medida->second;
        linhas.push_back(std::move(linha));
    }
    for (Linha<Medida>& propria : proprias)
        linhas.push_back(std::move(propria));
    linhas.push_back(LinhaDosMeses());
    return linhas;
}

// The national amendments' lines of 2020 and the adjusted revenues after them.
Catalogo3 Emendas(int primeira, const Catalogo3& nacional2020) {
    return {
        Sql(primeira, {4, 0, 0},
            "( - ) Transferências obrigatórias da União relativas às emendasindividuais (art. 166-A, § 1º, da CF) "
            "(IV) ",
            Nacional(nacional2020, 30).medida, "3"),
        Total(primeira + 1, {5, 0, 0},
              "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA PARA CÁLCULO DOS LIMITES DE ENDIVIDAMENTO (V) = (III - IV) ",
              "4"),
        Sql(primeira + 2, {6, 0, 0},
            "( - ) Transferências obrigatórias da União relativas às emendas de bancada (art. 166, § 16, da CF) (VI) ",
            Nacional(nacional2020, 32).medida, "5"),
        Total(primeira + 3, {7, 0, 0},
              "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM PESSOAL (VII) = (V - VI) ",
              "6"),
    };
}

// The national 2020 measures of lines 1 to 28, which the states' "common lines" are.
std::map<int, Medida> Comuns2020(const Catalogo3& nacional2020) {
    std::map<int, Medida> medidas;
    for (const Linha<Medida>& linha : nacional2020) {
        if (linha.codigo >= 1 && linha.codigo <= 28 && linha.filtro == Filtro::Sql)
            medidas.emplace(linha.codigo, linha.medida);
    }
    return medidas;
}

Catalogo3 Rondonia(int ano, const ParametrosDoEstado& p) {
    const Catalogo3 sp2019 = LinhasDoAnexo3(2019, "SP");
    const Catalogo3 pi2019 = LinhasDoAnexo3(2019, "PI");
    const Catalogo3 nacional2020 = LinhasDoAnexo3(2020, "", p.contribuicoesInteiras);
    const Medida irrf = p.irrf ? M(Mascara({"1113.03.1%"})) : kNenhuma;
    Medida pacs = kNenhuma;
    if (p.pacs) {
        const Condicao atual{.fonCodigo = Mascara({"07", "27", "28"}), .fonros = {9, 10, 11}};
        pacs = ano == 2019 ? M(atual, Condicao{.vinculo = p.vinculosPacsAnterior}) : M(atual);
    }
    // From the expense the court's query takes every personnel expense when PACS/PSF is off.
    if (p.pacsPelaDespesa) {
        if (!p.pacs)
            pacs = M(Condicao{});
        pacs.programasPelaDespesa = true;
    }
    std::map<int, Medida> medidas;
    if (ano == 2019) {
        medidas = {{4, kIss},
                   {6, kIrrf},
                   {8, Nacional(LinhasDoAnexo3(2019, "", p.contribuicoesInteiras), 8).medida},
                   {10, kPatrimonialAplicacoes},
                   {11, kOutrasPatrimoniais},
                   {22, M(ComDeduzidas(Mascara({"1758.01%", "1718.09.1%"}), kFundebDeduzido))},
                   {23, M(OutrasTransferencias("1758.01.1.1%"))},
                   {24, kOutrasCorrentes},
                   {26, M(Nacional(sp2019, 26).medida.atual, *Nacional(sp2019, 26).medida.anterior)},
                   {27, DoAnterior(Nacional(pi2019, 27))},
                   {28, DeducaoDoFundeb()}};
    } else {
        medidas = Comuns2020(nacional2020);
        medidas[6] = kIrrf;
        medidas[7] = DoAnterior(Nacional(nacional2020, 7));
        medidas[10] = kPatrimonialAplicacoes;
        medidas[11] = kOutrasPatrimoniais;
        medidas[16] = DoAnterior(Nacional(nacional2020, 16));
        medidas[22] = DoAtual(Nacional(nacional2020, 22));
        medidas[23] =
            M(Nacional(nacional2020, 23).medida.atual, Condicao{.codigo = OutrasTransferencias("1758.01.1%")});
        medidas[24] = kOutrasCorrentes;
        medidas[27] = DoAnterior(Nacional(pi2019, 27));
    }
    Catalogo3 proprias{
        Sql(29, {2, 4, 0}, "  Rec. do IRRF Pessoal ativo (Parecer Prévio nº056/2002/TCE-RO) ", irrf),
        Sql(30, {2, 5, 0}, "  Rec. do PACS/PSF (Parecer Prévio nº177/2003/TCE-RO) ", pacs),
        Total(31, {3, 0, 0}, "RECEITA CORRENTE LÍQUIDA (I)-(II) "),
    };
    if (ano != 2019) {
        Catalogo3 emendas = Emendas(32, nacional2020);
        proprias.insert(proprias.end(), emendas.begin(), emendas.end());
    }
    return ComoNacional(medidas, std::move(proprias));
}

Catalogo3 Piaui(int ano, const ParametrosDoEstado& p) {
    const Catalogo3 pi2019 = LinhasDoAnexo3(2019, "PI");
    const Catalogo3 outros2019 = LinhasDoAnexo3(2019, "");
    const Catalogo3 nacional2020 = LinhasDoAnexo3(2020, "");
    std::map<int, Medida> medidas;
    const Condicao saude{.vinculo = p.vinculosPiaui};
    Medida programas = M(saude, Condicao{.vinculo = p.vinculosPiauiAnterior});
    if (ano == 2019) {
        medidas = {{4, kIss},
                   {6, kIrrf},
                   {8, M(Condicao{.codigo = Mascara({"12%"}, {"1218.03%", "1218.04%"})},
                         *Nacional(outros2019, 8).medida.anterior)},
                   {22, M(ComDeduzidas(kFundebGoias, kFundebDeduzido),
                          Nacional(outros2019, 22).medida.anterior.value_or(Nacional(outros2019, 22).medida.atual))},
                   {26, Nacional(outros2019, 26).medida},
                   {27, Nacional(pi2019, 27).medida},
                   {28, DeducaoDoFundeb()}};
    } else {
        medidas = Comuns2020(nacional2020);
        programas = M(saude);
    }
    Catalogo3 proprias{
        Sql(29, {2, 4, 0}, "  Programas com Saúde(Acordão 1.153/2014 TCE-PI) ", programas),
        Total(30, {3, 0, 0}, "RECEITA CORRENTE LÍQUIDA (I)-(II) ", ano == 2019 ? "1" : "2"),
    };
    if (ano != 2019) {
        Catalogo3 emendas = Emendas(31, nacional2020);
        proprias.insert(proprias.end(), emendas.begin(), emendas.end());
    }
    return ComoNacional(medidas, std::move(proprias));
}

// Goiás: the national lines without the two of the property revenue, which stands as one line, 9.
Catalogo3 Goias(int ano) {
    const Catalogo3 pi2019 = LinhasDoAnexo3(2019, "PI");
    const Catalogo3 nacional2020 = LinhasDoAnexo3(2020, "");
    const Mascara doServidor2020(
        {"1218.01.1%", "1218.01.2%", "1218.01.3%", "1218.01.4%", "1218.01.5%", "1218.01.6%", "1218.02%"});
    std::map<int, Medida> medidas;
    if (ano == 2019) {
        medidas = {
            {4, kIss},
            {6, kIrrf},
            {7, M(Condicao{.codigo = Mascara({"11%"}, {"1118.01.1%", "1118.02.3%", "1118.02.4%", "1118.01.4%",
                                                       "1113.03.1%", "1113.03.4%"})},
                  Nacional(LinhasDoAnexo3(2019, ""), 7).medida.atual)},
            {8, M(Condicao{.codigo = Mascara({"12%"}, {"1218.03%", "1218.04%"})},
                  Condicao{.codigo = Mascara({"12%"}, {"1218.03.1%", "1218.03.2%", "1218.03.3%", "1218.03.4%",
                                                       "1218.03.5%", "1218.03.6%"})})},
            {22, M(ComDeduzidas(kFundebGoias, kFundebDeduzido))},
            {23, DoAtual(Nacional(LinhasDoAnexo3(2019, ""), 23))},
            {26, M(DoServidor(doServidor2020), DoServidor(Mascara({"1210.04.2%", "1210.04.3%", "1210.04.4%",
                                                                   "1210.04.6%", "1210.04.7%", "1210.04.8%"})))},
            {27, DoAtual(Nacional(pi2019, 27))},
            {28, DeducaoDoFundeb()},
        };
    } else {
        medidas = Comuns2020(nacional2020);
        medidas[6] = kIrrf;
        medidas[7] = DoAnterior(Nacional(nacional2020, 7));
        medidas[8] = DoAtual(Nacional(nacional2020, 8));
        medidas[26] = M(DoServidor(doServidor2020));
    }
    // The national codes 12 to 28 move back by two; line 9 takes the whole property revenue.
    Catalogo3 linhas;
    for (Linha<Medida> linha : ComoNacional(medidas, {})) {
        if (linha.codigo == 10 || linha.codigo == 11)
            continue;
        if (linha.codigo == 9)
            linha = Sql(9, {1, 3, 0}, "  Receita Patrimonial", M(Mascara({"13%"})));
        else if (linha.codigo >= 12)
            linha.codigo -= 2;
        linhas.push_back(std::move(linha));
    }
    linhas.insert(linhas.end() - 1,
                  Total(27, {3, 0, 0}, "RECEITA CORRENTE LÍQUIDA (I)-(II) ", ano == 2019 ? "1" : "2"));
    return linhas;
}

// São Paulo's layout, without the forecast.
Medida SemPrevisao(Condicao atual, std::optional<Condicao> anterior = std::nullopt) {
    return {.atual = std::move(atual), .anterior = std::move(anterior), .comPrevisao = false};
}

Medida SemPrevisao(const Medida& medida) {
    return SemPrevisao(medida.atual, medida.anterior);
}

Linha<Medida> SqlSP(int codigo, const char* descricao, Medida medida) {
    return Sql(codigo, {codigo, 0, 0}, descricao, std::move(medida));
}

Linha<Medida> TotalSP(int codigo, const char* descricao) {
    return Total(codigo, {codigo, 0, 0}, descricao);
}

Catalogo3 SaoPaulo(int ano) {
    const Condicao industrial{.codigo = Mascara({"15%"}, {"1118.01.4%", "1113.03%"}), .deduzidas = Mascara({"15%"})};
    const Condicao outras{.codigo = Mascara({"19%"}, {"1321.00.4.1%", "1321.00.5.1%", "1329%"}),
                          .deduzidas = Mascara({"19%"})};
    const Condicao doServidor = DoServidor(Mascara({"1218.01%", "1218.02%"}));
    const Condicao ganhos = DoServidor(Mascara({"1321%"}));
    // São Paulo's FUNDEB line takes the 95… and 97… receipts as deductions: only those that name the sheet they
    // reduce, whatever its code.
    const Medida fundeb = SemPrevisao(Condicao{.deducoes = Mascara({"95%", "97%"}), .deduzidas = Mascara({"%"})});
    if (ano == 2019) {
        const Catalogo3 nacional = LinhasDoAnexo3(2019, "SP");
        return {
            SqlSP(1, "RECEITA TRIBUTÁRIA", SemPrevisao(Condicao{.codigo = Mascara({"11%"})})),
            SqlSP(2, "RECEITA DE CONTRIBUIÇÕES",
                  SemPrevisao(Condicao{.codigo = Mascara({"12%"}, {"1218.03%", "1218.04%"})})),
            SqlSP(3, "RECEITA PATRIMONIAL", SemPrevisao(Condicao{.codigo = Mascara({"13%"})})),
            SqlSP(4, "RECEITA AGROPECUÁRIA", SemPrevisao(Nacional(nacional, 12).medida)),
            SqlSP(5, "RECEITA INDUSTRIAL", SemPrevisao(industrial)),
            SqlSP(6, "RECEITA DE SERVIÇOS", SemPrevisao(Nacional(nacional, 14).medida)),
            SqlSP(7, "TRANSFERÊNCIAS CORRENTES", SemPrevisao(Condicao{.codigo = Mascara({"17%"})})),
            SqlSP(8, "OUTRAS RECEITAS CORRENTES", SemPrevisao(outras)),
            TotalSP(9, "TOTAL RECEITAS CORRENTES"),
            SqlSP(10, " Contribuição do Servidor a R.P.P.S",
                  SemPrevisao(doServidor, DoServidor(Mascara({"1210.04.2%", "1210.04.3%", "1210.04.4%", "1210.04.6%",
                                                              "1210.04.7%", "1210.04.8%"})))),
            SqlSP(11, " Receitas de Compensação Previdenciária  ",
                  SemPrevisao(Condicao{.codigo = Mascara({"1990.03.1%"})})),
            SqlSP(12, " Ganhos com Aplicação Financeira do RPPS", SemPrevisao(ganhos)),
            SqlSP(13, " Dedução da Receita para Formação do FUNDEB", fundeb),
            TotalSP(14, "TOTAL DEDUÇÕES"),
            TotalSP(15, "RECEITA CORRENTE LÍQUIDA"),
            LinhaDosMeses(),
        };
    }
    const Catalogo3 nacional = LinhasDoAnexo3(2020, "");
    const auto fundo = [](const char* vinGrupo) {
        return SemPrevisao(Condicao{.codigo = Mascara({"1%"}), .vinGrupo = Mascara({vinGrupo})});
    };
    return {
        TotalSP(1, "RECEITAS CORRENTES (I)"),
        SqlSP(2, " Receita Tributária ", SemPrevisao(Condicao{.codigo = Mascara({"11%"})})),
        SqlSP(3, " Receita de Contribuições", SemPrevisao(Nacional(nacional, 8).medida.atual)),
        SqlSP(4, " Receita Patrimonial", SemPrevisao(Condicao{.codigo = Mascara({"13%"})})),
        SqlSP(5, " Receita Agropecuária", SemPrevisao(Nacional(nacional, 12).medida)),
        SqlSP(6, " Receita Industrial", SemPrevisao(industrial)),
        SqlSP(7, " Receita de Serviços", SemPrevisao(Nacional(nacional, 14).medida)),
        SqlSP(8, " Transferências Correntes", SemPrevisao(Condicao{.codigo = Mascara({"17%"})})),
        SqlSP(9, " Outras Transferências Correntes", SemPrevisao(outras)),
        TotalSP(10, "DEDUÇÕES (II)"),
        SqlSP(11, " Contribuição do Servidor a R.P.P.S", SemPrevisao(doServidor)),
        SqlSP(12, " Receitas de Compensação Previdenciária  ",
              SemPrevisao(Condicao{.codigo = Mascara({"1990.03.1%"})})),
        SqlSP(13, " Ganhos com Aplicação Financeira do RPPS", SemPrevisao(ganhos)),
        SqlSP(14, " Dedução da Receita para Formação do FUNDEB", fundeb),
        TotalSP(15, "RECEITA CORRENTE LÍQUIDA (III) = (I - II)"),
        SqlSP(16,
              "( - ) Transferências obrigatórias da União relativas às emendas individuais (art. 166-A, § 1º, da "
              "CF) (IV)",
              fundo("800%")),
        TotalSP(17, "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA PARA CÁLCULO DOS LIMITES DE ENDIVIDAMENTO (V) = (III - "
                    "IV)"),
        SqlSP(18,
              "( - ) Transferências obrigatórias da União relativas às emendas de bancada (art. 166, § 16, da CF) "
              "(VI)",
              fundo("900%")),
        TotalSP(19, "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM PESSOAL (VII) = (V - "
                    "VI)"),
        LinhaDosMeses(),
    };
}

// Rio Grande do Sul's layout: the current revenues, their deductions by code (many of which no revenue code
// has), the loss to the FUNDEB and the individual amendments, without the forecast and without the deductions.
Catalogo3 RioGrandeDoSul(int ano) {
    const auto so = [](std::initializer_list<const char*> padroes) {
        return SemPrevisao(Condicao{.codigo = Mascara(padroes), .comDeducoes = false});
    };
    const auto deducao = [&](int codigo, const char* descricao, const char* padrao) {
        return Sql(codigo, {2, 1, 0}, descricao, so({padrao}));
    };
    Medida emendas = so({"1718.08.1%"});
    if (ano != 2019) {
        emendas.atual = {.codigo = Mascara({"171%"}), .comDeducoes = false, .fonros = {3110, 3120, 3140, 3150}};
        emendas.anterior = Condicao{.codigo = Mascara({"1718.08.1%"}), .comDeducoes = false};
    }
    Medida perda = SemPrevisao(Condicao{});
    perda.perdaDoFundeb = true;
    // clang-format off
    Catalogo3 linhas{
        Sql(1, {1, 0, 0}, "RECEITAS CORRENTES (I) ", so({"1%"})),
        Sql(2, {2, 0, 0}, "(R) Deduções das Receitas Correntes ",
            SemPrevisao(Condicao{.deduzidas = Mascara({"1%"}), .deducaoDeQualquerCodigo = true})),
        Total(3, {2, 0, 0}, "DEDUÇÕES (II) "),
        deducao(5, "Ativos/Inativos Poder Executivo/Indiretas ", "1113.03.1._.01%"),
        deducao(6, "Ativos/Inativos Poder Legislativo ", "1113.03.1._.02%"),
        deducao(10, "Contribuições Sociais Específicas de Estados, DF e Municípios ", "1218%"),
        deducao(15, "Compensações Financeiras entre o Regime Geral e os Regimes Próprios de Previdência dos "
                    "Servidores ", "1.9.9.0.03.0.0.00%"),
        deducao(20, "Remuneração dos Recursos do Regime Próprio de Previdência Social - RPPS ", "1321.00.4%"),
        deducao(21, "Outras Receitas Diretamente Arrecadadas pelo RPPS ", "1.9.9.0.99.1._.01%"),
        deducao(25, "Remuneração de Depósitos Bancários de Recursos Vinculados - Fundo de Assistência Social do "
                    "Servidor ", "1.3.2.1.00.1._.01.09%"),
        deducao(26, "Receitas Diretamente Arrecadadas pelo Fundo de Assistência Social dos Servidores ",
                "1.9.9.0.99.1._.02%"),
        deducao(30, "Remuneração de Depósitos Bancários de Recursos Vinculados - Fundo de Assistência à Saúde do "
                    "Servidor ", "1.3.2.1.00.1._.01.10%"),
        deducao(31, "Receitas Diretamente Arrecadadas pelo Fundo de Assistência à Saúde dos Servidores ",
                "1.9.9.0.99.1._.03%"),
        deducao(35, "Outras Contribuições Sociais", "1.2.1.9.00.0.0.00%"),
        deducao(36, "(-) Compensação Previdenciária à Prefeitura Municipal", "1.2.1.9.99.1._.01.00.00%"),
        deducao(37, "(-) Contribuição de Inativos e Pensionistas à Prefeitura Municipal ", "1.2.1.9.99.1._.02.00.00%"),
        Total(50, {3, 0, 0}, "III - SUBTOTAL (III = I - II) ", "2"),
        Sql(51, {3, 0, 0}, "IV - ( + ) PERDA PARA O FUNDEB ", perda, "2"),
        // Its query takes nothing; the sum writes over it.
        Sql(52, {3, 0, 0}, ano == 2019 ? "V - RECEITA CORRENTE LÍQUIDA (V = III + IV) "
                                       : "RECEITA CORRENTE LÍQUIDA (V = III + IV) ", so({}), "2"),
        Sql(53, {3, 0, 0}, "VI - Transferências Advindas de Emendas Parlamentares Individuais (§ 13 do Artigo 166 da "
                           "CF) ", emendas),
    };
    // clang-format on
    const char* ajustada = "VII - RECEITA CORRENTE LÍQUIDA AJUSTADA - EC 86/2015 (VII = V - VI) ";
    linhas.push_back(ano == 2019 ? Total(54, {3, 0, 0}, ajustada, "2") : Sql(54, {3, 0, 0}, ajustada, so({}), "2"));
    linhas.push_back(LinhaDosMeses());
    return linhas;
}

// clang-format off
constexpr Soma kSomasDoRioGrandeDoSul[] = {
    {1, kGrupo, 3, "5+6+10+15+20+21+25+26+30+31+35+36+37+"},
    {1, kGrupo, 50, "01+02+03-"},
    // The court's formula subtracts the loss, though the line's text adds it.
    {1, kGrupo, 52, "50+51-"},
    {1, kGrupo, 54, "52+53-"},
};
constexpr Soma kSomasDeSaoPaulo2019[] = {
    {1, kGrupo, 9, "1+2+3+4+5+6+7+8+"},
    {1, kGrupo, 14, "10+11+12+13+"},
    {1, kGrupo, 15, "9+14-"},
};
constexpr Soma kSomasDeSaoPaulo[] = {
    {1, kGrupo, 1, "2+3+4+5+6+7+8+9+"},
    {1, kGrupo, 10, "11+12+13+14+"},
    {1, kGrupo, 15, "1+10-"},
    {1, kGrupo, 17, "15+16-"},
    {1, kGrupo, 19, "17+18-"},
};
constexpr Soma kSomasDeRondonia[] = {
    {1, kGrupo, 2, "3+4+5+6+7+"},
    {1, kGrupo, 9, "10+11+"},
    {1, kGrupo, 15, "16+17+18+19+20+21+22+23+"},
    {1, kGrupo, 1, "2+8+9+12+13+14+15+24+"},
    {1, kGrupo, 25, "26+27+28+29+30+"},
    {1, kGrupo, 31, "1+25-"},
    {1, kGrupo, 33, "31+32-"},
    {1, kGrupo, 35, "33+34-"},
};
constexpr Soma kSomasDoPiaui[] = {
    {1, kGrupo, 2, "3+4+5+6+7+"},
    {1, kGrupo, 9, "10+11+"},
    {1, kGrupo, 15, "16+17+18+19+20+21+22+23+"},
    {1, kGrupo, 1, "2+8+9+12+13+14+15+24+"},
    {1, kGrupo, 25, "26+27+28+29+"},
    {1, kGrupo, 30, "1+25-"},
    {1, kGrupo, 32, "30+31-"},
    {1, kGrupo, 34, "32+33-"},
};
// The court's total of the current revenues leaves the agricultural and industrial revenues out; here they count,
// as in the national layout.
constexpr Soma kSomasDeGoias[] = {
    {1, kGrupo, 2, "3+4+5+6+7+"},
    {1, kGrupo, 13, "14+15+16+17+18+19+20+21+"},
    {1, kGrupo, 1, "2+8+9+10+11+12+13+22+"},
    {1, kGrupo, 23, "24+25+26+"},
    {1, kGrupo, 27, "1+23-"},
};
// clang-format on

} // namespace

Catalogo3 LinhasDoEstado3(int ano, const QString& uf, const ParametrosDoEstado& parametros) {
    if (ano < 2019 || ano > 2021)
        return {};
    if (uf == u"RO")
        return Rondonia(ano, parametros);
    if (uf == u"PI")
        return Piaui(ano, parametros);
    if (uf == u"GO")
        return Goias(ano);
    if (uf == u"SP")
        return SaoPaulo(ano);
    if (uf == u"RS")
        return RioGrandeDoSul(ano);
    return {};
}

std::span<const Soma> SomasDoEstado3(int ano, const QString& uf) {
    const size_t de2019 = ano == 2019 ? 6 : 8;
    if (uf == u"RO")
        return std::span(kSomasDeRondonia).first(de2019);
    if (uf == u"PI")
        return std::span(kSomasDoPiaui).first(de2019);
    if (uf == u"GO")
        return kSomasDeGoias;
    if (uf == u"SP")
        return ano == 2019 ? std::span<const Soma>(kSomasDeSaoPaulo2019) : std::span<const Soma>(kSomasDeSaoPaulo);
    if (uf == u"RS")
        return kSomasDoRioGrandeDoSul;
    return {};
}

int LinhaDaDeducaoDoFundeb(int ano, const QString& layout, const QString& uf) {
    if (layout == u"S")
        return kDeducaoDoFundeb;
    if (uf == u"GO")
        return 26;
    if (uf == u"SP")
        return ano == 2019 ? 13 : 14;
    return kDeducaoDoFundeb;
}

} // namespace fiscal_reports::rreo3
