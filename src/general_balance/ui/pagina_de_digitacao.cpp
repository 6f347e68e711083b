#include "general_balance/ui/pagina_de_digitacao.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "core/ui/jobs.h"
#include "core/ui/search_dialog.h"
#include "general_balance/contas_bancarias.h"
#include "general_balance/ui/icone_da_situacao.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "platform/ui/design_width.h"
#include "platform/ui/dialog_messages.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/unsaved_changes.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace general_balance::ui {
namespace {

using tela::Abertura;
using tela::Edicao;
using ::ui::Icon;

constexpr int kConjuntoDoBalancoFinanceiro = 10;
constexpr int kLarguraDaListaEmLetras = 15;
constexpr auto kLegendaDoBalancoFinanceiro = "XML 12 - Anexo 13 - Balanço Financeiro";
// What may not change in sky blue, the cell being typed in orange.
::ui::GridColors CoresDaDigitacao() {
    ::ui::GridColors cores = ::ui::PaleRows();
    cores.celula = QColor(255, 182, 108);
    cores.travada = QColor(166, 202, 240);
    return cores;
}
constexpr QColor kSaldoCalculado{192, 220, 192};

// The groups' captions are long. Where the pages cannot hold them whole, each tab shows its group's number ("G1", or
// "Anexo 38" of "Anexo 38 - Comparativo…"), its caption whole in its hint and in the message of its "Quadros" button,
// so that the nine groups of annex 05 share the bar at 150 % rather than hide the last ones behind its arrows.
class AbasDosGrupos : public QTabBar {
protected:
    QSize tabSizeHint(int indice) const override {
        const QSize inteira = QTabBar::tabSizeHint(indice);
        if (CabemInteiras())
            return inteira;
        const QString legenda = tabText(indice);
        const QString numero = Numero(legenda);
        if (numero.isEmpty())
            return inteira;
        return {inteira.width() - fontMetrics().horizontalAdvance(legenda) + fontMetrics().horizontalAdvance(numero),
                inteira.height()};
    }
    QSize minimumTabSizeHint(int indice) const override {
        if (Numero(tabText(indice)).isEmpty() || CabemInteiras())
            return QTabBar::minimumTabSizeHint(indice);
        return tabSizeHint(indice);
    }
    void initStyleOption(QStyleOptionTab* opcao, int indice) const override {
        QTabBar::initStyleOption(opcao, indice);
        if (const QString numero = Numero(tabText(indice)); !numero.isEmpty() && !CabemInteiras())
            opcao->text = numero;
    }

private:
    static QString Numero(const QString& legenda) {
        const qsizetype traco = legenda.indexOf(u" - ");
        return traco > 0 ? legenda.left(traco) : QString();
    }
    // By the pages' width, which their layout gives them, and not the bar's, which follows these hints.
    bool CabemInteiras() const {
        int largura = 0;
        for (int indice = 0; indice < count(); ++indice)
            largura += QTabBar::tabSizeHint(indice).width();
        return !parentWidget() || largura <= parentWidget()->width();
    }
};

class PaginasDosGrupos : public QTabWidget {
public:
    PaginasDosGrupos() {
        setTabBar(new AbasDosGrupos);
        setElideMode(Qt::ElideRight);
        setUsesScrollButtons(false);
    }
};

Table TabelaDaLista() {
    return Table({{"NUMERO"}, {"NOME"}, {"SITUACAO", FieldType::Integer}, {"STATUS"}});
}

// The entity's bank accounts open in the exercise, with the kind of account that annex 52 asks, by the court account.
constexpr auto kContasDaAplicacao = R"(
    SELECT DISTINCT BANCOS.BANCO, BANCOS.NOME,
           COALESCE(DESCON.AGENCIA_XML, '') || COALESCE(DESCON.DVAGENCIA_XML, '') AS AGENCIA,
           COALESCE(DESCON.CONTA_XML, '') || COALESCE(DESCON.DV_CONTA_XML, '') AS CONTA,
           :tipoDaConta AS TIPOCONTA
    FROM DESCON
    JOIN DESCON_DETALHE ON DESCON_DETALHE.CONTA = DESCON.CONTA
    JOIN BANCOS ON BANCOS.BANCO = DESCON.BANCO
    WHERE (DESCON.DATA_ENCERRA IS NULL OR DESCON.DATA_ENCERRA >= :inicio))";

std::vector<TableColumn> ColunasDasFuncoes() {
    return {{"FUNCAO", "Função"}, {"NOME", "Nome"}};
}

std::vector<TableColumn> ColunasDasSubfuncoes() {
    return {{"SUBFUNCAO", "Subfunção"}, {"NOME", "Nome"}};
}

} // namespace

PaginaDeDigitacao::PaginaDeDigitacao(TDM& dm, MotorDoBalanco& motor, ::ui::Job& job, QWidget* parent)
    : QWidget(parent), dm_(dm), motor_(motor), job_(job), digitacao_(dm, motor.chaves) {
    lista_ = new TableModel(TabelaDaLista(), {{"NOME", "Nome"}, {"STATUS", "Status"}}, this);
    gradeDaLista_ = new ::ui::TZUVADBGridConsulta(lista_);
    gradeDaLista_->setObjectName("DigitacaoRzListView");
    gradeDaLista_->setToolTip("Lista dos anexos do BG Transparência para digitação.");
    // Each annex with its state's image, and its name whole however narrow the list.
    gradeDaLista_->SetColumnStyle("NOME", {.icon =
                                               [](const Row& linha) {
                                                   return linha["SITUACAO"].IsNull()
                                                              ? Icon::None
                                                              : IconeDaSituacao(Situacao{linha.Int("SITUACAO")});
                                               },
                                           .onClick = [this](const Row& linha) { Abre(linha); }});
    gradeDaLista_->WrapTexts();
    gradeDaLista_->OnKey(Qt::Key_Return, [this] {
        if (const Row* linha = gradeDaLista_->CurrentRow())
            Abre(*linha);
    });

    titulo_ = ::ui::NewLabel({}, ::ui::Role::Section);
    titulo_->setWordWrap(true);
    // The groups' buttons stand in a line over the grid, so that the tabs of nine groups have the panel's width beside
    // the list, and the grid its height, on a display at 150 %.
    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins({});
    botoes->addWidget(::ui::NewLabel("Quadros", ::ui::Role::Section));
    for (size_t grupo = 0; grupo < botoesDosQuadros_.size(); ++grupo) {
        QPushButton* botao = ::ui::NewButton({}, [this, grupo] { EscolheGrupo(static_cast<int>(grupo) + 1); });
        // As wide as "G9" asks, not as a command's button.
        botao->setFixedWidth(botao->fontMetrics().horizontalAdvance("G9") +
                             2 * botao->fontMetrics().horizontalAdvance(u'0'));
        botoesDosQuadros_[grupo] = botao;
        botoes->addWidget(botao);
    }
    botoes->addStretch(1);
    quadros_ = new QWidget;
    quadros_->setLayout(botoes);
    quadros_->setObjectName("gbQuadros");
    grupos_ = new PaginasDosGrupos;
    grupos_->setObjectName("DigitacaoAnexoRzPageControl");
    ::ui::Connect(grupos_, &QTabWidget::currentChanged, this, [this] { AtualizaBotoes(); });

    inserir_ = ::ui::NewButton(
        "&Inserir", [this] { Insere(); }, Icon::Add);
    excluir_ = ::ui::NewButton(
        "&Excluir", [this] { Exclui(); }, Icon::Delete);
    auto* salvar = ::ui::NewButton("&Salvar", [this] { Salva(); });
    auto* fechar = ::ui::NewButton(
        "&Fechar", [this] { Fecha(); }, Icon::Exit);
    arquivo_ = new ::ui::TextEdit;
    arquivo_->setObjectName("EdImportar");
    auto* localizar = ::ui::NewToolButton(Icon::Folder, "Selecione o Arquivo", [this] {
        if (!digitacao_.Aberto())
            return;
        const tela::Importacao& importacao = digitacao_.Aberto()->importacao;
        const ::ui::FileKind tipo{importacao.tipo, importacao.extensao};
        if (const auto escolhido =
                ::ui::AskFileToOpen(this, "Selecione o Arquivo", QFileInfo(arquivo_->text()).path(), tipo)) {
            arquivo_->setText(QDir::toNativeSeparators(*escolhido));
            arquivo_->setFocus();
        }
    });
    importar_ = ::ui::NewButton("Im&portar", [this] { Importa(); });
    leiaute_ = ::ui::NewButton("&Layout", [this] { MostraLeiaute(digitacao_.Aberto() != nullptr); });
    importacao_ = new QWidget;
    rotuloDaImportacao_ = ::ui::NewLabel("Selecione o Arquivo");
    rotuloDaImportacao_->setObjectName("LbImportar");
    rotuloDaImportacao_->setBuddy(arquivo_);
    // The caption over the file, which keeps the line's width for its path.
    rotuloDaImportacao_->setWordWrap(true);
    auto* daImportacao = new QVBoxLayout(importacao_);
    daImportacao->setContentsMargins({});
    daImportacao->setSpacing(2);
    daImportacao->addWidget(rotuloDaImportacao_);
    auto* linhaDaImportacao = new QHBoxLayout;
    linhaDaImportacao->addWidget(arquivo_, 1);
    for (QWidget* botao : std::initializer_list<QWidget*>{localizar, importar_, leiaute_})
        linhaDaImportacao->addWidget(botao);
    daImportacao->addLayout(linhaDaImportacao);
    leiauteDoArquivo_ = ::ui::NewLabel();
    leiauteDoArquivo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    leiauteDoArquivo_->setWordWrap(true);
    auto* fecharLeiaute = ::ui::NewButton("Fechar", [this] { MostraLeiaute(false); });
    auto* leiaute = new QVBoxLayout;
    leiaute->addWidget(leiauteDoArquivo_);
    leiaute->addStretch(1);
    leiaute->addLayout(::ui::Line({{"", fecharLeiaute}}));
    painelDoLeiaute_ = ::ui::Group("Layout do arquivo", leiaute);
    painelDoLeiaute_->setObjectName("PanelLayout");
    painelDoLeiaute_->setHidden(true);

    auto* comandos = new QHBoxLayout;
    comandos->addWidget(inserir_);
    comandos->addWidget(excluir_);
    comandos->addStretch(1);
    comandos->addWidget(salvar);
    comandos->addWidget(fechar);

    aplicacao_ = new QComboBox;
    aplicacao_->setObjectName("ComboAplicacao");
    aplicacao_->setEditable(true);
    aplicacao_->setToolTip("Número da aplicação");
    // Like the kind of account's box, it takes the line's spare width rather than set the panel's least.
    aplicacao_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    aplicacao_->setMinimumContentsLength(6);
    ::ui::Connect(aplicacao_, &QComboBox::activated, this, [this] { BuscaAplicacao(); });
    const auto editDoBanco = [](const char* nome) {
        auto* edit = new ::ui::TextEdit;
        edit->setObjectName(nome);
        return edit;
    };
    codigoBanco_ = editDoBanco("edtCodigoBanco");
    nomeBanco_ = editDoBanco("EdtNomeBanco");
    nomeBanco_->setHidden(true);
    codigoAgencia_ = editDoBanco("EdtCodigoAgencia");
    numeroConta_ = editDoBanco("EdtNumeroConta");
    tipoConta_ = new ::ui::ComboBox(::ui::TextChoices(kTiposDeConta));
    tipoConta_->setObjectName("ComboTipoConta");
    // Its longest kind would set the panel's least width: it gives up letters before the panel widens the screen.
    tipoConta_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    tipoConta_->setMinimumContentsLength(8);
    // Each field with its search at its side, closer than two fields stand, so that the account's line keeps the
    // panel's width at 150 %.
    const auto comPesquisa = [this](::ui::TextEdit* edit, const char* dica) {
        auto* campo = new QWidget;
        auto* linha = new QHBoxLayout(campo);
        linha->setContentsMargins({});
        linha->setSpacing(3);
        linha->addWidget(edit, 1);
        linha->addWidget(::ui::NewToolButton(Icon::Search, dica, [this] { PesquisaContaDaAplicacao(); }));
        campo->setFocusProxy(edit);
        return campo;
    };
    auto* buscar = ::ui::NewButton("Buscar", [this] { BuscaAplicacao(); });
    buscar->setObjectName("btnBuscar");
    buscar->setToolTip("Buscar lançamento");
    // The investment's captions beside their fields, and "Buscar" after the account that it adds the investment with,
    // so that the panel leaves the grid its rows at 150 %.
    auto* linhaDaAplicacao =
        ::ui::CaptionsBeside({{"Número da Aplicação", aplicacao_, 1}, {"Tipo da conta", tipoConta_, 1}});
    auto* linhaDaConta =
        ::ui::Line({{"Código do banco", comPesquisa(codigoBanco_, "Consulta tabela de contas"), 1},
                    {"", nomeBanco_},
                    {"Código da Agência", comPesquisa(codigoAgencia_, "Consulta tabela de Contas"), 1},
                    {"Número da conta", comPesquisa(numeroConta_, "Consulta tabela de Contas financeiras"), 1},
                    {"", buscar}});
    for (::ui::TextEdit* edit : {codigoBanco_, codigoAgencia_, numeroConta_})
        edit->setAccessibleName(edit->parentWidget()->accessibleName());
    auto* daAplicacao = new QVBoxLayout;
    daAplicacao->setContentsMargins({});
    daAplicacao->setSpacing(1);
    daAplicacao->addLayout(linhaDaAplicacao);
    daAplicacao->addLayout(linhaDaConta);
    painelDaAplicacao_ = new QWidget;
    painelDaAplicacao_->setObjectName("XML52Panel");
    painelDaAplicacao_->setLayout(daAplicacao);
    painelDaAplicacao_->setHidden(true);

    auto* centro = new QHBoxLayout;
    centro->addWidget(grupos_, 1);
    centro->addWidget(painelDoLeiaute_, 1);
    painel_ = new QWidget;
    auto* coluna = new QVBoxLayout(painel_);
    coluna->setContentsMargins({});
    // Little air between the annex's parts, and none over and under the page: at 150 % it is the grid's rows.
    coluna->setSpacing(1);
    coluna->addWidget(titulo_);
    coluna->addWidget(painelDaAplicacao_);
    coluna->addWidget(quadros_);
    coluna->addLayout(centro, 1);
    coluna->addWidget(importacao_);
    // The hint stands over the buttons, where it wraps rather than widen the screen past a display at 150 %.
    QLabel* teclas =
        ::ui::NewLabel("Utilize o teclado (Insert  para Inserir ou Delete para excluir)", ::ui::Role::Hint);
    teclas->setWordWrap(true);
    coluna->addWidget(teclas);
    coluna->addLayout(comandos);
    painel_->setHidden(true);

    // Beside an open annex the list keeps a third of the page, or what the user drags it to. Where the annex's fields
    // need more, as the investment's at 150 %, it gives way down to a few letters a line, and scrolls.
    gradeDaLista_->setMinimumWidth(gradeDaLista_->fontMetrics().horizontalAdvance(u'0') * kLarguraDaListaEmLetras);
    lado_ = new QSplitter;
    lado_->setChildrenCollapsible(false);
    lado_->addWidget(::ui::Section("Anexos - Digitados", gradeDaLista_));
    lado_->addWidget(painel_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(lado_);
}

// Another entity or balance was chosen, the annex open settled first by PodeFechar.
void PaginaDeDigitacao::CarregaLista() {
    if (DeixaOAnexo([this] { digitacao_.Fecha(); }))
        painel_->setHidden(true);
    Table linhas = TabelaDaLista();
    const ChavesDoBalanco& chaves = motor_.chaves;
    const bool semAnoAnterior = chaves.Isolado() && !dm_.AbreConexaoAnoAnterior(chaves.exercicio - 1);
    for (const DefinicaoDoAnexo* anexo : motor_.Lista()) {
        const QString legenda = motor_.Legenda(*anexo);
        const bool balancoFinanceiro = legenda == QString::fromUtf8(kLegendaDoBalancoFinanceiro);
        if (!anexo->Digitado() && !(balancoFinanceiro && semAnoAnterior))
            continue;
        const tela::TelaDoAnexo* telaDoAnexo = tela::TelaPorNumero(tela::Telas(), QString::fromLatin1(anexo->numero));
        const bool disponivel = telaDoAnexo && telaDoAnexo->DigitacaoDisponivel();
        linhas.Append({{"NUMERO", QString::fromLatin1(anexo->numero)},
                       {"NOME", legenda},
                       {"STATUS", disponivel ? QString() : QString(kNaoDisponivel)}});
    }
    // By caption, as the accountants know the list: 188 comes between 18 and 19.
    SortKey porNome("NOME");
    porNome.sensitivity = Qt::CaseInsensitive;
    linhas.Sort({porNome});
    lista_->Reset(std::move(linhas));
}

bool PaginaDeDigitacao::PodeFechar() {
    return DeixaOAnexo([this] { digitacao_.Fecha(); });
}

// What was typed since the last "Salvar" is saved, as "&Salvar" saves it, or dropped by `fecha` only when the user says
// so. True once no annex is open.
bool PaginaDeDigitacao::DeixaOAnexo(const std::function<void()>& fecha) {
    if (!digitacao_.Aberto())
        return true;
    for (::ui::TZUVADBGridConsulta* grade : grades_)
        grade->CommitEdit();
    return ::ui::SettleChanges({.pending = digitacao_.TemAlteracoes(),
                                .save =
                                    [this] {
                                        Salva();
                                        return !digitacao_.Aberto();
                                    },
                                .discard = fecha,
                                .question = "Os dados digitados em " + legendaAberta_ +
                                            " ainda não foram salvos.\nDeseja salvar as alterações feitas?",
                                .shown = painel_});
}

void PaginaDeDigitacao::Abre(const Row& linha) {
    if (job_.IsRunning())
        return;
    const QString numero = linha.Text("NUMERO");
    const tela::TelaDoAnexo* telaDoAnexo = tela::TelaPorNumero(tela::Telas(), numero);
    const DefinicaoDoAnexo* anexo = AnexoPorNumero(Anexos(), numero);
    // The list's highlight stays on the annex that stays open.
    if (!telaDoAnexo || !anexo || !telaDoAnexo->DigitacaoDisponivel()) {
        dm_.Mensagem(tela::kNaoDisponivelNestaVersao, MessageKind::Information);
        DestacaOAberto();
        return;
    }
    if (!DeixaOAnexo([this] { digitacao_.Fecha(); })) {
        DestacaOAberto();
        return;
    }
    legendaAberta_ = linha.Text("NOME");
    titulo_->setText(legendaAberta_);
    if (!repartido_) {
        const int largura = lado_->width() - lado_->handleWidth();
        lado_->setSizes({largura / 3, largura - largura / 3});
        repartido_ = true;
    }
    // Nothing of the annex open before stays on screen while this one asks whether to recompute.
    LimpaPainel();
    painel_->setHidden(false);
    if (const std::optional<QString> espera = digitacao_.TextoDoCalculo(*telaDoAnexo, *anexo)) {
        const bool calculado = Aguarda(
            dm_, *espera, [&](Progress& progresso) { return digitacao_.Calcula(*telaDoAnexo, *anexo, progresso); });
        if (!calculado)
            return;
    }
    if (!digitacao_.Abre(*telaDoAnexo, *anexo)) {
        painel_->setHidden(true);
        return;
    }
    MostraGrupos(*telaDoAnexo);
}

std::vector<TableColumn> PaginaDeDigitacao::Colunas(const tela::TelaDoAnexo& telaDoAnexo, const tela::Grupo& grupo,
                                                    const TableModel& conjunto) const {
    const FieldList& campos = conjunto.Rows().Fields();
    std::vector<int> travadas(telaDoAnexo.travadas.begin(), telaDoAnexo.travadas.end());
    const bool porTipoDeLinha = grupo.modo == tela::ModoDaGrade::PorTipoDeLinha;
    const bool temFiltro = campos.Find("FILTRO").has_value();
    std::vector<TableColumn> colunas;
    for (const tela::Coluna& coluna : grupo.colunas) {
        const QString campo = QString::fromLatin1(coluna.campo);
        if (coluna.edicao == Edicao::Oculta || !campos.Find(campo) ||
            (coluna.edicao == Edicao::SoNoConsolidado && motor_.chaves.Isolado()))
            continue;
        const bool travada = std::find(travadas.begin(), travadas.end(), coluna.posicao) != travadas.end();
        TableColumn nova{.field = campo,
                         .caption = tela::LegendaComAno(coluna.legenda, motor_.chaves.exercicio),
                         .editable = coluna.edicao != Edicao::Calculada,
                         .pattern = tela::FormatoNaDigitacao(campo, coluna.tipo),
                         .width = ::ui::DesignWidth(*this, coluna.largura)};
        // Where the lines' kinds count, a sum line is locked whole; a listed position is locked on every line.
        if (porTipoDeLinha && temFiltro)
            nova.locked = [travada](const Row& row) { return travada || row.Text("FILTRO").trimmed() == u"SOMA"; };
        else if (travada && (!porTipoDeLinha || temFiltro))
            nova.editable = false;
        colunas.push_back(std::move(nova));
    }
    return colunas;
}

void PaginaDeDigitacao::LimpaPainel() {
    const QSignalBlocker semSinais(grupos_);
    while (grupos_->count() > 0) {
        QWidget* pagina = grupos_->widget(0);
        grupos_->removeTab(0);
        pagina->deleteLater();
    }
    grades_.clear();
    linhaInserida_.reset();
    for (QWidget* controle : std::initializer_list<QWidget*>{quadros_, inserir_, excluir_, importacao_,
                                                             painelDaAplicacao_, painelDoLeiaute_})
        controle->setHidden(true);
    for (QPushButton* botao : botoesDosQuadros_)
        botao->setText({});
}

void PaginaDeDigitacao::MostraGrupos(const tela::TelaDoAnexo& telaDoAnexo) {
    LimpaPainel();
    grupos_->blockSignals(true);
    const bool balancoFinanceiro = telaDoAnexo.abertura == Abertura::BalancoFinanceiro;
    for (size_t indice = 0; indice < telaDoAnexo.grupos.size(); ++indice) {
        const tela::Grupo& grupo = telaDoAnexo.grupos[indice];
        TableModel& conjunto = balancoFinanceiro ? digitacao_.BalancoFinanceiro()
                                                 : digitacao_.Conjuntos().Conjunto(static_cast<int>(indice) + 1);
        conjunto.SetColumns(Colunas(telaDoAnexo, grupo, conjunto));
        auto* grade = new ::ui::TZUVADBGridConsulta(&conjunto);
        grade->setObjectName(QString("DBGridDigitacao%1").arg(balancoFinanceiro ? 12 : indice + 1));
        // Annex 12's table keeps the grid's own look, with its computed balance set apart.
        if (balancoFinanceiro)
            grade->SetColumnStyle("SALDO", {.background = kSaldoCalculado});
        else
            grade->SetColors(CoresDaDigitacao());
        for (const tela::Coluna& coluna : grupo.colunas) {
            if (coluna.escolhas)
                grade->SetColumnStyle(QString::fromLatin1(coluna.campo),
                                      {.choices = ::ui::TextChoices(coluna.escolhas())});
            if (coluna.tipo == tela::TipoDoCampo::Digitos)
                grade->SetColumnStyle(QString::fromLatin1(coluna.campo), {.digitsOnly = true});
            if (coluna.tipo == tela::TipoDoCampo::DataEmTexto)
                grade->SetColumnStyle(QString::fromLatin1(coluna.campo), {.dateText = true});
        }
        // The first grid takes Insert where "Inserir" shows and Delete where "Excluir" does; the others take either
        // only while both show.
        const bool primeira = indice == 0;
        grade->OnKey(Qt::Key_Insert, [this, primeira] {
            if (inserir_->isVisible() && (primeira || excluir_->isVisible()))
                Insere();
        });
        grade->OnKey(Qt::Key_Delete, [this, primeira] {
            if (excluir_->isVisible() && (primeira || inserir_->isVisible()))
                Exclui();
        });
        if (balancoFinanceiro) {
            // The source chosen is posted with its row.
            grade->OnKey(Qt::Key_F2, [this, grade] {
                if (PesquisaCodigo(grade, "Pesquisar Fonte de recursos (Foncódigo)",
                                   "SELECT FONCODIGO AS FONTE, FONCODIGODESC AS DESCRICAO FROM FONCODIGO ORDER BY 1",
                                   {{"FONTE", "Fonte"}, {"DESCRICAO", "Descrição"}}, "FONCODIGO", "FONTE"))
                    PostaOBalancoFinanceiro(*grade->CurrentIndex());
            });
            // A row left is written at once.
            connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    [this](const QModelIndex&, const QModelIndex& anterior) {
                        if (!anterior.isValid())
                            return;
                        // Once the grid has settled on the new row.
                        QMetaObject::invokeMethod(
                            this, [this, linha = anterior.row()] { PostaOBalancoFinanceiro(linha); },
                            Qt::QueuedConnection);
                    });
        }
        if (telaDoAnexo.abertura == Abertura::ProgramaDeTrabalho && indice == 0) {
            grade->OnKey(Qt::Key_F2, [this, grade] {
                PesquisaCodigo(grade, "Pesquisar Funções", "SELECT FUNCAO, NOME FROM TABFUNCAO ORDER BY FUNCAO",
                               ColunasDasFuncoes(), "FUNCAO");
            });
            grade->OnKey(Qt::Key_F3, [this, grade] {
                PesquisaCodigo(grade, "Pesquisar Subfunções",
                               "SELECT SUBFUNCAO, NOME FROM TABSUBFUNCAO ORDER BY SUBFUNCAO", ColunasDasSubfuncoes(),
                               "SUBFUNCAO");
            });
            VigiaFuncaoESubfuncao(grade, conjunto);
        }
        grade->installEventFilter(this);
        grades_.push_back(grade);
        const int pagina = grupos_->addTab(grade, QString::fromUtf8(grupo.pagina));
        grupos_->setTabToolTip(pagina, grupos_->tabText(pagina));
    }
    const int quantos = static_cast<int>(telaDoAnexo.grupos.size());
    quadros_->setVisible(telaDoAnexo.quadros);
    for (int botao = 0; botao < static_cast<int>(botoesDosQuadros_.size()); ++botao) {
        botoesDosQuadros_[static_cast<size_t>(botao)]->setText(botao < quantos ? QString("G%1").arg(botao + 1) : "");
        botoesDosQuadros_[static_cast<size_t>(botao)]->setVisible(botao < quantos);
    }
    inserir_->setVisible(telaDoAnexo.inserir);
    excluir_->setVisible(telaDoAnexo.excluir);
    const tela::Importacao& importacao = telaDoAnexo.importacao;
    importacao_->setVisible(importacao.rotulo != nullptr);
    MostraLeiaute(false);
    if (importacao.rotulo) {
        rotuloDaImportacao_->setText(importacao.rotulo);
        leiauteDoArquivo_->setText(importacao.leiaute);
        arquivo_->setText(
            QDir::toNativeSeparators(QDir(dm_.Config().RetornaCaminho(Pasta::Documentos))
                                         .filePath(tela::LegendaComAno(importacao.arquivo, motor_.chaves.exercicio))));
    }
    painelDaAplicacao_->setVisible(telaDoAnexo.abertura == Abertura::Aplicacoes);
    if (telaDoAnexo.abertura == Abertura::Aplicacoes)
        MostraAplicacoes({});
    grupos_->setCurrentIndex(0);
    grupos_->blockSignals(false);
    AtualizaBotoes();
    if (!grades_.empty())
        grades_.front()->setFocus();
}

int PaginaDeDigitacao::GrupoAtual() const {
    if (digitacao_.Aberto() && digitacao_.Aberto()->abertura == Abertura::BalancoFinanceiro)
        return kConjuntoDoBalancoFinanceiro;
    return grupos_->currentIndex() + 1;
}

// Annex 05's first group holds fixed lines; its other groups are lists.
void PaginaDeDigitacao::AtualizaBotoes() {
    const tela::TelaDoAnexo* aberto = digitacao_.Aberto();
    if (!aberto || aberto->inserir || !aberto->quadros || aberto->abertura != Abertura::Digitado ||
        !aberto->ganchos.linhasFixas)
        return;
    const bool lista = grupos_->currentIndex() > 0;
    inserir_->setVisible(lista);
    excluir_->setVisible(lista);
}

void PaginaDeDigitacao::EscolheGrupo(int grupo) {
    if (grupo > grupos_->count())
        return;
    grupos_->blockSignals(true);
    grupos_->setCurrentIndex(grupo - 1);
    grupos_->blockSignals(false);
    dm_.Mensagem("Você selecionou a aba : " + grupos_->tabText(grupo - 1), MessageKind::Information);
}

void PaginaDeDigitacao::Insere() {
    if (!digitacao_.Aberto())
        return;
    const int grupo = GrupoAtual();
    if (const std::optional<int> linha = digitacao_.Insere(grupo)) {
        ::ui::TZUVADBGridConsulta* grade = grades_[static_cast<size_t>(std::min<int>(grupo, grades_.size()) - 1)];
        grade->SetCurrentIndex(*linha);
        grade->setFocus();
        linhaInserida_ = LinhaInserida{grade, grupo, *linha, grade->Model().Rows()[*linha]};
    }
}

bool PaginaDeDigitacao::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Escape ||
        !linhaInserida_ || linhaInserida_->grade != objeto)
        return QWidget::eventFilter(objeto, evento);
    const LinhaInserida inserida = *std::exchange(linhaInserida_, std::nullopt);
    const Table& linhas = inserida.grade->Model().Rows();
    if (inserida.grade->CurrentIndex() != inserida.linha || inserida.linha >= linhas.RowCount() ||
        !(linhas[inserida.linha] == inserida.valores))
        return QWidget::eventFilter(objeto, evento);
    digitacao_.Exclui(inserida.grupo, inserida.linha);
    return true;
}

void PaginaDeDigitacao::Exclui() {
    if (!digitacao_.Aberto() || grades_.empty())
        return;
    const int grupo = GrupoAtual();
    if (digitacao_.Aberto()->abertura == Abertura::Aplicacoes && grupo == 1) {
        ExcluiAplicacao();
        return;
    }
    ::ui::TZUVADBGridConsulta* grade = grades_[static_cast<size_t>(std::min<int>(grupo, grades_.size()) - 1)];
    const std::optional<int> linha = grade->CurrentIndex();
    if (!linha) {
        dm_.Mensagem("Não há registros para excluir", MessageKind::Error);
        return;
    }
    if (dm_.Pergunta({.text = "Deseja excluir o registro selecionado ?", .defaultAnswer = false}))
        digitacao_.Exclui(grupo, *linha);
}

// The box lists the set's investments; the one chosen (the first when none is) is shown.
void PaginaDeDigitacao::MostraAplicacoes(const QString& escolhida) {
    const QStringList aplicacoes = digitacao_.Aplicacoes();
    aplicacao_->clear();
    aplicacao_->addItems(aplicacoes);
    const int indice = static_cast<int>(aplicacoes.indexOf(escolhida));
    aplicacao_->setCurrentIndex(indice >= 0 ? indice : (aplicacoes.isEmpty() ? -1 : 0));
    FiltraAplicacao();
}

// Only the rows of the chosen investment of the entity stay in sight; every row when none is chosen.
void PaginaDeDigitacao::FiltraAplicacao() {
    if (grades_.empty())
        return;
    ::ui::TZUVADBGridConsulta* grade = grades_.front();
    const Table::Predicate daAplicacao = tela::DigitacaoDoAnexo::LinhasDaAplicacao(aplicacao_->currentText());
    const bool todas = aplicacao_->currentText().trimmed().isEmpty();
    const int entidade = motor_.chaves.Entidade();
    const Table& linhas = grade->Model().Rows();
    for (int linha = 0; linha < linhas.RowCount(); ++linha)
        grade->setRowHidden(linha,
                            !todas && !(daAplicacao(linhas[linha]) && linhas[linha].Int("ENTIDADE") == entidade));
}

// The typed number's items are shown; a number not there yet is added, after its question, with the bank account.
void PaginaDeDigitacao::BuscaAplicacao() {
    if (!digitacao_.Aberto() || digitacao_.Aberto()->abertura != Abertura::Aplicacoes)
        return;
    const QString numero = aplicacao_->currentText().trimmed();
    FiltraAplicacao();
    if (numero.isEmpty() || digitacao_.Aplicacoes().contains(numero))
        return;
    if (!dm_.Pergunta({.text = "Inclusão de Aplicação !\nConfirma inclusão de aplicação ?", .defaultAnswer = false}))
        return;
    // The account's kind keeps its two-digit code, as wide as the document's field.
    const bool incluida = digitacao_.IncluiAplicacao({.aplicacao = numero,
                                                      .codigoBanco = codigoBanco_->text(),
                                                      .nomeBanco = nomeBanco_->text(),
                                                      .codigoAgencia = codigoAgencia_->text(),
                                                      .numeroConta = numeroConta_->text(),
                                                      .tipoConta = tipoConta_->GetValue().Text().trimmed().left(2)});
    if (!incluida) {
        codigoBanco_->setFocus();
        return;
    }
    for (::ui::TextEdit* edit : {codigoBanco_, nomeBanco_, codigoAgencia_, numeroConta_})
        edit->clear();
    tipoConta_->SetValue(Value());
    MostraAplicacoes(numero);
}

void PaginaDeDigitacao::PesquisaContaDaAplicacao() {
    QString sql = kContasDaAplicacao;
    db::Parameters parametros{{"tipoDaConta", TipoDaConta("DESCON_DETALHE.BALCO_TCE")},
                              {"inicio", motor_.chaves.DataInicial()}};
    if (motor_.chaves.Isolado()) {
        sql += " AND DESCON.EMPRESA = :empresa";
        parametros.push_back({"empresa", motor_.chaves.Entidade()});
    }
    sql += " ORDER BY BANCOS.NOME";
    const auto escolhida =
        TFrmPesquisar::Escolhe(this, "Pesquisar Contas", LoadTable(dm_.Conexao().Query(db::Sql(sql, parametros))),
                               {{"BANCO", "Banco"},
                                {"NOME", "Nome"},
                                {"AGENCIA", "Agência"},
                                {"CONTA", "Conta"},
                                {"TIPOCONTA", "Tipo de Conta"}});
    if (!escolhida)
        return;
    codigoBanco_->setText(escolhida->Text("BANCO").trimmed());
    nomeBanco_->setText(escolhida->Text("NOME").trimmed());
    codigoAgencia_->setText(escolhida->Text("AGENCIA").trimmed());
    numeroConta_->setText(escolhida->Text("CONTA").trimmed());
    tipoConta_->SetValue(escolhida->Text("TIPOCONTA").trimmed());
}

// The investment shown leaves the document, which is stored at once.
void PaginaDeDigitacao::ExcluiAplicacao() {
    if (!dm_.Pergunta({.text = "Confirma excluir o número da aplicação selecionada ?", .defaultAnswer = false}))
        return;
    // A number typed that has no row deleted nothing: no success is told.
    if (digitacao_.ExcluiAplicacao(aplicacao_->currentText()) == 0) {
        dm_.Mensagem("Não há registros para excluir", MessageKind::Error);
        return;
    }
    MostraAplicacoes({});
    dm_.Mensagem("Operação realizada com sucesso.", MessageKind::Information);
}

void PaginaDeDigitacao::Salva() {
    if (!digitacao_.Aberto())
        return;
    for (::ui::TZUVADBGridConsulta* grade : grades_)
        grade->CommitEdit();
    const tela::ResultadoDoSalvar resultado =
        Executa(job_, dm_, [&](Progress& progresso) { return digitacao_.Salva(progresso); });
    switch (resultado) {
    case tela::ResultadoDoSalvar::Falhou: MarcaStatus({Situacao::Erro, "Erro"}); [[fallthrough]];
    // Refused by the annex's checks, it stays open as its line stood, to be corrected.
    case tela::ResultadoDoSalvar::Recusado:
        if (!grades_.empty())
            grades_.front()->setFocus();
        return;
    case tela::ResultadoDoSalvar::NadaASalvar: break;
    case tela::ResultadoDoSalvar::Salvo: dm_.Mensagem("Dados salvos com sucesso.", MessageKind::Information); break;
    }
    FechaSemSalvar();
}

void PaginaDeDigitacao::Fecha() {
    DeixaOAnexo([this] { FechaSemSalvar(); });
}

void PaginaDeDigitacao::FechaSemSalvar() {
    if (!digitacao_.Aberto())
        return;
    MarcaStatus(digitacao_.Fecha());
    painel_->setHidden(true);
    gradeDaLista_->setFocus();
}

void PaginaDeDigitacao::DestacaOAberto() {
    if (!digitacao_.Aberto())
        return;
    if (const std::optional<int> linha = lista_->Rows().Locate({{"NOME", legendaAberta_}}))
        gradeDaLista_->SetCurrentIndex(*linha);
}

void PaginaDeDigitacao::MarcaStatus(const StatusDaLinha& status) {
    if (const std::optional<int> linha = lista_->Rows().Locate({{"NOME", legendaAberta_}}))
        lista_->Set(*linha, {{"SITUACAO", static_cast<int>(status.situacao)}, {"STATUS", status.texto}});
}

void PaginaDeDigitacao::Importa() {
    const tela::TelaDoAnexo* aberto = digitacao_.Aberto();
    if (!aberto)
        return;
    const QString arquivo = arquivo_->text().trimmed();
    if (arquivo.isEmpty()) {
        dm_.Mensagem("Arquivo não informado, importação cancelada!!!", MessageKind::Information);
        return;
    }
    if (!QFileInfo::exists(arquivo)) {
        dm_.Mensagem("Arquivo não localizado, importação cancelada!!!", MessageKind::Information);
        return;
    }
    const tela::Importacao& importacao = aberto->importacao;
    if (!dm_.Pergunta({.text = importacao.pergunta, .defaultAnswer = false}))
        return;
    try {
        const tela::LinhasImportadas importadas =
            Aguarda(dm_, "Importando dados...", [&](Progress&) { return digitacao_.Importa(arquivo); });
        dm_.Mensagem(tela::MensagemDaImportacao(importadas, importacao.sucesso),
                     importadas.deixadas.isEmpty() ? MessageKind::Information : MessageKind::Warning);
    } catch (const Error& erro) {
        dm_.Mensagem(erro.Message(), MessageKind::Error);
        if (!importacao.guarda)
            return;
    }
    // What stores its import closes the annex, imported or not.
    if (importacao.guarda)
        Fecha();
}

// The layout takes the grid's place until its "Fechar".
void PaginaDeDigitacao::MostraLeiaute(bool mostra) {
    painelDoLeiaute_->setVisible(mostra);
    grupos_->setVisible(!mostra);
}

void PaginaDeDigitacao::VigiaFuncaoESubfuncao(::ui::TZUVADBGridConsulta* grade, TableModel& conjunto) {
    linhaEmEdicao_.reset();
    connect(&conjunto, &QAbstractItemModel::dataChanged, grade,
            [this](const QModelIndex& alterada) { linhaEmEdicao_ = alterada.row(); });
    connect(&conjunto, &QAbstractItemModel::rowsInserted, grade,
            [this](const QModelIndex&, int primeira) { linhaEmEdicao_ = primeira; });
    connect(grade, &::ui::TZUVADBGridConsulta::CurrentRowChanged, this, [this, grade] {
        if (grade->CurrentIndex() != linhaEmEdicao_)
            linhaEmEdicao_.reset();
    });
    connect(grade->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, grade](const QModelIndex& atual, const QModelIndex& anterior) {
                if (!anterior.isValid() || atual.row() != anterior.row() || atual.column() == anterior.column())
                    return;
                // After the cell's edit is committed and the grid has settled on the new cell.
                QMetaObject::invokeMethod(
                    this, [this, grade] { ConfereFuncaoESubfuncao(grade); }, Qt::QueuedConnection);
            });
}

void PaginaDeDigitacao::ConfereFuncaoESubfuncao(::ui::TZUVADBGridConsulta* grade) {
    const std::optional<int> linha = grade->CurrentIndex();
    if (!linha || linha != linhaEmEdicao_)
        return;
    const auto conhecido = [this, grade, &linha](const char* sql, const char* campo) {
        const QString codigo = grade->Model().Rows()[*linha].Text(campo);
        return dm_.Conexao().Scalar(db::Sql(sql, {{"codigo", codigo}})).Int() > 0;
    };
    if (!conhecido("SELECT COUNT(*) FROM TABFUNCAO WHERE FUNCAO = CAST(:codigo AS VARCHAR(20))", "FUNCAO"))
        PesquisaCodigo(grade, "Pesquisar Funções", "SELECT FUNCAO, NOME FROM TABFUNCAO ORDER BY FUNCAO",
                       ColunasDasFuncoes(), "FUNCAO");
    if (!conhecido("SELECT COUNT(*) FROM TABSUBFUNCAO WHERE SUBFUNCAO = CAST(:codigo AS VARCHAR(20))", "SUBFUNCAO"))
        PesquisaCodigo(grade, "Pesquisar Subfunções", "SELECT SUBFUNCAO, NOME FROM TABSUBFUNCAO ORDER BY SUBFUNCAO",
                       ColunasDasSubfuncoes(), "SUBFUNCAO");
}

// The chosen row's `coluna` (the field's own name when none is given) goes into the current row's field.
bool PaginaDeDigitacao::PesquisaCodigo(::ui::TZUVADBGridConsulta* grade, const QString& titulo, const char* sql,
                                       std::vector<TableColumn> colunas, const QString& campo, const QString& coluna) {
    const std::optional<int> linha = grade->CurrentIndex();
    if (!linha)
        return false;
    const auto escolhido =
        TFrmPesquisar::Escolhe(this, titulo, LoadTable(dm_.Conexao().Query(db::Sql(sql))), std::move(colunas));
    if (!escolhido)
        return false;
    grade->Model().Set(*linha, campo, escolhido->Text(coluna.isEmpty() ? campo : coluna));
    return true;
}

void PaginaDeDigitacao::PostaOBalancoFinanceiro(int linha) {
    if (!digitacao_.Aberto() || digitacao_.Aberto()->abertura != Abertura::BalancoFinanceiro)
        return;
    try {
        digitacao_.DigitacaoDoBalancoFinanceiro().Posta(linha);
    } catch (const Error& erro) {
        dm_.Mensagem("Ocorreu um problema no procedimento Salvar dados digitados.\n" + erro.Message(),
                     MessageKind::Error);
    }
}

} // namespace general_balance::ui
