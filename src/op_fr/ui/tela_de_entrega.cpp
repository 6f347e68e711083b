#include "op_fr/ui/tela_de_entrega.h"

#include "core/dm.h"
#include "core/ui/jobs.h"
#include "platform/ui/design_width.h"
#include "platform/ui/guard.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/flowing_row.h"
#include "platform/ui/widgets/folder_edit.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>

namespace op_fr {
namespace {

constexpr int kCemPorCento = 100;
// The widths of the list of annexes' columns; the annex's name takes what is left.
constexpr int kLarguraDoStatus = 50;
constexpr int kLarguraDaAcao = 80;
constexpr int kLinhasSempreVisiveis = 3;

ui::Icon IconeDe(Situacao situacao) {
    switch (situacao) {
    case Situacao::Gerando: return ui::Icon::StatusRunning;
    case Situacao::ComErros: return ui::Icon::StatusError;
    case Situacao::SemErros: return ui::Icon::StatusSuccess;
    case Situacao::NaoGerado: break;
    }
    return ui::Icon::StatusNone;
}

QProgressBar* NovaBarra() {
    auto* barra = new QProgressBar;
    barra->setRange(0, kCemPorCento);
    barra->setValue(0);
    return barra;
}

Table TabelaDeErros(const std::vector<Erro>& erros) {
    Table tabela({{"XML", FieldType::Integer}, {"NOME_XML"}, {"ERRO"}, {"MENSAGEM"}});
    for (const Erro& erro : erros)
        tabela.AppendValues({erro.anexo, erro.nomeDoAnexo, erro.titulo, erro.mensagem});
    return tabela;
}

// Shows the time since it was made in a label, every second and once more when it goes.
class Cronometro {
public:
    explicit Cronometro(QLabel* mostrador) : mostrador_(mostrador) {
        decorrido_.start();
        QObject::connect(&segundo_, &QTimer::timeout, [this] { Mostra(); });
        segundo_.start(std::chrono::seconds(1));
        Mostra();
    }
    ~Cronometro() { Mostra(); }

private:
    void Mostra() {
        mostrador_->setText(QTime(0, 0).addMSecs(static_cast<int>(decorrido_.elapsed())).toString("hh:mm:ss"));
    }

    QLabel* mostrador_;
    QElapsedTimer decorrido_;
    QTimer segundo_;
};

} // namespace

// Carries what the run reports over to the UI thread.
class TelaDeEntrega::Painel : public Acompanhamento {
public:
    explicit Painel(TelaDeEntrega& tela) : tela_(tela) {}

    void AtualizaStatus(int anexo, int empresa, Situacao situacao) override {
        tela_.job_.Post([tela = &tela_, anexo, empresa, situacao] { tela->MostraStatus(anexo, empresa, situacao); });
    }
    void AtualizaRotulo(const QString& texto) override {
        tela_.job_.Post([rotulo = tela_.rotulo_, texto] { rotulo->setText(texto); });
    }
    void ProgressoTotal(int total, int feitos) override { Move(tela_.total_, total, feitos); }
    void ProgressoParcial(int total, int feitos) override { Move(tela_.parcial_, total, feitos); }

private:
    // Progress comes for every line; only what changes a bar is worth an event.
    void Move(QProgressBar* barra, int total, int feitos) {
        const int percentual = total > 0 ? kCemPorCento * feitos / total : 0;
        if (std::exchange(mostrado_[barra], percentual) != percentual)
            tela_.job_.Post([=] { barra->setValue(percentual); });
    }

    TelaDeEntrega& tela_;
    std::map<QProgressBar*, int> mostrado_;
};

TelaDeEntrega::TelaDeEntrega(TDM& dm, const QString& nome, const QString& titulo, QWidget* parent)
    : Screen(titulo, parent),
      dm_(dm),
      anexos_(new TableModel(Table({{"XML", FieldType::Integer}, {"NOME"}, {"STATUS", FieldType::Integer}, {"ACAO"}}),
                             {{"XML", "Nr.XML"},
                              {"NOME", "Nome"},
                              ColunaDeStatus("STATUS", "Status", kLarguraDoStatus),
                              ColunaDeAcao("ACAO", "Ação", kLarguraDaAcao)},
                             this)),
      erros_(new TableModel(TabelaDeErros({}), {{"XML", "Nº XML"}, {"NOME_XML", "Nome"}, {"ERRO", "Erro"}}, this)),
      caminho_(new ui::FolderEdit("Pasta dos arquivos")),
      total_(NovaBarra()),
      parcial_(NovaBarra()),
      rotulo_(ui::NewLabel("...", ui::Role::Hint)),
      tempo_(ui::NewLabel("00:00:00", ui::Role::Alert)),
      paginas_(new QTabWidget) {
    setWindowTitle(nome);
    caminho_->setObjectName("edtCaminho");
    caminho_->RememberAs(nome);
    caminho_->StartOnLast();
    rotulo_->setObjectName("lblStatus");
    // A unit's long name breaks the line rather than widening the screen.
    rotulo_->setWordWrap(true);
    // The folder and the screen's own choices share a line where the width allows, each caption beside its field,
    // and the bars stand beside the pages' tabs, so that on a small display the lists keep what height there is.
    QWidget* pasta = ui::Box(ui::CaptionsBeside({{"Informe o caminho onde serão gerados os arquivos", caminho_, 1}}));
    escolhas_ = ui::Box(new QHBoxLayout);
    escolhas_->hide();
    Body()->addWidget(new ui::FlowingRow({{pasta, 3}, {escolhas_, 0}}));
    for (QProgressBar* barra : {total_, parcial_})
        barra->setMinimumWidth(ui::DesignWidth(*this, 100));
    paginas_->setCornerWidget(
        ui::Box(ui::CaptionsBeside({{"Progresso total", total_}, {"Progresso parcial", parcial_}})));

    auto* geracao = new QWidget;
    listas_ = new QVBoxLayout(geracao);
    listas_->setContentsMargins(4, 4, 4, 4);
    gradeDeAnexos_ = AdicionaLista("Lista de anexos - Consolidado", anexos_);
    gradeDeAnexos_->SetColumnStyle("XML", {.centered = true});
    DesenhaStatus(gradeDeAnexos_, "STATUS");
    DesenhaAcao(gradeDeAnexos_, "ACAO", [this](const Row& linha) { ImprimeAnexo(linha.Int("XML")); });
    paginas_->addTab(geracao, "Geração");
    paginas_->addTab(CriaPaginaDeErros(), "Erros");
    Body()->addWidget(paginas_, 1);

    AddToBar(ui::NewLabel("Tempo de geração: "));
    AddToBar(tempo_);
    // What the run is doing, between the time and the buttons.
    rotulo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    rotulo_->setContentsMargins(16, 0, 0, 0);
    AddToBar(rotulo_);
}

QWidget* TelaDeEntrega::CriaPaginaDeErros() {
    auto* grade = new ui::TZUVADBGridConsulta(erros_);
    grade->setObjectName("Erros e validações");
    auto* detalhe = new QPlainTextEdit;
    detalhe->setReadOnly(true);
    detalhe->setTabChangesFocus(true);
    ui::Connect(grade, &ui::TZUVADBGridConsulta::CurrentRowChanged, this,
                [=] { detalhe->setPlainText(grade->CurrentRow() ? grade->CurrentRow()->Text("MENSAGEM") : ""); });

    auto* pagina = new QWidget;
    auto* layout = new QHBoxLayout(pagina);
    layout->addWidget(ui::Section(grade->objectName(), grade), 5);
    layout->addWidget(ui::Section("Descrição detalhada do erro", detalhe), 2);
    return pagina;
}

void TelaDeEntrega::ListaAnexo(int numero, const QString& nome) {
    Table anexos = anexos_->Rows();
    anexos.Append({{"XML", numero}, {"NOME", nome}, {"ACAO", "Imprimir"}});
    anexos_->Reset(std::move(anexos));
}

void TelaDeEntrega::AdicionaEscolha(const QString& titulo, QWidget* escolha) {
    static_cast<QHBoxLayout*>(escolhas_->layout())->addLayout(ui::CaptionsBeside({{titulo, escolha}}));
    escolhas_->show();
}

ui::TZUVADBGridConsulta* TelaDeEntrega::AdicionaLista(const QString& titulo, TableModel* lista) {
    auto* grade = new ui::TZUVADBGridConsulta(lista);
    grade->setObjectName(titulo);
    // Where the screen is short, as at 150 %, a list would shrink to a row or less: it keeps a few in view, and the
    // body scrolls instead.
    grade->KeepRowsInView(kLinhasSempreVisiveis);
    listas_->addWidget(ui::Section(titulo, grade), listas_->isEmpty() ? 3 : 2);
    return grade;
}

TableColumn TelaDeEntrega::ColunaDeStatus(const QString& campo, const QString& titulo, int largura) {
    return {.field = campo, .caption = titulo, .text = [](const Row&) { return QString(); }, .width = largura};
}

void TelaDeEntrega::DesenhaStatus(ui::TZUVADBGridConsulta* grade, const QString& campo) {
    grade->SetColumnStyle(campo, {.icon = [campo](const Row& linha) { return IconeDe(Situacao{linha.Int(campo)}); }});
}

TableColumn TelaDeEntrega::ColunaDeAcao(const QString& campo, const QString& titulo, int largura) {
    return {.field = campo, .caption = titulo, .width = largura};
}

void TelaDeEntrega::DesenhaAcao(ui::TZUVADBGridConsulta* grade, const QString& campo,
                                std::function<void(const Row&)> imprime) {
    grade->SetColumnStyle(campo, {.onClick =
                                      [this, grade, imprime = std::move(imprime)](const Row& linha) {
                                          if (job_.IsRunning())
                                              return;
                                          grade->setEnabled(false);
                                          const auto reabilita = qScopeGuard([grade] { grade->setEnabled(true); });
                                          imprime(linha);
                                      },
                                  .centered = true});
}

void TelaDeEntrega::Imprime(const std::function<void()>& impressao) {
    Aguarda(dm_, "Imprimindo o anexo", [&](Progress&) { impressao(); });
}

void TelaDeEntrega::MarcaStatus(ui::TZUVADBGridConsulta* grade, const NamedValue& chave, const QString& campo,
                                Situacao situacao) {
    if (const std::optional<int> linha = grade->Model().Rows().Locate({chave})) {
        grade->Model().Set(*linha, campo, static_cast<int>(situacao));
        grade->SetCurrentIndex(*linha);
    }
}

void TelaDeEntrega::MostraStatus(int anexo, int /*empresa*/, Situacao situacao) {
    MarcaStatus(gradeDeAnexos_, {"XML", anexo}, "STATUS", situacao);
}

void TelaDeEntrega::LimpaStatus() {
    anexos_->UndoAll();
}

QString TelaDeEntrega::ValidaCaminho() const {
    const QString caminho = caminho_->Path();
    ui::Require(!caminho.isEmpty(), caminho_, "Informe o caminho de Geração dos Arquivos!!!");
    ui::Require(QFileInfo(caminho).isDir(), caminho_, "Caminho selecionado não é válido!!!");
    caminho_->Remember();
    return caminho;
}

void TelaDeEntrega::Gera(const Gerador& gerador, const std::function<void(Acompanhamento&)>& geracao) {
    LimpaStatus();
    MostraErros({});
    ZeraProgresso();
    rotulo_->setText("...");
    // The annexes that were written went into no complete delivery: nothing of the run stays on view but its end.
    const auto interrompida = [this](const QString& como) {
        LimpaStatus();
        ZeraProgresso();
        rotulo_->setText(como);
    };
    try {
        HabilitaControles(false);
        const auto reabilita = qScopeGuard([this] { HabilitaControles(true); });
        const Cronometro cronometro(tempo_);
        const TFrmAguarde janela(job_, "Gerando os arquivos", TFrmAguarde::SemCancelar);
        Painel painel(*this);
        job_.Run([&](Progress&) { geracao(painel); });
    } catch (const Cancelled&) {
        interrompida("Geração cancelada: os arquivos anteriores ficaram como estavam.");
        throw;
    } catch (...) {
        interrompida("Geração interrompida por um erro.");
        throw;
    }

    MostraErros(gerador.Erros());
    if (gerador.Erros().empty()) {
        total_->setValue(kCemPorCento);
        rotulo_->setText("Geração concluída.");
        dm_.Mensagem("Arquivo gerado com sucesso!", MessageKind::Information);
    } else {
        rotulo_->setText("Geração concluída com erros: veja a página \"Erros\".");
        dm_.Mensagem("Arquivo gerado com erros. Verifique!", MessageKind::Warning);
    }
}

void TelaDeEntrega::ZeraProgresso() {
    total_->setValue(0);
    parcial_->setValue(0);
}

// The job itself refuses input meanwhile; this shows it. Afterwards the focus is on what the run did, the annexes'
// statuses, where a key that closes the closing message does nothing.
void TelaDeEntrega::HabilitaControles(bool habilita) {
    // The pages and their tabs, not the bars beside the tabs, which show the run.
    QWidgetList controles{caminho_, paginas_->tabBar()};
    for (int pagina = 0; pagina < paginas_->count(); ++pagina)
        controles << paginas_->widget(pagina);
    for (QWidget* controle : controles)
        controle->setEnabled(habilita);
    for (QPushButton* botao : findChildren<QPushButton*>())
        botao->setEnabled(habilita);
    if (habilita)
        ui::Focus(gradeDeAnexos_);
}

void TelaDeEntrega::MostraErros(const std::vector<Erro>& erros) {
    erros_->Reset(TabelaDeErros(erros));
}

} // namespace op_fr
