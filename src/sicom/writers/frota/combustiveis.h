// Fuels and lubricants in the court's codes, and the month's commitments that bought them, which both fleet files
// report as their record 20.
#pragma once

#include "sicom/generation/arquivo.h"

namespace sicom {

class Remessa;

// The product's kind: 01 fuel, 02 lubricant.
inline constexpr char kCombustivel[] = "C";
inline constexpr char kLubrificante[] = "L";

// The stock's monthly balance words lubricants otherwise than the vehicles and the year's balance do, and the court's
// files have always been reconciled so.
enum class Leitura { Veiculos, EstoqueDoMes };

// The court's type of a product of CADEST (TIPOPRO, TIPOCOMB, DISC1); empty when there is none.
QString TipoDoCombustivel(const QString& tipopro, const QString& tipocomb, const QString& descricao,
                          Leitura leitura = Leitura::Veiculos);

// "01" for a fuel, "02" for a lubricant, else empty.
QString TipoDeGasto(const QString& tipopro);

// Record 20: the month's commitments of elements 3.3.90.30.01 to .03, then `brancos`.
void EscreveEmpenhosDeCombustivel(Remessa& remessa, Arquivo& arquivo, int brancos);

} // namespace sicom
