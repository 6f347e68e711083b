// A creditor, bidder or other person of DESFOR, in the court's codes.
#pragma once

#include "platform/db/row.h"
#include "platform/db/sql.h"

namespace sicom {

enum class TipoCredor { Desconhecido = 0, PessoaFisica = 1, PessoaJuridica = 2, Estrangeiro = 3 };

struct Credor {
    QString nome;
    TipoCredor tipo = TipoCredor::Desconhecido;
    QString documento;        // As stored, punctuation included; a foreigner's own document.
    std::optional<int> porte; // Null for a size that the court does not know.

    int CodigoDoTipo() const { return static_cast<int>(tipo); }
};

// The columns that LeCredor reads, for a query that joins DESFOR as C.
db::Sql ColunasDoCredor();
Credor LeCredor(const db::Row& row);

} // namespace sicom
