#include "statements/frame/contexto.h"

#include "platform/base/error.h"
#include "statements/frame/codigo.h"
#include "statements/frame/resolucao_tc.h"
#include "tests/support/suite.h"

namespace statements {
namespace {

using testing::ElementsAre;

class ContextoTest : public test::BareBooksTest {
protected:
    Entidades De(const Parametros& parametros, AvisosDeGrupo avisos = AvisosDeGrupo::Usuais) {
        return MontaContexto({Dm(), progress}, parametros, avisos).entidades;
    }
};

TEST_F(ContextoTest, CoversTheEntityTheGroupOrAll) {
    Insert("TABEMPGRUPO (GRUPO, DESCRICAO)", {{7, "Fundos"}});
    Insert("TABEMPREL (GRUPO, EMPRESA)", {{7, 3}, {7, 4}});

    EXPECT_THAT(De({.tipoBalanco = TipoBalanco::Isolado, .empresa = " 2 ", .grupo = "7"}).Membros(), ElementsAre(2));
    EXPECT_THAT(De({.tipoBalanco = TipoBalanco::Grupo, .empresa = "2", .grupo = "7"}).Membros(), ElementsAre(3, 4));
    EXPECT_TRUE(De({.tipoBalanco = TipoBalanco::Isolado, .empresa = "  "}).Consolidado());
    EXPECT_THROW(De({.empresa = "1 OR 1=1"}), Error);
    EXPECT_THAT(messages.Shown(), testing::IsEmpty());
}

TEST_F(ContextoTest, AMissingOrEmptyGroupGivesTheConsolidatedFiguresAfterAMessage) {
    EXPECT_TRUE(De({.tipoBalanco = TipoBalanco::Grupo}).Consolidado());
    EXPECT_TRUE(De({.tipoBalanco = TipoBalanco::Grupo, .grupo = "99"}).Consolidado());
    De({.tipoBalanco = TipoBalanco::Grupo, .grupo = "99"}, AvisosDeGrupo::DoBalancoOrcamentario);

    EXPECT_THAT(messages.Shown(MessageKind::Information),
                ElementsAre(test::HasText("Nenhum grupo foi selecionado"), test::HasText("nome administração direta"),
                            test::HasText("nome [Administração direta]")));
}

TEST_F(ContextoTest, ThePeriodIsOfTheBooksOwnYear) {
    const Ambiente fechado{Dm(), progress, nullptr, Db(), 2019};
    EXPECT_EQ(MontaContexto(fechado, {.data = QDate(2019, 12, 31)}).periodo, Period::Year(2019));
    EXPECT_EQ(MontaContexto(fechado, {}).periodo.last, QDate(2019, 1, 1));
}

TEST(Codigo, ANullFailsBothTests) {
    EXPECT_FALSE(Codigo().Like({"%"}));
    EXPECT_FALSE(Codigo().NotLike({"3%"}));
    EXPECT_TRUE(Codigo("3.3.91.39").Like({"4%", "____91%"}));
    EXPECT_TRUE(Codigo("").NotLike({"4%", "____91%"}));
}

TEST(ResolucaoTC, ChangesIn2019And2020) {
    EXPECT_EQ(Retorna_ResolucaoTC(2017).anexo, "ANEXO TC-47");
    EXPECT_EQ(Retorna_ResolucaoTC(2019).anexo, "ANEXO TC-66");
    EXPECT_EQ(Retorna_ResolucaoTC(2021).texto, "Resolução TC Nº 112, de 09 de dezembro de 2020");
}

} // namespace
} // namespace statements
