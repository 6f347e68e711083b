// The engine's own prints on the demo books: the report of the checks, and the expense by economic category.
#include "general_balance/relatorios/relatorios.h"

#include "general_balance/dados.h"
#include "tests/support/suite.h"

namespace general_balance {
namespace {

using RelatoriosDoBalanco = test::SmallBooksTest;

constexpr auto kDespesaPorCategoria = R"(
    SELECT DESPES.CATEGORIA, DESPES.GRUPO, DESPES.MODALIDADE, DESPES.ELEMENTO, DESPES.CATEC,
           SUM(COALESCE(DESPES.VADEM, 0)) AS VADEM
    FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    WHERE DESDIS.CATEGORIA IS NOT NULL
    GROUP BY DESPES.CATEGORIA, DESPES.GRUPO, DESPES.MODALIDADE, DESPES.ELEMENTO, DESPES.CATEC)";

TEST_F(RelatoriosDoBalanco, ADespesaPorCategoriaTemOsNomesESomaOQueFoiEmpenhado) {
    const Table despesas = DespesaPorCategoria(Dm(), db::Sql(kDespesaPorCategoria));
    ASSERT_FALSE(despesas.IsEmpty());
    Currency total;
    for (const Row& linha : despesas) {
        total += linha.Money("VADEM");
        EXPECT_EQ(linha.Text("NCATEC"),
                  Scalar("SELECT NOME FROM TABCATEC WHERE CATEC = :c", {{"c", linha.Text("CATEC")}}).Text());
    }
    EXPECT_FALSE(despesas[0].Text("NCATEGORIA").isEmpty());
    const Currency empenhado =
        Scalar("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.CATEGORIA IS NOT NULL")
            .Money();
    EXPECT_EQ(total, empenhado);

    ImprimeDespesaPorCategoria(Dm(), *ChavesDaEntidade(Dm(), std::nullopt), despesas);
    EXPECT_EQ(test::AmountsWith(printed.Last(), "T O T A L"), std::vector<Currency>{empenhado});
    EXPECT_TRUE(test::Prints(printed.Last(), despesas[0].Text("NCATEC")));
}

// The expense by category counts its pages once, in its header, and closes each page with the client's footer text;
// the kind of balance stands above the table alone.
TEST_F(RelatoriosDoBalanco, ADespesaPorCategoriaContaAsPaginasSoNoCabecalho) {
    Execute("UPDATE CADCLI SET RODAPE = 'Praça da Matriz, 1 - Serra do Ipê'");
    ImprimeDespesaPorCategoria(Dm(), *ChavesDaEntidade(Dm(), std::nullopt),
                               DespesaPorCategoria(Dm(), db::Sql(kDespesaPorCategoria)));
    const report::Document& impresso = printed.Last();
    ASSERT_GT(impresso.pages.size(), 1u);
    for (size_t pagina = 0; pagina < impresso.pages.size(); ++pagina) {
        const QStringList cabecalho = test::PageLines(impresso.pages[pagina], report::Strip::Role::PageHeader);
        EXPECT_TRUE(cabecalho.value(1).endsWith(QString("|pag %1").arg(pagina + 1, 2, 10, QChar('0'))))
            << cabecalho.join('\n').toStdString();
        EXPECT_TRUE(cabecalho.contains("CONSOLIDADO")) << cabecalho.join('\n').toStdString();
        const QStringList rodape = test::PageLines(impresso.pages[pagina], report::Strip::Role::PageFooter);
        EXPECT_EQ(rodape.filter("Praça da Matriz, 1 - Serra do Ipê").size(), 1) << rodape.join('\n').toStdString();
        EXPECT_TRUE(test::PageLines(impresso.pages[pagina]).filter("Página").isEmpty());
    }
    EXPECT_FALSE(test::Prints(impresso, "R$ 1,00"));
}

TEST_F(RelatoriosDoBalanco, AsInconsistenciasSaemComAUnidade) {
    ImprimeInconsistencias(Dm(), *ChavesDaEntidade(Dm(), "0001"),
                           {QString(84, u'='), "XML : BG_XML_12_0001.XML - XML 12", "não foi gerado, verifique"},
                           "PREFEITURA (UG:0001)");
    EXPECT_TRUE(test::Prints(printed.Last(), "não foi gerado, verifique"));
    EXPECT_TRUE(test::Prints(printed.Last(), "PREFEITURA (UG:0001)"));
}

} // namespace
} // namespace general_balance
