// Stands in for the preview: keeps the pages of every report printed. Every Suite has one, named `printed`.
//
//     ImprimirAnexo(Dm(), 1);
//     EXPECT_EQ(test::LineWith(printed.Last(), "TOTAL"), "TOTAL|1.250,40");
#pragma once

#include "core/print/printer.h"
#include "tests/support/pages.h"

namespace test {

class PrintedReports : public Impressora {
public:
    // Throws when nothing was printed.
    const report::Document& Last() const;

    void Imprime(TDM& dm, const Relatorio& relatorio) override;
    std::optional<LayoutGuardado> EscolheLayout(const std::vector<LayoutGuardado>& layouts) override;
    void DefineAssinaturas(TDM&, int entidade) override { signatureDialogs.push_back(entidade); }

    std::vector<report::Document> documents;
    std::vector<int> signatureDialogs; // the entities for which the dialog was opened
    QStringList layoutsOffered;
    QString layoutToChoose; // none when no layout has this name
};

} // namespace test
