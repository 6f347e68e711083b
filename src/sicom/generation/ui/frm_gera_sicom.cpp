#include "sicom/generation/ui/frm_gera_sicom.h"

#include "core/ui/entity_field.h"
#include "core/ui/jobs.h"
#include "platform/files/delivery.h"
#include "platform/ui/guard.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/folder_edit.h"
#include "sicom/generation/pre_requisitos.h"
#include "sicom/generation/relatorio_erros.h"
#include "sicom/generation/ui/escolha_de_arquivos.h"
#include "sicom/generation/ui/lista_de_arquivos.h"
#include "sicom/generation/ui/meses.h"
#include "sicom/generation/ui/pagina_de_erros.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace sicom {
namespace {

constexpr int kExercicioDosLeiautes = 2020;
constexpr char kArquivoAtual[] = "Arquivo Atual";
constexpr char kRegistroAtual[] = "Registro Atual";

} // namespace

ui::Screen* TFormGeracaoFactory::GetInstanciaForm(TDM& dm, QWidget* parent) {
    if (dm.Exercicio() != kExercicioDosLeiautes)
        throw Error("Exercício inválido para a geração!");
    return new TFrmGeraSicom_2020(dm, parent);
}

TFrmGeraSicom_2020::TFrmGeraSicom_2020(TDM& dm, QWidget* parent)
    : Screen("GERAÇÃO DOS ARQUIVOS TXT", parent), dm_(dm), gerador_(dm) {
    setWindowTitle("Gerador de arquivos para o SICOM - 2020");
    erros_ = new PaginaDeErros([this] { Imprime(); });
    cgMensal_ = new EscolhaDeArquivos;
    paginas_ = new QTabWidget;
    paginas_->addTab(NovaPaginaDeGeracao(), "Geração de Arquivos");
    paginas_->addTab(erros_, "Log de Erros");
    paginas_->addTab(cgMensal_, "Arquivos a serem Gerados");
    Body()->addWidget(paginas_);

    // Beside the buttons that it concerns, where it takes no height from the list.
    lblPermissao_ =
        ui::NewLabel("Usuário sem permissão para gerar os arquivos de qualquer entidade. Por favor, verifique com o "
                     "responsável da sua entidade.",
                     ui::Role::Alert);
    lblPermissao_->setWordWrap(true);
    lblPermissao_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    lblPermissao_->setMinimumWidth(240);
    AddToBar(lblPermissao_);
    btnOk_ = AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    btnCancel_ = AddButton("Cancela&r", [this] {
        if (!job_.IsRunning())
            AvisaCancelamento();
    });
    btnSair_ = AddCloseButton();
    btnOk_->setObjectName("BtnOk");
    btnSair_->setObjectName("BtnSair");
    job_.SetCancelButton(btnCancel_);

    ui::Connect(comboTipo_, &QComboBox::currentIndexChanged, this, [this] { TipoAlterado(); });
    ui::Connect(paginas_, &QTabWidget::currentChanged, this, [this] { erros_->VaiAoPrimeiro(); });
    TipoAlterado();
}

QWidget* TFrmGeraSicom_2020::NovasEscolhas() {
    comboTipo_ = new ui::ComboBox(ui::TextChoices({"PPA - LDO - LOA", "BALANCETES"}));
    comboTipo_->setObjectName("ComboTipo");
    comboMes_ = new ui::ComboBox(MesesDeReferencia());
    entidade_ = new CampoEntidade(dm_);
    edCaminho_ = new ui::FolderEdit("Selecione o caminho para geração do TXT", ui::FolderActions::CreateAndRemove);
    edCaminho_->StartOnLast();
    ckZip_ = new QCheckBox("Gerar Arquivo ZIP");
    ckZip_->setChecked(true);
    edtCaminhoDoc_ =
        new ui::FolderEdit("Caminho onde se encontram os arquivos .DOC", ui::FolderActions::CreateAndRemove);

    // The folder beside its caption, as the entity is, leaves the list room at 150 % on 1366 x 768, where
    // the annual kind shows this folder too.
    auto* documentos = new QVBoxLayout;
    documentos->setSpacing(3);
    documentos->addLayout(ui::CaptionsBeside(
        {{"Informe o caminho onde se encontram os arqivos .DOC das leis  (opcional)", edtCaminhoDoc_, 1}}));
    documentos->addWidget(
        ui::NewLabel("Obs: os arquivos devem estar com o nome padrão especificado no layout do SICOM", ui::Role::Hint));
    gbDoc_ = ui::Box(documentos);

    auto* painel = new QWidget;
    auto* linhas = new QVBoxLayout(painel);
    linhas->setContentsMargins({});
    // The entity, whose name needs room to be read, takes the second line, so that the screen fits a narrow window.
    linhas->addLayout(ui::Line({{"Tipo de Arquivos", comboTipo_},
                                {"Mês de Referência", comboMes_},
                                {"Caminho de Geração dos Arquivos", edCaminho_, 1}}));
    linhas->addLayout(ui::CaptionsBeside({{"Empresa", entidade_, 1}, {"", ckZip_}}));
    linhas->addWidget(gbDoc_);
    return painel;
}

QLayout* TFrmGeraSicom_2020::NovoProgresso() {
    labArqAtu_ = ui::NewLabel(kArquivoAtual);
    labArqAtu_->setObjectName("LabArqATU");
    labRegAtu_ = ui::NewLabel(kRegistroAtual);
    labRegAtu_->setObjectName("LabRegAtu");
    progTotal_ = new QProgressBar;
    progTotal_->setObjectName("ProgTotal");
    progParcial_ = new QProgressBar;
    progParcial_->setObjectName("ProgParcial");
    job_.ShowProgressIn(progParcial_, labArqAtu_);

    // Each label close above its bar, which leaves the list what it can where the screen is short.
    auto* barras = new QGridLayout;
    barras->setVerticalSpacing(2);
    barras->addWidget(labArqAtu_, 0, 0);
    barras->addWidget(progTotal_, 1, 0);
    barras->addWidget(labRegAtu_, 0, 1);
    barras->addWidget(progParcial_, 1, 1);
    barras->setColumnStretch(0, 1);
    barras->setColumnStretch(1, 1);
    return barras;
}

QWidget* TFrmGeraSicom_2020::NovaPaginaDeGeracao() {
    escolhas_ = NovasEscolhas();
    lista_ = new ListaDeArquivos;
    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->addWidget(escolhas_);
    coluna->addWidget(lista_, 1);
    coluna->addLayout(NovoProgresso());
    return pagina;
}

std::optional<TipoArq> TFrmGeraSicom_2020::Tipo() const {
    if (comboTipo_->IsBlank())
        return std::nullopt;
    return comboTipo_->currentIndex() == 0 ? TipoArq::LOA : TipoArq::Mensal;
}

void TFrmGeraSicom_2020::TipoAlterado() {
    const std::optional<TipoArq> tipo = Tipo();
    const bool mensal = tipo == TipoArq::Mensal;
    paginas_->setTabVisible(paginas_->indexOf(cgMensal_), mensal);
    gbDoc_->setVisible(tipo == TipoArq::LOA);
    comboMes_->setEnabled(mensal);
    if (!mensal)
        comboMes_->SetValue({});
    lblPermissao_->setVisible(tipo && !HaEntidadePermitida(dm_, *tipo));
}

Pedido TFrmGeraSicom_2020::ValidaCampos() const {
    const std::optional<TipoArq> tipo = Tipo();
    ui::Require(tipo.has_value(), comboTipo_, "Informe o \"Tipo de Geração\"!");
    ui::Require(tipo != TipoArq::Mensal || !comboMes_->IsBlank(), comboMes_, "Informe o \"Mês de Referência\"!!!");
    const std::optional<int> entidade = entidade_->Empresa();
    ui::Require(entidade.has_value(), entidade_, "Informe a Entidade!!!");
    const QString caminho = edCaminho_->Path();
    ui::Require(!caminho.isEmpty(), edCaminho_, "Informe o caminho de Geração dos Arquivos!!!");
    ui::Require(QDir(caminho).exists(), edCaminho_, "Caminho selecionado não é válido!!!");
    const QStringList escolhidos = cgMensal_->Escolhidos();
    ui::Require(tipo != TipoArq::Mensal || !escolhidos.isEmpty(), cgMensal_, kNenhumArquivoEscolhido);

    return {.tipo = *tipo,
            .entidade = *entidade,
            .mes = comboMes_->GetValue().Int(),
            .caminho = caminho,
            .caminhoDoc = edtCaminhoDoc_->Path(),
            .zipar = ckZip_->isChecked(),
            .arquivos = tipo == TipoArq::Mensal ? std::optional(escolhidos) : std::nullopt};
}

void TFrmGeraSicom_2020::Confirma() {
    const Pedido pedido = ValidaCampos();
    edCaminho_->Remember();
    try {
        // The inputs stay as they are while the checks warn: nothing has started yet.
        if (!Executa(job_, dm_, [&](Progress&) { return ValidaPreRequisitos(dm_, pedido); }))
            return;
    } catch (const Cancelled&) {
        AvisaCancelamento();
        return;
    }
    HabilitaControles(false);
    // The focus would rest on "Sair (Esc)", where one Enter too many after the closing message closes the screen.
    const auto restaura = qScopeGuard([this] {
        HabilitaControles(true);
        FocaOResultado();
    });
    Gera(pedido);
}

void TFrmGeraSicom_2020::Gera(const Pedido& pedido) {
    paginas_->setCurrentIndex(0);
    progTotal_->reset();
    progParcial_->reset();
    const auto mostraOLog = qScopeGuard([this] { erros_->Mostra(gerador_.Log()); });
    try {
        Executa(job_, dm_, [&](Progress& progresso) { gerador_.Gera_arquivos(pedido, progresso, *this); });
    } catch (const Cancelled&) {
        MostraOQueNaoFoiEntregue();
        Repousa();
        AvisaCancelamento(gerador_.Entregou() ? QString() : pedido.caminho);
        return;
    } catch (...) {
        MostraOQueNaoFoiEntregue();
        throw;
    }
    if (gerador_.Log().ErrosGeral() > 0)
        paginas_->setCurrentWidget(erros_);
}

// The files that a run cut short had written stay out of the folder, so their rows lose what they had said of them.
void TFrmGeraSicom_2020::MostraOQueNaoFoiEntregue() {
    if (gerador_.Entregou() || gerador_.Arquivos().empty())
        return;
    lista_->NaoGravados();
    progTotal_->setValue(0);
    progParcial_->setValue(0);
}

void TFrmGeraSicom_2020::HabilitaControles(bool habilita) {
    for (QWidget* controle : std::initializer_list<QWidget*>{escolhas_, cgMensal_, btnOk_, btnSair_})
        controle->setEnabled(habilita);
    btnCancel_->setEnabled(!habilita);
    Repousa();
}

void TFrmGeraSicom_2020::Repousa() {
    lista_->Repousa();
    labArqAtu_->setText(kArquivoAtual);
    labRegAtu_->setText(kRegistroAtual);
}

void TFrmGeraSicom_2020::FocaOResultado() {
    ui::Focus(paginas_->currentWidget() == erros_ ? static_cast<QWidget*>(erros_) : lista_);
}

void TFrmGeraSicom_2020::AvisaCancelamento(const QString& pasta) {
    const QString cancelada = "Operação Cancelada pelo Usuário!!!";
    dm_.Mensagem(pasta.isEmpty() ? cancelada : cancelada + "\n\n" + KeptAsItWas(pasta), MessageKind::Information);
}

void TFrmGeraSicom_2020::Imprime() {
    PrintRelatorioErros(dm_, gerador_.Log(), entidade_->GetValue().Text(), comboMes_->currentText());
}

void TFrmGeraSicom_2020::Comecou(int arquivos) {
    job_.Post([this, arquivos] {
        lista_->Limpa();
        progTotal_->setRange(0, std::max(1, arquivos));
        progTotal_->setValue(0);
    });
}

void TFrmGeraSicom_2020::Abriu(const QString& nome) {
    job_.Post([this, nome] {
        lista_->Acrescenta(nome);
        labRegAtu_->setText("Iniciando Registro... ");
        progTotal_->setValue(progTotal_->value() + 1);
    });
}

void TFrmGeraSicom_2020::Fechou(const ArquivoGerado& arquivo) {
    job_.Post([this, arquivo] {
        lista_->Completa(arquivo);
        labRegAtu_->setText(kRegistroAtual);
    });
}

void TFrmGeraSicom_2020::Errou(int errosGeral) {
    job_.Post([this, errosGeral] { lista_->MostraErros(errosGeral); });
}

// The progress says the same at its next report; this is in place before the closing message.
void TFrmGeraSicom_2020::Terminou(const QString& desfecho) {
    job_.Post([this, desfecho] {
        labArqAtu_->setText(desfecho);
        progParcial_->setRange(0, 1);
        progParcial_->setValue(1);
        progTotal_->setValue(progTotal_->maximum());
    });
}

} // namespace sicom
