#include "sicom/settings/contratos/ui/frm_config_contratos.h"

#include "core/classification.h"
#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/unsaved_changes.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"
#include "sicom/dialogs/ui/escolha_em_grade.h"
#include "sicom/settings/registros/ui/pesquisas.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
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
      empresa_(new ui::IntegerEdit(6)),
      nomeDaEmpresa_(ui::NewLabel()),
      ativoEm_(new ui::DateEdit),
      todos_(new QCheckBox("Mostrar todos independente da vigência")),
      grade_(new ui::TZUVADBGridConsulta(&contratos_.Linhas())) {
    Body()->addWidget(Filtros());
    Body()->addWidget(
        ui::NewLabel("Selecione abaixo qual número será considerado na geração dos arquivos para o SICOM:"));
    Body()->addWidget(grade_, 1);
    grade_->EnableSorting();
    grade_->SetColumnStyle("EMPRESA", {.centered = true});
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
    // The check box stands under the date it empties, which keeps the line within the screen at 150 %.
    auto* vigencia = new QWidget;
    auto* coluna = new QVBoxLayout(vigencia);
    coluna->setContentsMargins({});
    coluna->addWidget(ativoEm_, 0, Qt::AlignLeft);
    coluna->addWidget(todos_);
    vigencia->setFocusProxy(ativoEm_);
    ativoEm_->setAccessibleName("Contrato ativo em");
    linhas->addLayout(ui::Line({{"Empresa", Entidade(), 1},
                                {"Contrato ativo em", vigencia},
                                {"", ui::NewButton(
                                         "&Pesquisar", [this] { Pesquisa(); }, ui::Icon::Search)}}));
    return ui::Group("Filtros", linhas);
}

QWidget* TFrmConfigContratos::Entidade() {
    empresa_->setObjectName("EdEmpresa");
    nomeDaEmpresa_->setObjectName("LbEmpresa");
    nomeDaEmpresa_->setTextFormat(Qt::PlainText);
    // A long name is cut at the edge, and does not widen the screen.
    nomeDaEmpresa_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nomeDaEmpresa_->setMinimumWidth(120);
    ui::Connect(empresa_, &ui::TextEdit::Left, this, [this] { MostraEntidade(); });
    auto* campo = new QWidget;
    auto* linha = new QHBoxLayout(campo);
    linha->setContentsMargins({});
    linha->addWidget(ComPesquisa(empresa_, "Consulta tabela de Entidades", [this] { PesquisaEntidade(); }));
    linha->addWidget(nomeDaEmpresa_, 1);
    campo->setFocusProxy(empresa_);
    return campo;
}

// A code that names no entity clears the name, and still narrows the list: to nothing.
void TFrmConfigContratos::MostraEntidade() {
    const std::optional<int> empresa = empresa_->GetValue().OptionalInt();
    nomeDaEmpresa_->setText(
        empresa ? dm_.Conexao()
                      .Scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = :empresa", {{"empresa", *empresa}})
                      .Text()
                : QString());
}

void TFrmConfigContratos::PesquisaEntidade() {
    if (const auto escolhida = sicom::PesquisaEntidade(this, dm_); escolhida && !escolhida->IsNull("ENTIDADE")) {
        empresa_->SetValue((*escolhida)["ENTIDADE"]);
        nomeDaEmpresa_->setText(escolhida->Text("Descrição"));
    }
    empresa_->setFocus();
}

void TFrmConfigContratos::Pesquisa() {
    const FiltroDeContratos filtro{
        .codigo = codigo_->IsBlank() ? QString() : codigo_->GetValue().Text().trimmed(),
        .assinatura = assinatura_->GetValue().Date(),
        .objeto = objeto_->GetValue().Text().trimmed(),
        .numero = numero_->GetValue().Text(),
        .empresa = empresa_->GetValue().OptionalInt(),
        .ativoEm = todos_->isChecked() ? QDate() : ativoEm_->GetValue().Date(),
    };
    grade_->SetFilter(contratos_.Filtro(filtro));
}

void TFrmConfigContratos::Alterna() {
    if (const std::optional<int> linha = grade_->CurrentIndex())
        contratos_.Alterna(*linha);
}

// Choices not yet confirmed are saved or dropped as the user says, however the screen is left.
bool TFrmConfigContratos::CanClose() {
    grade_->CommitEdit();
    return ui::SettleChanges({.pending = contratos_.Linhas().HasChanges(),
                              .save = [this] { return Grava(); },
                              .discard = [this] { contratos_.Linhas().UndoAll(); }});
}

void TFrmConfigContratos::Confirma() {
    grade_->CommitEdit();
    if (contratos_.Linhas().HasChanges() &&
        dm_.Pergunta({.text = "Deseja salvar as alterações feitas?", .title = "Confirmação"}))
        Grava();
}

// A refused save drops every change, as the users know it, but for a send date of another year.
bool TFrmConfigContratos::Grava() {
    try {
        contratos_.Confirma();
    } catch (const LinhaRecusada& recusa) {
        // Kept, to be mended where it was typed.
        grade_->SetCurrentIndex(recusa.Linha(), contratos_.Linhas().ColumnOf(recusa.Campo()));
        grade_->setFocus();
        dm_.Mensagem(recusa.Message(), MessageKind::Warning);
        return false;
    } catch (const Error& erro) {
        contratos_.Linhas().UndoAll();
        dm_.Mensagem("Ocorreu um erro durante a alteração. " + erro.Message(), MessageKind::Error);
        return false;
    }
    dm_.Mensagem("Alterações salvas com sucesso!", MessageKind::Information);
    return true;
}

void TFrmConfigContratos::Cancela() {
    grade_->CommitEdit();
    if (contratos_.Linhas().HasChanges() &&
        dm_.Pergunta({.text = "Deseja cancelar as alterações feitas?", .title = "Confirmação"}))
        contratos_.Linhas().UndoAll();
}

} // namespace sicom
