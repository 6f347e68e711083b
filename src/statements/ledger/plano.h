// The court's chart of accounts, CONPLA_TCE, read once.
#pragma once

#include "platform/db/connection.h"

#include <map>

namespace statements {

struct Conta {
    QString codigo;
    QString titulo;
    QString isf; // "F" financial or "P" permanent, for the entries that do not say.
    // The codes of its headings at these levels.
    QString n2;
    QString n3;
    QString n4;
    QString n6;
};

class Plano {
public:
    explicit Plano(db::Connection& conexao);

    // Both give null when there is no such account.
    const Conta* Busca(const QString& codigo) const;
    const Conta* Primeira(const QString& prefixo) const;

    // The heading that these first digits of an account name: ("451220100", 4) is account 451200000.
    const Conta* Titulo(const QString& conta, int digitos) const;

private:
    std::map<QString, Conta> contas_;
};

// That heading's code, whether or not the chart has it.
QString CodigoDoNivel(const QString& conta, int digitos);

} // namespace statements
