// RREO annex 4 of 2019: the revenue lines and the fund's groups of 2020, other numerals in plan "F", the expense
// lines with the administration first, and no groups of the administration. The previous exercise (2018) has masks
// of its own: revenue codes of that year's chart, and the expense element CATEC of each sheet and commitment.
#include "fiscal_reports/rreo4/catalogo.h"

namespace fiscal_reports::rreo4 {
namespace {

const Medida& De(const Catalogo4& catalogo, const char* grupo, int codigo) {
    return std::ranges::find_if(
               catalogo,
               [&](const Linha<Medida>& linha) { return qstrcmp(linha.grupo, grupo) == 0 && linha.codigo == codigo; })
        ->medida;
}

// The revenue lines of 2018, by the 2020 code that they fill.
struct ReceitaAnterior {
    int codigo;
    Mascara mascara;
};

const std::vector<ReceitaAnterior>& ReceitasAnteriores() {
    static const std::vector<ReceitaAnterior> kAnteriores{
        {4, {"1210.04.2%*", "1210.04.6%*"}},
        {5, {"1210.04.3%*", "1210.04.7%*"}},
        {6, {"1210.04.4%*", "1210.04.8%*"}},
        {8, {"1218.02.2%*"}},
        {9, {"1218.02.3%*"}},
        {10, {"1218.02.4%*"}},
        {13, {"1210.04.1%*", "1210.04.5%*", "7218.01.1%"}},
        {14, {"1218.01.2%*"}},
        {15, {"1218.01.3%*"}},
        {17, {"1218.02.1%*"}},
        {18, {"1218.02.5%*"}},
        {19, {"1218.02.6%*"}},
        {26, {"1990.03%*"}},
        // Excepts both codes of line 26.
        {28, {{"19%*"}, {"1990.03%*", "1990.01.1%*"}}},
        {30, {"22%*"}},
        {31, {"23%*"}},
        {32, {{"2%*"}, {"22%*", "23%*"}}},
    };
    return kAnteriores;
}

Catalogo4 Despesas2019() {
    const Catalogo4 comuns = Comuns2020();
    const auto elemento = [&](int codigo) { return De(comuns, "DESPESA", codigo).mascara.Padroes(); };
    // The administration's current expense is what no benefit line takes.
    QStringList beneficios = elemento(2) + elemento(3) + elemento(4) + elemento(6) + elemento(7) + elemento(10);
    beneficios += {"3.1.90.05.04%", "3.1.90.05.06%", "3.1.90.05.08%", "3.1.90.05.99%",
                   "3.1.90.91.99%", "3.1.90.92.99%", "3.1.90.94.99%"};
    const QStringList foraDosBeneficios{"3.3.90.98.00%", "3.3.91.98.00%", "3.1.__.01%", "3.1.__.03%",
                                        "3.1.__.05%",    "3.1.90.91%",    "3.1.90.92%", "3.1.90.94%"};
    const Mascara foraDaAplicacaoDireta({"3.1%"}, {"3.1.90%"});
    const auto correnteAdministrativa = [](const QStringList& excecoes) {
        return Mascara::De({"3%"}, excecoes + QStringList{"3.1%"}) | Mascara::De({"3.1.90%"}, excecoes);
    };
    const auto anterior = [](Medida medida, Mascara elemento) {
        medida.anterior = std::move(elemento);
        return medida;
    };
    // clang-format off
    return {
        {"DESPESA", 2, {1, 1, 0, 0}, "  Despesas Correntes", SQL,
         anterior(Despesa(correnteAdministrativa(foraDosBeneficios), correnteAdministrativa(beneficios)),
                  Mascara({"3%"}, {"3.1.__.01%", "3.1.__.03%", "3.1.__.05%", "3.3.__.08%", "3.3.20.01.01%",
                                   "3.3.20.03.01%"}))},
        {"DESPESA", 3, {1, 2, 0, 0}, "  Despesas de Capital", SQL, anterior(Despesa({"4%"}, {"4%"}), {"4%"})},
        {"DESPESA", 5, {2, 1, 0, 0}, "  Benefícios - Civil", SOMA},
        {"DESPESA", 6, {2, 1, 1, 0}, "    Aposentadorias", SQL,
         anterior(Despesa({"3.1.__.01%"}, De(comuns, "DESPESA", 2).mascara), {"3._.90.01%"})},
        {"DESPESA", 7, {2, 1, 2, 0}, "    Pensões", SQL,
         anterior(Despesa({"3.1.__.03%"}, De(comuns, "DESPESA", 3).mascara), {"3._.90.03%"})},
        {"DESPESA", 8, {2, 1, 3, 0}, "    Outros Benefícios Previdenciários", SQL,
         anterior(Despesa({"3.1.__.05%"}, De(comuns, "DESPESA", 4).mascara), {"3.1.__.05%", "3.3.__.08%"})},
        {"DESPESA", 9, {2, 2, 0, 0}, "  Benefícios - Militar", SOMA},
        {"DESPESA", 10, {2, 2, 1, 0}, "    Reformas", SQL, anterior(De(comuns, "DESPESA", 6), {"9._.99.99%"})},
        {"DESPESA", 11, {2, 2, 2, 0}, "    Pensões", SQL, anterior(De(comuns, "DESPESA", 7), {"9._.99.99%"})},
        {"DESPESA", 12, {2, 2, 3, 0}, "    Outros Benefícios Previdenciários", SQL,
         anterior(De(comuns, "DESPESA", 8), {"9._.99.99%"})},
        {"DESPESA", 13, {2, 3, 0, 0}, "  Outras Despesas Previdenciárias", SOMA},
        {"DESPESA", 14, {2, 3, 1, 0}, "    Compensação Previdenciária do RPPS para o RGPS", SQL,
         anterior(De(comuns, "DESPESA", 10), {"3.3.20.01.01%", "3.3.__.98%"})},
        {"DESPESA", 15, {2, 3, 2, 0}, "    Demais Despesas Previdenciárias", SQL,
         anterior(Despesa(foraDaAplicacaoDireta,
                          Mascara({"3.1.90.91.99%", "3.1.90.92.99%", "3.1.90.94.99%"}) | foraDaAplicacaoDireta),
                  {"3.3.20.03.01%"})},
    };
    // clang-format on
}

Catalogo4 Totais2019(const char* administracao, const char* previdencia, const char* total, const char* resultado) {
    // clang-format off
    return {
        {"DESPESA", 1, {1, 0, 0, 0}, administracao, SOMA},
        {"DESPESA", 4, {2, 0, 0, 0}, previdencia, SOMA},
        {"DESPESA", 16, {3, 0, 0, 0}, total, SOMA},
        {"DESPESA", 17, {4, 0, 0, 0}, resultado, SOMA},
    };
    // clang-format on
}

} // namespace

Catalogo4 Comuns2019() {
    Catalogo4 linhas;
    for (Linha<Medida> linha : Comuns2020()) {
        if (qstrcmp(linha.grupo, "RECEITA") != 0)
            continue;
        for (const ReceitaAnterior& anterior : ReceitasAnteriores()) {
            if (anterior.codigo == linha.codigo)
                linha.medida.anterior = anterior.mascara;
        }
        if (linha.codigo == 17)
            linha.medida.deducaoAnterior = Mascara({"1218.02.1.1%", "7218.02.1.1%"});
        linhas.push_back(std::move(linha));
    }
    std::ranges::move(Despesas2019(), std::back_inserter(linhas));
    return linhas;
}

Catalogo4 PlanoP2019() {
    Catalogo4 linhas;
    for (Linha<Medida> linha : PlanoP2020()) {
        if (qstrcmp(linha.grupo, "DESPESA") == 0)
            continue;
        if (qstrcmp(linha.grupo, "APORTE") == 0 && linha.codigo != 2)
            linha.medida = Contas({linha.codigo == 1 ? "312312312%" : linha.codigo == 3 ? "451320299%" : "451320201%"});
        if (qstrcmp(linha.grupo, "DIREITO_RPPS") == 0 && linha.codigo == 1)
            linha.medida = Contas({"111%"});
        if (qstrcmp(linha.grupo, "DIREITO_RPPS") == 0 && linha.codigo == 2)
            linha.medida = Contas({"114%", "1223%", "1229103%"});
        linhas.push_back(std::move(linha));
    }
    std::ranges::move(
        Totais2019("ADMINISTRAÇÃO (V)", "PREVIDÊNCIA (VI)", "TOTAL DAS DESPESAS PREVIDENCIÁRIAS RPPS (VII) = (V + VI)",
                   "RESULTADO PREVIDENCIÁRIO (VIII) = (IV - VII)"),
        std::back_inserter(linhas));
    return linhas;
}

Catalogo4 PlanoF2019() {
    // clang-format off
    Catalogo4 linhas{
        {"RECEITA", 1, {1, 0, 0, 0}, "RECEITAS CORRENTES (IX)", SOMA},
        {"RECEITA", 29, {2, 0, 0, 0}, "RECEITAS DE CAPITAL (X)", SOMA},
        {"RECEITA", 33, {3, 0, 0, 0}, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS RPPS - (XI) = (IX + X)", SOMA},
        {"APORTE", 1, {}, "Recursos para Cobertura de Insuficiências Financeiras ", SQL, Contas({"451320101%"})},
        {"APORTE", 2, {}, "Recursos para Formação de Reserva ", SQL, Contas({"451320102%"})},
    };
    // clang-format on
    std::ranges::move(Totais2019("ADMINISTRAÇÃO (XII)", "PREVIDÊNCIA (XIII)",
                                 "TOTAL DAS DESPESAS PREVIDENCIÁRIAS RPPS (XIV) = (XII + XIII)",
                                 "RESULTADO PREVIDENCIÁRIO (XV) = (XI - XIV)"),
                      std::back_inserter(linhas));
    return linhas;
}

} // namespace fiscal_reports::rreo4
