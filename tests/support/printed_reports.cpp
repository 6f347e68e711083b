#include "tests/support/printed_reports.h"

#include "core/print/print.h"
#include "platform/base/progress.h"

namespace test {

const report::Document& PrintedReports::Last() const {
    if (documents.empty())
        throw std::logic_error("No report was printed.");
    return documents.back();
}

void PrintedReports::Imprime(TDM& dm, const Relatorio& relatorio) {
    Progress progress;
    KeepPdf(documents.emplace_back(Pagina(dm, relatorio, progress)));
}

std::optional<LayoutGuardado> PrintedReports::EscolheLayout(const std::vector<LayoutGuardado>& layouts) {
    std::optional<LayoutGuardado> chosen;
    for (const LayoutGuardado& layout : layouts) {
        layoutsOffered << layout.nome;
        if (layout.nome == layoutToChoose)
            chosen = layout;
    }
    return chosen;
}

} // namespace test
