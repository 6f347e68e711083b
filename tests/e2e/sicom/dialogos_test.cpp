#include "sicom/dialogs/ui/frm_loc_empresa.h"
#include "sicom/dialogs/ui/frm_pesq_contratos.h"
#include "sicom/dialogs/ui/frm_pesq_fornecedor.h"
#include "sicom/dialogs/ui/frm_pesq_licita.h"
#include "sicom/dialogs/ui/frm_pesquisa_vinculo.h"
#include "sicom/settings/configuracoes/ui/frm_importa_extra.h"
#include "sicom/settings/configuracoes/ui/frm_importa_xls.h"
#include "sicom/settings/configuracoes/ui/pesquisas_tce.h"
#include "sicom/settings/registros/ui/pesquisas.h"
#include "tests/e2e/support/app_test.h"
#include "tests/support/test_data.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using testing::ElementsAre;

using Dialogos = test::AppTest<test::Books::Bare>;

// The colour at a point of a widget, in its own coordinates, at whatever scale the screens are drawn.
QColor CorEm(QWidget* widget, QPoint ponto) {
    const QImage imagem = widget->grab().toImage();
    return imagem.pixelColor((QPointF(ponto) * imagem.devicePixelRatio()).toPoint());
}

// The colour in which a cell's text is painted: the hue of most of its inked pixels.
QString CorDoTexto(QTableView* grade, int linha, int coluna) {
    grade->scrollTo(grade->model()->index(linha, coluna)); // As one scrolls to a cell that the dialog's width hides.
    const QImage imagem = grade->viewport()->grab().toImage();
    const qreal escala = imagem.devicePixelRatio();
    const QRect celula = grade->visualRect(grade->model()->index(linha, coluna));
    int vermelhos = 0, azuis = 0, pretos = 0;
    for (int y = qRound(celula.top() * escala); y < qRound((celula.bottom() + 1) * escala); ++y) {
        for (int x = qRound(celula.left() * escala); x < qRound((celula.right() + 1) * escala); ++x) {
            const QColor cor = imagem.pixelColor(x, y);
            if (cor.red() - std::max(cor.green(), cor.blue()) > 80)
                ++vermelhos;
            else if (cor.blue() - std::max(cor.red(), cor.green()) > 40)
                ++azuis;
            else if (std::max({cor.red(), cor.green(), cor.blue()}) < 90)
                ++pretos;
        }
    }
    if (vermelhos > azuis && vermelhos > pretos)
        return "vermelho";
    return azuis > pretos ? "azul" : "preto";
}

// The caption of the dialog in front, and the text of its title band; empty where it has none.
std::pair<QString, QString> TitulosDoDialogo() {
    QWidget* dialogo = QApplication::activeModalWidget();
    QString faixa;
    for (const QLabel* rotulo : dialogo->findChildren<QLabel*>())
        if (rotulo->isVisible() && rotulo->property("role").toString() == u"header")
            faixa = rotulo->text();
    return {dialogo->windowTitle(), faixa};
}

QStringList TitulosDasColunas(const QTableView* grade) {
    QStringList titulos;
    for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
        titulos << grade->model()->headerData(coluna, Qt::Horizontal).toString();
    return titulos;
}

// The background of a row, at the end of its first cell.
QColor FundoDaLinha(QTableView* grade, int linha) {
    grade->scrollTo(grade->model()->index(linha, 0));
    const QRect celula = grade->visualRect(grade->model()->index(linha, 0));
    return CorEm(grade->viewport(), {celula.right() - 2, celula.top() + 2});
}

TEST_F(Dialogos, VinculoNuncaEUmGrupo) {
    Insert("VINGRUPO (VINGRUPO, VINGRUPONOME)", {{"100", "Saúde"}, {"200", "Educação"}});
    Insert("VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME)",
           {{"100", "001", "Própria"}, {"100", "002", "SUS"}, {"200", "001", "FUNDEB 70"}});
    Start();
    std::optional<sicom::Vinculo> escolhido;
    InNextDialog([&] {
        auto* arvore = Find<QTreeWidget>("Vínculos");
        arvore->setFocus();
        // Groups stand out in white on dark; the chosen line is the searches' own colour.
        const auto fundo = [arvore](int grupo, int codigo) {
            const QTreeWidgetItem* item = arvore->topLevelItem(grupo);
            const QRect linha = arvore->visualItemRect(codigo < 0 ? item : item->child(codigo));
            return CorEm(arvore->viewport(), {linha.right() - 2, linha.center().y()});
        };
        EXPECT_EQ(fundo(1, -1), QColor(51, 98, 115));
        arvore->setCurrentItem(arvore->topLevelItem(0)->child(1));
        // The style shades a selection a little.
        const QColor escolhida = fundo(0, 1);
        EXPECT_NEAR(escolhida.red(), 247, 6);
        EXPECT_NEAR(escolhida.green(), 222, 6);
        EXPECT_NEAR(escolhida.blue(), 156, 6);
        Screenshot("pesquisa_vinculo");
        // From a code down the keyboard to the next group: confirmed there, the code stands.
        Press(Qt::Key_Down);
        ASSERT_EQ(arvore->currentItem(), arvore->topLevelItem(1));
        Click("Ok");
    });
    escolhido = sicom::TFrmPesquisaVinculo::Escolhe(&Janela(), Dm());
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->grupo + escolhido->codigo, "100002");

    // A group confirmed before any code was chosen gives the list's last code.
    InNextDialog([&] {
        Find<QTreeWidget>("Vínculos")->setFocus();
        Press(Qt::Key_Return);
    });
    escolhido = sicom::TFrmPesquisaVinculo::Escolhe(&Janela(), Dm());
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->grupo + escolhido->codigo, "200001");
    EXPECT_THAT(TakeMessages(), ElementsAre());
}

TEST_F(Dialogos, EntidadesSaoTodasPeloCodigo) {
    Insert("TABEMPRESA (EMPRESA, NOME)", {{7, "FUNDO DE SAÚDE"}, {3, "CÂMARA MUNICIPAL"}, {5, "PREFEITURA"}});
    Start();
    InNextDialog([&] {
        EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "TCE - MT");
        EXPECT_THAT(RowsOf(Find<QTableView>()), ElementsAre("3|CÂMARA MUNICIPAL", "5|PREFEITURA", "7|FUNDO DE SAÚDE"));
        EXPECT_EQ(FundoDaLinha(Find<QTableView>(), 0), QColor(247, 222, 156));
        Screenshot("pesquisa_entidades");
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
    });
    const auto escolhida = sicom::TFrmLocEmpresa::Escolhe(&Janela(), Dm());
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(escolhida->Int("EMPRESA"), 5);
    EXPECT_EQ(escolhida->Text("NOME"), "PREFEITURA");

    InNextDialog([&] { Press(Qt::Key_Escape); });
    EXPECT_FALSE(sicom::TFrmLocEmpresa::Escolhe(&Janela(), Dm()));
}

TEST_F(Dialogos, FornecedorComecaOuContem) {
    Insert("DESFOR (CODIF, NOME, NOM_FANT, CEPCI)",
           {{11, "AGUA D'OESTE LTDA", "D'OESTE", "Dourados"}, {12, "CASA DA AGUA", "AGUADEIRA", "Bonito"}});
    Start();
    std::optional<Row> escolhido;
    InNextDialog([&] {
        Click("2- Razão Social");
        Click("5- Contém");
        Type("Pesquisar", "agua");
        Press(Qt::Key_Return);
        EXPECT_THAT(RowsOf(Find<QTableView>()),
                    ElementsAre("11|AGUA D'OESTE LTDA|D'OESTE|Dourados", "12|CASA DA AGUA|AGUADEIRA|Bonito"));
        Screenshot("pesquisa_fornecedor");
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
    });
    escolhido = sicom::TFrmPesqFornecedor::Escolhe(&Janela(), Dm());
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->Int("CODIGO"), 12);
}

TEST_F(Dialogos, PlanilhaIlegivelOuNaoEscolhidaNaoDaSucesso) {
    SKIP_WITHOUT_TEST_DATA();
    Start();
    InNextDialog([&] {
        Type("Selecione o Arquivo XLS", test::TestData("spreadsheets/merged-cells.xls"));
        Click("Gerar Arquivos XML");
        Select("Planilha", "ESPECIFICACAO_RECEITA_2019_MS_Oficial.xlsx");
        Type("Selecione o Arquivo XLS", test::TestData("spreadsheets/merged-cells.xls"));
        Click("Gerar Arquivos XML");
        Type("Selecione o Arquivo XLS", test::TestData("SOURCES.md"));
        Click("Gerar Arquivos XML");
        Screenshot("importa_xls");
        Click("Sair");
    });
    sicom::TfrmImportaXLS(Dm(), &Janela()).exec();
    const QStringList mensagens = TakeMessages();
    ASSERT_EQ(mensagens.size(), 3);
    EXPECT_TRUE(mensagens[0].startsWith("Nenhuma planilha foi lida")) << mensagens[0].toStdString();
    EXPECT_TRUE(mensagens[1].startsWith("Erro ao abrir o arquivo XLS.\nPossíveis causas: \na) Arquivo XLS "
                                        "corrompido;\nb) Cópia do Office não está ativada. \n\n"))
        << mensagens[1].toStdString();
    EXPECT_TRUE(mensagens[1].contains("abas")) << mensagens[1].toStdString();
    EXPECT_TRUE(mensagens[2].startsWith("Erro ao abrir o arquivo XLS.")) << mensagens[2].toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(sicom::PastaDasEspecificacoes()).filePath("MS_RECEITAS_2019.xml")));
}

TEST_F(Dialogos, LicitacaoAbreFiltradaEOProcessoGanhaOAno) {
    Insert("CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP, CHAMADAPUB)",
           {{1, "000010/20", 1, 2020, "1", "S"}, {2, "000011/20", 1, 2020, "1", "N"}});
    Insert("CADLICITACAO (NLICITACAO, NUMLIC, PROCLIC, EMPRESA, MODLIC, LICITACAO, OBS)",
           {{101, 1, "000010/20", 1, "PP01", "5/2020", "Credenciamento de clínicas"},
            {102, 2, "000011/20", 1, "DI01", "1/2020", "Combustível"}});
    Start();
    InNextDialog([&] {
        EXPECT_THAT(RowsOf(Find<QTableView>()), ElementsAre(test::HasText("000010/20|1|PREGÃO PRESENCIAL")));
        Click("Chamamento público");
        Type("Proc. Licitatório", "11");
        // Enter moves on to the next filter, and leaving the process gives it its year.
        Press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("Ano"));
        EXPECT_EQ(Find<QLineEdit>("Proc. Licitatório")->text(), "000011/20");
        EXPECT_THAT(RowsOf(Find<QTableView>()), ElementsAre(test::HasText("000010/20|")));
        Click("Pesquisar");
        EXPECT_THAT(RowsOf(Find<QTableView>()), ElementsAre(test::HasText("000011/20|1|DISPENSA")));
        Screenshot("pesquisa_licitacao");
        Click("Confirmar");
    });
    const auto escolhida = sicom::TFrmPesqLicita::Escolhe(&Janela(), Dm(), {.chamadaPublica = true});
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(escolhida->Text("PROCLIC"), "000011/20");

    InNextDialog([&] {
        EXPECT_EQ(QApplication::activeModalWidget()->findChildren<QToolButton*>().size(), 4);
        for (const QToolButton* botao : QApplication::activeModalWidget()->findChildren<QToolButton*>())
            EXPECT_EQ(botao->toolTip(),
                      botao->parentWidget()->findChild<QLineEdit*>()->objectName().startsWith("EdContrato")
                          ? "Consulta tabela de contratos"
                          : "Consulta");
        Type("Licitação de", "10");
        Press(Qt::Key_Tab);
        Type("Licitação Até", "99");
        Press(Qt::Key_Tab);
        Click("Confirmar");
    });
    sicom::TFSelecaoLicitacao selecao(Dm(), &Janela());
    ASSERT_EQ(selecao.exec(), QDialog::Accepted);
    EXPECT_EQ(selecao.LicitacaoDe(), "000010/20");
    EXPECT_EQ(selecao.AnoLicitacaoDe(), 2020);
    EXPECT_EQ(selecao.LicitacaoAte(), "000099/20");
    EXPECT_FALSE(selecao.AnoLicitacaoAte());
}

TEST_F(Dialogos, ASituacaoDaLicitacaoDaACorDoTexto) {
    Insert("CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP)",
           {{1, "000010/20", 1, 2020, "1"}, {2, "000011/20", 1, 2020, "3"}, {3, "000012/20", 1, 2020, "4"}});
    Insert("CADLICITACAO (NLICITACAO, NUMLIC, PROCLIC, EMPRESA, MODLIC, LICITACAO, OBS)",
           {{101, 1, "000010/20", 1, "PP01", "5/2020", "Aberta"},
            {102, 2, "000011/20", 1, "DI01", "1/2020", "Encerrada"},
            {103, 3, "000012/20", 1, "DI01", "2/2020", "Anulada"},
            {104, 3, "000013/20", 1, "DI01", "3/2020", "Anulada também"}});
    Start();
    InNextDialog([&] {
        auto* grade = Find<QTableView>();
        ASSERT_EQ(grade->model()->rowCount(), 4);
        const int situacao = grade->model()->columnCount() - 1;
        EXPECT_EQ(CorDoTexto(grade, 0, situacao), "preto");
        EXPECT_EQ(CorDoTexto(grade, 1, situacao), "azul");
        EXPECT_EQ(CorDoTexto(grade, 2, situacao), "vermelho");
        EXPECT_EQ(FundoDaLinha(grade, 0), QColor(247, 222, 156));
        EXPECT_EQ(FundoDaLinha(grade, 1), QColor(239, 239, 230));
        EXPECT_EQ(FundoDaLinha(grade, 2), QColor(247, 247, 239));
        EXPECT_EQ(FundoDaLinha(grade, 3), QColor(239, 239, 230));
        Screenshot("pesquisa_licitacao_situacoes");
        // The bar's steps through the list, and the first of the status bar's two panes tells where they are.
        const QList<QLabel*> paineis = Find<QStatusBar>()->findChildren<QLabel*>();
        ASSERT_EQ(paineis.size(), 2);
        EXPECT_EQ(paineis[0]->objectName(), "Posição");
        const auto posicao = [&] { return Find<QLabel>("Posição")->text(); };
        Click("Último Registro");
        EXPECT_EQ(posicao(), " Registro 4 de 4");
        Click("Registro Anterior");
        EXPECT_EQ(posicao(), " Registro 3 de 4");
        Click("Primeiro Registro");
        Click("Registro Anterior");
        EXPECT_EQ(posicao(), " Registro 1 de 4");
        Click("Próximo Registro");
        EXPECT_EQ(posicao(), " Registro 2 de 4");
        Click("Cancelar");
    });
    EXPECT_FALSE(sicom::TFrmPesqLicita::Escolhe(&Janela(), Dm(), {}));
}

TEST_F(Dialogos, ContratoMostraAPosicaoDoEscolhido) {
    Insert("CONTRATOS (CODIGO, ANO, EMPRESA, CONTRATONUM, OBJETO, OBJETO_COMPLETO, VIGENF, TIPO_CONTRATO, VALCON, "
           "SALDOEMPENHAR)",
           {{"0002/20", 2020, 1, "CT-2", "Combustível", "Combustível e lubrificantes para a frota", test::Day(31, 12),
             "P", 1234.5_brl, 1000_brl},
            {"0003/20", 2020, 1, "CT-3", "Aluguel", "Aluguel", test::Day(31, 12), "R", 10_brl, {}},
            {"0004/20", 2020, 2, "CT-4", "Combustível", "Combustível", test::Day(31, 12), "P", 10_brl, {}}});
    Insert("TABEMPRESA (EMPRESA, NOME)", {{2, "CÂMARA MUNICIPAL"}, {1, "PREFEITURA"}});
    Start();
    InNextDialog([&] {
        EXPECT_TRUE(RowsOf(Find<QTableView>()).isEmpty());
        // The row's place is the status bar's pane, as in the bidding search.
        const auto posicao = [&] { return Find<QStatusBar>()->findChild<QLabel*>("Posição")->text(); };
        EXPECT_EQ(posicao(), " Registro 0 de 0");
        // "Novo" stays as it always was: it opens nothing.
        Click("Novo");
        InNextDialog([&] {
            EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Pesquisar Entidade");
            EXPECT_EQ(HeadersOf(Find<QTableView>()), "Entidade|Nome");
            EXPECT_THAT(RowsOf(Find<QTableView>()), ElementsAre("1|PREFEITURA", "2|CÂMARA MUNICIPAL"));
            Click("Confirmar");
        });
        Click("Pesquisar Entidade");
        EXPECT_EQ(Find<QLineEdit>("EditEnt")->text(), "1");
        Type("Objeto", "combus");
        Press(Qt::Key_Return);
        EXPECT_THAT(RowsOf(Find<QTableView>()), ElementsAre(test::HasText("0002/20|CT-2|")));
        EXPECT_EQ(posicao(), " Registro 1 de 1");
        EXPECT_EQ(FundoDaLinha(Find<QTableView>(), 0), QColor(247, 222, 156));
        EXPECT_EQ(Find<QLabel>("Valor de VALOR CONTRATO")->text(), "1.234,50");
        EXPECT_EQ(Find<QLabel>("Valor de SALDO A EMPENHAR")->text(), "1.000,00");
        EXPECT_EQ(Find<QPlainTextEdit>("Objeto Completo")->toPlainText(), "Combustível e lubrificantes para a frota");
        Screenshot("pesquisa_contratos");
        Click("Confirmar");
    });
    const auto escolhido =
        sicom::TfrmPesqContratos::Escolhe(&Janela(), Dm(), {.origem = sicom::OrigemDaPesquisa::Empenhos});
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->Text("CODIGO"), "0002/20");

    InNextDialog([&] {
        InNextDialog([&] { Click("Cancelar"); });
        Click("Confirmar");
        Type("Contrato de", "3/20");
        Press(Qt::Key_Tab);
        Click("Confirmar");
    });
    sicom::TFSelecaoContrato selecao(Dm(), &Janela(), 1);
    ASSERT_EQ(selecao.exec(), QDialog::Accepted);
    EXPECT_THAT(TakeMessages(), ElementsAre("Informe o contrato no campo \"Contrato De\""));
    EXPECT_EQ(selecao.ContratoAte(), selecao.ContratoDe());

    // A process that the caller fixes takes its box and button away; the supplier's stay.
    InNextDialog([&] {
        EXPECT_EQ(Find<QLineEdit>("Proc. Licitatório")->text(), "000010/20");
        EXPECT_FALSE(Find<QLineEdit>("Proc. Licitatório")->isEnabled());
        EXPECT_FALSE(Find("Pesquisar Licitação")->isEnabled());
        EXPECT_TRUE(Find<QLineEdit>("Fornecedor")->isEnabled());
        EXPECT_TRUE(Find("Pesquisar Fornecedor")->isEnabled());
        Click("Cancelar");
    });
    EXPECT_FALSE(sicom::TfrmPesqContratos::Escolhe(&Janela(), Dm(), {.licitacao = "000010/20"}));
}

// A process typed without its year is the exercise's, as the box shows once left, and the search finds it so.
TEST_F(Dialogos, ContratoPeloProcessoSemAno) {
    Insert("CONTRATOS (CODIGO, ANO, EMPRESA, CONTRATONUM, OBJETO, VIGENF, PROCLIC)",
           {{"0002/20", 2020, 1, "CT-2", "Combustível", test::Day(31, 12), "000015/20"},
            {"0003/19", 2019, 1, "CT-3", "Aluguel", test::Day(31, 12), "000015/19"}});
    Start();
    InNextDialog([&] {
        Type("Proc. Licitatório", "15");
        Press(Qt::Key_Tab);
        EXPECT_EQ(Find<QLineEdit>("Proc. Licitatório")->text(), "000015/20");
        Click("Pesquisar");
        EXPECT_THAT(RowsOf(Find<QTableView>()), ElementsAre(test::HasText("0002/20|CT-2|000015/20|")));
        Type("Proc. Licitatório", "15/19");
        Press(Qt::Key_Return);
        EXPECT_THAT(RowsOf(Find<QTableView>()), ElementsAre(test::HasText("0003/19|CT-3|000015/19|")));
        Click("Cancelar");
    });
    sicom::TfrmPesqContratos::Escolhe(&Janela(), Dm());
}

} // namespace

namespace {

using testing::ElementsAre;
using Pesquisas = test::AppTest<test::Books::Bare>;
using Titulos = std::pair<QString, QString>;

// The entities by name; Enter in "Descrição" keeps those whose description holds the text as typed, at its start as
// at its end, and a blank text lists them all again.
TEST_F(Pesquisas, TodosFiltraPelaDescricao) {
    Insert("TABEMPRESA (EMPRESA, NOME)",
           {{7, "FUNDO DE SAÚDE"}, {3, "CÂMARA MUNICIPAL"}, {5, "PREFEITURA"}, {9, "SAÚDE BUCAL"}});
    Start();
    InNextDialog([&] {
        EXPECT_TRUE(TitulosDoDialogo().first.startsWith("SICOM 2020 (")) << TitulosDoDialogo().first.toStdString();
        EXPECT_EQ(TitulosDoDialogo().second, "PESQUISA ENTIDADES");
        auto* grade = Find<QTableView>();
        EXPECT_THAT(TitulosDasColunas(grade), ElementsAre("Entidade", "Descrição"));
        EXPECT_THAT(RowsOf(grade),
                    ElementsAre("3|CÂMARA MUNICIPAL", "7|FUNDO DE SAÚDE", "5|PREFEITURA", "9|SAÚDE BUCAL"));
        EXPECT_FALSE(IsShown("Localizar"));
        Type("Descrição", "SAÚDE");
        Press(Qt::Key_Return);
        EXPECT_THAT(RowsOf(grade), ElementsAre("7|FUNDO DE SAÚDE", "9|SAÚDE BUCAL"));
        EXPECT_EQ(QApplication::focusWidget(), grade);
        Screenshot("pesquisa_todos");
        Type("Descrição", "saúde");
        Click("Consulta tabela de Entidades");
        EXPECT_TRUE(RowsOf(grade).isEmpty());
        Type("Descrição", " ");
        Press(Qt::Key_Return);
        EXPECT_EQ(RowsOf(grade).size(), 4);
        grade->setFocus();
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
    });
    const auto escolhida = sicom::PesquisaEntidade(&Janela(), Dm());
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(escolhida->Int("ENTIDADE"), 7);

    InNextDialog([&] { Click("Cancelar"); });
    EXPECT_FALSE(sicom::PesquisaEntidade(&Janela(), Dm()));
}

// Each list of court codes under its own caption and band, with no box of its own to narrow it.
TEST_F(Pesquisas, ListasDeCodigosDoTribunal) {
    Start();
    InNextDialog([&] {
        EXPECT_EQ(TitulosDoDialogo(), Titulos("Pesquisa Tipos", "Tipos"));
        EXPECT_FALSE(IsShown("Localizar"));
        auto* grade = Find<QTableView>();
        EXPECT_THAT(TitulosDasColunas(grade), ElementsAre("Código", "Descrição"));
        const QStringList tipos = RowsOf(grade);
        ASSERT_EQ(tipos.size(), 14);
        EXPECT_EQ(tipos.front(), "1|PODER EXECUTIVO");
        EXPECT_EQ(tipos.back(), "14|FME - FUNDO MUNICIPAL DE EDUCAÇÃO");
        Screenshot("pesquisa_tipos");
        grade->setCurrentIndex(grade->model()->index(2, 0));
        Click("Confirmar");
    });
    const auto tipo = sicom::TFrmPesqTipos::Escolhe(&Janela(), "04");
    ASSERT_TRUE(tipo);
    EXPECT_EQ(tipo->Text("CODIGO"), "3");

    InNextDialog([&] {
        EXPECT_TRUE(RowsOf(Find<QTableView>()).isEmpty());
        Click("Confirmar");
        Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(sicom::TFrmPesqTipos::Escolhe(&Janela(), "05"));

    InNextDialog([&] {
        EXPECT_EQ(TitulosDoDialogo(), Titulos("Localizar as receitas do TCE", "LOCALIZAR RECEITAS DO TRIBUNAL"));
        EXPECT_FALSE(IsShown("Localizar"));
        const QStringList receitas = RowsOf(Find<QTableView>());
        ASSERT_EQ(receitas.size(), 9);
        EXPECT_TRUE(receitas[5].startsWith("1718.99.1.1.99.00|")) << receitas[5].toStdString();
        EXPECT_TRUE(receitas[6].startsWith("2418.99.1.1.01.00|")) << receitas[6].toStdString();
        Screenshot("pesquisa_receitas_tce");
        Click("Cancelar");
    });
    EXPECT_FALSE(sicom::TfrmLocalizaRecTCE::Escolhe(&Janela()));
}

// The dialogs whose caption is their own carry no band with it; those that have a band show it as drawn.
TEST_F(Pesquisas, CadaDialogoComSeuTitulo) {
    Start();
    const auto semFaixa = [](const QString& legenda) { return Titulos(legenda, {}); };
    const struct {
        Titulos titulos;
        std::function<void()> abre;
    } casos[] = {
        {semFaixa("Definições de Contratos para os Relatórios"),
         [&] { sicom::TFSelecaoContrato(Dm(), &Janela()).exec(); }},
        {semFaixa("Definições de Licitações para os Relatórios"),
         [&] { sicom::TFSelecaoLicitacao(Dm(), &Janela()).exec(); }},
        {semFaixa("Pesquisa de Vínculos"), [&] { sicom::TFrmPesquisaVinculo::Escolhe(&Janela(), Dm()); }},
        {semFaixa("Importar configurações do tipo de extra do exercício anterior"),
         [&] { sicom::TFrmImportaConfigExtra(Dm(), &Janela()).exec(); }},
        {semFaixa("Importador XLS para XML"), [&] { sicom::TfrmImportaXLS(Dm(), &Janela()).exec(); }},
        {{"Localizar Contratos", "PESQUISA DE CONTRATOS"}, [&] { sicom::TfrmPesqContratos::Escolhe(&Janela(), Dm()); }},
        {{"ORGÃOS TCE", "ORGÃOS TCE"}, [&] { sicom::TFrmPesqOrgaoXML::Escolhe(&Janela(), {}); }},
    };
    for (const auto& [titulos, abre] : casos) {
        InNextDialog([&] {
            EXPECT_EQ(TitulosDoDialogo(), titulos);
            Press(Qt::Key_Escape);
        });
        abre();
    }
    TakeMessages(); // the tree of bindings, empty here, warns that nothing is chosen
}

} // namespace
