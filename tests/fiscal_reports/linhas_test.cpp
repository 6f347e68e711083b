// The sums of the line model, evaluated on lines whose values are set by hand.
#include "fiscal_reports/model/ciclo.h"
#include "fiscal_reports/rreo4/catalogo.h"

#include <gtest/gtest.h>

namespace fiscal_reports {
namespace {

using rreo4::DefinicaoDoAnexo4;

// Lines 1 to 5 and 27 of group "RECEITA", line 9 of "DESPESA": line n holds n reais in ACUMULADA and 10n in
// DOT_INICIAL.
LinhasDoAnexo Linhas() {
    LinhasDoAnexo linhas(DefinicaoDoAnexo4(), "6", "P", 1);
    for (const int codigo : {1, 2, 3, 4, 5, 27, 40})
        linhas.Inclui("RECEITA", codigo, {}, "", Filtro::Sql)
            .Set({{"ACUMULADA", Currency::FromInteger(codigo)}, {"DOT_INICIAL", Currency::FromInteger(10 * codigo)}});
    linhas.Inclui("DESPESA", 9, {}, "", Filtro::Sql).Set("ACUMULADA", Currency::FromInteger(1000));
    return linhas;
}

const OperacaoDeSoma kReceita{"RECEITA", {"DOT_INICIAL", "ACUMULADA"}};

struct CasoDeFormula {
    const char* formula;
    int alvo;
    std::optional<Currency> acumulada; // of the target; nothing when no line of that code is in the group
};

class FormulaTest : public testing::TestWithParam<CasoDeFormula> {};

TEST_P(FormulaTest, SomaCadaTermoComOSinalQueOSegue) {
    const CasoDeFormula& caso = GetParam();
    LinhasDoAnexo linhas = Linhas();
    linhas.Avalia(kReceita, {1, "RECEITA", caso.alvo, caso.formula});
    const Row* alvo = linhas.Acha("RECEITA", caso.alvo);
    ASSERT_EQ(alvo != nullptr, caso.acumulada.has_value());
    if (!alvo) {
        EXPECT_EQ(linhas.Tabela().RowCount(), 8);
        return;
    }
    EXPECT_EQ(alvo->Money("ACUMULADA"), *caso.acumulada);
    EXPECT_EQ(alvo->Money("DOT_INICIAL"), *caso.acumulada * 10);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormulaTest,
    testing::Values(CasoDeFormula{"1+2+27-", 40, Currency::FromInteger(-24)}, // the sign follows its code
                    CasoDeFormula{"02+03+", 40, Currency::FromInteger(5)},    // leading zeros
                    CasoDeFormula{"4+5", 40, Currency::FromInteger(4)},       // after the last sign: ignored
                    CasoDeFormula{"4+33+", 40, Currency::FromInteger(4)},     // a code of no line counts 0
                    CasoDeFormula{"9+", 40, Currency()},                      // of another group: 0
                    CasoDeFormula{"1+2+", 77, std::nullopt},                  // no target: nothing changes
                    CasoDeFormula{"", 40, Currency()}));

TEST(LinhasDoAnexoTest, DivideEArredondaCadaValorAntesDeSomar) {
    LinhasDoAnexo linhas(DefinicaoDoAnexo4(), "6", "P", 1000);
    for (const int codigo : {1, 2})
        linhas.Inclui("RECEITA", codigo, {}, "", Filtro::Sql);
    linhas.Inclui("RECEITA", 3, {}, "", Filtro::Soma);
    linhas.Escreve(*linhas.Acha("RECEITA", 1), "ACUMULADA", 1'234'567.89_brl);
    // 0.004995 thousands: 0.00, where rounding to ten-thousandths first would give 0.01.
    linhas.Escreve(*linhas.Acha("RECEITA", 2), "ACUMULADA", 4.995_brl);
    EXPECT_EQ(linhas.Acha("RECEITA", 1)->Money("ACUMULADA"), 1'234.57_brl);
    EXPECT_EQ(linhas.Acha("RECEITA", 2)->Money("ACUMULADA"), Currency());
    linhas.Avalia(kReceita, {1, "RECEITA", 3, "1+2+"});
    EXPECT_EQ(linhas.Acha("RECEITA", 3)->Money("ACUMULADA"), 1'234.57_brl);
}

TEST(LinhasDoAnexoTest, UmaLinhaNovaTemZerosEONuloQueADefinicaoPede) {
    LinhasDoAnexo linhas(DefinicaoDoAnexo4(), "3", "F", 1);
    const Row linha = linhas.Inclui("DESPESA", 4, {2, 1, 3, 0}, "    Outros", Filtro::Sql);
    EXPECT_EQ(linha.Text("FILTRO"), "SQL");
    EXPECT_EQ(linha.Text("BIMESTRE"), "3");
    EXPECT_EQ(linha.Text("TIPO_PLANO"), "F");
    EXPECT_EQ(linha.Text("DESCRICAO"), "    Outros");
    EXPECT_TRUE(linha.IsNull("ANO"));
    EXPECT_TRUE(linha.IsNull("DPAG_ACUMULADA"));
    EXPECT_FALSE(linha.IsNull("RP_NAO_PROCESSADO"));
    EXPECT_EQ(linha.Money("RP_NAO_PROCESSADO"), Currency());
}

TEST(ResultadoTest, ReceitaMenosDespesaComOsRestosNulos) {
    LinhasDoAnexo linhas(DefinicaoDoAnexo4(), "6", "P", 1);
    linhas.Inclui("RECEITA", 33, {}, "", Filtro::Soma);
    linhas.Inclui("DESPESA", 12, {}, "", Filtro::Soma);
    linhas.Inclui("DESPESA", 13, {}, "", Filtro::Soma);
    linhas.Acha("RECEITA", 33)->Set({{"ACUMULADA", 500_brl}, {"DOT_ATUAL", 900_brl}});
    linhas.Acha("DESPESA", 12)->Set({{"DEMP_ACUMULADA", 300_brl}, {"DLIQ_ACUMULADA", 200_brl}, {"DOT_ATUAL", 700_brl}});
    rreo4::CalculaResultado(linhas, {"RECEITA", 33}, {"DESPESA", 12});
    const Row& resultado = *linhas.Acha("DESPESA", 13);
    EXPECT_EQ(resultado.Money("DOT_ATUAL"), 200_brl);
    EXPECT_EQ(resultado.Money("DEMP_ACUMULADA"), 200_brl);
    EXPECT_EQ(resultado.Money("DLIQ_ACUMULADA"), 300_brl);
    EXPECT_EQ(resultado.Money("DPAG_ACUMULADA"), 500_brl); // the expense total's null counts 0
    EXPECT_TRUE(resultado.IsNull("RP_NAO_PROCESSADO"));
    EXPECT_TRUE(resultado.IsNull("RP_NAO_PROCESSADO_ANT"));
}

} // namespace
} // namespace fiscal_reports
