// Quadro D of the balance sheet: the financial surplus or deficit by destination of resources, from accounts 82111.
#pragma once

#include "platform/table/table.h"
#include "statements/frame/contexto.h"

namespace statements {

// The source as N1 and NOME1, the application as VINTIPO and DESCRICAO, SALDO, SALDO_ANTERIOR (at 1 January) and SIGLA.
// GRUPO, N2 and NOME2 repeat the application for the note markers.
Table QuadroDeDestinacao(const Contexto& contexto);

class TdmPCASPBalPatrAnexo {
public:
    TdmPCASPBalPatrAnexo(const Ambiente& ambiente, Parametros parametros)
        : ambiente_(ambiente), parametros_(std::move(parametros)) {}

    Table Carregar() const;
    void Imprimir(const Table& linhas) const;

private:
    Ambiente ambiente_;
    Parametros parametros_;
};

} // namespace statements
