// Quadro B of the financial balance (Anexo 13B): revenue and its deductions by resource source, for two years.
#pragma once

#include "platform/table/table.h"
#include "statements/frame/modulo.h"

namespace statements {

class TdmPCASPBalFinanceiro13B : public ModuloDoDemonstrativo {
public:
    using ModuloDoDemonstrativo::ModuloDoDemonstrativo;

    // GRUPO, N1, NOME1, N2, NOME2, SIGLA, and VAREC, DEDUCAO and SALDO, each with its twin that ends in _ANT.
    // The codes lose their leading zeros.
    Table Carregar() const;
    void Imprimir(const Table& linhas) const;
};

} // namespace statements
