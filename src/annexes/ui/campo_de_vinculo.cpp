#include "annexes/ui/campo_de_vinculo.h"

#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "sicom/dialogs/ui/frm_pesquisa_vinculo.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace annexes {

CampoDeVinculo::CampoDeVinculo(TDM& dm, const QString& nomeDoGrupo, const QString& nomeDoCodigo, QWidget* parent)
    : QWidget(parent),
      dm_(dm),
      grupo_(new ui::MaskedEdit("999")),
      codigo_(new ui::MaskedEdit("999")),
      nomeGrupo_(ui::NewLabel({}, ui::Role::Hint)),
      nomeCodigo_(ui::NewLabel({}, ui::Role::Hint)) {
    grupo_->setObjectName(nomeDoGrupo);
    codigo_->setObjectName(nomeDoCodigo);
    grupo_->SetWidthInCharacters(4);
    codigo_->SetWidthInCharacters(4);
    QFont negrito = grupo_->font();
    negrito.setBold(true);
    grupo_->setFont(negrito);
    codigo_->setFont(negrito);
    for (QLabel* nome : {nomeGrupo_, nomeCodigo_}) {
        nome->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        nome->setMinimumWidth(120);
    }
    ui::Connect(grupo_, &ui::TextEdit::Left, this, [this] { AoSairDoGrupo(); });
    ui::Connect(codigo_, &ui::TextEdit::Left, this, [this] { AoSairDoCodigo(); });
    QWidget* pesquisa = ui::NewToolButton(ui::Icon::Search, "Pesquisa de Vínculos", [this] { Pesquisa(); });
    // The names stand beside the codes, one over the other, so that they take no lines of their own.
    auto* nomes = new QVBoxLayout;
    nomes->addStretch(1);
    nomes->addWidget(nomeGrupo_);
    nomes->addWidget(nomeCodigo_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(ui::Line({{"Grupo", grupo_}, {"Codigo", codigo_}, {"", pesquisa}}));
    layout->addLayout(nomes, 1);
}

Vinculo CampoDeVinculo::GetVinculo() const {
    return {grupo_->IsBlank() ? QString() : grupo_->text().trimmed(),
            codigo_->IsBlank() ? QString() : codigo_->text().trimmed(), nomeCodigo_->text()};
}

void CampoDeVinculo::Limpa() {
    grupo_->SetValue({});
    codigo_->SetValue({});
    nomeGrupo_->clear();
    nomeCodigo_->clear();
}

void CampoDeVinculo::AoSairDoGrupo() {
    // A blank group takes its code along.
    if (grupo_->IsBlank()) {
        Limpa();
        return;
    }
    const QString grupo = grupo_->text().trimmed();
    db::Rows grupos = dm_.Conexao().Query(
        "SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO LIKE :grupo ORDER BY VINGRUPO", {{"grupo", grupo + '%'}});
    if (const db::Row* encontrado = grupos.Next()) {
        nomeGrupo_->setText(encontrado->Text("VINGRUPONOME"));
        return;
    }
    dm_.Mensagem("Não existem vinculos iniciando com " + grupo, MessageKind::Warning, "Atenção");
    Pesquisa();
}

void CampoDeVinculo::AoSairDoCodigo() {
    if (codigo_->IsBlank())
        return;
    const QString grupo = grupo_->text().trimmed();
    const QString codigo = codigo_->text().trimmed();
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
    Pesquisa();
}

void CampoDeVinculo::Pesquisa() {
    if (const std::optional<sicom::Vinculo> vinculo = sicom::TFrmPesquisaVinculo::Escolhe(this, dm_)) {
        grupo_->SetValue(vinculo->grupo);
        codigo_->SetValue(vinculo->codigo);
        nomeGrupo_->setText(vinculo->grupoNome);
        nomeCodigo_->setText(vinculo->codigoNome);
    }
    grupo_->setFocus();
}

} // namespace annexes
