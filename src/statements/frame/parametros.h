// What a caller asks of a statement: for whom, up to when, and what its pages carry.
#pragma once

#include "core/print/signatures.h"

#include <QDate>
#include <QString>

namespace statements {

enum class TipoBalanco { Isolado, Consolidado, Grupo };

struct Parametros {
    QString mes; // "Dezembro"
    QDate data;  // The period's last day. When it is missing, only 1 January counts.
    TipoBalanco tipoBalanco = TipoBalanco::Consolidado;
    // The codes stay text because the key of a note is cut from them. Outside group mode a blank entity means all.
    QString empresa;
    QString grupo;
    QString descTipoBalanco;
    Assinaturas assinaturas;  // Those who sign, at the foot of every page or once where the statement ends.
    bool notaExpWS = false;   // Hides the explanatory note.
    bool excluiIntra = false; // Leaves out what the entities move among themselves.

    // "Dezembro(31/12/2020)"
    QString Periodo() const;
    // The kind of balance, with a remark when the intra-OFSS accounts are left out.
    QString TipoComIntra() const;
};

} // namespace statements
