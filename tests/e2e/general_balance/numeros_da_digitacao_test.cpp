// The amounts and rates of the general balance's typing grids read as 1.234,56, shown and in the editor, whatever the
// type that the stored document gave them; the keypad's separator types their decimal comma.
#include "core/document_store.h"
#include "platform/ui/widgets/grid.h"
#include "platform/values/number_text.h"
#include "tests/e2e/support/app_test.h"

#include <QApplication>
#include <QLineEdit>

namespace test {
namespace {

using testing::ElementsAre;

constexpr auto kControle05 = "BG_XML_05_G1_0000.XML";

// Group 1 of annex 05 as an older program stored it, its amounts as text with a decimal point: "187000.00".
void GuardaOControle05EmTexto(db::Connection& conexao) {
    const Table guardado = *LOAD_XML_DB(conexao, kControle05);
    std::vector<Field> campos;
    for (int campo = 0; campo < guardado.Fields().Count(); ++campo) {
        const Field& original = guardado.Fields()[campo];
        campos.push_back(original.type == FieldType::Money ? Field{original.name, FieldType::Text, 20} : original);
    }
    Table emTexto(std::move(campos));
    for (const Row& linha : guardado) {
        Row& copia = emTexto.AppendCopy(linha);
        for (int campo = 0; campo < guardado.Fields().Count(); ++campo)
            if (guardado.Fields()[campo].type == FieldType::Money)
                copia.Set(campo, FormatNumber(linha[campo].Money(), "0.00", kPointDecimal));
    }
    emTexto[0].Set("VALORCOLUNA1", "187.00");
    SAVE_XML_DB(conexao, emTexto, kControle05);
}

constexpr auto kIdeb = "G2 - Índice de desenvolvimento da educação básica (IDEB)";
constexpr auto kPiso = "G3 - Piso salarial profissional para os profissionais do magistério público da educação básica";

struct Celula {
    const char* caso;
    const char* entidade; // empty: the consolidated balance
    const char* anexo;
    const char* pagina; // of the grid, when not the first
    const char* grade;
    int linha;
    const char* coluna;
    const char* mostrado;
    const char* noEditor;
};

class NumerosDaDigitacao : public AppTest<Books::Small> {
protected:
    ui::TZUVADBGridConsulta* Abre(const Celula& celula) {
        Click("Balanço Geral/Balanço Geral");
        if (*celula.entidade) {
            Type("EmpresaEdit", celula.entidade);
            Press(Qt::Key_Tab);
        } else {
            Select("Tipo de Geração", "BALANCETE-CONSOLIDADO");
        }
        Type("EdCaminho", Output());
        Click("Digitação");
        auto* lista = Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
        const Table& anexos = lista->Model().Rows();
        for (int linha = 0; linha < anexos.RowCount(); ++linha)
            if (anexos[linha].Text("NUMERO") == celula.anexo)
                ClickCell(lista, linha, "Nome");
        if (*celula.pagina)
            Click(QString::fromUtf8(celula.pagina));
        return Find<ui::TZUVADBGridConsulta>(celula.grade);
    }
    // What the cell's editor opens with.
    QString NoEditor(ui::TZUVADBGridConsulta* grade, const Celula& celula) {
        ClickCell(grade, celula.linha, celula.coluna);
        Press(Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        const QString texto = editor ? editor->text() : QString("(sem editor)");
        Press(Qt::Key_Escape);
        return texto;
    }
    static QString Mostrado(const ui::TZUVADBGridConsulta* grade, const Celula& celula) {
        const QAbstractItemModel* modelo = grade->model();
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
            if (modelo->headerData(coluna, Qt::Horizontal).toString() == QString::fromUtf8(celula.coluna))
                return modelo->index(celula.linha, coluna).data().toString();
        return "(sem a coluna)";
    }
};

TEST_F(NumerosDaDigitacao, ValoresETaxasComoNoBrasil) {
    const Celula kCelulas[] = {
        {"05, valor guardado em texto", "", "05", "", "DBGridDigitacao1", 0, "Apoio Financeiro (Lei nº 14.041/2020)",
         "187,00", "187,00"},
        {"05, outro valor em texto", "", "05", "", "DBGridDigitacao1", 2, "Aux. Finan. (LC nº 173/2020, art. 5, I, b)",
         "85.000,00", "85.000,00"},
        {"43, piso salarial em real", "5", "43", kPiso, "DBGridDigitacao3", 0, "2019", "2.557,74", "2557,74"},
        {"43, índice em real", "5", "43", kIdeb, "DBGridDigitacao2", 0, "Último Índice", "5,7", "5,7"},
    };
    Start();
    GuardaOControle05EmTexto(Dm().Conexao());
    for (const Celula& celula : kCelulas) {
        SCOPED_TRACE(celula.caso);
        ui::TZUVADBGridConsulta* grade = Abre(celula);
        EXPECT_EQ(Mostrado(grade, celula), QString::fromUtf8(celula.mostrado));
        EXPECT_EQ(NoEditor(grade, celula), QString::fromUtf8(celula.noEditor));
        Click("Fechar");
    }
}

// The keypad's separator is the comma of 56,34 in a rate as in an amount, and what is saved is that number.
TEST_F(NumerosDaDigitacao, OSeparadorDoTecladoNumericoEhAVirgula) {
    Start();
    auto* grade = Abre({"", "5", "43", kPiso, "DBGridDigitacao3", 0, "2019", "", ""});
    ClickCell(grade, 0, "2019");
    Type("56");
    Press(Qt::Key_Period, Qt::KeypadModifier);
    Type("34");
    Press(Qt::Key_Return);
    EXPECT_EQ(Mostrado(grade, {"", "", "", "", "", 0, "2019", "", ""}), "56,34");
    Click("Salvar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Dados salvos com sucesso."));
    EXPECT_DOUBLE_EQ(LOAD_XML_DB(Dm().Conexao(), "BG_XML_43_G3_0005.XML")->operator[](0).Real("ANOANTERIOR"), 56.34);
}

} // namespace
} // namespace test
