// Every "Imprimir" cell of both delivery screens prints its own annex.
#include "platform/ui/widgets/grid.h"
#include "tests/e2e/support/app_test.h"
#include "tests/support/pages.h"
#include "tests/support/printed_reports.h"

#include <QTest>

#include <chrono>
#include <semaphore>

namespace test {
namespace {

class ImpressosDasEntregas : public AppTest<Books::Small> {
protected:
    void SetUp() override {
        Start();
        Dm().SetImpressora(printed);
    }

    // The titles of what one click printed.
    QStringList Imprime(const std::function<void()>& clique) {
        const size_t antes = printed.documents.size();
        clique();
        QStringList titulos;
        for (size_t i = antes; i < printed.documents.size(); ++i)
            titulos << printed.documents[i].title;
        return titulos;
    }

    PrintedReports printed;
};

// A fragment of the title of each annex's print.
const std::map<int, QString> kTitulos{
    {1, "PPA - Programas, Metas e Ações"},
    {2, "Metas Anuais"},
    {3, "Avaliação do Cumprimento das Metas Fiscais"},
    {4, "Metas Fiscais Atuais Comparadas"},
    {5, "Evolução do Patrimônio Líquido"},
    {6, "Alienação de Ativos"},
    {7, "Receitas e Despesas Previdenciárias"},
    {9, "Renúncia de Receita"},
    {10, "Margem de Expansão"},
    {11, "Riscos Fiscais e Providências"},
    {12, "Quadro 27 - Receita por Fontes"},
    {13, "Anexo 01 - Demonstrativo da Receita e Despesa"},
    {15, "Legislação da Receita"},
    {16, "Anexo 09 - Demonstrativo das Despesas por Orgão"},
    {18, "Anexo 07 - Programa de Trabalho"},
    {19, "Anexo 08 - Despesa por Função"},
    {20, "Anexo 09 - Demonstrativo das Despesas por Orgão"},
    {21, "XML Nr 21"},
    {23, "Evolução da Receita e Despesa"},
    {35, "Natureza da Despesa"},
};

TEST_F(ImpressosDasEntregas, CadaImprimirImprimeSeuAnexo) {
    Click("Orçamento Programa/Gerar XML");
    auto* anexos = Find<ui::TZUVADBGridConsulta>("Lista de anexos - Consolidado");
    const QStringList linhas = RowsOf(anexos);
    ASSERT_EQ(linhas.size(), static_cast<qsizetype>(kTitulos.size()));
    for (int linha = 0; linha < linhas.size(); ++linha) {
        const int anexo = linhas[linha].section('|', 0, 0).toInt();
        ASSERT_TRUE(kTitulos.contains(anexo)) << linhas[linha].toStdString();
        // The demo offers its budget to the transparency portal.
        if (anexo == 12 || anexo == 13)
            WillAnswer("Portal da Transparência", "Não");
        const QStringList titulos = Imprime([&] { ClickCell(anexos, linha, "Ação"); });
        ASSERT_EQ(titulos.size(), 1) << anexo;
        EXPECT_TRUE(titulos[0].contains(kTitulos.at(anexo))) << anexo << ": " << titulos[0].toStdString();
    }

    // Each unit prints its revenue and expense, and its programme of work.
    auto* unidades = Find<ui::TZUVADBGridConsulta>("Lista de anexos por UG");
    ASSERT_GT(unidades->model()->rowCount(), 1);
    for (int linha = 0; linha < unidades->model()->rowCount(); ++linha) {
        const auto clica = [&](const QString& campo) {
            const QModelIndex celula = unidades->model()->index(linha, unidades->Model().ColumnOf(campo));
            return Imprime([&] {
                QTest::mouseClick(unidades->viewport(), Qt::LeftButton, {}, unidades->visualRect(celula).center());
            });
        };
        EXPECT_EQ(clica("ACAO_14"), (QStringList{"Receitas Segundo as Categorias Econômicas", "Natureza da Despesa"}))
            << linha;
        EXPECT_EQ(clica("ACAO_17"), QStringList{"Anexo 07 - Programa de Trabalho do Governo"}) << linha;
    }

    Click("Fiscalização Receita/Gerar XML");
    Select("Período", "3.Bimestre");
    const QStringList titulos =
        Imprime([&] { ClickCell(Find<ui::TZUVADBGridConsulta>("Lista de anexos - Consolidado"), 0, "Ação"); });
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_TRUE(titulos[0].startsWith("Fiscalização Receita"));
    EXPECT_TRUE(Prints(printed.Last(), "3. Bimestre"));
}

// Holds each print back until the test lets it go, or for a few seconds.
class ImpressoraQueEspera : public PrintedReports {
public:
    void Imprime(TDM& dm, const Relatorio& relatorio) override {
        (void)podeImprimir.try_acquire_for(std::chrono::seconds(3));
        PrintedReports::Imprime(dm, relatorio);
    }

    std::binary_semaphore podeImprimir{0};
};

// The annexes of a unit print behind the waiting window, as those of the municipality do.
TEST_F(ImpressosDasEntregas, AnexoDaUnidadeImprimeAtrasDaJanelaDeEspera) {
    ImpressoraQueEspera impressora;
    Dm().SetImpressora(impressora);
    Click("Orçamento Programa/Gerar XML");
    auto* unidades = Find<ui::TZUVADBGridConsulta>("Lista de anexos por UG");
    const QModelIndex celula = unidades->model()->index(0, unidades->Model().ColumnOf("ACAO_17"));
    DuringNextJob([&] { impressora.podeImprimir.release(); });
    QTest::mouseClick(unidades->viewport(), Qt::LeftButton, {}, unidades->visualRect(celula).center());
    EXPECT_EQ(impressora.documents.size(), 1u);
}

} // namespace
} // namespace test
