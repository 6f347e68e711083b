// The typing set of annex 12 writes each row to BGMS_XML12_ANEXO as it is posted.
#include "general_balance/digitacao_anexo12.h"

#include "general_balance/dados.h"
#include "tests/support/suite.h"

namespace general_balance {
namespace {

using testing::ElementsAre;

using DigitacaoDoAnexo12Test = test::SmallBooksTest;

TEST_F(DigitacaoDoAnexo12Test, CadaLinhaPostadaVaiAoBancoComOProximoCodigo) {
    Execute("DELETE FROM BGMS_XML12_ANEXO");
    const QString fonte = Scalar("SELECT MIN(FONCODIGO) FROM FONCODIGO").Text();
    const ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), "0002");
    DigitacaoDoAnexo12 digitacao(Dm(), chaves);
    digitacao.Abre();
    digitacao.Insere({{"FONGRUPO", "100"},
                      {"FONCODIGO", fonte},
                      {"VALOR_RECEITA", Currency::FromInteger(1000)},
                      {"VALOR_DEDUCAO", Currency::FromInteger(150)}});
    digitacao.Insere({{"FONGRUPO", "100"}, {"FONCODIGO", "XX"}, {"VALOR_RECEITA", Currency::FromInteger(10)}});
    EXPECT_THAT(
        Lines("SELECT CODIGO, EMPRESA, EXERCICIO, FONCODIGO, VALOR_RECEITA FROM BGMS_XML12_ANEXO ORDER BY CODIGO"),
        ElementsAre("1|2|2019|" + fonte + "|1000", "2|2|2019|null|10"));
    ASSERT_EQ(digitacao.Modelo().Rows().RowCount(), 2);
    const int primeira = digitacao.Modelo().Rows()[0].Int("CODIGO") == 1 ? 0 : 1;
    EXPECT_EQ(digitacao.Modelo().Rows()[primeira].Money("SALDO"), Currency::FromInteger(850));

    digitacao.Modelo().Set(primeira, "VALOR_DEDUCAO", Currency::FromInteger(200));
    digitacao.Salva();
    EXPECT_EQ(Scalar("SELECT VALOR_DEDUCAO FROM BGMS_XML12_ANEXO WHERE CODIGO = 1"), Currency::FromInteger(200));
    EXPECT_EQ(digitacao.Modelo().Rows()[primeira].Money("SALDO"), Currency::FromInteger(800));

    // Another entity's balance does not see these rows; the consolidated one does.
    Insert("BGMS_XML12_ANEXO (CODIGO, EMPRESA, EXERCICIO, VALOR_RECEITA)", {{9, 3, 2019, 5}, {10, 2, 2018, 5}});
    digitacao.Abre();
    EXPECT_EQ(digitacao.Modelo().Rows().RowCount(), 2);
    const ChavesDoBalanco consolidado = *ChavesDaEntidade(Dm(), std::nullopt);
    DigitacaoDoAnexo12 todas(Dm(), consolidado);
    todas.Abre();
    EXPECT_EQ(todas.Modelo().Rows().RowCount(), 3);
}

} // namespace
} // namespace general_balance
