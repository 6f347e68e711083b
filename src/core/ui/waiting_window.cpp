#include "core/ui/waiting_window.h"

#include "platform/ui/dialog_messages.h"
#include "platform/ui/job.h"
#include "platform/ui/layout.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace {

constexpr std::chrono::milliseconds kDemora{400};

} // namespace

TFrmAguarde::TFrmAguarde(ui::Job& job, const QString& texto, Cancelamento cancelamento)
    : QDialog(ui::FrontWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      job_(job),
      cancelar_(ui::NewButton("Cancelar", [this] { reject(); })) {
    setWindowTitle("Aguarde...");
    QLabel* etapa = ui::NewLabel(texto);
    etapa->setWordWrap(true);
    auto* barra = new QProgressBar;
    barra->setRange(0, 0);
    barra->setTextVisible(false);
    barra->setFixedSize(380, 12);
    job.ShowProgressIn(barra, etapa);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 16);
    layout->setSpacing(10);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(ui::NewLabel("Aguarde...", ui::Role::Section));
    layout->addWidget(etapa);
    layout->addWidget(barra);
    layout->addWidget(cancelar_, 0, Qt::AlignRight);
    cancelar_->setHidden(cancelamento == SemCancelar);

    auto* espera = new QTimer(this);
    connect(espera, &QTimer::timeout, this, [this, espera] {
        // Never over a question that the job is asking.
        if (job_.IsRunning() && ui::FrontWindow() == parentWidget()) {
            espera->stop();
            show();
        }
    });
    espera->start(kDemora);
}

void TFrmAguarde::reject() {
    if (cancelar_->isHidden())
        return;
    job_.Cancel();
    cancelar_->setEnabled(false);
    cancelar_->setText("Cancelando...");
}
