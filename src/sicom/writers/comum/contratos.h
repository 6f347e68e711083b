// The contracts that commitments point to, as the court identifies them.
#pragma once

#include "platform/db/row.h"
#include "platform/db/sql.h"
#include "sicom/generation/campo.h"

#include <QHash>

namespace sicom {

class Remessa;

struct Contrato {
    QString unidade; // Its court code; empty when there is none.
    QString numero;
    QString ano;
    std::optional<QString> assunto;
    QDate assinatura;
    bool enviado = false; // False for what the court does not count as a contract, going by its debit account.

    // Unit 2, number 20, year 4, and the kind of agreement, which is always 1.
    Campo Campos() const;
};

// The number that goes to the court, from the columns ENVIO_PADRAO_TCE, CONTRATONUM and CODIGO of CONTRATOS.
QString LeNumeroDoContrato(const db::Row& row);

// Asked for with Remessa::Compartilhado.
class Contratos {
public:
    explicit Contratos(Remessa& remessa);

    // By CONTRATOS.CODIGO, trailing blanks aside as SQL compares it, so that it finds what a join finds; null when
    // there is none.
    const Contrato* Busca(const QString& codigo) const;

private:
    QHash<QString, Contrato> porCodigo_;
};

} // namespace sicom
