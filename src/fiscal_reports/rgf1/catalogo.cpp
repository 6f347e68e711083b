#include "fiscal_reports/rgf1/catalogo.h"

namespace fiscal_reports::rgf1 {
namespace {

// The element lists of the court's layout, in its order.
const QStringList kP3{
    "3.1.20%",       "3.1.22%",       "3.1.31%",       "3.1.32%",       "3.1.35%",       "3.1.36%",
    "3.1.40%",       "3.1.41%",       "3.1.42%",       "3.1.45%",       "3.1.46%",       "3.1.50%",
    "3.1.60%",       "3.1.67%",       "3.1.71%",       "3.1.72%",       "3.1.73%",       "3.1.74%",
    "3.1.75%",       "3.1.76%",       "3.1.93%",       "3.1.94%",       "3.1.99%",       "3.1.__.04%",
    "3.1.__.11%",    "3.1.90.12%",    "3.1.__.16%",    "3.1.90.17%",    "3.1.__.41%",    "3.1.__.67%",
    "3.1.90.91.01%", "3.1.90.91.02%", "3.1.90.91.08%", "3.1.90.91.11%", "3.1.90.91.14%", "3.1.90.91.17%",
    "3.1.90.91.20%", "3.1.90.91.25%", "3.1.90.91.26%", "3.1.90.91.27%", "3.1.90.91.97%", "3.1.90.91.99%",
    "3.1.90.92.04%", "3.1.90.92.11%", "3.1.90.92.12%", "3.1.90.92.16%", "3.1.90.92.17%", "3.1.90.92.91%",
    "3.1.90.92.94%", "3.1.90.92.96%", "3.1.90.92.98%", "3.1.90.92.99%", "3.1.90.94.01%", "3.1.90.94.02%",
    "3.1.90.94.14%", "3.1.90.94.15%", "3.1.90.94.98%", "3.1.90.94.99%", "3.1.__.96%",    "3.1.__.99%",
    "3.1.91.91.99%", "3.1.91.92.04%", "3.1.91.92.91%", "3.1.91.92.96%", "3.1.91.92.98%", "3.1.91.92.99%",
    "3.1.91.94.98%", "3.1.91.94.99%", "3.1.95.91%",    "3.1.95.92%",    "3.1.95.94%",    "3.1.96.91%",
    "3.1.96.92%",    "3.1.96.94%"};
const QStringList kP4{"3.1.__.07%",    "3.1.__.13%",    "3.1.90.92.07%", "3.1.90.92.13%", "3.1.91.91.51%",
                      "3.1.91.91.52%", "3.1.91.91.53%", "3.1.91.91.54%", "3.1.91.92.13%", "3.1.91.94.51%",
                      "3.1.91.92.05%", "3.1.91.92.06%", "3.1.91.92.07%", "3.1.91.92.08%", "3.1.91.92.09%",
                      "3.1.91.92.10%", "3.1.91.92.11%", "3.1.91.92.12%", "3.1.91.92.51%"};
// The court's list has 3.1.90.04.04 among the benefits, where 3.1.90.05.04 belongs: it would count a temporary
// contract twice and leave a benefit out.
const QStringList kP5{"3.1.90.05.01%", "3.1.90.05.03%", "3.1.90.05.04%", "3.1.90.05.09%",
                      "3.1.90.05.10%", "3.1.90.05.98%", "3.1.90.05.99%", "3.1.90.92.05%"};
const QStringList kP5Sem98e99{"3.1.90.05.01%", "3.1.90.05.03%", "3.1.90.05.04%",
                              "3.1.90.05.09%", "3.1.90.05.10%", "3.1.90.92.05%"};
const QStringList kP7{"3.1.90.01%",    "3.1.90.91.09%", "3.1.90.91.12%", "3.1.90.91.15%",
                      "3.1.90.91.18%", "3.1.90.91.23%", "3.1.90.91.24%", "3.1.90.91.28%",
                      "3.1.90.91.29%", "3.1.90.92.01%", "3.1.90.94.03%", "3.1.90.94.04%"};
const QStringList kP8{"3.1.90.03%",    "3.1.90.91.10%", "3.1.90.91.13%", "3.1.90.91.16%", "3.1.90.91.19%",
                      "3.1.90.91.30%", "3.1.90.91.31%", "3.1.90.91.36%", "3.1.90.91.37%", "3.1.90.92.59%",
                      "3.1.90.94.06%", "3.1.90.94.13%", "3.1.90.92.03%"};
const QStringList kP9{"3.1.90.05.05%", "3.1.90.05.06%", "3.1.90.05.07%", "3.1.90.05.08%"};
const QStringList kP9Com98e99 = kP9 + QStringList{"3.1.90.05.98%", "3.1.90.05.99%"};
const QStringList kP10{"3.3.__.34%", "3.3.90.92.34%"};

// The chart of 2018, which 2019 reads for the months of the previous exercise: old elements on CATEC, detailed
// codes on the element.
const QStringList kO3Catec{"3.1.__.04%", "3.1.__.07%", "3.1.__.08%", "3.1.__.11%", "3.1.90.12%",
                           "3.1.__.16%", "3.1.90.17%", "3.1.__.67%", "3.1.__.96%", "3.1.__.99%"};
const QStringList kO3Elemento{"3.1.__.91.01%", "3.1.__.91.02%", "3.1.__.91.08%", "3.1.__.91.11%", "3.1.__.91.14%",
                              "3.1.__.91.17%", "3.1.__.91.20%", "3.1.__.91.25%", "3.1.__.91.26%", "3.1.__.91.27%",
                              "3.1.__.91.97%", "3.1.__.91.99%", "3.1.__.94.01%", "3.1.__.94.02%", "3.1.__.94.14%",
                              "3.1.__.94.15%", "3.1.__.94.99%", "3.1.71.70%",    "3.1.__.92%"};
const QStringList kO3Excecoes{"3.1.__.92.01%", "3.1.__.92.03%", "3.1.__.92.05%", "3.1.__.92.13%", "3.1.__.92.59%"};
const QStringList kO7Elemento{"3.1.__.91.09%", "3.1.__.91.12%", "3.1.__.91.15%", "3.1.__.91.18%",
                              "3.1.__.91.23%", "3.1.__.91.24%", "3.1.__.91.28%", "3.1.__.91.29%",
                              "3.1.__.92.01%", "3.1.__.92.03%", "3.1.__.94.03%", "3.1.__.94.04%"};
const QStringList kO8Elemento{"3.1.__.91.10%", "3.1.__.91.13%", "3.1.__.91.16%", "3.1.__.91.19%",
                              "3.1.__.91.3%",  "3.1.__.92.59%", "3.1.__.94.06%", "3.1.__.94.13%"};

Condicao E(const QStringList& padroes) {
    return {.elemento = Mascara::De(padroes)};
}

Condicao EouO(const QStringList& elemento, const QStringList& catec, QStringList excetoElemento = {}) {
    return {
        .elemento = Mascara::De(elemento), .catec = Mascara::De(catec), .excetoElemento = std::move(excetoElemento)};
}

Condicao ComFonte(Condicao condicao, Fonte fonte) {
    condicao.fonte = fonte;
    return condicao;
}

// Takes nothing, as the court's "LIKE '-1%'" does.
const Condicao kNada{};

Medida M(Condicao atual, Condicao anterior, bool apuracao = false) {
    return {.atual = std::move(atual), .anterior = std::move(anterior), .apuracao = apuracao};
}

Medida M(const Condicao& ambas, bool apuracao = false) {
    return M(ambas, ambas, apuracao);
}

// The twelve-month filters of one exercise, by line.
struct Filtros {
    Medida ativo, patronais, beneficios, aposentadorias, pensoes, outrosBeneficios, terceirizacao;
    Medida demissao, judicial, anteriores, vinculados;
};

Filtros Filtros2019(bool previdenciaNoAnterior) {
    const QStringList inativos{"3.1.90.01%", "3.1.90.03%", "3.1.90.05%"};
    return {
        .ativo = M(E(kP3), EouO(kO3Elemento, kO3Catec, kO3Excecoes)),
        .patronais = M(E(kP4), EouO({"3.1.__.91.5%", "3.1.__.92.13%", "3.1.__.94.51%"}, {"3.1.__.13%"})),
        .beneficios = M(E(kP5), EouO({"3.1.__.05.01%", "3.1.__.05.03%", "3.1.__.05.04%", "3.1.__.05.09%",
                                      "3.1.__.05.99%", "3.1.__.92.05%"},
                                     {"3.1.__.09%"})),
        .aposentadorias = M(E(kP7), EouO(kO7Elemento, {"3.1.__.01%"})),
        .pensoes = M(E(kP8), EouO(kO8Elemento, {"3.1.__.03%"})),
        .outrosBeneficios = M(E(kP9), E({"3.1.__.05.05%", "3.1.__.05.06%", "3.1.__.05.07%", "3.1.__.05.08%"})),
        .terceirizacao = M(E(kP10)),
        .demissao = M(E({"3.1.__.94%"})),
        .judicial = M(E({"3.1.__.91%"})),
        .anteriores = M(E({"3.1.__.92%"}), true),
        // The 2018 chart has no source to test: the pension fund's entities stand for the linked resources.
        .vinculados = M(ComFonte(E(inativos), Fonte::DaFicha),
                        previdenciaNoAnterior
                            ? Condicao{.catec = Mascara({"3.1.__.01%", "3.1.__.03%", "3.1.__.09%", "3.1.__.05%"}),
                                       .daPrevidencia = true}
                            : kNada),
    };
}

Filtros Filtros2020() {
    const Condicao vinculados2019 = ComFonte(E({"3.1.90.01%", "3.1.90.03%", "3.1.90.05%"}), Fonte::DaFicha);
    return {
        .ativo = M(E(kP3)),
        .patronais = M(E(kP4)),
        .beneficios = M(E(kP5Sem98e99), E(kP5)),
        .aposentadorias = M(E(kP7)),
        .pensoes = M(E(kP8)),
        .outrosBeneficios = M(E(kP9Com98e99), E(kP9)),
        .terceirizacao = M(E(kP10)),
        .demissao = M(E({"3.1.__.94%"})),
        .judicial = M(E({"3.1.__.91%"})),
        .anteriores = M(E({"3.1.__.92%", "3.3.90.92.34%"}), E({"3.1.__.92%"}), true),
        .vinculados =
            M(ComFonte(E({"3.1.90.01%", "3.1.90.03%", "3.1.90.05%", "3.1.90.92.01%", "3.1.90.92.03%", "3.1.90.92.05%"}),
                       Fonte::DaFichaEmDezembro),
              vinculados2019),
    };
}

Filtros Filtros2021() {
    Filtros filtros = Filtros2020();
    filtros.beneficios = M(kNada, E(kP5Sem98e99));
    filtros.outrosBeneficios = M(kNada, E(kP9Com98e99));
    filtros.anteriores =
        M({.elemento = Mascara({"3.1.__.92%"}, {"3.1.90.92.01%", "3.1.90.92.03%"}) | Mascara({"3.3.90.92.34%"})},
          E({"3.1.__.92%", "3.3.90.92.34%"}), true);
    filtros.vinculados =
        M(ComFonte(E({"3.1.90.01%", "3.1.90.03%", "3.1.90.92.01%", "3.1.90.92.03%"}), Fonte::DaFicha),
          ComFonte(E({"3.1.90.01%", "3.1.90.03%", "3.1.90.05%", "3.1.90.92.01%", "3.1.90.92.03%", "3.1.90.92.05%"}),
                   Fonte::DaFicha));
    return filtros;
}

Linha<Medida> Sql(int codigo, Niveis niveis, const char* descricao, Medida medida) {
    return {kDespesa, codigo, niveis, descricao, Filtro::Sql, std::move(medida), "1"};
}

Linha<Medida> Total(const char* grupo, int codigo, Niveis niveis, const char* descricao, const char* impressao = "1") {
    return {grupo, codigo, niveis, descricao, Filtro::Soma, {}, impressao};
}

// clang-format off
Catalogo1 Despesa(Filtros f) {
    return {
        Total(kDespesa, 1, {1, 0, 0}, "DESPESA BRUTA COM PESSOAL(I)"),
        Total(kDespesa, 2, {1, 1, 0}, "    Pessoal Ativo"),
        Sql(3, {1, 1, 10}, "        Vencimentos, Vantagens e Outras Despesas Variáveis", std::move(f.ativo)),
        Sql(4, {1, 1, 20}, "        Obrigações Patronais", std::move(f.patronais)),
        Sql(5, {1, 1, 30}, "        Benefícios Previdênciários", std::move(f.beneficios)),
        Total(kDespesa, 6, {1, 2, 0}, "    Pessoal Inativo e Pensionistas"),
        Sql(7, {1, 2, 10}, "        Aposentadorias, Reserva e Reformas", std::move(f.aposentadorias)),
        Sql(8, {1, 2, 20}, "        Pensões", std::move(f.pensoes)),
        Sql(9, {1, 2, 30}, "        Outros Benefícios Previdenciários", std::move(f.outrosBeneficios)),
        Sql(10, {1, 3, 0}, "    Outras despesas de pessoal decorrentes de contratos de terceirização (§1º do art. 18 "
                           "da LRF)", std::move(f.terceirizacao)),
        Total(kDespesa, 11, {2, 0, 0}, "DESPESAS NÃO COMPUTADAS (II) (§1º do art. 19 da LRF)"),
        Sql(12, {2, 1, 0}, "    Indenizações por Demissão e Incentivos à Demissão Voluntária", std::move(f.demissao)),
        Sql(13, {2, 2, 0}, "    Decorrentes de Decisão Judicial de período anterior ao da apuração",
            std::move(f.judicial)),
        Sql(14, {2, 3, 0}, "    Despesas de Exercícios Anteriores de período anterior ao da apuração",
            std::move(f.anteriores)),
        Sql(15, {2, 4, 0}, "    Inativos e Pensionistas com Recursos Vinculados", std::move(f.vinculados)),
        Total(kDespesa, kDespesaLiquida, {3, 0, 0}, "DESPESA LÍQUIDA COM PESSOAL (III) = (I-II)", "2"),
        Total(kDespesa, 0, {0, 0, 0}, "MESES"),
    };
}

const Catalogo1 kRcl2019{
    Total(kRcl, 17, {1, 0, 0}, "RECEITA CORRENTE LÍQUIDA - RCL (IV)"),
    Total(kRcl, 18, {2, 0, 0}, "(-) Transferências obrigatórias da União relativas às emendas individuais(V) (§13, "
                               "art. 166 da CF)"),
    Total(kRcl, 19, {3, 0, 0}, "=RECEITA CORRENTE LÍQUIDA AJUSTADA (VI)"),
    Total(kRcl, 20, {4, 0, 0}, "DESPESA TOTAL COM PESSOAL - DTP (VII) = (III a + III b)", "2"),
    Total(kRcl, 21, {5, 0, 0}, "LIMITE MÁXIMO (VIII) (incisos I, II e III, art. 20 da LRF)", "3"),
    Total(kRcl, 22, {6, 0, 0}, "LIMITE PRUDENCIAL (IX) =  (0,95 x VIII) (parágrafo único do art. 22 da LRF)", "4"),
    Total(kRcl, 23, {7, 0, 0}, "LIMITE DE ALERTA (X) =  (0,90 x VIII) (inciso II do §1º do art. 59 da LRF)", "5"),
};

const Catalogo1 kRcl2020{
    Total(kRcl, 17, {1, 0, 0}, "RECEITA CORRENTE LÍQUIDA - RCL (IV)"),
    Total(kRcl, 18, {2, 0, 0}, "(-) Transferências obrigatórias da União relativas às emendas individuais (art. "
                               "166-A, § 1º, da CF) (V) "),
    Total(kRcl, 19, {3, 0, 0}, "(-) Transferências obrigatórias da União relativas às emendas de bancada (art. 166, "
                               "§ 16 da CF) (VI)"),
    Total(kRcl, 20, {4, 0, 0}, "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM PESSOAL "
                               "(VII) = (IV - V - VI)"),
    Total(kRcl, 21, {5, 0, 0}, "DESPESA TOTAL COM PESSOAL - DTP (VIII) = (III a + III b)", "2"),
    Total(kRcl, 22, {6, 0, 0}, "LIMITE MÁXIMO (IX) (incisos I, II e III, art. 20 da LRF)", "3"),
    Total(kRcl, 23, {7, 0, 0}, "LIMITE PRUDENCIAL (X) =  (0,95 x IX) (parágrafo único do art. 22 da LRF)", "4"),
    Total(kRcl, 24, {8, 0, 0}, "LIMITE DE ALERTA (XI) =  (0,90 x IX) (inciso II do §1º do art. 59 da LRF)", "5"),
};

const Soma kSomas[] = {
    {1, kDespesa, 2, "3+4+5+"},
    {1, kDespesa, 6, "7+8+9+"},
    {1, kDespesa, 1, "2+6+10+"},
    {1, kDespesa, 11, "12+13+14+15+"},
    {1, kDespesa, kDespesaLiquida, "1+11-"},
};
// clang-format on

} // namespace

const DefinicaoDoAnexo& DefinicaoDoAnexo1() {
    static const DefinicaoDoAnexo definicao{
        .tabela = "ANEXO_RGF_01",
        .periodo = "MES",
        .discriminador = "LAYOUT_STN",
        .temImpressao = true,
        .valores = {{"MES1"},
                    {"MES2"},
                    {"MES3"},
                    {"MES4"},
                    {"MES5"},
                    {"MES6"},
                    {"MES7"},
                    {"MES8"},
                    {"MES9"},
                    {"MES10"},
                    {"MES11"},
                    {"MES12"},
                    {"RNPROC"},
                    {"TOTAL"},
                    {"VALOR"},
                    {"PERC1"}},
        .niveis = 3,
        .outros = {{"ENTIDADE", FieldType::Text, 3}, {"TIPO_ENTIDADE", FieldType::Text, 2}},
    };
    return definicao;
}

Catalogo1 LinhasDoAnexo1(int ano, bool previdenciaNoAnterior) {
    Catalogo1 linhas;
    switch (ano) {
    case 2019: linhas = Despesa(Filtros2019(previdenciaNoAnterior)); break;
    case 2020: linhas = Despesa(Filtros2020()); break;
    case 2021: linhas = Despesa(Filtros2021()); break;
    default: return {};
    }
    const Catalogo1& rcl = ano == 2019 ? kRcl2019 : kRcl2020;
    linhas.insert(linhas.end(), rcl.begin(), rcl.end());
    return linhas;
}

std::span<const Soma> SomasDoAnexo1() {
    return kSomas;
}

const OperacaoDeSoma& OperacaoDoAnexo1() {
    static const OperacaoDeSoma operacao{.grupo = kDespesa,
                                         .colunas = {"MES1", "MES2", "MES3", "MES4", "MES5", "MES6", "MES7", "MES8",
                                                     "MES9", "MES10", "MES11", "MES12", "TOTAL", "RNPROC"},
                                         .termos = Termos::NoAnexo};
    return operacao;
}

std::vector<Condicao> CondicoesDaListagem(int ano) {
    Filtros f = Filtros2019(true);
    if (ano != 2019) {
        f.anteriores.atual = E({"3.1.__.92%", "3.3.90.92.34%"});
        f.vinculados.atual =
            ComFonte(E({"3.1.90.01%", "3.1.90.03%", "3.1.90.05%", "3.1.90.92.01%", "3.1.90.92.03%", "3.1.90.92.05%"}),
                     Fonte::DaFicha);
    }
    std::vector<Condicao> condicoes;
    for (const Medida* medida :
         {&f.ativo, &f.patronais, &f.beneficios, &f.aposentadorias, &f.pensoes, &f.outrosBeneficios, &f.terceirizacao,
          &f.demissao, &f.judicial, &f.anteriores, &f.vinculados})
        condicoes.push_back(medida->atual);
    return condicoes;
}

std::optional<LinhasDaRcl> LinhasDaRclDe(int ano) {
    if (ano == 2019)
        return LinhasDaRcl{17, 18, std::nullopt, 19, 20, 21, 22, 23};
    if (ano == 2020 || ano == 2021)
        return LinhasDaRcl{17, 18, 19, 20, 21, 22, 23, 24};
    return std::nullopt;
}

} // namespace fiscal_reports::rgf1
