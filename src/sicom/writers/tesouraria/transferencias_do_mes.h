// The month's transfers between bank-account details, read once for both files that report them.
#pragma once

#include "sicom/writers/comum/conta_bancaria.h"

#include <vector>

namespace sicom {

class Remessa;

// One end of a transfer: the court's account and the detail's source of funds.
struct PontaDaTransferencia {
    Value orgao;
    Value unidade; // Null when the account has no unit, or the unit no court code.
    ContaBancaria conta;
    Value fongrupo, foncodigo, vingrupo;
    Value foninduso, vincodigo, fonro, fonteStn;
    QString balcoTce;
    QString contaDaSuite;

    QString Fonte() const { return fongrupo.Text() + foncodigo.Text() + vingrupo.Text(); }
    // Organ 2, unit 2, the account's five fields and the source 6.
    Campo Campos() const;
    QStringList Chave() const;
};

struct Transferencia {
    PontaDaTransferencia origem;
    PontaDaTransferencia destino;
    Currency valor;
};

// Asked for with Remessa::Compartilhado: the transfers out of the entity's accounts.
class TransferenciasDoMes {
public:
    explicit TransferenciasDoMes(Remessa& remessa);

    const std::vector<Transferencia>& Todas() const { return transferencias_; }

private:
    std::vector<Transferencia> transferencias_;
};

// Whether two stored values differ as the database compares them: a null differs from nothing.
bool Difere(const Value& a, const Value& b);

} // namespace sicom
