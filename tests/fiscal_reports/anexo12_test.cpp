// RREO annex 12 on the demo books: its lines against the books read straight, and what happens when something goes
// wrong.
#include "fiscal_reports/rreo12/anexo12.h"

#include "platform/base/error.h"
#include "tests/support/suite.h"

namespace fiscal_reports::rreo12 {
namespace {

using test::Day;
using testing::HasSubstr;

class Anexo12Test : public test::SmallBooksTest {
protected:
    OpcoesDoAnexo12 Sexto() { return {.inicio = Day(1, 1), .fim = Day(31, 12), .bimestre = 6, .apaga = true}; }

    bool Calcula(std::optional<OpcoesDoAnexo12> opcoes = std::nullopt) {
        TDM_RREO_ANEXO12 modulo(Dm(), Dm().Conexao(), opcoes.value_or(Sexto()), progress);
        return modulo.CALCULA_ANEXO12(false, false);
    }

    Currency Linha(int codigo, const char* coluna, const char* bimestre = "6") {
        return Scalar(QString("SELECT %1 FROM ANEXO_RREO_12 WHERE BIMESTRE = :bimestre AND LAYOUT_STN = 'S' AND "
                              "CODIGO = :codigo")
                          .arg(coluna),
                      {{"bimestre", bimestre}, {"codigo", codigo}})
            .Money();
    }

    QStringList Gravadas() {
        return Lines("SELECT BIMESTRE, LAYOUT_STN, CODIGO, DOT_INICIAL, ACUMULADA, DEMP_ACUMULADA, VALOR "
                     "FROM ANEXO_RREO_12 ORDER BY 1, 2, 3");
    }
};

// The function-10 budget sheets of the demo, read straight.
constexpr auto kSaude = "FROM DESDIS D WHERE D.EXTRA = 'N' AND D.CFPRO LIKE '10%' AND D.FICHA = E.FICHA";

TEST_F(Anexo12Test, ConcordaComOsLivrosLidosDiretamente) {
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S'").Int(), 108);

    // Line 106 is every function-10 commitment, liquidation and payment of the year.
    const Currency empenhado =
        Scalar(QString("SELECT SUM(E.VADEM) FROM DESPES E WHERE E.DATAE <= '2020-12-31' AND EXISTS (SELECT 1 %1)")
                   .arg(kSaude))
            .Money();
    EXPECT_NE(empenhado, Currency());
    EXPECT_EQ(Linha(106, "DEMP_ACUMULADA"), empenhado);
    EXPECT_EQ(Linha(106, "DLIQ_ACUMULADA"),
              Scalar(QString("SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP "
                             "WHERE L.DATAE <= '2020-12-31' AND EXISTS (SELECT 1 %1)")
                         .arg(kSaude))
                  .Money());
    EXPECT_EQ(Linha(106, "DPAG_ACUMULADA"),
              Scalar(QString("SELECT SUM(P.VALOR) FROM RATEIO_PAGAMENTO P JOIN DESPES E ON E.PKEMP = P.PKEMP "
                             "WHERE P.DTLAN <= '2020-12-31' AND EXISTS (SELECT 1 %1)")
                         .arg(kSaude))
                  .Money());
    EXPECT_EQ(Linha(106, "RP_NAO_PROCESSADO"),
              Scalar(QString("SELECT SUM(E.NPROCESSADO) FROM CALCULA_APAGAR('2020-12-31') E "
                             "WHERE EXISTS (SELECT 1 %1)")
                         .arg(kSaude))
                  .Money());

    // The carry-over controls take the same commitments as the deductions of lines 46 and 47.
    for (const char* coluna : {"DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA"}) {
        SCOPED_TRACE(coluna);
        EXPECT_EQ(Linha(55, coluna) + Linha(56, coluna), Linha(46, coluna));
        EXPECT_EQ(Linha(67, coluna) + Linha(68, coluna), Linha(47, coluna));
    }
}

} // namespace
} // namespace fiscal_reports::rreo12
