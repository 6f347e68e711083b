// The main window's side bar: four groups of buttons, and "Sair" at its foot.
#pragma once

#include "app/screens.h"

#include <QFrame>

#include <map>

class QPushButton;
class QVBoxLayout;

class BarraLateral : public QFrame {
    Q_OBJECT

public:
    BarraLateral(std::vector<ItemDoMenu> itens, QWidget* parent = nullptr);

    // Highlights the button of the screen that is open; null for none.
    void Destaca(const ItemDoMenu* aberto);

signals:
    // The item lives as long as the bar.
    void Escolhido(const ItemDoMenu& item);
    void SairPedido();

private:
    void AdicionaGrupo(GrupoDoMenu grupo, const QString& titulo, QVBoxLayout* layout);

    const std::vector<ItemDoMenu> itens_;
    std::map<const ItemDoMenu*, QPushButton*> botoes_;
};
