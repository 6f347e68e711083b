// The columns of the pension-contribution annexes VII (the own scheme, RPPS) and VIII (the general scheme, RGPS), as
// TCEMT_ANX_VII and TCEMT_ANX_VIII hold them month by month and per entity, and the running balance of their
// accounts: one description for the fill from the books, the carry-forward, the typing form and the print.
//
// Each of the four groups of insured (education, health, FUNDEB 60 %, the others) holds two running accounts: the
// employer's (1 brought forward + 2 liquidated - 3 paid over = 4 carried) and the employees' (5 + 6 withheld - 7 paid
// over = 8).
#pragma once

#include "platform/values/currency.h"

#include <QString>

#include <array>
#include <vector>

namespace annexes {

enum class Regime { Proprio, Geral };

// TCEMT_ANX_VII for the own scheme, TCEMT_ANX_VIII for the general one.
const char* TabelaDoRegime(Regime regime);

struct GrupoDeSegurados {
    const char* prefixo; // of its columns: ED_VALOR1 to ED_VALOR8
    const char* nome;
    int tipo; // as the configuration tables number it
};

inline constexpr std::array<GrupoDeSegurados, 4> kGruposDeSegurados = {
    {{"ED", "Educação", 1}, {"SA", "Saúde", 2}, {"FU", "Fundeb 60%", 3}, {"DE", "Demais Segurados", 4}}};

// The column of value 1 to 8 of a group: "ED_VALOR4".
QString ColunaDoValor(size_t grupo, int valor);

// What an account still owes at the end of the month.
Currency CalculaSaldoDevedor(Currency anterior, Currency noMes, Currency baixado);

// A balance carried to the next month, with the columns of the three values it is computed from: value 4 of a group
// from values 1 to 3, value 8 from values 5 to 7.
struct SaldoDevedor {
    QString saldo;
    QString anterior;
    QString noMes;
    QString baixado;
};
// The eight of them, group by group.
std::vector<SaldoDevedor> SaldosDevedores();

} // namespace annexes
