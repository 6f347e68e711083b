// The fiscal reports' parameters on the caller's connection: who signs (PARAMRELATORIO, row 1), and the budget
// (PARAMORC) and education (PARAMEDU) settings as rows for the module that asks.
#pragma once

#include "platform/table/table.h"

#include <array>

class TDM;

namespace db {
class Connection;
}

namespace fiscal_reports {

struct Assinante {
    bool assina = false; // ASSINAn is "S"; a lower-case "s" does not sign
    QString nome;
    QString cargo;
    QString cpf; // the third signer's is CPF13
};

using CincoAssinantes = std::array<Assinante, 5>;

// The client of the books, from CADCLI: the exercise, the state and the name.
struct Cliente {
    int ano = 0;
    QString uf;
    QString nome;
};
Cliente LeCliente(db::Connection& conexao);

// Raises an Error for a bimester other than 1 to 6 or a divisor below 1.
void ConfereBimestreEDivisor(int bimestre, int divisor);
// Says why, through `dm`, and answers false for a reference month other than 1 to 12 or a divisor below 1.
bool MesEDivisorValidos(TDM& dm, int mes, int divisor);
// Whether a database of earlier books answers.
bool Responde(db::Connection& conexao);

class ParametrosSTN {
public:
    explicit ParametrosSTN(db::Connection& conexao) : conexao_(conexao) {}

    // Read on first use. Without row 1 nobody signs.
    const CincoAssinantes& Assinantes();
    Table ParametrosOrcamento() const;
    Table ParametrosEducacao() const;

private:
    db::Connection& conexao_;
    std::optional<CincoAssinantes> assinantes_;
};

} // namespace fiscal_reports
