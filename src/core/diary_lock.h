// The dates up to which an entity's books are closed to the suite's programs.
//
// Lift a lock, change the ledger and restore the lock inside one Transaction: then no failure leaves it lifted.
#pragma once

#include <QDate>

namespace db {
class Connection;
}

enum class Trava {
    Diario,      // "TDO": TABEMPRESA.TRAVADIARIO
    Lancamentos, // "TRA": TABEMPRESA.TRAVA
};

// The missing date when the diary is not locked or there is no such entity.
QDate RetornaTravaDiarioEntidade(db::Connection& conexao, int empresa);

void DestravaEntidade(db::Connection& conexao, Trava trava, int empresa);

// Does nothing for a missing date, or when the entity is by now locked up to a later one.
void RestauraTravaEntidade(db::Connection& conexao, Trava trava, int empresa, QDate data);
