// The program's Impressora: the preview window, the layout chooser and the signature dialog.
#pragma once

#include "core/print/printer.h"

class ImpressoraDeTela : public Impressora {
public:
    void Imprime(TDM& dm, const Relatorio& relatorio) override;
    std::optional<LayoutGuardado> EscolheLayout(const std::vector<LayoutGuardado>& layouts) override;
    void DefineAssinaturas(TDM& dm, int entidade) override;
};
