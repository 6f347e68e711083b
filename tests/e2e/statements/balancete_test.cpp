// The trial balance's question between the opening and a loaded closing, as its user sees it.

#include "core/configuration.h"
#include "pcasp/pcasp.h"
#include "platform/ui/dialog_messages.h"
#include "statements/trial_balance/vista.h"
#include "tests/e2e/support/driver.h"
#include "tests/support/suite.h"

namespace statements {
namespace {

using testing::ElementsAre;

class PerguntaDoBalancete : public test::BareBooksTest, public test::Driver {};

// Before 2010 an entity that has both the opening and a loaded closing is asked which to show. Cancel, beside the two,
// leaves at once: no rows and no rule run.
TEST_F(PerguntaDoBalancete, AberturaXMLOuCancelar) {
    Execute("UPDATE CADCLI SET MEXER = 2009");
    Insert("CONPLA_TCE (BALCO, TIPO, D_C, TITCO)", {{"111110100", "A", "D", "CAIXA"}});
    Insert("CONPLA_TCE_MES (MES, UG, BALCO, SALDO_INICIAL, CREDI, DEBIT, SALDO_FINAL)",
           {{0, 1, "111110100", 10, 0, 0, 10}, {-1, 1, "111110100", 20, 0, 0, 20}});
    ui::DialogMessages dialogos;
    TDM dm(Configuracao(Folder().Path()), test::kMaster, dialogos, test::kToday, TPCASP::Create);

    struct Caso {
        const char* botao;
        std::optional<int> mes;
    };
    for (const Caso& caso : {Caso{"Abertura", 0}, Caso{"XML", -1}, Caso{"Cancelar", std::nullopt}}) {
        SCOPED_TRACE(caso.botao);
        WillAnswer("Visualizar a <Abertura atual> ou <XML carregado contendo o encerramento>", caso.botao);
        QStringList relatorio;
        RegistroDeErros erros;
        const std::optional<VistaDoBalancete> vista =
            Visualizar(dm, progress, {.entidade = 1, .mes = 0, .escopo = Escopo::Entidade}, relatorio, erros);
        ASSERT_EQ(vista.has_value(), caso.mes.has_value());
        if (vista) {
            ASSERT_EQ(vista->linhas.size(), 1U);
            EXPECT_EQ(vista->linhas.front().mes, *caso.mes);
        } else {
            EXPECT_TRUE(relatorio.isEmpty());
        }
    }
}

} // namespace
} // namespace statements
