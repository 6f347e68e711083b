// What the general balance of the year needs beyond the books: the annexes that the accountants type, their notes,
// the fiscal report's current net revenue, and investments of the kinds that annex 188 lists by function.
#pragma once

#include "demo/year.h"
#include "platform/table/field.h"
#include "platform/table/row.h"

#include <span>
#include <vector>

namespace demo {

// A commitment of an expense element that the budget law did not foresee, on a sheet opened beside one of its.
struct Investimento {
    const char* acao;     // The functional code of the sheet it stands beside: 04.122.0002.2003
    const char* elemento; // 4.4.90.35
    Currency valor;       // In the small municipality.
    int coluna;           // Of annex 188's group 1: 1 travel, 2 consultancy, 3 special operations, 4 other services.
};

std::span<const Investimento> Investimentos();

// As the accountants leave them for the consolidated balance, "0000", once they have typed and confirmed them.
void GuardaAnexosDigitados(Year& year);
// Those of the FUNDEB and the pension institute, and the court-ordered payments of "0000".
void GuardaAnexosDigitadosDasEntidades(Year& year);

// The six fields that most typed documents begin with, and then the annex's own.
std::vector<::Field> ComCabecalho(std::vector<::Field> proprios);
// Their values on a line: the entity, the annex, "Anexo n - BG", the type, the group and "Grupo n".
NamedValues Cabecalho(int empresa, int anexo, int grupo, int tipo = 3);
// `valores`, then `outros`.
NamedValues Mais(NamedValues valores, const NamedValues& outros);

// December's twelve months, as the fiscal report of the national layout stores them.
void GuardaReceitaCorrenteLiquida(Books& books);

} // namespace demo
