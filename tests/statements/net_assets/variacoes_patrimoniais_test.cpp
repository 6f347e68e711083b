#include "statements/net_assets/variacoes_patrimoniais.h"

#include "tests/statements/ledger/livros.h"

namespace statements {
namespace {

using test::Campos;
using testing::ElementsAre;

class VariacoesPatrimoniaisTest : public test::LivrosTest {
protected:
    VariacoesPatrimoniais Variacoes(InscricaoDeRestos restos = InscricaoDeRestos::Fora) {
        return TdmPCASPVarPatr(Ambiente(), parametros, restos).Carregar();
    }
    static QStringList Linhas(const Table& lado) {
        return Campos(lado, {"N1", "N3", "NOME3", "EXERCICIO", "ANTERIOR"});
    }
};

TEST_F(VariacoesPatrimoniaisTest, EachYearsResultBalancesTheLighterSide) {
    EXPECT_THAT(Linhas(Variacoes().aumentativas) + Linhas(Variacoes().diminutivas), ElementsAre());

    Lanca("411210100", -300);
    Lanca("411220100", -200, {{"IE", 33}});
    Lanca("411210100", 500, {{"IE", 34}});
    Lanca("311110100", 1500);
    Guarda("ANEXO 15", "411000000", 900, {}, "T411");
    Guarda("ANEXO 15", "311000000", 400, {}, "Outro título");
    Anota(15, "CDSPASSIVO", "1", {"1", "310000000", "311000000"});

    const VariacoesPatrimoniais variacoes = Variacoes();
    EXPECT_THAT(Linhas(variacoes.aumentativas), ElementsAre("1|411000000|T411|500|900", "2|||1000|0"));
    EXPECT_THAT(Linhas(variacoes.diminutivas),
                ElementsAre("1|311000000|Outro título|0|400", "1|311000000|T311|1500|0", "2|||0|500"));

    TdmPCASPVarPatr(Ambiente(), parametros).Imprimir(variacoes);
    for (const char* texto :
         {"RESULTADO PATRIMONIAL (DÉFICIT)|1.000,00|0,00", "RESULTADO PATRIMONIAL (SUPERÁVIT)|0,00|500,00",
          "TOTAL|1.500,00|900,00|TOTAL|1.500,00|900,00", "Outro título|7|0,00|400,00", "Texto da nota"})
        EXPECT_TRUE(test::Prints(printed.Last(), texto)) << texto;

    parametros.excluiIntra = true;
    EXPECT_THAT(Linhas(Variacoes().aumentativas), ElementsAre("1|411000000|T411|300|900", "2|||1200|0"));
}

TEST_F(VariacoesPatrimoniaisTest, TheBudgetsExecutionCountsFromLiquidationOn) {
    Lanca("622130100", -1000, {{"CDCATEC", "4.4.90.52.00"}});
    Lanca("622130300", -10, {{"CDCATEC", "4.4.90.52.00"}});
    Lanca("631400000", -20, {{"CDCATEC", "4.4.90.51.00"}});
    Lanca("622130300", 10, {{"CDCATEC", "4.4.90.52.00"}, {"IE", 33}});
    Abre("631300000", -1000, {{"CDCATEC", "4.5.90.61.00"}});
    Lanca("622130400", -5, {{"CDCATEC", "4.6.90.71.00"}});
    // The first ordinary kind counts, the last of the opening does not.
    Lanca("622130400", -1, {{"CDCATEC", "4.6.90.71.00"}, {"IE", 3}});
    Lanca("622130400", -1000, {{"CDCATEC", "4.6.90.71.00"}, {"IE", 2}});
    Lanca("622130400", -1000);
    Lanca("621200000", -70, {{"CODRE", "21190011"}, {"IE", 33}});
    Lanca("621200000", -8, {{"CODRE", "22130011"}});
    Lanca("621200000", -1, {{"CODRE", "23000711"}});
    // Each line's figure of the year before, under its own key.
    Guarda("ANEXO 15", "999999999.01_4.4", 1);
    Guarda("ANEXO 15", "999999999.01_4.5", 6);
    Guarda("ANEXO 15", "999999999.02_4.6", 2);
    Guarda("ANEXO 15", "999999999.03_2.1", 3);
    Guarda("ANEXO 15", "999999999.04_2.2/2.3", 4);

    const QStringList campos{"N1", "N2", "EXERCICIO", "ANTERIOR"};
    EXPECT_THAT(Campos(Variacoes().qualitativas, campos),
                ElementsAre("01|4.4|30|1", "01|4.5|0|6", "02|4.6|6|2", "03|21|70|3", "04|22/23|9|4"));
    EXPECT_EQ(Campos(Variacoes(InscricaoDeRestos::Incluida).qualitativas, campos).first(), "01|4.4|20|1");
}

} // namespace
} // namespace statements
