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

// 2021, in the order of the calculation: the sums of the limit (7) follow those of the restos (8).
constexpr Soma kSomasDe2021[] = {
    {1, "RECEITA_IMPOSTOS", 1, "2+3+4+5+"},
    {1, "RECEITA_IMPOSTOS", 7, "8+9+"},
    {1, "RECEITA_IMPOSTOS", 6, "7+10+11+12+13+14+15+"},
    {1, "RECEITA_IMPOSTOS", 16, "1+6+"},
    {2, "RECEITA_FUNDEB", 20, "21+22+"},
    {2, "RECEITA_FUNDEB", 23, "24+25+"},
    {2, "RECEITA_FUNDEB", 26, "27+28+"},
    {2, "RECEITA_FUNDEB", 19, "20+23+26+"},
    {2, "RECEITA_FUNDEB", 29, "21+17-"},
    {3, "RECURSOS_RECEBIDOS", 30, "31+32+"},
    {3, "RECURSOS_RECEBIDOS", 33, "19+30+"},
    {4, "DESPESA_REC_FUNDEB", 35, "36+37+"},
    {4, "DESPESA_REC_FUNDEB", 34, "35+38+"},
    {4, "DESPESA_REC_FUNDEB", 40, "41+42+"},
    {4, "DESPESA_REC_FUNDEB", 39, "40+43+"},
    {4, "DESPESA_REC_FUNDEB", 44, "34+39+"},
    {5, "INDICADOR_FUNDEB_25", 55, "56+57+"},
    {6, "TIPICAS_MDE", 58, "59+60+"},
    {6, "TIPICAS_MDE", 62, "58+61+"},
    {8, "RESTOS", 70, "71+72+73+"},
    {7, "DESPESA_LIMITE", 68, "63+64-65-66-67-"},
    {9, "RECEITA_ADICIONAIS", 74, "75+76+77+78+79+"},
    {9, "RECEITA_ADICIONAIS", 84, "74+80+81+82+83+"},
    {10, "DESPESAS_RECEITAS", 85, "86+87+"},
    {10, "DESPESAS_RECEITAS", 92, "85+88+89+90+91+"},
    {11, "TOTAL_GERAL", 94, "95+96+97+98+"},
    {11, "TOTAL_GERAL", 99, "100+101+"},
    {11, "TOTAL_GERAL", 93, "94+99+"},
    {12, "DISPONIBILIDADE", 105, "102+103+104-"},
    {12, "DISPONIBILIDADE", 108, "105+106+107-"},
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

CondicaoDeDespesa MscOuNDiferenteDe(const char* valor) {
    return CondicaoDeDespesa([valor = QString::fromUtf8(valor)](const FichaDeDespesa& ficha) {
        return (ficha.tipoMsc.Like({"%"}) ? ficha.tipoMsc.Texto() : QString("N")) != valor;
    });
}

CondicaoDeDespesa Fundo(std::initializer_list<const char*> padroes) {
    return Por(&FichaDeDespesa::fundo, padroes);
}

CondicaoDeDespesa Catec(const QStringList& padroes, const QStringList& excecoes) {
    return CondicaoDeDespesa([mascara = Mascara::De(padroes, excecoes)](const FichaDeDespesa& ficha) {
        return mascara.Aceita(ficha.catec);
    });
}

const CondicaoDeDespesa P_INF = Programa({"12.365%", "12.367%", "12.368%", "12.122%"});
const CondicaoDeDespesa P_FUND =
    Programa({"12.361%", "12.366%"}) || (Programa({"12.367%", "12.368%", "12.122%"}) && Zuva({"EF"}));
const CondicaoDeDespesa S_60 = Fonte({"_.112%", "_.114%", "_.116.0060", "_.117.0060"});
const CondicaoDeDespesa S_40 = Fonte({"_.113%", "_.115%", "_.116.0040", "_.117.0040"});
const CondicaoDeDespesa S_FUNDEB = Fonte({"_.112%", "_.113%", "_.114%", "_.115%", "_.116%", "_.117%"});
const CondicaoDeDespesa S_IMP = Fonte({"_.111%"}) || (Fonte({"_.001%"}) && MscOuN("ED"));
const CondicaoDeDespesa S_60_21 = Fonte({"_.112%", "_.114%", "_.116.0060", "_.117.0060", "_.118%", "_.129.0060"});
const CondicaoDeDespesa S_40_21 = Fonte({"_.113%", "_.115%", "_.116.0040", "_.117.0040", "_.119%", "_.129.0040"});
const CondicaoDeDespesa P_TODOS = Programa({"12.361%", "12.365%", "12.366%", "12.367%", "12.368%", "12.122%"});
const CondicaoDeDespesa S_OUTROS =
    Fonte({"_.120%", "_.121%", "_.122%", "_.123%", "_.124%", "_.125%", "_.130%", "_.140%", "_.150%", "_.190%"}) ||
    (Fonte({"_.001%"}) && MscOuNDiferenteDe("ED"));
const CondicaoDeDespesa P_EDUC =
    Programa({"12.361%", "12.362%", "12.363%", "12.364%", "12.365%", "12.366%", "12.367%", "12.368%", "12.122%"}) &&
    Fonte({"_.1%", "_.001%"});
const QStringList INATIVOS{"3.1.__.01%",    "3.1.__.03%",    "3.1.90.91.09%", "3.1.90.91.10%", "3.1.90.91.12%",
                           "3.1.90.91.13%", "3.1.90.91.15%", "3.1.90.91.16%", "3.1.90.91.18%", "3.1.90.91.19%",
                           "3.1.90.91.23%", "3.1.90.91.24%", "3.1.90.91.28%", "3.1.90.91.29%", "3.1.90.91.30%",
                           "3.1.90.91.31%", "3.1.90.91.36%", "3.1.90.91.37%", "3.1.90.92.01%", "3.1.90.92.03%",
                           "3.1.90.92.59%", "3.1.90.94.03%", "3.1.90.94.04%", "3.1.90.94.06%", "3.1.90.94.13%"};

Variante VarianteDe(int ano, const QString& layout, const QString& uf) {
    if (ano == 2021)
        return layout == u"S" ? Variante::De2021 : Variante::Nenhuma;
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
    case Variante::De2021: return LinhasDe2021();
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
        if (nome)
            novo.grupos = {nome};
        novo.consulta = consulta;
        novo.soma = soma;
        novo.depois = std::move(depois);
    };
    using enum Consulta;
    if (variante == Variante::De2021) {
        // CALCULA_2021. A row without a group only evaluates its sums and runs its step.
        grupo("RECEITA_IMPOSTOS", Receita, 1, std::move(passos.valorMinimo));
        grupo("RECEITA_FUNDEB", Receita, 2);
        grupo("RECURSOS_RECEBIDOS", Superavit, 3);
        grupo("DESPESA_REC_FUNDEB", Despesa, 4);
        grupo("DESPESA_FUNDEB", Despesa, 0);
        grupo("INDICADOR_FUNDEB_25", SuperavitAplicado, 0, std::move(passos.indicadoresDoFundeb));
        grupo(nullptr, SuperavitAplicado, 5);
        grupo("TIPICAS_MDE", Despesa, 6);
        grupo("RESTOS", Restos, 8, std::move(passos.despesaDoLimite));
        grupo(nullptr, Restos, 7, std::move(passos.limiteConstitucional));
        grupo("RECEITA_ADICIONAIS", Receita, 9);
        grupo("DESPESAS_RECEITAS", Despesa, 10);
        grupo("TOTAL_GERAL", Despesa, 11);
        grupo("DISPONIBILIDADE", Disponibilidade, 12);
        return grupos;
    }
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
    case Variante::De2021: return kSomasDe2021;
    case Variante::Nenhuma: break;
    }
    return {};
}

std::vector<OperacaoDeSoma> OperacoesDoAnexo8(Variante variante, Currency superavitPermitido,
                                              Currency superavitNaoAplicado) {
    // Terms are found by their code in the whole annex.
    const auto receita = [](const char* grupo) {
        return OperacaoDeSoma{grupo, kColunasDeReceita, Termos::NoAnexo, PercentualDaReceita};
    };
    const auto despesa = [](const char* grupo) {
        return OperacaoDeSoma{grupo, kColunasDeDespesa, Termos::NoAnexo, PercentuaisDaDespesa};
    };
    if (variante != Variante::De2021) {
        return {receita("RECEITA_IMPOSTOS"), receita("RECEITA_FINANCIAMENTO"),
                receita("RECEITA_FUNDEB"),   despesa("DESPESA_FUNDEB"),
                despesa("TIPICAS_MDE"),      despesa("FINANCIAMENTO_ENSINO"),
                despesa("RESTOS"),           {"DISP_FINANCEIRA", kColunasDeDisponibilidade, Termos::NoAnexo}};
    }
    // Line 55: the surplus allowed and not applied are typed; what is left is the not applied less what was paid up
    // to the first four-month period and after it.
    OperacaoDeSoma doSuperavit = despesa("INDICADOR_FUNDEB_25");
    doSuperavit.percentual = [superavitPermitido, superavitNaoAplicado](LinhasDoAnexo& linhas, int alvo) {
        PercentuaisDaDespesa(linhas, alvo);
        Row* linha = linhas.Acha(alvo);
        if (alvo != 55 || !linha)
            return;
        LinhasDoAnexo::EscreveNaUnidade(*linha, "DEMP_ACUMULADA", superavitPermitido);
        LinhasDoAnexo::EscreveNaUnidade(*linha, "DLIQ_ACUMULADA", superavitNaoAplicado);
        LinhasDoAnexo::EscreveNaUnidade(
            *linha, "SALDO_BIMESTRE",
            superavitNaoAplicado - linha->Money("DPAG_ACUMULADA") - linha->Money("DOT_ATUAL"));
    };
    return {receita("RECEITA_IMPOSTOS"),   receita("RECEITA_FUNDEB"),
            receita("RECURSOS_RECEBIDOS"), despesa("DESPESA_REC_FUNDEB"),
            std::move(doSuperavit),        despesa("TIPICAS_MDE"),
            receita("DESPESA_LIMITE"),     despesa("RESTOS"),
            receita("RECEITA_ADICIONAIS"), despesa("DESPESAS_RECEITAS"),
            despesa("TOTAL_GERAL"),        {"DISPONIBILIDADE", kColunasDeDisponibilidade, Termos::NoAnexo}};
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
