// Who signs the fiscal reports: row 1 of PARAMRELATORIO, where only an upper-case "S" signs.
#include "fiscal_reports/parameters/parametros_stn.h"

#include "tests/support/suite.h"

namespace fiscal_reports {
namespace {

class ParametrosSTNTest : public test::BareBooksTest {};

TEST_F(ParametrosSTNTest, SoOSMaiusculoAssinaEOTerceiroTemOCpf13) {
    Insert("PARAMRELATORIO (ID, NOME1, NOME3, CPF1, CPF13, ASSINA1, ASSINA2, ASSINA3, ASSINA4)",
           {{1, "Ana", "Caio", "111", "333", "S", "s", "S", {}}, {2, "Outra", {}, {}, {}, "S", "S", "S", "S"}});
    ParametrosSTN parametros(Db());
    const CincoAssinantes& assinantes = parametros.Assinantes();
    EXPECT_TRUE(assinantes[0].assina);
    EXPECT_EQ(assinantes[0].nome, "Ana");
    EXPECT_EQ(assinantes[0].cpf, "111");
    EXPECT_FALSE(assinantes[1].assina);
    EXPECT_TRUE(assinantes[2].assina);
    EXPECT_EQ(assinantes[2].cpf, "333");
    EXPECT_FALSE(assinantes[3].assina);
    EXPECT_FALSE(assinantes[4].assina);
}

TEST_F(ParametrosSTNTest, SemALinha1NinguemAssina) {
    Insert("PARAMRELATORIO (ID, NOME1, ASSINA1)", {{2, "Outra", "S"}});
    ParametrosSTN parametros(Db());
    EXPECT_TRUE(std::ranges::none_of(parametros.Assinantes(), &Assinante::assina));
}

} // namespace
} // namespace fiscal_reports
