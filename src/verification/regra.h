// The checks of single codes are rows of one table: for an operation such as VALIDA_FUNCAO, the state and the
// exercises that a row covers, how a blank code fares, how the code is read, and the set that the court accepts,
// written as the court writes it. The first row that covers the client decides.
#pragma once

#include "verification/codigos.h"

#include <span>

namespace verification {

// Besides state and exercise, what a row may ask of the client.
enum class Quando {
    Sempre,
    PlanoPadrao,     // the chart follows the national standard
    ClienteEspecial, // the one customer of Videvudu_DurivuRazazOZ
};

enum class Branco {
    Converte,       // a blank code is read like any other, and so raises
    RecusaVazio,    // an empty text is refused; blanks are read, and raise
    RecusaEmBranco, // a code blank after trimming (or without digits, when only digits count) is refused
};

enum class Leitura {
    ComoPassado, // a 32-bit whole number, blanks before it allowed and after it not
    Longo,       // the same, up to 64 bits
    Aparado,     // trimmed, then read
    SoDigitos,   // the digits alone
    Texto,       // compared as text, exactly as passed
    TextoAparado,
};

// Every code, without reading it.
inline constexpr const char kTodos[] = "*";
// No code, without reading it.
inline constexpr const char kNenhum[] = "";

struct Regra;
// A rule that the columns cannot say. It gets the code and the row's accepted set, and answers.
using Peculiar = bool (*)(const Regra& regra, const Codigos& aceitos, const QString& codigo, int exercicio);

struct Regra {
    const char* operacao;
    const char* uf; // "*": every state that no row above names
    int de;
    int ate;
    Quando quando;
    Branco branco;
    Leitura leitura;
    const char* aceitos;         // kTodos, kNenhum, "1-28, 99", or for texts "0000, 0040"
    const char* retira = "";     // taken out of `aceitos`
    const char* acrescenta = ""; // added to it
    bool ambos = false;          // then each code beginning with 1 also with 2, as of previous exercises' resources
    const char* soPrimeiro = ""; // codes that exist with the first digit 1 alone
    qint64 multiplo = 1;         // the lists of MT are written in thousands
    Peculiar peculiar = nullptr;
};

constexpr int kSempre = 9999;

struct Cliente {
    QString uf;
    int exercicio;
    bool planoPadrao;
    bool especial;
};

std::span<const Regra> Regras();
// The set of a row, as it is compared.
const Codigos& Aceitos(const Regra& regra);
// The row that decides for the client; null when none does.
const Regra* RegraDe(const char* operacao, const Cliente& cliente);
// The answer of the deciding row; true when there is none.
bool Verifica(const char* operacao, const Cliente& cliente, const QString& codigo);

} // namespace verification
