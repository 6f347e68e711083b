// The typing set of annex 12 (the financial balance): the revenue and deductions of the year before by source of
// funds, kept in BGMS_XML12_ANEXO rather than in a stored document, and written to it at each row that is posted, so
// that a row typed and left stays though the program ends before "Salvar".
#pragma once

#include "general_balance/chaves.h"
#include "platform/table/table_model.h"

#include <set>

class TDM;

namespace general_balance {

class DigitacaoDoAnexo12 {
public:
    // A source typed that FONCODIGO does not hold is emptied at once, and the balance follows what is typed.
    DigitacaoDoAnexo12(TDM& dm, const ChavesDoBalanco& chaves);

    // The rows of the year before, of the run's entity for an isolated balance, by source; what was not posted goes.
    void Abre();
    TableModel& Modelo() { return modelo_; }

    // A new row at the end, of the run's entity and the year before, written when it is posted; the row being typed is
    // posted first. Its index.
    int NovaLinha();
    // Writes the row as it was left: a new one under the next CODIGO, another over its own. A new row left with
    // nothing typed is dropped (true) rather than written. Raises when the books refuse it, and the row keeps what was
    // typed.
    bool Posta(int linha);
    // Deletes the row from the table at once.
    void Exclui(int linha);
    // Whether a row holds what was typed and not yet posted (a new row with nothing typed holds nothing).
    bool Pendente() const;
    // Writes the row being typed, as leaving the set does.
    void PostaTudo() { EscrevePendentes(); }

    // The source itself, or empty when FONCODIGO does not hold it.
    QString FonteConhecida(const QString& fonte) const;

private:
    void Acompanha(int de, int ate);
    bool Pendente(int linha) const;
    // Writes each pending row, a new one left with nothing typed dropped (true when one was).
    bool EscrevePendentes();
    void Escreve(int linha);

    TDM& dm_;
    const ChavesDoBalanco& chaves_;
    TableModel modelo_;
    std::set<QString> fontes_;
};

} // namespace general_balance
