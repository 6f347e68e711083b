// Quadro D of the balance sheet: the financial surplus or deficit by destination of resources, from accounts 82111.
#pragma once

#include "platform/table/table.h"
#include "statements/frame/modulo.h"

namespace statements {

// The source as N1 and NOME1, the application as VINTIPO and DESCRICAO, SALDO, SALDO_ANTERIOR (at 1 January) and SIGLA.
// GRUPO, N2 and NOME2 repeat the application for the note markers.
Table QuadroDeDestinacao(const Contexto& contexto);

class TdmPCASPBalPatrAnexo : public ModuloDoDemonstrativo {
public:
    using ModuloDoDemonstrativo::ModuloDoDemonstrativo;

    Table Carregar() const;
    void Imprimir(const Table& linhas) const;
};

} // namespace statements
