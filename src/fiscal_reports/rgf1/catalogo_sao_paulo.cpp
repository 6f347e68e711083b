// São Paulo's layout of RGF annex 1: eleven expense lines and four deductions of its own, each an element list over
// a set of modalities. 2019 takes the modalities 90, 95 and 96; 2020 under a code other than "N" takes seven; "N" and
// 2021 count January to August with the first and the later months with the second.
#include "fiscal_reports/rgf1/catalogo.h"
#include "fiscal_reports/rgf1/filtros.h"

namespace fiscal_reports::rgf1 {
namespace {

const QStringList kM3{"90", "95", "96"};
const QStringList kM7{"71", "72", "73", "74", "90", "95", "96"};

// The pension fund's result accounts whose movements the inactive staff's line deducts.
const Mascara kContasDaPrevidencia({"4513201%", "4511201%", "4511202%", "4511203%", "451320201%", "451320299%"});

// '3.1.m.e%' for each modality m, on CATEC.
QStringList DoGrupo(const char* grupo, const QStringList& modalidades, std::initializer_list<const char*> elementos) {
    QStringList padroes;
    for (const char* elemento : elementos) {
        for (const QString& modalidade : modalidades)
            padroes.append(QString("%1.%2.%3%").arg(grupo, modalidade, elemento));
    }
    return padroes;
}

Condicao Elementos(const QStringList& modalidades, std::initializer_list<const char*> elementos) {
    return {.catec = Mascara::De(DoGrupo("3.1", modalidades, elementos))};
}

// The lines 1 to 16 of one list.
struct Listas {
    Condicao venctos, temporaria, terceirizacao, agentes, encargos, inativos, assistenciais, variaveis, anteriores,
        sentencas, indenizacoes, demissoes, incentivo, judiciais, vinculados;
};

// `corte`: the pay's sub-element that line 1 leaves out and line 4 takes (60 in 2019, 75 from 2020).
Listas ListasDe(const QStringList& m, const char* corte, Condicao agentes, Condicao demissoes, const char* incentivo) {
    Condicao venctos = Elementos(m, {"11"});
    venctos.excetoCatec = {QString("_._.__.__.%1%").arg(corte)};
    Condicao terceirizacao = Elementos(m, {"34"});
    terceirizacao.catec = terceirizacao.catec | Mascara::De(DoGrupo("3.3", m, {"34"}));
    Condicao variaveis = Elementos(m, {"16", "67", "96"});
    variaveis.catec = variaveis.catec | Mascara({"3.1.20.01.01%", "3.1.20.03.01%"});
    const QStringList comA91 = m + QStringList{"91"};
    return {.venctos = std::move(venctos),
            .temporaria = Elementos(m, {"04"}),
            .terceirizacao = std::move(terceirizacao),
            .agentes = std::move(agentes),
            .encargos = Elementos(comA91, {"07", "13"}),
            .inativos = Elementos(m, {"01", "03", "05"}),
            .assistenciais = Elementos(m, {"08"}),
            .variaveis = std::move(variaveis),
            .anteriores = Elementos(m, {"92"}),
            .sentencas = Elementos(m, {"91"}),
            .indenizacoes = Elementos(m, {"94"}),
            .demissoes = std::move(demissoes),
            .incentivo = {.catec = Mascara::De(DoGrupo("3.1", m, {incentivo}) + DoGrupo("3.1", m, {"13.11"}))},
            .judiciais = Elementos(m, {"91", "92"}),
            .vinculados = {}};
}

// The agents' allowance of 2019, 11.60 to the letter.
Condicao Agentes60(const QStringList& m) {
    QStringList padroes;
    for (const QString& modalidade : m)
        padroes.append(QString("3.1.%1.11.60").arg(modalidade));
    return {.catec = Mascara::De(padroes)};
}

const Condicao kAgentes75{
    .catec = Mascara({"3.1.71.11.75", "3.1.72.11.75%", "3.1.73.11.75%", "3.1.74.11.75%", "3.1.90.11.75%"})};

Listas De2019(const QStringList& m) {
    return ListasDe(m, "60", Agentes60(m), Elementos(m, {"94.15"}), "94.16");
}

// The inactive staff paid by the pension fund, less what its result accounts moved; in 2019 only in the months with
// liquidations.
Condicao Vinculados(const QStringList& m, bool de2019) {
    Condicao vinculados = Elementos(m, {"01", "03", "05"});
    vinculados.daPrevidencia = true;
    vinculados.razao = kContasDaPrevidencia;
    vinculados.razaoNosMesesLiquidados = de2019;
    return vinculados;
}

Medida M(Condicao atual, Condicao anterior, std::optional<Condicao> deSetembro = std::nullopt) {
    return {.atual = std::move(atual), .anterior = std::move(anterior), .atualDeSetembro = std::move(deSetembro)};
}

Niveis N(int n1, int n2) {
    return {n1, n2, 0};
}

} // namespace

Catalogo1 LinhasDeSaoPaulo(int ano, const QString& layout) {
    const bool de2019 = ano == 2019;
    const bool dividido = !de2019 && (layout == u"N" || ano == 2021);
    const Listas sp2019 = De2019(kM3);
    Listas atual = sp2019;
    Listas anterior = sp2019;
    std::optional<Listas> deSetembro;
    Condicao inativosAnteriores = Vinculados(kM3, true);
    if (de2019) {
        // The previous chart's inactive staff, by its own list.
        inativosAnteriores.catec = Mascara({"3.1.90.92.02%", "3.1.90.92.06%", "3.1.90.92.12%", "3.1.90.01%",
                                            "3.1.90.03%", "3.1.90.09%", "3.1.90.05%"});
        atual.vinculados = Vinculados(kM3, true);
        anterior.vinculados = inativosAnteriores;
    } else if (!dividido) {
        atual = ListasDe(kM7, "75", kAgentes75, Condicao(), "94.98");
        anterior = ListasDe(kM7, "75", kAgentes75, Condicao(), "94.98");
        anterior.venctos = sp2019.venctos;
        anterior.agentes = sp2019.agentes;
        anterior.demissoes = sp2019.demissoes;
        anterior.incentivo = sp2019.incentivo;
        atual.vinculados = anterior.vinculados = Vinculados(kM7, false);
    } else {
        atual = ListasDe(kM3, "75", Condicao{.catec = Mascara({"3.1.90.11.75"})}, Condicao(), "94.98");
        deSetembro = ListasDe(kM7, "75", kAgentes75, Condicao(), "94.98");
        anterior = ListasDe(kM3, "75", Condicao(), Condicao(), "94.98");
        anterior.venctos = sp2019.venctos;
        anterior.agentes = sp2019.agentes;
        anterior.demissoes = sp2019.demissoes;
        anterior.incentivo = sp2019.incentivo;
        Condicao vinculados = Vinculados(layout == u"N" ? kM3 : kM7, false);
        vinculados.restosNasExtras = true;
        atual.vinculados = anterior.vinculados = vinculados;
        deSetembro->vinculados = vinculados;
    }
    const auto medida = [&](Condicao Listas::*linha) {
        // The inactive staff's line is not divided.
        const bool divide = deSetembro && linha != &Listas::vinculados;
        return M(atual.*linha, anterior.*linha, divide ? std::optional<Condicao>((*deSetembro).*linha) : std::nullopt);
    };
    // Where the deductions stand: 2019 numbers them 2.1 to 2.5, the later layouts from 2.1 with the dismissals and
    // the incentive together.
    const int primeira = de2019 ? 1 : 0;
    // clang-format off
    Catalogo1 linhas{
        Sql(1, N(1, 1), "Venctos.e Vantagens Fixas - Pessoal ativo", medida(&Listas::venctos)),
        Sql(2, N(1, 2), "Contratação Temporária", medida(&Listas::temporaria)),
        Sql(3, N(1, 3), "Terceirização de Mão-de-Obra (art.18, pár.1º da L.R.F.)", medida(&Listas::terceirizacao)),
        Sql(4, N(1, 4), "Remuneração de Agentes Políticos", medida(&Listas::agentes)),
        Sql(5, N(1, 5), "Encargos Sociais", medida(&Listas::encargos)),
        Sql(6, N(1, 6), "Inativos, Pensionistas e Outros Benefícios Previdênciários", medida(&Listas::inativos)),
        Sql(7, N(1, 7), "Outros Benefícios Assistênciais", medida(&Listas::assistenciais)),
        Sql(8, N(1, 8), "Outras Despesas e Obrigações (variáveis)", medida(&Listas::variaveis)),
        Sql(9, N(1, 9), "Despesas de Exerc.Anteriores", medida(&Listas::anteriores)),
        Sql(10, N(1, 10), "Sentenças Judiciais", medida(&Listas::sentencas)),
        Sql(11, N(1, 11), "Indenizações e Restituições Trabalhistas", medida(&Listas::indenizacoes)),
        Total(kDespesa, 12, N(1, 12), "  SUBTOTAL ( I )", "2"),
    };
    if (de2019 || dividido)
        linhas.push_back(Sql(13, N(2, 1), "Indenização por demissões", medida(&Listas::demissoes)));
    linhas.insert(linhas.end(), {
        Sql(14, N(2, 1 + primeira), "Incentivo à demissão voluntária", medida(&Listas::incentivo)),
        Sql(15, N(2, 2 + primeira), "Decorrentes Decisão Judicial e Exercício Anteriores", medida(&Listas::judiciais)),
        Sql(16, N(2, 3 + primeira), "Despesa com Inativos e pensionistas custeadas com recursos vinculados",
            medida(&Listas::vinculados)),
        Total(kDespesa, 17, N(2, 4 + primeira), "  SUBTOTAL ( II )", "3"),
        Total(kDespesa, 18, N(3, 0), "  TOTAL LÍQUIDO (III) = ( I - II )", "4"),
        Total(kDespesa, 0, N(0, 0), "MESES"),
        Total(kRcl, 19, N(1, 0), "RECEITA CORRENTE LÍQUIDA - RCL (IV)", "1"),
        Total(kRcl, 20, N(2, 0), "DESPESA TOTAL COM PESSOAL - DTP (V) = (III a + III b)", "2"),
        Total(kRcl, 21, N(3, 0), "LIMITE MÁXIMO (VI) (incisos I, II e III, art. 20 da LRF)", "3"),
        Total(kRcl, 22, N(4, 0), "LIMITE PRUDENCIAL (VII) =  (0,95 x VI) (parágrafo único do art. 22 da LRF)", "4"),
        Total(kRcl, 23, N(5, 0), "LIMITE DE ALERTA (VIII) =  (0,90 x VI) (inciso II do §1º do art. 59 da LRF)", "5"),
    });
    // clang-format on
    return linhas;
}

std::span<const Soma> SomasDeSaoPaulo(int ano, const QString& layout) {
    static const Soma kSomas[] = {
        {1, kDespesa, 12, "1+2+3+4+5+6+7+8+9+10+11+"},
        {1, kDespesa, 17, "13+14+15+16+"},
        {1, kDespesa, 18, "12+17-"},
    };
    static const Soma kSomasSemDemissoes[] = {
        {1, kDespesa, 12, "1+2+3+4+5+6+7+8+9+10+11+"},
        {1, kDespesa, 17, "14+15+16+"},
        {1, kDespesa, 18, "12+17-"},
    };
    const bool semDemissoes = ano != 2019 && ano != 2021 && layout != u"N";
    return semDemissoes ? std::span<const Soma>(kSomasSemDemissoes) : std::span<const Soma>(kSomas);
}

} // namespace fiscal_reports::rgf1
