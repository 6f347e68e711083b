#include "statements/notes/ui/frm_nota.h"

#include "tests/e2e/support/driver.h"
#include "tests/support/suite.h"

#include <QTableView>

namespace statements {
namespace {

using testing::ElementsAre;

class FrmNotaTest : public test::BareBooksTest, public test::Driver {};

TEST_F(FrmNotaTest, StoresTheTypedMarkerAndShowsARefusal) {
    Table linhas{{"GRUPO", FieldType::Integer}, {"N1"}, {"NOME1"}, {"Sigla"}};
    linhas.AppendValues({1, "110000000", "ATIVO CIRCULANTE", {}});
    linhas.AppendValues({1, "120000000", "ATIVO NÃO CIRCULANTE", {}});
    TfrmNota tela(TDmNotaSigla(Db()), {14, 1000, "202012101"}, "CDSATIVO", linhas);
    Show(tela);

    const auto grava = [this](int linha, const QString& sigla) {
        ClickCell(Find<QTableView>(), linha, "SIGLA NOTA");
        Type(sigla);
        Click("Gravar");
    };
    grava(1, "2a");
    Screenshot("siglas_das_notas");
    grava(0, "longa demais");

    EXPECT_THAT(TakeMessages(), testing::SizeIs(1));
    EXPECT_THAT(Lines("SELECT CDS, N1, SIGLA FROM SIGLA_NOTAS"), ElementsAre("CDSATIVO|120000000|2a"));
}

} // namespace
} // namespace statements
