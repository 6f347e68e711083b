// How a process's last session priced it, read from its status rows: the whole process, a lot or an item, as the
// criterion of judgement has it; and a bidder's final price in that same form.
#pragma once

#include "sicom/writers/licitacoes/processos.h"

namespace db {
class Row;
}

namespace sicom::licitacoes {

// A status row of a session: what one of its entries priced.
struct Situacao {
    int itemp = 0;
    std::optional<int> item;
    QString lote;
};

// Fills the process's priced rows from its last session's status rows. The items must be loaded.
void Cota(Processo& processo, const std::vector<Situacao>& situacoes);

// A bidder's last price, in the form of what it priced; null where the status row fits no form or names no item.
std::optional<Proposta> Propoe(const Processo& processo, const Situacao& situacao, const QString& descricaoDoLote,
                               const db::Row& row);

} // namespace sicom::licitacoes
