#include "demo/events.h"
#include "tests/sicom/entrega.h"

namespace {

using test::Day;
using testing::ElementsAre;
using testing::IsEmpty;

// The Union's support, given the destination group 600 that the court does not know yet, first collected in March.
class DFR : public test::EmptyBooksTest {
protected:
    DFR() {
        TrocaGrupo("600", "502");
        demo::Books books(Db());
        const demo::FichaReceita apoio = books.Receita(1, "1718.99.1.1");
        demo::Arrecadar(books, {Day(6, 3), apoio, 1'000_brl});
        demo::Arrecadar(books, {Day(6, 4), apoio, 1'000_brl});
        Insert("VINGRUPO (VINGRUPO, VINGRUPONOME)",
               {{"600", "Apoio Financeiro da União aos Municípios"}, {"501", "Conhecido"}, {"6X", "Errado"}});
    }

    // On the sheet and on the bank account that took the money.
    void TrocaGrupo(const QString& grupo, const QString& anterior = "600") {
        for (const char* tabela : {"RECDIS", "DESCON_DETALHE"})
            Execute(QString("UPDATE %1 SET VINGRUPO = :g WHERE VINGRUPO = :a").arg(tabela),
                    {{"g", grupo}, {"a", anterior}});
    }
    QStringList Mes(int mes) { return test::Mensal(*this, 1, mes, {"DFR"}).Resumos("DFR", 10); }
};

TEST_F(DFR, AGroupIsReportedInTheMonthOfItsFirstUse) {
    EXPECT_THAT(Mes(3), ElementsAre("1001600Apoio Financeiro da União aos Municípios"));
    EXPECT_THAT(Mes(4), IsEmpty());
}

TEST_F(DFR, GroupsTheCourtKnowsAreLeftOut) {
    TrocaGrupo("501");
    EXPECT_THAT(Mes(3), IsEmpty());
}

// Named in the register of groups or not, and on the sheet as on the account, once.
TEST_F(DFR, AGroupThatIsNoNumberIsLoggedAndLeftOut) {
    for (const char* grupo : {"6X", "7Y", ""}) {
        TrocaGrupo(grupo);
        const test::Entrega entrega = test::Mensal(*this, 1, 3, {"DFR"});
        EXPECT_THAT(entrega.Erros(), ElementsAre("M.DFR.0001")) << grupo;
        EXPECT_THAT(entrega.Registros("DFR"), IsEmpty()) << grupo;
        EXPECT_EQ(entrega.Desfecho(), sicom::Desfecho::ComErros) << grupo;
        TrocaGrupo("600", grupo);
    }
}

} // namespace
