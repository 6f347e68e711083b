// The search of commitments from which sub-annex VIII's advance is chosen: each filter the user filled becomes one
// condition, with what was typed bound.
#pragma once

#include "platform/db/sql.h"
#include "platform/table/table.h"

#include <QDate>

#include <optional>

namespace db {
class Connection;
}

namespace annexes {

struct FiltroDeEmpenhos {
    QString tipo;      // "AD"
    QString numero;    // the commitment's number
    QString licitacao; // part of the bidding process, "999999/99"
    QString contrato;  // part of the contract, "9999/99"
    QString historico; // part of the description
    QDate de;
    QDate ate;
    std::optional<int> empresa;
    QString funcional;  // "99.999.9999.9999.9999" as typed: a blank matches any character
    QString categoria;  // "9.9.99.99.99" as typed
    QString fornecedor; // words of the supplier's name, split at ";"
    QString documento;  // the supplier's CPF or CNPJ
    bool pagos = false;
    bool aPagar = false;
    bool liquidados = false;
    bool aLiquidar = false;
    bool orcamentaria = false;
    bool restos = false;
    bool extras = false;
};

db::Condition CondicaoDeEmpenhos(const FiltroDeEmpenhos& filtro);
// Every column the search shows (NEMPG, TPEM, EMPRESA, PROC, NUMPED, AJUSTE_AUDESP, FICHA, DATAE, NOME, VADEM, VAPAG,
// ANULA, VALIQ, DTPAG, DESCO, CODLO, CFPRO, CATEC, ORDCRE, PKEMP, BALCO, CODIF, the link and the sources, CONVENIO,
// CONTRATO, HISTORICO, BALCO_DEBITO, BALCO_CREDITO, LICMOD, OBS_DIVERSAS) and the bidding's modality; the newest
// first.
Table PesquisaEmpenhos(db::Connection& conexao, const FiltroDeEmpenhos& filtro);

// How many commitments the search finds and what they sum to.
struct TotaisDeEmpenhos {
    int quantidade = 0;
    Currency vadem;
    Currency vapag;
    Currency valiq;
};
TotaisDeEmpenhos TotalizaEmpenhos(db::Connection& conexao, const FiltroDeEmpenhos& filtro);

} // namespace annexes
