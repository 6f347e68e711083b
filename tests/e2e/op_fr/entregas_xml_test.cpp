#include "core/configuration.h"
#include "op_fr/entrega/acompanhamento.h"
#include "op_fr/gerador_fr.h"
#include "platform/files/file_io.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/preview/page_view.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets/folder_edit.h"
#include "platform/ui/widgets/grid.h"
#include "tests/e2e/support/app_test.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

namespace test {
namespace {

using op_fr::Situacao;
using testing::ElementsAre;

class EntregasXml : public AppTest<Books::Empty> {
protected:
    void Abre(const QString& botao) {
        Start();
        Click(botao);
    }
    std::string Mensagem() { return TakeMessages().join('|').toStdString(); }
    QList<Situacao> Status(const QString& lista, const QString& campo) {
        QList<Situacao> status;
        for (const Row& linha : Find<ui::TZUVADBGridConsulta>(lista)->Model().Rows())
            status << Situacao{linha.Int(campo)};
        return status;
    }
    QList<Situacao> StatusDosAnexos() { return Status("Lista de anexos - Consolidado", "STATUS"); }
    QString Rotulo() { return Find<QLabel>("lblStatus")->text(); }
    QList<int> Barras() {
        return {Find<QProgressBar>("Progresso total")->value(), Find<QProgressBar>("Progresso parcial")->value()};
    }
    Value NotaDoPlano() { return Scalar("SELECT NOTA FROM TCEMS_NOTA_EXPL WHERE XML = 1"); }
};

TEST_F(EntregasXml, NotaEditadaSaiNoOrcamentoPrograma) {
    Abre("Notas explicativas");
    Click("Alterar");
    Type("Nota:", "Revisto & aprovado");
    Screenshot("op_notas");
    Click("Confirmar");
    EXPECT_EQ(Mensagem(), "Salvo com sucesso!");

    Click("Orçamento Programa/Gerar XML");
    Type("edtCaminho", Output());
    Click("Gerar XML OP");
    EXPECT_EQ(Mensagem(), "Arquivo gerado com sucesso!");
    Screenshot("op_gerado");
    EXPECT_EQ(StatusDosAnexos(), QList<Situacao>(20, Situacao::SemErros));
    EXPECT_THAT(Status("Lista de anexos por UG", "XML_17"), testing::Each(Situacao::SemErros));
    EXPECT_EQ(Find<QProgressBar>("Progresso total")->value(), 100);
    EXPECT_EQ(Rotulo(), "Geração concluída.");
    EXPECT_TRUE(ReadWholeFile(Output("OpAnual.XML")).contains("<notaExplicativa>Revisto &amp; aprovado<"));
}

TEST_F(EntregasXml, ErrosDosDadosSaoListadosEUmaFalhaNaoEhSucesso) {
    Execute("DELETE FROM EVDES");
    Abre("Orçamento Programa/Gerar XML");
    Type("edtCaminho", Output());
    Click("Gerar XML OP");
    EXPECT_EQ(Mensagem(), "Arquivo gerado com erros. Verifique!");
    EXPECT_EQ(Rotulo(), "Geração concluída com erros: veja a página \"Erros\".");
    EXPECT_EQ(StatusDosAnexos().indexOf(Situacao::ComErros), 18);
    Click("Erros");
    Screenshot("op_erros");
    EXPECT_THAT(RowsOf(Find<QTableView>("Erros e validações")),
                ElementsAre("23|LOA - Tabelas Explicativas de Evolução da Receita e da Despesa Evidenciada em Notas "
                            "Explicativas|Grupo 2 sem informação!"));
    EXPECT_TRUE(Find<QPlainTextEdit>()->toPlainText().endsWith("digite a evolução da despesa"));

    Click("Geração");
    QFile::remove(Output("OpAnual.XML"));
    QDir(Output()).mkdir("OpAnual.XML");
    Click("Gerar XML OP");
    EXPECT_THAT(Mensagem(),
                testing::AllOf(testing::HasSubstr("OpAnual.XML"), testing::Not(testing::HasSubstr("sucesso"))));
    EXPECT_EQ(StatusDosAnexos(), QList<Situacao>(20, Situacao::NaoGerado));
    EXPECT_EQ(Rotulo(), "Geração interrompida por um erro.");
    EXPECT_EQ(Barras(), QList<int>({0, 0}));
    EXPECT_TRUE(Find<QPushButton>("Gerar XML OP")->isEnabled());
}

// After a run the focus is on the annexes it wrote: the Enter that dismisses its message, held a moment, and the next
// ones neither start another run nor leave the list.
TEST_F(EntregasXml, DepoisDaGeracaoOFocoFicaNaListaDeAnexos) {
    Execute("DELETE FROM EVDES");
    Abre("Orçamento Programa/Gerar XML");
    Type("edtCaminho", Output());
    PressInNextMessage(Qt::Key_Return);
    Click("Gerar XML OP");
    EXPECT_EQ(Mensagem(), "Arquivo gerado com erros. Verifique!");
    auto* anexos = Find<ui::TZUVADBGridConsulta>("Lista de anexos - Consolidado");
    EXPECT_EQ(QApplication::focusWidget(), anexos);
    Repeat(Qt::Key_Return);
    Release(Qt::Key_Return);
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), anexos);
    Screenshot("op_depois_do_enter");
}

// Each screen opens on the folder of its own last run, this time and the next.
TEST_F(EntregasXml, CadaTelaAbreNaPastaDaUltimaGeracao) {
    Abre("Orçamento Programa/Gerar XML");
    EXPECT_EQ(Find<ui::FolderEdit>("edtCaminho")->Path(), "");
    Type("edtCaminho", Output());
    Click("Gerar XML OP");
    EXPECT_EQ(Mensagem(), "Arquivo gerado com sucesso!");

    Click("Fiscalização Receita/Gerar XML");
    EXPECT_EQ(Find<ui::FolderEdit>("edtCaminho")->Path(), "");
    QDir().mkpath(Output("fr"));
    Type("edtCaminho", Output("fr"));
    Select("Período", "2.Bimestre");
    Click("Gerar XML FR");
    EXPECT_EQ(Mensagem(), "Arquivo gerado com sucesso!");

    Click("Orçamento Programa/Gerar XML");
    EXPECT_EQ(Find<ui::FolderEdit>("edtCaminho")->Path(), Output() + '/');
    Click("Fiscalização Receita/Gerar XML");
    EXPECT_EQ(Find<ui::FolderEdit>("edtCaminho")->Path(), Output("fr") + '/');
    const ui::RememberedFolders proximaVez(Dm().Config().Arquivo(Pasta::Documentos, "parSTN.ini"));
    EXPECT_EQ(proximaVez.Find("Orçamento Programa"), Output());
}

TEST_F(EntregasXml, GeracaoNaoComecaSemCodigosDoTribunalOuSemPasta) {
    Abre("Orçamento Programa/Gerar XML");
    Screenshot("op_aberto");
    Type("edtCaminho", "  ");
    Click("Gerar XML OP");
    EXPECT_EQ(Mensagem(), "Informe o caminho de Geração dos Arquivos!!!");
    Type("edtCaminho", Output("nenhuma"));
    Click("Gerar XML OP");
    EXPECT_EQ(Mensagem(), "Caminho selecionado não é válido!!!");

    Execute("UPDATE TABEMPRESA SET NOME = 'E' || EMPRESA, CODLO_TCE = IIF(EMPRESA = 1, NULL, '') WHERE EMPRESA <= 2");
    Click("Gerar XML OP");
    EXPECT_THAT(Mensagem(), testing::EndsWith("antes de gerar os arquivos:\n\n1 - E1\n2 - E2\n"));
}

TEST_F(EntregasXml, FiscalizacaoReceitaPedeOPeriodoEODePara) {
    Abre("Fiscalização Receita/Gerar XML");
    Type("edtCaminho", Output());
    Click("Gerar XML FR");
    EXPECT_EQ(Mensagem(), "Selecione o período antes da geração!");

    Select("Período", "2.Bimestre");
    Click("Gerar XML FR");
    EXPECT_EQ(Mensagem(), "Arquivo gerado com sucesso!");
    EXPECT_EQ(Rotulo(), "Geração concluída.");
    EXPECT_EQ(StatusDosAnexos(), QList<Situacao>{Situacao::SemErros});
    Screenshot("fr_gerado");
    EXPECT_TRUE(QFile::remove(Output("FR_2_Bimestre_2020.XML")));

    // Without the court's table nothing is written, and the run does not end as the one before did.
    const QString tabela = Dm().Config().Arquivo(Pasta::Tabelas, op_fr::kTabelaDeReceitas);
    ASSERT_TRUE(QFile::rename(tabela, tabela + ".fora"));
    Click("Gerar XML FR");
    EXPECT_THAT(Mensagem(), testing::Not(testing::HasSubstr("sucesso")));
    EXPECT_EQ(Rotulo(), "Geração interrompida por um erro.");
    EXPECT_EQ(Barras(), QList<int>({0, 0}));
    EXPECT_EQ(StatusDosAnexos(), QList<Situacao>{Situacao::NaoGerado});
    EXPECT_TRUE(QDir(Output()).isEmpty());
    ASSERT_TRUE(QFile::rename(tabela + ".fora", tabela));

    Execute("UPDATE RECTAB SET COD_TCE = ''");
    Click("Gerar XML FR");
    EXPECT_THAT(Mensagem(), testing::HasSubstr("De/Para das receitas 1718.99.1.1.XX"));
    EXPECT_TRUE(QDir(Output()).isEmpty());
}

// The folder dialog of each screen opens where the last one of that screen went, even with the field cleared.
TEST_F(EntregasXml, CadaTelaLembraAPastaEscolhidaEmSeuDialogo) {
    const auto pastaDoDialogo = [&](const std::function<void(QTreeView*)>& passos) {
        InNextDialog([&] {
            auto* arvore = Find<QTreeView>("Pastas");
            passos(arvore);
            Click("Cancelar");
        });
        Click("Escolher a pasta");
    };
    const auto atual = [](QTreeView* arvore) {
        return static_cast<QFileSystemModel*>(arvore->model())->filePath(arvore->currentIndex());
    };
    Abre("Orçamento Programa/Gerar XML");
    InNextDialog([&] {
        auto* arvore = Find<QTreeView>("Pastas");
        arvore->setCurrentIndex(static_cast<QFileSystemModel*>(arvore->model())->index(Output()));
        Click("Confirmar");
    });
    Click("Escolher a pasta");
    Type("edtCaminho", "");
    pastaDoDialogo([&](QTreeView* arvore) { EXPECT_EQ(atual(arvore), Output()); });

    Click("Fiscalização Receita/Gerar XML");
    pastaDoDialogo([&](QTreeView* arvore) { EXPECT_NE(atual(arvore), Output()); });
}

TEST_F(EntregasXml, ImprimirMostraOAnexoNaVisualizacao) {
    Abre("Orçamento Programa/Gerar XML");
    auto* anexos = Find<ui::TZUVADBGridConsulta>("Lista de anexos - Consolidado");
    for (const QString& linha : RowsOf(anexos))
        EXPECT_TRUE(linha.endsWith("|Imprimir")) << linha.toStdString();
    InNextDialog([&] {
        EXPECT_TRUE(Find<ui::PageView>()->window()->windowTitle().contains("Natureza da Despesa"));
        Screenshot("op_impresso");
        Click("Fechar (Esc)");
    });
    ClickCell(anexos, 19, "Ação");

    // The unit's two actions have no title: they are found by field.
    auto* unidades = Find<ui::TZUVADBGridConsulta>("Lista de anexos por UG");
    const QModelIndex acao = unidades->model()->index(0, unidades->Model().ColumnOf("ACAO_17"));
    EXPECT_EQ(acao.data().toString(), "Imprimir XML 17");
    InNextDialog([&] {
        EXPECT_TRUE(Find<ui::PageView>()->window()->windowTitle().contains("Programa de Trabalho"));
        Click("Fechar (Esc)");
    });
    QTest::mouseClick(unidades->viewport(), Qt::LeftButton, {}, unidades->visualRect(acao).center());
}

TEST_F(EntregasXml, ColunasDeStatusEDeAcaoTemSuasLarguras) {
    Abre("Orçamento Programa/Gerar XML");
    struct Caso {
        const char* lista;
        const char* campo;
        int largura;
    };
    // The units' status columns, drawn beside the suite's smaller font, are at least as wide in the program's own.
    auto* unidades = Find<ui::TZUVADBGridConsulta>("Lista de anexos por UG");
    for (const auto& [lista, campo, largura] :
         {Caso{"Lista de anexos - Consolidado", "ACAO", 80}, Caso{"Lista de anexos por UG", "XML_14", 98},
          Caso{"Lista de anexos por UG", "XML_17", 96}}) {
        auto* grade = Find<ui::TZUVADBGridConsulta>(lista);
        const int coluna = grade->columnWidth(grade->Model().ColumnOf(campo));
        if (grade == unidades) {
            EXPECT_GE(coluna, largura) << lista << " " << campo;
        } else {
            EXPECT_EQ(coluna, largura) << lista << " " << campo;
        }
    }
    // Fifty pixels, widened only as far as the word of its caption needs.
    auto* anexos = Find<ui::TZUVADBGridConsulta>("Lista de anexos - Consolidado");
    EXPECT_THAT(anexos->columnWidth(anexos->Model().ColumnOf("STATUS")),
                testing::AllOf(testing::Ge(50), testing::Le(60)));
    // So their titles keep to one line, as the other list's do.
    EXPECT_EQ(unidades->horizontalHeader()->height(), anexos->horizontalHeader()->height());
}

// There the body does not scroll, and each list keeps three rows in view.
TEST_F(EntregasXml, AsTelasCabemNaTelaDe1366x768A150PorCento) {
    Start();
    for (const QString tela : {"Orçamento Programa", "Fiscalização Receita"}) {
        Click(tela + "/Gerar XML");
        ExpectFitsA1366x768DisplayAt150Percent(tela);
        Janela().resize(910, 512);
        QCoreApplication::processEvents();
        for (const QScrollArea* corpo : Janela().FilhaAtiva()->findChildren<QScrollArea*>()) {
            EXPECT_EQ(corpo->horizontalScrollBar()->maximum(), 0) << tela.toStdString();
            EXPECT_EQ(corpo->verticalScrollBar()->maximum(), 0) << tela.toStdString();
        }
        for (const auto* lista : Janela().FilhaAtiva()->findChildren<ui::TZUVADBGridConsulta*>()) {
            if (lista->isVisible()) {
                EXPECT_GE(lista->viewport()->height(), 3 * lista->verticalHeader()->defaultSectionSize())
                    << tela.toStdString() << ": " << lista->objectName().toStdString();
            }
        }
    }
}

TEST_F(EntregasXml, FiscalizacaoReceitaImprimeOBimestreEscolhido) {
    Abre("Fiscalização Receita/Gerar XML");
    ClickCell(Find<ui::TZUVADBGridConsulta>("Lista de anexos - Consolidado"), 0, "Ação");
    EXPECT_EQ(Mensagem(), "Selecione o período antes da impressão!");

    Select("Período", "2.Bimestre");
    InNextDialog([&] {
        EXPECT_TRUE(Find<ui::PageView>()->window()->windowTitle().contains("Fiscalização Receita"));
        Screenshot("fr_impresso");
        Click("Fechar (Esc)");
    });
    ClickCell(Find<ui::TZUVADBGridConsulta>("Lista de anexos - Consolidado"), 0, "Ação");
}

TEST_F(EntregasXml, NotasTemAlterarSobOTituloEOsDemaisBotoesAoPe) {
    Abre("Notas explicativas");
    Screenshot("op_notas_consulta");
    const QWidget* grade = Find<ui::TZUVADBGridConsulta>();
    const auto canto = [&](const QString& nome) { return Find(nome)->mapTo(grade->window(), QPoint()); };
    EXPECT_LT(canto("Alterar").y(), canto("XML:").y());
    const int pe = canto("Confirmar").y();
    EXPECT_GT(pe, grade->mapTo(grade->window(), QPoint(0, grade->height())).y());
    EXPECT_EQ(canto("Cancelar").y(), pe);
    EXPECT_EQ(canto("Sair (Esc)").y(), pe);
    EXPECT_LT(canto("Confirmar").x(), canto("Cancelar").x());
    EXPECT_LT(canto("Cancelar").x(), canto("Sair (Esc)").x());
}

// A button's key presses it as a click would, which lets go a moment later.
TEST_F(EntregasXml, NotasAtendemAsTeclasDosSeusBotoes) {
    const Value original = NotaDoPlano();
    Abre("Notas explicativas");
    auto* nota = Find<QPlainTextEdit>("Nota:");
    Press(Qt::Key_A, Qt::AltModifier);
    WaitUntil([&] { return !nota->isReadOnly(); });
    Type("Nota:", "descartada");
    Press(Qt::Key_R, Qt::AltModifier);
    WaitUntil([&] { return nota->isReadOnly(); });
    EXPECT_EQ(Value(nota->toPlainText()), original);

    Press(Qt::Key_A, Qt::AltModifier);
    WaitUntil([&] { return !nota->isReadOnly(); });
    Type("Nota:", "guardada");
    Press(Qt::Key_C, Qt::AltModifier);
    WaitUntil([&] { return nota->isReadOnly(); });
    EXPECT_EQ(Mensagem(), "Salvo com sucesso!");
    EXPECT_EQ(NotaDoPlano(), Value("guardada"));
}

TEST_F(EntregasXml, NotaRecusadaPeloBancoContinuaEmEdicao) {
    Execute("ALTER TABLE TCEMS_NOTA_EXPL ADD CHECK (NOTA NOT CONTAINING 'proibido')");
    const Value original = NotaDoPlano();
    Abre("Notas explicativas");
    Click("Alterar");
    Type("Nota:", "proibido");
    Click("Confirmar");
    EXPECT_THAT(Mensagem(), testing::AllOf(testing::HasSubstr("CHECK"), testing::Not(testing::HasSubstr("sucesso"))));
    auto* nota = Find<QPlainTextEdit>("Nota:");
    EXPECT_EQ(nota->toPlainText(), "proibido");
    EXPECT_FALSE(nota->isReadOnly());

    // Esc asks before it drops what was typed.
    WillAnswer("Deseja salvar as alterações feitas?", "Descartar");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Value(nota->toPlainText()), original);
    EXPECT_TRUE(nota->isReadOnly());
    EXPECT_EQ(NotaDoPlano(), original);
}

TEST_F(EntregasXml, DigitacaoDaNotaParaEm4096Caracteres) {
    Execute("UPDATE TCEMS_NOTA_EXPL SET NOTA = :nota WHERE XML = 1", {{"nota", QString(4094, 'x')}});
    Abre("Notas explicativas");
    Click("Alterar");
    Type("abcd");
    Click("Confirmar");
    EXPECT_EQ(Mensagem(), "Salvo com sucesso!");
    EXPECT_EQ(NotaDoPlano().Text().sliced(4093), "xab");
}

} // namespace
} // namespace test
