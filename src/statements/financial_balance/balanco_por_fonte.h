// Quadro B of the financial balance (Anexo 13B): revenue and its deductions by resource source, for two years.
#pragma once

#include "platform/table/table.h"
#include "statements/frame/contexto.h"

namespace statements {

class TdmPCASPBalFinanceiro13B {
public:
    TdmPCASPBalFinanceiro13B(const Ambiente& ambiente, Parametros parametros)
        : ambiente_(ambiente), parametros_(std::move(parametros)) {}

    // GRUPO, N1, NOME1, N2, NOME2, SIGLA, and VAREC, DEDUCAO and SALDO, each with its twin that ends in _ANT.
    // The codes lose their leading zeros.
    Table Carregar() const;
    void Imprimir(const Table& linhas) const;

private:
    Ambiente ambiente_;
    Parametros parametros_;
};

} // namespace statements
