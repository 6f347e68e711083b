// Checks of register values against the court's tables for the client's state and year.
#pragma once

#include <QString>

namespace sicom {

class TVerificacoesCadastro {
public:
    TVerificacoesCadastro(const QString& uf, int exercicio);

    // Whether the court knows this resource-destination group; "061" and "61" are the same one. What is no number is
    // refused. Only the table of MS for 2020 is held, and elsewhere every number passes.
    bool VERIFICA_GRUPO_VINCULO(const QString& vingrupo) const;

private:
    bool temTabela_;
};

} // namespace sicom
