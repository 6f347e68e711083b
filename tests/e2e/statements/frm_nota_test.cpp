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

    // A marker typed and not stored is saved, when the user says so, as the form closes.
    ClickCell(Find<QTableView>(), 0, "SIGLA NOTA");
    Type("1b");
    WillAnswer("Deseja salvar as alterações feitas?", "Salvar");
    EXPECT_TRUE(tela.close());
    EXPECT_THAT(Lines("SELECT N1, SIGLA FROM SIGLA_NOTAS ORDER BY N1"), ElementsAre("110000000|1b", "120000000|2a"));
}

// Once stored, the markers close without a question.
TEST_F(FrmNotaTest, GravadasFechamSemPerguntar) {
    Table linhas{{"GRUPO", FieldType::Integer}, {"N1"}, {"NOME1"}, {"Sigla"}};
    linhas.AppendValues({1, "110000000", "ATIVO CIRCULANTE", {}});
    TfrmNota tela(TDmNotaSigla(Db()), {14, 1000, "202012101"}, "CDSATIVO", linhas);
    Show(tela);
    ClickCell(Find<QTableView>(), 0, "SIGLA NOTA");
    Type("3");
    Click("Gravar");
    EXPECT_TRUE(tela.close());
    EXPECT_THAT(Lines("SELECT SIGLA FROM SIGLA_NOTAS"), ElementsAre("3"));
}

} // namespace
} // namespace statements
