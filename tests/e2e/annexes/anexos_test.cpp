// The "Anexos" screen as an accountant uses it: month, entity, a report of a list, "Imprimir".
#include "annexes/ui/frm_filtro_data.h"
#include "annexes/ui/frm_financeiro.h"
#include "core/ui/entity_field.h"
#include "core/ui/waiting_window.h"
#include "platform/ui/widgets/check_list.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/gradient_band.h"
#include "platform/ui/widgets/grid.h"
#include "platform/values/number_text.h"
#include "tests/e2e/support/app_test.h"
#include "tests/support/pages.h"
#include "tests/support/printed_reports.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace test {
namespace {

class TelaDeAnexos : public AppTest<Books::Small> {
protected:
    void SetUp() override {
        Start();
        Dm().SetImpressora(printed);
        Click("Anexos");
    }

    ui::CheckList* Lista(const QString& nome) { return Find<ui::CheckList>(nome); }
    // What the look-up in front shows: its window's caption, its grid's column titles and its buttons' captions.
    QString Pesquisa() {
        const auto* grade = Find<QTableView>();
        QStringList colunas;
        for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
            colunas << grade->model()->headerData(coluna, Qt::Horizontal).toString();
        QStringList botoes;
        for (const QPushButton* botao : QApplication::activeModalWidget()->findChildren<QPushButton*>())
            if (botao->isVisible())
                botoes << botao->text().remove('&');
        return QApplication::activeModalWidget()->windowTitle() + " | " + colunas.join(", ") + " | " +
               botoes.join(", ");
    }
    void DuploCliqueNaLinha(QTableView* grade, int linha) {
        const QRect celula = grade->visualRect(grade->model()->index(linha, 0));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    }
    // A pension form's value, its group's page clicked to the front first: "SA_VALOR3".
    template <typename Widget = ui::MoneyEdit>
    Widget* Valor(const QString& campo) {
        auto* grupos = Find<QTabWidget>("Grupos");
        const int pagina = static_cast<int>(QStringList{"ED", "SA", "FU", "DE"}.indexOf(campo.left(2)));
        if (grupos->currentIndex() != pagina)
            Click(grupos->tabText(pagina));
        return Find<Widget>(campo);
    }
    // The screen's tab of that title: the side bar has a button "Anexos" too.
    void Aba(const QString& titulo) {
        QTabBar* abas = Find<QTabWidget>()->tabBar();
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == titulo)
                QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(i).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(Find<QTabWidget>()->tabText(Find<QTabWidget>()->currentIndex()), titulo);
    }
    QString Datas() {
        const auto edicoes = Janela().findChildren<ui::DateEdit*>();
        QStringList datas;
        for (const ui::DateEdit* edicao : edicoes)
            datas << edicao->text();
        return datas.join('|');
    }

    PrintedReports printed;
};

TEST_F(TelaDeAnexos, PrintsTheLocalRevenuesOfTheEntitysMonthSigned) {
    Click("Balancetes Mensais");
    Select("Mês de Referência", "03 - MARÇO");
    Click("Entidade");
    Find<CampoEntidade>()->SetValue(1);
    Lista("CheckAnexosBAL")->Choose(8);
    EXPECT_TRUE(Lista("CheckAnexosBAL")->IsChecked(8));
    Janela().resize(1366, 740); // a 1366 x 768 display
    QTest::qWait(50);
    Screenshot("anexos");
    Click("Imprimir");
    ASSERT_EQ(printed.documents.size(), 1u);
    EXPECT_EQ(printed.Last().title, "TCE MS - QUADRO DE RENDAS LOCAIS");
    EXPECT_TRUE(Prints(printed.Last(), "MÊS/ANO: MARÇO DE 2020"));
    EXPECT_TRUE(Prints(printed.Last(), "31 de Marco de 2020"));
    EXPECT_TRUE(Prints(printed.Last(), "Prefeito Municipal"));
    EXPECT_TRUE(TakeMessages().isEmpty());
}

// The budget changes' period is typed, and the end of the pension annexes': upside down or outside the exercise it
// is refused, naming the date, and nothing prints.
TEST_F(TelaDeAnexos, APeriodUpsideDownOrOutsideTheExerciseIsRefused) {
    Click("Balancetes Mensais");
    Click("Entidade");
    Find<CampoEntidade>()->SetValue(1);
    Lista("CheckAnexosBAL")->Choose(7);
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"31032020", "01032020", "\"até\" (01/03/2020) é anterior a \"de\" (31/03/2020)."},
        {"01122019", "31122019", "\"de\" (01/12/2019) está fora do exercício de 2020."},
        {"01122020", "31012021", "\"até\" (31/01/2021) está fora do exercício de 2020."},
        {"31022020", "31032020", "de: \"31/02/2020\" não é uma data válida."},
    };
    for (const auto& [de, ate, recusa] : casos) {
        Type("de:", de);
        Type("até:", ate);
        Click("Imprimir");
        EXPECT_EQ(TakeMessages(), QStringList{recusa});
    }
    // Annex VII of the accountability list sums the months from the month's first day to the end typed, its only
    // date open.
    Click("Anexos");
    Select("Mês de Referência", "03 - MARÇO");
    Lista("CheckAnexosINS")->Choose(6);
    const std::pair<const char*, const char*> fins[] = {
        {"29022020", "\"até\" (29/02/2020) é anterior a \"de\" (01/03/2020)."},
        {"01012021", "\"até\" (01/01/2021) está fora do exercício de 2020."},
    };
    for (const auto& [ate, recusa] : fins) {
        Type("até:", ate);
        Click("Imprimir");
        EXPECT_EQ(TakeMessages(), QStringList{recusa});
    }
    EXPECT_TRUE(printed.documents.empty());
}

// A tab refills the box and shows its first entry, but the dates stay those of the month chosen before, until a month
// is chosen, the first one again too.
TEST_F(TelaDeAnexos, TheDatesFollowTheMonthChosenAndStayWhenTheTabChanges) {
    Select("Mês de Referência", "12 - DEZEMBRO");
    EXPECT_EQ(Datas(), "01/12/2020|31/12/2020");
    Click("Balancetes Mensais");
    EXPECT_EQ(Find<ui::ComboBox>("Mês de Referência")->currentText(), "01 - JANEIRO");
    EXPECT_EQ(Datas(), "01/12/2020|31/12/2020");
    Select("Mês de Referência", "01 - JANEIRO");
    EXPECT_EQ(Datas(), "01/01/2020|31/01/2020");
    Select("Mês de Referência", "05 - MAIO");
    Click("LRF - Simples");
    EXPECT_EQ(Find<ui::ComboBox>("Mês de Referência")->currentText(), "1º Bimestre");
    EXPECT_EQ(Datas(), "01/05/2020|31/05/2020");
    // A bimester chosen spans its two months.
    Select("Mês de Referência", "3º Bimestre");
    EXPECT_EQ(Datas(), "01/05/2020|30/06/2020");
    Screenshot("anexos-lrf");
    Select("Mês de Referência", "1º Bimestre");
    EXPECT_EQ(Datas(), "01/01/2020|29/02/2020");
    // The box's last entry, and February of a leap exercise chosen alone, end on their last day.
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"LRF - Simples", "6º Bimestre", "01/11/2020|31/12/2020"},
        {"Balancetes Mensais", "12 - DEZEMBRO", "01/12/2020|31/12/2020"},
        {"Balancetes Mensais", "02 - FEVEREIRO", "01/02/2020|29/02/2020"},
    };
    for (const auto& [aba, escolha, datas] : casos) {
        Click(aba);
        Select("Mês de Referência", escolha);
        EXPECT_EQ(Datas(), datas) << escolha;
    }
}

// A tab shown again leaves its highlighted item as it was, waiting for a click: no hint, no "Digitação", dates as they
// stood, and sub-annex I's pointer to its tab is not told again.
TEST_F(TelaDeAnexos, ATabShownAgainWaitsForAClickOnItsItem) {
    const auto fimHabilitado = [&] { return Janela().findChildren<ui::DateEdit*>().last()->isEnabled(); };
    Lista("CheckAnexosINS")->Choose(14);
    QCoreApplication::processEvents();
    EXPECT_EQ(TakeMessages().size(), 1);
    Aba("Balancetes Mensais");
    Aba("Anexos");
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());

    Lista("CheckAnexosINS")->Choose(6);
    ASSERT_TRUE(IsShown("Digitação"));
    EXPECT_TRUE(fimHabilitado());
    Aba("Balancetes Mensais");
    Lista("CheckAnexosBAL")->Choose(1);
    ASSERT_FALSE(Find<QLabel>("LabMensagem")->text().isEmpty());
    Aba("Anexos");
    EXPECT_FALSE(IsShown("Digitação"));
    // Annex VII enabled the end date, which the bank reconciliation's item disabled; the tab leaves it so.
    EXPECT_FALSE(fimHabilitado());
    Lista("CheckAnexosINS")->Choose(7);
    Aba("Balancetes Mensais");
    EXPECT_TRUE(Find<QLabel>("LabMensagem")->text().isEmpty());
    EXPECT_TRUE(fimHabilitado());
}

// "Digitação" is offered only while a typed item of the accountability list is highlighted.
TEST_F(TelaDeAnexos, OffersDataEntryOnlyForTheTypedItems) {
    EXPECT_FALSE(IsShown("Digitação"));
    Lista("CheckAnexosINS")->Choose(6);
    EXPECT_TRUE(IsShown("Digitação"));
    // Above the lists, where the no-data message points.
    const auto topo = [&](QWidget* widget) { return widget->mapTo(&Janela(), QPoint()).y(); };
    EXPECT_LT(topo(Find<QPushButton>("Digitação")), topo(Find<QTabWidget>()));
    Lista("CheckAnexosINS")->Choose(0);
    EXPECT_FALSE(IsShown("Digitação"));
    Lista("CheckAnexosINS")->Choose(27);
    EXPECT_TRUE(IsShown("Digitação"));
    Click("Balancetes Mensais");
    EXPECT_FALSE(IsShown("Digitação"));
    Lista("CheckAnexosBAL")->Choose(8);
    EXPECT_FALSE(IsShown("Digitação"));
}

TEST_F(TelaDeAnexos, OnlyTheHighlightedItemIsCheckedAndAGreyedOneStillPrints) {
    Click("Balancetes Mensais");
    ui::CheckList* lista = Lista("CheckAnexosBAL");
    lista->Choose(3);
    lista->item(5)->setCheckState(Qt::Checked);
    for (int i = 0; i < lista->count(); ++i)
        EXPECT_EQ(lista->IsChecked(i), i == 3) << i;

    lista->Choose(1);
    const auto rotulos = Janela().findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(rotulos, [](const QLabel* rotulo) {
        return rotulo->isVisible() && rotulo->text().startsWith("Para imprimir a Conciliação Bancária");
    }));
    Click("Imprimir");
    const QStringList mensagens = TakeMessages();
    Click("Anexos");
    Lista("CheckAnexosINS")->Choose(10);
    Janela().resize(1366, 740);
    QTest::qWait(50);
    Screenshot("anexos-pessoal");
    // The hint takes the bar up to its buttons, on one line where that holds it.
    const QList<QLabel*> rotulosDaTela = Janela().findChildren<QLabel*>();
    const QLabel* dica = *std::ranges::find_if(rotulosDaTela, [](const QLabel* rotulo) {
        return rotulo->isVisible() && rotulo->text().startsWith("Este Relatório esta disponivel Somente");
    });
    EXPECT_GE(dica->width(), dica->fontMetrics().horizontalAdvance(dica->text()));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].endsWith("Impressão Cancelada!"));
    EXPECT_TRUE(printed.documents.empty());
    // The accountability list's sub-annex I tells at once where it prints now; its neighbours wait for "Imprimir".
    for (const int item : {13, 14, 15}) {
        Lista("CheckAnexosINS")->Choose(item);
        QCoreApplication::processEvents();
        EXPECT_EQ(TakeMessages(), item == 14 ? QStringList{"À partir de agora, este relatório deverá ser impresso "
                                                           "através da aba \"Resolução 88/2018\" acima."}
                                             : QStringList{})
            << item;
    }
}

// With nothing chosen on the list in front, "Imprimir" says so and prints nothing, as the screen opens and on a tab
// turned to after an item of another was chosen.
TEST_F(TelaDeAnexos, PrintingWithNothingChosenSaysSo) {
    Click("Imprimir");
    Lista("CheckAnexosINS")->Choose(0);
    Aba("Balancetes Mensais");
    Click("Imprimir");
    Aba("LRF - Simples");
    Click("Imprimir");
    const QString kNadaEscolhido = "Nenhum relatório foi selecionado para a impressão!!!";
    EXPECT_THAT(TakeMessages(), testing::ElementsAre(kNadaEscolhido, kNadaEscolhido, kNadaEscolhido));
    EXPECT_TRUE(printed.documents.empty());
}

// Every list draws its items on the light yellow of a tooltip, to its last row and below it.
TEST_F(TelaDeAnexos, TheListsStandOnLightYellow) {
    for (const auto& [aba, nome] :
         {std::pair{"Anexos", "CheckAnexosINS"}, std::pair{"LRF - Simples", "CheckAnexosLRF"}}) {
        Click(aba);
        QWidget* fundo = Lista(nome)->viewport();
        const QImage imagem = fundo->grab().toImage();
        // Beside the first item's text, and at the list's foot, under its last row on the short list.
        for (const QPoint ponto : {QPoint(imagem.width() - 20, 4), QPoint(imagem.width() / 2, imagem.height() - 4)})
            EXPECT_EQ(imagem.pixelColor(ponto), QColor(255, 255, 220)) << aba;
    }
}

// Each list stands under its title in white bold, on a band shaded from the typed annexes' teal at the top to black at
// the bottom.
TEST_F(TelaDeAnexos, EachListStandsUnderAShadedBandWithItsTitleInWhite) {
    const std::pair<const char*, const char*> titulos[] = {
        {"Anexos", "Prestação de Contas Mensal - Instrução Normativa 056/2014"},
        {"Balancetes Mensais", "Balancetes Mensais"},
        {"LRF - Simples", "LRF - Simples"},
        {"Resolução 88/2018", "Subanexos - Contratações Públicas - Resolução 88/2018"}};
    for (const auto& [aba, titulo] : titulos) {
        Click(aba);
        auto* faixa = Find<ui::GradientBand>();
        const auto* rotulo = faixa->findChild<QLabel*>();
        EXPECT_EQ(rotulo->text(), titulo);
        EXPECT_TRUE(rotulo->font().bold()) << aba;
        const QImage imagem = faixa->grab().toImage();
        const int direita = imagem.width() - 3;
        // The gradient is sampled at the middle of each row of pixels.
        const QColor topo = imagem.pixelColor(direita, 0);
        EXPECT_LE(std::abs(topo.red() - 83) + std::abs(topo.green() - 166) + std::abs(topo.blue() - 167), 15) << aba;
        EXPECT_LT(imagem.pixelColor(direita, imagem.height() - 1).lightness(), 20) << aba;
        // The title's letters are white.
        bool branco = false;
        for (int x = 0; x < imagem.width() / 2 && !branco; ++x)
            branco = imagem.pixelColor(x, imagem.height() / 2) == Qt::white;
        EXPECT_TRUE(branco) << aba;
        // Above its list.
        EXPECT_LT(faixa->mapToGlobal(QPoint()).y(), Find<ui::CheckList>()->mapToGlobal(QPoint()).y());
    }
}

// On "Resolução 88/2018" the lists stay where they are as sub-annex I shows the month and another item hides it, also
// as on the other tabs; there the month goes without the footer's and the signature date's options.
TEST_F(TelaDeAnexos, TheResolution88ListStaysInPlaceWhileSubAnnexIShowsTheMonth) {
    for (const QSize tamanho : {QSize(1366, 740), QSize(1366, 768) / 1.5}) {
        Janela().resize(tamanho);
        Click("Anexos");
        QTest::qWait(50);
        const auto topo = [&] {
            QCoreApplication::processEvents();
            return Find<QTabWidget>()->mapTo(&Janela(), QPoint()).y();
        };
        const int noInicio = topo();
        Click("Resolução 88/2018");
        EXPECT_EQ(topo(), noInicio) << tamanho.width();
        for (const int item : {0, 1, 0, 9}) {
            Lista("chkResolucao88")->Choose(item);
            EXPECT_EQ(topo(), noInicio) << tamanho.width() << " " << item;
            EXPECT_EQ(IsShown("Mês de Referência"), item == 0) << item;
            EXPECT_FALSE(IsShown("Exibir data de Impressão nos Relatórios"));
            EXPECT_FALSE(IsShown("Exibir data de Assinatura do Mês de Referência"));
            if (item == 0)
                Screenshot(QString("anexos-resolucao88-subanexo-i-%1").arg(tamanho.width()));
        }
        Aba("Anexos");
        EXPECT_TRUE(IsShown("Exibir data de Impressão nos Relatórios"));
        EXPECT_TRUE(IsShown("Exibir data de Assinatura do Mês de Referência"));
    }
}

// The plain messages of the screen and its prints carry the program's title.
TEST_F(TelaDeAnexos, ThePlainMessagesCarryTheProgramsTitle) {
    QStringList titulos;
    const auto titulo = [&] { titulos << QApplication::activeModalWidget()->windowTitle(); };
    WhileNextMessage(titulo);
    Lista("CheckAnexosINS")->Choose(14);
    QCoreApplication::processEvents();
    Click("Resolução 88/2018");
    for (const int item : {2, 6}) {
        Lista("chkResolucao88")->Choose(item);
        WhileNextMessage(titulo);
        Click("Imprimir");
    }
    const QStringList mensagens = TakeMessages();
    ASSERT_EQ(mensagens.size(), 3);
    EXPECT_TRUE(mensagens[0].startsWith("À partir de agora"));
    EXPECT_TRUE(mensagens[1].startsWith("Em análise") && mensagens[2].startsWith("Em análise"));
    EXPECT_THAT(titulos, testing::Each(testing::Eq("SICOM")));
}

// The report dialogs grow to the entity's or the group's panel as it is chosen: nothing of them scrolls, and each
// option and name shows whole.
TEST_F(TelaDeAnexos, TheReportDialogsGrowToTheScopeTheyShow) {
    Click("Balancetes Mensais");
    for (const int item : {17, 18}) {
        Lista("CheckAnexosBAL")->Choose(item);
        InNextDialog([&] {
            QWidget* janela = QApplication::activeModalWidget();
            const auto inteiro = [&](const char* escopo) {
                QTest::qWait(50);
                for (const QScrollArea* area : janela->findChildren<QScrollArea*>()) {
                    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << item << escopo;
                    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << item << escopo;
                }
                for (const QWidget* parte : janela->findChildren<QWidget*>()) {
                    const auto* botao = qobject_cast<const QAbstractButton*>(parte);
                    const auto* rotulo = qobject_cast<const QLabel*>(parte);
                    const QString texto = botao ? botao->text() : rotulo ? rotulo->text() : QString();
                    if (!parte->isVisible() || texto.isEmpty())
                        continue;
                    EXPECT_GE(parte->width(), parte->sizeHint().width()) << item << escopo << texto.toStdString();
                    EXPECT_EQ(parte->visibleRegion().boundingRect(), parte->rect())
                        << item << escopo << texto.toStdString();
                }
            };
            Click("Entidade");
            Find<CampoEntidade>()->SetValue(1);
            inteiro("Entidade");
            Screenshot(QString("escopo_%1_entidade").arg(item));
            Click("Grupo");
            auto* grupo = Find<CampoEntidade>();
            grupo->SetValue(2);
            EXPECT_EQ(grupo->Nome(), "Regime Próprio de Previdência");
            inteiro("Grupo");
            Screenshot(QString("escopo_%1_grupo").arg(item));
            Press(Qt::Key_Escape);
        });
        Click("Imprimir");
    }
}

TEST_F(TelaDeAnexos, AFailedPrintIsToldAndTheScreenGoesOn) {
    Click("Entidade");
    Click("Balancetes Mensais");
    Lista("CheckAnexosBAL")->Choose(8);
    Click("Imprimir");
    EXPECT_THAT(TakeMessages(), testing::ElementsAre("Empresa deve ser informada!"));

    Click("Consolidado");
    Execute("DROP PROCEDURE SAUDE_MS");
    Lista("CheckAnexosBAL")->Choose(10);
    Click("Imprimir");
    EXPECT_EQ(TakeMessages().size(), 1);
    EXPECT_TRUE(printed.documents.empty());

    Lista("CheckAnexosBAL")->Choose(9);
    Click("Imprimir");
    ASSERT_EQ(printed.documents.size(), 1u);
    EXPECT_TRUE(Prints(printed.Last(), "designado Caixa"));
}

TEST_F(TelaDeAnexos, LeavingABlankLinkGroupClearsTheCode) {
    Click("Balancetes Mensais");
    Type("EdVinCodigo", "000");
    Type("EdVingrupo", "");
    Press(Qt::Key_Tab);
    EXPECT_TRUE(Find<ui::MaskedEdit>("EdVinCodigo")->IsBlank());
    EXPECT_TRUE(TakeMessages().isEmpty());
    // The link is the monthly lists' alone.
    for (const char* aba : {"Anexos", "LRF - Simples", "Resolução 88/2018"}) {
        Click(aba);
        EXPECT_FALSE(IsShown("EdVingrupo")) << aba;
    }
}

TEST_F(TelaDeAnexos, PrintsTheFinancialTrialBalanceOfTheMonthChosenInItsDialog) {
    Click("Balancetes Mensais");
    Lista("CheckAnexosBAL")->Choose(17);
    // The dialog opens on the screen's month, the year's first and last too; cancelled, nothing prints.
    for (const auto& [mes, doDialogo] :
         {std::pair{"01 - JANEIRO", "01 - Janeiro"}, std::pair{"12 - DEZEMBRO", "12 - Dezembro"}}) {
        Select("Mês de Referência", mes);
        InNextDialog([&] {
            EXPECT_EQ(Find<ui::ComboBox>("cbMesRef")->currentText(), doDialogo) << mes;
            Click("Cancelar");
        });
        Click("Imprimir");
    }
    EXPECT_TRUE(printed.documents.empty());
    Select("Mês de Referência", "03 - MARÇO");
    // A missing entity is told with the dialog still open, and each "OK" prints and leaves it open.
    InNextDialog([this] {
        Select("cbMesRef", "04 - Abril");
        Click("Entidade");
        Click("OK");
        EXPECT_THAT(TakeMessages(), testing::ElementsAre("Selecione uma Entidade!"));
        EXPECT_TRUE(printed.documents.empty());
        Click("Consolidado");
        Click("Especificar vinculo");
        Type("editvincpre", "049");
        Press(Qt::Key_Tab);
        Screenshot("balancete_financeiro");
        Click("OK");
        ASSERT_EQ(printed.documents.size(), 1u);
        EXPECT_TRUE(Prints(printed.Last(), "BALANCETE FINANCEIRO DE ABRIL DE 2020"));
        Select("cbMesRef", "05 - Maio");
        Click("OK");
        ASSERT_EQ(printed.documents.size(), 2u);
        EXPECT_TRUE(Prints(printed.Last(), "BALANCETE FINANCEIRO DE MAIO DE 2020"));
        Click("Cancelar");
    });
    Click("Imprimir");
    ASSERT_EQ(printed.documents.size(), 2u);
    EXPECT_TRUE(Prints(printed.Last(), "TOTAL DA RECEITA"));
}

// The dialog's two bars stand at nothing before a run; during it the whole's moves up by the part of each step done,
// 20, 40, 50, 70, 90 and 100 %, and the step's follows its reads, both full at the end.
TEST_F(TelaDeAnexos, TheFinancialTrialBalanceShowsTheRunsProgressInTwoBars) {
    Click("Balancetes Mensais");
    Lista("CheckAnexosBAL")->Choose(17);
    InNextDialog([this] {
        auto* geral = Find<QProgressBar>("EV");
        auto* etapa = Find<QProgressBar>("Ev2");
        for (const QProgressBar* barra : {geral, etapa}) {
            EXPECT_EQ(barra->value(), barra->minimum());
            EXPECT_TRUE(barra->isTextVisible());
        }
        for (int vez = 0; vez < 2; ++vez) {
            std::vector<int> valores;
            const QMetaObject::Connection registro =
                QObject::connect(geral, &QProgressBar::valueChanged, [&](int valor) { valores.push_back(valor); });
            Click("OK");
            QObject::disconnect(registro);
            ASSERT_EQ(printed.documents.size(), static_cast<size_t>(vez + 1));
            ASSERT_FALSE(valores.empty());
            EXPECT_TRUE(std::ranges::is_sorted(valores));
            for (const int valor : valores)
                EXPECT_THAT((std::array{0, 20, 40, 50, 70, 90, 100}), testing::Contains(valor));
            EXPECT_EQ(geral->value(), 100);
            EXPECT_EQ(etapa->value(), etapa->maximum());
            Screenshot("balancete_financeiro_barras");
        }
        Click("Cancelar");
    });
    Click("Imprimir");
}

// The names of the screen's and the financial dialog's entity and group read "???" until a code is looked up, and a
// code cleared afterwards clears its name; in the dialog, leaving a blank code clears it too.
TEST_F(TelaDeAnexos, TheEntityAndGroupNamesReadUnknownUntilACodeIsLookedUp) {
    const QString entidade = Scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1").Text();
    const QString grupo = Scalar("SELECT MIN(GRUPO) FROM TABEMPGRUPO").Text();
    const QString descricao = Scalar("SELECT DESCRICAO FROM TABEMPGRUPO WHERE GRUPO = " + grupo).Text();
    ASSERT_FALSE(entidade.isEmpty() || descricao.isEmpty());
    const auto nomes = [](const QWidget& janela) {
        QStringList textos;
        for (const CampoEntidade* campo : janela.findChildren<CampoEntidade*>())
            textos << campo->findChild<QLabel*>()->text();
        return textos;
    };
    // The scope chosen, its code typed in the field that it shows, and the field left.
    const auto consulta = [this](const char* escopo, const QString& codigo) {
        Click(escopo);
        QWidget* janela = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &Janela();
        const auto campos = janela->findChildren<CampoEntidade*>();
        CampoEntidade* campo = *std::ranges::find_if(campos, &QWidget::isVisible);
        campo->setFocus();
        Type(codigo);
        Press(Qt::Key_Tab);
    };
    EXPECT_EQ(nomes(Janela()), (QStringList{"???", "???"}));
    Click("Entidade");
    Click("Grupo");
    Click("Consolidado");
    EXPECT_EQ(nomes(Janela()), (QStringList{"???", "???"}));
    consulta("Entidade", "");
    EXPECT_EQ(nomes(Janela()), (QStringList{"???", "???"}));
    consulta("Entidade", "1");
    consulta("Grupo", grupo);
    EXPECT_EQ(nomes(Janela()), (QStringList{"", descricao}));
    consulta("Entidade", "1");
    EXPECT_EQ(nomes(Janela()), (QStringList{entidade, ""}));

    Click("Balancetes Mensais");
    Lista("CheckAnexosBAL")->Choose(17);
    InNextDialog([&] {
        EXPECT_EQ(nomes(*QApplication::activeModalWidget()), (QStringList{"???", "???"}));
        consulta("Grupo", grupo);
        EXPECT_EQ(nomes(*QApplication::activeModalWidget()), (QStringList{"???", descricao}));
        consulta("Entidade", "");
        EXPECT_EQ(nomes(*QApplication::activeModalWidget()), (QStringList{"", descricao}));
        Click("Cancelar");
    });
    Click("Imprimir");
}

// "Assinaturas" defines the signatures of the entity chosen on the screen, else the consolidated ones.
TEST_F(TelaDeAnexos, TheSignaturesAreThoseOfTheScreensEntity) {
    for (const auto& [escopo, entidade] :
         {std::pair{"Entidade", "Entidade: 1 - "}, std::pair{"Consolidado", "Entidade: 0 - Consolidado"}}) {
        Click(escopo);
        if (QString(escopo) == "Entidade")
            Find<CampoEntidade>()->SetValue(1);
        InNextDialog([&] {
            const auto rotulos = QApplication::activeModalWidget()->findChildren<QLabel*>();
            EXPECT_TRUE(std::ranges::any_of(rotulos, [&](const QLabel* rotulo) {
                return rotulo->text().startsWith(entidade);
            })) << escopo;
            Click("Sair (Esc)");
        });
        Click("Assinaturas");
    }
}

// A dialog's scope hands on only the entity under "Entidade" and only the group under "Grupo", whatever was filled
// under the other.
TEST_F(TelaDeAnexos, TheScopeHandsOnOnlyTheChosenEntityOrGroup) {
    annexes::TFrmFinanceiro dialogo(Dm(), 1, &Janela());
    const auto campos = dialogo.findChildren<CampoEntidade*>();
    ASSERT_EQ(campos.size(), 2);
    for (CampoEntidade* campo : campos)
        campo->SetValue(1);
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"Consolidado", "", ""}, {"Entidade", "1", ""}, {"Grupo", "", "1"}};
    for (const auto& [escopo, empresa, grupo] : casos) {
        for (QRadioButton* opcao : dialogo.findChildren<QRadioButton*>())
            if (opcao->text() == escopo)
                opcao->click();
        const annexes::Selecao selecao = dialogo.Escolhas();
        EXPECT_EQ(selecao.at("Empresa"), empresa) << escopo;
        EXPECT_EQ(selecao.at("Grupo"), grupo) << escopo;
    }
}

TEST_F(TelaDeAnexos, PrintsTheBudgetFollowUpOfAUnitFoundInTheClassificationLookUp) {
    Click("Balancetes Mensais");
    Lista("CheckAnexosBAL")->Choose(18);
    InNextDialog([this] {
        Type("dataref", "30062020");
        // A unit's code has seven digits where the organs have three, six where they have fewer; the books' two last.
        ASSERT_EQ(Scalar("SELECT FIRST 1 TAMORGAO FROM PARAMORC").Int(), 2);
        for (const auto& [orgao, unidade] : {std::pair{3, "1234567"}, std::pair{2, "123456"}}) {
            Execute("UPDATE PARAMORC SET TAMORGAO = :t", {{"t", orgao}});
            InNextDialog([&] {
                Type("editcodigo", "12345678");
                EXPECT_EQ(Find<ui::MaskedEdit>("editcodigo")->text(), unidade) << orgao;
                Click("Cancela");
            });
            Click("Consulta tabela de Unidade/SubUnidade");
        }
        InNextDialog([this] {
            Type("editcodigo", "02");
            Screenshot("localiza_unidade");
            Click("Ok");
        });
        Click("Consulta tabela de Unidade/SubUnidade");
        EXPECT_FALSE(Find<ui::MaskedEdit>("Editlocal")->IsBlank());
        Screenshot("acompanhamento");
        // Each print leaves the dialog open for the next; a missing date is told there.
        Click("Imprimir");
        ASSERT_EQ(printed.documents.size(), 1u);
        EXPECT_TRUE(Prints(printed.Last(), "Data de Referência: 30/06/2020"));
        EXPECT_TRUE(Prints(printed.Last(), "Unidade Orçamentária: 02"));
        Type("dataref", "");
        Find("Editlocal")->setFocus();
        Click("Imprimir");
        EXPECT_THAT(TakeMessages(), testing::ElementsAre("Informe a data de Referência!!!"));
        EXPECT_TRUE(Find("dataref")->hasFocus());
        Type("dataref", "15032020");
        Click("Imprimir");
        ASSERT_EQ(printed.documents.size(), 2u);
        EXPECT_TRUE(Prints(printed.Last(), "Data de Referência: 15/03/2020"));
        Click("Cancela");
    });
    Click("Imprimir");
    EXPECT_EQ(printed.documents.size(), 2u);
}

// The search of commitments shows every column of a commitment, what the ones found sum to and the history of the
// current one; the advance chosen in it prints.
TEST_F(TelaDeAnexos, PrintsSubAnnexVIIIOfTheAdvanceChosenInTheCommitmentSearch) {
    const QString adiantamentos = R"(
        FROM DESPES JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
        WHERE DESPES.TPEM = 'AD' AND DESDIS.EMPRESA = (SELECT FIRST 1 EMPRESA FROM CADCLI))";
    const int quantos = Scalar("SELECT COUNT(*) " + adiantamentos).Int();
    ASSERT_GT(quantos, 0);
    Click("Resolução 88/2018");
    Screenshot("anexos-resolucao88");
    Lista("chkResolucao88")->Choose(9);
    EXPECT_FALSE(IsShown("Mês de Referência"));
    InNextDialog([&] {
        InNextDialog([&] {
            EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(),
                      "ZUVA 8.0 - Pesquisa de empenhos - DORUVO - TCMGO");
            EXPECT_FALSE(Find<ui::TextEdit>("Tipo de empenho")->isEnabled());
            // The client's entity, its code of four digits.
            EXPECT_TRUE(Find<ui::ComboBox>("Entidade")->currentText().startsWith("0001 - "));
            Click("Pesquisar");
            auto* grade = Find<ui::TZUVADBGridConsulta>();
            QStringList titulos;
            for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
                titulos << grade->model()->headerData(coluna, Qt::Horizontal).toString();
            EXPECT_EQ(titulos.join('|'),
                      "Empenho|Tipo|Entidade|Processo|Pedido|Ficha|Data|Nome|Valor|Pago|Anulado|Liquidado|Data Pagto|"
                      "Desconto|Local|Funcional|Categ. Econômica|Ordem de Crédito|PKEMP|Plano|Fornecedor|"
                      "Vinculo Grupo|Vinculo Codigo|Fonte Iduso|Fonte Grupo|Fonte Código|FONTE_DETALHE|FONTE_STN|"
                      "CONVENIO|CONTRATO|Histórico|PLANO DEBITO|PLANO CREDITO|Licitação|Observações Diversas");
            EXPECT_EQ(grade->model()->rowCount(), quantos);
            EXPECT_EQ(Find<QLabel>("QUANT")->text(), QString::number(quantos));
            EXPECT_EQ(Find<QLabel>("VADEM")->text(),
                      FormatMoney(Scalar("SELECT SUM(DESPES.VADEM) " + adiantamentos).Money()));
            EXPECT_EQ(Find<QLabel>("VAPAG")->text(),
                      FormatMoney(Scalar("SELECT SUM(DESPES.VAPAG) " + adiantamentos).Money()));
            EXPECT_EQ(Find<QLabel>("VALIQ")->text(),
                      FormatMoney(Scalar("SELECT SUM(DESPES.SUBEMPENHADO) " + adiantamentos).Money()));
            ASSERT_NE(grade->CurrentRow(), nullptr);
            EXPECT_EQ(Find<QPlainTextEdit>("Histórico do empenho")->toPlainText(),
                      Scalar("SELECT SUBSTRING(PRODU FROM 1 FOR 255) FROM DESPES WHERE PKEMP = :p",
                             {{"p", grade->CurrentRow()->Int("PKEMP")}})
                          .Text());
            // A functional classification typed in part matches every one that begins so.
            const QString funcional = Scalar("SELECT FIRST 1 COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) " +
                                             adiantamentos + " ORDER BY DESPES.PKEMP")
                                          .Text();
            Type("Funcional", funcional.left(6).remove('.'));
            Click("Pesquisar");
            EXPECT_EQ(Find<QLabel>("QUANT")->text(),
                      Scalar("SELECT COUNT(*) " + adiantamentos +
                                 " AND COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) STARTING WITH :f",
                             {{"f", funcional.left(6)}})
                          .Text());
            Type("Funcional", "");
            Click("Pesquisar");
            QApplication::activeModalWidget()->resize(1366, 740);
            QTest::qWait(50);
            Screenshot("pesquisa_empenho");
            Click("Confirmar");
        });
        Click("Consulta tabela de empenhos");
        EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Selecione o empenho");
        EXPECT_FALSE(Find<ui::TextEdit>("edtEmpenho")->text().isEmpty());
        Click("Imprimir");
    });
    Click("Imprimir");
    ASSERT_EQ(printed.documents.size(), 1u);
    EXPECT_TRUE(Prints(printed.Last(), "RELATÓRIO DE EXECUÇÃO FINANCEIRA DE SUPRIMENTO DE FUNDOS"));
}

// The form stays open after "Imprimir": the marks change and the list prints again.
TEST_F(TelaDeAnexos, PrintsSubAnnexIVWithTheCredentialedMarkedAsNew) {
    const int numlic = Lines("SELECT FIRST 1 NUMLIC FROM CADLIC ORDER BY NUMLIC").first().toInt();
    const QString proclic = Lines("SELECT FIRST 1 PROCLIC FROM CADLIC ORDER BY NUMLIC").first();
    Execute("UPDATE CADLIC SET CHAMADAPUB = 'S' WHERE NUMLIC = :n", {{"n", numlic}});
    Execute("UPDATE CONTRATOS SET NUMLIC = :n WHERE CODIGO IN (SELECT FIRST 2 CODIGO FROM CONTRATOS ORDER BY CODIGO)",
            {{"n", numlic}});
    Click("Resolução 88/2018");
    Lista("chkResolucao88")->Choose(5);
    InNextDialog([&] {
        QWidget* formulario = QApplication::activeModalWidget();
        Type("edtLicit", proclic.left(6));
        Press(Qt::Key_Tab);
        auto* grade = Find<QTableWidget>("DBGrid1");
        ASSERT_EQ(grade->rowCount(), 2);
        // A click anywhere in the "Novo?" cell turns the mark over; twice, and it is back.
        const auto marca = [&](int linha) {
            const QRect celula = grade->visualRect(grade->model()->index(linha, 0));
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.topRight() + QPoint(-3, 3));
        };
        marca(0);
        marca(0);
        marca(1);
        EXPECT_EQ(grade->item(0, 0)->checkState(), Qt::Unchecked);
        EXPECT_EQ(grade->item(1, 0)->checkState(), Qt::Checked);
        // A code typed again is still put in form, while the list stays that of the process loaded.
        Type("edtLicit", "7");
        Press(Qt::Key_Tab);
        EXPECT_EQ(Find<ui::MaskedEdit>("edtLicit")->text(), QString("000007/%1").arg(Dm().Exercicio() % 100));
        EXPECT_EQ(grade->rowCount(), 2);
        Screenshot("subanexo_iv");
        Click("Imprimir");
        ASSERT_EQ(printed.documents.size(), 1u);
        EXPECT_TRUE(Prints(printed.Last(), "NOVOS CREDENCIADOS"));
        EXPECT_TRUE(formulario->isVisible());
        marca(1);
        Click("Imprimir");
        ASSERT_EQ(printed.documents.size(), 2u);
        EXPECT_FALSE(Prints(printed.Last(), "NOVOS CREDENCIADOS"));
        Click("Cancelar");
    });
    Click("Imprimir");
    EXPECT_EQ(printed.documents.size(), 2u);
}

// A code that two processes share is not taken for either: the search shows both to choose from.
TEST_F(TelaDeAnexos, SubAnnexIVChoosesAmongTheProcessesOfOneCode) {
    const QStringList processos = Lines("SELECT FIRST 2 NUMLIC FROM CADLICITACAO GROUP BY NUMLIC HAVING COUNT(*) = 1 "
                                        "ORDER BY NUMLIC");
    ASSERT_EQ(processos.size(), 2);
    const QString proclic = Lines("SELECT PROCLIC FROM CADLIC WHERE NUMLIC = :n", {{"n", processos[0]}}).first();
    for (const char* tabela : {"CADLIC", "CADLICITACAO"})
        Execute(QString("UPDATE %1 SET PROCLIC = :p WHERE NUMLIC = :n").arg(tabela),
                {{"p", proclic}, {"n", processos[1]}});
    Click("Resolução 88/2018");
    Lista("chkResolucao88")->Choose(5);
    InNextDialog([&] {
        InNextDialog([&] {
            EXPECT_EQ(RowsOf(Find<QTableView>()).size(), 2);
            Click("Confirmar");
        });
        Type("edtLicit", proclic.left(6));
        Press(Qt::Key_Tab);
        EXPECT_EQ(Find<ui::MaskedEdit>("edtLicit")->text(), proclic);
        Click("Cancelar");
    });
    Click("Imprimir");
    EXPECT_TRUE(printed.documents.empty());
}

// Sub-annex II asks for its contract in the dialog of contract ranges, which will not confirm without "Contrato de".
TEST_F(TelaDeAnexos, SubAnnexIIAsksForItsContractInTheRangeDialog) {
    const QStringList carona = Lines(R"(
        SELECT FIRST 1 A.CODIGO FROM CONTRATOS A JOIN CADLICITACAO L ON L.NLICITACAO = A.NUMLIC
        JOIN CADLIC C ON C.NUMLIC = L.NUMLIC WHERE C.CARONA = 'S' ORDER BY A.CODIGO)");
    ASSERT_FALSE(carona.isEmpty());
    Click("Resolução 88/2018");
    Lista("chkResolucao88")->Choose(1);
    InNextDialog([&] {
        EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Definições de Contratos para os Relatórios");
        EXPECT_TRUE(IsShown("Mostrar assinatura do fiscal"));
        // Without a contract the search opens instead.
        InNextDialog([&] { Click("Cancelar"); });
        Click("Confirmar");
        EXPECT_THAT(TakeMessages(), testing::ElementsAre("Informe o contrato no campo \"Contrato De\""));
        Type("EdContratoDe", carona.first());
        Press(Qt::Key_Tab);
        Screenshot("selecao_contrato");
        Click("Confirmar");
    });
    Click("Imprimir");
    ASSERT_EQ(printed.documents.size(), 1u);
    EXPECT_TRUE(Prints(printed.Last(), "EXECUÇÃO FINAL DO CONTRATO DE ADESÃO (A CORPORATIVO)"));
    EXPECT_TRUE(Prints(printed.Last(), carona.first()));
}

// ANEXO XVII asks for its ranges in the dialog of processes and contracts, all four boxes shown.
TEST_F(TelaDeAnexos, AnnexXVIIAsksForItsRangesOfContractsAndProcesses) {
    const QString contrato = Lines("SELECT FIRST 1 CODIGO FROM CONTRATOS ORDER BY CODIGO").first();
    Lista("CheckAnexosINS")->Choose(15);
    InNextDialog([&] { Click("Fechar"); });
    Click("Imprimir");
    EXPECT_TRUE(printed.documents.empty());
    InNextDialog([&] {
        EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Definições de Licitações para os Relatórios");
        for (const char* campo : {"EdLicitacaoDe", "EdLicitacaoAte", "EdContratoDe", "EdContratoAte"})
            EXPECT_TRUE(IsShown(campo)) << campo;
        Type("EdContratoDe", contrato);
        Type("EdContratoAte", contrato);
        Screenshot("selecao_licitacao_xvii");
        Click("Confirmar");
    });
    Click("Imprimir");
    ASSERT_EQ(printed.documents.size(), 1u);
    EXPECT_TRUE(Prints(printed.Last(), contrato));
}

// III-B, III-C and IX ask for their process in the dialog of processes with only "Licitação de" left.
TEST_F(TelaDeAnexos, TheSubAnnexesOfOneProcessAskForItAlone) {
    const QString chamada = Lines("SELECT FIRST 1 PROCLIC FROM CADLIC WHERE CHAMADAPUB = 'S' ORDER BY NUMLIC").first();
    const QString registro = Lines(R"(
        SELECT FIRST 1 C.PROCLIC FROM CADLIC C JOIN CADLICITACAO B ON B.NUMLIC = C.NUMLIC
        JOIN DESPES A ON A.NUMLIC = B.NLICITACAO WHERE C.REGISTROPRECO = 'S' AND A.VADEM > 0 ORDER BY C.PROCLIC)")
                                 .first();
    Click("Resolução 88/2018");
    const struct {
        int item;
        QString processo;
        const char* titulo;
    } casos[] = {{3, chamada, "EXECUÇÃO GLOBAL DO CREDENCIAMENTO"},
                 {4, registro, "EXECUÇÃO GLOBAL DO REGISTRO DE PREÇO"},
                 {10, chamada, "EXECUÇÃO FINANCEIRA DE TERMO DE CREDENCIAMENTO"}};
    for (const auto& caso : casos) {
        Lista("chkResolucao88")->Choose(caso.item);
        InNextDialog([&] {
            QWidget* dialogo = QApplication::activeModalWidget();
            EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Definições de Licitações para os Relatórios");
            QStringList legendas;
            for (const QLabel* legenda : dialogo->findChildren<QLabel*>())
                if (legenda->isVisible() && legenda->buddy())
                    legendas << legenda->text();
            EXPECT_EQ(legendas, QStringList{"Licitação de "}) << caso.item;
            for (const char* oculto : {"EdLicitacaoAte", "EdContratoDe", "EdContratoAte"})
                EXPECT_FALSE(IsShown(oculto)) << oculto;
            Type("EdLicitacaoDe", caso.processo);
            Press(Qt::Key_Tab);
            if (caso.item == 4)
                Screenshot("selecao_licitacao");
            Click("Confirmar");
        });
        const size_t antes = printed.documents.size();
        Click("Imprimir");
        ASSERT_EQ(printed.documents.size(), antes + 1) << caso.item;
        EXPECT_TRUE(Prints(printed.Last(), caso.titulo)) << caso.item;
    }
}

TEST_F(TelaDeAnexos, PrintsSubAnnexIOfATypedContract) {
    const QString contrato =
        Lines("SELECT FIRST 1 CONTRATO FROM DESPES WHERE CONTRATO IS NOT NULL AND VADEM <> 0 ORDER BY CONTRATO")
            .first();
    Click("Resolução 88/2018");
    Click("Entidade");
    Find<CampoEntidade>()->SetValue(1);
    Lista("chkResolucao88")->Choose(0);
    // Of the resolution's list only sub-annex I has a month.
    EXPECT_TRUE(IsShown("Mês de Referência"));
    InNextDialog([&] {
        // The screen's entity does not narrow the dialog's contract search.
        InNextDialog([&] {
            EXPECT_TRUE(Find<ui::IntegerEdit>("Entidade")->isEnabled());
            EXPECT_TRUE(Find<ui::IntegerEdit>("Entidade")->text().isEmpty());
            Click("Cancelar");
        });
        Click("Consulta tabela de contratos");
        EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Subanexo I - Resolução 88/2018");
        // A missing filter is told with the dialog still open, and each print leaves it open.
        Click("Imprimir");
        EXPECT_THAT(TakeMessages(), testing::ElementsAre("Pelo menos um dos filtros abaixo devem ser informados:\n\n"
                                                         "Código do contrato\nNúm. detalhado do contrato\nLicitação"));
        EXPECT_TRUE(IsShown("edtContrato"));
        Type("edtContrato", QString(contrato).remove('/'));
        Press(Qt::Key_Tab);
        EXPECT_EQ(Find<ui::MaskedEdit>("edtContrato")->text(), contrato);
        // A process is six digits and the year; left blank again, it filters nothing.
        Type("edtLicitacao", "7");
        Press(Qt::Key_Tab);
        EXPECT_EQ(Find<ui::MaskedEdit>("edtLicitacao")->text(), "000007/20");
        Type("edtLicitacao", "");
        Press(Qt::Key_Tab);
        // The entity is typed, and looked up nowhere.
        Click("Entidade");
        EXPECT_FALSE(IsShown("Consulta tabela de Entidades"));
        Type("Entidade", "0001");
        Press(Qt::Key_Tab);
        // Its box keeps to the left, under the first scope.
        EXPECT_EQ(Find<ui::IntegerEdit>("Entidade")->mapToGlobal(QPoint()).x(),
                  Find("Consolidado")->mapToGlobal(QPoint()).x());
        Screenshot("subanexo_i");
        Click("Imprimir");
        ASSERT_EQ(printed.documents.size(), 1u);
        EXPECT_TRUE(IsShown("edtContrato"));
        Click("Fechar");
    });
    Click("Imprimir");
    ASSERT_EQ(printed.documents.size(), 1u);
    EXPECT_TRUE(Prints(printed.Last(), "SUBANEXO I - DEMONSTRATIVO/PLANILHA DOS CONTRATOS - RESOLUÇÃO 88/2018"));
    EXPECT_TRUE(Prints(printed.Last(), "NOTA DE EMPENHO"));
}

TEST_F(TelaDeAnexos, PrintsTheAverageExpensePerLineAndTheExecutionAnalysis) {
    Click("Balancetes Mensais");
    Select("Mês de Referência", "06 - JUNHO");
    Lista("CheckAnexosBAL")->Choose(14);
    WillAnswer("Escolha que tipo de Ficha deseja Emitir Abaixo.", "Despesa");
    Click("Imprimir");
    ASSERT_EQ(printed.documents.size(), 1u);
    EXPECT_EQ(printed.Last().title, "TCE MS - BALANCETE ANALÍTICO DA DESPESA");
    EXPECT_TRUE(Prints(printed.Last(), "MÊS/ANO: JUNHO DE 2020"));
    Lista("CheckAnexosBAL")->Choose(13);
    Click("Imprimir");
    ASSERT_EQ(printed.documents.size(), 2u);
    EXPECT_TRUE(Prints(printed.Last(), "TCE MS - ORÇAMENTO - Análise da Execução para o Exercício seguinte"));
}

// The date filter of the resolution's annexes starts today and ends with the exercise.
TEST_F(TelaDeAnexos, TheDateFilterStartsTodayAndEndsWithTheExercise) {
    annexes::TFrmFiltroData filtro(Dm());
    EXPECT_EQ(filtro.Inicial(), Dm().Hoje());
    EXPECT_EQ(filtro.Final(), QDate(2020, 12, 31));
}

// A concluded special audit typed on "Digitação" is stored with its month of two digits and the exercise, and
// prints.
TEST_F(TelaDeAnexos, TypesASubAnnexAndPrintsIt) {
    Select("Mês de Referência", "03 - MARÇO");
    Lista("CheckAnexosINS")->Choose(27);
    InNextDialog([&] {
        Click("Incluir");
        Type("Mês", "3");
        Find<CampoEntidade>()->SetValue(1);
        Type("Processo", "77/2020");
        Type("Período das Contas", "2019");
        Type("Responsável", "Ana D'Ávila & Filhos");
        Type("CPF", "52998224725");
        Click("Confirmar");
        Click("Fechar");
    });
    Click("Digitação");
    TakeMessages();
    EXPECT_EQ(Lines("SELECT MES || '|' || ANO || '|' || RESPONSAVEL FROM TCEMT_ANX_XXX WHERE PROCESSO = '77/2020'"),
              QStringList{"03|2020|Ana D'Ávila & Filhos"});
    Click("Imprimir");
    ASSERT_EQ(printed.documents.size(), 1u);
    EXPECT_TRUE(Prints(printed.Last(), "Ana D'Ávila & Filhos"));
}

// On the screen an entity or group code that none has stays when its search is given up, and a print refuses it.
TEST_F(TelaDeAnexos, AnUnknownCodeStaysWhenItsSearchIsGivenUpAndNoPrintTakesIt) {
    Click("Balancetes Mensais");
    Lista("CheckAnexosBAL")->Choose(8);
    for (const auto& [escopo, pesquisa, recusa] :
         {std::tuple{"Entidade", "Pesquisar Entidade", "Entidade Inválida!!!"},
          std::tuple{"Grupo", "Pesquisar Grupo de Entidade", "Grupo Inválido!!!"}}) {
        Click(escopo);
        Find<CampoEntidade>()->setFocus();
        Type("77");
        InNextDialog([&, pesquisa = pesquisa] {
            EXPECT_TRUE(IsShown(pesquisa));
            Click("Cancelar");
        });
        Press(Qt::Key_Tab);
        EXPECT_EQ(Find<CampoEntidade>()->GetValue().Int(), 77) << escopo;
        Click("Imprimir");
        EXPECT_EQ(TakeMessages(), QStringList{recusa});
    }
    EXPECT_TRUE(printed.documents.empty());
}

// A typed form looks its entity up in "Pesquisa Entidades"; a code that no entity has, the search given up, stays as
// typed and is saved so.
TEST_F(TelaDeAnexos, ATypedFormKeepsAnUnknownEntityWhoseSearchIsGivenUp) {
    Execute("DELETE FROM TCEMT_ANX_XXX");
    Lista("CheckAnexosINS")->Choose(27);
    InNextDialog([&] {
        Click("Incluir");
        Type("Mês", "3");
        Type("Processo", "78/2020");
        Type("Período das Contas", "2019");
        Type("Responsável", "Ana");
        Type("CPF", "52998224725");
        // The button, given up on a known code, keeps it; then an unknown one typed and left.
        Find<CampoEntidade>()->SetValue(1);
        InNextDialog([&] {
            EXPECT_TRUE(IsShown("Pesquisa Entidades"));
            EXPECT_EQ(Pesquisa(), "TCE - MT | Entidade, Nome | Confirmar, Cancelar");
            Click("Cancelar");
        });
        Click("Consulta tabela de Entidades");
        EXPECT_EQ(Find<CampoEntidade>()->GetValue().Int(), 1);
        Type("Entidade", "77");
        InNextDialog([&] { Click("Cancelar"); });
        Press(Qt::Key_Tab);
        EXPECT_EQ(Find<CampoEntidade>()->GetValue().Int(), 77);
        EXPECT_TRUE(Find<CampoEntidade>()->hasFocus() || Find<CampoEntidade>()->focusProxy()->hasFocus());
        Click("Confirmar");
        // A double click in the search chooses the entity.
        Click("Incluir");
        Type("Entidade", "88");
        QString segunda;
        InNextDialog([&] {
            auto* grade = Find<QTableView>();
            ASSERT_GE(grade->model()->rowCount(), 2);
            segunda = RowsOf(grade)[1].section('|', 0, 0);
            DuploCliqueNaLinha(grade, 1);
        });
        Press(Qt::Key_Tab);
        EXPECT_EQ(Find<CampoEntidade>()->GetValue().Text(), segunda);
        Click("Cancelar");
        Click("Fechar");
    });
    Click("Digitação");
    TakeMessages();
    EXPECT_EQ(Lines("SELECT ENTIDADE || '|' || MES FROM TCEMT_ANX_XXX"), QStringList{"77|03"});
}

// The financial trial balance and the budget follow-up look an entity up in "Pesquisa Entidades" and a group in
// "Entidades Contábeis Grupo", whose groups stand in the order of their codes; a double click chooses, and a code
// whose search is given up stays.
TEST_F(TelaDeAnexos, TheReportDialogsLookUpEntitiesAndGroupsInTheirOwnDialogs) {
    Execute("DELETE FROM TABEMPGRUPO");
    Insert("TABEMPGRUPO (GRUPO, DESCRICAO)", {{12, "SAÚDE"}, {3, "EXECUTIVO"}, {7, "FUNDOS"}});
    Click("Balancetes Mensais");
    for (const int item : {17, 18}) {
        Lista("CheckAnexosBAL")->Choose(item);
        InNextDialog([&] {
            Click("Entidade");
            InNextDialog([&] {
                EXPECT_EQ(Pesquisa(), "TCE - MT | Entidade, Nome | Confirmar, Cancelar") << item;
                Click("Cancelar");
            });
            Click("Consulta tabela de Entidades");
            Click("Grupo");
            auto* grupo = Find<CampoEntidade>();
            Type("Grupo de Entidade", "5");
            InNextDialog([&] {
                EXPECT_EQ(Pesquisa(), "Entidades Contábeis Grupo | GRUPO, DESCRICAO | Ok, Cancela") << item;
                EXPECT_TRUE(IsShown("Entidades Contábeis Grupo"));
                auto* grade = Find<QTableView>();
                EXPECT_THAT(RowsOf(grade), testing::ElementsAre("3|EXECUTIVO", "7|FUNDOS", "12|SAÚDE"));
                EXPECT_EQ(grade->palette().color(QPalette::Base), QColor(239, 239, 230));
                EXPECT_EQ(grade->palette().color(QPalette::AlternateBase), QColor(247, 247, 239));
                Screenshot(QString("grupos_%1").arg(item));
                Click("Cancela");
            });
            Press(Qt::Key_Tab);
            EXPECT_EQ(grupo->GetValue().Int(), 5) << item;
            InNextDialog([&] { DuploCliqueNaLinha(Find<QTableView>(), 2); });
            Click("Consulta tabela de Grupo de Entidades");
            EXPECT_EQ(grupo->GetValue().Int(), 12) << item;
            EXPECT_EQ(grupo->Nome(), "SAÚDE") << item;
            Press(Qt::Key_Escape);
        });
        Click("Imprimir");
    }
    EXPECT_TRUE(printed.documents.empty());
}

// The classification look-up walks its list with its first, previous, next and last buttons.
TEST_F(TelaDeAnexos, TheClassificationLookUpMovesToTheFirstPreviousNextAndLastRow) {
    Click("Balancetes Mensais");
    Lista("CheckAnexosBAL")->Choose(18);
    InNextDialog([&] {
        InNextDialog([&] {
            EXPECT_EQ(Pesquisa().section(" | ", 0, 0), "Localizar...");
            EXPECT_EQ(Pesquisa().section(" | ", 2), "Ok, Cancela");
            auto* grade = Find<QTableView>();
            const int ultima = grade->model()->rowCount() - 1;
            ASSERT_GE(ultima, 2);
            const std::pair<const char*, int> passos[] = {{"Último", ultima},       {"Próximo", ultima},
                                                          {"Anterior", ultima - 1}, {"Primeiro", 0},
                                                          {"Anterior", 0},          {"Próximo", 1}};
            for (const auto& [botao, linha] : passos) {
                Click(botao);
                EXPECT_EQ(grade->currentIndex().row(), linha) << botao;
            }
            Screenshot("localiza_navegacao");
            Click("Ok");
        });
        Click("Consulta tabela de Unidade/SubUnidade");
        EXPECT_FALSE(Find<ui::MaskedEdit>("Editlocal")->IsBlank());
        Click("Cancela");
    });
    Click("Imprimir");
}

// The automatic fill asks for the entity and the month first, in the words of each annex's form, in a plain message
// under the program's title.
TEST_F(TelaDeAnexos, TheAutomaticFillAsksForTheEntityAndTheMonth) {
    // Empty forms, which offer no row to fill.
    for (const char* tabela : {"TCEMT_ANX_VII", "TCEMT_ANX_VIII", "TCEMT_ANX_XXXII"})
        Execute(QString("DELETE FROM %1").arg(tabela));
    for (const auto& [item, mensagem] :
         {std::pair{6, "É Necessário informar Empresa e Período antes de Prosseguir!"},
          std::pair{7, "É Necessário informar Empresa e Periodo antes de Prosseguir!"},
          std::pair{29, "É Necessário informar Empresa e Periodo antes de Prosseguir!"}}) {
        Lista("CheckAnexosINS")->Choose(item);
        QString titulo;
        QStringList meses;
        InNextDialog([&] {
            WhileNextMessage([&] { titulo = QApplication::activeModalWidget()->windowTitle(); });
            Click("Preencher Valores Automaticamente");
            // A month typed without its entity is refused and stays, for the entity to be typed beside it.
            if (item != 29) {
                Type("Mês", "3");
                Click("Preencher Valores Automaticamente");
                meses << Find<QLineEdit>("Mês")->text();
                EXPECT_TRUE(Find<QLineEdit>("Mês")->isEnabled());
            }
            Click("Cancelar");
            Click("Fechar");
        });
        Click("Digitação");
        EXPECT_THAT(TakeMessages(), testing::Each(mensagem)) << item;
        EXPECT_EQ(titulo, "SICOM") << item;
        if (item != 29) {
            EXPECT_THAT(meses, testing::ElementsAre("03")) << item;
        }
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCEMT_ANX_VII"), 0);
}

// The own scheme's fill runs behind the waiting window, "Calculando Relatório"; the general scheme's shows none.
TEST_F(TelaDeAnexos, OnlyTheOwnSchemesFillRunsBehindTheWaitingWindow) {
    for (const auto& [item, aguarda] : {std::pair{6, true}, std::pair{7, false}}) {
        Lista("CheckAnexosINS")->Choose(item);
        std::optional<bool> havia;
        InNextDialog([&] {
            Click("Incluir");
            Type("Mês", "2");
            Find<CampoEntidade>()->SetValue(1);
            // The fill's closing message comes while the fill is still under way.
            WhileNextMessage([&] {
                havia = std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* janela) {
                    const auto* espera = qobject_cast<const TFrmAguarde*>(janela);
                    return espera && std::ranges::any_of(espera->findChildren<QLabel*>(), [](const QLabel* texto) {
                               return texto->text() == "Calculando Relatório";
                           });
                });
            });
            Click("Preencher Valores Automaticamente");
            Click("Fechar");
        });
        Click("Digitação");
        EXPECT_THAT(TakeMessages(),
                    testing::ElementsAre("Preenchimento Automático da Entidade/Periodo: 1/02 Efetuado com Sucesso!"));
        EXPECT_EQ(havia, aguarda) << item;
    }
}

// At 150 % on a 1366 x 768 display every tab fits, the hint beside "Imprimir" wrapping.
TEST_F(TelaDeAnexos, FitsA1366x768DisplayAt150Percent) {
    Lista("CheckAnexosINS")->Choose(10); // one that names where it is printed
    for (const char* aba : {"Anexos", "Balancetes Mensais", "LRF - Simples", "Resolução 88/2018"}) {
        Click(aba);
        ExpectFitsA1366x768DisplayAt150Percent(aba);
    }
}

// On a 1366 x 768 display at 150 % the link's box on "Balancetes Mensais" shows its title and its look-up whole, beside
// the other boxes of the top and clear of the body's scroll bar.
TEST_F(TelaDeAnexos, TheLinkBoxFitsBesideTheOthersAt150Percent) {
    Click("Balancetes Mensais");
    Janela().resize(QSize(1366, 768) / 1.5);
    QTest::qWait(50);
    Screenshot("balancetes_150");
    auto* vinculo = Find<QGroupBox>("Vinculo Receita/Despesa");
    QFont negrito = vinculo->font();
    negrito.setBold(true);
    EXPECT_GE(vinculo->width(), QFontMetrics(negrito).horizontalAdvance("Vinculo Receita/Despesa"));
    for (QWidget* parte : std::initializer_list<QWidget*>{vinculo, Find("Pesquisa de Vínculos"), Find("EdVinCodigo")})
        EXPECT_EQ(parte->visibleRegion().boundingRect(), parte->rect()) << parte->objectName().toStdString();
}

// The pension forms keep each group of insured on a page of its own: the employer's values 1 to 4 in "Patronal",
// the employees' 5 to 8 in "Servidores", each under its own caption, two a line.
TEST_F(TelaDeAnexos, ThePensionFormsHaveAPageForEachGroupWithItsTwoBoxes) {
    const QStringList patronal = {"Saldo Anterior não Transferido=%1_VALOR1", "Liquidado no Mês=%1_VALOR2",
                                  "Transferido no Mês=%1_VALOR3", "Saldo Devedor p/Mês seguinte=%1_VALOR4"};
    const QStringList servidores = {"Saldo Anterior não Recolhido=%1_VALOR5", "Retido no Mês=%1_VALOR6",
                                    "Recolhido no Mês=%1_VALOR7", "Saldo Devedor p/Mês seguinte=%1_VALOR8"};
    const std::tuple<int, const char*, const char*, QStringList> formularios[] = {
        {6, "vii", "Digitação do Anexo VII - RPPS", {"Educação", "Saúde", "Fundef 60%", "Demais Segurados"}},
        {7, "viii", "Digitação do Anexo VIII - RGPS INSS", {"Educação", "Saúde", "Fundeb 60%", "Demais Segurados"}},
    };
    for (const auto& [item, nome, titulo, paginas] : formularios) {
        Lista("CheckAnexosINS")->Choose(item);
        InNextDialog([&, nome = nome, titulo = titulo, paginas = paginas] {
            QWidget* janela = QApplication::activeModalWidget();
            EXPECT_EQ(janela->windowTitle(), "TCE - MS");
            EXPECT_TRUE(IsShown(titulo));
            // The form opens as wide as it asks, within the screen, rather than at the least its fields need.
            EXPECT_GE(janela->frameGeometry().width(), std::min(1000, janela->screen()->availableGeometry().width()));
            auto* grupos = Find<QTabWidget>("Grupos");
            QStringList abas;
            for (int i = 0; i < grupos->count(); ++i)
                abas << grupos->tabText(i);
            EXPECT_EQ(abas, paginas);
            for (int i = 0; i < grupos->count(); ++i) {
                Click(grupos->tabText(i));
                const QString prefixo = QStringList{"ED", "SA", "FU", "DE"}[i];
                QStringList caixas;
                for (const QGroupBox* caixa : grupos->currentWidget()->findChildren<QGroupBox*>()) {
                    QList<QLabel*> legendas = caixa->findChildren<QLabel*>();
                    std::ranges::sort(legendas, {}, [](const QLabel* l) { return std::pair(l->y(), l->x()); });
                    QStringList valores;
                    for (qsizetype i = 0; i < legendas.size(); ++i) {
                        const QLabel* legenda = legendas[i];
                        valores << legenda->text() + "=" + legenda->buddy()->objectName();
                        EXPECT_EQ(legenda->buddy()->x(), legenda->x()) << legenda->text();
                        EXPECT_GT(legenda->buddy()->y(), legenda->y()) << legenda->text();
                        // The second line's values start and end where the first line's do.
                        const QWidget* acima = legendas[i % 2]->buddy();
                        EXPECT_EQ(legenda->buddy()->x(), acima->x()) << legenda->text();
                        EXPECT_EQ(legenda->buddy()->width(), acima->width()) << legenda->text();
                    }
                    ASSERT_EQ(legendas.size(), 4);
                    EXPECT_EQ(legendas[0]->y(), legendas[1]->y());
                    EXPECT_LT(legendas[1]->buddy()->y(), legendas[2]->y());
                    caixas << caixa->title() + ": " + valores.join(", ");
                }
                EXPECT_EQ(caixas, (QStringList{"Patronal: " + patronal.join(", ").arg(prefixo),
                                               "Servidores: " + servidores.join(", ").arg(prefixo)}))
                    << item;
            }
            Click(grupos->tabText(0));
            Screenshot(QString("digitacao_%1").arg(nome));
            Click("Fechar");
        });
        Click("Digitação");
    }
}

// Where the width does not hold them, as on a 1366 x 768 display at 150 %, the pension forms scroll only up and down:
// the bar's own buttons go on a second line and "Servidores" under "Patronal". Where it does, each stands beside the
// other, as at 100 %.
TEST_F(TelaDeAnexos, ThePensionFormsGoOneUnderTheOtherWhereTheyAreNarrow) {
    for (const int item : {6, 7}) {
        Lista("CheckAnexosINS")->Choose(item);
        InNextDialog([&] {
            QWidget* janela = QApplication::activeModalWidget();
            const auto lado = [&](const QString& a, const QString& b) {
                return Find(a)->mapTo(janela, QPoint()).y() == Find(b)->mapTo(janela, QPoint()).y();
            };
            const auto dentro = [&](const QString& nome) {
                const QWidget* parte = Find(nome);
                return parte->mapTo(janela, QPoint(parte->width(), 0)).x() <= janela->width();
            };
            for (const auto& [tamanho, juntos] :
                 {std::pair{QSize(1000, 720), true}, std::pair{QSize(600, 512), false}}) {
                janela->resize(tamanho);
                QTest::qWait(50);
                EXPECT_EQ(lado("Incluir", "Configuração"), juntos) << item << " " << tamanho.width();
                EXPECT_EQ(lado("Patronal", "Servidores"), juntos) << item << " " << tamanho.width();
                for (const QScrollArea* area : janela->findChildren<QScrollArea*>()) {
                    EXPECT_FALSE(area->isVisible() && area->horizontalScrollBar()->isVisible())
                        << item << " " << tamanho.width();
                }
                for (const char* parte : {"Configuração", "Preencher Valores Automaticamente", "Servidores"})
                    EXPECT_TRUE(dentro(parte)) << item << " " << parte << " " << tamanho.width();
            }
            Screenshot(QString("digitacao_%1_estreita").arg(item));
            Click("Fechar");
        });
        Click("Digitação");
    }
}

// The general scheme's list sorts by the title clicked, and a second click reverses the order.
TEST_F(TelaDeAnexos, TheGeneralSchemesListSortsByTheTitleClicked) {
    // Listed after entity 1's months, as the table is read, but first by month.
    Execute("INSERT INTO TCEMT_ANX_VIII (CODIGO, ENTIDADE, MES, ANO) "
            "SELECT MAX(CODIGO) + 1, 2, '01', '2020' FROM TCEMT_ANX_VIII");
    const QStringList crescentes = Lines("SELECT MES FROM TCEMT_ANX_VIII ORDER BY MES");
    ASSERT_GE(crescentes.size(), 3);
    QStringList decrescentes = crescentes;
    std::ranges::reverse(decrescentes);
    Lista("CheckAnexosINS")->Choose(7);
    InNextDialog([&] {
        auto* grade = Find<QTableView>();
        QHeaderView* titulos = grade->horizontalHeader();
        const auto meses = [&] {
            QStringList lidos;
            for (int linha = 0; linha < grade->model()->rowCount(); ++linha)
                lidos << grade->model()->index(linha, 1).data().toString();
            return lidos;
        };
        ASSERT_EQ(grade->model()->headerData(1, Qt::Horizontal).toString(), "Mês");
        EXPECT_NE(meses(), crescentes);
        for (const QStringList& esperados : {crescentes, decrescentes}) {
            QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                              QPoint(titulos->sectionViewportPosition(1) + 4, titulos->height() / 2));
            EXPECT_EQ(meses(), esperados);
            EXPECT_EQ(grade->currentIndex().row(), 0);
        }
        Click("Fechar");
    });
    Click("Digitação");
}

// After month and entity, each field stands with its caption at its left, in the form's order: annex XXIV's
// "Segmento", "Valor", "Tipo Benefício" and "Finalidade" read one after the other, as many to a line as the width
// holds.
TEST_F(TelaDeAnexos, EachFieldHasItsCaptionBesideItInTheFormsOrder) {
    Lista("CheckAnexosINS")->Choose(21);
    InNextDialog([&] {
        QWidget* janela = QApplication::activeModalWidget();
        const auto onde = [&](const QWidget* w) { return QRect(w->mapTo(janela, QPoint()), w->size()); };
        // On a later line, or further along the same one.
        const auto antes = [](QRect a, QRect b) {
            return a.bottom() < b.top() || (std::abs(a.center().y() - b.center().y()) <= 1 && a.right() < b.left());
        };
        QRect anterior;
        for (const char* campo : {"Lei", "Data Lei", "Vigência", "Segmento", "Valor", "Tipo Benefício", "Finalidade"}) {
            const auto* controle = Find<QWidget>(campo);
            const QLabel* legenda = nullptr;
            for (const QLabel* l : janela->findChildren<QLabel*>())
                if (l->buddy() == controle)
                    legenda = l;
            ASSERT_TRUE(legenda) << campo;
            EXPECT_EQ(legenda->text().trimmed(), QString(campo).trimmed());
            EXPECT_LT(onde(legenda).right(), onde(controle).left()) << campo;
            EXPECT_LE(std::abs(onde(legenda).center().y() - onde(controle).center().y()), 1) << campo;
            if (!anterior.isNull()) {
                EXPECT_TRUE(antes(anterior, onde(legenda))) << campo;
            }
            anterior = onde(controle);
        }
        Click("Fechar");
    });
    Click("Digitação");
}

// One button closes a typed form while browsing and, reading "Cancelar", drops the row being typed; an empty list
// warns in the form's own words; the rows alternate between two pale tones.
TEST_F(TelaDeAnexos, ATypedFormClosesOrCancelsWithOneButton) {
    Execute("DELETE FROM TCEMT_ANX_XXXII"); // an empty list
    Lista("CheckAnexosINS")->Choose(29);
    InNextDialog([&] {
        EXPECT_FALSE(IsShown("Sair (Esc)"));
        EXPECT_FALSE(IsShown("Cancelar"));
        EXPECT_FALSE(Find<QPushButton>("Confirmar")->isEnabled());
        Click("Alterar");
        Click("Excluir");
        EXPECT_EQ(TakeMessages(), (QStringList{"Não há Registros para Alterar!", "Não há Registros para Excluir!"}));
        Click("Incluir");
        EXPECT_FALSE(IsShown("Fechar"));
        EXPECT_FALSE(Find<QPushButton>("Incluir")->isEnabled());
        Type("Mês", "3");
        Screenshot("digitacao_xxxii");
        Click("Cancelar");
        EXPECT_TRUE(Find<QPushButton>("Incluir")->isEnabled());
        auto* grade = Find<QTableView>();
        EXPECT_TRUE(RowsOf(grade).isEmpty());
        EXPECT_EQ(grade->palette().color(QPalette::Base), QColor(239, 239, 230));
        EXPECT_EQ(grade->palette().color(QPalette::AlternateBase), QColor(247, 247, 239));
        Click("Fechar");
    });
    Click("Digitação");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCEMT_ANX_XXXII"), 0);
}

// The pension forms fill the month of the row being typed, which then gives way to the filled row.
TEST_F(TelaDeAnexos, TheAutomaticFillOfThePensionFormTakesTheRowBeingTyped) {
    Lista("CheckAnexosINS")->Choose(7);
    InNextDialog([&] {
        Click("Incluir");
        Type("Mês", "3");
        Find<CampoEntidade>()->SetValue(1);
        Click("Preencher Valores Automaticamente");
        EXPECT_TRUE(
            TakeMessages().contains("Preenchimento Automático da Entidade/Periodo: 1/03 Efetuado com Sucesso!"));
        EXPECT_TRUE(Find<QPushButton>("Incluir")->isEnabled());
        const Row* mostrada = Find<ui::TZUVADBGridConsulta>()->CurrentRow();
        ASSERT_NE(mostrada, nullptr);
        EXPECT_EQ(mostrada->Text("MES") + "|" + mostrada->Text("ENTIDADE"), "03|1");
        // An entity that is not registered, kept as typed when its search is given up, fills nothing.
        Click("Incluir");
        Type("Mês", "3");
        Type("Entidade", "77");
        InNextDialog([&] { Click("Cancelar"); });
        Press(Qt::Key_Tab);
        Click("Preencher Valores Automaticamente");
        EXPECT_THAT(TakeMessages(), testing::ElementsAre("Entidade 77 não cadastrada: nenhum valor foi preenchido."));
        Click("Fechar");
    });
    Click("Digitação");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCEMT_ANX_VIII WHERE MES = '03' AND ENTIDADE = 1"), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCEMT_ANX_VIII WHERE ENTIDADE = 77"), 0);
}

// The own scheme's form carries each part's balance to the next month as its three values are left, and a carried
// balance typed over holds until one of them is left again.
TEST_F(TelaDeAnexos, LeavingAValueOfTheOwnSchemeRecomputesTheBalanceCarried) {
    Execute("DELETE FROM TCEMT_ANX_VII");
    Lista("CheckAnexosINS")->Choose(6);
    InNextDialog([&] {
        const auto digita = [&](const QString& campo, const QString& valor) {
            Valor(campo);
            Type(campo, valor);
            Press(Qt::Key_Tab);
        };
        const auto mostrado = [&](const QString& campo) { return Valor(campo)->text(); };
        const auto entidade = [&] {
            Find<CampoEntidade>()->setFocus();
            Type("1");
            Press(Qt::Key_Tab);
        };
        const auto aberto = [&](const QString& campo) { return Valor(campo)->isEnabled(); };
        Click("Incluir");
        Type("Mês", "3");
        Press(Qt::Key_Tab);
        EXPECT_FALSE(aberto("ED_VALOR1"));
        EXPECT_TRUE(aberto("ED_VALOR2"));
        // February was not typed: the balances brought forward are typed.
        entidade();
        EXPECT_TRUE(aberto("ED_VALOR1"));
        EXPECT_TRUE(aberto("DE_VALOR5"));
        digita("ED_VALOR1", "100,00");
        EXPECT_EQ(mostrado("ED_VALOR4"), "100,00");
        digita("ED_VALOR2", "50,00");
        digita("ED_VALOR3", "30,00");
        EXPECT_EQ(mostrado("ED_VALOR4"), "120,00");
        // The employees' part and the other groups follow their own values only.
        digita("ED_VALOR5", "250,00");
        digita("ED_VALOR6", "40,10");
        digita("ED_VALOR7", "300,25");
        EXPECT_EQ(mostrado("ED_VALOR8"), "-10,15");
        digita("DE_VALOR2", "7,00");
        EXPECT_EQ(mostrado("DE_VALOR4"), "7,00");
        EXPECT_TRUE(mostrado("SA_VALOR4").isEmpty());
        EXPECT_EQ(mostrado("ED_VALOR4"), "120,00");
        // Typed over, until a source is left again.
        digita("ED_VALOR4", "999,00");
        digita("ED_VALOR8", "1,00");
        EXPECT_EQ(mostrado("ED_VALOR4"), "999,00");
        digita("ED_VALOR2", "60,00");
        EXPECT_EQ(mostrado("ED_VALOR4"), "130,00");
        EXPECT_EQ(mostrado("ED_VALOR8"), "1,00");
        Click("Confirmar");
        // April starts from what March carries once saved, the entity's first month, chained from nothing brought
        // forward: 0 + 60 - 30 and 0 + 40,10 - 300,25.
        Click("Incluir");
        Type("Mês", "4");
        entidade();
        EXPECT_EQ(mostrado("ED_VALOR1"), "30,00");
        EXPECT_EQ(mostrado("ED_VALOR5"), "-260,15");
        EXPECT_EQ(mostrado("DE_VALOR1"), "7,00");
        EXPECT_FALSE(aberto("ED_VALOR1"));
        EXPECT_FALSE(aberto("SA_VALOR1"));
        // January is typed whole.
        Type("Mês", "1");
        Press(Qt::Key_Tab);
        EXPECT_TRUE(aberto("ED_VALOR1"));
        EXPECT_TRUE(aberto("SA_VALOR5"));
        // February's come from January.
        Type("Mês", "2");
        Press(Qt::Key_Tab);
        EXPECT_FALSE(aberto("ED_VALOR1"));
        Click("Cancelar");
        Click("Fechar");
    });
    Click("Digitação");
}

// A month out of the year is refused on "Confirmar", typed anew or over a stored month, and nothing stored changes:
// neither the row nor the balances that the later months carry.
TEST_F(TelaDeAnexos, AMonthOutOfTheYearIsRefusedAndNothingChanges) {
    Execute("DELETE FROM TCEMT_ANX_VII");
    Insert("TCEMT_ANX_VII (CODIGO, ENTIDADE, MES, ANO, ED_VALOR1, ED_VALOR2, ED_VALOR3, ED_VALOR4)",
           {{1, 1, "10", "2020", 100, 50, 30, 120}, {2, 1, "11", "2020", 120, 10, 0, 130}});
    const QString guardado = "SELECT CODIGO || '|' || MES || '|' || ED_VALOR1 || '|' || ED_VALOR4 FROM TCEMT_ANX_VII "
                             "ORDER BY CODIGO";
    const QStringList antes = Lines(guardado);
    Lista("CheckAnexosINS")->Choose(6);
    InNextDialog([&] {
        for (const char* mes : {"13", "0", "00", "99"}) {
            for (const bool novo : {false, true}) {
                if (novo) {
                    Click("Incluir");
                    Find<CampoEntidade>()->SetValue(1);
                } else {
                    ClickCell(Find<QTableView>(), 0, "Mês");
                    Click("Alterar");
                }
                Type("Mês", mes);
                Click("Confirmar");
                EXPECT_EQ(TakeMessages(), QStringList{"Campo Mês Inválido: informe um mês de 1 a 12."}) << mes;
                Click("Cancelar");
                TakeMessages();
            }
        }
        Click("Fechar");
    });
    Click("Digitação");
    TakeMessages();
    EXPECT_EQ(Lines(guardado), antes);
}

// The account of a configuration is chosen among the entity's extra-budget accounts, once the entity is known.
// The configuration has only "Confirmar" and "Fechar": the fields, typed or copied from a row with a double click, are
// added as a new row, which the database alone refuses when it is there already; Ctrl+Del deletes the current row.
TEST_F(TelaDeAnexos, TheConfigurationAddsTheFieldsAsANewRow) {
    Execute("DELETE FROM TCEMT_ANX_VII_CONFIG");
    const QString ultima =
        Scalar("SELECT MAX(EXTRA) FROM EXTRA WHERE EMPRESA = 1 AND EXTRA BETWEEN 9000 AND 9999").Text();
    const QString descricao =
        Scalar(QString("SELECT DESCRICAO FROM EXTRA WHERE EMPRESA = 1 AND EXTRA = %1").arg(ultima)).Text();
    ASSERT_FALSE(ultima.isEmpty());
    const auto configuracao = [this] {
        return Lines("SELECT EXERCICIO || '|' || EMPRESA || '|' || TIPO || '|' || FICHA FROM TCEMT_ANX_VII_CONFIG "
                     "ORDER BY TIPO");
    };
    Lista("CheckAnexosINS")->Choose(6);
    InNextDialog([&] {
        InNextDialog([&] {
            QWidget* janela = QApplication::activeModalWidget();
            EXPECT_EQ(janela->windowTitle(), "TCE - MS - Config");
            EXPECT_TRUE(IsShown("Configuração do Anexo VII - RPPS"));
            QStringList botoes;
            for (const QPushButton* botao : janela->findChildren<QPushButton*>())
                if (botao->isVisible())
                    botoes << botao->text().remove('&');
            EXPECT_EQ(botoes, (QStringList{"Confirmar", "Fechar"}));
            EXPECT_EQ(Find<ui::ComboBox>("Tipo:")->currentText(), "1-Educação");
            // Each missing field is told in turn.
            Click("Confirmar");
            Click("Pesquisar Ficha Extra");
            EXPECT_EQ(TakeMessages(),
                      (QStringList{"Informe a Entidade para Gravação !", "Informe a Entidade para Pesquisa!"}));
            Find<CampoEntidade>()->SetValue(1);
            Click("Confirmar");
            EXPECT_EQ(TakeMessages(), QStringList{"Informe a Ficha Extra para Gravação !"});
            EXPECT_TRUE(configuracao().isEmpty());
            InNextDialog([&] {
                EXPECT_EQ(HeadersOf(Find<QTableView>()), "Entidade|Ficha Extra|Plano PCASP|Descrição");
                Type("Localizar", ultima);
                Click("Confirmar");
            });
            Click("Pesquisar Ficha Extra");
            EXPECT_EQ(Find<ui::IntegerEdit>("FICHA")->text(), ultima);
            EXPECT_TRUE(IsShown(descricao));
            // An account that is not the entity's opens the search, which may be left without a choice.
            InNextDialog([&] { Click("Cancelar"); });
            Type("FICHA", "1");
            Press(Qt::Key_Tab);
            EXPECT_FALSE(IsShown(descricao));
            Type("FICHA", ultima);
            Press(Qt::Key_Tab);
            EXPECT_TRUE(IsShown(descricao));
            Select("Tipo:", "2-Saúde");
            // The type's box and the list's last column show whole.
            auto* tipo = Find<ui::ComboBox>("Tipo:");
            EXPECT_EQ(tipo->visibleRegion().boundingRect(), tipo->rect());
            auto* grade = Find<QTableView>();
            const int ficha = grade->horizontalHeader()->count() - 1;
            EXPECT_LE(grade->horizontalHeader()->sectionViewportPosition(ficha) +
                          grade->horizontalHeader()->sectionSize(ficha),
                      grade->viewport()->width());
            Click("Confirmar");
            EXPECT_EQ(configuracao(), QStringList{"2020|1|2|" + ultima});
            Screenshot("configuracao_vii");
            // A row copied into the fields is added again only under another type.
            Type("FICHA", "");
            Press(Qt::Key_Tab);
            Find<CampoEntidade>()->SetValue({});
            Select("Tipo:", "4-Demais Segurados");
            DuploCliqueNaLinha(grade, 0);
            EXPECT_EQ(Find<CampoEntidade>()->GetValue(), Value(1));
            EXPECT_EQ(Find<ui::IntegerEdit>("FICHA")->text(), ultima);
            EXPECT_EQ(tipo->currentText(), "2-Saúde");
            EXPECT_TRUE(IsShown(descricao));
            Click("Confirmar");
            EXPECT_EQ(TakeMessages(), QStringList{"Erro ao Gravar o Registro!"});
            EXPECT_EQ(RowsOf(grade).size(), 1);
            Select("Tipo:", "3-Fundeb 60%");
            Click("Confirmar");
            EXPECT_EQ(configuracao(), (QStringList{"2020|1|2|" + ultima, "2020|1|3|" + ultima}));
            EXPECT_EQ(RowsOf(grade).size(), 2);
            // The list's delete asks first; a "Não" keeps the row.
            DuploCliqueNaLinha(grade, 1);
            grade->setFocus();
            WillAnswer("Deseja realmente Excluir o Registro?", "Não");
            Press(Qt::Key_Delete, Qt::ControlModifier);
            EXPECT_EQ(configuracao().size(), 2);
            WillAnswer("Deseja realmente Excluir o Registro?", "Sim");
            Press(Qt::Key_Delete, Qt::ControlModifier);
            EXPECT_EQ(configuracao(), QStringList{"2020|1|2|" + ultima});
            EXPECT_EQ(RowsOf(grade).size(), 1);
            Click("Fechar");
        });
        Click("Configuração");
        Click("Fechar");
    });
    Click("Digitação");
}

} // namespace
} // namespace test
