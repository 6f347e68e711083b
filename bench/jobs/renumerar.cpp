// "Acerto Seq.Contábil" for one month. The demo's numbers run by date alone, so nearly every line gets a new one.

#include "bench/job.h"
#include "sicom/settings/sequencial/num_contabil.h"

namespace bench {

Findings Renumerar(const Run& run) {
    sicom::TDmNumContabil(run.dm).AcertaSequenciaContabil(run.entity, run.month, run.progress);
    return {};
}

} // namespace bench
