// The bimester that holds the run's month, from 1 January to its last day, as the RREO jobs compute it.
#pragma once

#include "bench/job.h"

#include <QDate>

namespace bench {

struct Bimestre {
    int numero; // 1 to 6
    QDate inicio;
    QDate fim;
};

Bimestre BimestreDoMes(const Run& run);

} // namespace bench
