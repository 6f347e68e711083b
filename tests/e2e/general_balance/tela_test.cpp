// The general-balance screen as the accountant works it: generate, rescue, type, print, and the annual file.
#include "core/configuration.h"
#include "core/document_store.h"
#include "general_balance/painel.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"
#include "platform/ui/preview/page_view.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"
#include "platform/values/number_text.h"
#include "tests/e2e/support/app_test.h"
#include "tests/general_balance/arquivo_lido.h"
#include "tests/support/printed_reports.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

int LinhaDe(const ui::TZUVADBGridConsulta* grade, const QString& campo, const QString& inicio);

class TelaDoBalanco : public AppTest<Books::Small> {
protected:
    void AbreConsolidado() {
        Click("Balanço Geral/Balanço Geral");
        Select("Tipo de Geração", "BALANCETE-CONSOLIDADO");
        Type("EdCaminho", Output());
    }
    // Stage 1 of the consolidated balance, without the previous year's closing and without the checks.
    void GeraOsAnexosDoConsolidado() {
        Start();
        AbreConsolidado();
        WillAnswer("Deseja importar o fechamento do exercício anterior ?", "Não");
        WillAnswer("Considerar os lançamentos de encerramento no relatório ?", "Sim");
        WillAnswer("Validar informações do XMLs gerados ?", "Não");
        Click("Gerar Anexos");
        TakeMessages();
    }
    void AbreIsolado(const char* entidade) {
        Click("Balanço Geral/Balanço Geral");
        Type("EmpresaEdit", entidade);
        Press(Qt::Key_Tab);
        Type("EdCaminho", Output());
    }
    // Annex 12 of entity 1, without the previous year's books, typed in its table: a new row, its source current.
    ui::TZUVADBGridConsulta* NovaLinhaDoBalancoFinanceiro() {
        EXPECT_TRUE(QDir(Folder().Path()).rename("ARQ2019", "ARQ2019_oculto"));
        AbreIsolado("1");
        Click("Digitação");
        auto* lista = Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
        EXPECT_GE(LinhaDe(lista, "NUMERO", "12"), 0);
        ClickCell(lista, LinhaDe(lista, "NUMERO", "12"), "Nome");
        Click("Inserir");
        auto* grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao12");
        ClickCell(grade, 0, "Fonte (Foncodigo) - F2");
        return grade;
    }
    // The screen started on annex 12 with its first new row typed, not yet left.
    ui::TZUVADBGridConsulta* BalancoFinanceiroComUmaLinha(const QString& fonte, const QString& receita) {
        Start();
        auto* grade = NovaLinhaDoBalancoFinanceiro();
        DigitaNaCelula(grade, 0, "Fonte (Foncodigo) - F2", fonte);
        DigitaNaCelula(grade, 0, "Arrecadação Orçamentária (a)", receita);
        return grade;
    }
    QString PrimeiraFonte() { return Scalar("SELECT FIRST 1 FONCODIGO FROM FONCODIGO ORDER BY FONCODIGO").Text(); }
    // Annex 12's rows of entity 1 as its table holds them: source and revenue.
    QStringList GravadasDoBalancoFinanceiro() {
        return Lines("SELECT FONCODIGO, VALOR_RECEITA FROM BGMS_XML12_ANEXO WHERE EMPRESA = 1 AND EXERCICIO = 2019 "
                     "ORDER BY CODIGO");
    }
    // A value typed into a cell of a typing grid and taken with Enter.
    void DigitaNaCelula(ui::TZUVADBGridConsulta* grade, int linha, const QString& coluna, const QString& valor) {
        ClickCell(grade, linha, coluna);
        Type(valor);
        Press(Qt::Key_Return);
    }
    // The annex of that number opened on the typing page.
    void AbreNaDigitacao(const char* numero) {
        Click("Digitação");
        auto* lista = Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
        ClickCell(lista, LinhaDe(lista, "NUMERO", numero), "Nome");
    }
    // The documents of the list of prints, named for the balance's entity.
    QStringList Impressos() {
        Click("Imprimir");
        return RowsOf(Find<QTableView>("ImprimirListView"));
    }
    QStringList Arquivos() {
        Click("Geração de Arquivos");
        QStringList linhas;
        for (const Row& linha : Find<ui::TZUVADBGridConsulta>("lstArqs")->Model().Rows())
            linhas << linha.Text("ARQUIVO");
        return linhas;
    }
    QByteArray Anual() { return ReadWholeFile(Output("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml")); }
    std::string Mensagens() { return TakeMessages().join(" || ").toStdString(); }
    // A layout's width in the program's font: the layouts were drawn beside an 11-pixel one.
    static long NaFonte(int largura) {
        return std::lround(largura * QFontInfo(QApplication::font()).pixelSize() / 11.0);
    }
    // "caption=width" of each column of a grid.
    static std::vector<QString> Larguras(const ui::TZUVADBGridConsulta* grade) {
        std::vector<QString> larguras;
        for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
            larguras.push_back(QString("%1=%2")
                                   .arg(grade->model()->headerData(coluna, Qt::Horizontal).toString())
                                   .arg(grade->columnWidth(coluna)));
        return larguras;
    }

    // The numbers of the annex elements, as an independent parser reads them.
    static QStringList NumerosDosAnexos(const QByteArray& xml) {
        return general_balance::LeArquivoAnual(xml).Numeros();
    }
};

TEST_F(TelaDoBalanco, GeradoEResgatadoEscrevemOMesmoArquivo) {
    Start();
    AbreConsolidado();
    Screenshot("bg_aberta");
    // The financial balance of annex 12 offers to compute the previous year's figures first; annex 35 then computes
    // the closing trial balance, which asks once for every entity.
    WillAnswer("Deseja importar o fechamento do exercício anterior ?", "Não");
    WillAnswer("Considerar os lançamentos de encerramento no relatório ?", "Sim");
    WillAnswer("Validar informações do XMLs gerados ?", "Sim");
    Click("Gerar Anexos");
    const std::string fimDaGeracao = Mensagens();
    // Every annex of the consolidated list is available, and the books give stage 1 nothing to report.
    EXPECT_THAT(fimDaGeracao, HasSubstr("XMLs individuais dos anexos gerados com sucesso!"));
    // Each label says what became of its stage.
    EXPECT_THAT(Find<QLabel>("LabRegAtu")->text().toStdString(),
                testing::StartsWith("XMLs individuais dos anexos gerados ("));
    EXPECT_EQ(Find<QLabel>("LabArqATU")->text(), "Validação concluída: nenhuma inconsistência.");
    Screenshot("bg_gerado");
    Click("Gerar XML BG");
    EXPECT_THAT(Mensagens(), HasSubstr("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml"));
    EXPECT_THAT(Find<QLabel>("LabRegAtu")->text().toStdString(), testing::StartsWith("XML do balanço geral gerado : "));
    const QByteArray gerado = Anual();
    ASSERT_FALSE(gerado.isEmpty());
    const QStringList numeros = NumerosDosAnexos(gerado);
    EXPECT_THAT(numeros, Contains("247"));

    Click("Sair (Esc)");
    QFile::remove(Output("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml"));
    AbreConsolidado();
    WillAnswer("Validar informações do XMLs gerados ?", "Sim");
    Click("Resgatar Anexos");
    TakeMessages();
    EXPECT_THAT(Find<QLabel>("LabRegAtu")->text().toStdString(), testing::StartsWith("XMLs resgatados ("));
    const QStringList resgatados = Arquivos();
    for (const char* grupo : {"05", "15", "26", "188"})
        EXPECT_THAT(resgatados, Contains(QString("BG_XML_%1_G1_0000.XML").arg(grupo)));
    EXPECT_THAT(resgatados, Not(Contains(QString("BG_XML_14b_0000.XML"))));
    Screenshot("bg_resgatado");
    Click("Gerar XML BG");
    TakeMessages();
    EXPECT_EQ(Anual(), gerado);
}

// On books whose computed annexes were never generated (the demo stores only the typed ones), a rescue says how many
// came back and names the first that did not, with or without the validation; it never calls that a success.
TEST_F(TelaDoBalanco, ResgateSemOsAnexosCalculadosDizQuaisFaltam) {
    Start();
    AbreConsolidado();
    for (const char* validar : {"Não", "Sim"}) {
        SCOPED_TRACE(validar);
        WillAnswer("Validar informações do XMLs gerados ?", validar);
        WhileNextMessage([&] { Screenshot(QString("bg_resgate_incompleto_%1").arg(validar)); });
        Click("Resgatar Anexos");
        const std::string mensagem = Mensagens();
        EXPECT_THAT(mensagem, Not(HasSubstr("com sucesso")));
        EXPECT_THAT(mensagem, Not(HasSubstr("XMLs individuais dos anexos gerados!")));
        const QRegularExpressionMatch contagem =
            QRegularExpression("XMLs individuais dos anexos resgatados: ([0-9]+) de ([0-9]+) anexos")
                .match(QString::fromStdString(mensagem));
        ASSERT_TRUE(contagem.hasMatch()) << mensagem;
        // The status line under the list counts what came back, as the message does.
        EXPECT_EQ(
            Janela().findChild<QLabel*>("LabRegAtu")->text(),
            QString("XMLs resgatados: %1 de %2 anexos da lista.").arg(contagem.captured(1), contagem.captured(2)));
        EXPECT_THAT(mensagem, testing::ContainsRegex("Não gerados ou sem informação: [0-9]+\n   XML 01 - "));
        EXPECT_THAT(mensagem, HasSubstr("e mais "));
    }
    Click("Geração de Arquivos");
    EXPECT_THAT(Find<QLabel>("LabArqATU")->text().toStdString(), HasSubstr("veja as inconsistências"));
}

// The validation that follows a command goes on with its clocks: the start is the command's.
TEST_F(TelaDoBalanco, AValidacaoSegueOsRelogiosDoComando) {
    Start();
    AbreConsolidado();
    QString inicio;
    WhileNextQuestion([&] {
        inicio = Janela().findChild<QLabel*>("Evinicio")->text();
        QTest::qWait(1100);
    });
    WillAnswer("Validar informações do XMLs gerados ?", "Sim");
    Click("Resgatar Anexos");
    TakeMessages();
    Click("Geração de Arquivos");
    ASSERT_FALSE(inicio.isEmpty());
    EXPECT_EQ(Find<QLabel>("Evinicio")->text(), inicio);
    EXPECT_NE(Find<QLabel>("Evfim")->text(), "00:00:00");
}

// Cancelled in mid-run, the generation leaves annexes of the list (35 and 247 among them) not computed: the annual
// file is not offered until a generation goes through.
TEST_F(TelaDoBalanco, CanceladaAGeracaoOArquivoAnualNaoEhOferecido) {
    Start();
    Click("Balanço Geral/Balanço Geral");
    Type("EmpresaEdit", "1");
    Press(Qt::Key_Tab);
    Type("EdCaminho", Output());
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (RowsOf(Find<ui::TZUVADBGridConsulta>("lstArqs")).filter("BG_XML_04_0001.XML").isEmpty())
            return;
        vigia.stop();
        Click("Cancelar");
    });
    vigia.start(1);
    // The clocks stop with the run, before its message is read.
    WhileNextMessage([&] {
        const auto* decorrido = Janela().findChild<QLabel*>("Evfim");
        const QString parado = decorrido->text();
        QTest::qWait(1300);
        EXPECT_EQ(decorrido->text(), parado);
    });
    Click("Gerar Anexos");
    EXPECT_THAT(Mensagens(), HasSubstr("Operação Cancelada pelo Usuário!!!"));
    EXPECT_FALSE(Find<QPushButton>("Gerar XML BG")->isEnabled());
    Screenshot("bg_cancelado");
    // The screen says that the run was cancelled, and each line what became of its annex: none is left in work, and
    // those not reached say that they were not generated.
    EXPECT_EQ(Find<QLabel>("LabRegAtu")->text(), "Operação Cancelada pelo Usuário!!!");
    EXPECT_EQ(Find<QProgressBar>("ProgValidaAnexos")->value(), 0);
    QStringList situacoes;
    for (const Row& linha : Find<ui::TZUVADBGridConsulta>("lstArqs")->Model().Rows())
        situacoes << linha.Text("ARQUIVO") + " " + linha.Text("STATUS");
    EXPECT_THAT(situacoes, Contains("BG_XML_02_0001.XML Sucesso"));
    EXPECT_THAT(situacoes, Contains("BG_XML_35_0001.XML Não gerado (cancelado)"));
    EXPECT_TRUE(situacoes.filter("Sendo Preenchido").isEmpty()) << situacoes.join('\n').toStdString();
    // The cancel reaches the run within an annex, or between two.
    EXPECT_LE(situacoes.filter("Cancelado pelo usuário").size(), 1) << situacoes.join('\n').toStdString();
}

// While the annual file is written only "Cancelar" is active; a cancel leaves the screen saying so, and the button
// back for another try.
TEST_F(TelaDoBalanco, EnquantoOArquivoAnualEhGravadoSoCancelarFicaAtivo) {
    Start();
    AbreConsolidado();
    WillAnswer("Validar informações do XMLs gerados ?", "Não");
    Click("Resgatar Anexos");
    TakeMessages();
    ASSERT_TRUE(Find<QPushButton>("Gerar XML BG")->isEnabled());
    QStringList ativos;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!Find<QPushButton>("Cancelar")->isEnabled())
            return;
        vigia.stop();
        for (QPushButton* botao : Find<QWidget>("lstArqs")->window()->findChildren<QPushButton*>())
            if (botao->isEnabled() && botao->isVisible())
                ativos << botao->text();
        Click("Cancelar");
    });
    // The stage is short, and most tries end before the timer fires: a cancel that comes after its end is tried
    // again, often enough that a run never misses every time.
    std::string mensagens;
    for (int tentativa = 0; tentativa < 50 && mensagens.find("Operação Cancelada") == std::string::npos; ++tentativa) {
        QFile::remove(Output("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml"));
        ativos.clear();
        vigia.start(1);
        Click("Gerar XML BG");
        vigia.stop();
        mensagens = Mensagens();
    }
    EXPECT_THAT(mensagens, HasSubstr("Operação Cancelada pelo Usuário!!!"));
    EXPECT_EQ(ativos, QStringList{"&Cancelar"});
    EXPECT_EQ(Find<QLabel>("LabRegAtu")->text(), "Operação Cancelada pelo Usuário!!!");
    EXPECT_TRUE(Find<QPushButton>("Gerar XML BG")->isEnabled());
    EXPECT_FALSE(QFile::exists(Output("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml")));
    Screenshot("bg_arquivo_cancelado");
}

// A validation cancelled after a rescue leaves the statuses as they were: no closing message counts them as if it had
// gone through.
TEST_F(TelaDoBalanco, ValidacaoCanceladaNaoTemMensagemDeFim) {
    Start();
    AbreConsolidado();
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // The questions and messages of the command come in front of the screen meanwhile.
        if (QApplication::activeModalWidget() ||
            Janela().findChild<QLabel*>("LabRegAtu")->text() != "Validando dados..." ||
            !Find<QPushButton>("Cancelar")->isEnabled())
            return;
        vigia.stop();
        Click("Cancelar");
    });
    // The validation is short: a cancel that comes after its end is tried again.
    std::string mensagens;
    for (int tentativa = 0; tentativa < 5 && mensagens.find("Operação Cancelada") == std::string::npos; ++tentativa) {
        WillAnswer("Validar informações do XMLs gerados ?", "Sim");
        vigia.start(1);
        Click("Resgatar Anexos");
        vigia.stop();
        mensagens = Mensagens();
    }
    EXPECT_THAT(mensagens, HasSubstr("Operação Cancelada pelo Usuário!!!"));
    EXPECT_THAT(mensagens, Not(HasSubstr("XMLs individuais dos anexos")));
}

// A document that the council's list wants and the books cannot give (annex 09 without additional credits) is the one
// error line of the screen's list, and the validations say so once: sicom-bench bg counts the same (bench_test.cpp).
TEST_F(TelaDoBalanco, UmDocumentoQueFaltaEhALinhaDeErroDaLista) {
    Execute("DELETE FROM DESALD WHERE FICHA IN (SELECT FICHA FROM DESDIS WHERE EMPRESA = 2)");
    Start();
    AbreIsolado("2");
    WillAnswer("Deseja importar o fechamento do exercício anterior ?", "Sim");
    WillAnswer("Considerar os lançamentos de encerramento no relatório ?", "Sim");
    WillAnswer("Validar informações do XMLs gerados ?", "Sim");
    Click("Gerar Anexos");
    TakeMessages();
    Click("Geração de Arquivos");
    // The status line counts what came back whole, as the closing message does, not the list's lines.
    const int linhas = Find<ui::TZUVADBGridConsulta>("lstArqs")->Model().Rows().RowCount();
    EXPECT_EQ(Find<QLabel>("LabRegAtu")->text(),
              QString("XMLs individuais dos anexos gerados: %1 de %2 anexos da lista.").arg(linhas - 1).arg(linhas));
    QStringList erros;
    for (const Row& linha : Find<ui::TZUVADBGridConsulta>("lstArqs")->Model().Rows())
        if (linha.Int("SITUACAO") == static_cast<int>(general_balance::Situacao::Erro))
            erros << linha.Text("ARQUIVO") + " " + linha.Text("STATUS");
    EXPECT_THAT(erros, ElementsAre("BG_XML_09_0002.XML Dados incorretos"));
    Click("Validações");
    const QString memo = Find<QPlainTextEdit>("BGMemoValidacoes")->toPlainText();
    EXPECT_EQ(memo.count("não foi gerado, verifique"), 1) << memo.toStdString();
    EXPECT_EQ(memo.count("BG_XML_09_0002.XML"), 1) << memo.toStdString();
}

// Esc on a question of the run stops it, as "Cancelar" does: it never answers "Não" and lets annex 12 go out with
// empty previous-year columns.
TEST_F(TelaDoBalanco, EscNumaPerguntaDaGeracaoCancelaAGeracao) {
    Start();
    AbreConsolidado();
    WillAnswer("Deseja importar o fechamento do exercício anterior ?", kEscape);
    Click("Gerar Anexos");
    EXPECT_THAT(Mensagens(), HasSubstr("Operação Cancelada pelo Usuário!!!"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO STARTING 'BG_XML_12'").Int(), 0);
}

// Without the closed year's books the previous-year store keeps its rows at zero, and the run says where it looked
// (before RREO annex 4, which cannot do without them, stops it).
TEST_F(TelaDoBalanco, SemOsLivrosDoAnoAnteriorAGeracaoDizOndeOsProcurou) {
    const QString fechado = QDir(Folder().Path()).filePath("ARQ2019/ZUVA2019.FDB");
    ASSERT_TRUE(QFile::remove(fechado));
    Start();
    AbreConsolidado();
    WillAnswer("Deseja importar o fechamento do exercício anterior ?", "Sim");
    WillAnswer("Validar informações do XMLs gerados ?", "Não");
    WhileNextMessage([] {}); // the notice on grouping by source
    WhileNextMessage([&] { Screenshot("bg_sem_ano_anterior"); });
    Click("Gerar Anexos");
    // Once for the run, not once per entity.
    const QStringList mensagens = TakeMessages();
    EXPECT_EQ(mensagens.count(QString("O banco de dados do exercício 2019 não foi encontrado em %1.\n"
                                      "Os valores do exercício anterior ficam zerados.")
                                  .arg(fechado)),
              1)
        << mensagens.join('\n').toStdString();
}

// The zeros that a run stored while the closed year's books were away are no longer silent: once the books are back,
// the next run asks whether to compute them again, and does.
TEST_F(TelaDoBalanco, OsZerosGuardadosSemOAnoAnteriorSaoApuradosDeNovoQuandoEleVolta) {
    QDir pasta(Folder().Path());
    ASSERT_TRUE(pasta.rename("ARQ2019", "ARQ2019_oculto"));
    Start();
    AbreConsolidado();
    WillAnswer("Deseja importar o fechamento do exercício anterior ?", "Sim");
    WillAnswer("Validar informações do XMLs gerados ?", "Não");
    Click("Gerar Anexos");
    TakeMessages();
    const auto marcadas = [&] {
        return Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR WHERE BALANCO = 'SEM ANO FECHADO'").Int();
    };
    ASSERT_GT(marcadas(), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR WHERE VALOR <> 0").Int(), 0);

    ASSERT_TRUE(pasta.rename("ARQ2019_oculto", "ARQ2019"));
    WhileNextQuestion([&] { Screenshot("bg_apurar_de_novo"); });
    WillAnswer("Deseja apurar novamente o fechamento do exercício anterior ?", "Sim");
    WillAnswer("Considerar os lançamentos de encerramento no relatório ?", "Sim");
    WillAnswer("Validar informações do XMLs gerados ?", "Não");
    Click("Gerar Anexos");
    TakeMessages();
    EXPECT_EQ(marcadas(), 0);
    EXPECT_GT(Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR WHERE VALOR <> 0").Int(), 0);
}

// The texts of a column that its cells cut short.
QStringList Cortados(const ui::TZUVADBGridConsulta* grade, const QString& campo) {
    const int coluna = grade->Model().ColumnOf(campo);
    QStringList cortados;
    for (int linha = 0; linha < grade->model()->rowCount(); ++linha) {
        const QModelIndex celula = grade->model()->index(linha, coluna);
        // As the cell draws it, bold where it is a link.
        if (grade->itemDelegateForIndex(celula)->sizeHint(QStyleOptionViewItem(), celula).width() >
            grade->columnWidth(coluna))
            cortados << celula.data().toString();
    }
    return cortados;
}

// The texts of a column that wraps which its rows are too low to show whole.
QStringList SemAlturaParaOTexto(const ui::TZUVADBGridConsulta* grade, const QString& campo) {
    const int coluna = grade->Model().ColumnOf(campo);
    QStringList cortados;
    for (int linha = 0; linha < grade->model()->rowCount(); ++linha) {
        const QString texto = grade->model()->index(linha, coluna).data().toString();
        const QRect necessario = grade->fontMetrics().boundingRect(QRect(0, 0, grade->columnWidth(coluna) - 10, 10000),
                                                                   Qt::TextWordWrap, texto);
        if (necessario.height() > grade->rowHeight(linha))
            cortados << texto;
    }
    return cortados;
}

// On a 1366 x 768 display, alone or consolidated: both bars are full when the run says it is over, the statuses and
// the captions of the list show whole without scrolling sideways, and the progress labels wrap within the window.
TEST_F(TelaDoBalanco, AsBarrasTerminamCheiasENadaFicaCortado) {
    Start();
    Janela().resize(1366, 740);
    for (const auto& [tipo, digitado] : {std::pair{"BALANCETE-ISOLADO", "15"}, {"BALANCETE-CONSOLIDADO", "05"}}) {
        SCOPED_TRACE(tipo);
        Click("Balanço Geral/Balanço Geral");
        Type("EmpresaEdit", "1");
        Press(Qt::Key_Tab);
        Select("Tipo de Geração", tipo);
        Type("EdCaminho", Output());
        WillAnswer("Deseja importar o fechamento do exercício anterior ?", "Não");
        WillAnswer("Considerar os lançamentos de encerramento no relatório ?", "Sim");
        WillAnswer("Validar informações do XMLs gerados ?", "Sim");
        WhileNextMessage([&] {
            for (const QProgressBar* barra : Janela().findChildren<QProgressBar*>())
                EXPECT_EQ(barra->value(), barra->maximum());
        });
        Click("Gerar Anexos");
        EXPECT_THAT(Mensagens(), HasSubstr("XMLs individuais dos anexos gerados com sucesso!"));
        const auto* arquivos = Find<ui::TZUVADBGridConsulta>("lstArqs");
        EXPECT_THAT(Cortados(arquivos, "STATUS"), testing::IsEmpty());
        EXPECT_THAT(SemAlturaParaOTexto(arquivos, "DESCRICAO"), testing::IsEmpty());
        EXPECT_EQ(arquivos->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(Find<QLabel>("LabArqATU")->text(), "Validação concluída: nenhuma inconsistência.");
        for (const char* nome : {"LabRegAtu", "LabArqATU"}) {
            const auto* rotulo = Find<QLabel>(nome);
            EXPECT_LE(rotulo->heightForWidth(rotulo->width()), rotulo->height()) << nome;
            EXPECT_LE(rotulo->mapTo(&Janela(), QPoint(rotulo->width(), 0)).x(), Janela().width()) << nome;
        }
        Screenshot(QString("bg_gerado_%1").arg(tipo).toLower());
        // A status set as an annex is saved widens its column.
        AbreNaDigitacao(digitado);
        Click("Salvar");
        TakeMessages();
        auto* lista = Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
        EXPECT_FALSE(lista->Model().Rows()[LinhaDe(lista, "NUMERO", digitado)].Text("STATUS").isEmpty());
        EXPECT_THAT(Cortados(lista, "STATUS"), testing::IsEmpty());
        Screenshot(QString("bg_lista_%1").arg(tipo).toLower());
        // A name that its column cuts short, as XML 05's, shows whole under the pointer.
        const QStringList nomesCortados = Cortados(lista, "NOME");
        if (QString(digitado) == "05") {
            EXPECT_FALSE(nomesCortados.isEmpty());
        }
        for (const QString& nome : nomesCortados) {
            const int linha = LinhaDe(lista, "NOME", nome);
            const QRect celula = lista->visualRect(lista->model()->index(linha, lista->Model().ColumnOf("NOME")));
            QHelpEvent dica(QEvent::ToolTip, celula.center(), lista->viewport()->mapToGlobal(celula.center()));
            QApplication::sendEvent(lista->viewport(), &dica);
            EXPECT_EQ(QToolTip::text(), nome);
        }
        Click("Sair (Esc)");
    }
}

// The consolidated balance's per-unit choice stands out in red, as the entity's name and court type do; "Sem
// Movimento" keeps the text colour of the page.
TEST_F(TelaDoBalanco, PorUnidadeGestoraEmVermelho) {
    Start();
    Click("Balanço Geral/Balanço Geral");
    Type("EmpresaEdit", "1");
    Press(Qt::Key_Tab);
    const auto vermelho = [](const QWidget* controle) {
        const QColor cor = controle->palette().color(QPalette::WindowText);
        return cor.red() > 150 && cor.green() < 80 && cor.blue() < 80;
    };
    EXPECT_TRUE(vermelho(Find<QLabel>("Prefeitura Municipal de Serra do Ipê")));
    EXPECT_FALSE(vermelho(Find<QCheckBox>("Sem Movimento")));
    Select("Tipo de Geração", "BALANCETE-CONSOLIDADO");
    const auto* porUnidade = Find<QCheckBox>("XML consolidado por unidade gestora");
    ASSERT_TRUE(porUnidade->isVisible());
    EXPECT_TRUE(vermelho(porUnidade));
}

// A tab clicked from the entity's code takes the user back to the generation page while the code is blank or new,
// and the tab bar goes back with the page; once the entity is taken, each tab opens its own page.
TEST_F(TelaDoBalanco, AbaEPaginaFicamJuntasQuandoOCodigoDaEntidadeSeDeixaPorUmaAba) {
    Start();
    Click("Balanço Geral/Balanço Geral");
    auto* paginas = Janela().findChild<QTabWidget*>("PaginasDoBalanco");
    ASSERT_NE(paginas, nullptr);
    // The tab that the bar shows chosen, and the page in view.
    const auto emVista = [&] {
        QString mostrada;
        for (int pagina = 0; pagina < paginas->count(); ++pagina)
            if (paginas->widget(pagina)->isVisible())
                mostrada = paginas->tabText(pagina);
        return (paginas->tabText(paginas->tabBar()->currentIndex()) + " / " + mostrada).toStdString();
    };
    Click("Nota Explicativa");
    EXPECT_THAT(Mensagens(), HasSubstr("Informe o código da empresa"));
    EXPECT_EQ(emVista(), "Geração de Arquivos / Geração de Arquivos");
    Type("EmpresaEdit", "1");
    Click("Nota Explicativa");
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(emVista(), "Geração de Arquivos / Geração de Arquivos");
    EXPECT_TRUE(std::ranges::any_of(Janela().findChildren<QLabel*>(), [](const QLabel* rotulo) {
        return rotulo->text().contains("BG_TCE_BALANCETE-ISOLADO_0001.xml");
    }));
    for (const char* aba : {"Nota Explicativa", "Validações", "Geração de Arquivos"}) {
        Click(aba);
        EXPECT_EQ(emVista(), std::string(aba) + " / " + aba);
    }
}

// The folder's label names the annual file that the balance chosen writes, and the general name until there is one.
TEST_F(TelaDoBalanco, RotuloDaPastaNomeiaOArquivoDoBalancoEscolhido) {
    Start();
    Click("Balanço Geral/Balanço Geral");
    const auto rotulo = [&] {
        for (const QLabel* texto : Janela().findChildren<QLabel*>())
            if (texto->isVisible() && texto->text().startsWith("Caminho de geração do arquivo"))
                return texto->text().toStdString();
        return std::string();
    };
    EXPECT_EQ(rotulo(), R"(Caminho de geração do arquivo (BG_TCE_ANUAL.xml) - Exemplo: C:\TEMP\)");
    Type("EmpresaEdit", "1");
    Press(Qt::Key_Tab);
    EXPECT_EQ(rotulo(), R"(Caminho de geração do arquivo (BG_TCE_BALANCETE-ISOLADO_0001.xml) - Exemplo: C:\TEMP\)");
    Select("Tipo de Geração", "BALANCETE-CONSOLIDADO");
    EXPECT_EQ(rotulo(), R"(Caminho de geração do arquivo (BG_TCE_BALANCETE-CONSOLIDADO_0000.xml) - Exemplo: C:\TEMP\)");
    Select("Tipo de Geração", "BALANCETE-ISOLADO");
    EXPECT_EQ(rotulo(), R"(Caminho de geração do arquivo (BG_TCE_ANUAL.xml) - Exemplo: C:\TEMP\)");
}

// F7 brings out the "Nota Explicativa" button after "Parâmetros", which does nothing; the legend ends in "...".
TEST_F(TelaDoBalanco, F7MostraOBotaoNotaExplicativaQueNadaFaz) {
    Start();
    Click("Balanço Geral/Balanço Geral");
    const auto* contaErros = Find<QLabel>("LabContaErros");
    EXPECT_EQ(contaErros->text(), "...");
    EXPECT_GT(contaErros->x(), Find<QLabel>("Nenhuma Informação")->x());
    EXPECT_FALSE(IsShown("BtnNotaExplicativa"));
    Press(Qt::Key_F7);
    auto* nota = Find<QPushButton>("BtnNotaExplicativa");
    EXPECT_EQ(nota->text(), "Nota Explicativa");
    const auto* parametros = Find<QPushButton>("Parâmetros");
    EXPECT_GT(nota->mapToGlobal(QPoint()).x(), parametros->mapToGlobal(QPoint()).x());
    EXPECT_EQ(nota->mapToGlobal(QPoint()).y(), parametros->mapToGlobal(QPoint()).y());
    Screenshot("bg_nota_explicativa_f7");
    // The screen opens on the entity's code, and a button of the screen leaves it blank.
    Click("BtnNotaExplicativa");
    EXPECT_EQ(Mensagens(), "Informe o código da empresa");
    EXPECT_TRUE(IsShown("BtnNotaExplicativa"));
    EXPECT_TRUE(IsShown("lstArqs"));
}

// After a run the focus is on what it did, the list or the validations: the Enter that dismisses its message, held a
// moment, and the next one leave the screen open there.
TEST_F(TelaDoBalanco, EnterDepoisDoResgateNaoFechaATela) {
    Start();
    AbreConsolidado();
    WillAnswer("Validar informações do XMLs gerados ?", "Não");
    PressInNextMessage(Qt::Key_Return);
    Click("Resgatar Anexos");
    EXPECT_THAT(TakeMessages(), testing::SizeIs(1));
    auto* lista = Find<QWidget>("lstArqs");
    EXPECT_EQ(QApplication::focusWidget(), lista);
    Repeat(Qt::Key_Return);
    Release(Qt::Key_Return);
    Press(Qt::Key_Return);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), lista);

    WillAnswer("Validar informações do XMLs gerados ?", "Sim");
    PressInNextMessage(Qt::Key_Return);
    Click("Resgatar Anexos");
    EXPECT_THAT(TakeMessages(), testing::SizeIs(1));
    Release(Qt::Key_Return);
    auto* validacoes = Find<QPlainTextEdit>("BGMemoValidacoes");
    EXPECT_FALSE(validacoes->toPlainText().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), validacoes);
    Screenshot("bg_validacoes_depois_do_enter");
}

// A line of the generation list asks first, in a narrow dialog whose "Regerar XML" shows the hand; "Sair" leaves
// the line alone, "Regerar XML" computes its annex again.
TEST_F(TelaDoBalanco, LinhaDaGeracaoPerguntaSeRegeraOAnexo) {
    Start();
    AbreConsolidado();
    WillAnswer("Validar informações do XMLs gerados ?", "Não");
    Click("Resgatar Anexos");
    TakeMessages();
    auto* lista = Find<ui::TZUVADBGridConsulta>("lstArqs");
    const int linha = LinhaDe(lista, "ARQUIVO", "BG_XML_07_0000.XML");
    ASSERT_GE(linha, 0);
    const auto escolha = [&](const char* botao) {
        InNextDialog([&, botao] {
            QWidget* dialogo = QApplication::activeModalWidget();
            ASSERT_TRUE(dialogo);
            EXPECT_EQ(dialogo->windowTitle(), "Escolha a Opção");
            EXPECT_EQ(dialogo->width(), NaFonte(200));
            EXPECT_TRUE(IsShown("O que deseja fazer ?"));
            const auto* regerar = Find<QPushButton>("Regerar XML");
            const auto* sair = Find<QPushButton>("Sair");
            EXPECT_EQ(regerar->mapTo(dialogo, QPoint()).x(), NaFonte(14));
            EXPECT_EQ(regerar->width(), NaFonte(80));
            EXPECT_EQ(regerar->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_EQ(sair->mapTo(dialogo, QPoint()).x(), NaFonte(115));
            EXPECT_EQ(sair->width(), NaFonte(50));
            EXPECT_EQ(sair->cursor().shape(), Qt::ArrowCursor);
            Screenshot("bg_escolha_a_opcao", dialogo);
            Click(botao);
        });
        ClickCell(lista, linha, "Anexos");
    };
    escolha("Sair");
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
    Execute("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO = 'BG_XML_07_0000.XML'");
    WillAnswer("Validar informações do XMLs gerados ?", "Não");
    escolha("Regerar XML");
    EXPECT_THAT(Mensagens(), HasSubstr("XMLs individuais dos anexos gerados"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = 'BG_XML_07_0000.XML'").Int(), 1);
}

// At 150 % on a 1366 x 768 display the screen's long title wraps and the side bar scrolls.
TEST_F(TelaDoBalanco, CabeNumaTelaDe1366x768A150PorCento) {
    Start();
    AbreConsolidado();
    for (const char* pagina : {"Geração de Arquivos", "Digitação", "Nota Explicativa", "Imprimir"}) {
        Click(pagina);
        ExpectFitsA1366x768DisplayAt150Percent(pagina);
    }
}

// In the room that 1366 x 768 leaves at 150 %, what shows a run's progress stays in view while it runs: the list of
// annexes gives way, not the bars, labels and clocks.
TEST_F(TelaDoBalanco, OProgressoFicaAVistaNumaTelaPequena) {
    Start();
    Janela().resize(910, 512);
    AbreConsolidado();
    // While a question of the run is on screen, in front of the window.
    const auto aVista = [&] {
        const auto* lista = Janela().findChild<ui::TZUVADBGridConsulta*>("lstArqs");
        const QWidget* corpo = lista->parentWidget();
        while (corpo && !qobject_cast<const QScrollArea*>(corpo))
            corpo = corpo->parentWidget();
        ASSERT_TRUE(corpo);
        const QWidget* janela = static_cast<const QScrollArea*>(corpo)->viewport();
        const QRect visivel = janela->rect();
        for (const char* nome :
             {"LabRegAtu", "ProgGeracaoAnexos", "LabArqATU", "ProgValidaAnexos", "Evinicio", "evtime", "Evfim"}) {
            const auto* controle = Janela().findChild<QWidget*>(nome);
            const QRect onde(controle->mapTo(janela, QPoint()), controle->size());
            EXPECT_TRUE(visivel.contains(onde)) << nome;
        }
        EXPECT_GE(lista->viewport()->height(), 3 * lista->verticalHeader()->defaultSectionSize());
    };
    WillAnswer("Deseja importar o fechamento do exercício anterior ?", "Não");
    WillAnswer("Considerar os lançamentos de encerramento no relatório ?", "Sim");
    WhileNextQuestion([&] {
        aVista();
        Screenshot("bg_progresso_durante", &Janela());
    });
    WillAnswer("Validar informações do XMLs gerados ?", "Não");
    Click("Gerar Anexos");
    TakeMessages();
}

TEST_F(TelaDoBalanco, SemPastaNemDiarioFinalizadoOsBloqueiosVaoParaAsValidacoes) {
    Execute("DELETE FROM FINAL");
    Start();
    Click("Balanço Geral/Balanço Geral");
    Select("Tipo de Geração", "BALANCETE-CONSOLIDADO");
    Type("EdCaminho", Output("nao_existe"));
    Click("Gerar Anexos");
    const QString memo = Find<QPlainTextEdit>("BGMemoValidacoes")->toPlainText();
    EXPECT_THAT(memo.toStdString(), HasSubstr("não encontrado ou inacessível!"));
    EXPECT_THAT(memo.toStdString(),
                HasSubstr("SELECT * FROM FINAL\nAnexos do Balanço - Diário não esta finalizado!!!"));
    EXPECT_TRUE(Find<QPlainTextEdit>("BGMemoValidacoes")->isVisible());
    Screenshot("bg_validacoes");
    EXPECT_TRUE(Arquivos().isEmpty());
    // Nothing ran: the generation's label still says so.
    EXPECT_EQ(Find<QLabel>("LabRegAtu")->text(), "....");
}

// The print of the validations, made from their page, heads them with the entity chosen.
TEST_F(TelaDoBalanco, AsValidacoesImpressasDaSuaPaginaTemAEntidade) {
    PrintedReports impressos;
    Start();
    Dm().SetImpressora(impressos);
    Click("Balanço Geral/Balanço Geral");
    Type("EmpresaEdit", "1");
    Press(Qt::Key_Tab);
    Type("EdCaminho", Output("nao_existe"));
    Click("Gerar Anexos");
    ASSERT_TRUE(Find<QPlainTextEdit>("BGMemoValidacoes")->isVisible());
    Click("Imprimir");
    ASSERT_FALSE(impressos.documents.empty());
    EXPECT_TRUE(Prints(impressos.Last(), "Prefeitura Municipal de Serra do Ipê (UG:0001)"));
}

// The screen opens on the entity's code. An annex opened after another asks whether to recompute with nothing of the
// other on screen: no page of its, no group button, no "Inserir" or "Excluir".
TEST_F(TelaDoBalanco, AbreNaEntidadeEOAnexoSeguinteNaoMostraOAnteriorAoPerguntar) {
    Start();
    Click("Balanço Geral/Balanço Geral");
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("EmpresaEdit"));
    // Leaving it blank for the side bar or the balance type, or closing the screen, asks nothing of the entity.
    Click("Sair (Esc)");
    Click("Balanço Geral/Balanço Geral");
    // The entity chosen in the search is taken at once.
    InNextDialog([&] { Click("Confirmar"); });
    Click("Consulta tabela de Entidades");
    EXPECT_TRUE(IsShown("Prefeitura Municipal de Serra do Ipê"));
    EXPECT_FALSE(Janela().findChild<ui::TZUVADBGridConsulta*>("ImprimirListView")->Model().Rows().IsEmpty());
    Select("Tipo de Geração", "BALANCETE-CONSOLIDADO");
    // Not stored yet, 16 is computed at once; then 15, with its two groups and their buttons.
    AbreNaDigitacao("16");
    AbreNaDigitacao("15");
    ASSERT_EQ(Find<QTabWidget>("DigitacaoAnexoRzPageControl")->count(), 2);
    ASSERT_TRUE(Find<QWidget>("gbQuadros")->isVisible());
    WhileNextQuestion([&] {
        auto* grupos = Janela().findChild<QTabWidget*>("DigitacaoAnexoRzPageControl");
        EXPECT_EQ(grupos->count(), 0);
        QStringList aVista;
        for (const QAbstractButton* botao : grupos->window()->findChildren<QAbstractButton*>())
            if (botao->isVisible() && QStringList({"&Inserir", "&Excluir", "G1", "G2"}).contains(botao->text()))
                aVista << botao->text();
        EXPECT_THAT(aVista, testing::IsEmpty());
        Screenshot("bg_pergunta_do_16", &Janela());
    });
    WillAnswer("BG_XML_16_0000.XML, já existe, deseja recalcular ?", "Não");
    AbreNaDigitacao("16");
    EXPECT_EQ(Find<QTabWidget>("DigitacaoAnexoRzPageControl")->count(), 1);
}

int LinhaDe(const ui::TZUVADBGridConsulta* grade, const QString& campo, const QString& inicio) {
    const Table& linhas = grade->Model().Rows();
    for (int linha = 0; linha < linhas.RowCount(); ++linha)
        if (linhas[linha].Text(campo).startsWith(inicio))
            return linha;
    return -1;
}

TEST_F(TelaDoBalanco, Anexo05DigitadoESalvoEOsImpressosDaLista) {
    Start();
    PrintedReports impressos;
    Dm().SetImpressora(impressos);
    AbreConsolidado();
    AbreNaDigitacao("05");
    auto* controle = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
    // A sum line is locked whole; a detail line only at its listed positions.
    const QAbstractItemModel* modelo = controle->model();
    EXPECT_FALSE(modelo->flags(modelo->index(1, 2)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(modelo->flags(modelo->index(2, 2)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(modelo->flags(modelo->index(2, 0)).testFlag(Qt::ItemIsEditable));
    // Each column takes its layout's width, in proportion to the program's font.
    const std::pair<const char*, int> leiaute[] = {{"Linha", 50},
                                                   {"Título", 350},
                                                   {"Apoio Financeiro (Lei nº 14.041/2020)", 200},
                                                   {"Aux. Finan. (LC nº 173/2020, art. 5, I, b)", 210},
                                                   {"Aux. Finan. (LC nº 173/2020, art. 5, II, b)", 210},
                                                   {"Rec. fed. vinc. ação orç. federal 21C0 (COVID-19)", 250},
                                                   {"Auxílio Cultura (Lei nº 14.017/2020)", 200},
                                                   {"Outros Recursos federais destinados ao COVID-19", 250},
                                                   {"Total de Recursos federais destinados ao COVID-19 (a)", 270},
                                                   {"Recursos estaduais destinados ao COVID-19 (b)", 250},
                                                   {"Recursos próprios destinados ao COVID-19 (c)", 250},
                                                   {"Total Geral (a + b + c)", 150}};
    std::vector<QString> esperadas;
    for (const auto& [legenda, largura] : leiaute)
        esperadas.push_back(QString("%1=%2").arg(QString::fromUtf8(legenda)).arg(NaFonte(largura)));
    EXPECT_EQ(Larguras(controle), esperadas);
    // Every title of a line fits its column.
    const int titulo = controle->Model().ColumnOf("TITULO");
    for (int linha = 0; linha < controle->model()->rowCount(); ++linha)
        EXPECT_LT(controle->fontMetrics().horizontalAdvance(modelo->index(linha, titulo).data().toString()),
                  controle->columnWidth(titulo))
            << linha;
    ClickCell(controle, 2, "Apoio Financeiro (Lei nº 14.041/2020)");
    Type("4321");
    Press(Qt::Key_Period, Qt::KeypadModifier);
    Type("98");
    Press(Qt::Key_Return);
    Screenshot("bg_digitacao");
    Click("Salvar");
    EXPECT_EQ(Mensagens(), "Dados salvos com sucesso.");
    EXPECT_EQ(LOAD_XML_DB(Dm().Conexao(), "BG_XML_05_G1_0000.XML")->operator[](2).Money("VALORCOLUNA1"),
              Currency::FromCents(432198));
    EXPECT_TRUE(RowsOf(Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView")).join("\n").contains("|Sucesso"));

    Click("Imprimir");
    auto* impressao = Find<ui::TZUVADBGridConsulta>("ImprimirListView");
    EXPECT_EQ(LinhaDe(impressao, "ARQUIVO", "BG_XML_188_"), LinhaDe(impressao, "ARQUIVO", "BG_XML_18_") + 1)
        << "the list goes by document";
    EXPECT_EQ(LinhaDe(impressao, "ARQUIVO", "BG_XML_14b_"), LinhaDe(impressao, "ARQUIVO", "BG_XML_14_") + 1);
    for (const char* documento : {"BG_XML_05_0000.XML", "BG_XML_188_0000.XML"}) {
        const size_t antes = impressos.documents.size();
        ClickCell(impressao, LinhaDe(impressao, "ARQUIVO", documento), "Anexos");
        EXPECT_EQ(impressos.documents.size(), antes + 1) << documento;
    }
    ClickCell(impressao, LinhaDe(impressao, "ARQUIVO", "BG_XML_25_0000.XML"), "Anexos");
    EXPECT_EQ(Mensagens(), "Relatório indisponível");
    Screenshot("bg_imprimir");
    Click("Conferir dados do XML");
    Select("Anexo", "XML 247 - Subanexo do Demonstrativo da Dívida Flutuante");
    Screenshot("bg_conferir");
    Click("Nota Explicativa");
    Select(
        "Anexos",
        QString::fromUtf8(
            "XML 05 - Subanexo 4.1 COVID-19 - Programa de Trabalho de Governo por Órgão, Funções, Subfunções, Projetos e "
            "Atividades conforme o vínculo do recurso (Digitado)"));
    EXPECT_THAT(Find<QTextBrowser>("NotaExplicativaDBRichEdit")->toPlainText().toStdString(),
                HasSubstr("Recursos da COVID-19"));
    // Where the suite's note editor is missing, the page still says where the notes come from.
    EXPECT_TRUE(
        IsShown("As notas explicativas são escritas no editor de notas do ZUVA (BELVARINEDITOR.EXE, na pasta "
                "deste programa) e ficam guardadas no banco de dados, de onde esta página as mostra e as leva ao "
                "XML e aos relatórios."));
    Screenshot("bg_nota");
}

// While the note editor is open the screen shows that it waits for it and shows the note as the editor stores it, and
// "Cancelar" ends the wait, leaving the editor running.
TEST_F(TelaDoBalanco, AEsperaPeloEditorDeNotasSeMostraECancelarAEncerra) {
    if (!QFile::exists("/bin/sh") || !QDir("/proc").exists())
        GTEST_SKIP() << "no /bin/sh or /proc";
    // The program finds the editor beside itself; the one that runs is a shell under its name, already open.
    const QString aoLado = QDir(QCoreApplication::applicationDirPath()).filePath("BELVARINEDITOR.EXE");
    ASSERT_FALSE(QFile::exists(aoLado));
    WriteFileSafely(aoLado, "");
    const auto tira = qScopeGuard([&] { QFile::remove(aoLado); });
    QDir().mkpath(Output("editor"));
    const QString editor = Output("editor/BELVARINEDITOR.EXE");
    ASSERT_TRUE(QFile::copy("/bin/sh", editor));
    QProcess aberto;
    aberto.start(editor, {"-c", "sleep 60"});
    ASSERT_TRUE(aberto.waitForStarted());
    const auto fecha = qScopeGuard([&] {
        aberto.kill();
        aberto.waitForFinished();
    });

    Start();
    AbreIsolado("1");
    Click("Nota Explicativa");
    const auto* anexos = Find<QComboBox>("AnexosComboBox");
    const int primeiro = anexos->findText("XML 02 - ", Qt::MatchStartsWith);
    ASSERT_GE(primeiro, 0);
    Select("Anexos", anexos->itemText(primeiro));
    Click("BtnNota");
    DuringNextJob([&] {
        WaitUntil([&] { return IsShown("Aguardando o fechamento do editor de notas..."); });
        Execute("UPDATE DOCUMENTOS_RTF SET RTF = 'Gravado pelo editor' WHERE TIPO = 1000 AND CHAVE = '202012101'");
        WaitUntil(
            [&] { return Find<QTextBrowser>("NotaExplicativaDBRichEdit")->toPlainText() == "Gravado pelo editor"; });
        Screenshot("bg_nota_esperando_o_editor");
        EXPECT_FALSE(Find<QPushButton>("Sair (Esc)")->isEnabled());
        Click("Cancelar");
    });
    Click("Editar Nota Explicativa");
    EXPECT_EQ(Mensagens(), "");
    EXPECT_FALSE(IsShown("Aguardando o fechamento do editor de notas..."));
    EXPECT_EQ(aberto.state(), QProcess::Running);
    Click("Geração de Arquivos");
    EXPECT_TRUE(IsShown("lstArqs"));
}

// "Fechar", another annex of the list or leaving the screen saves or drops what was typed since "Salvar" as the user
// says; with nothing typed they ask nothing.
TEST_F(TelaDoBalanco, FecharPerguntaAntesDePerderOQueFoiDigitado) {
    Start();
    AbreConsolidado();
    AbreNaDigitacao("05");
    Click("Fechar");
    EXPECT_FALSE(IsShown("DBGridDigitacao1"));

    AbreNaDigitacao("05");
    auto* grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
    const auto guardado = [&] {
        const std::optional<Table> documento = LOAD_XML_DB(Dm().Conexao(), "BG_XML_05_G1_0000.XML");
        return documento ? (*documento)[2].Money("VALORCOLUNA1") : Currency();
    };
    const auto digita = [&](const char* valor) {
        ClickCell(grade, 2, "Apoio Financeiro (Lei nº 14.041/2020)");
        Type(valor);
        Press(Qt::Key_Return);
    };
    const Currency antes = guardado();
    digita("15");
    WillAnswer("ainda não foram salvos", "Cancelar");
    Click("Fechar");
    ASSERT_TRUE(IsShown("DBGridDigitacao1"));
    EXPECT_EQ(grade->Model().Rows()[2].Money("VALORCOLUNA1"), Currency::FromCents(1500));
    WillAnswer("ainda não foram salvos", "Descartar");
    Click("Fechar");
    EXPECT_FALSE(IsShown("DBGridDigitacao1"));
    EXPECT_EQ(guardado(), antes);
    EXPECT_NE(antes, Currency::FromCents(1500));

    // Left by the side bar, the annex is saved as "Salvar" saves it.
    AbreNaDigitacao("05");
    grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
    digita("16");
    Click("Geração de Arquivos");
    WillAnswer("ainda não foram salvos", "Salvar");
    Click("Orçamento Programa/Gerar XML");
    EXPECT_THAT(TakeMessages(), ElementsAre("Dados salvos com sucesso."));
    EXPECT_TRUE(IsShown("edtCaminho"));
    EXPECT_EQ(guardado(), Currency::FromCents(1600));
}

// "Cancelar" to the question of another annex of the list keeps the annex open, and the list's highlight on it: the
// "Salvar" that follows saves the annex that the highlight names.
TEST_F(TelaDoBalanco, ODestaqueDaListaSegueOAnexoAberto) {
    Start();
    AbreConsolidado();
    AbreNaDigitacao("05");
    ClickCell(Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1"), 2, "Apoio Financeiro (Lei nº 14.041/2020)");
    Type("15");
    Press(Qt::Key_Return);
    auto* lista = Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
    WillAnswer("ainda não foram salvos", "Cancelar");
    ClickCell(lista, LinhaDe(lista, "NUMERO", "34"), "Nome");
    EXPECT_EQ(lista->CurrentIndex(), LinhaDe(lista, "NUMERO", "05"));
    EXPECT_TRUE(IsShown("DBGridDigitacao1"));
    Screenshot("bg_destaque_do_aberto");
    Click("Salvar");
    EXPECT_EQ(Mensagens(), "Dados salvos com sucesso.");
    EXPECT_EQ((*LOAD_XML_DB(Dm().Conexao(), "BG_XML_05_G1_0000.XML"))[2].Money("VALORCOLUNA1"),
              Currency::FromCents(1500));
}

// In the lists of groups 2 to 9 the keys insert and delete only while both buttons show.
TEST_F(TelaDoBalanco, NosGruposDe2a9AsTeclasSoAgemComOsDoisBotoes) {
    Start();
    AbreConsolidado();
    AbreNaDigitacao("05");
    Find<QTabWidget>("DigitacaoAnexoRzPageControl")->setCurrentIndex(1);
    ASSERT_TRUE(IsShown("Inserir") && IsShown("Excluir"));
    auto* grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao2");
    const int antes = grade->model()->rowCount();
    grade->setFocus();
    Press(Qt::Key_Insert);
    ASSERT_EQ(grade->model()->rowCount(), antes + 1);
    auto* inserir = Find<QPushButton>("Inserir");
    inserir->hide();
    grade->setFocus();
    Press(Qt::Key_Delete);
    Press(Qt::Key_Insert);
    EXPECT_EQ(grade->model()->rowCount(), antes + 1);
    inserir->show();
    WillAnswer("Deseja excluir o registro selecionado ?", "Sim");
    grade->setFocus();
    Press(Qt::Key_Delete);
    EXPECT_EQ(grade->model()->rowCount(), antes);
}

// Another balance or entity chosen on the first page reloads the lists: the annex being typed is saved first, or, when
// the user stays with it, stays open with what was typed, and the choice goes back to the one that the lists and the
// annex are of.
TEST_F(TelaDoBalanco, OutroBalancoNaoPerdeOQueFoiDigitado) {
    Start();
    AbreConsolidado();
    const QStringList impressos = Impressos();
    AbreNaDigitacao("05");
    const QStringList digitados = RowsOf(Find<QTableView>("DigitacaoRzListView"));
    auto* grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
    ClickCell(grade, 2, "Apoio Financeiro (Lei nº 14.041/2020)");
    Type("17");
    Press(Qt::Key_Return);
    Click("Geração de Arquivos");
    WillAnswer("ainda não foram salvos", "Cancelar");
    Select("Tipo de Geração", "BALANCETE-ISOLADO");
    EXPECT_THAT(TakeMessages(), ElementsAre());
    EXPECT_TRUE(IsShown("DBGridDigitacao1"));
    EXPECT_EQ(grade->Model().Rows()[2].Money("VALORCOLUNA1"), Currency::FromCents(1700));
    EXPECT_EQ(RowsOf(Find<QTableView>("DigitacaoRzListView")), digitados);
    EXPECT_EQ(Impressos(), impressos);
    Click("Geração de Arquivos");
    EXPECT_EQ(Find<QComboBox>("Tipo de Geração")->currentText(), "BALANCETE-CONSOLIDADO");

    Click("Geração de Arquivos");
    WillAnswer("ainda não foram salvos", "Salvar");
    Select("Tipo de Geração", "BALANCETE-ISOLADO");
    EXPECT_THAT(TakeMessages(), ElementsAre("Dados salvos com sucesso."));
    Click("Geração de Arquivos");
    EXPECT_EQ(Find<QComboBox>("Tipo de Geração")->currentText(), "BALANCETE-ISOLADO");
    EXPECT_FALSE(IsShown("DBGridDigitacao1"));
    const std::optional<Table> documento = LOAD_XML_DB(Dm().Conexao(), "BG_XML_05_G1_0000.XML");
    ASSERT_TRUE(documento);
    EXPECT_EQ((*documento)[2].Money("VALORCOLUNA1"), Currency::FromCents(1700));
}

TEST_F(TelaDoBalanco, OutraEntidadeNaoPerdeOQueFoiDigitado) {
    const QString nome1 = Scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1").Text().trimmed();
    const QString nome2 = Scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 2").Text().trimmed();
    Start();
    auto* grade = NovaLinhaDoBalancoFinanceiro();
    Type("18");
    Press(Qt::Key_Return);
    const QStringList digitados = RowsOf(Find<QTableView>("DigitacaoRzListView"));
    const QStringList impressos = Impressos();
    Click("Geração de Arquivos");
    Type("EmpresaEdit", "2");
    WillAnswer("ainda não foram salvos", "Cancelar");
    Press(Qt::Key_Tab);
    EXPECT_THAT(TakeMessages(), ElementsAre());
    EXPECT_TRUE(IsShown("DBGridDigitacao12"));
    EXPECT_EQ(grade->Model().Rows()[0].Text("FONCODIGO"), "18");
    EXPECT_EQ(RowsOf(Find<QTableView>("DigitacaoRzListView")), digitados);
    EXPECT_EQ(Impressos(), impressos);
    Click("Geração de Arquivos");
    EXPECT_EQ(Find<QLineEdit>("EmpresaEdit")->text(), "1");
    EXPECT_TRUE(IsShown(nome1));

    Type("EmpresaEdit", "2");
    WillAnswer("ainda não foram salvos", "Descartar");
    Press(Qt::Key_Tab);
    EXPECT_FALSE(IsShown("DBGridDigitacao12"));
    EXPECT_NE(Impressos(), impressos);
    Click("Geração de Arquivos");
    EXPECT_TRUE(IsShown(nome2));
}

// The court-ordered payments are typed in the order of the user's own line number, whatever their court orders.
TEST_F(TelaDoBalanco, Anexo33AbreNaOrdemDaLinhaDoUsuario) {
    Start();
    AbreConsolidado();
    AbreNaDigitacao("33");
    QStringList linhas;
    for (const Row& linha : Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1")->Model().Rows())
        linhas << linha.Text("LINHA_NUMERO") + " " + linha.Text("NUMERO_PRECATORIO");
    EXPECT_EQ(linhas, QStringList({"1 9/2019", "2 10/2018", "3 0001234-56.2017.8.12.0019"}));
    Screenshot("bg_digitacao_33");
}

// The typed debt-collection annex opens with the three groups the books hold, each in its own grid, line by line.
TEST_F(TelaDoBalanco, Anexo26AbreOsTresGruposGuardados) {
    Start();
    AbreConsolidado();
    AbreNaDigitacao("26");
    TakeMessages();
    auto* grupos = Find<QTabWidget>("DigitacaoAnexoRzPageControl");
    ASSERT_EQ(grupos->count(), 3);
    for (int grupo = 1; grupo <= 3; ++grupo) {
        SCOPED_TRACE(grupo);
        grupos->setCurrentIndex(grupo - 1);
        const Table guardado = *LOAD_XML_DB(Dm().Conexao(), QString("BG_XML_26_G%1_0000.XML").arg(grupo));
        ASSERT_FALSE(guardado.IsEmpty());
        QStringList esperadas;
        for (const Row& linha : guardado)
            esperadas << linha.Text("LINHA_NUMERO") + " " + linha.Text("LINHA_DESCRICAO");
        QStringList mostradas;
        for (const Row& linha : Find<ui::TZUVADBGridConsulta>(QString("DBGridDigitacao%1").arg(grupo))->Model().Rows())
            mostradas << linha.Text("LINHA_NUMERO") + " " + linha.Text("LINHA_DESCRICAO");
        EXPECT_EQ(mostradas, esperadas);
        Screenshot(QString("bg_digitacao_26_g%1").arg(grupo));
    }
}

// The budget margin, not stored yet, is computed on opening, retyped in the grid, and saved with its totals and shares.
TEST_F(TelaDoBalanco, Anexo10CalculadoRedigitadoESalvoComOsTotais) {
    Start();
    AbreConsolidado();
    AbreNaDigitacao("10");
    TakeMessages();
    auto* controle = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
    ASSERT_EQ(controle->model()->rowCount(), 18);
    const int linha3 = LinhaDe(controle, "LINHA", "3");
    ASSERT_EQ(controle->Model().Rows()[linha3].Int("LINHA"), 3);
    const Currency antes = controle->Model().Rows()[linha3].Money("VALOR");
    // A sum line is locked; a detail line's value is open.
    const QAbstractItemModel* modelo = controle->model();
    const int valor = controle->Model().ColumnOf("VALOR");
    EXPECT_FALSE(modelo->flags(modelo->index(LinhaDe(controle, "LINHA", "1"), valor)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(modelo->flags(modelo->index(linha3, valor)).testFlag(Qt::ItemIsEditable));
    ClickCell(controle, linha3, "Valor");
    const QStringList digitado = FormatNumber(antes + 1000_brl, "0.00").split(',');
    Type(digitado[0]);
    Press(Qt::Key_Period, Qt::KeypadModifier);
    Type(digitado[1]);
    Press(Qt::Key_Return);
    Screenshot("bg_digitacao_10");
    Click("Salvar");
    EXPECT_EQ(Mensagens(), "Dados salvos com sucesso.");
    const Table guardado = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_10_0000.XML");
    const auto v = [&](int linha) { return guardado.Find({{"LINHA", linha}})->Money("VALOR"); };
    EXPECT_EQ(v(3), antes + 1000_brl);
    EXPECT_EQ(v(1), v(2) + v(3) + v(4) + v(5));
    EXPECT_EQ(v(11), v(1) - v(6));
    EXPECT_EQ(v(17), v(11));
    EXPECT_EQ(v(18), v(16) - v(17));
    EXPECT_NEAR(guardado.Find({{"LINHA", 17}})->Real("PERCENTUAL"), 100 * v(17).ToDouble() / v(12).ToDouble(), 5e-5);
}

// The colour that a grid paints a cell in, off its text.
QColor CorDaCelula(ui::TZUVADBGridConsulta* grade, int linha, const QString& campo) {
    const QModelIndex celula = grade->model()->index(linha, grade->Model().ColumnOf(campo));
    grade->scrollTo(celula);
    const QRect area = grade->visualRect(celula);
    const QImage imagem = grade->viewport()->grab().toImage();
    const QPointF ponto = QPointF(area.left() + 2, area.top() + 2) * imagem.devicePixelRatio();
    return imagem.pixelColor(ponto.toPoint());
}

// How much of a cell its text inks: bold letters ink more of it than the same letters drawn plain.
int TintaDaCelula(ui::TZUVADBGridConsulta* grade, int linha, const QString& campo) {
    const QModelIndex celula = grade->model()->index(linha, grade->Model().ColumnOf(campo));
    grade->scrollTo(celula);
    const qreal escala = grade->devicePixelRatioF();
    const QRect area = grade->visualRect(celula).adjusted(2, 2, -2, -2);
    const QImage imagem = grade->viewport()->grab(area).toImage();
    int escuros = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            escuros += qGray(imagem.pixel(x, y)) < 96 ? 1 : 0;
    return static_cast<int>(escuros / (escala * escala));
}

// Odd records in the darker tone, what may not change in sky blue, the cell being typed in orange, in bold where it
// may not change; closed, the list shows the annex's state beside its name.
TEST_F(TelaDoBalanco, AsGradesDaDigitacaoPintamLinhasTravasECelulaAtual) {
    Start();
    AbreConsolidado();
    AbreNaDigitacao("10");
    TakeMessages();
    auto* grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
    const int soma = LinhaDe(grade, "LINHA", "1");
    const int linha3 = LinhaDe(grade, "LINHA", "3");
    const int linha4 = LinhaDe(grade, "LINHA", "4");
    ASSERT_EQ(std::vector({soma, linha3, linha4}), std::vector({0, 2, 3}));
    ClickCell(grade, linha4, "Título");
    EXPECT_EQ(CorDaCelula(grade, soma, "VALOR"), QColor(166, 202, 240));
    EXPECT_EQ(CorDaCelula(grade, linha3, "VALOR"), QColor(239, 239, 230));
    EXPECT_EQ(CorDaCelula(grade, linha4, "VALOR"), QColor(247, 247, 239));
    EXPECT_EQ(CorDaCelula(grade, linha4, "DESCRICAO"), QColor(255, 182, 108));
    ClickCell(grade, linha3, "Valor");
    EXPECT_EQ(CorDaCelula(grade, linha3, "VALOR"), QColor(255, 182, 108));
    EXPECT_EQ(CorDaCelula(grade, linha4, "DESCRICAO"), QColor(166, 202, 240));
    // A locked cell in the focus is orange too, and its text bold.
    const int simples = TintaDaCelula(grade, soma, "VALOR");
    ASSERT_GT(simples, 0);
    ClickCell(grade, soma, "Valor");
    EXPECT_EQ(CorDaCelula(grade, soma, "VALOR"), QColor(255, 182, 108));
    EXPECT_GT(TintaDaCelula(grade, soma, "VALOR"), simples * 6 / 5);
    ClickCell(grade, linha3, "Valor");
    EXPECT_EQ(TintaDaCelula(grade, soma, "VALOR"), simples);

    Click("Fechar");
    auto* lista = Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
    const Row& anexo10 = lista->Model().Rows()[LinhaDe(lista, "NUMERO", "10")];
    EXPECT_EQ(anexo10.Text("STATUS"), "Sucesso");
    EXPECT_EQ(anexo10.Int("SITUACAO"), 1);
    Screenshot("bg_digitacao_lista");
}

// The revenue's import names its file's kind beside its field, and "Layout" shows the file's layout in the grid's place
// until its own "Fechar".
TEST_F(TelaDoBalanco, Anexo19MostraOArquivoDaImportacaoESeuLayout) {
    Start();
    AbreConsolidado();
    AbreNaDigitacao("19");
    TakeMessages();
    EXPECT_EQ(Find<QLabel>("LbImportar")->text(), QString("Selecione o arquivo no formato txt para importação"));
    EXPECT_FALSE(IsShown("PanelLayout"));
    Click("Layout");
    EXPECT_TRUE(IsShown("PanelLayout"));
    EXPECT_FALSE(IsShown("DBGridDigitacao1"));
    EXPECT_THAT(TakeMessages(), ElementsAre());
    Screenshot("bg_digitacao_19_layout");
    Click("Fechar");
    EXPECT_FALSE(IsShown("PanelLayout"));
    EXPECT_TRUE(IsShown("DBGridDigitacao1"));
}

// A workbook that does not read: the box says so, with its "OK", and the annex closes as it was stored.
TEST_F(TelaDoBalanco, Anexo47ComPlanilhaIlegivelDizQueNaoLeuEFechaOAnexo) {
    Start();
    AbreIsolado("5");
    AbreNaDigitacao("47");
    TakeMessages();
    Screenshot("bg_digitacao_47");
    WriteFileSafely(Output("professores.xls"), "Matrícula;CPF;Nome\n7;52998224725;Ana\n");
    Type("EdImportar", Output("professores.xls"));
    WillAnswer("Confirma importação da planilha ?", "Sim");
    QStringList botoes;
    WhileNextMessage([&] {
        for (const QAbstractButton* botao : QApplication::activeModalWidget()->findChildren<QAbstractButton*>())
            if (botao->isVisible())
                botoes << botao->text();
    });
    Click("Importar");
    const QStringList mensagens = TakeMessages();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith("Não foi possível ler a planilha")) << mensagens[0].toStdString();
    EXPECT_EQ(botoes, QStringList{"OK"});
    EXPECT_FALSE(IsShown("DBGridDigitacao1"));
}

// Only the shares show four decimals; the amounts show as 1.234,56.
TEST_F(TelaDoBalanco, NaDigitacaoSoOPercentualTemQuatroCasas) {
    Start();
    AbreConsolidado();
    AbreNaDigitacao("10");
    TakeMessages();
    auto* grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
    const QAbstractItemModel* modelo = grade->model();
    const int linha17 = LinhaDe(grade, "LINHA", "17");
    const auto mostrado = [&](const char* campo) {
        return modelo->data(modelo->index(linha17, grade->Model().ColumnOf(campo))).toString().toStdString();
    };
    EXPECT_THAT(mostrado("PERCENTUAL"), testing::MatchesRegex(R"(-?[0-9]{1,3}(\.[0-9]{3})*,[0-9]{4})"));
    EXPECT_THAT(mostrado("VALOR"), testing::MatchesRegex(R"(-?[0-9]{1,3}(\.[0-9]{3})*,[0-9]{2})"));
    EXPECT_EQ(mostrado("VALOR"), FormatNumber(grade->Model().Rows()[linha17].Money("VALOR"), "#,##0.00").toStdString());
}

// The gazette number takes only the digits typed; the other characters are dropped as they are typed.
TEST_F(TelaDoBalanco, NumeroDoDiarioDoAnexo43SoAceitaDigitos) {
    // Annex 43 is the FUNDEB's own.
    Execute("UPDATE TABEMPRESA SET TIPO_TCE2 = '06' WHERE EMPRESA = 2");
    Start();
    AbreIsolado("2");
    AbreNaDigitacao("43");
    TakeMessages();
    auto* grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
    ASSERT_GT(grade->model()->rowCount(), 0);
    ClickCell(grade, 0, "Número do Diário Oficial");
    Type("12a/3");
    Press(Qt::Key_Return);
    EXPECT_EQ(grade->Model().Rows()[0].Text("NRODIARIO"), "123");
    ClickCell(grade, 0, "Ato Legal");
    Type("12a/3");
    Press(Qt::Key_Return);
    EXPECT_EQ(grade->Model().Rows()[0].Text("ATOLEGAL"), "12a/3");
    Screenshot("bg_digitacao_43");
}

class ProgramaDeTrabalho : public TelaDoBalanco {
protected:
    // Annex 188 computed from the books, its first group in front, with a row whose codes the tables hold.
    ui::TZUVADBGridConsulta* Abre188() {
        Start();
        AbreConsolidado();
        WillAnswer("BG_XML_188_G1_0000.XML, já existe, deseja recalcular", "Não");
        AbreNaDigitacao("188");
        TakeMessages();
        auto* grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
        if (grade->model()->rowCount() == 0) {
            Press(Qt::Key_Insert);
            const int linha = *grade->CurrentIndex();
            grade->Model().Set(linha, "FUNCAO", Funcoes().front());
            grade->Model().Set(linha, "SUBFUNCAO", Scalar("SELECT MIN(SUBFUNCAO) FROM TABSUBFUNCAO").Text());
        }
        return grade;
    }
    QStringList Funcoes() { return Lines("SELECT FUNCAO FROM TABFUNCAO ORDER BY FUNCAO"); }
    // Types into the cell and leaves it for the next column.
    void Digita(ui::TZUVADBGridConsulta* grade, int linha, const QString& coluna, const QString& texto) {
        ClickCell(grade, linha, coluna);
        Type(texto);
        Press(Qt::Key_Return);
        Press(Qt::Key_Right);
    }
};

// Leaving a column of an edited row whose function the table lacks opens the function search; the chosen code replaces
// the typed one.
TEST_F(ProgramaDeTrabalho, FuncaoDesconhecidaAbreAPesquisaAoSairDaColuna) {
    auto* grade = Abre188();
    const QString escolhida = Funcoes().last();
    QString titulo;
    InNextDialog([&] {
        titulo = QApplication::activeModalWidget()->windowTitle() + " | " + HeadersOf(Find<QTableView>());
        Screenshot("bg_188_pesquisa");
        Type("Localizar", escolhida);
        Click("Confirmar");
    });
    ASSERT_FALSE(Funcoes().contains("77"));
    Digita(grade, 0, "Função [F2]", "77");
    EXPECT_EQ(titulo, "Pesquisar Funções | Função|Nome");
    EXPECT_EQ(grade->Model().Rows()[0].Text("FUNCAO"), escolhida);
}

// Esc on a typing grid first drops what is being typed in a cell, then the row that Insert added while nothing is
// typed in it; only then is it the screen's "Sair (Esc)".
TEST_F(ProgramaDeTrabalho, EscNaGradeDesfazALinhaNovaAntesDeSairDaTela) {
    auto* grade = Abre188();
    const int linhas = grade->model()->rowCount();
    Press(Qt::Key_Insert);
    ASSERT_EQ(grade->model()->rowCount(), linhas + 1);
    const int nova = *grade->CurrentIndex();
    const Row inserida = grade->Model().Rows()[nova];
    ClickCell(grade, nova, "Função [F2]");
    Type(Funcoes().front());
    Press(Qt::Key_Escape);
    EXPECT_EQ(grade->Model().Rows()[nova], inserida);
    EXPECT_EQ(grade->model()->rowCount(), linhas + 1);
    Press(Qt::Key_Escape);
    EXPECT_EQ(grade->model()->rowCount(), linhas);
    EXPECT_EQ(Mensagens(), "");
    EXPECT_TRUE(IsShown("DBGridDigitacao1"));

    // A new row typed in stays, and Esc is the screen's.
    Press(Qt::Key_Insert);
    DigitaNaCelula(grade, *grade->CurrentIndex(), "Função [F2]", Funcoes().front());
    WillAnswer("Deseja salvar", "Cancelar");
    Press(Qt::Key_Escape);
    EXPECT_EQ(grade->model()->rowCount(), linhas + 1);
    EXPECT_TRUE(IsShown("DBGridDigitacao1"));
}

// Codes the tables do not hold refuse the save: the annex stays open to be corrected, its line as it stood.
TEST_F(ProgramaDeTrabalho, SalvarRecusadoDeixaOAnexoAbertoESuaLinhaComoEstava) {
    auto* grade = Abre188();
    auto* lista = Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
    const int linha = LinhaDe(lista, "NUMERO", "188");
    const QString antes = lista->Model().Rows()[linha].Text("STATUS");
    grade->Model().Set(0, "FUNCAO", "77");
    Click("Salvar");
    EXPECT_THAT(Mensagens(), HasSubstr("Atenção existem informações incorretas"));
    EXPECT_TRUE(grade->isVisible());
    EXPECT_EQ(lista->Model().Rows()[linha].Text("STATUS"), antes);
}

// An unknown subfunction opens its own search; cancelling it keeps what was typed.
TEST_F(ProgramaDeTrabalho, SubfuncaoDesconhecidaAbreSuaPesquisaECancelarGuardaODigitado) {
    auto* grade = Abre188();
    QString titulo;
    InNextDialog([&] {
        titulo = QApplication::activeModalWidget()->windowTitle();
        Click("Cancelar");
    });
    ASSERT_EQ(Scalar("SELECT COUNT(*) FROM TABSUBFUNCAO WHERE SUBFUNCAO = '777'").Int(), 0);
    Digita(grade, 0, "SubFunção [F3]", "777");
    EXPECT_EQ(titulo, "Pesquisar Subfunções");
    EXPECT_EQ(grade->Model().Rows()[0].Text("SUBFUNCAO"), "777");
}

// Known codes open nothing, whichever column is left; an unannounced search would fail the test.
TEST_F(ProgramaDeTrabalho, CodigosConhecidosNaoAbremAPesquisa) {
    auto* grade = Abre188();
    const QString conhecida = Funcoes().front();
    Digita(grade, 0, "Função [F2]", conhecida);
    Digita(grade, 0, "G1 - Especificação", "Manutenção");
    EXPECT_EQ(grade->Model().Rows()[0].Text("FUNCAO"), conhecida);
    EXPECT_EQ(grade->Model().Rows()[0].Text("DETALHE"), "Manutenção");
    Screenshot("bg_digitacao_188");
}

// The additional credits' amounts of annex 09 show in reais on the conference page.
TEST_F(TelaDoBalanco, ConferenciaDoAnexo09MostraOsCreditosEmReais) {
    GeraOsAnexosDoConsolidado();
    Click("Conferir dados do XML");
    Select("Anexo", "XML 09 - Anexo 29 - Demonstrativo de Abertura de Créditos Adicionais (Se Houver)");
    auto* grade = Find<ui::TZUVADBGridConsulta>("ConfXML1DBGrid");
    ASSERT_GT(grade->model()->rowCount(), 0);
    const Row& linha = grade->Model().Rows()[0];
    const QAbstractItemModel* modelo = grade->model();
    for (const char* campo : {"VLRDOTACAOINICIAL", "VLRINCISO1SUPERAVIT", "VLRDOTACAOFINAL"})
        EXPECT_EQ(modelo->data(modelo->index(0, grade->Model().ColumnOf(campo))).toString(),
                  "R$ " + FormatNumber(linha.Money(campo), "#,##0.00"))
            << campo;
    // The tab takes the document's name; the columns their widths; the rows the pale tones, the chosen one its own.
    auto* abas = Find<QTabWidget>("ConferirDadosXMLPaginas");
    EXPECT_EQ(abas->tabText(0), "BG_XML_09_0000.XML");
    EXPECT_EQ(abas->tabText(1), "");
    EXPECT_EQ(grade->columnWidth(grade->Model().ColumnOf("UNIDADEORC")), NaFonte(60));
    EXPECT_EQ(CorDaCelula(grade, 0, "UNIDADEORC"), QColor(247, 222, 156));
    if (grade->model()->rowCount() > 2) {
        EXPECT_EQ(CorDaCelula(grade, 1, "UNIDADEORC"), QColor(247, 247, 239));
        EXPECT_EQ(CorDaCelula(grade, 2, "UNIDADEORC"), QColor(239, 239, 230));
    }
    Screenshot("bg_conferir_09");

    // Shown again, the page empties the grids; the tab keeps the name of the annex it showed, and its choice.
    Click("Geração de Arquivos");
    Click("Conferir dados do XML");
    EXPECT_EQ(grade->model()->rowCount(), 0);
    EXPECT_EQ(abas->tabText(0), "BG_XML_09_0000.XML");
    EXPECT_EQ(abas->tabText(1), "");
    EXPECT_EQ(Find<QComboBox>("Anexo")->currentText(),
              "XML 09 - Anexo 29 - Demonstrativo de Abertura de Créditos Adicionais (Se Houver)");
    Screenshot("bg_conferir_de_novo");
}

// Annex 09's preview opens maximised, its page as wide as the window; another annex's opens as every print does.
TEST_F(TelaDoBalanco, AVisualizacaoDoAnexo09AbreMaximizadaNaLarguraDaPagina) {
    GeraOsAnexosDoConsolidado();
    Click("Imprimir");
    auto* impressao = Find<ui::TZUVADBGridConsulta>("ImprimirListView");
    struct Caso {
        const char* documento;
        bool naLargura;
    };
    for (const Caso caso : {Caso{"BG_XML_09_0000.XML", true}, Caso{"BG_XML_10_0000.XML", false}}) {
        bool aberta = false;
        InNextDialog([&] {
            aberta = true;
            const auto* pagina = Find<ui::PageView>();
            EXPECT_EQ(QApplication::activeModalWidget()->isMaximized(), caso.naLargura) << caso.documento;
            EXPECT_EQ(Find<QComboBox>("Zoom")->currentText(), caso.naLargura ? "Largura" : "100%") << caso.documento;
            // The paper's width in pixels at the zoom shown, beside the room that the view leaves between its margins.
            const int papel = qRound(pagina->Document().pages.front().size.width() * pagina->logicalDpiY() / 72.0 *
                                     pagina->Zoom() / 100);
            const int espaco = pagina->viewport()->width() - 2 * 16;
            if (caso.naLargura) {
                EXPECT_LE(papel, espaco) << caso.documento;
                EXPECT_GT(papel + papel / pagina->Zoom() + 2, espaco) << caso.documento;
                Screenshot("bg_visualizacao_09");
            } else {
                EXPECT_EQ(pagina->Zoom(), 100) << caso.documento;
            }
            Click("Fechar (Esc)");
        });
        ClickCell(impressao, LinhaDe(impressao, "ARQUIVO", caso.documento), "Anexos");
        EXPECT_TRUE(aberta) << caso.documento;
    }
}

TEST_F(TelaDoBalanco, Anexo01DigitadoNaTelaComecaPelosOficiaisEGuardaONovoResponsavel) {
    Execute("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO STARTING WITH 'BG_XML_01_'");
    const int entidade = Scalar("SELECT MIN(EMPRESA) FROM TABEMPRESA WHERE TIPO = 1").Int();
    Start();
    AbreConsolidado();
    Click("Digitação");
    auto* lista = Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
    EXPECT_EQ(LinhaDe(lista, "NUMERO", "188"), LinhaDe(lista, "NUMERO", "18") + 1) << "the list goes by caption";
    ClickCell(lista, LinhaDe(lista, "NUMERO", "01"), "Nome");
    EXPECT_THAT(Mensagens(), HasSubstr("* Controlador Interno (4323)."));
    auto* grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
    Screenshot("bg_digitacao_01_aberto");
    const int oficiais = grade->Model().Rows().RowCount();
    ASSERT_GT(oficiais, 0) << "the officers of the responsible entity";

    Click("Inserir");
    ASSERT_EQ(grade->Model().Rows().RowCount(), oficiais + 1);
    ClickCell(grade, oficiais, "Nr");
    Type("9");
    Press(Qt::Key_Return);
    ClickCell(grade, oficiais, "Nome");
    Type("Maria & Filhos");
    Press(Qt::Key_Return);
    ClickCell(grade, oficiais, "CPF");
    Type("529.982.247-25");
    Press(Qt::Key_Return);
    ClickCell(grade, oficiais, "Tipo de Responsável");
    Press(Qt::Key_Return);
    Select({}, "4 - Contador");
    ClickCell(grade, oficiais, "Cód.TCE do Tipo");
    Type("55");
    Press(Qt::Key_Return);
    Screenshot("bg_digitacao_01");
    Click("Salvar");
    EXPECT_EQ(Mensagens(), "Dados salvos com sucesso.");
    const std::optional<Table> guardado = LOAD_XML_DB(Dm().Conexao(), "BG_XML_01_0000.XML");
    ASSERT_TRUE(guardado);
    const Row* maria = guardado->Find({{"LINHA_NUMERO", 9}});
    ASSERT_TRUE(maria);
    EXPECT_EQ(maria->Text("LINHA_NOME"), "Maria & Filhos");
    EXPECT_EQ(maria->Text("LINHA_CARGO_TIPO"), "4 - Contador");
    EXPECT_EQ(maria->Text("LINHA_CARGO"), "55");
    EXPECT_EQ(maria->Int("ENTIDADE"), entidade);
    EXPECT_EQ(guardado->RowCount(), oficiais + 1);
    EXPECT_TRUE(RowsOf(lista).join("\n").contains("Cadastro dos Responsáveis (Digitado)|Sucesso"));

    // Opened again, the stored one is offered for re-synchronisation; No keeps what was typed.
    WillAnswer("deseja sincronizar dados dos responsáveis ?", "Não");
    ClickCell(lista, LinhaDe(lista, "NUMERO", "01"), "Nome");
    TakeMessages();
    EXPECT_EQ(Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1")->Model().Rows().RowCount(), oficiais + 1);
    Click("Fechar");
}

TEST_F(TelaDoBalanco, ParametroDoAmparoLegalFicaGuardadoEVaiParaAGeracao) {
    Start();
    AbreConsolidado();
    InNextDialog([&] {
        EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "PARÂMETROS");
        Type("Anexo 26 - Amparo Legal para anulações", "12342020");
        Screenshot("bg_parametros");
        Click("Fechar");
    });
    Click("Parâmetros");
    EXPECT_EQ(IniFile(Dm().Config().Arquivo(Pasta::Documentos, "parSTN.ini")).Text("BGMS", "AmparoLegal"), "1234/2020");
}

// A decree typed in part keeps the dialog open, and the one stored stays until a whole one or none is typed.
TEST_F(TelaDoBalanco, AmparoLegalIncompletoNaoFechaOsParametros) {
    Start();
    const QString ini = Dm().Config().Arquivo(Pasta::Documentos, "parSTN.ini");
    {
        IniFile parametros(ini);
        parametros.Set("BGMS", "AmparoLegal", "0007/2019");
        parametros.Save();
    }
    struct Caso {
        const char* digitado;
        const char* mostrado;
    };
    const Caso recusados[] = {{"12ab", "12__/____"},
                              {"122020", "1220/20__"},
                              {"00002020", "0000/2020"},
                              {"12341850", "1234/1850"},
                              {"////2020", "____/2020"}};
    AbreConsolidado();
    for (const Caso& caso : recusados) {
        InNextDialog([&] {
            Type("Anexo 26 - Amparo Legal para anulações", caso.digitado);
            Click("Fechar");
            EXPECT_THAT(TakeMessages(),
                        ElementsAre(QString("O \"Anexo 26 - Amparo Legal para anulações\" \"%1\" está incompleto: "
                                            "informe o número e o ano do decreto (9999/9999) ou apague-o.")
                                        .arg(caso.mostrado)))
                << caso.digitado;
            Press(Qt::Key_Escape);
            TakeMessages();
            EXPECT_EQ(IniFile(ini).Text("BGMS", "AmparoLegal"), "0007/2019") << caso.digitado;
            Type("Anexo 26 - Amparo Legal para anulações", "00072019");
            Click("Fechar");
        });
        Click("Parâmetros");
    }
    InNextDialog([&] {
        Type("Anexo 26 - Amparo Legal para anulações", "");
        Click("Fechar");
    });
    Click("Parâmetros");
    EXPECT_EQ(IniFile(ini).Text("BGMS", "AmparoLegal").remove(u'/'), "");
}

TEST_F(TelaDoBalanco, BalancoFinanceiroSemOAnoAnteriorEhDigitadoNaTabela) {
    const QString fonte = Scalar("SELECT FIRST 1 FONCODIGO FROM FONCODIGO ORDER BY FONCODIGO").Text();
    Start();
    auto* grade = NovaLinhaDoBalancoFinanceiro();
    Type(fonte);
    Press(Qt::Key_Return);
    DigitaNaCelula(grade, 0, "Arrecadação Orçamentária (a)", "150");
    DigitaNaCelula(grade, 0, "Dedução (b)", "20");
    EXPECT_THAT(RowsOf(grade), Contains(QString(fonte + "|150,00|20,00|130,00")));
    // The source takes its layout's width; the values, which have none, fit their captions and what was typed.
    EXPECT_THAT(Larguras(grade), Contains(QString("Fonte (Foncodigo) - F2=%1").arg(NaFonte(120))));
    for (int coluna = 1; coluna < grade->model()->columnCount(); ++coluna) {
        EXPECT_GE(grade->columnWidth(coluna), grade->horizontalHeader()->sectionSizeHint(coluna)) << coluna;
        EXPECT_GE(grade->columnWidth(coluna), grade->fontMetrics().horizontalAdvance("150,00")) << coluna;
    }
    Screenshot("bg_balanco_financeiro");
    Click("Salvar");
    EXPECT_EQ(Mensagens(), "Dados salvos com sucesso.");
    EXPECT_EQ(Scalar("SELECT SUM(VALOR_RECEITA - VALOR_DEDUCAO) FROM BGMS_XML12_ANEXO WHERE EMPRESA = 1 AND "
                     "EXERCICIO = 2019 AND FONCODIGO = :fonte",
                     {{"fonte", fonte}})
                  .Money(),
              Currency::FromInteger(130));
}

// Damaged values typed on the typing page of several annexes, one after the other, each in the first editable cell of
// its kind: letters in an amount (they do not enter), a day that the month lacks, a date that is no date, and a text
// longer than its field. A refused date names its cell and leaves what the cell held; what "Salvar" then stores of
// those cells, read back on the annex opened again, is what they showed.
TEST_F(TelaDoBalanco, ValoresDanificadosNaDigitacaoNaoChegamAoDocumento) {
    // Annex 43 is the FUNDEB's own.
    Execute("UPDATE TABEMPRESA SET TIPO_TCE2 = '06' WHERE EMPRESA = 2");
    Start();
    int tentados = 0;
    const auto danifica = [&](const char* numero, bool calculado) {
        AbreNaDigitacao(numero);
        EXPECT_EQ(Mensagens(), "") << numero;
        auto* grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
        const TableModel& modelo = grade->Model();
        std::map<FieldType, std::pair<int, int>> celulas;
        for (int linha = 0; linha < modelo.rowCount(); ++linha)
            for (int coluna = 0; coluna < modelo.columnCount(); ++coluna)
                if (modelo.flags(modelo.index(linha, coluna)).testFlag(Qt::ItemIsEditable))
                    celulas.try_emplace(modelo.FieldAt(coluna).type, linha, coluna);
        for (const auto& [tipo, celula] : celulas) {
            const auto [linha, coluna] = celula;
            const Field& campo = modelo.FieldAt(coluna);
            const QString legenda = modelo.headerData(coluna, Qt::Horizontal).toString();
            const std::string onde = std::string(numero) + " " + campo.name.toStdString();
            const Value anterior = modelo.Rows()[linha][campo.name];
            const auto digita = [&](const QString& texto) {
                ClickCell(grade, linha, legenda);
                Type(texto);
                Press(Qt::Key_Return);
                ++tentados;
            };
            if (tipo == FieldType::Money || tipo == FieldType::Integer) {
                digita("12ab");
                EXPECT_EQ(modelo.Rows()[linha][campo.name].Text(), "12") << onde;
                EXPECT_EQ(Mensagens(), "") << onde;
            } else if (tipo == FieldType::Text && campo.width > 0) {
                const bool data = campo.name.startsWith(u"LINHA_DATA") || campo.name.startsWith(u"DT") ||
                                  campo.name.startsWith(u"DATA");
                // A date kept as text takes none of these: each is no date.
                for (const QString& texto : data ? QStringList{QString(campo.width + 5, u'7'), "31022020", "0101"}
                                                 : QStringList{QString(campo.width + 5, u'7')}) {
                    digita(texto);
                    const QString mensagens = TakeMessages().join(" || ");
                    if (data) {
                        EXPECT_TRUE(mensagens.contains(QString("%1 (linha %2)").arg(legenda).arg(linha + 1)))
                            << onde << " " << texto.toStdString() << ": " << mensagens.toStdString();
                        EXPECT_EQ(modelo.Rows()[linha][campo.name], anterior) << onde;
                    } else {
                        EXPECT_EQ(modelo.Rows()[linha][campo.name].Text(), QString(campo.width, u'7')) << onde;
                    }
                }
            }
        }
        std::vector<std::pair<int, QString>> tentadas;
        std::vector<Value> mostrados;
        for (const auto& [tipo, celula] : celulas) {
            tentadas.emplace_back(celula.first, modelo.FieldAt(celula.second).name);
            mostrados.push_back(modelo.Rows()[celula.first][tentadas.back().second]);
        }
        Click("Salvar");
        EXPECT_EQ(Mensagens(), "Dados salvos com sucesso.") << numero;
        if (calculado)
            WillAnswer("já existe, deseja recalcular ?", "Não");
        AbreNaDigitacao(numero);
        const Table& guardadas = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1")->Model().Rows();
        for (size_t tentada = 0; tentada < tentadas.size(); ++tentada)
            EXPECT_EQ(guardadas[tentadas[tentada].first][tentadas[tentada].second], mostrados[tentada])
                << numero << " " << tentadas[tentada].second.toStdString();
    };
    AbreConsolidado();
    for (const auto& [numero, calculado] :
         {std::pair{"05", false}, std::pair{"10", true}, std::pair{"18", false}, std::pair{"26", false}})
        danifica(numero, calculado);
    EXPECT_GE(tentados, 7);
}

// Each row of annex 12 is written to its table as it is left, before any "Salvar": the program may end then. A source
// that the sources' table lacks is emptied as it is typed.
TEST_F(TelaDoBalanco, BalancoFinanceiroGravaCadaLinhaAoDeixaLa) {
    const QString fonte = PrimeiraFonte();
    const QStringList antes = GravadasDoBalancoFinanceiro();
    auto* grade = BalancoFinanceiroComUmaLinha(fonte, "150");
    EXPECT_EQ(GravadasDoBalancoFinanceiro(), antes);
    Press(Qt::Key_Insert);
    EXPECT_EQ(GravadasDoBalancoFinanceiro(), antes + QStringList{fonte + "|150"});
    DigitaNaCelula(grade, 1, "Fonte (Foncodigo) - F2", "99");
    EXPECT_EQ(grade->Model().Rows()[1].Text("FONCODIGO"), "");
    Screenshot("bg_balanco_financeiro_fonte_desconhecida");
    // Left with nothing typed but the unknown source, the new row goes; nothing is left to ask about.
    Click("Fechar");
    EXPECT_THAT(TakeMessages(), ElementsAre());
    EXPECT_FALSE(IsShown("DBGridDigitacao12"));
    EXPECT_EQ(GravadasDoBalancoFinanceiro(), antes + QStringList{fonte + "|150"});
}

// A row left by a click on another row is written then, a new one and an edited one alike, before any "Salvar".
TEST_F(TelaDoBalanco, BalancoFinanceiroGravaALinhaDeixadaPorOutraLinha) {
    const QString fonte = PrimeiraFonte();
    const QStringList antes = GravadasDoBalancoFinanceiro();
    auto* grade = BalancoFinanceiroComUmaLinha(fonte, "150");
    Press(Qt::Key_Insert);
    DigitaNaCelula(grade, 1, "Fonte (Foncodigo) - F2", fonte);
    DigitaNaCelula(grade, 1, "Arrecadação Orçamentária (a)", "200");
    EXPECT_EQ(GravadasDoBalancoFinanceiro(), antes + QStringList{fonte + "|150"});
    // Back on the first row: the second is written.
    DigitaNaCelula(grade, 0, "Arrecadação Orçamentária (a)", "175");
    QCoreApplication::processEvents();
    EXPECT_EQ(GravadasDoBalancoFinanceiro(), antes + QStringList({fonte + "|150", fonte + "|200"}));
    // On the second again: the first is written over.
    ClickCell(grade, 1, "Arrecadação Orçamentária (a)");
    QCoreApplication::processEvents();
    EXPECT_EQ(GravadasDoBalancoFinanceiro(), antes + QStringList({fonte + "|175", fonte + "|200"}));
}

// F2 on annex 12's grid picks the source from the sources' table.
TEST_F(TelaDoBalanco, BalancoFinanceiroEscolheAFonteComF2) {
    const QString fonte = Scalar("SELECT MAX(FONCODIGO) FROM FONCODIGO").Text();
    Start();
    auto* grade = NovaLinhaDoBalancoFinanceiro();
    QString titulos;
    InNextDialog([&] {
        titulos = HeadersOf(Find<ui::TZUVADBGridConsulta>());
        Type("Localizar", fonte);
        Click("Confirmar");
    });
    Press(Qt::Key_F2);
    EXPECT_EQ(titulos, "Fonte|Descrição");
    EXPECT_EQ(grade->Model().Rows()[0].Text("FONCODIGO"), fonte);
    // The row is posted with the source chosen.
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM BGMS_XML12_ANEXO WHERE EMPRESA = 1 AND FONCODIGO = :fonte", {{"fonte", fonte}})
            .Int(),
        1);
}

// The pension fund types its investments one at a time: the stored ones in text order, a new one only with its bank
// account, picked from the entity's accounts; the one shown leaves the document at once.
TEST_F(TelaDoBalanco, Anexo52DigitadoAplicacaoPorAplicacao) {
    Start();
    Click("Balanço Geral/Balanço Geral");
    Type("EmpresaEdit", "3");
    Press(Qt::Key_Tab);
    Select("Tipo de Geração", "BALANCETE-ISOLADO");
    Type("EdCaminho", Output());
    Click("Digitação");
    auto* lista = Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
    ClickCell(lista, LinhaDe(lista, "NUMERO", "52"), "Nome");
    TakeMessages();
    auto* numero = Find<QComboBox>("ComboAplicacao");
    ASSERT_EQ(numero->count(), 2);
    EXPECT_EQ(numero->itemText(0), "10");
    EXPECT_EQ(numero->itemText(1), "2");
    // Each opening lays out new grids.
    const auto visiveis = [&] {
        auto* grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
        QStringList linhas;
        for (int linha = 0; linha < grade->model()->rowCount(); ++linha)
            if (!grade->isRowHidden(linha))
                linhas << grade->Model().Rows()[linha].Text("APLICACAO") + ":" +
                              grade->Model().Rows()[linha].Text("NUMERO");
        return linhas;
    };
    QStringList itensDa10;
    for (int item = 1; item <= 21; ++item)
        itensDa10 << QString("10:%1").arg(item);
    EXPECT_EQ(visiveis(), itensDa10);
    Screenshot("bg_digitacao_52");

    // A new number without its bank account is refused with the list of what is missing.
    Type("ComboAplicacao", "7");
    WillAnswer("Confirma inclusão de aplicação ?", "Sim");
    Click("Buscar");
    EXPECT_THAT(Mensagens(), HasSubstr("Código do banco \nCódigo da agência \nNúmero da conta \nTipo da conta"));
    EXPECT_EQ(Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1")->Model().Rows().RowCount(), 42);

    InNextDialog([&] {
        EXPECT_EQ(HeadersOf(Find<QTableView>()), "Banco|Nome|Agência|Conta|Tipo de Conta");
        const QStringList contas = RowsOf(Find<QTableView>());
        ASSERT_FALSE(contas.isEmpty());
        Press(Qt::Key_Return);
    });
    Click("Consulta tabela de contas");
    ASSERT_FALSE(Find<ui::TextEdit>("edtCodigoBanco")->text().isEmpty());
    ASSERT_FALSE(Find<ui::TextEdit>("EdtNumeroConta")->text().isEmpty());
    const QString conta = Find<ui::TextEdit>("EdtNumeroConta")->text();
    WillAnswer("Confirma inclusão de aplicação ?", "Sim");
    Click("Buscar");
    EXPECT_EQ(numero->currentText(), "7");
    QStringList itensDa7;
    for (int item = 1; item <= 21; ++item)
        itensDa7 << QString("7:%1").arg(item);
    EXPECT_EQ(visiveis(), itensDa7);
    EXPECT_TRUE(Find<ui::TextEdit>("EdtNumeroConta")->text().isEmpty());
    Screenshot("bg_digitacao_52_nova");
    Click("Salvar");
    EXPECT_EQ(Mensagens(), "Dados salvos com sucesso.");
    const Table guardado = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_52_0003.XML");
    ASSERT_EQ(guardado.RowCount(), 63);
    const Row& primeiro = *guardado.Find({{"APLICACAO", "7"}, {"NUMERO", 1}});
    EXPECT_EQ(primeiro.Text("NUMEROCONTA"), conta);
    EXPECT_EQ(primeiro.Int("ENTIDADE"), 3);
    EXPECT_EQ(primeiro.Text("TITULO"), "Tipo de Segmento");

    // Deleting the investment shown stores the document without it.
    ClickCell(lista, LinhaDe(lista, "NUMERO", "52"), "Nome");
    TakeMessages();
    Select("ComboAplicacao", "2");
    EXPECT_EQ(visiveis().value(0), "2:1");
    WillAnswer("Confirma excluir o número da aplicação selecionada ?", "Sim");
    Click("Excluir");
    EXPECT_EQ(Mensagens(), "Operação realizada com sucesso.");
    const Table menor = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_52_0003.XML");
    EXPECT_EQ(menor.RowCount(), 42);
    EXPECT_FALSE(menor.Find({{"APLICACAO", "2"}}));
    EXPECT_EQ(numero->count(), 2);
    // A number typed that has no row deletes nothing, and says so.
    Type("ComboAplicacao", "99");
    WillAnswer("Confirma excluir o número da aplicação selecionada ?", "Sim");
    Click("Excluir");
    EXPECT_EQ(Mensagens(), "Não há registros para excluir");
    EXPECT_EQ(LOAD_XML_DB(Dm().Conexao(), "BG_XML_52_0003.XML")->RowCount(), 42);
}

// The pre-filled annexes open computed; once stored, a correction stays unless the user asks to recompute, which gives
// back the figures of the books.
// XML 34 emptied of every line and saved: nothing to save, and the typing list marks it "Não informado"; the rescue
// then says it carries no information.
TEST_F(TelaDoBalanco, Anexo34EsvaziadoNaoHaRegistrosParaSalvar) {
    Start();
    AbreIsolado("1");
    AbreNaDigitacao("34");
    auto* grade = Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
    ASSERT_GT(grade->model()->rowCount(), 0);
    while (grade->model()->rowCount() > 0) {
        WillAnswer("Deseja excluir o registro selecionado ?", "Sim");
        Click("Excluir");
    }
    Click("Salvar");
    EXPECT_EQ(Mensagens(), "Não há registros para salvar");
    auto* lista = Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
    const Row& linha = lista->Model().Rows()[LinhaDe(lista, "NUMERO", "34")];
    EXPECT_EQ(linha.Text("STATUS"), "Não informado");
    EXPECT_EQ(linha.Int("SITUACAO"), static_cast<int>(general_balance::Situacao::NaoInformado));
    Screenshot("bg_34_esvaziado");

    const auto situacoes = [&] {
        QStringList linhas;
        for (const Row& arquivo : Find<ui::TZUVADBGridConsulta>("lstArqs")->Model().Rows())
            linhas << arquivo.Text("ARQUIVO") + " " + arquivo.Text("STATUS");
        return linhas;
    };
    WillAnswer("Validar informações do XMLs gerados ?", "Sim");
    Click("Resgatar Anexos");
    TakeMessages();
    Click("Geração de Arquivos");
    EXPECT_THAT(situacoes(), Contains("BG_XML_34_0001.XML Nenhuma informação"));
    // The next generation keeps the emptying: a typed annex once stored is not computed over it.
    WillAnswer("Deseja importar o fechamento do exercício anterior ?", "Não");
    WillAnswer("Considerar os lançamentos de encerramento no relatório ?", "Sim");
    WillAnswer("Validar informações do XMLs gerados ?", "Sim");
    Click("Gerar Anexos");
    TakeMessages();
    EXPECT_THAT(situacoes(), Contains("BG_XML_34_0001.XML Nenhuma informação"));
    EXPECT_TRUE(LOAD_XML_DB(Dm().Conexao(), "BG_XML_34_0001.XML")->IsEmpty());
}

TEST_F(TelaDoBalanco, Anexos34E51RecalculadosSoQuandoPedido) {
    Start();
    struct Caso {
        const char* entidade;
        const char* anexo;
        const char* coluna; // A typed column that the books fill with something else.
        const char* legenda;
    };
    for (const Caso& caso :
         {Caso{"1", "34", "SAI_BAIXAS", "Baixas"}, Caso{"3", "51", "VALOR5", "Instância Judicial"}}) {
        SCOPED_TRACE(caso.anexo);
        Click("Balanço Geral/Balanço Geral");
        Type("EmpresaEdit", caso.entidade);
        Press(Qt::Key_Tab);
        Select("Tipo de Geração", "BALANCETE-ISOLADO");
        Click("Digitação");
        const QString documento =
            QString("BG_XML_%1_%2.XML").arg(caso.anexo, QString(caso.entidade).rightJustified(4, u'0'));
        const auto abre = [&] {
            auto* lista = Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
            ClickCell(lista, LinhaDe(lista, "NUMERO", caso.anexo), "Nome");
            return Find<ui::TZUVADBGridConsulta>("DBGridDigitacao1");
        };
        ui::TZUVADBGridConsulta* grade = abre();
        ASSERT_TRUE(XML_DB_EXISTE(Dm().Conexao(), documento));
        ASSERT_GT(grade->model()->rowCount(), 0);
        const Currency calculado = grade->Model().Rows()[0].Money(caso.coluna);
        ClickCell(grade, 0, caso.legenda);
        Type("1234");
        Press(Qt::Key_Return);
        Click("Salvar");
        EXPECT_EQ(Mensagens(), "Dados salvos com sucesso.");
        const auto guardado = [&] { return LOAD_XML_DB(Dm().Conexao(), documento)->operator[](0).Money(caso.coluna); };
        ASSERT_EQ(guardado(), 1234_brl);

        WillAnswer(documento + ", já existe, deseja recalcular ?", "Não");
        grade = abre();
        EXPECT_EQ(grade->Model().Rows()[0].Money(caso.coluna), 1234_brl);
        Click("Fechar");
        WillAnswer(documento + ", já existe, deseja recalcular ?", "Sim");
        grade = abre();
        EXPECT_EQ(grade->Model().Rows()[0].Money(caso.coluna), calculado);
        EXPECT_EQ(guardado(), calculado);
        Click("Fechar");
        Click("Sair (Esc)");
    }
}

TEST_F(TelaDoBalanco, SemMovimentoDoTipo13NaoPassaParaOutroBalanco) {
    Execute("UPDATE TABEMPRESA SET TIPO_TCE2 = '13' WHERE EMPRESA = 2");
    Start();
    Click("Balanço Geral/Balanço Geral");
    Type("EmpresaEdit", "2");
    Press(Qt::Key_Tab);
    EXPECT_TRUE(Find<QCheckBox>("Sem Movimento")->isChecked());
    Screenshot("bg_sem_movimento");
    Type("EmpresaEdit", "1");
    Press(Qt::Key_Tab);
    EXPECT_FALSE(Find<QCheckBox>("Sem Movimento")->isChecked());
    Select("Tipo de Geração", "BALANCETE-CONSOLIDADO");
    Select("Tipo de Geração", "BALANCETE-ISOLADO");
    Click("Imprimir");
    EXPECT_EQ(Find<ui::TZUVADBGridConsulta>("ImprimirListView")->Model().Rows().RowCount(), 0);
}

} // namespace
} // namespace test
