// The typing set of annex 12 (the financial balance): the revenue and deductions of the year before by source of
// funds, kept in BGMS_XML12_ANEXO rather than in a stored document, and written to it at each row that is posted.
#pragma once

#include "general_balance/chaves.h"
#include "platform/table/table_model.h"

#include <set>

class TDM;

namespace general_balance {

class DigitacaoDoAnexo12 {
public:
    DigitacaoDoAnexo12(TDM& dm, const ChavesDoBalanco& chaves);

    // The rows of the year before, of the run's entity for an isolated balance, by source.
    void Abre();
    TableModel& Modelo() { return modelo_; }

    // Adds and writes a row: the next CODIGO, the run's entity and the year before. A source that FONCODIGO does not
    // hold is left empty. Raises when the books refuse it, and then nothing was written.
    void Insere(const NamedValues& valores);
    // Writes the edits of the rows as one change; a refusal raises and keeps them.
    void Salva();

    // The source itself, or empty when FONCODIGO does not hold it.
    QString FonteConhecida(const QString& fonte) const;

private:
    void Recalcula();

    TDM& dm_;
    const ChavesDoBalanco& chaves_;
    TableModel modelo_;
    std::set<QString> fontes_;
};

} // namespace general_balance
