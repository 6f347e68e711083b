#include "annexes/ui/frm_sub_anexo_i.h"

#include "annexes/resolucao88/resolucao88.h"
#include "annexes/ui/campo_de_escopo.h"
#include "core/dm.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "sicom/dialogs/ui/escolha_em_grade.h"
#include "sicom/dialogs/ui/frm_pesq_contratos.h"
#include "sicom/dialogs/ui/frm_pesq_licita.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>

namespace annexes {

void TFrmSubAnexoI::Abre(QWidget* parent, TDM& dm, Impressao imprime) {
    TFrmSubAnexoI(parent, dm, std::move(imprime)).exec();
}

TFrmSubAnexoI::TFrmSubAnexoI(QWidget* parent, TDM& dm, Impressao imprime)
    : ui::Screen("Subanexo I - Resolução 88/2018", parent),
      dm_(dm),
      imprime_(std::move(imprime)),
      contrato_(new ui::MaskedEdit("9999/99")),
      contratoNum_(new ui::TextEdit),
      licitacao_(new ui::MaskedEdit("999999/99")),
      de_(new ui::DateEdit),
      ate_(new ui::DateEdit),
      fiscal_(new QCheckBox("Mostrar assinatura do fiscal")),
      escopo_(new CampoDeEscopo(dm, "  Entidade  ", CampoDeEscopo::Codigos::Digitados)) {
    contrato_->setObjectName("edtContrato");
    contratoNum_->setObjectName("edtContratoNum");
    licitacao_->setObjectName("edtLicitacao");
    // The dialog has its entity scope of its own, so its contract search is of every entity.
    QWidget* contrato = sicom::ComPesquisa(contrato_, "Consulta tabela de contratos", [this] {
        if (const std::optional<Row> escolhido = sicom::TfrmPesqContratos::Escolhe(this, dm_, {}))
            contrato_->setText(escolhido->Text("CODIGO"));
    });
    QWidget* licitacao = sicom::ComPesquisa(licitacao_, "Consulta tabela de licitação", [this] {
        if (const std::optional<Row> escolhido = sicom::TFrmPesqLicita::Escolhe(this, dm_))
            licitacao_->setText(escolhido->Text("PROCLIC"));
    });
    Body()->addLayout(ui::Line({{"Contrato", contrato}, {"Núm. detalhado do contrato", contratoNum_, 1}}));
    Body()->addLayout(ui::Line({{"Licitação", licitacao}}));
    auto* periodo = new QVBoxLayout;
    periodo->addLayout(ui::Line({{"De:", de_}, {"Até:", ate_}}));
    Body()->addWidget(ui::Group("Período das informações", periodo));
    Body()->addWidget(fiscal_);
    Body()->addWidget(escopo_);
    Body()->addStretch();
    // The dialog stays open: a filter that was missing is given, or another contract printed.
    // A code left is put in form as the books keep it.
    for (const auto& [campo, digitos] : {std::pair{contrato_, 4}, std::pair{licitacao_, 6}})
        ui::Connect(campo, &ui::TextEdit::Left, this, [this, campo, digitos] {
            if (const QString codigo = CodigoDosLivros(campo->text(), digitos, dm_.Exercicio()); !codigo.isEmpty())
                campo->setText(codigo);
        });
    // A date typed in part, or a period that ends before it starts, would print the contract's every row.
    AddPrimaryButton("Imprimir", [this] {
        ui::ReadPeriod(*de_, *ate_);
        imprime_(Escolhas());
    });
    AddCloseButton("Fechar");
    setMinimumSize(520, 480);
}

Selecao TFrmSubAnexoI::Escolhas() const {
    Selecao selecao{{"Contrato", contrato_->text()},
                    {"ContratoNum", contratoNum_->text().trimmed()},
                    {"Licitacao", licitacao_->text()},
                    {"De", de_->text()},
                    {"Ate", ate_->text()},
                    {"Fiscal", fiscal_->isChecked() ? "S" : "N"}};
    escopo_->Preenche(selecao);
    return selecao;
}

} // namespace annexes
