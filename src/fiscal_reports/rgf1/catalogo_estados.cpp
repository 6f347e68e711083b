// The states' layouts of RGF annex 1, as patches on the national one: Rondônia, Maranhão and Piauí keep its
// expense lines and add their own deductions before the net expense, moving the revenue section on; Goiás merges
// the active and the inactive staff into one line each. Their 2021 takes the filters of 2020.
#include "fiscal_reports/rgf1/catalogo.h"
#include "fiscal_reports/rgf1/filtros.h"

namespace fiscal_reports::rgf1 {
namespace {

// Rondônia's employer contributions leave the intra-budget ones of its list out: its first ten patterns.
const QStringList kP4DeRondonia = kP4.mid(0, 10);
const Condicao kTerceirizacaoDeRondonia = E({"3.3.__.34%", "3.1.__.34%"});

// The own deductions of a state, and where its revenue section starts.
struct Proprias {
    std::vector<Linha<Medida>> linhas;
    Niveis vinculados; // where line 15 stands
    int liquida;       // the code of the net expense
};

// The national expense lines 1 to 15 with the state's filters, its own deductions, the net expense and the
// caption row, then the national revenue section moved on to follow.
Catalogo1 ComoNacional(int ano, Filtros filtros, Proprias proprias) {
    Catalogo1 nacional = Despesa(std::move(filtros));
    Catalogo1 linhas;
    for (Linha<Medida>& linha : nacional) {
        if (linha.codigo == 15)
            linha.niveis = proprias.vinculados;
        if (linha.codigo >= 1 && linha.codigo <= 15)
            linhas.push_back(std::move(linha));
    }
    for (Linha<Medida>& propria : proprias.linhas)
        linhas.push_back(std::move(propria));
    linhas.push_back(Total(kDespesa, proprias.liquida, {3, 0, 0}, "DESPESA LÍQUIDA COM PESSOAL (III) = (I-II)", "2"));
    linhas.push_back(Total(kDespesa, 0, {0, 0, 0}, "MESES"));
    for (Linha<Medida> linha : RclNacional(ano)) {
        linha.codigo += proprias.liquida - kDespesaLiquidaNacional;
        linhas.push_back(linha);
    }
    return linhas;
}

Medida DaReceita(CondicaoDeReceita receita) {
    const Condicao condicao{.receita = std::move(receita)};
    return M(condicao);
}

const Medida kNenhuma = M(kNada);

Catalogo1 Rondonia(int ano, bool previdenciaNoAnterior, const ParametrosDoEstado& p) {
    const bool de2019 = ano == 2019;
    Filtros filtros = de2019 ? Filtros2019(previdenciaNoAnterior) : Filtros2020();
    const Condicao patronais2019 = filtros.patronais.anterior;
    filtros.patronais = de2019 ? M(E(kP4DeRondonia), patronais2019) : M(E(kP4), E(kP4DeRondonia));
    filtros.terceirizacao = M(kTerceirizacaoDeRondonia);

    const Medida irrf = p.irrf ? DaReceita({.codre = Mascara({"1113.03.1%"})}) : kNenhuma;
    Medida pacs = kNenhuma;
    if (p.pacs) {
        const Mascara fundos({"07", "27", "28"});
        const std::vector<int> recursos{9, 10, 11};
        const Condicao atual =
            p.pacsPelaReceita
                ? Condicao{.receita = CondicaoDeReceita{.fonCodigo = fundos, .fonros = recursos}}
                : Condicao{.catec = Mascara({"3.1%"}), .fonCodigoDaFicha = fundos, .fonrosDaFicha = recursos};
        // 2019's previous chart knows the programmes by the sheets' account links.
        const Condicao anterior = p.pacsPelaReceita
                                      ? Condicao{.receita = CondicaoDeReceita{.vinculo = p.vinculosPacsAnterior}}
                                      : Condicao{.catec = Mascara({"3.1%"}), .vinculoDaFicha = p.vinculosPacsAnterior};
        pacs = de2019 ? M(atual, anterior) : M(atual);
    }
    const Medida verbas =
        p.verbas ? M(Condicao{.catec = Mascara({"3.1.90.11.42%", "3.1.90.11.44%", "3.1.90.11.45%", "3.1.90.11.47%"})})
                 : kNenhuma;
    // clang-format off
    return ComoNacional(ano, std::move(filtros), {
        .linhas = {
            Sql(16, {2, 6, 0}, "    IRRF Pessoal ativo(Parecer Prévio nº056/2002/TCE-RO)", irrf),
            Sql(17, {2, 7, 0}, "    PACS/PSF (Parecer Prévio nº177/2003/TCE-RO)", pacs),
            Sql(18, {2, 8, 0}, "    Verbas Indenizadoras (Subs, abono, férias, licençam 1/3 de férias)", verbas),
        },
        .vinculados = {2, 5, 0},
        .liquida = 19});
    // clang-format on
}

// Maranhão and Piauí: the outsourcing of 2019 with the intra-budget one, and a deduction of their own.
Filtros ComoMaranhao(int ano, bool previdenciaNoAnterior) {
    if (ano != 2019)
        return Filtros2020();
    Filtros filtros = Filtros2019(previdenciaNoAnterior);
    filtros.terceirizacao = M(E({"3.3.__.34%", "3.1.__.34%", "3.3.90.92.34%"}));
    return filtros;
}

Catalogo1 Maranhao(int ano, bool previdenciaNoAnterior) {
    const Medida decisao = DaReceita({.codre = Mascara({"1113.03%"})});
    return ComoNacional(ano, ComoMaranhao(ano, previdenciaNoAnterior),
                        {.linhas = {Sql(16, {2, 5, 0}, "    Decisão PL –TCE nº 15/2004", decisao)},
                         .vinculados = {2, 4, 0},
                         .liquida = 17});
}

Catalogo1 Piaui(int ano, bool previdenciaNoAnterior, const ParametrosDoEstado& p) {
    const Condicao atual{.elemento = Mascara({"3.1%"}), .vinculoDoEmpenho = p.vinculosPiaui};
    const Condicao anterior{.elemento = Mascara({"3.1%"}), .vinculoDoEmpenho = p.vinculosPiauiAnterior};
    return ComoNacional(
        ano, ComoMaranhao(ano, previdenciaNoAnterior),
        {.linhas = {Sql(16, {2, 5, 0}, "    Programas com Saúde(Acordão 1.153/2014 TCE-PI)", M(atual, anterior))},
         .vinculados = {2, 4, 0},
         .liquida = 17});
}

// Goiás's active and inactive staff each in one line, made of the national lines' lists.
Condicao Juntas(std::initializer_list<const Condicao*> partes) {
    Condicao junta;
    for (const Condicao* parte : partes) {
        junta.elemento = junta.elemento | parte->elemento;
        junta.catec = junta.catec | parte->catec;
    }
    junta.excetoElemento = (*partes.begin())->excetoElemento;
    return junta;
}

Catalogo1 Goias(int ano, bool previdenciaNoAnterior) {
    const bool de2019 = ano == 2019;
    const Filtros f2019 = Filtros2019(previdenciaNoAnterior);
    const Filtros f = de2019 ? f2019 : Filtros2020();
    Medida ativo = M(Juntas({&f.ativo.atual, &f.patronais.atual, &f.beneficios.atual}),
                     Juntas({&f.ativo.anterior, &f.patronais.anterior, &f.beneficios.anterior}));
    Medida inativo = M(Juntas({&f.aposentadorias.atual, &f.pensoes.atual, &f.outrosBeneficios.atual}),
                       Juntas({&f.aposentadorias.anterior, &f.pensoes.anterior, &f.outrosBeneficios.anterior}));
    Condicao terceirizacao2019 = E({"3.3.__.34%", "3.3.90.92.34%"});
    terceirizacao2019.excetoCatec = {"3.1.__.34.03%"};
    Condicao terceirizacao = terceirizacao2019;
    if (!de2019)
        terceirizacao.excetoCatec.append("3.3.__.34.03%");
    Medida anteriores = de2019 ? f2019.anteriores : M(f.anteriores.atual, f2019.anteriores.atual, true);
    // From 2020 the linked resources are tested on the sheet's source, whatever month the window ends in.
    Medida vinculados =
        de2019 ? f2019.vinculados : M(ComFonte(f.vinculados.atual, Fonte::DaFicha), f2019.vinculados.atual);
    const bool romanos2019 = de2019;
    // clang-format off
    return {
        Total(kDespesa, 1, {1, 0, 0}, "DESPESA BRUTA COM PESSOAL(I)"),
        Sql(2, {1, 1, 0}, "    Pessoal Ativo", std::move(ativo)),
        Sql(3, {1, 2, 0}, "    Pessoal Inativo e Pensionistas", std::move(inativo)),
        Sql(4, {1, 3, 0}, "    Outras despesas de pessoal decorrentes de contratos de terceirização (§1º do art. 18 da "
                          "LRF)", M(terceirizacao, terceirizacao2019)),
        Total(kDespesa, 5, {2, 0, 0}, "DESPESAS NÃO COMPUTADAS (II) (§1º do art. 19 da LRF)"),
        Sql(6, {2, 1, 0}, "    Indenizações por Demissão e Incentivos à Demissão Voluntária", f.demissao),
        Sql(7, {2, 2, 0}, "    Decorrentes de Decisão Judicial", f.judicial),
        Sql(8, {2, 3, 0}, "    Despesas de Exercícios Anteriores", std::move(anteriores)),
        Sql(9, {2, 4, 0}, "    Inativos e Pensionistas com Recursos Vinculados", std::move(vinculados)),
        Total(kDespesa, 10, {3, 0, 0}, "DESPESA LÍQUIDA COM PESSOAL (III) = (I-II)", "2"),
        Total(kDespesa, 0, {0, 0, 0}, "MESES"),
        Total(kRcl, 11, {1, 0, 0}, "RECEITA CORRENTE LÍQUIDA - RCL (IV)"),
        Total(kRcl, 12, {4, 0, 0}, romanos2019 ? "DESPESA TOTAL COM PESSOAL - DTP (V) = (III a + III b)"
                                               : "DESPESA TOTAL COM PESSOAL - DTP (VIII) = (III a + III b)", "2"),
        Total(kRcl, 13, {5, 0, 0}, romanos2019 ? "LIMITE MÁXIMO (VI) (incisos I, II e III, art. 20 da LRF)"
                                               : "LIMITE MÁXIMO (IX) (incisos I, II e III, art. 20 da LRF)", "3"),
        Total(kRcl, 14, {6, 0, 0}, romanos2019
                                       ? "LIMITE PRUDENCIAL (VII) =  (0,95 x VI) (parágrafo único do art. 22 da LRF)"
                                       : "LIMITE PRUDENCIAL (X) =  (0,95 x VIII) (parágrafo único do art. 22 da LRF)",
              "4"),
        Total(kRcl, 15, {7, 0, 0}, romanos2019
                                       ? "LIMITE DE ALERTA (VIII) =  (0,90 x VI) (inciso II do §1º do art. 59 da LRF)"
                                       : "LIMITE DE ALERTA (XI) =  (0,90 x VIII) (inciso II do §1º do art. 59 da LRF)",
              "5"),
    };
    // clang-format on
}

const Soma kSomasDeRondonia[] = {
    {1, kDespesa, 2, "3+4+5+"},  {1, kDespesa, 6, "7+8+9+"},
    {1, kDespesa, 1, "2+6+10+"}, {1, kDespesa, 11, "12+13+14+15+16+17+18+"},
    {1, kDespesa, 19, "1+11-"},
};
const Soma kSomasDoMaranhao[] = {
    {1, kDespesa, 2, "3+4+5+"},           {1, kDespesa, 6, "7+8+9+"}, {1, kDespesa, 1, "2+6+10+"},
    {1, kDespesa, 11, "12+13+14+15+16+"}, {1, kDespesa, 17, "1+11-"},
};
const Soma kSomasDeGoias[] = {
    {1, kDespesa, 1, "2+3+4+"},
    {1, kDespesa, 5, "6+7+8+9+"},
    {1, kDespesa, 10, "1+5-"},
};

} // namespace

Catalogo1 LinhasDoEstado(int ano, Leiaute leiaute, bool previdenciaNoAnterior, const ParametrosDoEstado& parametros) {
    switch (leiaute) {
    case Leiaute::Rondonia: return Rondonia(ano, previdenciaNoAnterior, parametros);
    case Leiaute::Maranhao: return Maranhao(ano, previdenciaNoAnterior);
    case Leiaute::Piaui: return Piaui(ano, previdenciaNoAnterior, parametros);
    case Leiaute::Goias: return Goias(ano, previdenciaNoAnterior);
    case Leiaute::Nacional:
    case Leiaute::SaoPaulo:
    case Leiaute::RioGrandeDoSul:
    case Leiaute::Nenhum: break;
    }
    return {};
}

std::span<const Soma> SomasDoEstado(Leiaute leiaute) {
    switch (leiaute) {
    case Leiaute::Rondonia: return kSomasDeRondonia;
    case Leiaute::Maranhao:
    case Leiaute::Piaui: return kSomasDoMaranhao;
    case Leiaute::Goias: return kSomasDeGoias;
    case Leiaute::Nacional:
    case Leiaute::SaoPaulo:
    case Leiaute::RioGrandeDoSul:
    case Leiaute::Nenhum: break;
    }
    return {};
}

} // namespace fiscal_reports::rgf1
