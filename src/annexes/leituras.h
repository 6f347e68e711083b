// The sources that several reports of one print read alike: each is read on first use and kept for the copies of the
// context that asked, so that the two forms of a trial balance, and both systems, read the journal once.
#pragma once

#include "platform/values/currency.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace annexes {

// The court ledger's journal up to the period's end, summed by account, entity, the side of the cut-off day, whether
// it moves in the period and whether it falls in the month or from January to the month.
struct LinhaDoDiario {
    QString balco;
    int empresa = 0;
    bool anterior = false;
    bool movimento = false;
    bool noMes = false;
    bool ateOMes = false;
    Currency debito;
    Currency credito;
};

struct DiarioAgrupado {
    QDate inicio;
    QDate fim;
    int mes = 0;
    std::vector<LinhaDoDiario> linhas;
};

struct Leituras {
    std::optional<DiarioAgrupado> diario;
};

} // namespace annexes
