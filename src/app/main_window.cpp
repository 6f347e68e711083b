#include "app/main_window.h"

#include "app/side_bar.h"
#include "core/dm.h"
#include "core/ui/caption.h"
#include "core/util/text.h"
#include "core/version.h"
#include "platform/ui/application.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/screen.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

#include <memory>

namespace {

// What the window shows while no screen is open.
QWidget* NovoFundo(const TDM& dm) {
    auto* marca = new QLabel;
    marca->setPixmap(ui::IconOf(ui::Icon::Program).pixmap(88));

    auto* fundo = new QWidget;
    auto* layout = new QVBoxLayout(fundo);
    layout->setSpacing(10);
    layout->addStretch(2);
    for (QLabel* linha :
         {marca, ui::NewLabel(QString("SICOM %1").arg(dm.Exercicio()), ui::Role::Display),
          ui::NewLabel(dm.Cliente().nome, ui::Role::Section),
          ui::NewLabel("Prestação de contas ao Tribunal de Contas do Estado de Mato Grosso do Sul", ui::Role::Hint)})
        layout->addWidget(linha, 0, Qt::AlignHCenter);
    layout->addStretch(3);
    return fundo;
}

QLabel* NovoRelogio() {
    QLabel* relogio = ui::NewLabel();
    const auto acerta = [relogio] { relogio->setText(QDateTime::currentDateTime().toString("dd/MM/yyyy  HH:mm")); };
    auto* pulso = new QTimer(relogio);
    QObject::connect(pulso, &QTimer::timeout, relogio, acerta);
    pulso->start(std::chrono::seconds(1));
    acerta();
    return relogio;
}

} // namespace

TFrmPrincipal::TFrmPrincipal(TDM& dm, std::vector<ItemDoMenu> itens)
    : dm_(dm), barra_(new BarraLateral(std::move(itens))), area_(new QStackedWidget) {
    CaptionForm(this, dm);
    area_->addWidget(NovoFundo(dm));

    auto* centro = new QWidget;
    auto* layout = new QHBoxLayout(centro);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // On a short display, as at 150 %, the side bar scrolls rather than pushing the window past the screen.
    auto* lateral = new QScrollArea;
    lateral->setFrameShape(QFrame::NoFrame);
    lateral->setFocusPolicy(Qt::NoFocus);
    lateral->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lateral->setWidgetResizable(true);
    lateral->setWidget(barra_);
    // Its scroll bar, when it shows, stands beside the bar's buttons rather than over their right edge.
    const auto ajustaLargura = [lateral, barra = barra_](int, int maximo) {
        lateral->setFixedWidth(barra->minimumWidth() +
                               (maximo > 0 ? lateral->verticalScrollBar()->sizeHint().width() : 0));
    };
    ajustaLargura(0, 0);
    connect(lateral->verticalScrollBar(), &QScrollBar::rangeChanged, lateral, ajustaLargura);
    layout->addWidget(lateral);
    // A screen that does not fit scrolls its own body between its title and its buttons.
    layout->addWidget(area_, 1);
    setCentralWidget(centro);
    MontaBarraDeStatus();
    area_->setFocus();
    // What a 1366x768 screen leaves for a window.
    ui::ResizeWithinScreen(*this, {1366, 696});

    ui::Connect(barra_, &BarraLateral::Escolhido, this, [this](const ItemDoMenu& item) { Abre(item); });
    ui::Connect(barra_, &BarraLateral::SairPedido, this, [this] { Sair(); });
    connect(&ui::Application::Instance(), &ui::Application::RunningJobChanged, barra_, &QWidget::setDisabled);
}

void TFrmPrincipal::MontaBarraDeStatus() {
    QStatusBar* status = statusBar();
    status->setSizeGripEnabled(false);
    status->addWidget(ui::NewLabel(dm_.Cliente().nome), 1);
    status->addPermanentWidget(ui::NewLabel("Usuário: " + SeVazio(dm_.Usuario().nome, "não identificado")));
    status->addPermanentWidget(ui::NewLabel(QString("Exercício: %1").arg(dm_.Exercicio())));
    status->addPermanentWidget(ui::NewLabel("Versão: " + VersaoSistema()));
    status->addPermanentWidget(NovoRelogio());
}

void TFrmPrincipal::Abre(const ItemDoMenu& item) {
    const auto destaca = qScopeGuard([this] { barra_->Destaca(itemDaFilha_); });
    if (item.abertura == Abertura::Modal)
        std::unique_ptr<ui::Screen>(item.cria(dm_, this))->exec();
    else if (FechaFilha())
        AbreFilha(item);
}

void TFrmPrincipal::AbreFilha(const ItemDoMenu& item) {
    filha_ = item.cria(dm_, this);
    itemDaFilha_ = &item;
    connect(filha_, &QDialog::finished, this, &TFrmPrincipal::DescartaFilha);
    filha_->setWindowFlags(Qt::Widget);
    area_->addWidget(filha_);
    area_->setCurrentWidget(filha_);
}

bool TFrmPrincipal::FechaFilha() {
    if (filha_)
        filha_->reject();
    return !filha_;
}

void TFrmPrincipal::DescartaFilha() {
    area_->removeWidget(filha_);
    // It is still running the code that closed it.
    std::exchange(filha_, nullptr)->deleteLater();
    itemDaFilha_ = nullptr;
    barra_->Destaca(nullptr);
    area_->setFocus();
}

void TFrmPrincipal::Sair() {
    if (filha_)
        FechaFilha();
    else if (dm_.Pergunta({.text = "Deseja realmente sair do sistema?"}))
        close();
}

void TFrmPrincipal::closeEvent(QCloseEvent* event) {
    event->setAccepted(FechaFilha());
}

// Its frame is known once it shows.
void TFrmPrincipal::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ui::FitWithinScreen(*this);
}
