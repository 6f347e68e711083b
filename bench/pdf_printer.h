// Prints each report of a job to a numbered PDF in the output folder.
#pragma once

#include "core/print/printer.h"

class Progress;

namespace bench {

class PdfPrinter : public Impressora {
public:
    PdfPrinter(QString folder, Progress& progress) : folder_(std::move(folder)), progress_(progress) {}

    void Imprime(TDM& dm, const Relatorio& relatorio) override;
    std::optional<LayoutGuardado> EscolheLayout(const std::vector<LayoutGuardado>& layouts) override {
        return layouts.front();
    }
    void DefineAssinaturas(TDM& dm, int entidade) override;

private:
    QString folder_;
    Progress& progress_;
    int printed_ = 0;
};

} // namespace bench
