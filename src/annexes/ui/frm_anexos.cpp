#include "annexes/ui/frm_anexos.h"

#include "annexes/prestacao/digitacao.h"
#include "annexes/prestacao/licitacoes.h"
#include "annexes/ui/frm_digitacao.h"
#include "annexes/ui/selecao_de_contratos.h"
#include "core/dm.h"
#include "core/print/ui/signature_dialog.h"
#include "core/ui/entity_field.h"
#include "core/ui/jobs.h"
#include "platform/db/connection.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/check_list.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "sicom/dialogs/ui/frm_pesquisa_vinculo.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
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

} // namespace

TFrmAnexos::TFrmAnexos(TDM& dm, QWidget* parent) : Screen("Anexos", parent), dm_(dm) {
    setWindowTitle("Anexos");
    auto* topo = new QHBoxLayout;
    topo->addWidget(CriaMes());
    topo->addWidget(CriaEntidade(), 1);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(ui::NewButton(
        "Assinaturas", [this] { DefineAssinaturas(); }, ui::Icon::Edit));
    botoes->addStretch();
    topo->addLayout(botoes);
    topo->addWidget(CriaVinculo());
    Body()->addLayout(topo);

    abas_ = new QTabWidget;
    for (const auto& [aba, nome] : kAbas)
        abas_->addTab(CriaLista(aba, TituloDaLista(aba)), nome);
    Body()->addWidget(abas_, 1);
    ui::Connect(abas_, &QTabWidget::currentChanged, this, [this] { AoTrocarDeAba(); });

    mensagem_ = ui::NewLabel({}, ui::Role::Alert);
    mensagem_->setWordWrap(true);
    mensagem_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mensagem_->setMinimumWidth(520);
    AddToBar(mensagem_);
    AddButton(
        "Digitação", [this] { Digita(); }, ui::Icon::Edit);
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

    auto* layout = new QVBoxLayout;
    layout->addLayout(ui::Line({{"", mes_, 1}}));
    layout->addLayout(ui::Line({{"de: ", inicio_}, {"até: ", fim_}}));
    layout->addWidget(dataRodape_);
    layout->addWidget(ultimaData_);
    grupoMes_ = ui::Group("  Mês de Referência  ", layout);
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
    vinGrupo_ = new ui::MaskedEdit("999");
    vinCodigo_ = new ui::MaskedEdit("999");
    vinGrupo_->setObjectName("EdVingrupo");
    vinCodigo_->setObjectName("EdVinCodigo");
    vinGrupo_->SetWidthInCharacters(4);
    vinCodigo_->SetWidthInCharacters(4);
    QFont negrito = vinGrupo_->font();
    negrito.setBold(true);
    vinGrupo_->setFont(negrito);
    vinCodigo_->setFont(negrito);
    nomeGrupo_ = ui::NewLabel({}, ui::Role::Hint);
    nomeCodigo_ = ui::NewLabel({}, ui::Role::Hint);
    for (QLabel* nome : {nomeGrupo_, nomeCodigo_}) {
        nome->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        nome->setMinimumWidth(120);
    }
    ui::Connect(vinGrupo_, &ui::TextEdit::Left, this, [this] { AoSairDoGrupoDoVinculo(); });
    ui::Connect(vinCodigo_, &ui::TextEdit::Left, this, [this] { AoSairDoCodigoDoVinculo(); });

    auto* layout = new QVBoxLayout;
    QWidget* pesquisa = ui::NewToolButton(ui::Icon::Search, "Pesquisa de Vínculos", [this] { PesquisaVinculo(); });
    layout->addLayout(ui::Line({{"Grupo", vinGrupo_}, {"Codigo", vinCodigo_}, {"", pesquisa}}));
    layout->addWidget(nomeGrupo_);
    layout->addWidget(nomeCodigo_);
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
    return ui::Section(titulo, lista);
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
    grupoVinculo_->setVisible(aba == Aba::Balancetes);
    if (aba != Aba::Resolucao88)
        mensagem_->clear();

    // The box is refilled and its first entry chosen. Months move the dates with them; bimesters leave them be.
    const bool bimestres = aba == Aba::LrfSimples;
    const QSignalBlocker bloqueio(mes_);
    mes_->SetChoices(Opcoes(bimestres ? TextosDosBimestres() : TextosDosMeses()));
    mes_->SetValue(1);
    if (!bimestres)
        AoTrocarDeMes();
    AoEscolherItem();
}

void TFrmAnexos::AoEscolherItem() {
    const Aba aba = AbaAtual();
    const LinhaDoDespacho* linha = ItemAtual();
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
        ui::Later(this, [this, texto = linha->acao.mensagem] { dm_.Mensagem(texto, MessageKind::Information); });
}

void TFrmAnexos::AoTrocarDeMes() {
    if (AbaAtual() == Aba::LrfSimples || mes_->IsBlank())
        return;
    const int mes = mes_->GetValue().Int();
    const QDate primeiro(dm_.Exercicio(), mes, 1);
    inicio_->SetValue(primeiro);
    // The suite's day count: February has 29 days in every fourth year.
    const int dias = mes == 2 ? (dm_.Exercicio() % 4 == 0 ? 29 : 28) : primeiro.daysInMonth();
    fim_->SetValue(QDate(dm_.Exercicio(), mes, std::min(dias, primeiro.daysInMonth())));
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

void TFrmAnexos::AoSairDoGrupoDoVinculo() {
    if (vinGrupo_->IsBlank()) {
        vinCodigo_->SetValue({});
        nomeGrupo_->clear();
        nomeCodigo_->clear();
        return;
    }
    const QString grupo = vinGrupo_->text().trimmed();
    db::Rows grupos = dm_.Conexao().Query(
        "SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO LIKE :grupo ORDER BY VINGRUPO", {{"grupo", grupo + '%'}});
    if (const db::Row* encontrado = grupos.Next()) {
        nomeGrupo_->setText(encontrado->Text("VINGRUPONOME"));
        return;
    }
    dm_.Mensagem("Não existem vinculos iniciando com " + grupo, MessageKind::Warning, "Atenção");
    PesquisaVinculo();
}

void TFrmAnexos::AoSairDoCodigoDoVinculo() {
    if (vinCodigo_->IsBlank())
        return;
    const QString grupo = vinGrupo_->text().trimmed();
    const QString codigo = vinCodigo_->text().trimmed();
    db::Rows codigos =
        dm_.Conexao().Query("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO LIKE :grupo AND VINCODIGO LIKE :codigo "
                            "ORDER BY VINGRUPO, VINCODIGO",
                            {{"grupo", grupo + '%'}, {"codigo", codigo + '%'}});
    if (const db::Row* encontrado = codigos.Next()) {
        nomeCodigo_->setText(encontrado->Text("VINCODIGONOME"));
        return;
    }
    dm_.Mensagem(
        QString("Não existem vinculos iniciando com grupo \"%1\" and subgrupo iniciando com \"%2\"").arg(grupo, codigo),
        MessageKind::Warning, "Atenção");
    PesquisaVinculo();
}

void TFrmAnexos::PesquisaVinculo() {
    if (const std::optional<sicom::Vinculo> vinculo = sicom::TFrmPesquisaVinculo::Escolhe(this, dm_)) {
        vinGrupo_->SetValue(vinculo->grupo);
        vinCodigo_->SetValue(vinculo->codigo);
        nomeGrupo_->setText(vinculo->grupoNome);
        nomeCodigo_->setText(vinculo->codigoNome);
    }
    vinGrupo_->setFocus();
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
    escolhas.vinculo = {vinGrupo_->IsBlank() ? QString() : vinGrupo_->text().trimmed(),
                        vinCodigo_->IsBlank() ? QString() : vinCodigo_->text().trimmed(), nomeCodigo_->text()};
    return escolhas;
}

std::optional<Selecao> TFrmAnexos::Seleciona(const QString& dialogo, const Contexto& /*contexto*/) {
    if (dialogo == kSelecaoDeContratos)
        return SelecionaContratos(this);
    return {};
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
    const Escolhas escolhas = LeEscolhas();
    Aguarda(dm_, "Calculando Relatório", [&](Progress&) { annexes::Imprime(dm_, escolhas, *this); });
}

} // namespace annexes
