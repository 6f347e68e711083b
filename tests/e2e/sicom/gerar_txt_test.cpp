#include "core/configuration.h"
#include "platform/files/file_io.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/widgets/folder_edit.h"
#include "tests/e2e/support/app_test.h"
#include "tests/support/pasta.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTableView>

namespace {

using testing::Contains;
using testing::ElementsAre;

class GerarTXT : public test::AppTest<test::Books::Small> {
protected:
    void AbreMarco() {
        Start();
        Click("Gerar TXT");
        Select("Tipo de Arquivos", "BALANCETES");
        Select("Mês de Referência", "03 - MARÇO");
        Type("Empresa", "1");
        Type("Caminho de Geração dos Arquivos", Output());
    }

    QDate TravaDoDiario() {
        return Dm().Conexao().Scalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").Date();
    }
    // Of the screen behind a message.
    template <typename Widget>
    Widget* DaTela(const QString& nome) {
        auto* widget = Janela().findChild<Widget*>(nome);
        if (!widget)
            throw std::runtime_error("No " + nome.toStdString() + " on the screen.");
        return widget;
    }
    // The scroll area that holds the widget.
    static const QScrollArea* AreaDe(const QWidget* widget) {
        const QScrollArea* area = nullptr;
        for (const QWidget* acima = widget->parentWidget(); !area; acima = acima->parentWidget())
            area = qobject_cast<const QScrollArea*>(acima);
        return area;
    }
    // In the window that a 1366 x 768 display gives at 100 % and at 150 %, pictured as `foto` and its width.
    void EmCadaJanela(const QString& foto, const std::function<void()>& verifica) {
        for (const QSize janela : {QSize(1366, 740), QSize(1366, 768) / 1.5}) {
            SCOPED_TRACE(janela.width());
            Janela().resize(janela);
            QCoreApplication::processEvents();
            Screenshot(QString("%1_%2").arg(foto).arg(janela.width()));
            verifica();
        }
    }
    // Nothing has started: what the user chose can still be changed, and the screen closed.
    void NadaEsmaecido() {
        for (const char* nome : {"BtnOk", "BtnSair", "ComboTipo"})
            EXPECT_TRUE(DaTela<QWidget>(nome)->isEnabled()) << nome;
    }
};

TEST_F(GerarTXT, AsksForEachMissingChoiceAndThenDeliversTheMonth) {
    Start();
    Click("Gerar TXT");
    Click("Confirmar");
    Select("Tipo de Arquivos", "BALANCETES");
    Click("Confirmar");
    Select("Mês de Referência", "03 - MARÇO");
    Click("Confirmar");
    Type("1");
    Click("Confirmar");
    Type(Output("nada"));
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Informe o \"Tipo de Geração\"!", "Informe o \"Mês de Referência\"!!!",
                                            "Informe a Entidade!!!", "Informe o caminho de Geração dos Arquivos!!!",
                                            "Caminho selecionado não é válido!!!"));

    Type("Caminho de Geração dos Arquivos", Output());
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), Contains("Arquivos gerados com Sucesso!!!"));
    Screenshot("gerar_txt");
    const QStringList lista = RowsOf(Find<QTableView>());
    EXPECT_EQ(lista.size() + 1, QDir(Output()).entryList(QDir::Files).size());
    EXPECT_EQ(lista.value(0), "IDE.TXT|1|15/01/2021|0,029 Kb|");
}

TEST_F(GerarTXT, ARunWithErrorsEndsOnTheLog) {
    Execute("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = NULL");
    AbreMarco();
    Click("Arquivos a serem Gerados");
    Click("Desmarcar Todos");
    Click("ISI");
    Screenshot("gerar_txt_arquivos");
    Click("Confirmar");

    EXPECT_THAT(TakeMessages(), ElementsAre("Arquivos gerados com Erro!!!"));
    EXPECT_THAT(RowsOf(Find<QTableView>()),
                ElementsAre("M.ISI.0001|Link Portal Transparência inválido|ISI0320.txt|1|E"));
    EXPECT_THAT(QDir(Output()).entryList(QDir::Files), ElementsAre("ISI0320.txt", "TCEMS_MENSAL_1_03.zip"));
    Screenshot("gerar_txt_erros");
}

// After a run with errors the focus is on its log: the Enter that dismisses the message, held a moment, and the next
// one leave the screen open on it.
TEST_F(GerarTXT, EnterAfterARunWithErrorsLeavesTheLogOpen) {
    Execute("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = NULL");
    AbreMarco();
    Click("Arquivos a serem Gerados");
    Click("Desmarcar Todos");
    Click("ISI");
    PressInNextMessage(Qt::Key_Return);
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Arquivos gerados com Erro!!!"));
    Repeat(Qt::Key_Return);
    Release(Qt::Key_Return);
    Press(Qt::Key_Return);

    auto* paginas = DaTela<QTabWidget>({});
    ASSERT_TRUE(paginas->isVisible()) << "the screen closed";
    EXPECT_EQ(paginas->tabText(paginas->currentIndex()), "Log de Erros");
    auto* log = qobject_cast<QTableView*>(QApplication::focusWidget());
    ASSERT_TRUE(log && paginas->currentWidget()->isAncestorOf(log)) << "the focus is not on the log";
    EXPECT_THAT(RowsOf(log), ElementsAre("M.ISI.0001|Link Portal Transparência inválido|ISI0320.txt|1|E"));
    Screenshot("gerar_txt_log_depois_do_enter");
}

// A run without errors leaves the focus on its files.
TEST_F(GerarTXT, AfterARunTheFocusIsOnItsFiles) {
    AbreMarco();
    PressInNextMessage(Qt::Key_Return);
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), Contains("Arquivos gerados com Sucesso!!!"));
    Release(Qt::Key_Return);
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), DaTela<QTableView>("lstArqs"));
}

// The screen opens on the folder of its last run, this time and the next. The optional folder of the laws' documents,
// which would put them in the archive, starts empty: its dialog opens where the last one went.
TEST_F(GerarTXT, OpensOnTheFolderOfItsLastRun) {
    const QString documentos = "Informe o caminho onde se encontram os arqivos .DOC das leis  (opcional)";
    QDir().mkpath(Output("leis"));
    AbreMarco();
    Select("Tipo de Arquivos", "PPA - LDO - LOA");
    Type(documentos, Output("leis"));
    Click("Confirmar");
    TakeMessages();

    Click("Gerar TXT");
    EXPECT_EQ(Find<ui::FolderEdit>("Caminho de Geração dos Arquivos")->Path(), Output() + '/');
    Select("Tipo de Arquivos", "PPA - LDO - LOA");
    EXPECT_EQ(Find<ui::FolderEdit>(documentos)->Path(), "");
    const ui::RememberedFolders proximaVez(Dm().Config().Arquivo(Pasta::Documentos, "parSTN.ini"));
    EXPECT_EQ(proximaVez.Find("Selecione o caminho para geração do TXT"), Output());
}

TEST_F(GerarTXT, AUserWithoutRightsIsWarnedAndRefused) {
    partida.argumentos = {"sicom"};
    AbreMarco();
    Select("Tipo de Arquivos", "PPA - LDO - LOA");
    Screenshot("gerar_txt_anual");
    EXPECT_FALSE(IsShown("Arquivos a serem Gerados"));
    WhileNextMessage([&] { NadaEsmaecido(); });
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre(test::HasText("sem permissão para gerar os arquivos da entidade 1")));
    EXPECT_TRUE(QDir(Output()).isEmpty());
}

// With every file unticked there is nothing to deliver: the screen says so on the page of the files, and the earlier
// archive and the diary's lock stay as they were.
TEST_F(GerarTXT, WithEveryFileUntickedNothingIsDeliveredNorLocked) {
    AbreMarco();
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), Contains("Arquivos gerados com Sucesso!!!"));
    const QByteArray arquivo = ReadWholeFile(Output("TCEMS_MENSAL_1_03.zip"));
    Dm().Conexao().Execute("UPDATE TABEMPRESA SET TRAVADIARIO = '2020-02-29' WHERE EMPRESA = 1");

    Click("Arquivos a serem Gerados");
    Click("Desmarcar Todos");
    Click("Geração de Arquivos");
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Nenhum arquivo foi selecionado para a geração!!!"));
    EXPECT_TRUE(IsShown("Desmarcar Todos"));
    EXPECT_EQ(ReadWholeFile(Output("TCEMS_MENSAL_1_03.zip")), arquivo);
    EXPECT_EQ(TravaDoDiario(), QDate(2020, 2, 29));
}

// What the checks find is counted at once, and while they warn nothing is greyed as if a run had begun.
TEST_F(GerarTXT, TheChecksCountWhatTheyFindAndGreyNothing) {
    Execute("UPDATE RECTAB SET COD_TCE = NULL WHERE CODRE LIKE '1718.99.1.1%'");
    AbreMarco();
    WhileNextMessage([&] { NadaEsmaecido(); });
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre(test::HasText("De/Para das receitas")));

    Dm().Conexao().Execute("UPDATE RECTAB SET COD_TCE = '1718.99.1.1' WHERE COD_TCE IS NULL");
    Dm().Conexao().Execute("UPDATE RECORC_DEDUCOES SET COD_TCE = NULL");
    WhileNextMessage([&] { EXPECT_EQ(DaTela<QLabel>("LabContaErros")->text(), "1 Erro Encontrado."); });
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Existem inconsistências a serem corrigidas!!!"));
    EXPECT_THAT(RowsOf(Find<QTableView>()), ElementsAre(test::HasText("I.0004|Deduções do Fundeb")));
    EXPECT_TRUE(QDir(Output()).isEmpty());
}

// Behind the closing message the run is over, and after a cancel no row claims a file that never reached the folder.
TEST_F(GerarTXT, TheListAndTheBarsSayWhatBecameOfTheRun) {
    AbreMarco();
    WhileNextMessage([&] {
        EXPECT_EQ(DaTela<QLabel>("LabArqATU")->text(), "Arquivos gerados com Sucesso!!!");
        EXPECT_EQ(DaTela<QLabel>("LabRegAtu")->text(), "Registro Atual");
        for (const char* nome : {"ProgTotal", "ProgParcial"}) {
            const auto* barra = DaTela<QProgressBar>(nome);
            EXPECT_GT(barra->maximum(), 0) << nome;
            EXPECT_EQ(barra->value(), barra->maximum()) << nome;
        }
        Screenshot("gerar_txt_sucesso", &Janela());
    });
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), Contains("Arquivos gerados com Sucesso!!!"));
    const auto anterior = test::ArquivosDaPasta(Output(), test::Ocultos::Incluidos);

    // Once a few files of the second run are written; the checks that go before it leave the bar full.
    std::function<void()> cancela = [&] {
        const auto* total = Find<QProgressBar>("ProgTotal");
        if (total->value() < 3 || total->value() > total->maximum() - 5)
            return DuringNextJob(cancela);
        Screenshot("gerar_txt_durante");
        Click("Cancelar");
    };
    DuringNextJob(cancela);
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre(test::HasText("Operação Cancelada pelo Usuário!!!")));
    EXPECT_EQ(QApplication::focusWidget(), DaTela<QTableView>("lstArqs"));
    const QStringList linhas = RowsOf(Find<QTableView>());
    ASSERT_GE(linhas.size(), 3);
    for (const QString& linha : linhas)
        EXPECT_TRUE(linha.endsWith("||||NÃO GRAVADO!")) << qPrintable(linha);
    for (const char* nome : {"ProgTotal", "ProgParcial"})
        EXPECT_EQ(Find<QProgressBar>(nome)->value(), 0) << nome;
    EXPECT_EQ(test::ArquivosDaPasta(Output(), test::Ocultos::Incluidos), anterior);
    Screenshot("gerar_txt_cancelado");
}

// Behind the cancel's message nothing tells of a file being written or of errors being counted.
TEST_F(GerarTXT, BehindTheCancelsMessageTheRunIsOver) {
    Execute("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = NULL");
    AbreMarco();
    // Once ISI, the third file, has counted its error, and the writing goes on.
    std::function<void()> cancela = [&] {
        if (Find<QProgressBar>("ProgTotal")->value() < 5)
            return DuringNextJob(cancela);
        EXPECT_NE(Find<QLabel>("LabContaErros")->text(), "...");
        Click("Cancelar");
    };
    DuringNextJob(cancela);
    WhileNextMessage([&] {
        EXPECT_EQ(DaTela<QLabel>("LabArqATU")->text(), "Arquivo Atual");
        EXPECT_EQ(DaTela<QLabel>("LabRegAtu")->text(), "Registro Atual");
        EXPECT_EQ(DaTela<QLabel>("LabContaErros")->text(), "...");
        Screenshot("gerar_txt_cancelando", &Janela());
    });
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre(test::HasText("Operação Cancelada pelo Usuário!!!")));
}

// A writer that fails ends the run as a cancel does: none of the files that it had written reaches the folder.
TEST_F(GerarTXT, AFailedRunMarksItsFilesAsNeverWritten) {
    Execute("DROP TABLE RESPONSAVEIS");
    AbreMarco();
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre(test::HasText("Os arquivos anteriores da pasta")));
    const QStringList linhas = RowsOf(DaTela<QTableView>("lstArqs"));
    ASSERT_THAT(linhas, Contains("ORGAO.TXT||||NÃO GRAVADO!")); // The organs file, whose writer fails.
    for (const QString& linha : linhas)
        EXPECT_TRUE(linha.endsWith("||||NÃO GRAVADO!")) << qPrintable(linha);
    EXPECT_TRUE(QDir(Output()).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), DaTela<QTableView>("lstArqs"));
}

// The run's files and statuses, the legend and the progress in full view, in the window that a 1366 x 768 display gives
// at 100 % and at 150 %; only the list scrolls.
TEST_F(GerarTXT, FitsA1366x768DisplayAt100And150Percent) {
    Execute("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = NULL");
    AbreMarco();
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Arquivos gerados com Erro!!!"));
    Click("Geração de Arquivos");
    auto* lista = DaTela<QTableView>("lstArqs");
    const QScrollArea* corpo = AreaDe(lista);

    EmCadaJanela("gerar_txt", [&] {
        const QRect vista = corpo->viewport()->rect();
        EXPECT_EQ(corpo->horizontalScrollBar()->maximum(), 0);
        for (QWidget* widget : lista->window()->findChildren<QWidget*>()) {
            const bool texto = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
            if (!widget->isVisible() || !corpo->widget()->isAncestorOf(widget) ||
                !(texto || qobject_cast<QProgressBar*>(widget)))
                continue;
            const QString nome = widget->objectName() + ' ' + widget->property("text").toString();
            EXPECT_TRUE(vista.contains(QRect(widget->mapTo(corpo->viewport(), QPoint()), widget->size())))
                << nome.toStdString();
            if (texto) {
                EXPECT_GE(widget->width(), widget->sizeHint().width()) << nome.toStdString();
            }
        }
        // Each status whole, "1 ERROS!" of ISI's among them, and the last column within the list.
        const int status = lista->model()->columnCount() - 1;
        EXPECT_LE(lista->columnViewportPosition(status) + lista->columnWidth(status), lista->viewport()->width());
        for (int linha = 0; linha < lista->model()->rowCount(); ++linha) {
            const QModelIndex celula = lista->model()->index(linha, status);
            EXPECT_LE(lista->fontMetrics().horizontalAdvance(celula.data().toString()), lista->columnWidth(status))
                << celula.data().toString().toStdString();
        }
    });
    for (const char* pagina : {"Geração de Arquivos", "Log de Erros", "Arquivos a serem Gerados"}) {
        Click(pagina);
        ExpectFitsA1366x768DisplayAt150Percent(pagina);
    }
}

// The files to choose fit beside each other in two columns at 100 % and at 150 %: where a caption is longer than its
// column, it breaks into lines, whole, and nothing scrolls sideways.
TEST_F(GerarTXT, TheFilesToChooseFitTheirTwoColumnsWithoutScrollingSideways) {
    AbreMarco();
    Click("Arquivos a serem Gerados");
    auto* longa = DaTela<QCheckBox>("DMR");
    const QScrollArea* caixas = AreaDe(longa);

    EmCadaJanela("gerar_txt_arquivos", [&] {
        const QRect vista = caixas->viewport()->rect();
        QSet<int> colunas;
        for (const QCheckBox* caixa : caixas->widget()->findChildren<QCheckBox*>()) {
            const std::string nome = caixa->objectName().toStdString();
            const QRect onde(caixa->mapTo(caixas->viewport(), QPoint()), caixa->size());
            EXPECT_LE(onde.right(), vista.right()) << nome;
            EXPECT_GE(caixa->width(), caixa->minimumSizeHint().width()) << nome;
            EXPECT_GE(caixa->height(),
                      caixa->hasHeightForWidth() ? caixa->heightForWidth(caixa->width()) : caixa->sizeHint().height())
                << nome;
            colunas.insert(onde.left());
        }
        EXPECT_EQ(colunas.size(), 2);
    });
    // A click on the last line of a caption ticks its box; one beside a short caption does nothing.
    Click("Desmarcar Todos");
    ASSERT_GT(longa->height(), longa->sizeHint().height()) << "the caption is on one line";
    QTest::mouseClick(longa, Qt::LeftButton, {}, {longa->width() / 3, longa->height() - 4});
    EXPECT_TRUE(longa->isChecked());
    auto* curta = DaTela<QCheckBox>("IDE");
    QTest::mouseClick(curta, Qt::LeftButton, {}, {curta->width() - 2, curta->height() / 2});
    EXPECT_FALSE(curta->isChecked());
}

TEST_F(GerarTXT, OnlyTheExerciseOfItsLayoutsOpensIt) {
    Execute("UPDATE CADCLI SET MEXER = '2019'");
    Start();
    Click("Gerar TXT");
    EXPECT_THAT(TakeMessages(), ElementsAre("Exercício inválido para a geração!"));
}

} // namespace
