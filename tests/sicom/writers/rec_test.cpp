#include "demo/events.h"
#include "tests/sicom/writers/aninhados.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RECNaDemo = test::SmallBooksTest;

// By organ, unit and rubric: the file's record 10 values of `coluna`, or the sum of `coluna` over its records 10.
std::map<QString, Currency> PorRubrica(const test::Entrega& entrega, const QString& arquivo, int coluna) {
    std::map<QString, Currency> valores;
    for (const test::Registro& registro : entrega.Registros(arquivo, 10))
        valores[registro.Texto(3, 16)] += registro.Valor(coluna);
    return valores;
}

TEST_F(RECNaDemo, EachRubricAddsUpByAccountAndSourceAndOverTheMonths) {
    std::map<QString, Currency> liquido;
    for (int mes = 1; mes <= 3; ++mes) {
        const test::Entrega entrega = test::Mensal(*this, 1, mes, {"REC", "ARE"});
        for (const char* arquivo : {"REC", "ARE"}) {
            const int coluna = QString(arquivo) == "REC" ? 129 : 19;
            const int rubricas = test::ConfereSomas(entrega.Registros(arquivo), 10, coluna, 11, 41);
            if (mes == 3) {
                EXPECT_GT(rubricas, 0) << arquivo;
            }
            test::ConfereSomas(entrega.Registros(arquivo), 11, 41, 12, 47);
        }
        for (const auto& [rubrica, valor] : PorRubrica(entrega, "REC", 129))
            liquido[rubrica] += valor;
        for (const auto& [rubrica, valor] : PorRubrica(entrega, "ARE", 19))
            liquido[rubrica] -= valor;
        if (mes == 3) {
            for (const auto& [rubrica, acumulado] : PorRubrica(entrega, "REC", 142))
                EXPECT_EQ(acumulado, liquido[rubrica]) << qPrintable(rubrica);
        }
    }
}

} // namespace

namespace {

using test::Day;

// The FPM of March: collected, deducted for the FUNDEB, its forecast raised, and part of the deduction reversed.
class REC : public test::EmptyBooksTest {
protected:
    REC() {
        demo::Books books(Db());
        const demo::FichaReceita fpm = books.Receita(1, "1718.01.2.1");
        ficha = fpm.numero;
        demo::AlterarPrevisao(books, fpm, Day(2, 3), 500_brl);
        demo::Arrecadar(books, {Day(6, 3), fpm, 1'000_brl});
        const demo::Recebimento deducao = demo::Deduzir(books, {Day(6, 3), fpm, 200_brl});
        demo::Estornar(books, deducao, Day(17, 3), 50_brl);
        conta = Scalar("SELECT CONTA FROM RECEIT WHERE FICHA = :f", {{"f", ficha}}).Text();
    }

    test::Entrega Marco() { return test::Mensal(*this, 1, 3, {"REC", "ARE"}); }

    int ficha = 0;
    QString conta;
};

TEST_F(REC, ARubricAndItsDeductionWithTheirForecastsAndAccounts) {
    // Every sheet of the rubric in the unit counts, whatever its source.
    const Currency totor = Scalar("SELECT SUM(TOTOR) FROM RECDIS WHERE EMPRESA = 1 AND CODRE LIKE '1718.01.2.1%' "
                                  "AND CODLOREC = (SELECT CODLOREC FROM RECDIS WHERE FICHA = :f)",
                                  {{"f", ficha}})
                               .Money();
    const Currency deducaoPrevista =
        -Scalar("SELECT VALOR FROM RECORC_DEDUCOES WHERE FICHA = :f", {{"f", ficha}}).Money();
    const test::Entrega entrega = Marco();
    const auto receitas = entrega.Registros("REC", 10);
    ASSERT_EQ(receitas.size(), 2u);
    EXPECT_EQ(receitas[0].Texto(3, 16), "0102000017180121");
    EXPECT_EQ(receitas[0].Valor(116), totor + 500_brl);
    EXPECT_EQ(receitas[0].Valor(129), 1'000_brl);
    EXPECT_EQ(receitas[0].Valor(142), 1'000_brl);
    // The deduction, under the court code of what it is deducted from.
    EXPECT_EQ(receitas[1].Texto(3, 16), "0102000917180121");
    EXPECT_EQ(receitas[1].Valor(116), deducaoPrevista);
    EXPECT_EQ(receitas[1].Valor(129), 200_brl);
    EXPECT_EQ(receitas[1].Valor(142), 150_brl);
    EXPECT_THAT(entrega.Tipos("REC"), ElementsAre(10, 11, 12, 10, 11, 12));
    EXPECT_EQ(entrega.Registros("REC", 12)[1].Texto(41, 6), entrega.Registros("REC", 12)[0].Texto(41, 6));

    EXPECT_THAT(entrega.Resumos("ARE", 10), ElementsAre("10"
                                                        "0102000917180121"
                                                        "0000000050,00"
                                                        "ANULAÇÃO DE RECEITA"));
    EXPECT_THAT(entrega.Tipos("ARE"), ElementsAre(10, 11, 12));
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

TEST_F(REC, AMonthWithoutCollectionHasOnlyTheTrailers) {
    const test::Entrega entrega = test::Mensal(*this, 1, 2, {"REC", "ARE"});
    EXPECT_THAT(entrega.Registros("REC"), IsEmpty());
    EXPECT_THAT(entrega.Registros("ARE"), IsEmpty());
}

TEST_F(REC, UnitsThatDoNotFitAreLoggedAndTheFileIsWrittenAllTheSame) {
    Execute("UPDATE DESCON SET CODLOCC = '020101' WHERE CONTA = :c", {{"c", conta}});
    Execute("UPDATE RECDIS SET CODLOREC = NULL WHERE FICHA = (SELECT MIN(FICHA) FROM RECDIS "
            "WHERE EMPRESA = 1 AND EXTRA = 'N' AND CODRE LIKE '11%')");
    const test::Entrega entrega = Marco();
    EXPECT_THAT(entrega.Erros(), ElementsAre("M.REC.0001", "M.REC.0002", "M.REC.0002", "M.REC.0002"));
    EXPECT_EQ(entrega.Ocorrencias()[0].linha, 1);
    EXPECT_EQ(entrega.Registros("REC", 10).size(), 2u);
}

} // namespace
