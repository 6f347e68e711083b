#include "sicom/settings/contratos/ui/frm_config_contratos.h"

#include "core/dm.h"
#include "core/ui/caption.h"
#include "core/ui/entity_field.h"
#include "platform/base/error.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace sicom {
namespace {

ui::Icon Marca(bool marcada) {
    return marcada ? ui::Icon::StatusSuccess : ui::Icon::StatusNone;
}

} // namespace

TFrmConfigContratos::TFrmConfigContratos(TDM& dm, QWidget* parent)
    : Screen("Configurações de envio dos contratos para o SICOM", parent),
      dm_(dm),
      contratos_(dm),
      codigo_(new ui::MaskedEdit("9999/99")),
      assinatura_(new ui::DateEdit),
      objeto_(new ui::TextEdit),
      numero_(new ui::TextEdit),
      entidade_(new CampoEntidade(dm)),
      ativoEm_(new ui::DateEdit),
      todos_(new QCheckBox("Mostrar todos independente da vigência")),
      grade_(new ui::TZUVADBGridConsulta(&contratos_.Linhas())) {
    CaptionForm(this, dm_);
    entidade_->SetValue({}); // the name stays blank until an entity is typed
    Body()->addWidget(Filtros());
    Body()->addWidget(
        ui::NewLabel("Selecione abaixo qual número será considerado na geração dos arquivos para o SICOM:"));
    Body()->addWidget(grade_, 1);
    grade_->EnableSorting();
    const auto alterna = [this](const Row&) { Alterna(); };
    grade_->SetColumnStyle("ENVIO_PADRAO_TCE",
                           {.icon = [](const Row& c) { return Marca(ConfiguracaoDeContratos::EnviaCodigo(c)); },
                            .onClick = alterna,
                            .centered = true});
    grade_->SetColumnStyle("ENVIO_DETALHADO",
                           {.icon = [](const Row& c) { return Marca(!ConfiguracaoDeContratos::EnviaCodigo(c)); },
                            .onClick = alterna,
                            .centered = true});
    grade_->OnKey(Qt::Key_Space, [this] { Alterna(); });

    AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    AddButton("Cancela&r", [this] { Cancela(); });
    // Closing drops what was not confirmed, without asking: the users have always worked so.
    AddCloseButton("Fechar");
}

QWidget* TFrmConfigContratos::Filtros() {
    ui::Connect(todos_, &QCheckBox::toggled, this, [this](bool todos) {
        if (todos)
            ativoEm_->SetValue({});
        ativoEm_->setEnabled(!todos);
    });
    auto* linhas = new QVBoxLayout;
    linhas->addLayout(ui::Line({{"Codigo Contr.", codigo_},
                                {"Dt. Assinatura", assinatura_},
                                {"Objeto", objeto_, 1},
                                {"Nº Contrato Detalhado", numero_}}));
    linhas->addLayout(ui::Line({{"Empresa", entidade_, 1},
                                {"Contrato ativo em", ativoEm_},
                                {"", todos_},
                                {"", ui::NewButton(
                                         "&Pesquisar", [this] { Pesquisa(); }, ui::Icon::Search)}}));
    return ui::Group("Filtros", linhas);
}

void TFrmConfigContratos::Pesquisa() {
    const FiltroDeContratos filtro{
        .codigo = codigo_->IsBlank() ? QString() : codigo_->GetValue().Text().trimmed(),
        .assinatura = assinatura_->GetValue().Date(),
        .objeto = objeto_->GetValue().Text().trimmed(),
        .numero = numero_->GetValue().Text(),
        .empresa = entidade_->GetValue().OptionalInt(),
        .ativoEm = todos_->isChecked() ? QDate() : ativoEm_->GetValue().Date(),
    };
    grade_->SetFilter(contratos_.Filtro(filtro));
}

void TFrmConfigContratos::Alterna() {
    if (const std::optional<int> linha = grade_->CurrentIndex())
        contratos_.Alterna(*linha);
}

void TFrmConfigContratos::Confirma() {
    grade_->CommitEdit();
    if (!contratos_.Linhas().HasChanges() ||
        !dm_.Pergunta({.text = "Deseja salvar as alterações feitas?", .title = "Confirmação"}))
        return;
    try {
        contratos_.Confirma();
    } catch (const Error& erro) {
        contratos_.Linhas().UndoAll();
        return dm_.Mensagem("Ocorreu um erro durante a alteração. " + erro.Message(), MessageKind::Error);
    }
    dm_.Mensagem("Alterações salvas com sucesso!", MessageKind::Information);
}

void TFrmConfigContratos::Cancela() {
    grade_->CommitEdit();
    if (contratos_.Linhas().HasChanges() &&
        dm_.Pergunta({.text = "Deseja cancelar as alterações feitas?", .title = "Confirmação"}))
        contratos_.Linhas().UndoAll();
}

} // namespace sicom
