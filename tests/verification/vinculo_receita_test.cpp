#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "tests/support/suite.h"
#include "verification/verificacoes_cadastro.h"

namespace verification {
namespace {

// The demo's PCASP tables bind revenue 1.1.1.2.50.0.1.00 to the groups 100 and 101 in MG, and to 100 and 200 in GO.
class VinculoReceita : public test::SmallBooksTest {
protected:
    TVerificacoesCadastro Para(const QString& uf) {
        Dm();
        Execute("UPDATE CADCLI SET EST = :uf", {{"uf", uf}});
        return TVerificacoesCadastro(Dm());
    }
    // Whether the condition lets the source through, asked of the database itself.
    bool Seleciona(const db::Condition& condicao, const QString& fonte) {
        return Db().Exists("SELECT F.FONTE FROM (SELECT CAST(:f AS VARCHAR(20)) AS FONTE FROM RDB$DATABASE) F "
                           "WHERE :c",
                           {{"f", fonte}, {"c", condicao}});
    }
    qint64 Consultas() { return Dm().Conexao().Counts().queries; }
};

constexpr char kImposto[] = "1.1.1.2.50.0.1.00";

TEST_F(VinculoReceita, OutsideMinasGeraisAndGoiasNothingIsBound) {
    const TVerificacoesCadastro sp = Para("SP");
    const qint64 antes = Consultas();
    EXPECT_FALSE(sp.utilizaVinculoReceitaFonte());
    EXPECT_EQ(sp.RetornaFiltroVincReceita(kImposto, "VINGRUPO", "VINGRUPO"), "");
    EXPECT_TRUE(sp.validaVinculoReceitaFonte(kImposto, "3001", "VINGRUPO"));
    EXPECT_TRUE(sp.montaFiltroVinculoReceitaFonte("D.FONTE", kImposto, "VINGRUPO").IsAlways());
    EXPECT_EQ(Consultas(), antes);
}

TEST_F(VinculoReceita, MinasGeraisAdmitsTheBoundSourcesAndTheFilterAgrees) {
    const TVerificacoesCadastro mg = Para("MG");
    EXPECT_TRUE(mg.utilizaVinculoReceitaFonte());
    EXPECT_EQ(mg.RetornaFiltroVincReceita(kImposto, "VINGRUPO", "VINGRUPO"), "100, 101");
    EXPECT_EQ(mg.RetornaFiltroVincReceita(kImposto, "FRG, FRC", "FRC"), "00, 01");
    EXPECT_EQ(mg.RetornaFiltroVincReceita("1.1.1.3", "VINGRUPO", "VINGRUPO"), "");
    const db::Condition filtro = mg.montaFiltroVinculoReceitaFonte("F.FONTE", kImposto, "VINGRUPO");
    for (const char* fonte : {"1001", "100", "1019", "3001", "10", "2001"}) {
        EXPECT_EQ(mg.validaVinculoReceitaFonte(kImposto, fonte, "VINGRUPO"), Seleciona(filtro, fonte)) << fonte;
    }
    EXPECT_TRUE(mg.validaVinculoReceitaFonte(kImposto, "1001", "VINGRUPO"));
    EXPECT_FALSE(mg.validaVinculoReceitaFonte(kImposto, "3001", "VINGRUPO"));
    EXPECT_TRUE(mg.validaVinculoReceitaFonte("1.9.9.9", "3001", "VINGRUPO"));
    EXPECT_THAT([&] { mg.RetornaFiltroVincReceita(kImposto, "NAO_HA", "NAO_HA"); }, testing::Throws<::Error>());
}

TEST_F(VinculoReceita, GoiasNarrowsByTheFilterEntriesSpelledExactly) {
    const TVerificacoesCadastro go = Para("GO");
    EXPECT_EQ(go.RetornaFiltroVincReceita(kImposto, "VINGRUPO", "VINGRUPO"), "100, 200");
    EXPECT_EQ(go.RetornaFiltroVincReceita(kImposto, "VINGRUPO", "VINGRUPO", {"FRG=2"}), "200");
    EXPECT_EQ(go.RetornaFiltroVincReceita(kImposto, "VINGRUPO", "VINGRUPO", {"frg=2", "FRG= ", "VINGRUPO"}),
              "100, 200");
    // An application group also admits what is bound to its hundred as a whole.
    PcaspDb().Execute("INSERT INTO TABRECEITA_FONTE (EXERCICIO, UF, CODRE, FONTE_ORIGEM, FRG, FRC, VINGRUPO) "
                      "VALUES (2020, 'GO', :c, 'N', '2', '00', '2XX')",
                      {{"c", QString(kImposto)}});
    EXPECT_EQ(go.RetornaFiltroVincReceita(kImposto, "VINGRUPO", "VINGRUPO", {"VINGRUPO=250"}), "2XX");
    // A quote in a filter value is only a character of it.
    EXPECT_EQ(go.RetornaFiltroVincReceita(kImposto, "VINGRUPO", "VINGRUPO", {"FRG=2' OR '1'='1"}), "");
}

TEST_F(VinculoReceita, ABoundValueWithoutDigitsAdmitsEverySourceAndRestrictsNothing) {
    PcaspDb().Execute("INSERT INTO TABRECEITA_FONTE (EXERCICIO, UF, CODRE, FONTE_ORIGEM, FRG, FRC, VINGRUPO) "
                      "VALUES (2020, 'MG', :c, 'N', '9', '99', 'XYZ')",
                      {{"c", QString(kImposto)}});
    const TVerificacoesCadastro mg = Para("MG");
    EXPECT_TRUE(mg.validaVinculoReceitaFonte(kImposto, "3001", "VINGRUPO"));
    const db::Condition filtro = mg.montaFiltroVinculoReceitaFonte("F.FONTE", kImposto, "VINGRUPO");
    EXPECT_FALSE(Seleciona(filtro, "3001"));
    EXPECT_TRUE(Seleciona(filtro, "1011"));
}

} // namespace
} // namespace verification
