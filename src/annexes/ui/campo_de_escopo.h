// The entity scope of a print: "Consolidado", "Entidade" with its entity field, or "Grupo" with its group field. The
// stand-alone reports' dialogs share it.
#pragma once

#include "annexes/despacho.h"

#include <QGroupBox>

class QButtonGroup;
class TDM;

namespace ui {
class Editor;
}

namespace annexes {

class CampoDeEscopo : public QGroupBox {
    Q_OBJECT

public:
    // The codes looked up ("Pesquisa Entidades", "Entidades Contábeis Grupo") and named, or only typed.
    enum class Codigos { Pesquisados, Digitados };

    CampoDeEscopo(TDM& dm, const QString& titulo, Codigos codigos = Codigos::Pesquisados, QWidget* parent = nullptr);

    // The looked-up codes' names read "???" until a code is looked up or the field is left.
    void MostraIncognitaAteSair();

    // "Consolidado", "Entidade" or "Grupo".
    QString Escopo() const;
    // Into a selection: "Escopo", and "Empresa" or "Grupo" as typed, for the scope chosen.
    void Preenche(Selecao& selecao) const;

private:
    void AoTrocar();

    QButtonGroup* opcoes_;
    QWidget* painelEmpresa_;
    QWidget* painelGrupo_;
    ui::Editor* empresa_;
    ui::Editor* grupo_;
};

} // namespace annexes
