#include "sicom/settings/sequencial/num_contabil.h"

#include "sicom/generation/catalogo.h"
#include "tests/sicom/entrega.h"
#include "tests/support/bench_child.h"

#include <algorithm>

namespace sicom {
namespace {

using test::Day;
using test::HasText;
using testing::ElementsAre;
using testing::Optional;

class NumContabil : public test::BareBooksTest {
protected:
    NumContabil() {
        Insert("TABEMPRESA (EMPRESA, NOME, TIPO_TCE, TRAVA, TRAVADIARIO, INCORPORADO)",
               {{7, "Saúde", 1, Day(31, 3), Day(29, 2), {}},
                {8, "Câmara", {}, {}, {}, "N"},
                {9, "Extinta", 1, {}, {}, "S"},
                {10, "Fundo sem lançamentos", 1, Day(31, 3), {}, {}}});
        Insert("CONDIA_TCE (SEQUENCIA, UG, DATAE, IE, EVENTO, CHAVE, SEQ_SAGRES)",
               {{1, 7, Day(29, 2), 4, "A", "1", 40},
                {2, 7, Day(2, 3), 4, "A", "d'água", {}},
                {3, 7, Day(31, 3), 0, {}, "1", {}},
                {4, 7, Day(31, 3), 1, "NC", "1", 99},
                {5, 7, Day(2, 3), 4, "A", "10", {}},
                {6, 7, Day(1, 4), 4, "A", "1", 5},
                {7, 8, Day(2, 3), 4, "A", "1", {}}});
    }

    QStringList Numeros() { return Lines("SELECT SEQ_SAGRES FROM CONDIA_TCE ORDER BY SEQUENCIA"); }

    TDmNumContabil numerador{Dm()};
};

TEST_F(NumContabil, GoesOnFromThePreviousMonthByKindDayEventAndKey) {
    numerador.AcertaSequenciaContabil(7, 3, progress);
    EXPECT_THAT(Numeros(), ElementsAre("40", "43", "41", "41", "42", "5", "null"));
    EXPECT_THAT(progress.Stages(), ElementsAre("Atualizando registro 3 de 3"));

    numerador.AcertaSequenciaContabil(7, 2, progress);
    EXPECT_EQ(Numeros().first(), "1");
}

TEST_F(NumContabil, AnEntityWithoutCourtTypeIsToldSo) {
    EXPECT_THAT([&] { numerador.AcertaSequenciaContabil(8, 3, progress); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("tipo da entidade")));
    EXPECT_EQ(Numeros().last(), "null");
}

TEST_F(NumContabil, OnlyAPostedMonthThatIsNotLockedPasses) {
    EXPECT_EQ(numerador.ValidaTravas(7, 3), std::nullopt);
    EXPECT_THAT(numerador.ValidaTravas(7, 2), Optional(HasText("travado até 29/02/2020")));
    EXPECT_THAT(numerador.ValidaTravas(7, 4), Optional(HasText("Não existe lançamento")));
    EXPECT_THAT(numerador.ValidaTravas(99, 1), Optional(HasText("não lançado")));
    // Posted and open, but without a line of its own in the month: nothing would be numbered.
    EXPECT_THAT(numerador.ValidaTravas(10, 3), Optional(HasText("Não existe lançamento")));
    EXPECT_THAT(numerador.RetornaEntidadesCombo(), testing::IsSupersetOf({"0008-CÂMARA", "0007-SAÚDE"}));
    EXPECT_THAT(numerador.RetornaEntidadesCombo(), testing::Not(testing::Contains(HasText("EXTINTA"))));
}

using NumContabilNaDemo = test::SmallBooksTest;

TEST_F(NumContabilNaDemo, AFailureInMidMonthChangesNothing) {
    Execute("UPDATE CONDIA_TCE SET SEQ_SAGRES = NULL");
    progress.CancelAtStep(2);
    EXPECT_THROW(TDmNumContabil(Dm()).AcertaSequenciaContabil(1, 3, progress), Cancelled);
    EXPECT_EQ(Scalar("SELECT COUNT(SEQ_SAGRES) FROM CONDIA_TCE"), 0);
}

TEST_F(NumContabilNaDemo, TakesARefusedMonthToACleanRunWhichLocksIt) {
    const auto leiautes = Leiautes(TipoArq::Mensal);
    if (std::ranges::find_if(leiautes, [](const Leiaute& l) { return QString(l.codigo) == "LNC"; })->gera == nullptr)
        GTEST_SKIP() << "LNC has no writer yet";
    Execute("UPDATE TABEMPRESA SET TRAVADIARIO = NULL");
    Execute("UPDATE CONDIA_TCE SET SEQ_SAGRES = NULL WHERE DATAE >= '2020-03-01'");
    int numero = Scalar("SELECT MAX(SEQ_SAGRES) FROM CONDIA_TCE WHERE UG = 1").Int();
    EXPECT_EQ(test::Mensal(*this, 1, 3, {"LNC"}).Desfecho(), Desfecho::Impedida);

    TDmNumContabil numerador(Dm());
    numerador.AcertaSequenciaContabil(1, 3, progress);
    const QString numeros = "SELECT SEQ_SAGRES FROM CONDIA_TCE ORDER BY SEQUENCIA";
    const QStringList numerados = Lines(numeros);
    numerador.AcertaSequenciaContabil(1, 3, progress);
    EXPECT_TRUE(Lines(numeros) == numerados);

    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"LNC"});
    ASSERT_EQ(entrega.Desfecho(), Desfecho::ComSucesso);
    ASSERT_FALSE(entrega.Registros("LNC", 10).empty());
    for (const test::Registro& lancamento : entrega.Registros("LNC", 10))
        ASSERT_EQ(lancamento.Texto(5, 13).toInt(), ++numero);
    EXPECT_THAT(numerador.ValidaTravas(1, 3), Optional(HasText("travado até 31/03/2020")));
}

// sicom-bench renumerar refuses what the screen refuses: the numbers of a month whose diary is locked were delivered.
TEST(RenumeracaoDoBench, RecusaOMesDeDiarioTravadoComoATela) {
    test::Suite suite(test::Books::Small);
    const auto numeros = [&] {
        db::Connection conexao(suite.Folder().Exercise(demo::kOpenYear));
        QStringList linhas;
        for (const db::Row& linha : conexao.Query("SELECT SEQUENCIA, SEQ_SAGRES FROM CONDIA_TCE WHERE UG = 1 "
                                                  "ORDER BY SEQUENCIA",
                                                  {}))
            linhas.append(linha.Text("SEQUENCIA") + "|" + linha.Text("SEQ_SAGRES"));
        return linhas;
    };
    {
        db::Connection conexao(suite.Folder().Exercise(demo::kOpenYear));
        conexao.Execute("UPDATE TABEMPRESA SET TRAVADIARIO = '2020-03-31' WHERE EMPRESA = 1");
    }
    const QStringList antes = numeros();
    const test::FimDoBench travado = test::RodaNoBench(suite, {"renumerar", "--entity", "1", "--month", "3"});
    EXPECT_NE(travado.codigo, 0);
    EXPECT_THAT(travado.saida.toStdString(), testing::HasSubstr("Diário já está travado até 31/03/2020"));
    EXPECT_EQ(numeros(), antes);

    EXPECT_EQ(test::RodaNoBench(suite, {"renumerar", "--entity", "1", "--month", "4"}).codigo, 0);
    EXPECT_NE(numeros(), antes);
}

} // namespace
} // namespace sicom
