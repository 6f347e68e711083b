#include "sicom/dialogs/ui/frm_pesq_licita.h"

#include "core/dm.h"
#include "core/ui/caption.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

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
    TFrmPesqLicita dialogo(parent, dm, predefinido);
    if (dialogo.exec() != Accepted)
        return std::nullopt;
    return *dialogo.grade_->CurrentRow();
}

TFrmPesqLicita::TFrmPesqLicita(QWidget* parent, TDM& dm, const Predefinido& predefinido)
    : Screen(" Pesquisa de Licitações (Integrada / Avulsa)", parent),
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
      grade_(new ui::TZUVADBGridConsulta(&linhas_)),
      posicao_(ui::NewLabel({}, ui::Role::Hint)) {
    CaptionForm(this, dm_);
    if (predefinido.empresa)
        empresa_->SetValue(*predefinido.empresa);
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
    AddToBar(posicao_);
    AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    AddCloseButton("Cancela&r");
    ui::Connect(grade_, &ui::TZUVADBGridConsulta::RowChosen, this, [this] { Confirma(); });
    ui::Connect(grade_, &ui::TZUVADBGridConsulta::CurrentRowChanged, this, [this] { MostraPosicao(); });
    ui::Connect(processo_, &ui::TextEdit::Left, this,
                [this] { processo_->SetValue(NormalizaProcesso(processo_->GetValue().Text(), dm_.Exercicio())); });
    Pesquisa();
    resize(1100, 600);
}

void TFrmPesqLicita::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QLineEdit*>(focusWidget()))
        ui::Guard([this] { Pesquisa(); });
    else
        Screen::keyPressEvent(event);
}

void TFrmPesqLicita::Pesquisa() {
    const QString processo = NormalizaProcesso(processo_->GetValue().Text(), dm_.Exercicio());
    processo_->SetValue(processo);
    const Value empresa = empresa_->GetValue();
    const FiltroDeLicitacoes filtro{
        .processo = processo,
        .ano = ano_->GetValue().Text(),
        .modalidade = modalidade_->GetValue().Text(),
        .numero = numero_->GetValue().Text(),
        .objeto = objeto_->GetValue().Text(),
        .situacao = situacao_->GetValue().Text(),
        .empresa = empresa.IsNull() ? std::nullopt : std::optional(empresa.Int()),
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
    MostraPosicao();
    grade_->setFocus();
}

void TFrmPesqLicita::Confirma() {
    if (grade_->CurrentRow())
        accept();
}

void TFrmPesqLicita::MostraPosicao() {
    const std::optional<int> linha = grade_->CurrentIndex();
    posicao_->setText(QString(" Registro %1 de %2")
                          .arg(linha ? grade_->currentIndex().row() + 1 : 0)
                          .arg(grade_->model()->rowCount()));
}

} // namespace sicom
