#include "sicom/settings/contratos/config_contratos.h"

#include "platform/base/error.h"
#include "tests/support/suite.h"

namespace sicom {
namespace {

using test::Day;
using testing::ElementsAre;

class ConfigContratos : public test::BareBooksTest {
protected:
    ConfigContratos() {
        Insert("CONTRATOS (CODIGO, ANO, EMPRESA, CONTRATONUM, OBJETO, DTASSI, VIGENF, ENVIO_PADRAO_TCE)",
               {{"0001/20", 2020, 1, "CT-1/2020", "Merenda escolar", Day(2, 3), Day(30, 4), {}},
                {"0002/20", 2020, 1, "CT-2/2020", "Obras d'água", Day(2, 3), Day(31, 12), "C"},
                {"0003/20", 2020, 2, "CT-3/2020", "MERENDA da creche", Day(5, 3), Day(30, 4), "D"}});
        Insert("CONTRATOSADITAMENTO (CONTRATO, TERMO, DATAENCERRAMENTO)", {{"0003/20", "00001/20", Day(30, 6)}});
    }

    QStringList Mostrados(const FiltroDeContratos& filtro) {
        ConfiguracaoDeContratos contratos(Dm());
        QStringList codigos;
        const Table::Predicate passa = contratos.Filtro(filtro);
        for (const Row& contrato : contratos.Linhas().Rows()) {
            if (passa(contrato))
                codigos << contrato.Text("CODIGO");
        }
        codigos.sort();
        return codigos;
    }
};

TEST_F(ConfigContratos, FiltraComOsValoresComoDados) {
    EXPECT_THAT(Mostrados({}), ElementsAre("0001/20", "0002/20", "0003/20"));
    EXPECT_THAT(Mostrados({.objeto = "merenda"}), ElementsAre("0001/20", "0003/20"));
    EXPECT_THAT(Mostrados({.objeto = "d'água"}), ElementsAre("0002/20"));
    EXPECT_THAT(Mostrados({.codigo = "0002"}), ElementsAre("0002/20"));
    // As the code's mask gives a number typed short, with or without its year.
    EXPECT_THAT(Mostrados({.codigo = "2   /"}), ElementsAre("0002/20"));
    EXPECT_THAT(Mostrados({.codigo = "3   /20"}), ElementsAre("0003/20"));
    EXPECT_THAT(Mostrados({.codigo = "/20"}), ElementsAre("0001/20", "0002/20", "0003/20"));
    EXPECT_THAT(Mostrados({.assinatura = Day(2, 3), .empresa = 1}), ElementsAre("0001/20", "0002/20"));
    EXPECT_THAT(Mostrados({.numero = "CT-3/2020"}), ElementsAre("0003/20"));
    // Still running on 10 May: by its own validity, or by an amendment's.
    EXPECT_THAT(Mostrados({.ativoEm = Day(10, 5)}), ElementsAre("0002/20", "0003/20"));
    EXPECT_THAT(Mostrados({.empresa = 9}), testing::IsEmpty());
}

TEST_F(ConfigContratos, AlternaEGravaSoAEscolhaEAData) {
    ConfiguracaoDeContratos contratos(Dm());
    TableModel& linhas = contratos.Linhas();
    const int primeiro = *linhas.Rows().Locate({{"CODIGO", "0001/20"}});
    const int segundo = *linhas.Rows().Locate({{"CODIGO", "0002/20"}});
    EXPECT_FALSE(ConfiguracaoDeContratos::EnviaCodigo(linhas.Rows()[primeiro]));
    contratos.Alterna(primeiro);
    EXPECT_TRUE(ConfiguracaoDeContratos::EnviaCodigo(linhas.Rows()[primeiro]));
    contratos.Alterna(segundo);
    linhas.Set(segundo, "DTENVIO_TCE", Day(10, 7));

    contratos.Confirma();

    EXPECT_THAT(Lines("SELECT CODIGO, ENVIO_PADRAO_TCE, DTENVIO_TCE, OBJETO FROM CONTRATOS ORDER BY CODIGO"),
                ElementsAre("0001/20|C|null|Merenda escolar", "0002/20|D|10/07/2020|Obras d'água",
                            "0003/20|D|null|MERENDA da creche"));
}

TEST_F(ConfigContratos, UmContratoQueOutroAlterouNaoESobrescrito) {
    ConfiguracaoDeContratos contratos(Dm());
    contratos.Alterna(*contratos.Linhas().Rows().Locate({{"CODIGO", "0002/20"}}));
    Execute("UPDATE CONTRATOS SET ENVIO_PADRAO_TCE = NULL WHERE CODIGO = '0002/20'");

    EXPECT_THROW(contratos.Confirma(), Error);
    EXPECT_TRUE(contratos.Linhas().HasChanges());
    EXPECT_TRUE(Scalar("SELECT ENVIO_PADRAO_TCE FROM CONTRATOS WHERE CODIGO = '0002/20'").IsNull());
}

} // namespace
} // namespace sicom
