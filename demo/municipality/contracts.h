// The prefecture's contracts as the contracts area registers them, for the areas that sign contracts of their own.
#pragma once

#include "demo/events/empenho.h"
#include "demo/year.h"

namespace demo {

struct NovoContrato {
    int numero; // 31 is contract 0031 of the year
    QDate assinatura;
    QDate fim;
    Currency valor;
    int credor;
    QString objeto;
    QString modalidade;
    QString tipo = "02"; // TIPOCO: 01 works, 02 services.
    // The bidding it came from; a process of its own number when empty.
    std::optional<int> numlic;
    QString processo;
    QString inciso; // The court's code of the legal basis of a waiver or an unenforceability: 79 for art. 25 caput.
};

// The contract's row with its signer, in the unit of works. Its value is posted by `LancarContrato`.
Contrato InserirContrato(Year& year, const NovoContrato& novo);

struct NovoAditamento {
    QString termo; // "00000/00" for a cancellation, which has no signer
    QDate data;
    QString historico;
    QString tipoTce;
    Currency valor;
    QDate encerramento;
};

// Registers the amendment with its signer and posts a change of value.
void Aditar(Year& year, const Contrato& contrato, const NovoAditamento& novo);

} // namespace demo
