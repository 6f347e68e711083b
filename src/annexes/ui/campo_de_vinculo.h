// The resource link of a print: its group and code, each checked on leaving it (a link that no row begins with says so
// and opens the tree of links), the names of both, and the tree behind a button.
#pragma once

#include "annexes/vinculo.h"

#include <QWidget>

class QLabel;
class TDM;

namespace ui {
class MaskedEdit;
}

namespace annexes {

class CampoDeVinculo : public QWidget {
    Q_OBJECT

public:
    // The names of the two boxes, by which the screens have always known them.
    CampoDeVinculo(TDM& dm, const QString& nomeDoGrupo, const QString& nomeDoCodigo, QWidget* parent = nullptr);

    // Blank parts stay blank.
    Vinculo GetVinculo() const;
    void Limpa();

private:
    void AoSairDoGrupo();
    void AoSairDoCodigo();
    void Pesquisa();

    TDM& dm_;
    ui::MaskedEdit* grupo_;
    ui::MaskedEdit* codigo_;
    QLabel* nomeGrupo_;
    QLabel* nomeCodigo_;
};

} // namespace annexes
