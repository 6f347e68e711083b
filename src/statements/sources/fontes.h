// The registers of resource sources (fontes de recurso), read once.
#pragma once

#include "platform/db/connection.h"

#include <map>

namespace statements {

// As a sheet or a ledger entry carries them; empty when it has none.
struct CodigosDaFonte {
    QString grupo;    // FONGRUPO
    QString codigo;   // FONCODIGO
    QString vinculo;  // VINGRUPO
    QString detalhe;  // FONRO
    QString nacional; // FONTE_STN
};

// From the columns FONGRUPO, FONCODIGO, VINGRUPO and FONRO.
CodigosDaFonte LeCodigosDaFonte(const db::Row& row);

// A level of a statement's line.
struct Nivel {
    QString codigo;
    QString nome;

    bool operator==(const Nivel&) const = default;
    friend bool operator<(const Nivel& a, const Nivel& b) {
        return std::tie(a.codigo, a.nome) < std::tie(b.codigo, b.nome);
    }
};

// A level whose code is in no register is empty, the code included.
struct Fonte {
    Nivel grupo;
    Nivel codigo;
    Nivel vinculo;
    Nivel detalhe;
    bool vinculada = false;
    QString grupoVinculado; // "ED", "SD"...
    QString codigoTce;
};

class Fontes {
public:
    explicit Fontes(db::Connection& conexao);

    Fonte Busca(const CodigosDaFonte& codigos) const;
    // "0" when there is none.
    QString PrimeiroGrupo() const;
    // Whether every source code says if it is bound or ordinary.
    bool TodasMarcadas() const { return todasMarcadas_; }

private:
    std::map<QString, QString> grupos_;
    std::map<QString, QString> vinculos_;
    std::map<QString, QString> detalhes_;
    std::map<QString, Fonte> codigos_;
    bool todasMarcadas_ = true;
};

// The names of a register by code, from a query of those two columns.
std::map<QString, QString> LeNomes(db::Connection& conexao, const db::Sql& consulta);

} // namespace statements
