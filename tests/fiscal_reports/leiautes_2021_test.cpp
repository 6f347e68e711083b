// The states' layouts in 2021: the lines, sums and percentage lines of 2020, and Goiás's total of the current
// revenues with its agricultural and industrial revenues.
#include "fiscal_reports/rgf1/catalogo.h"
#include "fiscal_reports/rreo3/catalogo.h"

#include <gtest/gtest.h>

namespace fiscal_reports {
namespace {

template <typename Medida>
void MesmasLinhas(const Catalogo<Medida>& de2021, const Catalogo<Medida>& de2020) {
    ASSERT_EQ(de2021.size(), de2020.size());
    for (size_t i = 0; i < de2021.size(); ++i) {
        SCOPED_TRACE(de2020[i].codigo);
        EXPECT_EQ(de2021[i].codigo, de2020[i].codigo);
        EXPECT_STREQ(de2021[i].descricao, de2020[i].descricao);
        EXPECT_EQ(de2021[i].niveis.n1, de2020[i].niveis.n1);
        EXPECT_EQ(de2021[i].niveis.n2, de2020[i].niveis.n2);
        EXPECT_EQ(de2021[i].niveis.n3, de2020[i].niveis.n3);
        EXPECT_EQ(de2021[i].filtro, de2020[i].filtro);
        EXPECT_STREQ(de2021[i].impressao, de2020[i].impressao);
    }
}

const char* Formula(std::span<const Soma> somas, int alvo) {
    for (const Soma& soma : somas) {
        if (soma.alvo == alvo)
            return soma.formula;
    }
    return "";
}

TEST(Leiautes2021Test, AsReceitasDosEstadosSaoAsDe2020) {
    for (const char* uf : {"RO", "PI", "GO", "RS"}) {
        SCOPED_TRACE(uf);
        const auto de2021 = rreo3::LinhasDoEstado3(2021, uf, {});
        ASSERT_FALSE(de2021.empty());
        MesmasLinhas(de2021, rreo3::LinhasDoEstado3(2020, uf, {}));
        const auto somas2021 = rreo3::SomasDoEstado3(2021, uf);
        const auto somas2020 = rreo3::SomasDoEstado3(2020, uf);
        ASSERT_EQ(somas2021.size(), somas2020.size());
        for (size_t i = 0; i < somas2021.size(); ++i) {
            EXPECT_EQ(somas2021[i].alvo, somas2020[i].alvo);
            EXPECT_STREQ(somas2021[i].formula, somas2020[i].formula);
        }
    }
    // Rondônia and Piauí keep the adjusted revenues after the amendments.
    EXPECT_STREQ(Formula(rreo3::SomasDoEstado3(2021, "RO"), 35), "33+34-");
    EXPECT_STREQ(Formula(rreo3::SomasDoEstado3(2021, "PI"), 34), "32+33-");
    // Goiás's current revenues add every line under them, the agricultural (10) and industrial (11) ones too.
    for (const int ano : {2019, 2020, 2021})
        EXPECT_STREQ(Formula(rreo3::SomasDoEstado3(ano, "GO"), 1), "2+8+9+10+11+12+13+22+");
}

TEST(Leiautes2021Test, OPercentualDaDespesaDosEstadosEOLinhaDe2020) {
    using rgf1::Leiaute;
    struct Caso {
        Leiaute leiaute;
        int despesaTotal; // the percentage line of 2020 and 2021
    };
    // Goiás's expense over the revenue is its line 12 and Rio Grande do Sul's its 61; the others move the national
    // section (DTP at 21 from 2020) on by the lines they add before it.
    for (const Caso caso : {Caso{Leiaute::Goias, 12}, Caso{Leiaute::RioGrandeDoSul, 61}, Caso{Leiaute::Rondonia, 24},
                            Caso{Leiaute::Maranhao, 22}, Caso{Leiaute::Piaui, 22}}) {
        SCOPED_TRACE(static_cast<int>(caso.leiaute));
        const auto de2021 = rgf1::LinhasDaRclDe(2021, caso.leiaute);
        const auto de2020 = rgf1::LinhasDaRclDe(2020, caso.leiaute);
        ASSERT_TRUE(de2021 && de2020);
        EXPECT_EQ(de2021->despesaTotal, caso.despesaTotal);
        EXPECT_EQ(de2020->despesaTotal, caso.despesaTotal);
        EXPECT_EQ(de2021->rcl, de2020->rcl);
        EXPECT_EQ(de2021->limiteMaximo, de2020->limiteMaximo);
        EXPECT_EQ(de2021->despesaLiquida, de2020->despesaLiquida);
    }
    for (const Leiaute leiaute : {Leiaute::Goias, Leiaute::Rondonia, Leiaute::Maranhao, Leiaute::Piaui}) {
        SCOPED_TRACE(static_cast<int>(leiaute));
        MesmasLinhas(rgf1::LinhasDoEstado(2021, leiaute, false, {}), rgf1::LinhasDoEstado(2020, leiaute, false, {}));
    }
}

} // namespace
} // namespace fiscal_reports
