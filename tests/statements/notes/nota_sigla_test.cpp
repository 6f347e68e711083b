#include "statements/notes/nota_sigla.h"

#include "platform/base/error.h"
#include "tests/support/suite.h"

namespace statements {
namespace {

using testing::ElementsAre;

TEST(ChaveNota, JoinsYearMonthScopeAndTwoCharactersOfTheCode) {
    const std::pair<Parametros, const char*> kCasos[] = {
        {{.mes = "DEZEMBRO", .empresa = "7"}, "202012107"},
        {{.mes = "maio", .empresa = "150"}, "202005115"},
        {{.mes = "Encerramento"}, "202000100"},
        {{.mes = "Junho", .tipoBalanco = TipoBalanco::Grupo, .empresa = "7"}, "202006200"},
    };
    for (const auto& [parametros, chave] : kCasos)
        EXPECT_EQ(ChaveDaNota(Demonstrativo::BalancoFinanceiro, 2020, parametros).chave, chave);
}

class NotaSiglaTest : public test::BareBooksTest {
protected:
    NotaSiglaTest() {
        linhas.AppendValues({1, "1", "", "F", {}});
        linhas.AppendValues({1, "1", "10", "F", {}});
        linhas.AppendValues({1, "1", "10", "P", {}});
        Insert("SIGLA_NOTAS (ID, NUMERO, TIPO, CHAVE, CDS, GRUPO, N1, N2, N3, ISF, SIGLA)",
               {{1, 14, 1000, "202012101", "CDSATIVO", "1", "1", "10", "ignorado", "F", "1"},
                {2, 14, 1000, "202012101", "CDSATIVO", "1", "1", "10", {}, "P", "2"},
                {3, 14, 1000, "202012101", "CDSATIVO", "1", "1", "10", {}, "P", ""},
                {4, 14, 1000, "202012101", "CDSPASSIVO", "1", "1", {}, {}, {}, "4"},
                {5, 14, 1000, "202012102", "CDSATIVO", "1", "1", {}, {}, {}, "5"}});
    }

    QStringList Siglas() const {
        QStringList siglas;
        for (const Row& linha : linhas)
            siglas << linha.Text("Sigla");
        return siglas;
    }

    const ChaveNota chave{14, 1000, "202012101"};
    Table linhas{{"GRUPO", FieldType::Integer}, {"N1"}, {"N2"}, {"ISF"}, {"Sigla"}};
};

TEST_F(NotaSiglaTest, TheLastMarkerGoesToTheFirstLineOfItsLevels) {
    const Parametros parametros{.mes = "Dezembro", .empresa = "1"};
    PreencheSiglas({Dm(), progress}, parametros, Demonstrativo::BalancoPatrimonial, {{"CDSATIVO", linhas}});
    EXPECT_THAT(Siglas(), ElementsAre("", "", "")) << "without a marker module";

    const TDmNotaSigla notaSigla(Dm().Conexao());
    PreencheSiglas({Dm(), progress, &notaSigla}, parametros, Demonstrativo::BalancoPatrimonial, {{"CDSATIVO", linhas}});
    EXPECT_THAT(Siglas(), ElementsAre("", "2", ""));
}

TEST_F(NotaSiglaTest, StoringReplacesTheMarkersOfThatTableOrNothing) {
    const TDmNotaSigla notaSigla(Dm().Conexao());
    const QString guardadas = "SELECT N2, N3, ISF, SIGLA FROM SIGLA_NOTAS ORDER BY ID";
    const QStringList antes = Lines(guardadas);
    linhas[0].Set("Sigla", "A");
    linhas[2].Set("Sigla", "longa demais para a coluna");
    EXPECT_THROW(notaSigla.gravar(chave, "CDSATIVO", linhas), Error);
    EXPECT_EQ(Lines(guardadas), antes);

    linhas[2].Set("Sigla", "");
    notaSigla.gravar(chave, "CDSATIVO", linhas);
    EXPECT_THAT(Lines(guardadas), ElementsAre("null|null|null|4", "null|null|null|5", "|null|F|A"));
}

} // namespace
} // namespace statements
