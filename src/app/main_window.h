// The main window: the side bar, the area in which one child screen at a time is open, and the status bar.
#pragma once

#include "app/screens.h"

#include <QMainWindow>

class BarraLateral;
class QStackedWidget;

class TFrmPrincipal : public QMainWindow {
    Q_OBJECT

public:
    TFrmPrincipal(TDM& dm, std::vector<ItemDoMenu> itens);

    // Null when none is open.
    ui::Screen* FilhaAtiva() const { return filha_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void MontaBarraDeStatus();
    void Abre(const ItemDoMenu& item);
    void AbreFilha(const ItemDoMenu& item);
    // False when the screen refuses to close.
    bool FechaFilha();
    void DescartaFilha();
    void Sair();

    TDM& dm_;
    BarraLateral* barra_;
    QStackedWidget* area_;
    ui::Screen* filha_ = nullptr;
    const ItemDoMenu* itemDaFilha_ = nullptr;
};
