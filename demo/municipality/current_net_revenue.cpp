// ANEXO_RREO_03 of December: the current net revenue of the twelve months, computed and stored by the fiscal report
// of the national layout itself, so that whatever reads the stored rows finds the program's own figures.
#include "demo/municipality/general_balance.h"
#include "fiscal_reports/rreo3/anexo3.h"
#include "platform/base/progress.h"

namespace demo {

void GuardaReceitaCorrenteLiquida(Books& books) {
    Progress semAviso;
    fiscal_reports::rreo3::GravaAnexo3DeDezembro(books.Database(), semAviso);
}

} // namespace demo
