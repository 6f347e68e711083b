// Every window of the program, opened on a 1366 x 768 display at 150 %: its frame lies within what the screen offers
// and no window scrolls as a whole, only its lists and grids, each of which shows a few rows. Each case runs in a
// program of its own, started on such a display.
#include "core/print/print.h"
#include "core/ui/entity_field.h"
#include "platform/ui/job.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets/check_list.h"
#include "platform/ui/widgets/grid.h"
#include "platform/ui/widgets/wrapping_tabs.h"
#include "sicom/settings/configuracoes/ui/frm_importa_xls.h"
#include "sicom/settings/contratos/config_contratos.h"
#include "sicom/settings/contratos/ui/frm_contrato_dt_envio.h"
#include "tests/e2e/support/app_test.h"
#include "tests/e2e/support/scaled_display.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <functional>

namespace test {
namespace {

class JanelasNaTela;

struct Janela {
    const char* nome;
    // Opens the window from the main window and calls `confere` while it is in front.
    std::function<void(JanelasNaTela&, const std::function<void()>& confere)> abre;
    // Opened by a user who is not known, and so has no rights.
    bool semDireitos = false;
};

class JanelasNaTela : public AppTest<Books::Small>, public testing::WithParamInterface<Janela> {
public:
    void Anexos(const char* aba, const char* lista, int item) {
        Click("Anexos");
        Click(aba);
        Find<ui::CheckList>(lista)->Choose(item);
    }

    void GerarTxtDeMarco() {
        Click("Gerar TXT");
        Select("Tipo de Arquivos", "BALANCETES");
        Select("Mês de Referência", "03 - MARÇO");
        Type("Empresa", "1");
        Press(Qt::Key_Tab);
    }

    // A whole month written, with an error in one of its files.
    void GerarTxtComErros() {
        Execute("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = NULL");
        GerarTxtDeMarco();
        Type("Caminho de Geração dos Arquivos", Output());
        Click("Confirmar");
        EXPECT_THAT(TakeMessages(), testing::ElementsAre("Arquivos gerados com Erro!!!"));
        Click("Geração de Arquivos");
    }

    void BalancoConsolidado() {
        Click("Balanço Geral/Balanço Geral");
        Select("Tipo de Geração", "BALANCETE-CONSOLIDADO");
        Type("EdCaminho", Output());
    }

    // A listing printed to the screen, whose preview offers the menu of its stored layouts.
    void ImprimeUmaListagem() {
        Relatorio relatorio(Dm(), ":/tests/e2e/print/listing.layout");
        relatorio.Add("Linhas", Table({Field{"VALOR", FieldType::Money}}));
        ui::Job().Run([&](Progress&) {
            CarregarLayoutPadrao(Dm(), "FrmListagem", relatorio);
            ImprimirRelatorioPadrao(Dm(), relatorio);
        });
    }

    // A maintenance tool of the settings, which the screen keeps out of the users' sight.
    void ImportadorXls() { sicom::TfrmImportaXLS(Dm(), &Janela()).exec(); }

    // The send date of the first contract that the contracts' settings list.
    void DataDeEnvioDoContrato() {
        sicom::ConfiguracaoDeContratos contratos(Dm());
        sicom::TFrmContratoDtEnvio(contratos.Linhas(), 0, &Janela()).exec();
    }

    // The front window, and each screen within it, as the user now sees it.
    void Confere() {
        QWidget* janela = QApplication::activeModalWidget();
        if (!janela)
            janela = &Janela();
        QCoreApplication::processEvents();
        const QRect tela = janela->screen()->availableGeometry();
        EXPECT_TRUE(tela.contains(janela->frameGeometry()))
            << janela->windowTitle().toStdString() << ": " << Texto(janela->frameGeometry()) << " on " << Texto(tela);
        for (const QScrollArea* corpo : janela->findChildren<QScrollArea*>()) {
            // A screen's body scrolls between its title band and its buttons; the side bar, a list, may scroll.
            if (!qobject_cast<const ui::Screen*>(corpo->parentWidget()) || !corpo->isVisible())
                continue;
            EXPECT_EQ(corpo->horizontalScrollBar()->maximum(), 0)
                << corpo->window()->windowTitle().toStdString() << " scrolls sideways";
            EXPECT_EQ(corpo->verticalScrollBar()->maximum(), 0)
                << corpo->window()->windowTitle().toStdString() << " scrolls up and down";
        }
        // A page of tabs may scroll up and down where the screen is short, never sideways.
        for (QScrollArea* pagina : janela->findChildren<QScrollArea*>()) {
            const auto* paginas = pagina->parentWidget()
                                      ? qobject_cast<const QTabWidget*>(pagina->parentWidget()->parentWidget())
                                      : nullptr;
            if (!paginas || !pagina->isVisible())
                continue;
            EXPECT_EQ(pagina->horizontalScrollBar()->maximum(), 0)
                << paginas->tabText(paginas->indexOf(pagina)).toStdString() << " scrolls sideways";
        }
        // Every page's tab stands whole in its bar, none behind the bar's arrows.
        for (const QTabBar* abas : janela->findChildren<QTabBar*>()) {
            if (!abas->isVisible() || abas->count() == 0)
                continue;
            EXPECT_GE(abas->tabRect(0).left(), 0) << abas->tabText(0).toStdString();
            EXPECT_LE(abas->tabRect(abas->count() - 1).right(), abas->width())
                << abas->tabText(abas->count() - 1).toStdString() << " is behind the arrows of "
                << abas->window()->windowTitle().toStdString();
        }
        // Where the tabs stand on lines instead, each shown page's tab is shown whole, within its line and the window.
        for (const QTabWidget* paginas : janela->findChildren<QTabWidget*>()) {
            const auto* emLinhas = dynamic_cast<const ui::WrappingTabs*>(paginas);
            if (!emLinhas || !paginas->isVisible() || paginas->tabBar()->isVisible())
                continue;
            for (int pagina = 0; pagina < paginas->count(); ++pagina) {
                const QPushButton* aba = emLinhas->LineTabs()[static_cast<size_t>(pagina)];
                if (!paginas->isTabVisible(pagina))
                    continue;
                const std::string nome = paginas->tabText(pagina).toStdString();
                EXPECT_TRUE(aba->isVisible()) << nome << " has no tab";
                EXPECT_TRUE(aba->parentWidget()->rect().contains(aba->geometry())) << nome << " is cut by its line";
                EXPECT_TRUE(janela->rect().contains(QRect(aba->mapTo(janela, QPoint()), aba->size())))
                    << nome << " is outside " << janela->windowTitle().toStdString();
            }
        }
        // A grid shows some of its rows, whatever stands around it.
        for (const QTableView* grade : janela->findChildren<QTableView*>()) {
            if (!grade->isVisible())
                continue;
            EXPECT_GE(grade->viewport()->height(), kLinhasDeUmaGrade * grade->verticalHeader()->defaultSectionSize())
                << grade->objectName().toStdString() << " of " << janela->windowTitle().toStdString()
                << " holds fewer than " << kLinhasDeUmaGrade << " rows";
        }
        Screenshot(QString("%1_%2").arg(GetParam().nome).arg(EscalaDaTela() * 100));
    }

private:
    static constexpr int kLinhasDeUmaGrade = 3;

    static std::string Texto(const QRect& r) {
        return QString("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
    }
};

void Fecha() {
    QApplication::activeModalWidget()->close();
}

// Opens a dialog by `clique`, with what `antes` chose, and checks it.
auto Dialogo(std::function<void(JanelasNaTela&)> antes, const char* clique) {
    return [=](JanelasNaTela& t, const std::function<void()>& confere) {
        if (antes)
            antes(t);
        t.InNextDialog([&] {
            confere();
            Fecha();
        });
        t.Click(clique);
    };
}

// Opens a dialog as `abre` does, and checks it.
auto DialogoAberto(std::function<void(JanelasNaTela&)> abre) {
    return [=](JanelasNaTela& t, const std::function<void()>& confere) {
        t.InNextDialog([&] {
            confere();
            Fecha();
        });
        abre(t);
    };
}

// The look-up that a key opens on a cell of the first row of a settings' grid, on the page `pagina`.
auto ConsultaDasConfiguracoes(const char* pagina, const char* grade, const char* coluna, Qt::Key tecla) {
    return DialogoAberto([=](JanelasNaTela& t) {
        t.Click("Configurações");
        if (pagina)
            t.Click(pagina);
        auto* tabela = t.Find<QTableView>(grade);
        t.ClickCell(tabela, 0, coluna);
        t.Press(tecla);
    });
}

// A message, checked while it is on screen.
auto Mensagem(std::function<void(JanelasNaTela&)> abre) {
    return [=](JanelasNaTela& t, const std::function<void()>& confere) {
        t.WhileNextMessage(confere);
        abre(t);
        EXPECT_EQ(t.TakeMessages().size(), 1);
    };
}

// Opens a dialog by `clique`, with what `antes` chose, and in it a second one by `dentro`, which it checks.
auto DialogoNoDialogo(std::function<void(JanelasNaTela&)> antes, const char* clique, const char* dentro) {
    return [=](JanelasNaTela& t, const std::function<void()>& confere) {
        antes(t);
        t.InNextDialog([&] {
            t.InNextDialog([&] {
                confere();
                Fecha();
            });
            t.Click(dentro);
            Fecha();
        });
        t.Click(clique);
    };
}

// A dialog of the "Anexos" screen, opened by `clique` with the item chosen in a list.
auto DosAnexos(const char* aba, const char* lista, int item, const char* clique) {
    return Dialogo([=](JanelasNaTela& t) { t.Anexos(aba, lista, item); }, clique);
}

// Opens a side bar's screen, or one of its pages, with what `antes` chooses there.
auto Tela(const char* item, std::function<void(JanelasNaTela&)> antes = {}) {
    return [=](JanelasNaTela& t, const std::function<void()>& confere) {
        t.Click(item);
        if (antes)
            antes(t);
        confere();
    };
}

auto Pagina(const char* item, const char* pagina) {
    return Tela(item, [=](JanelasNaTela& t) { t.Click(pagina); });
}

// Opens a screen as `abre` does.
auto Aberta(std::function<void(JanelasNaTela&)> abre) {
    return [=](JanelasNaTela& t, const std::function<void()>& confere) {
        abre(t);
        confere();
    };
}

auto PaginaDoBalanco(const char* pagina) {
    return Aberta([=](JanelasNaTela& t) {
        t.BalancoConsolidado();
        t.Click(pagina);
    });
}

// The typed annex of that number, of the consolidated balance or of an entity's, open on the typing page; one stored in
// the books is opened as stored.
auto DigitacaoDoBalanco(const char* numero, const char* entidade = nullptr, bool guardado = false) {
    return Aberta([=](JanelasNaTela& t) {
        t.BalancoConsolidado();
        if (entidade) {
            t.Select("Tipo de Geração", "BALANCETE-ISOLADO");
            t.Type("EmpresaEdit", entidade);
            t.Press(Qt::Key_Tab);
        }
        t.Click("Digitação");
        auto* lista = t.Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView");
        const std::optional<int> linha = lista->Model().Rows().Locate({{"NUMERO", numero}});
        ASSERT_TRUE(linha) << numero;
        if (guardado)
            t.WillAnswer("já existe", "Não");
        t.ClickCell(lista, *linha, "Nome");
        t.TakeMessages();
    });
}

const Janela kJanelas[] = {
    {"GerarTxt", Tela("Gerar TXT")},
    {"GerarTxtComEntidade", Aberta(&JanelasNaTela::GerarTxtDeMarco)},
    {"GerarTxtSemDireitos", Aberta(&JanelasNaTela::GerarTxtDeMarco), true},
    {"GerarTxtArquivos", Aberta([](JanelasNaTela& t) {
         t.GerarTxtDeMarco();
         t.Click("Arquivos a serem Gerados");
     })},
    {"GerarTxtLog", Pagina("Gerar TXT", "Log de Erros")},
    {"GerarTxtAnual", Tela("Gerar TXT", [](JanelasNaTela& t) { t.Select("Tipo de Arquivos", "PPA - LDO - LOA"); })},
    {"GerarTxtAnualSemDireitos",
     Tela("Gerar TXT", [](JanelasNaTela& t) { t.Select("Tipo de Arquivos", "PPA - LDO - LOA"); }), true},
    {"GerarTxtGerado", Aberta(&JanelasNaTela::GerarTxtComErros)},
    {"EscolhaDaPasta", Dialogo([](JanelasNaTela& t) { t.Click("Gerar TXT"); }, "Escolher a pasta")},
    {"ConfiguracoesGeral", Tela("Configurações")},
    {"ConfiguracoesDeducao", Pagina("Configurações", "Receita de Dedução")},
    {"ConfiguracoesExtras", Pagina("Configurações", "Tipo de Extra-Orçamentária")},
    {"ConfiguracoesResponsaveis", Pagina("Configurações", "Responsáveis")},
    {"ConfiguracoesResponsaveisCadastro", Tela("Configurações",
                                               [](JanelasNaTela& t) {
                                                   t.Click("Responsáveis");
                                                   t.Click("Cadastro");
                                               })},
    {"ConfiguracoesRestos", Pagina("Configurações", "Restos à Pagar")},
    {"ConfiguracoesLiquidacoes", Pagina("Configurações", "Liquidação de Restos Processados")},
    {"ConfiguracoesEmpenhos", Pagina("Configurações", "Empenhos Orçamentários")},
    {"ConfiguracoesContratos", Pagina("Configurações", "Contratos")},
    {"ConfiguracoesReceitas", Pagina("Configurações", "Receitas")},
    {"ConfiguracoesOrgaos", ConsultaDasConfiguracoes(nullptr, "Unidades Gestoras", "Cod.TCE (F3)", Qt::Key_F3)},
    {"ConfiguracoesTipoDeUnidade",
     ConsultaDasConfiguracoes(nullptr, "Unidades Executoras", "Tipo Unidade (F3)", Qt::Key_F3)},
    {"ConfiguracoesReceitaDeDeducao",
     ConsultaDasConfiguracoes("Receita de Dedução", "Receitas de Dedução", "Código TCE (F2)", Qt::Key_F2)},
    {"ConfiguracoesTipoDeExtra",
     ConsultaDasConfiguracoes("Tipo de Extra-Orçamentária", "", "Tipo Lançamento (F2)", Qt::Key_F2)},
    {"ConfiguracoesSubtipoDeExtra",
     ConsultaDasConfiguracoes("Tipo de Extra-Orçamentária", "", "SubTipo (F3)", Qt::Key_F3)},
    {"ConfiguracoesReceita", ConsultaDasConfiguracoes("Receitas", "", "Código TCE (F2)", Qt::Key_F2)},
    {"ConfiguracoesImportaExtras", Dialogo(
                                       [](JanelasNaTela& t) {
                                           t.Click("Configurações");
                                           t.Click("Tipo de Extra-Orçamentária");
                                       },
                                       "Importar do Exercício anterior")},
    {"ImportadorXls", DialogoAberto(&JanelasNaTela::ImportadorXls)},
    {"ConfigContratos", Tela("Config. de Contratos")},
    {"DataDeEnvioDoContrato", DialogoAberto(&JanelasNaTela::DataDeEnvioDoContrato)},
    {"EntidadesDosContratos",
     Dialogo([](JanelasNaTela& t) { t.Click("Config. de Contratos"); }, "Consulta tabela de Entidades")},
    {"EntidadesDoGerarTxt", Dialogo([](JanelasNaTela& t) { t.Click("Gerar TXT"); }, "Consulta tabela de Entidades")},
    {"Mensagem", Mensagem([](JanelasNaTela& t) {
         t.Click("Orçamento Programa/Gerar XML");
         t.Click("Gerar XML OP");
     })},
    {"AcertoSeqContabil", Dialogo({}, "Acerto Seq.Contábil")},
    {"ComplementoLrf", Dialogo({}, "Complemento LRF")},
    {"CadastroDivida", Dialogo({}, "Cadastro Dívida")},
    {"MovimentacaoDaDivida", Dialogo({}, "Movimentação da Dívida")},
    {"Anexos", Tela("Anexos")},
    {"AnexosComEntidade", Tela("Anexos",
                               [](JanelasNaTela& t) {
                                   t.Click("Entidade");
                                   t.Find<CampoEntidade>()->SetValue(1);
                               })},
    {"AnexosDigitacao", Tela("Anexos", [](JanelasNaTela& t) { t.Find<ui::CheckList>("CheckAnexosINS")->Choose(6); })},
    {"AnexosBalancetes", Pagina("Anexos", "Balancetes Mensais")},
    {"AnexosLrf", Pagina("Anexos", "LRF - Simples")},
    {"AnexosResolucao88", Pagina("Anexos", "Resolução 88/2018")},
    {"Assinaturas", Dialogo([](JanelasNaTela& t) { t.Click("Anexos"); }, "Assinaturas")},
    {"PesquisaDeVinculos", Dialogo(
                               [](JanelasNaTela& t) {
                                   t.Click("Anexos");
                                   t.Click("Balancetes Mensais");
                               },
                               "Pesquisa de Vínculos")},
    {"ConfiguracaoDoAnexoVII",
     DialogoNoDialogo([](JanelasNaTela& t) { t.Anexos("Anexos", "CheckAnexosINS", 6); }, "Digitação", "Configuração")},
    {"DigitacaoDoAnexoVIII", DosAnexos("Anexos", "CheckAnexosINS", 7, "Digitação")},
    {"DigitacaoDoAnexoXXIV", DosAnexos("Anexos", "CheckAnexosINS", 21, "Digitação")},
    {"DigitacaoDoAnexoXXX", DosAnexos("Anexos", "CheckAnexosINS", 27, "Digitação")},
    {"DigitacaoDoAnexoXXXIV", DosAnexos("Anexos", "CheckAnexosINS", 31, "Digitação")},
    {"BalanceteFinanceiroZuva", DosAnexos("Balancetes Mensais", "CheckAnexosBAL", 17, "Imprimir")},
    {"SubanexoI", DosAnexos("Resolução 88/2018", "chkResolucao88", 0, "Imprimir")},
    {"SelecaoDeContrato", DosAnexos("Resolução 88/2018", "chkResolucao88", 1, "Imprimir")},
    {"SelecaoDeCredenciamento", DosAnexos("Resolução 88/2018", "chkResolucao88", 3, "Imprimir")},
    {"SelecaoDeRegistroDePreco", DosAnexos("Resolução 88/2018", "chkResolucao88", 4, "Imprimir")},
    {"SubanexoILicitacoes",
     DialogoNoDialogo([](JanelasNaTela& t) { t.Anexos("Resolução 88/2018", "chkResolucao88", 0); }, "Imprimir",
                      "Consulta tabela de licitação")},
    {"ContratosDoSubanexoI",
     DialogoNoDialogo([](JanelasNaTela& t) { t.Anexos("Resolução 88/2018", "chkResolucao88", 0); }, "Imprimir",
                      "Consulta tabela de contratos")},
    {"SubanexoIV", DosAnexos("Resolução 88/2018", "chkResolucao88", 5, "Imprimir")},
    {"SubanexoIVLicitacoes",
     DialogoNoDialogo([](JanelasNaTela& t) { t.Anexos("Resolução 88/2018", "chkResolucao88", 5); }, "Imprimir",
                      "Pesquisa de Licitações")},
    {"SelecaoDeContratosDoAnexoXVII", DosAnexos("Anexos", "CheckAnexosINS", 15, "Imprimir")},
    {"ContratosDoAnexoXVII",
     DialogoNoDialogo([](JanelasNaTela& t) { t.Anexos("Anexos", "CheckAnexosINS", 15); }, "Imprimir",
                      "Consulta tabela de contratos")},
    {"DigitacaoDoAnexoVII", DosAnexos("Anexos", "CheckAnexosINS", 6, "Digitação")},
    {"SelecioneOEmpenho", DosAnexos("Resolução 88/2018", "chkResolucao88", 9, "Imprimir")},
    {"PesquisaDeEmpenhos",
     DialogoNoDialogo([](JanelasNaTela& t) { t.Anexos("Resolução 88/2018", "chkResolucao88", 9); }, "Imprimir",
                      "Consulta tabela de empenhos")},
    {"AcompanhamentoOrcamentario", DosAnexos("Balancetes Mensais", "CheckAnexosBAL", 18, "Imprimir")},
    {"UnidadesDoAcompanhamento",
     DialogoNoDialogo([](JanelasNaTela& t) { t.Anexos("Balancetes Mensais", "CheckAnexosBAL", 18); }, "Imprimir",
                      "Consulta tabela de Unidade/SubUnidade")},
    {"Visualizacao", DosAnexos("Balancetes Mensais", "CheckAnexosBAL", 9, "Imprimir")},
    {"VisualizacaoComLayout",
     [](JanelasNaTela& t, const std::function<void()>& confere) {
         t.InNextDialog([&] {
             confere();
             const auto* fechar = t.Find<QPushButton>("Fechar (Esc)");
             EXPECT_EQ(fechar->visibleRegion().boundingRect(), fechar->rect());
             Fecha();
         });
         t.ImprimeUmaListagem();
     }},
    {"OrcamentoProgramaXml", Tela("Orçamento Programa/Gerar XML")},
    {"NotasExplicativas", Tela("Notas explicativas")},
    {"BalancoGeral", Tela("Balanço Geral/Balanço Geral")},
    {"BalancoGeralComEntidade",
     Tela("Balanço Geral/Balanço Geral",
          [](JanelasNaTela& t) {
              t.Type("EmpresaEdit", "3");
              t.Press(Qt::Key_Tab);
          })},
    // A long annex name on the progress takes no height from the controls above it.
    {"BalancoGeralProgressoLongo",
     [](JanelasNaTela& t, const std::function<void()>& confere) {
         t.Click("Balanço Geral/Balanço Geral");
         t.Find<QLabel>("LabRegAtu")
             ->setText("Gerando XML 44 - Demonstrativo da Execução Orçamentária das Despesas por Função e Subfunção "
                       "segundo a Natureza da Despesa");
         confere();
         const auto* entidade = t.Find<QLineEdit>("EmpresaEdit");
         EXPECT_GE(entidade->height(), entidade->minimumSizeHint().height());
     }},
    {"BalancoGeralDigitacao", PaginaDoBalanco("Digitação")},
    {"BalancoGeralDigitacaoAberta", Aberta([](JanelasNaTela& t) {
         t.BalancoConsolidado();
         t.Click("Digitação");
         t.ClickCell(t.Find<ui::TZUVADBGridConsulta>("DigitacaoRzListView"), 0, "Nome");
         t.TakeMessages();
     })},
    // The annexes whose typing shows the most: nine groups with their buttons, an import, an investment's account.
    {"BalancoGeralDigitacao05", DigitacaoDoBalanco("05")},
    {"BalancoGeralDigitacao19", DigitacaoDoBalanco("19")},
    {"BalancoGeralDigitacao26", DigitacaoDoBalanco("26")},
    {"BalancoGeralDigitacao40", DigitacaoDoBalanco("40", "5")},
    {"BalancoGeralDigitacao47", DigitacaoDoBalanco("47", "5")},
    {"BalancoGeralDigitacao49", DigitacaoDoBalanco("49", "3")},
    {"BalancoGeralDigitacao52", DigitacaoDoBalanco("52", "3")},
    {"BalancoGeralDigitacao188", DigitacaoDoBalanco("188", nullptr, true)},
    {"BalancoGeralFimDoResgate", Mensagem([](JanelasNaTela& t) {
         t.BalancoConsolidado();
         t.WillAnswer("Validar informações do XMLs gerados ?", "Não");
         t.Click("Resgatar Anexos");
     })},
    {"BalancoGeralRegerar", DialogoAberto([](JanelasNaTela& t) {
         t.BalancoConsolidado();
         t.WillAnswer("Validar informações do XMLs gerados ?", "Não");
         t.Click("Resgatar Anexos");
         t.TakeMessages();
         t.ClickCell(t.Find<ui::TZUVADBGridConsulta>("lstArqs"), 0, "Anexos");
     })},
    {"BalancoGeralNota", PaginaDoBalanco("Nota Explicativa")},
    {"BalancoGeralValidacoes", PaginaDoBalanco("Validações")},
    {"BalancoGeralConferir", PaginaDoBalanco("Conferir dados do XML")},
    {"BalancoGeralImprimir", PaginaDoBalanco("Imprimir")},
    {"BalancoGeralParametros", Dialogo(&JanelasNaTela::BalancoConsolidado, "Parâmetros")},
    {"BalancoGeralEntidades",
     Dialogo([](JanelasNaTela& t) { t.Click("Balanço Geral/Balanço Geral"); }, "Consulta tabela de Entidades")},
    {"FiscalizacaoReceitaXml", Tela("Fiscalização Receita/Gerar XML")},
};

TEST_P(JanelasNaTela, CabeNaTelaSemRolarPorInteiro) {
    if (!NumaTelaDe1366x768())
        return;
    if (GetParam().semDireitos)
        partida.argumentos = {"sicom"};
    Start();
    GetParam().abre(*this, [this] { Confere(); });
}

INSTANTIATE_TEST_SUITE_P(Janelas, JanelasNaTela, testing::ValuesIn(kJanelas),
                         [](const testing::TestParamInfo<Janela>& janela) { return std::string(janela.param.nome); });

} // namespace
} // namespace test
