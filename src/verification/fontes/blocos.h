// The update's blocks as rows: which state and exercises each serves, its steps, and the message of its failure.
#pragma once

#include "platform/base/messages.h"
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

// A step runs while its marker query gives fewer rows than `linhas`: with the default, while the row is missing. A
// count test reads instead the count that its query gives as Q.
struct Marcador {
    const char* sql = nullptr; // None: the step always runs.
    int linhas = 1;
    bool contagem = false;
};
constexpr Marcador Contagem(const char* sql) {
    return {sql, 1, true};
}

struct Execucao;
struct Passo;

// Writes the rows that a step builds from its list, where the court's table derives them from others.
using Gerador = void (*)(Execucao& execucao, const Passo& passo);

// One list of the block's file written into one table; or a test that ends the block; or an action of its own.
struct Passo {
    enum class Tipo { Lista, Teste, Acao };

    Exercicios exercicios;
    Marcador marcador;
    Tabela tabela;
    Modo modo;
    const char* lista;
    Gerador gerador = nullptr; // None: the list's rows as they stand.
    Tipo tipo = Tipo::Lista;
};

// The block goes on only while the marker is missing.
constexpr Passo Teste(Exercicios exercicios, Marcador marcador) {
    return {exercicios, marcador, {}, {}, nullptr, nullptr, Passo::Tipo::Teste};
}
// A clean-up, a renumbering, a message.
constexpr Passo Acao(Exercicios exercicios, Gerador acao) {
    return {exercicios, {}, {}, {}, nullptr, acao, Passo::Tipo::Acao};
}

// What a block's steps work with.
struct Execucao {
    db::Connection& conexao;
    int ano;
    const Listas& listas;
    Gravador& gravador;
    Messages& mensagens;
    int falhasAntes = gravador.Falhas();

    bool Falta(const Marcador& marcador);
    void Grava(const Passo& passo);
    // Shows the block's message of success, unless one of its rows failed.
    void Sucesso(const QString& texto, MessageKind tipo = MessageKind::Information);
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
