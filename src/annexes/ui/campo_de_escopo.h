// The entity scope of a print: "Consolidado", "Entidade" with its entity field, or "Grupo" with its group field. The
// stand-alone reports' dialogs share it.
#pragma once

#include "annexes/despacho.h"

#include <QGroupBox>

class CampoEntidade;
class QButtonGroup;
class TDM;

namespace annexes {

class CampoDeEscopo : public QGroupBox {
    Q_OBJECT

public:
    CampoDeEscopo(TDM& dm, const QString& titulo, QWidget* parent = nullptr);

    // "Consolidado", "Entidade" or "Grupo".
    QString Escopo() const;
    // Into a selection: "Escopo", and "Empresa" or "Grupo" as typed, for the scope chosen.
    void Preenche(Selecao& selecao) const;

private:
    void AoTrocar();

    QButtonGroup* opcoes_;
    QWidget* painelEmpresa_;
    QWidget* painelGrupo_;
    CampoEntidade* empresa_;
    CampoEntidade* grupo_;
};

} // namespace annexes
