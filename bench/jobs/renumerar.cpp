// "Acerto Seq.Contábil" for one month. The demo's numbers run by date alone, so nearly every line gets a new one.

#include "bench/job.h"
#include "platform/base/error.h"
#include "sicom/settings/sequencial/num_contabil.h"

namespace bench {

// The screen's own refusal comes first: a month whose diary is locked has been delivered with its numbers.
Findings Renumerar(const Run& run) {
    sicom::TDmNumContabil numerador(run.dm);
    if (const auto recusa = numerador.ValidaTravas(run.entity, run.month))
        throw Error(*recusa);
    numerador.AcertaSequenciaContabil(run.entity, run.month, run.progress);
    return {};
}

} // namespace bench
