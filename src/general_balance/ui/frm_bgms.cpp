#include "general_balance/ui/frm_bgms.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "core/document_store.h"
#include "core/print/signatures.h"
#include "core/ui/jobs.h"
#include "core/ui/search_dialog.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/nomes_da_entidade.h"
#include "general_balance/tela/impressao_da_lista.h"
#include "general_balance/ui/escolha_da_opcao.h"
#include "general_balance/ui/frm_parametros.h"
#include "general_balance/ui/icone_da_situacao.h"
#include "general_balance/ui/pagina_de_conferencia.h"
#include "general_balance/ui/pagina_de_digitacao.h"
#include "general_balance/ui/pagina_de_nota.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/files/ini_file.h"
#include "platform/table/load_table.h"
#include "platform/ui/design_width.h"
#include "platform/ui/guard.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/theme.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/flowing_row.h"
#include "platform/ui/widgets/folder_edit.h"
#include "platform/ui/widgets/grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace general_balance::ui {
namespace {

using ::ui::Icon;

// A line of progress: a name longer than its place beside the bar ends in "…" rather than take lines from the page.
class LinhaDeProgresso : public QLabel {
public:
    explicit LinhaDeProgresso(const QString& texto) : QLabel(texto) {
        setTextFormat(Qt::PlainText);
        ::ui::SetRole(this, ::ui::Role::Hint);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter pintor(this);
        pintor.setPen(palette().color(foregroundRole()));
        const QRect area = contentsRect();
        pintor.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                        fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

QStringList Tipos() {
    return {"BALANCETE-ISOLADO", "BALANCETE-CONSOLIDADO"};
}
constexpr auto kSecao = "BGMS";
constexpr auto kOperacaoCancelada = "Operação Cancelada pelo Usuário!!!";
constexpr auto kArquivoNaoGerado = "O XML do balanço geral não foi gerado.";

// The court types of TABEMPRESA.TIPO_TCE2, as "Tipo TCE" shows them.
constexpr const char* kTiposTce[] = {"01 - AUTARQUIA",
                                     "02 - CAMARA MUNICIPAL",
                                     "03 - CONSÓRCIOS",
                                     "04 - EMPRESA PÚBLICA",
                                     "05 - FUNDAÇÃO",
                                     "06 - FUNDEB",
                                     "07 - FUNDO MUNICIPAL",
                                     "08 - FUNDO MUNICIPAL DE SAÚDE",
                                     "09 - PREFEITURA MUNICIPAL",
                                     "10 - RPPS MUNICIPAL",
                                     "11 - SECRETARIA DO MUNICÍPIO",
                                     "12 - SOCIEDADE DE ECONOMIA MISTA",
                                     "13 - SEM MOVIMENTO"};
constexpr int kSemMovimento = 13;

Table TabelaDeArquivos() {
    return Table({{"ARQUIVO"}, {"DESCRICAO"}, {"SITUACAO", FieldType::Integer}, {"STATUS"}});
}

QString Hora() {
    return QTime::currentTime().toString("hh:mm:ss");
}

// What came back of the list's annexes, rescued or generated: all of them, or how many of how many.
QString RotuloDoFim(const QString& oQue, const ResumoDaLista& resumo) {
    if (resumo.Inteira())
        return QString("%1 (%2).").arg(oQue).arg(resumo.total);
    return QString("%1: %2 de %3 anexos da lista.").arg(oQue).arg(resumo.Inteiros()).arg(resumo.total);
}

QString RotuloDoResgate(const ResumoDaLista& resumo) {
    return RotuloDoFim("XMLs resgatados", resumo);
}

QLabel* NovoRelogio(std::optional<::ui::Role> papel = {}) {
    QLabel* relogio = ::ui::NewLabel("00:00:00", papel);
    relogio->setFrameShape(QFrame::StyledPanel);
    return relogio;
}

} // namespace

// Carries what the engine reports on its thread to the generation page.
class TFrmBGMS::Painel : public PainelDoBalanco {
public:
    explicit Painel(TFrmBGMS& tela) : tela_(tela) {}

    void NovaLinha(const QString& documento, const QString& legenda) override {
        tela_.job_.Post([tabela = tela_.arquivos_, documento, legenda] {
            tabela->Append({{"ARQUIVO", documento},
                            {"DESCRICAO", legenda},
                            {"SITUACAO", static_cast<int>(Situacao::Executando)},
                            {"STATUS", "Sendo Preenchido"}});
        });
    }
    void MarcaLinha(const QString& documento, Situacao situacao, const QString& texto) override {
        tela_.job_.Post([tela = &tela_, documento, situacao, texto] { tela->Marca(documento, situacao, texto); });
    }
    void Barra(Etapa etapa, int total) override {
        feitos_[etapa] = 0;
        tela_.job_.Post([barra = BarraDe(etapa), total] {
            barra->setRange(0, std::max(total, 1));
            barra->setValue(0);
        });
    }
    void Avanca(Etapa etapa) override {
        tela_.job_.Post([barra = BarraDe(etapa), feitos = ++feitos_[etapa]] { barra->setValue(feitos); });
    }
    void Rotulo(Etapa etapa, const QString& texto) override {
        tela_.job_.Post([tela = &tela_, etapa, texto] {
            (etapa == Etapa::Geracao ? tela->labRegAtu_ : tela->labArqATU())->setText(texto);
            tela->etapaEmCurso_ = etapa;
        });
    }

private:
    QProgressBar* BarraDe(Etapa etapa) const {
        return etapa == Etapa::Geracao ? tela_.progGeracao_ : tela_.progValida_;
    }

    TFrmBGMS& tela_;
    std::map<Etapa, int> feitos_;
};

TFrmBGMS::TFrmBGMS(TDM& dm, QWidget* parent)
    : Screen("Geração do XML do balanço geral da transparência", parent), dm_(dm), motor_(dm), comandos_(dm, motor_) {
    setWindowTitle("Balanço Geral Transparência");
    motor_.chaves = {};
    motor_.chaves.exercicio = dm.Exercicio();
    motor_.chaves.ultimoAnoMandato = GetMandato(dm);
    motor_.chaves.entidadePadraoNome = dm.Cliente().nome;
    motor_.chaves.anexo26AmparoLegal = LeAmparoLegal(dm);

    paginas_ = new QTabWidget;
    paginas_->setObjectName("PaginasDoBalanco");
    digitacao_ = new PaginaDeDigitacao(dm, motor_, job_);
    nota_ = new PaginaDeNota(dm, motor_, job_);
    conferencia_ = new PaginaDeConferencia(dm, motor_);
    paginas_->addTab(NovaPaginaDeGeracao(), "Geração de Arquivos");
    paginas_->addTab(digitacao_, "Digitação");
    paginas_->addTab(nota_, "Nota Explicativa");
    paginas_->addTab(NovaPaginaDeValidacoes(), "Validações");
    paginas_->addTab(conferencia_, "Conferir dados do XML");
    paginas_->addTab(NovaPaginaDeImpressao(), "Imprimir");
    Body()->addWidget(paginas_, 1);
    ::ui::Connect(paginas_, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == Conferir)
            conferencia_->FechaDados();
        if (pagina == Digitacao || pagina == NotaExplicativa || pagina == Conferir)
            EntidadeInformada();
    });

    btnResgatar_ = AddButton("&Resgatar Anexos", [this] { ResgatarAnexos(); });
    btnResgatar_->setToolTip(
        "Clique aqui para resgatar os anexos que compõem o BG Transparência salvos no banco de dados.");
    btnGerar_ = AddPrimaryButton("&Gerar Anexos", [this] { GerarAnexos(); });
    btnGerar_->setToolTip("Clique aqui para gerar todos os anexos que compõem o BG Transparência.");
    btnGerarXML_ = AddButton(
        "&Gerar XML BG", [this] { GerarXMLBG(); }, Icon::Xml);
    btnGerarXML_->setToolTip("Clique aqui para agregar todos anexos ao XML principal do BG Transparência.");
    btnGerarXML_->setEnabled(false);
    btnCancelar_ = AddButton("&Cancelar", [this] {});
    btnCancelar_->setToolTip("Clique aqui para cancelar a operação do BG Transparência.");
    btnCancelar_->setEnabled(false);
    job_.SetCancelButton(btnCancelar_);
    // While the note editor is waited for, only "Cancelar" is active, and it ends the wait.
    connect(nota_, &PaginaDeNota::EsperandoOEditor, this, [this](bool esperando) { Habilita(!esperando); });
    btnSair_ = AddCloseButton("&Sair (Esc)");
    btnSair_->setToolTip("Clique aqui para sair da opção do BG Transparência.");

    relogio_ = new QTimer(this);
    relogio_->setInterval(std::chrono::seconds(1));

    const IniFile parametros(dm.Config().Arquivo(Pasta::Documentos, "parSTN.ini"));
    caminho_->SetPath(parametros.Text(kSecao, "PATHXML"));
    SetTitle(comandos_.TituloDoDiario());
    TipoAlterado();
    ::ui::OrderTabsByLayout(this);
}

void TFrmBGMS::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // The entity comes first, whatever the window that shows the screen gave the focus to.
    if (!std::exchange(mostrada_, true))
        empresa_->setFocus();
}

TFrmBGMS::~TFrmBGMS() = default;

QWidget* TFrmBGMS::NovaPaginaDeGeracao() {
    comboTipo_ = new ::ui::ComboBox(::ui::TextChoices(Tipos()));
    comboTipo_->setCurrentIndex(0);
    porUnidade_ = new QCheckBox("XML consolidado por unidade gestora");
    ::ui::SetRole(porUnidade_, ::ui::Role::Alert);
    porUnidade_->setHidden(true);
    empresa_ = new ::ui::IntegerEdit(4);
    empresa_->setObjectName("EmpresaEdit");
    empresa_->SetWidthInCharacters(6);
    nomeEmpresa_ = ::ui::NewLabel({}, ::ui::Role::Alert);
    // A long name wraps rather than widening the screen past a display at 150 %.
    nomeEmpresa_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nomeEmpresa_->setWordWrap(true);
    tipoTce_ = ::ui::NewLabel({}, ::ui::Role::Alert);
    semMovimento_ = new QCheckBox("Sem Movimento");
    auto* pesquisa = ::ui::NewToolButton(Icon::Search, "Consulta tabela de Entidades", [this] { PesquisaEntidade(); });
    // The code's caption stands beside it and the type's over it, so that a long name has the width of two lines.
    auto* entidade = new QHBoxLayout;
    entidade->addLayout(::ui::CaptionsBeside({{"Código", empresa_}, {"", pesquisa}, {"", nomeEmpresa_, 1}}), 1);
    entidade->addSpacing(12);
    entidade->addLayout(::ui::Line({{"Tipo TCE :", tipoTce_}, {"", semMovimento_}}));
    entidade->setContentsMargins(8, 0, 8, 2);
    grupoEntidade_ = ::ui::Group("Entidade", entidade);

    caminho_ = new ::ui::FolderEdit("Selecione onde o arquivo será gerado");
    caminho_->setObjectName("EdCaminho");
    rotuloCaminho_ = ::ui::NewLabel();
    auto* analisador = ::ui::NewButton(
        "Analisador &web", [this] { AbreAnalisador(); }, Icon::Search);
    auto* parametros = ::ui::NewButton(
        "&Parâmetros", [this] { AbreParametros(); }, Icon::Settings);
    parametros->setToolTip("Clique aqui para acessar os parâmetros do Balanço Geral - LRF Transparência.");
    // F7 brings out a button that does nothing: the notes are written on their own page.
    auto* notaOculta = new QPushButton("Nota Explicativa");
    notaOculta->setObjectName("BtnNotaExplicativa");
    notaOculta->setHidden(true);
    ::ui::Connect(new QShortcut(Qt::Key_F7, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut),
                  &QShortcut::activated, this, [notaOculta] { notaOculta->show(); });

    // Each line's state image beside its document's name. The status shows whole, as wide as its longest text, and
    // the caption takes what is left, wrapping where it is longer.
    arquivos_ = new TableModel(TabelaDeArquivos(),
                               {{.field = "ARQUIVO", .caption = "Anexos", .width = ::ui::DesignWidth(*this, 180)},
                                {.field = "DESCRICAO", .caption = "Descrição"},
                                {.field = "STATUS", .caption = "Status"}},
                               this);
    lstArqs_ = new ::ui::TZUVADBGridConsulta(arquivos_);
    lstArqs_->setObjectName("lstArqs");
    lstArqs_->WrapTexts();
    // The rows take their heights as lines come and the columns change; a status set on a line leaves them, so that
    // the run's many statuses cost no measuring of every row.
    lstArqs_->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // On a small display the list gives way down to three lines, so that the progress below stays in view: it asks
    // for no height of its own, and takes what the page leaves.
    lstArqs_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    lstArqs_->setMinimumHeight(lstArqs_->horizontalHeader()->sizeHint().height() +
                               3 * lstArqs_->verticalHeader()->defaultSectionSize() + 2 * lstArqs_->frameWidth());
    lstArqs_->SetColumnStyle("ARQUIVO",
                             {.icon = [](const Row& linha) { return IconeDaSituacao(Situacao{linha.Int("SITUACAO")}); },
                              .onClick = [this](const Row& linha) { RegerarAnexo(linha); }});

    labRegAtu_ = new LinhaDeProgresso("....");
    labRegAtu_->setObjectName("LabRegAtu");
    labArqAtu_ = new LinhaDeProgresso("....");
    labArqAtu_->setObjectName("LabArqATU");
    progGeracao_ = new QProgressBar;
    progGeracao_->setObjectName("ProgGeracaoAnexos");
    progValida_ = new QProgressBar;
    progValida_->setObjectName("ProgValidaAnexos");
    progGeracao_->setValue(0);
    progValida_->setValue(0);
    inicio_ = NovoRelogio();
    inicio_->setObjectName("Evinicio");
    agora_ = NovoRelogio();
    agora_->setObjectName("evtime");
    decorrido_ = NovoRelogio(::ui::Role::Alert);
    decorrido_->setObjectName("Evfim");

    auto* legenda = new QHBoxLayout;
    for (const auto& [situacao, texto] : {std::pair{Situacao::Sucesso, "Com Sucesso"},
                                          {Situacao::Erro, "Dados incorretos"},
                                          {Situacao::Executando, "Sendo Preenchido"},
                                          {Situacao::SemInformacao, "Nenhuma Informação"}}) {
        auto* icone = new QLabel;
        icone->setPixmap(::ui::IconOf(IconeDaSituacao(situacao)).pixmap(16, 16));
        legenda->addWidget(icone);
        legenda->addWidget(::ui::NewLabel(texto));
        legenda->addSpacing(12);
    }
    auto* contaErros = ::ui::NewLabel("...");
    contaErros->setObjectName("LabContaErros");
    legenda->addWidget(contaErros);
    legenda->addStretch(1);

    // Each stage's line beside its bar, so that at 150 % on 1366x768 the list keeps three rows in view.
    auto* progresso = new QHBoxLayout;
    progresso->addWidget(labRegAtu_, 3);
    progresso->addWidget(progGeracao_, 2);
    progresso->addSpacing(12);
    progresso->addWidget(labArqAtu_, 3);
    progresso->addWidget(progValida_, 2);

    // The choices of the balance, which a run leaves aside: on a small display the list and the progress take their
    // room.
    escolhas_ = new QWidget;
    escolhas_->setObjectName("Panel1");
    auto* doBalanco = new QVBoxLayout(escolhas_);
    doBalanco->setContentsMargins({});
    doBalanco->setSpacing(2);
    // The type and the entity share a line where the width allows.
    QWidget* tipo = ::ui::Box(::ui::CaptionsBeside({{"Tipo de Geração", comboTipo_}, {"", porUnidade_, 1}}));
    auto* tipoEEntidade = new ::ui::FlowingRow({{tipo, 0}, {grupoEntidade_, 1}});
    tipoEEntidade->layout()->setSpacing(3);
    doBalanco->addWidget(tipoEEntidade);
    doBalanco->addLayout(::ui::Line({{"", rotuloCaminho_, 1}}));
    doBalanco->addLayout(::ui::Line({{"", caminho_, 1}, {"", analisador}, {"", parametros}, {"", notaOculta}}));

    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(4, 2, 4, 2);
    coluna->setSpacing(3);
    coluna->addWidget(escolhas_);
    coluna->addWidget(lstArqs_, 1);
    coluna->addLayout(legenda);
    coluna->addLayout(progresso);
    coluna->addLayout(
        ::ui::CaptionsBeside({{"Início", inicio_}, {"Hora atual", agora_}, {"Tempo decorrido", decorrido_}}));

    ::ui::Connect(comboTipo_, &QComboBox::currentIndexChanged, this, [this] { TipoAlterado(); });
    ::ui::Connect(empresa_, &::ui::TextEdit::Left, this, [this] { EntidadeDeixada(); });
    ::ui::Connect(empresa_, &QLineEdit::returnPressed, this, [this] { EntidadeEscolhida(); });
    ::ui::Connect(semMovimento_, &QCheckBox::clicked, this, [this] { SemMovimentoAlterado(); });
    ::ui::Connect(porUnidade_, &QCheckBox::clicked, this, [this] { SemMovimentoAlterado(); });
    return pagina;
}

QWidget* TFrmBGMS::NovaPaginaDeValidacoes() {
    memo_ = new QPlainTextEdit;
    memo_->setObjectName("BGMemoValidacoes");
    memo_->setReadOnly(true);
    memo_->setTabChangesFocus(true);
    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->addWidget(::ui::Section("Inconsistências", memo_), 1);
    coluna->addLayout(::ui::Line({{"", ::ui::NewButton(
                                           "&Imprimir", [this] { ImprimeValidacoes(); }, Icon::Print)}}));
    return pagina;
}

QWidget* TFrmBGMS::NovaPaginaDeImpressao() {
    impressao_ =
        new TableModel(Table({{"ARQUIVO"}, {"DESCRICAO"}}), {{"ARQUIVO", "Anexos"}, {"DESCRICAO", "Descrição"}}, this);
    auto* lista = new ::ui::TZUVADBGridConsulta(impressao_);
    lista->setObjectName("ImprimirListView");
    lista->SetColumnStyle("ARQUIVO", {.onClick = [this](const Row& linha) { ImprimeAnexo(linha); }});
    lista->OnKey(Qt::Key_Return, [this, lista] {
        if (const Row* linha = lista->CurrentRow())
            ImprimeAnexo(*linha);
    });
    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->addWidget(::ui::Section("Anexos", lista), 1);
    return pagina;
}

QLabel* TFrmBGMS::labArqATU() const {
    return labArqAtu_;
}

bool TFrmBGMS::Isolado() const {
    return comboTipo_->currentIndex() != 1;
}

void TFrmBGMS::Marca(const QString& documento, Situacao situacao, const QString& texto) {
    const Table& linhas = arquivos_->Rows();
    for (int linha = linhas.RowCount() - 1; linha >= 0; --linha) {
        if (linhas[linha].Text("ARQUIVO") != documento)
            continue;
        arquivos_->Set(linha, {{"SITUACAO", static_cast<int>(situacao)}, {"STATUS", texto}});
        lstArqs_->SetCurrentIndex(linha);
        return;
    }
}

std::vector<PainelGravado::Linha> TFrmBGMS::Linhas() const {
    std::vector<PainelGravado::Linha> linhas;
    for (const Row& linha : arquivos_->Rows())
        linhas.push_back(
            {linha.Text("ARQUIVO"), linha.Text("DESCRICAO"), Situacao{linha.Int("SITUACAO")}, linha.Text("STATUS")});
    return linhas;
}

ResumoDaLista TFrmBGMS::Resumo() const {
    return comandos_.Resumo(Linhas());
}

QString TFrmBGMS::LinhaComErro() const {
    const Table& linhas = arquivos_->Rows();
    for (int linha = linhas.RowCount() - 1; linha >= 0; --linha)
        if (linhas[linha].Int("SITUACAO") == static_cast<int>(Situacao::Erro))
            return linhas[linha].Text("ARQUIVO") + " - " + linhas[linha].Text("STATUS");
    return "veja a lista dos anexos.";
}

void TFrmBGMS::LimpaGeracao() {
    btnGerarXML_->setEnabled(false);
    arquivos_->Reset(TabelaDeArquivos());
    memo_->clear();
    motor_.memoValidacoes.clear();
    motor_.xmlInvalido.clear();
    labRegAtu_->setText("....");
    labArqAtu_->setText("....");
    progGeracao_->setValue(0);
    progValida_->setValue(0);
}

void TFrmBGMS::TipoAlterado() {
    if (!DeixaADigitacao())
        return;
    LimpaGeracao();
    empresa_->clear();
    nomeEmpresa_->clear();
    tipoTce_->clear();
    // Another balance starts with its own list: nothing keeps the short list of an entity without movement.
    semMovimento_->setChecked(false);
    semMovimentoPeloTipo_ = false;
    ChavesDoBalanco& chaves = motor_.chaves;
    chaves.entidadeSemMovimento = false;
    const bool isolado = Isolado();
    grupoEntidade_->setVisible(isolado);
    porUnidade_->setVisible(!isolado);
    porUnidade_->setChecked(false);
    if (isolado) {
        // No list until an entity is accepted.
        chaves.tipoBalanco = TipoBalanco::Isolado;
        chaves.tipoAnexo.clear();
        chaves.entidadePadrao.clear();
        chaves.descTipoBalanco = "ISOLADO:";
    } else if (const std::optional<ChavesDoBalanco> consolidado = ChavesDaEntidade(dm_, std::nullopt)) {
        chaves = *consolidado;
    }
    CarregarListaAnexos();
}

void TFrmBGMS::PesquisaEntidade() {
    const auto entidade = TFrmPesquisar::Escolhe(
        this, "Pesquisar Entidade",
        LoadTable(dm_.Conexao().Query(db::Sql("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"))),
        {{"EMPRESA", "Entidade"}, {"NOME", "Nome"}});
    if (!entidade)
        return;
    empresa_->setText(entidade->Text("EMPRESA"));
    nomeEmpresa_->setText(entidade->Text("NOME"));
    empresa_->setFocus();
    EntidadeEscolhida();
}

void TFrmBGMS::EntidadeDeixada() {
    // Left for the balance type, which may take the entity away, for closing the screen or for nothing of it (the
    // side bar), no question of the entity then; nor when it is the entity already taken, and the user stays where he
    // went. Left for a tab, the tab bar is still changing pages: the code is taken once that is over, so that the way
    // back to the generation page moves the tab and its page together.
    const QWidget* seguinte = QApplication::focusWidget();
    if (!seguinte || seguinte == comboTipo_ || seguinte == btnSair_ || !isAncestorOf(seguinte) || EntidadeAceita())
        return;
    ::ui::Later(this, [this] { EntidadeEscolhida(); });
}

bool TFrmBGMS::EntidadeAceita() const {
    const QString codigo = empresa_->text().trimmed();
    return !codigo.isEmpty() && CodigoDaEntidade(codigo) == motor_.chaves.entidadePadrao;
}

void TFrmBGMS::EntidadeEscolhida() {
    paginas_->setCurrentIndex(Geracao);
    if (!Isolado())
        return;
    if (EntidadeAceita())
        return;
    const QString codigo = empresa_->text().trimmed();
    if (codigo.isEmpty()) {
        empresa_->setFocus();
        dm_.Mensagem("Informe o código da empresa", MessageKind::Information);
        return;
    }
    if (!DeixaADigitacao())
        return;
    LimpaGeracao();
    nomeEmpresa_->clear();
    tipoTce_->clear();
    ChavesDoBalanco& chaves = motor_.chaves;
    chaves.tipoAnexo.clear();
    chaves.entidadePadrao.clear();
    chaves.tipoZUVAEntidadeGeracao = 0;
    if (semMovimentoPeloTipo_) {
        semMovimento_->setChecked(false);
        semMovimentoPeloTipo_ = false;
    }
    const auto carrega = qScopeGuard([this] { CarregarListaAnexos(); });
    if (CodigoDaEntidade(codigo) == u"0000")
        return;
    const std::optional<DadosDaEmpresa> dados = GetDadosEmpresa(dm_, codigo);
    if (dados && !dados->nome.trimmed().isEmpty())
        nomeEmpresa_->setText(dados->nome);
    if (const std::optional<QString> recusa = RecusaDaEntidade(dados, codigo)) {
        dm_.Mensagem(*recusa, MessageKind::Warning);
        return;
    }
    std::optional<ChavesDoBalanco> daEntidade = ChavesDaEntidade(dm_, codigo);
    if (!daEntidade)
        return;
    const int tipoTce = dados->tipoTce2.trimmed().toInt();
    const bool conhecido = tipoTce >= 1 && tipoTce <= kSemMovimento;
    daEntidade->tipoAnexo = conhecido ? QString("%1").arg(tipoTce, 2, 10, QChar(u'0')) : QString();
    tipoTce_->setText(conhecido ? kTiposTce[tipoTce - 1] : "");
    if (tipoTce == kSemMovimento) {
        semMovimento_->setChecked(true);
        semMovimentoPeloTipo_ = true;
    }
    daEntidade->entidadeSemMovimento = semMovimento_->isChecked();
    daEntidade->anexo26AmparoLegal = chaves.anexo26AmparoLegal;
    chaves = *daEntidade;
}

void TFrmBGMS::SemMovimentoAlterado() {
    if (!EntidadeInformada())
        return;
    motor_.chaves.entidadeSemMovimento = semMovimento_->isChecked() && Isolado();
    motor_.CarregarAnexos();
}

bool TFrmBGMS::EntidadeInformada() {
    if (!Isolado())
        return true;
    if (empresa_->text().trimmed().isEmpty()) {
        dm_.Mensagem("Entidade não foi informada", MessageKind::Information);
        return false;
    }
    return true;
}

void TFrmBGMS::CarregarListaAnexos() {
    const QString tipo = Tipos().value(Isolado() ? 0 : 1);
    const QString entidade = motor_.chaves.entidadePadrao;
    // Until an entity is accepted the file has no name of its own yet.
    const QString arquivo = entidade.isEmpty() ? QString("BG_TCE_ANUAL") : "BG_TCE_" + tipo + "_" + entidade;
    rotuloCaminho_->setText("Caminho de geração do arquivo (" + arquivo + ".xml) - Exemplo: C:\\TEMP\\");
    motor_.chaves.nomeArquivoBGXML = "BG_TCE_" + tipo + "_" + entidade + ".xml";
    motor_.CarregarAnexos();
    PreencherListasAnexos();
    escolhaDasListas_ = Escolha();
}

TFrmBGMS::EscolhaDasListas TFrmBGMS::Escolha() const {
    return {comboTipo_->currentIndex(), empresa_->text(), nomeEmpresa_->text()};
}

void TFrmBGMS::MostraEscolha(const EscolhaDasListas& escolha) {
    const QSignalBlocker semRecarga(comboTipo_);
    comboTipo_->setCurrentIndex(escolha.tipo);
    empresa_->setText(escolha.empresa);
    nomeEmpresa_->setText(escolha.nome);
}

// Another balance or entity is about to reload the lists: the annex being typed is first saved or dropped as the user
// says. Meanwhile, and for good when the user stays with the annex, the screen shows the choice that the lists and the
// annex are of.
bool TFrmBGMS::DeixaADigitacao() {
    if (!digitacao_->Digitacao().Aberto())
        return true;
    const EscolhaDasListas nova = Escolha();
    MostraEscolha(escolhaDasListas_);
    if (!digitacao_->PodeFechar())
        return false;
    MostraEscolha(nova);
    return true;
}

void TFrmBGMS::PreencherListasAnexos() {
    // In the order of the document names, the separator before the digits: 18, 188, 189, 19.
    Table impressos({{"ARQUIVO"}, {"DESCRICAO"}, {"ORDEM"}});
    for (const DefinicaoDoAnexo* anexo : motor_.Lista()) {
        const QString documento = NomeSimples(*anexo, motor_.chaves.entidadePadrao);
        impressos.Append({{"ARQUIVO", documento},
                          {"DESCRICAO", motor_.Legenda(*anexo)},
                          {"ORDEM", QString(documento).replace(u'_', u' ')}});
        QString mensagem;
        if (!motor_.DELETE_ARQUIVO_LOCAL(documento, mensagem)) {
            dm_.Mensagem(mensagem, MessageKind::Error);
            break;
        }
    }
    impressos.Sort({IgnoringCase("ORDEM")});
    impressao_->Reset(std::move(impressos));
    digitacao_->CarregaLista();
    nota_->CarregaLista();
    conferencia_->CarregaLista();
}

template <typename Trabalho>
auto TFrmBGMS::Executa(const QString& espera, Trabalho&& trabalho, const QString& cancelado, Relogio relogio) {
    using Retorno = std::invoke_result_t<Trabalho, Progress&>;
    using Resultado = std::optional<std::conditional_t<std::is_void_v<Retorno>, bool, Retorno>>;
    if (relogio == Relogio::Novo || !comecoDaRodada_.isValid())
        comecoDaRodada_ = QTime::currentTime();
    const QTime comeco = comecoDaRodada_;
    inicio_->setText(comeco.toString("hh:mm:ss"));
    const auto mostra = [this, comeco] {
        agora_->setText(Hora());
        decorrido_->setText(QTime(0, 0).addSecs(comeco.secsTo(QTime::currentTime())).toString("hh:mm:ss"));
    };
    const auto conexao = connect(relogio_, &QTimer::timeout, this, mostra);
    relogio_->start();
    const bool xmlHabilitado = btnGerarXML_->isEnabled();
    escolhas_->setHidden(true);
    Habilita(false);
    btnGerarXML_->setEnabled(false);
    labRegAtu_->setText(espera);
    etapaEmCurso_ = Etapa::Geracao;
    cancelada_ = false;
    // Once, as soon as the work is over: the clocks stop before any message about it.
    bool terminado = false;
    const auto termina = [this, conexao, mostra, xmlHabilitado, &terminado] {
        if (std::exchange(terminado, true))
            return;
        relogio_->stop();
        disconnect(conexao);
        mostra();
        escolhas_->setHidden(false);
        Habilita(true);
        btnGerarXML_->setEnabled(xmlHabilitado);
    };
    const auto para = qScopeGuard(termina);
    try {
        if constexpr (std::is_void_v<Retorno>) {
            ::Executa(job_, dm_, std::forward<Trabalho>(trabalho));
            return Resultado(true);
        } else {
            return Resultado(::Executa(job_, dm_, std::forward<Trabalho>(trabalho)));
        }
    } catch (const Cancelled&) {
        termina();
        cancelada_ = true;
        (etapaEmCurso_ == Etapa::Geracao ? labRegAtu_ : labArqAtu_)->setText(kOperacaoCancelada);
        dm_.Mensagem(
            cancelado.isEmpty() ? QString(kOperacaoCancelada) : kOperacaoCancelada + QString("\n\n") + cancelado,
            MessageKind::Information);
        return Resultado();
    }
}

void TFrmBGMS::Habilita(bool habilita) {
    for (QPushButton* botao : findChildren<QPushButton*>())
        if (botao != btnCancelar_ && botao != btnGerarXML_)
            botao->setEnabled(habilita);
    btnCancelar_->setEnabled(!habilita);
    // After a run the focus is on what it did rather than on "Sair (Esc)", where one Enter too many after its closing
    // message would close the screen.
    if (habilita)
        ::ui::Focus(paginas_->currentIndex() == Validacoes ? static_cast<QWidget*>(memo_) : lstArqs_);
}

bool TFrmBGMS::CanClose() {
    if (job_.IsRunning())
        return false;
    IniFile parametros(dm_.Config().Arquivo(Pasta::Documentos, "parSTN.ini"));
    parametros.Set(kSecao, "PATHXML", caminho_->Path());
    try {
        parametros.Save();
    } catch (const Error&) {
        // The folder is a convenience; the screen still closes.
    }
    return digitacao_->PodeFechar();
}

bool TFrmBGMS::ValidarPreRequisitos() {
    // The checks are over when this returns: the label goes back to what the last run left in it.
    const QString rotulo = labRegAtu_->text();
    const bool valido =
        Executa("Verificando...", [&](Progress&) {
            return comandos_.ValidarPreRequisitos(Isolado() ? empresa_->text() : QString(), caminho_->Path());
        }).value_or(false);
    if (!cancelada_)
        labRegAtu_->setText(rotulo);
    if (!valido && !motor_.memoValidacoes.isEmpty())
        MostraValidacoes(true);
    return valido;
}

void TFrmBGMS::MostraValidacoes(bool acrescenta) {
    if (motor_.memoValidacoes.isEmpty())
        return;
    if (acrescenta)
        memo_->appendPlainText(motor_.memoValidacoes.join(u'\n'));
    else
        memo_->setPlainText(motor_.memoValidacoes.join(u'\n'));
    ::ui::Focus(memo_);
}

void TFrmBGMS::GerarAnexos() {
    if (!EntidadeInformada() || !ValidarPreRequisitos())
        return;
    memo_->clear();
    arquivos_->Reset(TabelaDeArquivos());
    progGeracao_->setValue(0);
    progValida_->setValue(0);
    const bool porUnidade = porUnidade_->isVisible() && porUnidade_->isChecked();
    // The annual file is offered again only once a run has gone through the list: a cancelled one leaves annexes
    // of the list not computed, and earlier documents beside the new.
    btnGerarXML_->setEnabled(false);
    const auto fim = qScopeGuard([this] {
        // A cancelled validation leaves its bar where it stopped.
        if (!cancelada_)
            progValida_->setValue(progValida_->maximum());
        MostraValidacoes();
    });
    Painel painel(*this);
    const std::optional<GeracaoDosAnexos> geracao = Executa(
        porUnidade ? "Gerando XML do balanço geral por unidade gestora..." : "Gerando XMLs individuais dos anexos...",
        [&](Progress& progresso) { return comandos_.GerarAnexos(porUnidade, caminho_->Path(), painel, progresso); },
        "Nenhum arquivo foi gerado na pasta. Os anexos calculados antes do cancelamento ficaram guardados; o que "
        "estava em cálculo e os seguintes ficaram como estavam.");
    if (!geracao)
        return;
    // Refused before it began (the act of the cancelled commitments is missing), it leaves nothing to validate.
    if (geracao->recusada) {
        labRegAtu_->setText("....");
        return;
    }
    labRegAtu_->setText(geracao->gerados ? (porUnidade ? QString("XML do balanço geral por unidade gestora gerado.")
                                                       : RotuloDoFim("XMLs individuais dos anexos gerados", Resumo()))
                                         : "Geração interrompida: " + LinhaComErro());
    btnGerarXML_->setEnabled(true);
    // A cancelled validation left the statuses unchecked: nothing counts them.
    if (!ValidarXMLsGerados() || !geracao->gerados)
        return;
    if (porUnidade) {
        const std::vector<PainelGravado::Linha> linhas = Linhas();
        const bool todas = std::ranges::none_of(
            linhas, [](const PainelGravado::Linha& linha) { return linha.situacao == Situacao::SemInformacao; });
        dm_.Mensagem(comandos_.MensagemFimPorUnidade(caminho_->Path(), linhas),
                     todas ? MessageKind::Information : MessageKind::Warning);
        return;
    }
    // As the closing message counts them: after the validation, which may find more of them wrong.
    labRegAtu_->setText(RotuloDoFim("XMLs individuais dos anexos gerados", Resumo()));
    MensagemFim(FimDoComando::Geracao);
}

void TFrmBGMS::ResgatarAnexos() {
    if (!EntidadeInformada() || !ValidarPreRequisitos())
        return;
    memo_->clear();
    arquivos_->Reset(TabelaDeArquivos());
    btnGerarXML_->setEnabled(false);
    Painel painel(*this);
    if (!Executa("Resgatando XML....", [&](Progress& progresso) { comandos_.Resgatar(painel, progresso); }))
        return;
    labRegAtu_->setText(RotuloDoResgate(Resumo()));
    btnGerarXML_->setEnabled(true);
    if (!ValidarXMLsGerados())
        return;
    progValida_->setValue(progValida_->maximum());
    // As the closing message counts them: after the validation, which may find more of them wrong.
    labRegAtu_->setText(RotuloDoResgate(Resumo()));
    MensagemFim(FimDoComando::Resgate);
}

void TFrmBGMS::MensagemFim(FimDoComando comando) {
    const ResumoDaLista resumo = Resumo();
    dm_.Mensagem(comandos_.MensagemFimGeracao(resumo, comando),
                 resumo.Inteira() ? MessageKind::Information : MessageKind::Warning);
}

bool TFrmBGMS::ValidarXMLsGerados() {
    const auto habilita = qScopeGuard([this] { btnGerarXML_->setEnabled(true); });
    if (!dm_.Pergunta({.text = "Validar informações do XMLs gerados ?", .title = "Atenção", .defaultAnswer = false}))
        return true;
    memo_->clear();
    Painel painel(*this);
    // The generation's label keeps what became of the generation.
    const QString rotulo = labRegAtu_->text();
    // It belongs to the command that asked for it: the clocks go on from that command's start.
    if (!Executa(
            "Validando dados...", [&](Progress& progresso) { comandos_.Validar(painel, progresso); }, {},
            Relogio::Continua))
        return false;
    labRegAtu_->setText(rotulo);
    MostraValidacoes();
    for (int linha = 0; linha < arquivos_->Rows().RowCount(); ++linha)
        if (const auto status = comandos_.StatusAposValidacao(arquivos_->Rows()[linha].Text("ARQUIVO")))
            arquivos_->Set(linha, {{"SITUACAO", static_cast<int>(status->situacao)}, {"STATUS", status->texto}});
    labArqAtu_->setText(comandos_.RotuloDaValidacao(Resumo()));
    return true;
}

void TFrmBGMS::RegerarAnexo(const Row& linha) {
    if (job_.IsRunning())
        return;
    const QString documento = linha.Text("ARQUIVO");
    const QString descricao = linha.Text("DESCRICAO");
    if (!EscolheRegerar(*this))
        return;
    if (descricao.contains(u"(Digitado)") && XML_DB_EXISTE(dm_.Conexao(), documento) &&
        !dm_.Pergunta({.text = documento +
                               "\n\nEsta opção de regerar o XML, irá sobrepor todas as informaçõe(s) digitada(s)\n\n"
                               "confirma regerar o arquivo XML ?",
                       .title = "Atenção",
                       .defaultAnswer = false}))
        return;
    Painel painel(*this);
    const std::optional<ResultadoDaRegeracao> resultado = Executa(
        "Regerando XML...", [&](Progress& progresso) { return motor_.ReGerarXML(documento, painel, progresso); });
    if (!resultado)
        return;
    labRegAtu_->setText((resultado->sucesso ? "XML regerado : " : "XML não regerado : ") + documento);
    if (!resultado->sucesso) {
        // A module that failed has told why already.
        if (!resultado->mensagem.isEmpty())
            dm_.Mensagem(resultado->mensagem, MessageKind::Information);
        return;
    }
    MensagemFim(FimDoComando::Geracao);
    ValidarXMLsGerados();
}

void TFrmBGMS::GerarXMLBG() {
    Painel painel(*this);
    std::optional<bool> gravado;
    try {
        gravado = Executa(
            "Gerando XML do balanço geral...",
            [&](Progress& progresso) { return comandos_.GravarXMLBG(caminho_->Path(), painel, progresso); },
            "O arquivo do balanço geral não foi gerado; o anterior da pasta ficou como estava.");
    } catch (const Error& erro) {
        labRegAtu_->setText(kArquivoNaoGerado);
        dm_.Mensagem("Ocorreu um problema no procedimento Gerar XML para o balanço geral\n" + erro.Message(),
                     MessageKind::Error);
        return;
    }
    if (!gravado)
        return;
    if (!*gravado) {
        labRegAtu_->setText(kArquivoNaoGerado);
        return;
    }
    const QString arquivo = QDir::toNativeSeparators(comandos_.CaminhoDoArquivo(caminho_->Path()));
    const ResumoDaLista resumo = Resumo();
    if (!motor_.foraDoArquivo.isEmpty())
        labRegAtu_->setText(
            QString("XML do balanço geral gerado sem %1 anexo(s) da lista : ").arg(motor_.foraDoArquivo.size()) +
            arquivo);
    else if (!resumo.Inteira())
        labRegAtu_->setText(
            QString("XML do balanço geral gerado com %1 anexo(s) da lista com erro : ").arg(resumo.Erros()) + arquivo);
    else
        labRegAtu_->setText("XML do balanço geral gerado : " + arquivo);
    dm_.Mensagem(comandos_.MensagemFimXML(caminho_->Path(), resumo),
                 motor_.foraDoArquivo.isEmpty() && resumo.Inteira() ? MessageKind::Information : MessageKind::Warning);
}

void TFrmBGMS::ImprimeValidacoes() {
    // By the balance chosen: the button stands on the validation page, where the entity's group is out of sight.
    const QString ug = Isolado() ? nomeEmpresa_->text() + " (UG:" + motor_.chaves.entidadePadrao + ")" : QString();
    Aguarda(dm_, "Gerando relatório...", [&](Progress&) { comandos_.ImprimirValidacoes(ug); });
}

void TFrmBGMS::AbreAnalisador() {
    QDesktopServices::openUrl(QUrl(comandos_.EnderecoDoValidador()));
}

void TFrmBGMS::AbreParametros() {
    TFrmParametros parametros(dm_, motor_.chaves.anexo26AmparoLegal, this);
    parametros.exec();
}

void TFrmBGMS::ImprimeAnexo(const Row& linha) {
    if (job_.IsRunning() || !EntidadeInformada())
        return;
    const std::optional<Assinaturas> assinaturas = VerificaAssinaturaDoAnexo(dm_, motor_.chaves.Entidade());
    if (!assinaturas)
        return;
    motor_.chaves.assinaturas = *assinaturas;
    const QString documento = linha.Text("ARQUIVO");
    Aguarda(dm_, "Gerando relatório...", [&](Progress& progresso) {
        QStringList memo;
        Execucao execucao = motor_.ExecucaoDaImpressao(progresso, memo);
        tela::ImprimeDaLista(execucao, tela::Telas(), documento);
    });
}

} // namespace general_balance::ui
