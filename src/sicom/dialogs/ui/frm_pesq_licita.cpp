#include "sicom/dialogs/ui/frm_pesq_licita.h"

#include "core/dm.h"
#include "core/ui/caption.h"
#include "platform/ui/caption_width.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"
#include "sicom/dialogs/ui/frm_pesq_contratos.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace sicom {
namespace {

std::vector<ui::Choice> Modalidades() {
    std::vector<ui::Choice> escolhas{{"", ""}};
    for (const auto& [nome, codigo] : ModalidadesDeLicitacao())
        escolhas.push_back({codigo, nome});
    return escolhas;
}

} // namespace

std::optional<Row> TFrmPesqLicita::Escolhe(QWidget* parent, TDM& dm, const Predefinido& predefinido) {
    return TFrmPesqLicita(parent, dm, predefinido).Escolhida();
}

TFrmPesqLicita::TFrmPesqLicita(QWidget* parent, TDM& dm, const Predefinido& predefinido)
    : EscolhaEmGrade(" Pesquisa de Licitações (Integrada / Avulsa)", parent),
      dm_(dm),
      processo_(new ui::MaskedEdit("999999/99")),
      ano_(new ui::IntegerEdit(4)),
      modalidade_(new ui::ComboBox(Modalidades())),
      numero_(new ui::TextEdit),
      objeto_(new ui::TextEdit),
      situacao_(new ui::ComboBox(ui::TextChoices(SituacoesDeLicitacao() << ""))),
      empresa_(new ui::IntegerEdit(4)),
      processoAdm_(new ui::TextEdit),
      chamada_(new QCheckBox("Chamamento público")),
      registro_(new QCheckBox("Registro de Preço")),
      posicao_(ui::NewLabel()) {
    CaptionForm(this, dm_);
    posicao_->setObjectName("Posição");
    if (predefinido.empresa)
        empresa_->SetValue(*predefinido.empresa);
    if (!predefinido.processo.isEmpty())
        processo_->SetValue(predefinido.processo);
    chamada_->setChecked(predefinido.chamadaPublica);
    registro_->setChecked(predefinido.registroDePreco);
    numero_->SetWidthInCharacters(10);

    auto* filtros = new QVBoxLayout;
    filtros->addLayout(ui::Line({{"Proc. Licitatório", processo_},
                                 {"Ano", ano_},
                                 {"Modalidade", modalidade_},
                                 {"Nº Modalidade", numero_},
                                 {"Situação", situacao_},
                                 {"UG", empresa_}}));
    filtros->addLayout(ui::Line({{"Objeto", objeto_, 1},
                                 {"Proc. Adm. Integrado", processoAdm_},
                                 {"", chamada_},
                                 {"", registro_},
                                 {"", ui::NewButton(
                                          "&Pesquisar", [this] { Pesquisa(); }, ui::Icon::Search)}}));
    Body()->addWidget(ui::Group("Pesquisar", filtros));
    Body()->addWidget(grade_, 1);
    grade_->SetRadioButton(true);
    grade_->EnableSorting();
    // The text tells a process that is still running from one that ended, and from one that failed.
    grade_->SetColors({.par = QColor(239, 239, 230),
                       .impar = QColor(247, 247, 239),
                       .linha = QColor(247, 222, 156),
                       .texto = [](const Row& processo) {
                           const QString situacao = processo.Text("SITUACAO").trimmed();
                           if (situacao == u"INICIADA" || situacao == u"ABERTA" || situacao == u"CLASSIFICADA")
                               return QColor(Qt::black);
                           return situacao == u"ENCERRADA" ? QColor(Qt::darkBlue) : QColor(Qt::red);
                       }});
    const auto passo = [this](const QString& simbolo, const QString& dica, std::function<int(int linhas)> destino) {
        QToolButton* botao = ui::NewToolButton(ui::Icon::None, dica, [this, destino] {
            if (const int linhas = grade_->model()->rowCount(); linhas > 0) {
                const int linha = std::clamp(destino(linhas), 0, linhas - 1);
                grade_->setCurrentIndex(grade_->model()->index(linha, 0));
            }
        });
        botao->setText(simbolo);
        AddToBar(botao);
    };
    const auto atual = [this] { return grade_->currentIndex().row(); };
    passo("«", "Primeiro Registro", [](int) { return 0; });
    passo("‹", "Registro Anterior", [atual](int) { return atual() - 1; });
    passo("›", "Próximo Registro", [atual](int) { return atual() + 1; });
    passo("»", "Último Registro", [](int linhas) { return linhas - 1; });
    AddStatusBar({posicao_, ui::NewLabel()});
    AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    AddCloseButton("Cancela&r");
    // Enter goes from one filter to the next, as the arrows do; it confirms only in the list.
    ui::Connect(grade_, &ui::TZUVADBGridConsulta::CurrentRowChanged, this,
                [this] { posicao_->setText(TextoDaPosicao()); });
    ui::Connect(processo_, &ui::TextEdit::Left, this,
                [this] { processo_->SetValue(NormalizaProcesso(processo_->GetValue().Text(), dm_.Exercicio())); });
    Pesquisa();
    resize(1100, 600);
}

void TFrmPesqLicita::Pesquisa() {
    const QString processo = NormalizaProcesso(processo_->GetValue().Text(), dm_.Exercicio());
    processo_->SetValue(processo);
    const FiltroDeLicitacoes filtro{
        .processo = processo,
        .ano = ano_->GetValue().Text(),
        .modalidade = modalidade_->GetValue().Text(),
        .numero = numero_->GetValue().Text(),
        .objeto = objeto_->GetValue().Text(),
        .situacao = situacao_->GetValue().Text(),
        .empresa = empresa_->GetValue().OptionalInt(),
        .processoAdministrativo = processoAdm_->GetValue().Text(),
        .chamadaPublica = chamada_->isChecked(),
        .registroDePreco = registro_->isChecked(),
    };
    linhas_.Reset(PesquisaLicitacoes(dm_.Conexao(), filtro));
    linhas_.SetColumns({{"PROCLIC", "Proc. Licitatório"},
                        {"EMPRESA", "UG"},
                        {"MODALIDADE", "Modalidade"},
                        {"LICITACAO", "Nº"},
                        {"OBS", "Objeto"},
                        {"PROCESSO", "Proc. Adm. Integrado"},
                        {"NUMLIC_INTEG", "Proc. Lic. Integrado"},
                        {"SITUACAO", "Situação"}});
    posicao_->setText(TextoDaPosicao());
    grade_->setFocus();
}

TFSelecaoLicitacao::TFSelecaoLicitacao(TDM& dm, QWidget* parent, std::optional<int> empresa, Tipo tipo)
    : Screen("Definições de Licitações para os Relatórios", parent),
      dm_(dm),
      empresa_(empresa),
      tipo_(tipo),
      licitacaoDe_(new ui::MaskedEdit("999999/99")),
      licitacaoAte_(new ui::MaskedEdit("999999/99")),
      contratoDe_(new ui::MaskedEdit("9999/99")),
      contratoAte_(new ui::MaskedEdit("9999/99")) {
    SetTitle({});
    licitacaoDe_->setObjectName("EdLicitacaoDe");
    licitacaoAte_->setObjectName("EdLicitacaoAte");
    contratoDe_->setObjectName("EdContratoDe");
    contratoAte_->setObjectName("EdContratoAte");
    QWidget* licitacaoDe =
        ComPesquisa(licitacaoDe_, "Consulta", [this] { PesquisaLicitacao(licitacaoDe_, anoDe_, true); });
    outros_ = {ComPesquisa(licitacaoAte_, "Consulta", [this] { PesquisaLicitacao(licitacaoAte_, anoAte_, false); }),
               ComPesquisa(contratoDe_, "Consulta tabela de contratos", [this] { PesquisaContrato(contratoDe_); }),
               ComPesquisa(contratoAte_, "Consulta tabela de contratos", [this] { PesquisaContrato(contratoAte_); })};
    Body()->addLayout(ui::Line({{"Licitação de ", licitacaoDe}, {"Licitação Até ", outros_[0]}}));
    Body()->addLayout(ui::Line({{"Contrato de ", outros_[1]}, {"Contrato Até ", outros_[2]}}));
    Body()->addStretch();
    ui::Connect(licitacaoDe_, &ui::TextEdit::Left, this, [this] { Normaliza(licitacaoDe_, anoDe_); });
    ui::Connect(licitacaoAte_, &ui::TextEdit::Left, this, [this] { Normaliza(licitacaoAte_, anoAte_); });
    AddPrimaryButton("Confirmar", [this] { accept(); });
    AddCloseButton("Fechar");
    ui::FitCaption(*this);
}

void TFSelecaoLicitacao::SoLicitacaoDe() {
    for (QLabel* legenda : findChildren<QLabel*>())
        if (std::ranges::find(outros_, legenda->buddy()) != outros_.end())
            legenda->hide();
    for (QWidget* campo : outros_)
        campo->hide();
    adjustSize();
}

QString TFSelecaoLicitacao::LicitacaoDe() const {
    return licitacaoDe_->GetValue().Text();
}

QString TFSelecaoLicitacao::LicitacaoAte() const {
    return licitacaoAte_->GetValue().Text();
}

QString TFSelecaoLicitacao::ContratoDe() const {
    return contratoDe_->GetValue().Text();
}

QString TFSelecaoLicitacao::ContratoAte() const {
    return contratoAte_->GetValue().Text();
}

// Only the first search is narrowed to the kind of process that the report is about.
void TFSelecaoLicitacao::PesquisaLicitacao(ui::MaskedEdit* campo, std::optional<int>& ano, bool comTipo) {
    const LicitacaoPredefinida predefinida{.empresa = empresa_,
                                           .chamadaPublica = comTipo && tipo_ == Tipo::Credenciamento,
                                           .registroDePreco = comTipo && tipo_ == Tipo::RegistroDePreco};
    if (const auto licitacao = TFrmPesqLicita::Escolhe(this, dm_, predefinida)) {
        campo->SetValue(licitacao->Text("PROCLIC"));
        if (const auto doProcesso = AnoDoProcesso(dm_.Conexao(), licitacao->Text("PROCLIC")))
            ano = doProcesso;
    }
    campo->setFocus();
}

void TFSelecaoLicitacao::PesquisaContrato(ui::MaskedEdit* campo) {
    if (const auto contrato = TfrmPesqContratos::Escolhe(this, dm_))
        campo->SetValue(contrato->Text("CODIGO"));
    campo->setFocus();
}

// A process that CADLIC does not hold leaves the year as it was.
void TFSelecaoLicitacao::Normaliza(ui::MaskedEdit* campo, std::optional<int>& ano) {
    const QString processo = NormalizaProcesso(campo->GetValue().Text(), dm_.Exercicio());
    if (processo.isEmpty())
        return;
    campo->SetValue(processo);
    if (const auto doProcesso = AnoDoProcesso(dm_.Conexao(), processo))
        ano = doProcesso;
}

} // namespace sicom
