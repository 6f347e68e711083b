#include "demo/codes/fontes.h"

namespace demo {
namespace {

constexpr char kSemDetalhe[] = "Sem detalhamento";

constexpr Fonte kFontes[] = {
    {"100000", "1.001.0000", "Recursos Ordinários", kSemDetalhe, ""},
    {"100502", "1.001.0000", "Recursos Ordinários", "Apoio Financeiro da União aos Municípios", ""},
    {"101000", "1.111.0000", "Receitas de Impostos e de Transferências - Educação", kSemDetalhe, "ED"},
    {"102000", "1.211.0000", "Receitas de Impostos e de Transferências - Saúde", kSemDetalhe, "SD"},
    {"103000", "1.410.0000", "Contribuição para o Regime Próprio de Previdência", kSemDetalhe, "PR"},
    {"104000", "1.420.0000", "Contribuição para o RPPS - Plano Financeiro", kSemDetalhe, "PR"},
    {"105000", "1.430.0000", "Taxa de Administração do RPPS", kSemDetalhe, "PR"},
    {"114008", "1.214.0000", "Transferências do Sistema Único de Saúde - União", "Piso de Atenção Básica", "SD"},
    {"114010", "1.214.0000", "Transferências do Sistema Único de Saúde - União", "Média e Alta Complexidade", "SD"},
    {"114012", "1.214.0000", "Transferências do Sistema Único de Saúde - União", "Vigilância em Saúde", "SD"},
    {"115049", "1.120.0000", "Transferências do FNDE", "Salário-Educação", "ED"},
    {"115051", "1.122.0000", "Transferências do FNDE", "Programa Nacional de Alimentação Escolar", "ED"},
    {"117000", "1.620.0000", "Contribuição para o Custeio da Iluminação Pública", kSemDetalhe, "OU"},
    {"118000", "1.112.0000", "Transferências do FUNDEB - Magistério (60%)", kSemDetalhe, "ED"},
    {"119000", "1.113.0000", "Transferências do FUNDEB - Outras Despesas (40%)", kSemDetalhe, "ED"},
    {"218000", "2.112.0000", "Transferências do FUNDEB - Magistério (60%) - Exercícios Anteriores", kSemDetalhe, "ED"},
    {"123000", "1.510.0000", "Transferências de Convênios - União", kSemDetalhe, "OU"},
    {"124000", "1.213.0000", "Transferências do Sistema Único de Saúde - Estado", kSemDetalhe, "SD"},
    {"125000", "1.212.0000", "Transferências de Outros Municípios - Saúde", kSemDetalhe, "SD"},
    {"126000", "1.220.0000", "Transferências de Convênios - Saúde", kSemDetalhe, "SD"},
    {"127000", "1.520.0000", "Transferências de Convênios - Estado", kSemDetalhe, "OU"},
    {"129056", "1.311.0000", "Transferências do Fundo Nacional de Assistência Social", "Proteção Social Básica", "AS"},
    {"190000", "1.920.0000", "Operações de Crédito Internas", kSemDetalhe, "OU"},
    {"192000", "1.930.0000", "Alienação de Bens Móveis", kSemDetalhe, "OU"},
};

} // namespace

std::span<const Fonte> Fontes() {
    return kFontes;
}

Value FonteNacional(const QString& fonte) {
    const auto known =
        std::ranges::find_if(kFontes, [&](const Fonte& row) { return fonte == QLatin1String(row.codigo); });
    return known == std::end(kFontes) ? Value() : Value(known->nacional);
}

Fields PartesDaFonte(const QString& fonte) {
    return {
        {"FONGRUPO", fonte.left(1)}, {"FONCODIGO", fonte.mid(1, 2)}, {"VINGRUPO", fonte.mid(3)}, {"VINCODIGO", "000"}};
}

Fields ColunasDaFonte(const QString& fonte) {
    return fonte.isEmpty() ? Fields() : PartesDaFonte(fonte) + Fields{{"FONTE_STN", FonteNacional(fonte)}};
}

Fields ColunasDaFicha(const QString& fonte) {
    return ColunasDaFonte(fonte) + Fields{{"FONINDUSO", 0}};
}

} // namespace demo
