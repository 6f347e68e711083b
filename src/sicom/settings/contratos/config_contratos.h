// How each contract is named in the court's contract file, and in which month it goes: ENVIO_PADRAO_TCE "C" sends
// the contract's code, anything else its detailed number; DTENVIO_TCE puts it in that month's file.
#pragma once

#include "platform/table/table_model.h"

#include <QDate>

#include <optional>

class TDM;

namespace sicom {

// What the user narrows the list by; each given part must hold.
struct FiltroDeContratos {
    QString codigo;   // contained in the code; of a masked "12  /", the digits on each side of the "/"
    QDate assinatura; // the signature date
    QString objeto;   // contained in the object, in any case
    QString numero;   // the detailed number, as typed
    std::optional<int> empresa;
    // Running on that day, by the contract's own validity or by one of its amendments'.
    QDate ativoEm;
};

class ConfiguracaoDeContratos {
public:
    // Reads every contract.
    explicit ConfiguracaoDeContratos(TDM& dm);

    TableModel& Linhas() { return linhas_; }
    static bool EnviaCodigo(const Row& contrato);

    // Reads the amendments once for a validity date.
    Table::Predicate Filtro(const FiltroDeContratos& filtro) const;

    // Between the code and the detailed number. Pending until Confirma.
    void Alterna(int linha);
    // Writes every pending change in one transaction; a refusal raises, writes nothing and keeps them pending. A send
    // date outside the exercise, which puts the contract in none of the year's files, is refused first with the row
    // (LinhaRecusada).
    void Confirma();

private:
    TDM& dm_;
    TableModel linhas_;
};

} // namespace sicom
