// What the trial balance's checks found, as the jobs that run them count it.
#pragma once

#include "bench/job.h"

#include <QStringList>

namespace bench {

// The blocking findings of a report of the trial balance's checks are the errors, the others the warnings.
Findings AchadosDoBalancete(const QStringList& relatorio);

} // namespace bench
