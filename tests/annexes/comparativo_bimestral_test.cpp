#include "annexes/prestacao/comparativo_bimestral.h"

#include "annexes/despacho.h"
#include "annexes/prestacao/mensais.h"
#include "demo/events.h"
#include "platform/values/number_text.h"
#include "tests/annexes/support.h"
#include "tests/support/pages.h"

namespace annexes {
namespace {

using namespace annexes::test;
using testing::ElementsAre;

TEST(NiveisAcima, AnAmountReachesEachUpperHeadingOnce) {
    EXPECT_THAT(NiveisAcima("1110.00.0.0.00", 3), ElementsAre("1100.00.0.0.00", "1000.00.0.0.00"));
    EXPECT_THAT(NiveisAcima("1010.00.0.0.00", 3), ElementsAre("1000.00.0.0.00"));
    EXPECT_THAT(NiveisAcima("1112.50.1.1.00", 6),
                ElementsAre("1112.50.0.0.00", "1112.00.0.0.00", "1110.00.0.0.00", "1100.00.0.0.00", "1000.00.0.0.00"));
    EXPECT_THAT(NiveisAcima("1000.00.0.0.00", 1), ElementsAre());
}

class ComparativoBimestral : public ::test::SmallBooksTest {};

// In an even month the exercise's collection is monthly annex III's, and the general total counts each amount once.
TEST_F(ComparativoBimestral, TheExercisesCollectionIsAnnexIIIsInAnEvenMonth) {
    for (int mes : {4, 12}) {
        const Contexto contexto = ContextoDe(Dm(), EscolhasDoMes(mes));
        const Table linhas = CarregaComparativoBimestral(Dm(), contexto);
        ASSERT_FALSE(linhas.IsEmpty());
        Currency geral;
        Currency orcado;
        for (const Row& linha : linhas) {
            if (linha.Bool("GERAL")) {
                geral += linha.Money("ARR2");
                orcado += linha.Money("ORC2");
            }
            EXPECT_EQ(linha.Money("ORC1") + linha.Money("DIFMAIS1") - linha.Money("DIFMENOS1"), linha.Money("ARR1"));
        }
        EXPECT_EQ(geral, Soma(CarregaReceitaOrcadaEArrecadada(Dm(), contexto), "ATUAL")) << mes;
        EXPECT_FALSE(orcado.IsZero());
    }
    const Table abril = CarregaComparativoBimestral(Dm(), ContextoDe(Dm(), EscolhasDoMes(4)));
    Currency noBimestre;
    for (const Row& linha : abril)
        noBimestre += linha.Bool("GERAL") ? linha.Money("ARR1") : Currency();
    const Table marco = CarregaReceitaOrcadaEArrecadada(Dm(), ContextoDe(Dm(), EscolhasDoMes(3)));
    const Table abrilIII = CarregaReceitaOrcadaEArrecadada(Dm(), ContextoDe(Dm(), EscolhasDoMes(4)));
    EXPECT_EQ(noBimestre, Soma(marco, "MES") + Soma(abrilIII, "MES"));
}

// The bimester counts from its first day to its last and the exercise from 1 January: a sheet's collections and
// deductions of those days and of the days around them, in the second bimester.
TEST_F(ComparativoBimestral, TheBimesterAndTheExerciseCountTheirFirstAndLastDays) {
    // What a heading collected in the bimester and in the exercise.
    const auto arrecadado = [&](const QString& codre) {
        for (const Row& linha : CarregaComparativoBimestral(Dm(), ContextoDe(Dm(), EscolhasDoMes(4))))
            if (linha.Text("CODRE") == codre)
                return std::pair{linha.Money("ARR1"), linha.Money("ARR2")};
        return std::pair<Currency, Currency>{};
    };
    demo::Books books(Db());
    const demo::FichaReceita ficha =
        books.ReceitaDeNumero(Scalar("SELECT MIN(D.FICHA) FROM RECORC_DEDUCOES D JOIN RECDIS R ON R.FICHA = D.FICHA "
                                     "WHERE R.EXTRA = 'N' AND R.EMPRESA = 1")
                                  .Int());
    // The sheet's first-level heading, and the first level of its deductions.
    const QString receita = ficha.codre.left(1) + "000.00.0.0.00";
    const QString deducao = "9" + ficha.codre.left(1) + "000.00.0.0.0";
    const auto [receitaNoBimestre, receitaNoExercicio] = arrecadado(receita);
    const auto [deducaoNoBimestre, deducaoNoExercicio] = arrecadado(deducao);
    for (const auto& [dia, valor, deduzido] : {std::tuple{::test::Day(1, 1), 1_brl, 0.01_brl},
                                               {::test::Day(29, 2), 10_brl, 0.10_brl},
                                               {::test::Day(1, 3), 100_brl, 1_brl},
                                               {::test::Day(30, 4), 1000_brl, 10_brl},
                                               {::test::Day(1, 5), 10000_brl, 100_brl}}) {
        demo::Arrecadar(books, {dia, ficha, valor});
        demo::Deduzir(books, {dia, ficha, deduzido});
    }
    EXPECT_EQ(arrecadado(receita), std::pair(receitaNoBimestre + 1100_brl, receitaNoExercicio + 1111_brl));
    EXPECT_EQ(arrecadado(deducao), std::pair(deducaoNoBimestre - 11_brl, deducaoNoExercicio - 11.11_brl));
}

TEST_F(ComparativoBimestral, PrintsOnlyForTheMunicipality) {
    class SemSelecao : public Selecionador {
        std::optional<Selecao> Seleciona(const QString&, const Contexto&) override { return {}; }
    } nenhuma;
    Escolhas escolhas = EscolhasDoMes(4, 1);
    escolhas.aba = Aba::Anexos;
    escolhas.item = 39;
    Imprime(Dm(), escolhas, nenhuma);
    EXPECT_TRUE(printed.documents.empty());
    EXPECT_THAT(messages.Shown(), ElementsAre("Emissão desse Anexo somente CONSOLIDADO."));
    escolhas = EscolhasDoMes(4);
    escolhas.aba = Aba::Anexos;
    escolhas.item = 39;
    Imprime(Dm(), escolhas, nenhuma);
    EXPECT_TRUE(::test::Prints(printed.Last(), "2º. Bimestre - CONSOLIDADO"));
    EXPECT_TRUE(::test::Prints(printed.Last(), "A N E X O   XII"));
    // A line above its forecast in the bimester and one below it print each difference under its own heading.
    const Table linhas = CarregaComparativoBimestral(Dm(), ContextoDe(Dm(), EscolhasDoMes(4)));
    for (const char* diferenca : {"DIFMAIS1", "DIFMENOS1"}) {
        SCOPED_TRACE(diferenca);
        const auto linha = std::ranges::find_if(linhas, [&](const Row& linha) {
            return !linha.Money(diferenca).IsZero() && !linha.Text("CODRE").isEmpty();
        });
        ASSERT_NE(linha, linhas.end());
        QStringList esperada{linha->Text("CODRE"), linha->Text("NOME")};
        for (const char* campo : {"ORC1", "ARR1", "DIFMAIS1", "DIFMENOS1", "ORC2", "ARR2", "DIFMAIS2", "DIFMENOS2"})
            esperada << FormatMoney(linha->Money(campo));
        EXPECT_THAT(::test::BodyLines(printed.Last()), testing::Contains(esperada.join(u'|')));
    }
}

} // namespace
} // namespace annexes
