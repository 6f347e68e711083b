// The fields that the files write as the user typed them, in a register or a grid of the settings, written as the
// files write them. What a file would refuse is refused before it is stored, by these same functions.
#pragma once

#include "platform/table/row.h"
#include "sicom/generation/campo.h"

#include <vector>

namespace sicom {

// Every typed amount: the balances and movements of DIC, the complements of DCL, the original and taken-over values
// of RSP.
Campo ValorDigitado(const Value& valor);
// The court's code of an organ or a unit: of an entity and its type in ORGAO, of a unit in UOC, of the origin of a
// taken-over commitment in RSP.
Campo CodigoDigitado(const Value& codigo);
// EXT's and AEX's subtype of an extra-budget account and its breakdown.
Campo SubtipoDaExtra(const Value& subtipo);
Campo DesdobramentoDaExtra(const Value& desdobramento);
// The registration of a legal officer with the bar, in UOC.
Campo OabDoResponsavel(const Value& oab);
// The authorising law of a debt: its number and its year.
Campo LeiDaDivida(const Value& numero, QDate data);

// Refuses, on `campo`, a value that the file would not take as `escrito` shows: the message names the box by its
// `rotulo`, the value as `mostrado` and the file.
void ExigeQueCaiba(const Campo& escrito, const QString& campo, const QString& mostrado, const QString& rotulo,
                   const QString& arquivo);

struct ValorDoArquivo {
    QString campo;
    QString rotulo; // of its box
};
// The same for amounts of the row.
void ExigeValoresQueCaibam(const Row& linha, const QString& arquivo, const std::vector<ValorDoArquivo>& valores);

} // namespace sicom
