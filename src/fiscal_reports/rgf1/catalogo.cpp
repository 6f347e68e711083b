#include "fiscal_reports/rgf1/catalogo.h"

#include "fiscal_reports/model/doze_meses.h"
#include "fiscal_reports/rgf1/filtros.h"

namespace fiscal_reports::rgf1 {
Condicao E(const QStringList& padroes) {
    return {.elemento = Mascara::De(padroes)};
}

Condicao EouO(const QStringList& elemento, const QStringList& catec, QStringList excetoElemento) {
    return {
        .elemento = Mascara::De(elemento), .catec = Mascara::De(catec), .excetoElemento = std::move(excetoElemento)};
}

Condicao ComFonte(Condicao condicao, Fonte fonte) {
    condicao.fonte = fonte;
    return condicao;
}

Medida M(Condicao atual, Condicao anterior, bool apuracao) {
    return {.atual = std::move(atual), .anterior = std::move(anterior), .apuracao = apuracao};
}

Medida M(const Condicao& ambas, bool apuracao) {
    return M(ambas, ambas, apuracao);
}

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

Linha<Medida> Total(const char* grupo, int codigo, Niveis niveis, const char* descricao, const char* impressao) {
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
        Total(kDespesa, kDespesaLiquidaNacional, {3, 0, 0}, "DESPESA LÍQUIDA COM PESSOAL (III) = (I-II)", "2"),
        Total(kDespesa, 0, {0, 0, 0}, "MESES"),
    };
}

namespace {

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
    {1, kDespesa, kDespesaLiquidaNacional, "1+11-"},
};
// clang-format on

} // namespace

const DefinicaoDoAnexo& DefinicaoDoAnexo1() {
    static const DefinicaoDoAnexo definicao{
        .tabela = "ANEXO_RGF_01",
        .periodo = "MES",
        .discriminador = "LAYOUT_STN",
        .temImpressao = true,
        .valores = ColunasDosMeses({"RNPROC", "TOTAL", "VALOR", "PERC1"}),
        .niveis = 3,
        .outros = {{"ENTIDADE", FieldType::Text, 3}, {"TIPO_ENTIDADE", FieldType::Text, 2}},
    };
    return definicao;
}

Leiaute LeiauteDe(const QString& layout, const QString& uf) {
    if (layout == u"S" || layout.isEmpty())
        return Leiaute::Nacional;
    static const std::map<QString, Leiaute> kEstados{{"GO", Leiaute::Goias},    {"MA", Leiaute::Maranhao},
                                                     {"PI", Leiaute::Piaui},    {"RO", Leiaute::Rondonia},
                                                     {"SP", Leiaute::SaoPaulo}, {"RS", Leiaute::RioGrandeDoSul}};
    const auto estado = kEstados.find(uf);
    return estado == kEstados.end() ? Leiaute::Nenhum : estado->second;
}

Catalogo1 LinhasDoAnexo1(int ano, Leiaute leiaute, bool previdenciaNoAnterior, const ParametrosDoEstado& parametros,
                         const QString& layout) {
    if (ano < 2019 || ano > 2021 || leiaute == Leiaute::Nenhum)
        return {};
    if (leiaute == Leiaute::SaoPaulo)
        return LinhasDeSaoPaulo(ano, layout);
    if (leiaute == Leiaute::RioGrandeDoSul)
        return LinhasDoRioGrandeDoSul();
    if (leiaute != Leiaute::Nacional)
        return LinhasDoEstado(ano, leiaute, previdenciaNoAnterior, parametros);
    Catalogo1 linhas;
    switch (ano) {
    case 2019: linhas = Despesa(Filtros2019(previdenciaNoAnterior)); break;
    case 2020: linhas = Despesa(Filtros2020()); break;
    case 2021: linhas = Despesa(Filtros2021()); break;
    default: return {};
    }
    const Catalogo1& rcl = RclNacional(ano);
    linhas.insert(linhas.end(), rcl.begin(), rcl.end());
    return linhas;
}

const Catalogo1& RclNacional(int ano) {
    return ano == 2019 ? kRcl2019 : kRcl2020;
}

std::span<const Soma> SomasDoAnexo1(Leiaute leiaute, int ano, const QString& layout) {
    if (leiaute == Leiaute::SaoPaulo)
        return SomasDeSaoPaulo(ano, layout);
    if (leiaute == Leiaute::RioGrandeDoSul)
        return SomasDoRioGrandeDoSul();
    return leiaute == Leiaute::Nacional ? std::span<const Soma>(kSomas) : SomasDoEstado(leiaute);
}

const OperacaoDeSoma& OperacaoDoAnexo1() {
    static const OperacaoDeSoma operacao{
        .grupo = kDespesa, .colunas = SomadasComOsMeses({"TOTAL", "RNPROC"}), .termos = Termos::NoAnexo};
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

std::optional<LinhasDaRcl> LinhasDaRclDe(int ano, Leiaute leiaute) {
    if (ano < 2019 || ano > 2021 || leiaute == Leiaute::Nenhum)
        return std::nullopt;
    if (leiaute == Leiaute::Goias)
        return LinhasDaRcl{11, std::nullopt, std::nullopt, std::nullopt, 12, 13, 14, 15, 10, 21, 22};
    if (leiaute == Leiaute::SaoPaulo)
        return LinhasDaRcl{19, std::nullopt, std::nullopt, std::nullopt, 20, 21, 22, 23, 18, 12, 13};
    if (leiaute == Leiaute::RioGrandeDoSul)
        return LinhasDaRcl{60, std::nullopt, std::nullopt, std::nullopt, 61, 64, 63, 62, 35, 12, 13};
    // The states' sections are the national one, moved on by the lines that each adds.
    const int desvio = leiaute == Leiaute::Rondonia ? 3 : leiaute == Leiaute::Nacional ? 0 : 1;
    const auto [individuais, deBancada] = leiaute == Leiaute::Nacional ? std::pair(18, 19)
                                          : leiaute == Leiaute::Maranhao || leiaute == Leiaute::Piaui
                                              ? std::pair(19, 20)
                                              : std::pair(12, 13);
    LinhasDaRcl linhas{17, 18, std::nullopt, 19, 20, 21, 22, 23, 16, individuais, deBancada};
    if (ano != 2019)
        linhas = {17, 18, 19, 20, 21, 22, 23, 24, 16, individuais, deBancada};
    const auto move = [desvio](auto& codigo) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(codigo)>, int>)
            codigo += desvio;
        else if (codigo)
            *codigo += desvio;
    };
    move(linhas.rcl);
    move(linhas.emendasIndividuais);
    move(linhas.emendasDeBancada);
    move(linhas.rclAjustada);
    move(linhas.despesaTotal);
    move(linhas.limiteMaximo);
    move(linhas.limitePrudencial);
    move(linhas.limiteDeAlerta);
    move(linhas.despesaLiquida);
    return linhas;
}

} // namespace fiscal_reports::rgf1
