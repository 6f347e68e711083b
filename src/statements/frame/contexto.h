// What a statement is computed from: one year's books, some of their entities and a span of days.
#pragma once

#include "core/dm.h"
#include "core/entities.h"
#include "platform/base/progress.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"
#include "statements/frame/parametros.h"

namespace statements {

class RazaoCompartilhado;
class TDmNotaSigla;

// Where a statement runs: {dm, progress} on the open year, {dm, progress, nullptr, conexao, ano} on a closed one.
// The year's own figures come from `livros`. Notes, layouts and BALANCOANTERIOR always come from dm.Conexao().
struct Ambiente {
    TDM& dm;
    Progress& progress;
    const TDmNotaSigla* notaSigla = nullptr; // Without it the lines get no note markers.
    db::Connection& livros = dm.Conexao();
    int exercicio = dm.Exercicio();
    // A run that computes several statements of the same books lends them one read of the ledger.
    RazaoCompartilhado* razao = nullptr;

    // Whether these books code their revenue by the rules in force from 2018.
    bool UtilizaRegras2018() const { return dm.UtilizaRegrasPCASP2018() && exercicio >= 2018; }
};

struct Contexto : Ambiente {
    Entidades entidades;
    Period periodo;
    bool excluiIntra = false;
};

// The budget balance words the messages about groups in its own way.
enum class AvisosDeGrupo { Usuais, DoBalancoOrcamentario };

// The period runs from 1 January. A group that is missing or empty gives the consolidated figures, after a message.
// Raises for a code that is not a number.
Contexto MontaContexto(const Ambiente& ambiente, const Parametros& parametros,
                       AvisosDeGrupo avisos = AvisosDeGrupo::Usuais);

} // namespace statements
