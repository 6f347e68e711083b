// The update's blocks as rows: which state and exercises each serves, its steps, and the message of its failure.
#pragma once

#include "verification/fontes/gravador.h"
#include "verification/fontes/listas.h"

#include <limits>
#include <span>

namespace db {
class Connection;
}

namespace verification::fontes {

struct Exercicios {
    int de = 0;
    int ate = std::numeric_limits<int>::max();

    bool Contem(int ano) const { return ano >= de && ano <= ate; }
};
constexpr Exercicios Desde(int ano) {
    return {ano};
}
constexpr Exercicios Ate(int ano) {
    return {0, ano};
}
constexpr Exercicios So(int ano) {
    return {ano, ano};
}
constexpr Exercicios Entre(int de, int ate) {
    return {de, ate};
}

// A step runs while its marker query gives fewer rows than `linhas`: with the default, while the row is missing.
struct Marcador {
    const char* sql = nullptr; // None: the step always runs.
    int linhas = 1;
};

struct Execucao;
struct Passo;

// Writes the rows that a step builds from its list, where the court's table derives them from others.
using Gerador = void (*)(Execucao& execucao, const Passo& passo);

// One list of the block's file written into one table.
struct Passo {
    Exercicios exercicios;
    Marcador marcador;
    Tabela tabela;
    Modo modo;
    const char* lista;
    Gerador gerador = nullptr; // None: the list's rows as they stand.
};

// What a block's steps work with.
struct Execucao {
    db::Connection& conexao;
    int ano;
    const Listas& listas;
    Gravador& gravador;

    bool Falta(const Marcador& marcador);
    void Grava(const Passo& passo);
};

struct Bloco {
    const char* uf; // Null for every state.
    Exercicios exercicios;
    const char* arquivo;
    std::span<const Passo> passos;
    // What the block's failure shows before the database's words, %1 standing for the exercise. Null where a
    // failure ends the whole update.
    const char* mensagem;
    // A block's own way, where its steps are more than lists into tables. It runs before the steps.
    void (*peculiar)(Execucao&) = nullptr;
};

// In the order in which they run.
std::span<const Bloco> Blocos();

} // namespace verification::fontes
