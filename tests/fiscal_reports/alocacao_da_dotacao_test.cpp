// The allocation table of annex 4: what each subdivision gives to a plan, checked against the category's
// appropriation before it is saved, and read by the expense lines.
#include "fiscal_reports/rreo4/alocacao_da_dotacao.h"

#include "demo/events.h"
#include "fiscal_reports/rreo4/anexo4.h"
#include "tests/support/suite.h"

namespace fiscal_reports::rreo4 {
namespace {

using test::Day;
using testing::ElementsAre;

constexpr char kCategoria[] = "3.1.90.91.00";

class AlocacaoDaDotacaoTest : public test::EmptyBooksTest {
protected:
    void SetUp() override {
        demo::Books books(Db());
        const demo::FichaDespesa ficha =
            Orcar(books, {3, "020701", "09.272.0007.2011.0000", kCategoria, "103000", 100'000_brl});
        // Changes on the first half's first and last days count; those of the days around it do not.
        Insert("DESALD (NLANC, FICHA, DTLAN, VALOR, IE)", {{9001, ficha.numero, Day(1, 1), 100_brl, 2},
                                                           {9002, ficha.numero, Day(30, 6), 20_brl, 2},
                                                           {9003, ficha.numero, Day(31, 12, 2019), 4'000_brl, 2},
                                                           {9004, ficha.numero, Day(1, 7), 3'000_brl, 2}});
    }

    const CategoriaDaDotacao& Categoria(const AlocacaoDaDotacao& alocacao) { return alocacao.Categorias(u'P').front(); }
};

TEST_F(AlocacaoDaDotacaoTest, SoGravaQuandoNadaRestaNaCategoriaMostrada) {
    AlocacaoDaDotacao alocacao(Dm(), Dm().Conexao(), 3, Day(1, 1), Day(30, 6));
    ASSERT_TRUE(alocacao.MONTA_TABELA_AUXILIAR_DOTACAO(u'P'));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_04_AUXILIAR WHERE TIPO_PLANO = 'P' AND DOT_INICIAL = 0").Int(),
              std::ssize(SubdivisoesDaDotacao()));
    alocacao.BUSCA_DADOS_AUXILIAR();
    ASSERT_EQ(alocacao.Categorias(u'P').size(), 1U);
    EXPECT_EQ(Categoria(alocacao).dotacaoRestante, 100'000_brl);
    EXPECT_EQ(Categoria(alocacao).alteracao, 120_brl);
    EXPECT_TRUE(alocacao.Categorias(u'F').empty());

    alocacao.Altera(u'P', "3.1.90.91.01", 60'000_brl, 120_brl);
    alocacao.Altera(u'P', "3.1.90.91.09", 40'000_brl, Currency());
    EXPECT_EQ(Categoria(alocacao).dotacaoRestante, Currency());
    EXPECT_TRUE(alocacao.SALVA_BANCO_AUXILIAR(kCategoria));
    EXPECT_EQ(Scalar("SELECT SUM(DOT_INICIAL) FROM ANEXO_RREO_04_AUXILIAR").Money(), 100'000_brl);

    alocacao.Altera(u'P', "3.1.90.91.01", 70'000_brl, Currency());
    EXPECT_EQ(Categoria(alocacao).dotacaoRestante, -10'000_brl);
    EXPECT_FALSE(alocacao.SALVA_BANCO_AUXILIAR(kCategoria));
    EXPECT_EQ(Scalar("SELECT SUM(DOT_INICIAL) FROM ANEXO_RREO_04_AUXILIAR").Money(), 100'000_brl);

    alocacao.ZERA_REGISTRO(0, kCategoria);
    EXPECT_EQ(Categoria(alocacao).dotacaoRestante, 100'000_brl);
    EXPECT_THAT(messages.Shown(MessageKind::Information),
                ElementsAre("Salvo com sucesso!",
                            "Os valores da dotação restante e da alteração restantes devem estar zeradas!"));
}

TEST_F(AlocacaoDaDotacaoTest, MontarDeNovoRecusaSemApagarEApagarSoEm2020) {
    AlocacaoDaDotacao alocacao(Dm(), Dm().Conexao(), 6, Day(1, 1), Day(31, 12));
    ASSERT_TRUE(alocacao.MONTA_TABELA_AUXILIAR_DOTACAO(u'F'));
    EXPECT_FALSE(alocacao.MONTA_TABELA_AUXILIAR_DOTACAO(u'F'));
    EXPECT_EQ(messages.Shown(MessageKind::Error).size(), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_04_AUXILIAR").Int(), std::ssize(SubdivisoesDaDotacao()));

    Execute("UPDATE CADCLI SET MEXER = '2021'");
    alocacao.APAGA_TABELA();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_04_AUXILIAR").Int(), std::ssize(SubdivisoesDaDotacao()));
    Execute("UPDATE CADCLI SET MEXER = '2020'");
    alocacao.APAGA_TABELA();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_04_AUXILIAR").Int(), 0);
}

// The military lines have no sheets of their own: their budget is what the table allocates, with the changes of the
// bimesters up to the one computed.
TEST_F(AlocacaoDaDotacaoTest, AsLinhasMilitaresTomamSeuOrcamentoDaTabela) {
    AlocacaoDaDotacao alocacao(Dm(), Dm().Conexao(), 1, Day(1, 1), Day(28, 2));
    ASSERT_TRUE(alocacao.MONTA_TABELA_AUXILIAR_DOTACAO(u'P'));
    Execute("UPDATE ANEXO_RREO_04_AUXILIAR SET DOT_INICIAL = 500, DOT_ALTER_1 = 10, DOT_ALTER_2 = 20, "
            "DOT_ALTER_3 = 40, DOT_ALTER_4 = 80 WHERE CATEC_DESDOBRO = '3.1.90.91.12'");
    Insert("ANEXO_RREO_04 (BIMESTRE, ANO, TIPO_PLANO, TIPO_RELATORIO, CODIGO)", {{"3", "2019", "P", "RECEITA", 4}});
    TDM_RREO_ANEXO4 modulo(Dm(), Dm().Conexao(), nullptr, {.inicio = Day(1, 1), .fim = Day(30, 6), .bimestre = 3},
                           progress);
    ASSERT_TRUE(modulo.CALCULA_ANEXO4(false, false));
    EXPECT_THAT(Lines("SELECT TIPO_PLANO, DOT_INICIAL, DOT_ATUAL FROM ANEXO_RREO_04 WHERE ANO IS NULL AND "
                      "TIPO_RELATORIO = 'DESPESA' AND CODIGO = 6 ORDER BY 1"),
                ElementsAre("F|0|0", "P|500|570"));
}

} // namespace
} // namespace fiscal_reports::rreo4
