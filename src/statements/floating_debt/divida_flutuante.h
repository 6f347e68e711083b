// The statement of floating debt (Anexo 17): unpaid commitments, debt service and deposits, from 1 January on.
#pragma once

#include "platform/table/table.h"
#include "statements/floating_debt/empenhos_a_pagar.h"
#include "statements/frame/modulo.h"

namespace statements {

struct DividaFlutuante {
    // GRUPO 1 and 2 are the processed and the unprocessed commitments by year (EXERCICIO), 3 and 4 the debt service and
    // the deposits by account (BALCO). NOME1, NOME2, and INICIO, INSCR, PAGO, CANC, BAIXA, TRANSI, TRANSP and SALDO.
    Table linhas;
    Table credores; // As TabelaDeCredores; empty unless asked for.
};

struct OpcoesDaDividaFlutuante {
    bool detalhaCredores = false;
    bool diarioFechado = false;
    // The headers of Pernambuco's form: the usual one and its court's.
    bool cabecalhoZUVA = false;
    bool cabecalhoTCEPE = false;
    // A run that lists the inscribed commitments too lends its read of what is left to pay; null for the statement's
    // own.
    EmpenhosAPagar* aPagar = nullptr;
};

class TdmPCASPBALFLUT17N : public ModuloDoDemonstrativo {
public:
    TdmPCASPBALFLUT17N(const Ambiente& ambiente, Parametros parametros, OpcoesDaDividaFlutuante opcoes = {})
        : ModuloDoDemonstrativo(ambiente, std::move(parametros)), opcoes_(opcoes) {}

    DividaFlutuante Carregar() const;
    // The creditors' table alone (DividaFlutuante::credores), from a read of the ledger by creditor.
    Table Credores() const;
    // In RN the lines of a closed diary are also stored, as "BDF_ANEXO17.XML".
    void Imprimir(const DividaFlutuante& divida) const;
    // Prints the deposits as the general balance keeps them: NUMERO, TITULO, SALDO_ANTERIOR, INSCRICAO, BAIXAPGTO,
    // BAIXACANC and TOTAL.
    void ImprimirBGMS(const Table& depositos) const;

private:
    OpcoesDaDividaFlutuante opcoes_;
};

} // namespace statements
