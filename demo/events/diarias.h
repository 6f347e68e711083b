// Daily allowances: a servant's travel, committed on an allowance sheet (3.3.90.14), liquidated on the request that the
// suite keeps beside the commitment, and paid before the journey.
#pragma once

#include "demo/events/pagamento.h"

namespace demo {

struct Viagem {
    QString destino;
    QString uf;
    QDate saida;
    QDate chegada;
    QString finalidade;
    int diarias = 1;
};

struct NovaDiaria {
    QDate data;
    FichaDespesa ficha;
    Currency valor;
    int servidor = 0; // DESFOR.CODIF of a person
    Viagem viagem;
};

// From 2020 on the request is ADIANT_SOLICITACAO with its journey and days, named by the liquidation; until 2019 it
// was TCMCE_DIARIA, named by the commitment.
Pagamento ConcederDiarias(Books& books, const NovaDiaria& nova);

} // namespace demo
