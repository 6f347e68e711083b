#include "annexes/ui/frm_financeiro.h"

#include "annexes/ui/campo_de_escopo.h"
#include "annexes/ui/campo_de_vinculo.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>

namespace annexes {
namespace {

// The dialog's own month names, "03 - Março" with its cedilla.
const QStringList kMeses = {"01 - Janeiro",  "02 - Fevereiro", "03 - Março",    "04 - Abril",
                            "05 - Maio",     "06 - Junho",     "07 - Julho",    "08 - Agosto",
                            "09 - Setembro", "10 - Outubro",   "11 - Novembro", "12 - Dezembro"};

} // namespace

TFrmFinanceiro::TFrmFinanceiro(TDM& dm, int mes, QWidget* parent, Impressao imprime)
    : ui::Screen("PERIODO", parent), imprime_(std::move(imprime)) {
    setWindowTitle("Financeiro");
    mes_ = new ui::ComboBox;
    mes_->setObjectName("cbMesRef");
    std::vector<ui::Choice> meses;
    for (int i = 0; i < kMeses.size(); ++i)
        meses.push_back({i + 1, kMeses[i]});
    mes_->SetChoices(std::move(meses));
    mes_->SetValue(std::clamp(mes, 1, 12));

    reservas_ = new QCheckBox("Entra no Balancete");
    reservas_->setChecked(true);
    auto* reservas = new QVBoxLayout;
    reservas->addWidget(reservas_);

    escopo_ = new CampoDeEscopo(dm, "  Entidade  ");

    especificaVinculo_ = new QCheckBox("Especificar vinculo");
    vinculo_ = new CampoDeVinculo(dm, "editvincpre", "editvinccod");
    auto* vinculo = new QVBoxLayout;
    vinculo->addWidget(vinculo_);
    painelVinculo_ = ui::Group("  Vinc Receita/Despesa  ", vinculo);
    painelVinculo_->setVisible(false);
    ui::Connect(especificaVinculo_, &QCheckBox::clicked, this, [this] {
        painelVinculo_->setVisible(especificaVinculo_->isChecked());
        vinculo_->Limpa();
    });

    Body()->addLayout(ui::Line({{"Mês de referência", mes_, 1}}));
    Body()->addWidget(ui::Group("  EMPENHOS RESERVA  ", reservas));
    Body()->addWidget(escopo_);
    Body()->addWidget(especificaVinculo_);
    Body()->addWidget(painelVinculo_);
    Body()->addStretch();
    // Each run prints anew; a month, entity or group found missing is given with the dialog still open.
    AddPrimaryButton("OK", [this] {
        if (imprime_)
            imprime_(Escolhas());
    });
    AddCloseButton("&Cancelar");
    // Room for the link's box when it opens.
    setMinimumSize(420, 520);
}

void TFrmFinanceiro::Abre(QWidget* parent, TDM& dm, int mes, Impressao imprime) {
    TFrmFinanceiro(dm, mes, parent, std::move(imprime)).exec();
}

Selecao TFrmFinanceiro::Escolhas() const {
    Selecao selecao{{"Mes", mes_->IsBlank() ? QString() : QString::number(mes_->GetValue().Int())},
                    {"VinGrupo", vinculo_->GetVinculo().grupo},
                    {"VinCodigo", vinculo_->GetVinculo().codigo},
                    {"Reservas", reservas_->isChecked() ? "S" : "N"}};
    escopo_->Preenche(selecao);
    return selecao;
}

} // namespace annexes
