#include "statements/catalogue/quadro.h"

#include "tests/support/printing.h"
#include "tests/support/raises.h"

#include <limits>

namespace statements {
namespace {

using testing::ElementsAre;

TEST(Formula, AppliesEachOperatorToTheNumberBeforeIt) {
    const auto linhas = [](int ordem) -> Formula::Valores {
        const std::map<int, Formula::Valores> kLinhas{{1, {10_brl, 1_brl}},        {2, {3_brl, 0_brl}},
                                                      {3, {0_brl, 4_brl}},         {4, {12'344.95_brl, 7_brl}},
                                                      {5, {1'000_brl, 1'000_brl}}, {70, {0.5_brl, 2_brl}}};
        return kLinhas.contains(ordem) ? kLinhas.at(ordem) : Formula::Valores(2);
    };
    const std::pair<const char*, Formula::Valores> kCasos[] = {
        {"1+70-", {9.5_brl, -1_brl}},
        {"001+99+2", {10_brl, 1_brl}},
        {"SOMA(1:3)", {13_brl, 5_brl}},
        {"SOMA(3:1)", {0_brl, 0_brl}},
        {"1+70*", {5_brl, 2_brl}},
        {"1+2/", {3.33_brl, 0_brl}},
        {"1+3/70+", {0.5_brl, 2_brl}},
        // A closing quotient is rounded once: 12,34495 is 12,34, where 12,3450 would give 12,35.
        {"4+5/", {12.34_brl, 0.01_brl}},
    };
    for (const auto& [texto, esperado] : kCasos)
        EXPECT_EQ(Formula(texto).Avalia(2, linhas), esperado) << texto;
}

struct Linha {
    int ordem;
    QString nome;
    Regra<Currency> regra;

    NamedValues Campos() const { return {{"ORDEM", ordem}, {"NOME", nome}}; }
};

TEST(Quadro, TotalsAPatchedCatalogueWhateverTheOrderOfItsTotals) {
    Catalogo<Linha> catalogo{
        {1, "Total", Formula("2+5-")}, {2, "Subtotal", Formula("3+4+")}, {3, "A", 7_brl}, {5, "C", 1_brl}, {6, "Fora"}};
    catalogo.Poe({{4, "B", 20_brl}, {5, "C", 2_brl}});
    catalogo.Retira({6});
    catalogo[3].nome = "a";

    Quadro quadro({{"ORDEM", FieldType::Integer}, {"NOME"}, {"VALOR", FieldType::Money}});
    Progress progress;
    quadro.Inclui(catalogo, progress, [](Currency valor, Row& linha) { linha.Set("VALOR", valor); });
    quadro.Totaliza();

    QStringList linhas;
    for (const Row& linha : quadro.Linhas())
        linhas << linha.Text("NOME") + '=' + linha.Text("VALOR");
    EXPECT_THAT(linhas, ElementsAre("Total=25", "Subtotal=27", "a=7", "B=20", "C=2"));
}

// Amounts that no total holds: the failure names the line and the column, or the total, that overflowed.
TEST(Quadro, AnAmountThatOverflowsNamesItsLineAndColumn) {
    const Currency enorme = Currency::FromScaled(std::numeric_limits<qint64>::max() - 1, Currency::kDecimals);
    Catalogo<Linha> catalogo{{1, "Total", Formula("2+3+")}, {2, "A", enorme}, {3, "B", enorme}};
    Quadro quadro({{"ORDEM", FieldType::Integer}, {"NOME"}, {"VALOR", FieldType::Money}});
    Progress progress;
    quadro.Inclui(catalogo, progress, [](Currency valor, Row& linha) { linha.Set("VALOR", valor); });
    EXPECT_THAT([&] { quadro.Totaliza(); }, test::Raises("Valor numérico fora dos limites.\nTotal da linha 1."));

    quadro.Inclui({{"ORDEM", 3}, {"VALOR", enorme}});
    EXPECT_THAT([&] { quadro.Valor(3, "VALOR"); }, test::Raises("fora dos limites.\nLinha 3, coluna VALOR."));
}

} // namespace
} // namespace statements
