// The two tables of unpaid commitments carried from earlier years (restos a pagar) that go with the budget balance.
#pragma once

#include "platform/table/table.h"
#include "statements/frame/contexto.h"

namespace statements {

// Each has ORDEM, GRUPO, CODIGO, NOME and the values ANTERIORES, ANTERIOR, LIQUIDADOS, PAGOS, CANCELADOS and SALDO.
struct QuadrosDeRestos {
    Table naoProcessados;
    Table processados;         // With those carried as not processed and liquidated since.
    bool fechaEmJunho = false; // A pension fund's half-year balance.
};

// Which inscriptions column ANTERIOR shows; the earlier ones are in ANTERIORES.
enum class Inscricao { DoExercicioAnterior, DoExercicio };

class TPCASP_RESTOS_APAGAR {
public:
    static QuadrosDeRestos GeraQuadro(const Contexto& contexto, Inscricao inscricao);
};

} // namespace statements
