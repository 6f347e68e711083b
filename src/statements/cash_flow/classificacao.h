// The one change that the cash flow makes to the books: payments of carried commitments that were posted without an
// expense category or function take those of their commitment, so that they fall into a line.
#pragma once

#include "statements/frame/contexto.h"

namespace statements {

// A ledger row that lacks its codes, with the commitment that it pays: its number as the ledger writes it.
struct PagamentoSemCodigos {
    qint64 sequencia;
    int empresa;
    QString ano;
    QString numero;
};

// Both ways lift the diary locks meanwhile. A code that an entry already has is never erased, and a failure or a
// cancel leaves the ledger and the locks as they were.
class ClassificacaoDosPagamentos {
public:
    explicit ClassificacaoDosPagamentos(const Contexto& contexto);

    // In RO it is the year's own liquidations and payments that lack their codes, which one UPDATE takes from their
    // budget sheets; that needs no reading of the ledger before it.
    bool PelasFichas() const { return pelasFichas_; }
    void CompletaPelasFichas() const;

    // Elsewhere, the ledger rows that CompletaPelosEmpenhos completes, for the pass over the ledger to pick out on its
    // way: the payments of carried commitments without their codes, of the context's entities that are not
    // incorporated.
    db::Condition SemCodigos() const;
    // Does nothing without payments: no transaction and no lock lifted. Gives whether it wrote to some of them, whose
    // new codes then move them to other lines.
    bool CompletaPelosEmpenhos(const std::vector<PagamentoSemCodigos>& pagamentos) const;

private:
    const Contexto& contexto_;
    bool pelasFichas_;
    bool pelasEmissoes_ = false; // SP, when its own table of commitments has rows.
    std::vector<int> naoIncorporadas_;
};

} // namespace statements
