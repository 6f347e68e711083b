#include "core/ui/register_form.h"

#include "core/dm.h"
#include "core/ui/caption.h"
#include "platform/ui/guard.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/unsaved_changes.h"
#include "platform/ui/widgets/flowing_row.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace {

TableModel* Abre(Cadastro& cadastro, std::vector<TableColumn> colunas) {
    cadastro.Linhas().SetColumns(std::move(colunas));
    cadastro.Recarrega();
    return &cadastro.Linhas();
}

} // namespace

FormularioDeCadastro::FormularioDeCadastro(std::unique_ptr<Cadastro> cadastro, std::vector<TableColumn> colunas,
                                           const std::optional<Paginas>& paginas, QWidget* parent)
    : QWidget(parent),
      cadastro_(std::move(cadastro)),
      grade_(new ui::TZUVADBGridConsulta(Abre(*cadastro_, std::move(colunas)))),
      registro_(new ui::RecordForm(grade_)),
      barra_(new QHBoxLayout),
      campos_(new QVBoxLayout),
      confirmar_(ui::NewButton("&Confirmar", [this] { Confirma(); })),
      cancelar_(ui::NewButton("Cancela&r", [this] { CancelaOuFecha(); })) {
    const TextosDoCadastro& textos = cadastro_->Textos();
    const QWidgetList botoes{
        ui::NewButton(
            textos.incluir, [this] { registro_->Insert(cadastro_->Novo()); }, ui::Icon::Add),
        ui::NewButton(
            "&Alterar", [this] { Altera(); }, ui::Icon::Edit),
        ui::NewButton(
            "&Excluir", [this] { cadastro_->Exclui(grade_->CurrentIndex()); }, ui::Icon::Delete),
    };
    barra_->setSpacing(8);
    for (QWidget* botao : botoes)
        barra_->addWidget(botao, 0, Qt::AlignBottom);
    barra_->addStretch();
    ui::SetRole(confirmar_, ui::Role::Primary);
    MontaCorpo(paginas);

    registro_->EnableWhileBrowsing(botoes);
    if (textos.fechar.isEmpty()) {
        registro_->EnableWhileEditing(BotoesDeEdicao());
    } else {
        registro_->EnableWhileEditing({confirmar_});
        cancelar_->setText(textos.fechar);
        ui::Connect(registro_, &ui::RecordForm::Refreshed, cancelar_,
                    [this] { cancelar_->setText(registro_->IsEditing() ? "Cancela&r" : cadastro_->Textos().fechar); });
    }
    ui::Connect(grade_, &ui::TZUVADBGridConsulta::RowChosen, this, [this] { Altera(); });
}

void FormularioDeCadastro::MontaCorpo(const std::optional<Paginas>& paginas) {
    auto* corpo = new QVBoxLayout(this);
    corpo->setContentsMargins({});
    corpo->setSpacing(10);
    corpo->addLayout(barra_);
    campos_->setSpacing(8);
    if (!paginas) {
        corpo->addLayout(campos_);
        corpo->addWidget(grade_, 1);
        return;
    }

    auto* folha = new QWidget;
    auto* margem = new QVBoxLayout(folha);
    margem->addLayout(campos_);
    margem->addStretch();
    auto* abas = new QTabWidget;
    abas->addTab(ui::ScrollingPage(folha), paginas->campos);
    abas->addTab(grade_, paginas->lista);
    abas->setCurrentWidget(grade_);
    corpo->addWidget(abas, 1);
    ui::Connect(registro_, &ui::RecordForm::Refreshed, this, [=, this] {
        if (!registro_->IsEditing())
            abas->setCurrentWidget(grade_);
    });
}

void FormularioDeCadastro::AddLinha(const std::vector<ui::Captioned>& controles) {
    campos_->addLayout(ui::Line(controles));
}

void FormularioDeCadastro::AddLinhasCorridas(const std::vector<std::vector<ui::Captioned>>& linhas,
                                             bool legendasAoLado) {
    std::vector<std::pair<QWidget*, int>> caixas;
    for (const std::vector<ui::Captioned>& controles : linhas) {
        const bool estica = std::ranges::any_of(controles, &ui::Captioned::stretch);
        QWidget* caixa = ui::Box(legendasAoLado ? ui::CaptionsBeside(controles) : ui::Line(controles));
        // Side by side, each caption stays next to its control, the next one as far from it as within a line, and the
        // line's spare width goes to its end.
        if (legendasAoLado) {
            caixa->layout()->setContentsMargins(0, 0, 6, 0);
            if (!estica)
                caixa->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        }
        caixas.emplace_back(caixa, estica ? 1 : 0);
    }
    campos_->addWidget(new ui::FlowingRow(std::move(caixas)));
}

QWidgetList FormularioDeCadastro::BotoesDeEdicao() const {
    return {confirmar_, cancelar_};
}

bool FormularioDeCadastro::Confirma() {
    try {
        cadastro_->Confere(registro_->Typed(), registro_->EditedRow());
    } catch (const CampoRecusado& recusa) {
        throw ui::InvalidInput(registro_->ControlOf(recusa.Campo()), recusa.Message());
    }
    const std::optional<Row> gravada = cadastro_->Grava(registro_->Post());
    if (!gravada)
        return false;
    Seleciona(*gravada);
    registro_->DesabilitaCampos();
    if (!cadastro_->Textos().gravado.isEmpty())
        cadastro_->Dm().Mensagem(cadastro_->Textos().gravado, MessageKind::Information);
    emit Gravado(*gravada);
    return true;
}

bool FormularioDeCadastro::PodeSair() {
    return ui::SettleChanges({.pending = registro_->IsModified(),
                              .save = [this] { return Confirma(); },
                              .discard =
                                  [this] {
                                      if (registro_->IsEditing())
                                          Cancela();
                                  },
                              .shown = campos_->parentWidget()});
}

void FormularioDeCadastro::Altera() {
    const TextosDoCadastro& textos = cadastro_->Textos();
    if (!grade_->CurrentIndex() && textos.avisaListaVazia) {
        cadastro_->Dm().Mensagem(textos.semRegistrosParaAlterar, MessageKind::Warning, textos.titulo);
        return;
    }
    if (!grade_->CurrentIndex())
        throw Error(textos.semRegistrosParaAlterar);
    registro_->Edit();
}

void FormularioDeCadastro::CancelaOuFecha() {
    if (registro_->IsEditing() || cadastro_->Textos().fechar.isEmpty())
        Cancela();
    else
        emit Fechado();
}

// The list is read again, since a refused save may have been about a row that someone else changed.
void FormularioDeCadastro::Cancela() {
    registro_->Cancel();
    const std::optional<Row> atual = grade_->CurrentRow() ? std::optional(*grade_->CurrentRow()) : std::nullopt;
    cadastro_->Recarrega();
    if (atual)
        Seleciona(*atual);
}

void FormularioDeCadastro::Seleciona(const Row& linha) {
    if (const std::optional<int> indice = cadastro_->Localiza(linha))
        grade_->SetCurrentIndex(*indice);
}

TelaDeCadastro::TelaDeCadastro(const QString& titulo, std::unique_ptr<Cadastro> cadastro,
                               std::vector<TableColumn> colunas, QWidget* parent)
    : Screen(titulo, parent) {
    CaptionForm(this, cadastro->Dm());
    const bool botaoFechar = !cadastro->Textos().fechar.isEmpty();
    formulario_ = new FormularioDeCadastro(std::move(cadastro), std::move(colunas));
    Body()->addWidget(formulario_, 1);
    for (QWidget* botao : formulario_->BotoesDeEdicao())
        AddButton(botao);
    if (!botaoFechar)
        AddCloseButton();
    else
        ui::Connect(formulario_, &FormularioDeCadastro::Fechado, this, [this] { reject(); });
}
