#include "sicom/settings/sequencial/ui/frm_num_contabil.h"

#include "core/ui/entity_field.h"
#include "core/ui/jobs.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "sicom/generation/ui/meses.h"
#include "sicom/settings/sequencial/num_contabil.h"

#include <QBoxLayout>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>

namespace sicom {

TFrmNumContabil::TFrmNumContabil(TDM& dm, QWidget* parent)
    : Screen("NÚMERO DE CONTROLE CONTÁBIL SICOM", parent),
      dm_(dm),
      entidade_(new CampoEntidade(dm)),
      comboMes_(new ui::ComboBox(MesesDeReferencia())) {
    setWindowTitle("Número de Controle Contábil SICOM");
    auto* progTotal = new QProgressBar;
    QLabel* lblStatus = ui::NewLabel("...", ui::Role::Hint);
    job_.ShowProgressIn(progTotal, lblStatus);

    Body()->addWidget(ui::Group("Selecione as opções para executar o ajuste:",
                                ui::Line({{"Entidade", entidade_, 1}, {"Mês de Referência", comboMes_}})));
    Body()->addLayout(ui::Line({{"Progresso:", progTotal, 1}}));
    Body()->addWidget(lblStatus);
    Body()->addStretch();
    btnOk_ = AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    btnCancel_ = AddCloseButton("Cancela&r");
    setMinimumWidth(640);
}

void TFrmNumContabil::Confirma() {
    QElapsedTimer relogio;
    relogio.start();
    ui::Require(!comboMes_->IsBlank(), comboMes_, "Informe o Mês!!!");
    const int mes = comboMes_->GetValue().Int();
    const Value ug = entidade_->GetValue();
    ui::Require(!ug.IsNull(), entidade_, "Informe a Entidade!!!");

    TDmNumContabil numerador(dm_);
    if (const auto recusa = numerador.ValidaTravas(ug.Int(), mes))
        return dm_.Mensagem(*recusa, MessageKind::Warning);

    HabilitaControles(false);
    const auto restaura = qScopeGuard([this] { HabilitaControles(true); });
    Executa(job_, dm_, [&](Progress& progresso) { numerador.AcertaSequenciaContabil(ug.Int(), mes, progresso); });
    const QString tempo = QTime(0, 0).addMSecs(static_cast<int>(relogio.elapsed())).toString("HH:mm:ss");
    dm_.Mensagem("Acerto de Sequencial do Lançamento efetuado com sucesso!!!\nTempo executado: " + tempo,
                 MessageKind::Information);
    accept();
}

void TFrmNumContabil::HabilitaControles(bool habilita) {
    for (QWidget* controle : std::initializer_list<QWidget*>{entidade_, comboMes_, btnOk_, btnCancel_})
        controle->setEnabled(habilita);
}

} // namespace sicom
