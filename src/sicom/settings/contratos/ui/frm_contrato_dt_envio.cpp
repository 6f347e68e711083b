#include "sicom/settings/contratos/ui/frm_contrato_dt_envio.h"

#include "platform/table/table_model.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "platform/values/dates.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>

namespace sicom {

TFrmContratoDtEnvio::TFrmContratoDtEnvio(TableModel& contratos, int linha, QWidget* parent)
    : Screen("Data de Envio para o SICOM", parent), contratos_(contratos), linha_(linha), envio_(new ui::DateEdit) {
    SetTitle({});
    const Row& contrato = contratos_.Rows()[linha_];
    envio_->setObjectName("EdDtEnvio_TCE");
    envio_->SetValue(contrato["DTENVIO_TCE"]);
    auto* dados = new QFormLayout;
    const auto valor = [](const QString& texto) {
        QLabel* rotulo = ui::NewLabel(texto);
        rotulo->setTextFormat(Qt::PlainText);
        return rotulo;
    };
    dados->addRow("Contrato Código: ", valor(contrato.Text("CODIGO")));
    dados->addRow("Contrato Detalhado: ", valor(contrato.Text("CONTRATONUM")));
    dados->addRow("Data de Assinatura: ", valor(FormatDate(contrato.Date("DTASSI"))));
    Body()->addLayout(dados);
    Body()->addWidget(ui::NewLabel("Informe abaixo a data para a carga do SICOM: "));
    Body()->addLayout(ui::Line({{"Dt.Envio TCE:", envio_}}));
    Body()->addStretch();
    AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    AddCloseButton("Cancela&r");
    envio_->setFocus();
}

// An empty date takes the contract out of the months' files but that of its signature.
void TFrmContratoDtEnvio::Confirma() {
    contratos_.Set(linha_, "DTENVIO_TCE", envio_->GetValue());
    accept();
}

} // namespace sicom
