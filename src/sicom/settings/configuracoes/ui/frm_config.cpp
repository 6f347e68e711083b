#include "sicom/settings/configuracoes/ui/frm_config.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "core/ui/caption.h"
#include "core/ui/classification_grid.h"
#include "core/ui/register_form.h"
#include "platform/db/connection.h"
#include "platform/ui/guard.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/grid.h"
#include "platform/ui/widgets/wrapping_tabs.h"
#include "sicom/settings/configuracoes/extras.h"
#include "sicom/settings/configuracoes/listas.h"
#include "sicom/settings/configuracoes/paginas.h"
#include "sicom/settings/configuracoes/ui/frm_importa_extra.h"
#include "sicom/settings/configuracoes/ui/frm_importa_xls.h"
#include "sicom/settings/configuracoes/ui/pagina_responsaveis.h"
#include "sicom/settings/configuracoes/ui/pesquisas_tce.h"

#include <QAbstractProxyModel>
#include <QBoxLayout>
#include <QFileInfo>
#include <QPushButton>

namespace sicom {
namespace {

// What the user picked from a list, unless it was nothing or a blank code.
std::optional<Row> Escolhido(std::optional<Row> escolha, const QString& campo) {
    if (escolha && escolha->Text(campo).trimmed().isEmpty())
        return std::nullopt;
    return escolha;
}

std::optional<Row> EscolheTipo(QWidget* pai, const QString& tipo) {
    return Escolhido(TFrmPesqTipos::Escolhe(pai, tipo), "CODIGO");
}

// A page's content, off the edges of its tab.
QWidget* ComMargem(QWidget* conteudo) {
    auto* pagina = new QWidget;
    auto* corpo = new QVBoxLayout(pagina);
    corpo->setContentsMargins(10, 10, 10, 10);
    corpo->addWidget(conteudo);
    return ui::ScrollingPage(pagina);
}

std::vector<ui::Choice> TiposDoBalanco() {
    std::vector<ui::Choice> tipos;
    for (const QString& tipo : TiposParaBalancoGeral())
        tipos.push_back({tipo.left(2), tipo});
    return tipos;
}

} // namespace

TFrmConfig::TFrmConfig(TDM& dm, QWidget* parent) : Screen("   CONFIGURAÇÕES", parent), dm_(dm) {
    CaptionForm(this, dm_);
    auto* paginas = new ui::WrappingTabs;
    paginas->addTab(ui::ScrollingPage(PaginaGeral()), "Geral");
    paginas->addTab(ComMargem(PaginaDeDeducoes()), "Receita de Dedução");
    paginas->addTab(ComMargem(PaginaDeExtras()), "Tipo de Extra-Orçamentária");
    paginas->addTab(ui::ScrollingPage(new PaginaDeResponsaveis(dm_)), "Responsáveis");
    paginas->addTab(ComMargem(PaginaDeRestos()), "Restos à Pagar");
    paginas->addTab(ComMargem(PaginaDeLiquidacoes()), "Liquidação de Restos Processados");
    paginas->addTab(ComMargem(PaginaDeEmpenhos()), "Empenhos Orçamentários");
    paginas->addTab(ComMargem(PaginaDeContratos()), "Contratos");
    paginas->addTab(ComMargem(PaginaDeReceitas()), "Receitas");
    Body()->addWidget(paginas, 1);
    // Maintenance tools, kept out of the users' sight.
    for (QPushButton* ferramenta :
         {AddButton("Reload no MS_Receitas.XML",
                    [this] { ImportaEspecificacaoDoTexto(dm_, PastaDasEspecificacoes()); }),
          AddButton("Reload no MS_Receitas.XML (excel)", [this] { TfrmImportaXLS(dm_, this).exec(); })})
        ferramenta->setVisible(false);
    AddCloseButton();
}

// A value still being typed in a cell is written before the screen goes. A row whose checks refuse it, and a
// responsible person being typed, are saved or dropped as the user says.
bool TFrmConfig::CanClose() {
    return std::ranges::all_of(findChildren<FormularioDeCadastro*>(),
                               [](FormularioDeCadastro* formulario) { return formulario->PodeSair(); }) &&
           std::ranges::all_of(findChildren<GradeDeClassificacao*>(),
                               [](GradeDeClassificacao* grade) { return grade->PodeSair(); });
}

QWidget* TFrmConfig::PaginaGeral() {
    municipio_ = new ui::ComboBox;
    municipio_->setMinimumContentsLength(40);
    if (QFileInfo::exists(ArquivoDeMunicipios(dm_))) {
        orgaos_ = OrgaosDoTCE(ArquivoDeMunicipios(dm_));
        std::vector<ui::Choice> municipios;
        for (const Row& municipio : Municipios(orgaos_))
            municipios.push_back({municipio["CODMUNICIPIO"], municipio.Text("MUNICIPIO")});
        municipio_->SetChoices(std::move(municipios));
    }
    municipio_->SetValue(dm_.Conexao().Scalar("SELECT FIRST 1 COD_MUNIC FROM CADCLI", {}));
    ui::Connect(municipio_, &QComboBox::activated, this, [this] { EscolheMunicipio(); });

    entidades_ = new GradeDeClassificacao(dm_, sicom::PaginaDeEntidades());
    entidades_->Grade()->setObjectName("Unidades Gestoras");
    entidades_->Grade()->SetColumnStyle("TIPO_TCE2", {.choices = TiposDoBalanco()});
    entidades_->AoTeclar(Qt::Key_F3, [this](int linha) { EscolheOrgao(linha); });

    entidades_->Classificacao().Recarrega();
    const Row* primeira = entidades_->Grade()->CurrentRow();
    unidades_ = new GradeDeClassificacao(dm_, PaginaDeUnidades(primeira ? primeira->Int("EMPRESA") : 0));
    unidades_->Grade()->setObjectName("Unidades Executoras");
    unidades_->AoTeclar(Qt::Key_F3, [this](int linha) { EscolheTipoDeUnidade(linha); });
    ui::Connect(entidades_->Grade(), &ui::TZUVADBGridConsulta::CurrentRowChanged, this, [this] { MostraUnidades(); });

    // Where the page is short, as at 150 % on 1366 x 768, each grid keeps three rows in view and the page scrolls
    // instead; the municipality's caption stands beside its chooser to leave the grids what it can.
    for (GradeDeClassificacao* grade : {entidades_, unidades_})
        grade->Grade()->KeepRowsInView(3);
    auto* pagina = new QWidget;
    auto* corpo = new QVBoxLayout(pagina);
    corpo->addLayout(ui::CaptionsBeside({{"Código do Município", municipio_}}));
    corpo->addWidget(ui::Section("Classificação de Unidade Gestora", entidades_), 1);
    corpo->addWidget(ui::Section("Classificação de Unidades Executoras", unidades_), 1);
    return pagina;
}

QWidget* TFrmConfig::PaginaDeDeducoes() {
    deducoes_ = new GradeDeClassificacao(dm_, sicom::PaginaDeDeducoes());
    deducoes_->Grade()->setObjectName("Receitas de Dedução");
    deducoes_->AoTeclar(Qt::Key_F2, [this](int linha) { EscolheDeducao(linha); });
    return deducoes_;
}

QWidget* TFrmConfig::PaginaDeExtras() {
    extras_ = new GradeDeClassificacao(dm_, sicom::PaginaDeExtras(), {.porEntidade = true});
    extras_->Grade()->SetColumnStyle("SEQ_TCE", {.mask = "999"});
    extras_->AoTeclar(Qt::Key_F2, [this](int linha) { EscolheTipoDeExtra(linha); });
    extras_->AoTeclar(Qt::Key_F3, [this](int linha) { EscolheSubtipoDeExtra(linha); });
    extras_->Barra()->addWidget(ui::NewButton("&Configurar Automático", [this] { ConfiguraExtrasAutomatico(); }));
    // Offered only where last year's books open.
    extras_->Classificacao().Recarrega();
    if (!extras_->Classificacao().Linhas().Rows().IsEmpty() && dm_.TestaConexaoBD(dm_.Config().Ano() - 1))
        extras_->Barra()->addWidget(ui::NewButton("Importar do Exercício anterior", [this] { ImportaExtras(); }));
    return extras_;
}

QWidget* TFrmConfig::PaginaDeRestos() {
    auto* restos = new GradeDeClassificacao(dm_, sicom::PaginaDeRestos(), {.porEntidade = true});
    restos->Grade()->SetColumnStyle("CATEC_ANT2", {.mask = "9.9.99.99.99"});
    restos->Grade()->SetColumnStyle("UE_AUDESP", {.mask = "99"});
    restos->Grade()->SetColumnStyle("COD_TCE", {.mask = "99"});
    for (const char* campo : {"ENCAMPACAO", "VADEM_ENCAMPACAO", "COD_TCE", "CODUNI_MS"})
        restos->Grade()->SetColumnStyle(campo, {.background = QColor(0xe4, 0xe4, 0xe4)});
    return restos;
}

QWidget* TFrmConfig::PaginaDeLiquidacoes() {
    return new GradeDeClassificacao(dm_, PaginaDeLiquidacoesDeRestos(), {.porEntidade = true});
}

QWidget* TFrmConfig::PaginaDeEmpenhos() {
    auto* empenhos = new GradeDeClassificacao(dm_, sicom::PaginaDeEmpenhos(), {.porEntidade = true});
    empenhos->Grade()->SetColumnStyle("CATEC_ANT2", {.mask = "9.9.99.99.99"});
    return empenhos;
}

QWidget* TFrmConfig::PaginaDeContratos() {
    auto* contratos = new GradeDeClassificacao(dm_, sicom::PaginaDeContratos(), {.porEntidade = true});
    contratos->Grade()->SetColumnStyle("HISTOTCE", {.choices = {{0, "0"}, {1, "1"}}});
    return contratos;
}

QWidget* TFrmConfig::PaginaDeReceitas() {
    receitas_ = new GradeDeClassificacao(dm_, sicom::PaginaDeReceitas());
    receitas_->AoTeclar(Qt::Key_F2, [this](int linha) { EscolheReceita(linha); });
    return receitas_;
}

void TFrmConfig::EscolheMunicipio() {
    if (municipio_->IsBlank())
        return;
    dm_.Conexao().Execute("UPDATE CADCLI SET COD_MUNIC = :codigo", {{"codigo", municipio_->GetValue()}});
    dm_.RecarregaCliente();
}

void TFrmConfig::EscolheOrgao(int linha) {
    ui::Require(!municipio_->IsBlank(), municipio_, "Selecione o município antes de fazer as configurações.");
    const auto orgao = Escolhido(
        TFrmPesqOrgaoXML::Escolhe(this, OrgaosDoMunicipio(orgaos_, municipio_->GetValue().Int())), "CODORGAO");
    if (orgao) {
        entidades_->Classificacao().Classifica(
            linha, {{"CODAUDESP", orgao->Text("CODORGAO").trimmed()}, {"TIPO_TCE", orgao->Text("CODTIPOORGAO")}});
    }
}

void TFrmConfig::EscolheTipoDeUnidade(int linha) {
    if (const auto tipo = EscolheTipo(this, "04"))
        unidades_->Classificacao().Classifica(linha, {{"CODTCE", tipo->Text("CODIGO").trimmed()}});
}

void TFrmConfig::MostraUnidades() {
    if (const Row* entidade = entidades_->Grade()->CurrentRow())
        unidades_->Classificacao().Recarrega(ConsultaDeUnidades(entidade->Int("EMPRESA")));
}

void TFrmConfig::EscolheDeducao(int linha) {
    Table deducoes = DeducoesTCE(dm_);
    if (deducoes.IsEmpty()) {
        dm_.Mensagem(QString("Códigos de receita de dedução para %1 não encontrados. Atualize os eventos contáveis "
                             "(eventos contábeis do sistema) e tente novamente.")
                         .arg(dm_.Exercicio()),
                     MessageKind::Warning, "Atenção!");
    }
    const auto deducao = Escolhido(TFrmLocRecFundeb::Escolhe(this, dm_, std::move(deducoes)), "CODRE");
    if (deducao)
        deducoes_->Classificacao().Classifica(linha, {{"COD_TCE", deducao->Text("CODRE").trimmed()}});
}

void TFrmConfig::EscolheReceita(int linha) {
    const auto receita = Escolhido(TfrmLocalizaRecTCE::Escolhe(this), "COD_TCE");
    if (receita)
        receitas_->Classificacao().Classifica(linha, {{"COD_TCE", receita->Text("COD_TCE")}});
}

void TFrmConfig::EscolheTipoDeExtra(int linha) {
    const bool consignacao = extras_->Classificacao().Linhas().Rows()[linha].Text("BALCO_TCE").startsWith(u"2188");
    if (const auto tipo = EscolheTipo(this, consignacao ? "01" : "03"))
        extras_->Classificacao().Classifica(linha, {{"TIPO_TCE", tipo->Text("CODIGO").trimmed()}});
}

void TFrmConfig::EscolheSubtipoDeExtra(int linha) {
    if (!extras_->Classificacao().Linhas().Rows()[linha].Text("BALCO_TCE").startsWith(u"2188"))
        return dm_.Mensagem("Esta opção é permitida apenas para Extra com Plano de Contas 218810xx!!!",
                            MessageKind::Information);
    if (const auto subtipo = EscolheTipo(this, "02"))
        extras_->Classificacao().Classifica(linha, {{"SUBTIPO_TCE", subtipo->Text("CODIGO").trimmed()}});
}

void TFrmConfig::ImportaExtras() {
    TFrmImportaConfigExtra(dm_, this).exec();
    extras_->Classificacao().Recarrega();
}

void TFrmConfig::ConfiguraExtrasAutomatico() {
    ui::TZUVADBGridConsulta* grade = extras_->Grade();
    const auto* mostradas = static_cast<const QAbstractProxyModel*>(grade->model());
    std::vector<int> linhas;
    for (int mostrada = 0; mostrada < mostradas->rowCount(); ++mostrada)
        linhas.push_back(mostradas->mapToSource(mostradas->index(mostrada, 0)).row());
    bool feito = false;
    try {
        feito = ConfiguraAutomatico(extras_->Classificacao(), linhas);
    } catch (const CampoRecusado& recusa) {
        throw ui::InvalidInput(grade, recusa.Message());
    }
    if (grade->model()->rowCount() > 0)
        grade->setCurrentIndex(grade->model()->index(0, 0));
    if (feito)
        dm_.Mensagem("Configuração Automática efetuada com sucesso!!!", MessageKind::Information);
}

} // namespace sicom
