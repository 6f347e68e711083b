#include "annexes/ui/frm_anexos.h"

#include "annexes/prestacao/digitacao.h"
#include "annexes/prestacao/licitacoes.h"
#include "annexes/ui/campo_de_vinculo.h"
#include "annexes/ui/frm_acomp_orc.h"
#include "annexes/ui/frm_digitacao.h"
#include "annexes/ui/frm_financeiro.h"
#include "annexes/ui/frm_selecao_empenho.h"
#include "annexes/ui/frm_sub_anexo_i.h"
#include "annexes/ui/frm_sub_anx_iv.h"
#include "core/dm.h"
#include "core/print/ui/signature_dialog.h"
#include "core/ui/entity_field.h"
#include "core/ui/jobs.h"
#include "platform/db/connection.h"
#include "platform/ui/dialog_messages.h"
#include "platform/ui/guard.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/check_list.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/flowing_row.h"
#include "platform/ui/widgets/gradient_band.h"
#include "sicom/dialogs/ui/frm_pesq_contratos.h"
#include "sicom/dialogs/ui/frm_pesq_licita.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTabWidget>
#include <QToolButton>

namespace annexes {
namespace {

constexpr std::array kAbas = {std::pair{Aba::Anexos, "Anexos"}, std::pair{Aba::Balancetes, "Balancetes Mensais"},
                              std::pair{Aba::LrfSimples, "LRF - Simples"},
                              std::pair{Aba::Resolucao88, "Resolução 88/2018"}};

// As the lists have always been named, for whoever drives the screen.
const char* NomeDaLista(Aba aba) {
    switch (aba) {
    case Aba::Anexos: return "CheckAnexosINS";
    case Aba::Balancetes: return "CheckAnexosBAL";
    case Aba::LrfSimples: return "CheckAnexosLRF";
    case Aba::Resolucao88: return "chkResolucao88";
    }
    return "";
}

// The process of a sub-annex about one process, of its kind: the dialog of processes with only "Licitação de".
std::optional<Selecao> SelecionaProcesso(QWidget* parent, TDM& dm, std::optional<int> empresa,
                                         sicom::TFSelecaoLicitacao::Tipo tipo) {
    sicom::TFSelecaoLicitacao dialogo(dm, parent, empresa, tipo);
    dialogo.SoLicitacaoDe();
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return Selecao{{"EdLicitacaoDe", dialogo.LicitacaoDe()},
                   {"AnoLicit", QString::number(dialogo.AnoLicitacaoDe().value_or(0))}};
}

const char* TituloDaLista(Aba aba) {
    switch (aba) {
    case Aba::Anexos: return "Prestação de Contas Mensal - Instrução Normativa 056/2014";
    case Aba::Balancetes: return "Balancetes Mensais";
    case Aba::LrfSimples: return "LRF - Simples";
    case Aba::Resolucao88: return "Subanexos - Contratações Públicas - Resolução 88/2018";
    }
    return "";
}

std::vector<ui::Choice> Opcoes(const QStringList& textos) {
    std::vector<ui::Choice> escolhas;
    for (int i = 0; i < textos.size(); ++i)
        escolhas.push_back({i + 1, textos[i]});
    return escolhas;
}

constexpr auto kSubanexoI = "SUBANEXO I - Execução Financeira dos Contratos";

// The lists' title bands, shaded as the typed annexes' header.
constexpr QColor kTopoDoTitulo{83, 166, 167};
constexpr QColor kPeDoTitulo{0, 0, 0};

} // namespace

TFrmAnexos::TFrmAnexos(TDM& dm, QWidget* parent) : Screen("Anexos", parent), dm_(dm) {
    setWindowTitle("Anexos");
    // Side by side, so that "Digitação", shown by a typed item, takes no line of its own and the lists stay where they
    // were.
    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins({});
    botoes->addWidget(ui::NewButton(
        "Assinaturas", [this] { DefineAssinaturas(); }, ui::Icon::Edit));
    // Above the lists, where the no-data message of the typed annexes tells the user to look for it.
    digita_ = ui::NewButton(
        "Digitação", [this] { Digita(); }, ui::Icon::Edit);
    botoes->addWidget(digita_);
    botoes->setAlignment(Qt::AlignTop);
    auto* colunaDeBotoes = new QWidget;
    colunaDeBotoes->setLayout(botoes);
    QWidget* mes = CriaMes();
    QWidget* entidade = CriaEntidade();
    Body()->addWidget(new ui::FlowingRow({{mes, 0}, {entidade, 1}, {colunaDeBotoes, 0}, {CriaVinculo(), 0}}));

    abas_ = new QTabWidget;
    for (const auto& [aba, nome] : kAbas)
        abas_->addTab(CriaLista(aba, TituloDaLista(aba)), nome);
    Body()->addWidget(abas_, 1);
    ui::Connect(abas_, &QTabWidget::currentChanged, this, [this] { AoTrocarDeAba(); });

    mensagem_ = ui::NewLabel({}, ui::Role::Alert);
    mensagem_->setObjectName("LabMensagem");
    mensagem_->setWordWrap(true);
    // It takes the bar's spare width, and wraps rather than widening the screen past a display at 150 %.
    mensagem_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mensagem_->setMinimumWidth(240);
    AddToBar(mensagem_);
    AddPrimaryButton("Imprimir", [this] { Imprime(); });
    AddCloseButton("Fechar");

    // As the screen opens: the first month, the dates disabled, nothing chosen.
    mes_->SetChoices(Opcoes(TextosDosMeses()));
    mes_->SetValue(1);
    AoTrocarDeMes();
    inicio_->setEnabled(false);
    fim_->setEnabled(false);
    AoTrocarDeEscopo();
    AoTrocarDeAba();
    ui::OrderTabsByLayout(this);
}

QWidget* TFrmAnexos::CriaMes() {
    mes_ = new ui::ComboBox;
    mes_->setAccessibleName("Mês de Referência");
    mes_->setMaxVisibleItems(12);
    inicio_ = new ui::DateEdit;
    fim_ = new ui::DateEdit;
    inicio_->setAccessibleName("de: ");
    fim_->setAccessibleName("até: ");
    dataRodape_ = new QCheckBox("Exibir data de Impressão nos Relatórios ");
    ultimaData_ = new QCheckBox("Exibir data de Assinatura do Mês de Referência");
    ultimaData_->setChecked(true);
    ui::Connect(mes_, &QComboBox::currentIndexChanged, this, [this] { AoTrocarDeMes(); });
    ui::Connect(mes_, &QComboBox::activated, this, [this] { AoTrocarDeMes(); });

    auto* layout = new QVBoxLayout;
    layout->addLayout(ui::Line({{"", mes_, 1}}));
    layout->addLayout(ui::CaptionsBeside({{"de: ", inicio_}, {"até: ", fim_}}));
    layout->addWidget(dataRodape_);
    layout->addWidget(ultimaData_);
    grupoMes_ = ui::Group("  Mês de Referência  ", layout);
    // Hidden, as on "Resolução 88/2018", the month and its options leave their place empty, so that the lists below
    // stay where they are while an item that shows the month is chosen or left.
    for (QWidget* parte : std::initializer_list<QWidget*>{grupoMes_, dataRodape_, ultimaData_}) {
        QSizePolicy politica = parte->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        parte->setSizePolicy(politica);
    }
    return grupoMes_;
}

QWidget* TFrmAnexos::CriaEntidade() {
    escopo_ = new QButtonGroup(this);
    auto* opcoes = new QHBoxLayout;
    const QStringList nomes = {"Consolidado", "Entidade", "Grupo"};
    for (int i = 0; i < nomes.size(); ++i) {
        auto* opcao = new QRadioButton(nomes[i]);
        escopo_->addButton(opcao, i);
        opcoes->addWidget(opcao);
    }
    escopo_->button(0)->setChecked(true);
    ui::Connect(escopo_, &QButtonGroup::idClicked, this, [this] { AoTrocarDeEscopo(); });

    empresa_ = new CampoEntidade(dm_);
    grupo_ = CampoEntidade::DeGrupos(dm_);
    // An unknown code stays until another is chosen or typed; a print refuses it.
    empresa_->MantemCodigoDesconhecido();
    grupo_->MantemCodigoDesconhecido();
    empresa_->MostraIncognitaAteConsultar();
    grupo_->MostraIncognitaAteConsultar();
    painelEmpresa_ = new QWidget;
    auto* linhaEmpresa = ui::Line({{"Entidade", empresa_, 1}});
    linhaEmpresa->setContentsMargins({});
    painelEmpresa_->setLayout(linhaEmpresa);
    painelGrupo_ = new QWidget;
    auto* linhaGrupo = ui::Line({{"Grupo de Entidade", grupo_, 1}});
    linhaGrupo->setContentsMargins({});
    painelGrupo_->setLayout(linhaGrupo);

    auto* layout = new QVBoxLayout;
    layout->addLayout(opcoes);
    layout->addWidget(painelEmpresa_);
    layout->addWidget(painelGrupo_);
    layout->addStretch();
    return ui::Group("  Entidade  ", layout);
}

QWidget* TFrmAnexos::CriaVinculo() {
    vinculo_ = new CampoDeVinculo(dm_, "EdVingrupo", "EdVinCodigo");
    auto* layout = new QVBoxLayout;
    layout->addWidget(vinculo_);
    layout->addStretch();
    grupoVinculo_ = ui::Group("  Vinculo Receita/Despesa  ", layout);
    return grupoVinculo_;
}

QWidget* TFrmAnexos::CriaLista(Aba aba, const QString& titulo) {
    auto* lista = new ui::CheckList;
    lista->setObjectName(NomeDaLista(aba));
    // The longest texts scroll in the list rather than widen the screen.
    lista->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    std::vector<ui::CheckList::Item> itens;
    for (const LinhaDoDespacho* linha : LinhasDaAba(aba))
        itens.push_back({linha->Texto(), linha->desabilitado || !linha->Disponivel()});
    lista->SetItems(itens);
    ui::Connect(lista, &ui::CheckList::Changed, this, [this] { AoEscolherItem(); });
    listas_[aba] = lista;
    lista->setAccessibleName(titulo);
    auto* pagina = new QWidget;
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(new ui::GradientBand(titulo, kTopoDoTitulo, kPeDoTitulo));
    layout->addWidget(lista, 1);
    return pagina;
}

Aba TFrmAnexos::AbaAtual() const {
    return kAbas[static_cast<size_t>(std::max(abas_->currentIndex(), 0))].first;
}

ui::CheckList* TFrmAnexos::ListaAtual() const {
    return listas_.at(AbaAtual());
}

const LinhaDoDespacho* TFrmAnexos::ItemAtual() const {
    return Linha(AbaAtual(), ListaAtual()->Chosen());
}

void TFrmAnexos::AoTrocarDeAba() {
    const Aba aba = AbaAtual();
    grupoMes_->setVisible(aba != Aba::Resolucao88);
    // The month that sub-annex I of that tab shows goes without the options of the footer and the signature date.
    dataRodape_->setVisible(aba != Aba::Resolucao88);
    ultimaData_->setVisible(aba != Aba::Resolucao88);
    grupoVinculo_->setVisible(aba == Aba::Balancetes);
    digita_->hide();
    if (aba != Aba::Resolucao88)
        mensagem_->clear();

    // The box is refilled and its first entry chosen, while the dates stay those of the month chosen before: only a
    // month chosen, the first one again too, moves them.
    const bool bimestres = aba == Aba::LrfSimples;
    const QSignalBlocker bloqueio(mes_);
    mes_->SetChoices(Opcoes(bimestres ? TextosDosBimestres() : TextosDosMeses()));
    mes_->SetValue(1);
    // Of the lists only that of "Resolução 88/2018" is run again, for its sub-annex I shows the month. On the others
    // the item still highlighted waits for a click: its hint, its "Digitação", its dates and sub-annex I's message
    // do not come back with the tab.
    if (aba == Aba::Resolucao88)
        AoEscolherItem();
}

void TFrmAnexos::AoEscolherItem() {
    const Aba aba = AbaAtual();
    const LinhaDoDespacho* linha = ItemAtual();
    // Only the items of the accountability list that are typed here have a data-entry form.
    digita_->setVisible(aba == Aba::Anexos && linha && linha->digitacao && FormularioDoItem(linha->indice));
    if (aba == Aba::Resolucao88) {
        grupoMes_->setVisible(linha && linha->texto == kSubanexoI);
        return;
    }
    grupoMes_->show();
    mensagem_->setText(linha ? Dica(*linha) : QString());
    if (!linha)
        return;
    if (aba == Aba::Balancetes) {
        inicio_->setEnabled(linha->habilitaDatas);
        fim_->setEnabled(linha->habilitaDatas);
    }
    // Kept as users know it: nothing on this list disables the end date again once annex VII or VIII enabled it.
    if (linha->habilitaDataFinal)
        fim_->setEnabled(true);
    if (linha->acao.tipo == Acao::Tipo::Mensagem && linha->aba == Aba::Anexos && linha->indice == 14)
        ui::Later(this,
                  [this, acao = linha->acao] { dm_.Mensagem(acao.mensagem, MessageKind::Information, acao.titulo); });
}

// From the first day of the month or bimester chosen to the last.
void TFrmAnexos::AoTrocarDeMes() {
    if (mes_->IsBlank())
        return;
    const int escolha = mes_->GetValue().Int();
    const bool bimestre = AbaAtual() == Aba::LrfSimples;
    const int primeiroMes = bimestre ? 2 * escolha - 1 : escolha;
    const int ultimoMes = bimestre ? 2 * escolha : escolha;
    inicio_->SetValue(QDate(dm_.Exercicio(), primeiroMes, 1));
    // The suite's day count: February has 29 days in every fourth year.
    const QDate ultimo(dm_.Exercicio(), ultimoMes, 1);
    const int dias = ultimoMes == 2 ? (dm_.Exercicio() % 4 == 0 ? 29 : 28) : ultimo.daysInMonth();
    fim_->SetValue(QDate(dm_.Exercicio(), ultimoMes, std::min(dias, ultimo.daysInMonth())));
}

void TFrmAnexos::AoTrocarDeEscopo() {
    const int escopo = escopo_->checkedId();
    painelEmpresa_->setVisible(escopo == 1);
    painelGrupo_->setVisible(escopo == 2);
    if (escopo != 1)
        empresa_->SetValue({});
    if (escopo != 2)
        grupo_->SetValue({});
}

void TFrmAnexos::DefineAssinaturas() {
    const int entidade = escopo_->checkedId() == 1 ? empresa_->Empresa().value_or(0) : 0;
    TFDefineAssina dialogo(dm_, entidade, this);
    dialogo.exec();
}

Escolhas TFrmAnexos::LeEscolhas() const {
    Escolhas escolhas;
    escolhas.aba = AbaAtual();
    escolhas.item = ListaAtual()->Chosen();
    escolhas.escopo = static_cast<Escopo>(std::max(escopo_->checkedId(), 0));
    if (escolhas.escopo == Escopo::Entidade)
        escolhas.empresa = empresa_->Empresa() ? QString::number(*empresa_->Empresa()) : QString();
    if (escolhas.escopo == Escopo::Grupo)
        escolhas.grupo = grupo_->Empresa() ? QString::number(*grupo_->Empresa()) : QString();
    escolhas.mes = mes_->IsBlank() ? 1 : mes_->GetValue().Int();
    escolhas.inicio = inicio_->GetValue().Date();
    escolhas.fim = fim_->GetValue().Date();
    escolhas.dataRodape = dataRodape_->isChecked();
    escolhas.assinaturaNoFimDoMes = ultimaData_->isChecked();
    escolhas.vinculo = vinculo_->GetVinculo();
    return escolhas;
}

std::optional<Selecao> TFrmAnexos::Seleciona(const QString& dialogo, const Contexto& contexto) {
    // The print runs behind the waiting window, on a worker; its dialogs open on the screen's thread.
    std::optional<Selecao> selecao;
    // ANEXO XVII: the ranges of contracts and of processes, nothing preset.
    if (dialogo == kSelecaoDeContratos)
        ui::CallOnUiThread([&] {
            sicom::TFSelecaoLicitacao faixas(dm_, this);
            if (faixas.exec() == QDialog::Accepted)
                selecao = Selecao{{"EdContratoDe", faixas.ContratoDe()},
                                  {"EdContratoAte", faixas.ContratoAte()},
                                  {"EdLicitacaoDe", faixas.LicitacaoDe()},
                                  {"EdLicitacaoAte", faixas.LicitacaoAte()}};
        });
    // The sub-annexes' searches start from the screen's entity.
    const std::optional<int> empresa = contexto.Empresa() == 0 ? std::nullopt : std::optional(contexto.Empresa());
    if (dialogo == "SelecaoContrato")
        ui::CallOnUiThread([&] {
            sicom::TFSelecaoContrato contratos(dm_, this, empresa);
            if (contratos.exec() == QDialog::Accepted)
                selecao = Selecao{{"EdContratoDe", contratos.ContratoDe()}};
        });
    if (dialogo == "SelecaoEmpenho")
        ui::CallOnUiThread([&] { selecao = TFrmSelecaoEmpenho::Escolhe(this, dm_, "AD", empresa); });
    if (dialogo == "SelecaoRegistroDePreco")
        ui::CallOnUiThread(
            [&] { selecao = SelecionaProcesso(this, dm_, empresa, sicom::TFSelecaoLicitacao::Tipo::RegistroDePreco); });
    if (dialogo == "SelecaoCredenciamento")
        ui::CallOnUiThread(
            [&] { selecao = SelecionaProcesso(this, dm_, empresa, sicom::TFSelecaoLicitacao::Tipo::Credenciamento); });
    return selecao;
}

void TFrmAnexos::SelecionaEImprime(const QString& formulario, const Contexto& contexto,
                                   const ImpressaoDoFormulario& imprime) {
    const std::optional<int> empresa = contexto.Empresa() == 0 ? std::nullopt : std::optional(contexto.Empresa());
    // The forms without progress bars print where they are confirmed.
    const auto semBarras = [&imprime](const Selecao& selecao) {
        Progress progresso;
        imprime(selecao, progresso);
    };
    if (formulario == "SubAnexoI")
        return ui::CallOnUiThread([&] { TFrmSubAnexoI::Abre(this, dm_, semBarras); });
    if (formulario == "SubAnxIV")
        return ui::CallOnUiThread([&] { TFrmSubAnxIV::Abre(this, dm_, empresa, semBarras); });
    if (formulario == "Financeiro")
        return ui::CallOnUiThread([&] { TFrmFinanceiro::Abre(this, dm_, contexto.mes, imprime); });
    if (formulario == "AcompOrc")
        return ui::CallOnUiThread([&] { TFrmAcompOrc::Abre(this, dm_, semBarras); });
    Selecionador::SelecionaEImprime(formulario, contexto, imprime);
}

// The data-entry form of the highlighted sub-annex, for those that the user types.
void TFrmAnexos::Digita() {
    const LinhaDoDespacho* linha = ItemAtual();
    if (!linha || linha->aba != Aba::Anexos || !linha->digitacao)
        return;
    if (const FormularioDigitado* formulario = FormularioDoItem(linha->indice)) {
        TFrmDigitacao digitacao(dm_, *formulario, this);
        digitacao.exec();
    }
}

void TFrmAnexos::Imprime() {
    ui::Require(ListaAtual()->Chosen() >= 0, ListaAtual(), "Nenhum relatório foi selecionado para a impressão!!!");
    // The books are the exercise's: a period outside it or upside down would print an annex of nothing, or of the
    // wrong months. The start is enabled only with the end; annexes VII and VIII let the end alone be typed.
    if (fim_->isEnabled())
        ui::ReadPeriod(*inicio_, *fim_, dm_.Exercicio());
    const Escolhas escolhas = LeEscolhas();
    Aguarda(dm_, "Calculando Relatório", [&](Progress&) { annexes::Imprime(dm_, escolhas, *this); });
}

} // namespace annexes
