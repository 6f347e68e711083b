#include "tests/e2e/support/app_test.h"

namespace {

using test::HasText;
using testing::ElementsAre;

using AcertoSequencial = test::AppTest<test::Books::Small>;

TEST_F(AcertoSequencial, StaysUsableAfterAFailureAndClosesOnSuccess) {
    Execute("UPDATE TABEMPRESA SET TRAVADIARIO = NULL, TIPO_TCE = NULL");
    Execute("UPDATE CONDIA_TCE SET SEQ_SAGRES = NULL");
    Start();
    InNextDialog([&] {
        Click("Confirmar");
        Select("Mês de Referência", "01 - JANEIRO");
        Click("Confirmar");
        Type("Entidade", "1");
        Click("Confirmar");
        Screenshot("acerto_sequencial");
        Execute("UPDATE TABEMPRESA SET TIPO_TCE = 1");
        Click("Confirmar");
    });
    Click("Acerto Seq.Contábil");

    EXPECT_THAT(TakeMessages(), ElementsAre("Informe o Mês!!!", "Informe a Entidade!!!", HasText("tipo da entidade"),
                                            HasText("efetuado com sucesso!!!\nTempo executado: 00:")));
    EXPECT_THAT(Lines("SELECT DISTINCT UG, EXTRACT(MONTH FROM DATAE) FROM CONDIA_TCE WHERE SEQ_SAGRES IS NOT NULL"),
                ElementsAre("1|1"));
}

} // namespace
