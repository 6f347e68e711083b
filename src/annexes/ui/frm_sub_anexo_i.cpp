#include "annexes/ui/frm_sub_anexo_i.h"

#include "annexes/ui/campo_de_escopo.h"
#include "core/dm.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "sicom/dialogs/ui/escolha_em_grade.h"
#include "sicom/dialogs/ui/frm_pesq_contratos.h"
#include "sicom/dialogs/ui/frm_pesq_licita.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>

namespace annexes {

std::optional<Selecao> TFrmSubAnexoI::Escolhe(QWidget* parent, TDM& dm, std::optional<int> empresa) {
    TFrmSubAnexoI dialogo(parent, dm, empresa);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.Escolhas();
}

TFrmSubAnexoI::TFrmSubAnexoI(QWidget* parent, TDM& dm, std::optional<int> empresa)
    : ui::Screen("Subanexo I - Resolução 88/2018", parent),
      dm_(dm),
      empresa_(empresa),
      contrato_(new ui::MaskedEdit("9999/99")),
      contratoNum_(new ui::TextEdit),
      licitacao_(new ui::MaskedEdit("999999/99")),
      de_(new ui::DateEdit),
      ate_(new ui::DateEdit),
      fiscal_(new QCheckBox("Mostrar assinatura do fiscal")),
      escopo_(new CampoDeEscopo(dm, "  Entidade  ")) {
    setWindowTitle("FrmSubAnexoI");
    contrato_->setObjectName("edtContrato");
    contratoNum_->setObjectName("edtContratoNum");
    licitacao_->setObjectName("edtLicitacao");
    QWidget* contrato = sicom::ComPesquisa(contrato_, "Consulta tabela de contratos", [this] {
        if (const std::optional<Row> escolhido = sicom::TfrmPesqContratos::Escolhe(this, dm_, {.empresa = empresa_}))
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
    // A date typed in part, or a period that ends before it starts, would print the contract's every row.
    AddPrimaryButton("Imprimir", [this] {
        ui::ReadPeriod(*de_, *ate_);
        accept();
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
