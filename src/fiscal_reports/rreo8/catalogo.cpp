#include "fiscal_reports/rreo8/catalogo.h"

#include "fiscal_reports/rreo8/percentual.h"

namespace fiscal_reports::rreo8 {
namespace {

template <typename Fato>
Condicao<Fato> Por(Codigo Fato::*campo, std::initializer_list<const char*> padroes,
                   std::initializer_list<const char*> excecoes = {}) {
    return Condicao<Fato>(
        [campo, mascara = Mascara(padroes, excecoes)](const Fato& fato) { return mascara.Aceita(fato.*campo); });
}

const std::vector<const char*> kColunasDeReceita{"DOT_INICIAL", "DOT_ATUAL", "ACUMULADA", "VALOR"};
const std::vector<const char*> kColunasDeDespesa{"DOT_INICIAL",    "DOT_ATUAL",         "DEMP_ACUMULADA",
                                                 "DLIQ_ACUMULADA", "RP_NAO_PROCESSADO", "SALDO_BIMESTRE",
                                                 "CANCELADO_EXER", "DPAG_ACUMULADA"};
const std::vector<const char*> kColunasDeDisponibilidade{"FUNDEB", "SALARIO_EDUCACAO"};

// clang-format off
constexpr Soma kSomasNacionais[] = {
    {1, "RECEITA_IMPOSTOS", 2, "3+4+"},
    {1, "RECEITA_IMPOSTOS", 5, "6+7+"},
    {1, "RECEITA_IMPOSTOS", 8, "9+10+"},
    {1, "RECEITA_IMPOSTOS", 1, "2+5+8+11+"},
    {1, "RECEITA_IMPOSTOS", 13, "14+15+16+"},
    {1, "RECEITA_IMPOSTOS", 12, "13+17+18+19+20+21+22+"},
    {1, "RECEITA_IMPOSTOS", 23, "1+12+"},
    {2, "RECEITA_FINANCIAMENTO", 25, "26+27+28+29+30+31+"},
    {2, "RECEITA_FINANCIAMENTO", 32, "33+34+"},
    {2, "RECEITA_FINANCIAMENTO", 37, "24+25+32+35+36+"},
    {3, "RECEITA_FUNDEB", 38, "39+40+41+42+43+44+"},
    {3, "RECEITA_FUNDEB", 45, "46+47+48+"},
    {3, "RECEITA_FUNDEB", 49, "46+38-"},
    {4, "DESPESA_FUNDEB", 50, "51+52+"},
    {4, "DESPESA_FUNDEB", 53, "54+55+"},
    {4, "DESPESA_FUNDEB", 56, "50+53+"},
    {5, "TIPICAS_MDE", 71, "72+73+"},
    {5, "TIPICAS_MDE", 74, "75+76+"},
    {5, "TIPICAS_MDE", 70, "71+74+"},
    {5, "TIPICAS_MDE", 77, "78+79+"},
    {5, "TIPICAS_MDE", 84, "70+77+80+81+82+83+"},
    {6, "FINANCIAMENTO_ENSINO", 98, "94+95+96+97+"},
    {6, "FINANCIAMENTO_ENSINO", 99, "84+98+"},
    {7, "RESTOS", 100, "101+102+"},
    {8, "DISP_FINANCEIRA", 105, "106+107+"},
    {8, "DISP_FINANCEIRA", 109, "103+104+105-108+"},
    {8, "DISP_FINANCEIRA", 110, "111+112-113+114+"},
    {8, "DISP_FINANCEIRA", 115, "109+110+"},
};

// After the revenue and the FUNDEB expense, which GO sums as the national layout does (its first sixteen sums).
constexpr Soma kSomasDeGoiasAposAsNacionais[] = {
    {5, "TIPICAS_MDE", 77, "78+79+"},
    {5, "TIPICAS_MDE", 73, "77+"},
    {5, "TIPICAS_MDE", 80, "81+82+"},
    {5, "TIPICAS_MDE", 87, "73+80+83+84+85+86+"},
    {6, "FINANCIAMENTO_ENSINO", 102, "98+99+100+101+"},
    {6, "FINANCIAMENTO_ENSINO", 103, "87+102+"},
    {7, "RESTOS", 104, "105+106+"},
    {8, "DISP_FINANCEIRA", 109, "110+111+"},
    {8, "DISP_FINANCEIRA", 113, "107+108+109-112+"},
    {8, "DISP_FINANCEIRA", 114, "115+116-117+118+"},
    {8, "DISP_FINANCEIRA", 119, "113+114+"},
};
// clang-format on

void PercentualDaReceita(LinhasDoAnexo& linhas, int alvo) {
    Row* linha = linhas.Acha(alvo);
    if (linha && !linha->Money("DOT_ATUAL").IsZero())
        linha->Set("PERC1", Percentual(linha->Money("ACUMULADA"), linha->Money("DOT_ATUAL")));
}

void PercentuaisDaDespesa(LinhasDoAnexo& linhas, int alvo) {
    Row* linha = linhas.Acha(alvo);
    if (!linha || !linha->Money("DOT_ATUAL").IsPositive())
        return;
    linha->Set("PERC1", Percentual(linha->Money("DEMP_ACUMULADA"), linha->Money("DOT_ATUAL")));
    linha->Set("PERC2", Percentual(linha->Money("DLIQ_ACUMULADA"), linha->Money("DOT_ATUAL")));
}

} // namespace

CondicaoDeReceita Codre(std::initializer_list<const char*> padroes, std::initializer_list<const char*> excecoes) {
    return Por(&FichaDeReceita::codre, padroes, excecoes);
}

CondicaoDeReceita FonteDaReceita(std::initializer_list<const char*> padroes) {
    return CondicaoDeReceita(
        [mascara = Mascara(padroes)](const FichaDeReceita& ficha) { return mascara.Aceita(ficha.origem.fonte); });
}

CondicaoDeDespesa Programa(std::initializer_list<const char*> padroes, std::initializer_list<const char*> excecoes) {
    return Por(&FichaDeDespesa::cfpro, padroes, excecoes);
}

CondicaoDeDespesa Fonte(std::initializer_list<const char*> padroes) {
    return CondicaoDeDespesa(
        [mascara = Mascara(padroes)](const FichaDeDespesa& ficha) { return mascara.Aceita(ficha.origem.fonte); });
}

CondicaoDeDespesa Zuva(std::initializer_list<const char*> valores) {
    return Por(&FichaDeDespesa::tipoZuva, valores);
}

CondicaoDeDespesa Msc(const char* valor) {
    return CondicaoDeDespesa(
        [valor = QString::fromUtf8(valor)](const FichaDeDespesa& ficha) { return ficha.tipoMsc.Like({valor}); });
}

CondicaoDeDespesa MscOuN(const char* valor) {
    return CondicaoDeDespesa([valor = QString::fromUtf8(valor)](const FichaDeDespesa& ficha) {
        return Codigo(ficha.tipoMsc.Like({"%"}) ? ficha.tipoMsc.Texto() : QString("N")).Like({valor});
    });
}

CondicaoDeDespesa Fundo(std::initializer_list<const char*> padroes) {
    return Por(&FichaDeDespesa::fundo, padroes);
}

const CondicaoDeDespesa P_INF = Programa({"12.365%", "12.367%", "12.368%", "12.122%"});
const CondicaoDeDespesa P_FUND =
    Programa({"12.361%", "12.366%"}) || (Programa({"12.367%", "12.368%", "12.122%"}) && Zuva({"EF"}));
const CondicaoDeDespesa S_60 = Fonte({"_.112%", "_.114%", "_.116.0060", "_.117.0060"});
const CondicaoDeDespesa S_40 = Fonte({"_.113%", "_.115%", "_.116.0040", "_.117.0040"});
const CondicaoDeDespesa S_FUNDEB = Fonte({"_.112%", "_.113%", "_.114%", "_.115%", "_.116%", "_.117%"});
const CondicaoDeDespesa S_IMP = Fonte({"_.111%"}) || (Fonte({"_.001%"}) && MscOuN("ED"));

Variante VarianteDe(int ano, const QString& layout, const QString& uf) {
    if (ano != 2019 && ano != 2020)
        return Variante::Nenhuma;
    if (layout == u"S" || uf == u"PI")
        return Variante::Nacional;
    return uf == u"GO" ? Variante::Goias : Variante::Nenhuma;
}

const DefinicaoDoAnexo& DefinicaoDoAnexo8() {
    static const DefinicaoDoAnexo kDefinicao{"ANEXO_RREO_08",
                                             "BIMESTRE",
                                             "LAYOUT_STN",
                                             true,
                                             {{"DOT_INICIAL"},
                                              {"DOT_ATUAL"},
                                              {"ACUMULADA"},
                                              {"PERC1"},
                                              {"PERC2"},
                                              {"DEMP_ACUMULADA"},
                                              {"DLIQ_ACUMULADA"},
                                              {"DPAG_ACUMULADA"},
                                              {"RP_NAO_PROCESSADO"},
                                              {"VALOR"},
                                              {"SALDO_BIMESTRE"},
                                              {"CANCELADO_EXER"},
                                              {"FUNDEB"},
                                              {"SALARIO_EDUCACAO"}}};
    return kDefinicao;
}

Catalogo8 LinhasDoAnexo8(int ano, Variante variante) {
    switch (variante) {
    case Variante::Nacional: return LinhasNacionais(ano);
    case Variante::Goias: return LinhasDeGoias(ano);
    case Variante::Nenhuma: break;
    }
    return {};
}

std::vector<Grupo<Consulta>> GruposDoAnexo8(Variante variante, PassosProprios passos) {
    std::vector<Grupo<Consulta>> grupos;
    if (variante == Variante::Nenhuma)
        return grupos;
    const auto grupo = [&](const char* nome, Consulta consulta, int soma,
                           std::function<void(LinhasDoAnexo&)> depois = nullptr) {
        Grupo<Consulta>& novo = grupos.emplace_back();
        novo.grupos = {nome};
        novo.consulta = consulta;
        novo.soma = soma;
        novo.depois = std::move(depois);
    };
    using enum Consulta;
    grupo("RECEITA_IMPOSTOS", Receita, 1);
    grupo("RECEITA_FINANCIAMENTO", Receita, 2);
    grupo("RECEITA_FUNDEB", Receita, 3);
    grupo("DESPESA_FUNDEB", Despesa, 4);
    grupo("DEDUCAO_FUNDEB", DeducaoFundeb, 0, std::move(passos.deducoesEIndicadoresDoFundeb));
    grupo("CONTROLE_RECURSOS", ControleRecursos, 0);
    grupo("TIPICAS_MDE", Despesa, 5, std::move(passos.deducoesDoLimite));
    grupo("FINANCIAMENTO_ENSINO", Despesa, 6);
    grupo("RESTOS", Restos, 7);
    grupo("DISP_FINANCEIRA", Disponibilidade, 8);
    return grupos;
}

std::span<const Soma> SomasDoAnexo8(Variante variante) {
    switch (variante) {
    case Variante::Nacional: return kSomasNacionais;
    case Variante::Goias: {
        static const std::vector<Soma> kSomasDeGoias = [] {
            std::vector<Soma> somas(std::begin(kSomasNacionais), std::begin(kSomasNacionais) + 16);
            somas.insert(somas.end(), std::begin(kSomasDeGoiasAposAsNacionais), std::end(kSomasDeGoiasAposAsNacionais));
            return somas;
        }();
        return kSomasDeGoias;
    }
    case Variante::Nenhuma: break;
    }
    return {};
}

std::span<const OperacaoDeSoma> OperacoesDoAnexo8() {
    // FAZ_SOMA, FAZ_SOMA_DESPESA and FAZ_SOMA_DISPONIBILIDADE: terms are found by their code in the whole annex.
    static const OperacaoDeSoma kOperacoes[] = {
        {"RECEITA_IMPOSTOS", kColunasDeReceita, Termos::NoAnexo, PercentualDaReceita},
        {"RECEITA_FINANCIAMENTO", kColunasDeReceita, Termos::NoAnexo, PercentualDaReceita},
        {"RECEITA_FUNDEB", kColunasDeReceita, Termos::NoAnexo, PercentualDaReceita},
        {"DESPESA_FUNDEB", kColunasDeDespesa, Termos::NoAnexo, PercentuaisDaDespesa},
        {"TIPICAS_MDE", kColunasDeDespesa, Termos::NoAnexo, PercentuaisDaDespesa},
        {"FINANCIAMENTO_ENSINO", kColunasDeDespesa, Termos::NoAnexo, PercentuaisDaDespesa},
        {"RESTOS", kColunasDeDespesa, Termos::NoAnexo, PercentuaisDaDespesa},
        {"DISP_FINANCEIRA", kColunasDeDisponibilidade, Termos::NoAnexo},
    };
    return kOperacoes;
}

int CodigoNacional(Variante variante, int codigo) {
    if (variante != Variante::Goias || codigo < 63)
        return codigo;
    if (codigo <= 66)
        return 0; // GO's own FUNDEB deduction lines
    if (codigo <= 93)
        return codigo - 3;
    if (codigo == 94)
        return 0;
    return codigo - 4;
}

} // namespace fiscal_reports::rreo8
