// RREO annex 8 of 2019 and 2020 in GO's layout: the national lines with GO's own deductions, the codes moved on
// after them, and the expense lines of the FUNDEB and of the creche by the state's fund code.
#include "fiscal_reports/rreo8/catalogo.h"

namespace fiscal_reports::rreo8 {
namespace {

// GO's fund codes: in 2019 the group 1, from 2020 any first digit.
CondicaoDeDespesa FundoDeGoias(bool em2019, std::initializer_list<const char*> grupos) {
    QStringList padroes;
    for (const char* grupo : grupos)
        padroes.append((em2019 ? "1" : "_") + QString::fromUtf8(grupo) + "%");
    return CondicaoDeDespesa(
        [mascara = Mascara::De(padroes)](const FichaDeDespesa& ficha) { return mascara.Aceita(ficha.fundo); });
}

using Linha8 = Linha<Medida>;

} // namespace

Catalogo8 LinhasDeGoias(int ano) {
    const bool em2019 = ano == 2019;
    const Catalogo8 nacionais = LinhasNacionais(ano);
    const auto nacional = [&](int codigo) { return nacionais[static_cast<size_t>(codigo - 1)]; };
    const auto movida = [&](int codigo, int novoCodigo) {
        Linha8 linha = nacional(codigo);
        linha.codigo = novoCodigo;
        return linha;
    };
    const CondicaoDeDespesa daCreche = Programa({"12.365%"});
    const CondicaoDeDespesa doFundamental = Programa({"12.361%", "12.122%"});
    const CondicaoDeDespesa doInfantil = Programa({"12.365%", "12.367%"});
    const CondicaoDeDespesa fundeb60 = FundoDeGoias(em2019, {"18"});
    const CondicaoDeDespesa fundeb40 = FundoDeGoias(em2019, {"19"});

    Catalogo8 linhas(nacionais.begin(), nacionais.begin() + 62);
    linhas[50].medida = Despesa(daCreche && fundeb60);
    linhas[51].medida = Despesa(doFundamental && fundeb60);
    linhas[53].medida = Despesa(daCreche && fundeb40);
    linhas[54].medida = Despesa(doFundamental && fundeb40);
    // clang-format off
    linhas.push_back({"DEDUCAO_FUNDEB", 63, {3, 0, 0}, "SN- DEDUÇÕES PARA FINS DE CUMPRIMENTO DOS ARTIGOS 21 E 23 DA LEI Nº 11.494/07 (LEI DO FUNDEB)", SOMA});
    linhas.push_back({"DEDUCAO_FUNDEB", 64, {3, 1, 0}, "  SN - FUNDEB 60%", SQL});
    linhas.push_back({"DEDUCAO_FUNDEB", 65, {3, 2, 0}, "  SN - FUNDEB 40%", SQL});
    linhas.push_back({"DEDUCAO_FUNDEB", 66, {4, 0, 0}, "18- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE DO FUNDEB (16 + 17 + SN)", SOMA});
    // clang-format on
    for (int codigo = 64; codigo <= 90; ++codigo)
        linhas.push_back(movida(codigo, codigo + 3));
    // The creche's own lines 22.1.1 and 22.1.2 are sums that nothing sums: GO reports the creche within 22.
    for (const int codigo : {75, 76}) {
        linhas[static_cast<size_t>(codigo - 1)].filtro = SOMA;
        linhas[static_cast<size_t>(codigo - 1)].medida = {};
    }
    linhas[77].medida = Despesa(doInfantil && (fundeb60 || fundeb40));
    linhas[78].medida = Despesa(doInfantil && (FundoDeGoias(em2019, {"01"}) || FundoDeGoias(em2019, {"00"})));
    // clang-format off
    linhas.push_back({"DEDUCAO_LIMITE", 94, {6, 0, 0}, "SN- DEDUÇÕES PARA FINS DE CUMPRIMENTO DOS ARTIGOS 70 E 71 DA LEI Nº 9.394/96(LDB)", SQL});
    // clang-format on
    Linha8 total = movida(91, 95);
    total.descricao =
        "35- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE CONSTITUCIONAL (29 + 30 + 31 + 32 + 33 + 34 + SN)";
    linhas.push_back(total);
    for (int codigo = 92; codigo <= 115; ++codigo)
        linhas.push_back(movida(codigo, codigo + 4));
    for (Linha8& linha : linhas)
        linha.impressao = "1";
    return linhas;
}

} // namespace fiscal_reports::rreo8
