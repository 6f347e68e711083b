// The typing set of annex 12 writes each row to BGMS_XML12_ANEXO as it is posted.
#include "general_balance/digitacao_anexo12.h"

#include "general_balance/dados.h"
#include "tests/support/suite.h"

namespace general_balance {
namespace {

using testing::ElementsAre;

using DigitacaoDoAnexo12Test = test::SmallBooksTest;

constexpr auto kGravadas =
    "SELECT CODIGO, EMPRESA, EXERCICIO, FONCODIGO, VALOR_RECEITA, VALOR_DEDUCAO FROM BGMS_XML12_ANEXO ORDER BY CODIGO";

TEST_F(DigitacaoDoAnexo12Test, CadaLinhaPostadaVaiAoBancoComOProximoCodigo) {
    Execute("DELETE FROM BGMS_XML12_ANEXO");
    const QString fonte = Scalar("SELECT MIN(FONCODIGO) FROM FONCODIGO").Text();
    const ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), "0002");
    DigitacaoDoAnexo12 digitacao(Dm(), chaves);
    digitacao.Abre();
    TableModel& linhas = digitacao.Modelo();

    // Typed and not yet left, a row is not in the table; an unknown source is emptied as it is typed.
    const int primeira = digitacao.NovaLinha();
    linhas.Set(primeira, {{"FONGRUPO", "100"},
                          {"FONCODIGO", fonte},
                          {"VALOR_RECEITA", Currency::FromInteger(1000)},
                          {"VALOR_DEDUCAO", Currency::FromInteger(150)}});
    EXPECT_EQ(linhas.Rows()[primeira].Money("SALDO"), Currency::FromInteger(850));
    EXPECT_THAT(Lines(kGravadas), testing::IsEmpty());
    EXPECT_TRUE(digitacao.Pendente());
    // A new row posts the one being typed first.
    const int segunda = digitacao.NovaLinha();
    EXPECT_THAT(Lines(kGravadas), ElementsAre("1|2|2019|" + fonte + "|1000|150"));
    linhas.Set(segunda, "FONCODIGO", "99");
    EXPECT_TRUE(linhas.Rows()[segunda].IsNull("FONCODIGO"));
    linhas.Set(segunda, "VALOR_RECEITA", Currency::FromInteger(10));
    EXPECT_FALSE(digitacao.Posta(segunda));
    EXPECT_THAT(Lines(kGravadas), ElementsAre("1|2|2019|" + fonte + "|1000|150", "2|2|2019|null|10|0"));
    EXPECT_FALSE(digitacao.Pendente());
    EXPECT_EQ(linhas.Rows()[segunda].Int("CODIGO"), 2);

    // An edit posted is written over its row; a row deleted leaves the table at once.
    linhas.Set(primeira, "VALOR_DEDUCAO", Currency::FromInteger(200));
    EXPECT_EQ(linhas.Rows()[primeira].Money("SALDO"), Currency::FromInteger(800));
    digitacao.Posta(primeira);
    digitacao.Exclui(segunda);
    EXPECT_THAT(Lines(kGravadas), ElementsAre("1|2|2019|" + fonte + "|1000|200"));

    // A new row left with nothing typed goes without being written.
    const int vazia = digitacao.NovaLinha();
    EXPECT_TRUE(digitacao.Posta(vazia));
    EXPECT_EQ(linhas.Rows().RowCount(), 1);
    EXPECT_FALSE(digitacao.Pendente());
    EXPECT_THAT(Lines(kGravadas), ElementsAre("1|2|2019|" + fonte + "|1000|200"));

    // Another entity's balance does not see these rows; the consolidated one does.
    Insert("BGMS_XML12_ANEXO (CODIGO, EMPRESA, EXERCICIO, VALOR_RECEITA)", {{9, 3, 2019, 5}, {10, 2, 2018, 5}});
    digitacao.Abre();
    EXPECT_EQ(linhas.Rows().RowCount(), 1);
    const ChavesDoBalanco consolidado = *ChavesDaEntidade(Dm(), std::nullopt);
    DigitacaoDoAnexo12 todas(Dm(), consolidado);
    todas.Abre();
    EXPECT_EQ(todas.Modelo().Rows().RowCount(), 2);
}

} // namespace
} // namespace general_balance
