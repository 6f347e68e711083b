#include "fiscal_reports/rreo4/catalogo.h"

namespace fiscal_reports::rreo4 {
namespace {

const std::vector<const char*> kColunasDeReceita{"DOT_INICIAL", "DOT_ATUAL", "ACUMULADA", "ACUMULADA_ANT"};
const std::vector<const char*> kColunasDeDespesa{
    "DOT_INICIAL",        "DOT_ATUAL",         "DEMP_ACUMULADA",        "DEMP_ACUMULADA_ANT", "DLIQ_ACUMULADA",
    "DLIQ_ACUMULADA_ANT", "RP_NAO_PROCESSADO", "RP_NAO_PROCESSADO_ANT", "DPAG_ACUMULADA"};

// clang-format off
constexpr Soma kSomas2020[] = {
    {1, "RECEITA", 3, "4+5+6+"},
    {1, "RECEITA", 7, "8+9+10+"},
    {1, "RECEITA", 2, "3+7+"},
    {1, "RECEITA", 12, "13+14+15+"},
    {1, "RECEITA", 16, "17+18+19+"},
    {1, "RECEITA", 11, "12+16+"},
    {1, "RECEITA", 20, "21+22+23+"},
    {1, "RECEITA", 25, "26+27+28+"},
    {1, "RECEITA", 1, "02+11+20+24+25+"},
    {1, "RECEITA", 29, "30+31+32+"},
    {1, "RECEITA", 33, "1+29+27-"},
    {2, "DESPESA", 1, "02+03+04+"},
    {2, "DESPESA", 5, "06+07+08+"},
    {2, "DESPESA", 9, "10+11+"},
    {2, "DESPESA", 12, "01+05+09+"},
    {3, "REC_ADM", 2, "01+"},
    {4, "DESP_ADM", 3, "01+02+"},
};

// 2019 sums its revenue as 2020 does.
constexpr Soma kDespesas2019[] = {
    {2, "DESPESA", 1, "02+03+"},
    {2, "DESPESA", 5, "06+07+08+"},
    {2, "DESPESA", 9, "10+11+12+"},
    {2, "DESPESA", 13, "14+15+"},
    {2, "DESPESA", 4, "05+09+13+"},
    {2, "DESPESA", 16, "01+04+"},
};

constexpr Soma kSomas2021[] = {
    {1, "RECEITA", 2, "3+4+5+"},
    {1, "RECEITA", 6, "7+8+9+"},
    {1, "RECEITA", 10, "11+12+13+"},
    {1, "RECEITA", 15, "16+17+18+"},
    // The court's layout leaves out line 14, the revenue of services, which 2019 and 2020 count.
    {1, "RECEITA", 1, "2+6+10+14+15+"},
    {1, "RECEITA", 19, "20+21+22+"},
    {1, "RECEITA", 23, "1+19+17-"},
    {2, "DESPESA", 1, "02+03+"},
    {2, "DESPESA", 4, "05+06+"},
    {2, "DESPESA", 7, "01+04+"},
    {3, "REC_ADM", 2, "01+"},
    {4, "DESP_ADM", 1, "02+03+"},
    {4, "DESP_ADM", 5, "01+04+"},
};
// clang-format on

std::function<void(LinhasDoAnexo&)> Resultado(Total receita, Total despesa) {
    return [=](LinhasDoAnexo& linhas) { CalculaResultado(linhas, receita, despesa); };
}

} // namespace

const DefinicaoDoAnexo& DefinicaoDoAnexo4() {
    static const DefinicaoDoAnexo kDefinicao{"ANEXO_RREO_04",
                                             "BIMESTRE",
                                             "TIPO_PLANO",
                                             false,
                                             {{"DOT_INICIAL"},
                                              {"DOT_ATUAL"},
                                              {"ACUMULADA"},
                                              {"ACUMULADA_ANT"},
                                              {"DEMP_ACUMULADA"},
                                              {"DEMP_ACUMULADA_ANT"},
                                              {"DLIQ_ACUMULADA"},
                                              {"DLIQ_ACUMULADA_ANT"},
                                              {"DPAG_ACUMULADA", true},
                                              {"RP_NAO_PROCESSADO"},
                                              {"RP_NAO_PROCESSADO_ANT"}}};
    return kDefinicao;
}

const Mascara& M28() {
    static const Mascara kM28{"3.1.20%", "3.1.22%", "3.1.30%", "3.1.31%", "3.1.32%", "3.1.35%", "3.1.36%",
                              "3.1.40%", "3.1.41%", "3.1.42%", "3.1.45%", "3.1.46%", "3.1.50%", "3.1.60%",
                              "3.1.67%", "3.1.70%", "3.1.71%", "3.1.72%", "3.1.73%", "3.1.74%", "3.1.75%",
                              "3.1.76%", "3.1.80%", "3.1.91%", "3.1.93%", "3.1.95%", "3.1.96%", "3.1.99%"};
    return kM28;
}

Catalogo4 Junta(Catalogo4 a, Catalogo4 b) {
    std::ranges::move(b, std::back_inserter(a));
    return a;
}

Catalogo4 LinhasDoAnexo4(int ano, QChar plano) {
    const bool previdenciario = plano == u'P';
    switch (ano) {
    case 2019: return Junta(Comuns2019(), previdenciario ? PlanoP2019() : PlanoF2019());
    case 2020: return Junta(Comuns2020(), previdenciario ? PlanoP2020() : PlanoF2020());
    case 2021: return Junta(Comuns2021(), previdenciario ? PlanoP2021() : PlanoF2021());
    default: return {};
    }
}

std::vector<Grupo<Consulta>> GruposDoAnexo4(int ano) {
    using enum Consulta;
    switch (ano) {
    case 2019:
        return {{{"RECEITA"}, Receita, 1},
                {{"DESPESA"}, Despesa, 2, Resultado({"RECEITA", 33}, {"DESPESA", 16})},
                {{"APORTE"}, Aporte},
                {{"RPPS_ORC", "RPPS_ANT"}, Reserva},
                {{"DIREITO_RPPS"}, Direito}};
    case 2020:
    case 2021: {
        const bool antigo = ano == 2020;
        return {{{"RECEITA"}, Receita, 1},
                {{"DESPESA"},
                 Despesa,
                 2,
                 antigo ? Resultado({"RECEITA", 33}, {"DESPESA", 12}) : Resultado({"RECEITA", 23}, {"DESPESA", 7})},
                {{"APORTE"}, Aporte},
                {{"RPPS_ORC", "RPPS_ANT"}, Reserva},
                {{"DIREITO_RPPS"}, Direito},
                {{"REC_ADM"}, ReceitaAdm, 3},
                {{"DESP_ADM"},
                 DespesaAdm,
                 4,
                 antigo ? Resultado({"REC_ADM", 2}, {"DESP_ADM", 3}) : Resultado({"REC_ADM", 2}, {"DESP_ADM", 5})}};
    }
    default: return {};
    }
}

std::span<const Soma> SomasDoAnexo4(int ano) {
    switch (ano) {
    case 2019: {
        static const std::vector<Soma> kSomas2019 = [] {
            std::vector<Soma> somas;
            std::ranges::copy_if(kSomas2020, std::back_inserter(somas),
                                 [](const Soma& soma) { return soma.numero == 1; });
            std::ranges::copy(kDespesas2019, std::back_inserter(somas));
            return somas;
        }();
        return kSomas2019;
    }
    case 2020: return kSomas2020;
    case 2021: return kSomas2021;
    default: return {};
    }
}

std::span<const OperacaoDeSoma> OperacoesDoAnexo4() {
    static const OperacaoDeSoma kOperacoes[] = {
        {"RECEITA", kColunasDeReceita},
        {"REC_ADM", kColunasDeReceita},
        {"DESPESA", kColunasDeDespesa},
        {"DESP_ADM", kColunasDeDespesa},
    };
    return kOperacoes;
}

void CalculaResultado(LinhasDoAnexo& linhas, Total receita, Total despesa) {
    const Row* totalDaReceita = linhas.Acha(receita.grupo, receita.codigo);
    const Row* totalDaDespesa = linhas.Acha(despesa.grupo, despesa.codigo);
    Row* resultado = linhas.Acha(despesa.grupo, despesa.codigo + 1);
    if (!totalDaReceita || !totalDaDespesa || !resultado)
        return;
    static constexpr std::array<std::array<const char*, 3>, 7> kColunas{{
        {"DOT_INICIAL", "DOT_INICIAL", "DOT_INICIAL"},
        {"DOT_ATUAL", "DOT_ATUAL", "DOT_ATUAL"},
        {"DEMP_ACUMULADA", "ACUMULADA", "DEMP_ACUMULADA"},
        {"DEMP_ACUMULADA_ANT", "ACUMULADA_ANT", "DEMP_ACUMULADA_ANT"},
        {"DLIQ_ACUMULADA", "ACUMULADA", "DLIQ_ACUMULADA"},
        {"DLIQ_ACUMULADA_ANT", "ACUMULADA_ANT", "DLIQ_ACUMULADA_ANT"},
        {"DPAG_ACUMULADA", "ACUMULADA", "DPAG_ACUMULADA"},
    }};
    // Read both totals before writing: the result may stand in the expense total's group.
    std::array<Currency, kColunas.size()> valores;
    for (size_t coluna = 0; coluna < kColunas.size(); ++coluna)
        valores[coluna] =
            (totalDaReceita->Money(kColunas[coluna][1]) - totalDaDespesa->Money(kColunas[coluna][2])).Rounded();
    for (size_t coluna = 0; coluna < kColunas.size(); ++coluna)
        resultado->Set(kColunas[coluna][0], valores[coluna]);
    // The general balance reads these two as null on a result line.
    resultado->Set("RP_NAO_PROCESSADO", Value());
    resultado->Set("RP_NAO_PROCESSADO_ANT", Value());
    resultado->Set("TIPO_PLANO", linhas.Discriminador());
}

} // namespace fiscal_reports::rreo4
