// The lines of the month's journal, each with what the detail of its information type reads: its budget codes,
// documents, extra-budget codes, bank account and the two ends of a transfer between accounts.
#pragma once

#include "platform/values/currency.h"
#include "platform/values/value.h"
#include "sicom/writers/comum/conta_bancaria.h"

#include <QDate>

#include <functional>
#include <optional>

namespace sicom {

class Remessa;

namespace diario {

// The two ends of a transfer between accounts, which a line of type 15 names by its key, as the court identifies them.
struct Transferencia {
    Value unidadeOrigem;
    ContaBancaria origem;
    Value unidadeDestino;
    ContaBancaria destino;
    Value fongrupo;
    Value foncodigo;
    Value vingrupo;
};

// One line of the journal, with what the detail of each information type reads.
struct Linha {
    Value controle;
    QDate data;
    std::optional<int> ie;
    QString historico;
    QString informacao; // The court file that explains it, "00" for none.
    QString chaveTce;
    Value grupo;
    QString evento;
    QString balco;
    bool noPlano = false;
    int isf = 0;
    Currency debito;
    Currency credito;

    Value orgao, uo, codre, programa, funcao, subfuncao, projativ, catec, ndoc, dtref, numliq, dataXml, numliqa,
        ndocTipo, nrExtra, ordpgseq, contrato, anoContrato, credor;
    Value tipoExtra, subtipoExtra, desdobraExtra;
    ContaBancaria banco;
    const Transferencia* transferencia = nullptr;
};

// Each line is handed to `soma` as it comes, so that a month of the capital's journal is never held whole.
void LeLinhas(Remessa& remessa, const std::function<void(const Linha&)>& soma);

} // namespace diario
} // namespace sicom
