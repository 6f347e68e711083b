// The contract configuration as the court's files see it: the number chosen goes alike into every file that names the
// contract, and a send date puts the contract into that month's CON.
#include "core/util/text.h"
#include "sicom/settings/contratos/config_contratos.h"
#include "tests/sicom/entrega.h"

namespace sicom {
namespace {

class ContratosNosArquivos : public test::SmallBooksTest {
protected:
    struct Ocorrencias {
        int con = 0;
        int emp = 0;
        int eoc = 0;
        int anl = 0;
        int conEmNovembro = 0;
    };

    // How often the contract's number stands where each file names a contract: CON 10, EMP 13, ANL 13 and EOC 12.
    Ocorrencias Conta(const QString& numero) {
        Ocorrencias ocorrencias;
        for (int mes = 1; mes <= 12; ++mes) {
            const test::Entrega entrega = test::Mensal(*this, 1, mes, {"CON", "EMP", "ANL", "EOC"});
            for (const test::Registro& registro : entrega.Registros("CON", 10)) {
                const bool dele = registro.Texto(7, 20) == numero;
                ocorrencias.con += dele;
                ocorrencias.conEmNovembro += dele && mes == 11;
            }
            for (const test::Registro& registro : entrega.Registros("EMP", 13))
                ocorrencias.emp += registro.Texto(36, 20) == numero;
            for (const test::Registro& registro : entrega.Registros("EOC", 12))
                ocorrencias.eoc += registro.Texto(36, 20) == numero;
            for (const test::Registro& registro : entrega.Registros("ANL", 13))
                ocorrencias.anl += registro.Texto(47, 20) == numero;
        }
        return ocorrencias;
    }

    static QString Numero(const QString& digitos) { return digitos.rightJustified(20, u'0'); }
};

TEST_F(ContratosNosArquivos, EnviarCodigoMudaONumeroEmTodosEADataDeEnvioPoeNoMes) {
    const QString codigo = Scalar(R"(
        SELECT FIRST 1 K.CODIGO FROM CONTRATOS K
        WHERE K.EMPRESA = 1 AND K.ANO = 2020 AND EXTRACT(MONTH FROM K.DTASSI) < 11
          AND EXISTS (SELECT 1 FROM DESPES E WHERE E.CONTRATO = K.CODIGO AND E.VADEM > 0)
          AND EXISTS (SELECT 1 FROM DESPES E WHERE E.CONTRATO = K.CODIGO AND E.VADEM < 0)
        ORDER BY K.CODIGO)")
                               .Text();
    ASSERT_FALSE(codigo.isEmpty());
    // A detailed number unlike the code's, as most are.
    Execute("UPDATE CONTRATOS SET CONTRATONUM = 'PMSI-771/2020' WHERE CODIGO = :c", {{"c", codigo}});
    const QString detalhado =
        Numero(SoNumeros(Scalar("SELECT CONTRATONUM FROM CONTRATOS WHERE CODIGO = :c", {{"c", codigo}}).Text()));
    const QString doCodigo = Numero(codigo.left(4));
    ASSERT_NE(detalhado, doCodigo);

    const Ocorrencias antes = Conta(detalhado);
    ASSERT_GT(antes.con, 0);
    ASSERT_GT(antes.emp + antes.eoc, 0);
    ASSERT_GT(antes.anl, 0);
    EXPECT_EQ(antes.conEmNovembro, 0);

    ConfiguracaoDeContratos contratos(Dm());
    const int linha = *contratos.Linhas().Rows().Locate({{"CODIGO", codigo}});
    contratos.Alterna(linha);
    contratos.Linhas().Set(linha, "DTENVIO_TCE", test::Day(16, 11));
    contratos.Confirma();

    const Ocorrencias depois = Conta(doCodigo);
    EXPECT_EQ(depois.con, antes.con + 1);
    EXPECT_EQ(depois.conEmNovembro, 1);
    EXPECT_EQ(depois.emp, antes.emp);
    EXPECT_EQ(depois.eoc, antes.eoc);
    EXPECT_EQ(depois.anl, antes.anl);
    const Ocorrencias restantes = Conta(detalhado);
    EXPECT_EQ(restantes.con + restantes.emp + restantes.eoc + restantes.anl, 0);
}

} // namespace
} // namespace sicom
