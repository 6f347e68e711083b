// Where reports go, and who answers what printing asks: the preview and its dialogs in the program, files in the
// benchmark, a recorder in tests. TDM holds one.
#pragma once

#include "core/print/stored_layouts.h"

#include <optional>
#include <vector>

// Calls may come from any thread, and return once the user is done.
class Impressora {
public:
    virtual ~Impressora() = default;

    virtual void Imprime(TDM& dm, const Relatorio& relatorio) = 0;
    // Nothing when the user picks none.
    virtual std::optional<LayoutGuardado> EscolheLayout(const std::vector<LayoutGuardado>& layouts) = 0;
    virtual void DefineAssinaturas(TDM& dm, int entidade) = 0;
};
