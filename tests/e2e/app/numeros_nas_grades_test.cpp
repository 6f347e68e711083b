// The amounts, rates and counts of the grids that the accountants type in read as 1.234,56, shown and in the editor,
// whatever the type that the books or a stored document gave them; the keypad's separator types their decimal comma.
#include "core/document_store.h"
#include "platform/ui/widgets/grid.h"
#include "platform/values/number_text.h"
#include "tests/e2e/support/app_test.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include <functional>

namespace test {
namespace {

using testing::ElementsAre;

constexpr auto kControle05 = "BG_XML_05_G1_0000.XML";
constexpr auto kIdeb = "G2 - Índice de desenvolvimento da educação básica (IDEB)";
constexpr auto kPiso = "G3 - Piso salarial profissional para os profissionais do magistério público da educação básica";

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

struct Celula {
    const char* caso;
    std::function<ui::TZUVADBGridConsulta*()> grade;
    int linha;
    const char* coluna;
    const char* mostrado;
    const char* noEditor;
};

class NumerosNasGrades : public AppTest<Books::Small> {
protected:
    // The grid of that annex's typing, on the page of that title when it is not the first. No entity: the
    // consolidated balance.
    ui::TZUVADBGridConsulta* Digitacao(const char* entidade, const char* anexo, const char* pagina = nullptr) {
        Click("Balanço Geral/Balanço Geral");
        if (entidade) {
            Type("EmpresaEdit", entidade);
            Press(Qt::Key_Tab);
        } else {
            Select("Tipo de Geração", "BALANCETE-CONSOLIDADO");
        }
        Type("EdCaminho", Output());
        Click("Digitação");
        auto* lista = Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
        const Table& anexos = lista->Model().Rows();
        for (int linha = 0; linha < anexos.RowCount(); ++linha)
            if (anexos[linha].Text("NUMERO") == anexo)
                ClickCell(lista, linha, "Nome");
        if (pagina)
            Click(QString::fromUtf8(pagina));
        auto* grupos = Find<QTabWidget>("DigitacaoAnexoRzPageControl");
        return qobject_cast<ui::TZUVADBGridConsulta*>(grupos->currentWidget());
    }
    ui::TZUVADBGridConsulta* Configuracoes(const char* pagina) {
        Click("Configurações");
        Click(QString::fromUtf8(pagina));
        return Find<ui::TZUVADBGridConsulta>();
    }
    // What the cell's editor opens with.
    QString NoEditor(ui::TZUVADBGridConsulta* grade, int linha, const char* coluna) {
        ClickCell(grade, linha, QString::fromUtf8(coluna));
        Press(Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        const QString texto = editor ? editor->text() : QString("(sem editor)");
        if (editor)
            Press(Qt::Key_Escape);
        return texto;
    }
    static int Coluna(const ui::TZUVADBGridConsulta* grade, const char* legenda) {
        const QAbstractItemModel* modelo = grade->model();
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
            if (modelo->headerData(coluna, Qt::Horizontal).toString() == QString::fromUtf8(legenda))
                return coluna;
        return -1;
    }
    static QString Mostrado(const ui::TZUVADBGridConsulta* grade, int linha, const char* coluna) {
        return grade->model()->index(linha, Coluna(grade, coluna)).data().toString();
    }
    // Whether the cell's column shows its text whole, as a number must be: the grid offers a text that it cuts short
    // under the pointer.
    static bool Inteiro(ui::TZUVADBGridConsulta* grade, int linha, const char* coluna) {
        const QRect celula = grade->visualRect(grade->model()->index(linha, Coluna(grade, coluna)));
        QToolTip::hideText();
        QHelpEvent dica(QEvent::ToolTip, celula.center(), grade->viewport()->mapToGlobal(celula.center()));
        QApplication::sendEvent(grade->viewport(), &dica);
        return QToolTip::text().isEmpty();
    }
};

TEST_F(NumerosNasGrades, ValoresTaxasEQuantidadesComoNoBrasil) {
    const Celula kCelulas[] = {
        {"05, valor guardado em texto", [this] { return Digitacao(nullptr, "05"); }, 0,
         "Apoio Financeiro (Lei nº 14.041/2020)", "187,00", "187,00"},
        {"05, outro valor em texto", [this] { return Digitacao(nullptr, "05"); }, 2,
         "Aux. Finan. (LC nº 173/2020, art. 5, I, b)", "85.000,00", "85.000,00"},
        {"43, piso salarial em real", [this] { return Digitacao("5", "43", kPiso); }, 0, "2019", "2.557,74", "2557,74"},
        {"43, índice em real", [this] { return Digitacao("5", "43", kIdeb); }, 0, "Último Índice", "5,7", "5,7"},
        {"42, número de alunos", [this] { return Digitacao("5", "42"); }, 3, "Número de Alunos - Último censo", "1.865",
         "1865"},
        {"restos, valor encampado em real", [this] { return Configuracoes("Restos à Pagar"); }, 0, "Valor Encampado",
         "13.928,02", "13928,02"},
    };
    Start();
    GuardaOControle05EmTexto(Dm().Conexao());
    for (const Celula& celula : kCelulas) {
        SCOPED_TRACE(celula.caso);
        ui::TZUVADBGridConsulta* grade = celula.grade();
        ASSERT_GE(Coluna(grade, celula.coluna), 0);
        EXPECT_EQ(Mostrado(grade, celula.linha, celula.coluna), QString::fromUtf8(celula.mostrado));
        EXPECT_TRUE(Inteiro(grade, celula.linha, celula.coluna));
        EXPECT_EQ(NoEditor(grade, celula.linha, celula.coluna), QString::fromUtf8(celula.noEditor));
    }
}

// The keypad's separator is the comma of 56,34 in a rate as in an amount, and what is saved is that number.
TEST_F(NumerosNasGrades, OSeparadorDoTecladoNumericoEhAVirgula) {
    Start();
    auto* grade = Digitacao("5", "43", kPiso);
    ClickCell(grade, 0, "2019");
    Type("56");
    Press(Qt::Key_Period, Qt::KeypadModifier);
    Type("34");
    Press(Qt::Key_Return);
    EXPECT_EQ(Mostrado(grade, 0, "2019"), "56,34");
    Click("Salvar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Dados salvos com sucesso."));
    EXPECT_DOUBLE_EQ(LOAD_XML_DB(Dm().Conexao(), "BG_XML_43_G3_0005.XML")->operator[](0).Real("ANOANTERIOR"), 56.34);
}

} // namespace
} // namespace test
