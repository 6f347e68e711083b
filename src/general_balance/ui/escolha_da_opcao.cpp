#include "general_balance/ui/escolha_da_opcao.h"

#include "platform/ui/design_width.h"
#include "platform/ui/layout.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace general_balance::ui {
namespace {

// In pixels beside the layouts' font: the dialog's width, and each button's left edge and width.
constexpr int kLargura = 200;
constexpr int kEsquerdaDeRegerar = 14;
constexpr int kLarguraDeRegerar = 80;
constexpr int kEsquerdaDeSair = 115;
constexpr int kLarguraDeSair = 50;

} // namespace

bool EscolheRegerar(QWidget& tela) {
    QDialog dialogo(&tela);
    dialogo.setWindowTitle("Escolha a Opção");
    const auto largura = [&](int pixels) { return ::ui::DesignWidth(tela, pixels); };
    dialogo.setFixedWidth(largura(kLargura));

    auto* icone = new QLabel;
    const int lado = dialogo.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialogo);
    icone->setPixmap(dialogo.style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, &dialogo).pixmap(lado));
    auto* pergunta = ::ui::NewLabel("O que deseja fazer ?");
    pergunta->setWordWrap(true);
    auto* regerar = new QPushButton("&Regerar XML");
    regerar->setFixedWidth(largura(kLarguraDeRegerar));
    regerar->setCursor(Qt::PointingHandCursor);
    auto* sair = new QPushButton("&Sair");
    sair->setFixedWidth(largura(kLarguraDeSair));
    // Keeps the answer of the dialog before: a click on a line that was not meant regenerates nothing.
    sair->setDefault(true);
    QObject::connect(regerar, &QPushButton::clicked, &dialogo, &QDialog::accept);
    QObject::connect(sair, &QPushButton::clicked, &dialogo, &QDialog::reject);

    auto* texto = new QHBoxLayout;
    texto->addWidget(icone, 0, Qt::AlignTop);
    texto->addWidget(pergunta, 1);
    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(0);
    botoes->addSpacing(largura(kEsquerdaDeRegerar));
    botoes->addWidget(regerar);
    botoes->addSpacing(largura(kEsquerdaDeSair) - largura(kEsquerdaDeRegerar) - largura(kLarguraDeRegerar));
    botoes->addWidget(sair);
    botoes->addStretch(1);
    auto* coluna = new QVBoxLayout(&dialogo);
    coluna->setContentsMargins(0, coluna->contentsMargins().top(), 0, coluna->contentsMargins().bottom());
    texto->setContentsMargins(largura(kEsquerdaDeRegerar), 0, largura(kEsquerdaDeRegerar), 0);
    coluna->addLayout(texto);
    coluna->addLayout(botoes);
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace general_balance::ui
