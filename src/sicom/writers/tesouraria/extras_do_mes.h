// The month's extra-budget movements, as both the extra-budget file and its annulments report them.
#pragma once

#include "sicom/writers/comum/conta_bancaria.h"

#include <vector>

namespace sicom {

class Remessa;

enum class Ramo {
    Recebimento, // On an extra-budget revenue sheet.
    Pagamento,   // A distribution row of a payment order on an extra-budget expense sheet.
    RepasseRecebido,
    RepassePago,
};

// One receipt or one distribution row, with the court's codes of its account and the bank account it moved through.
struct MovimentoExtra {
    Ramo ramo;
    bool desconto = false; // A retention withheld from a budget payment: it moved no money of its own.
    Value orgao;
    Value unidade;
    QString categoria; // 0 money in, 1 money out.
    Value tipo;
    Value subtipo;
    Value desdobramento;
    Value numero;
    Value numeroAnulado; // Of the movement that a negative one annuls, where the books tell it.
    QString descricao;
    QDate data;
    Currency valor; // As the books hold it: negative for a reversal.
    Value unidadeFinanceira;
    ContaBancaria conta;
    QString fonte;

    // Organ, unit, category, type, subtype, its breakdown and the number: how the court tells movements apart.
    QStringList Chave() const;
    // Organ 2, unit 2, category 1, type 2, subtype 3, breakdown 3.
    Campo Codigos() const;
};

// Asked for with Remessa::Compartilhado. In order of number, then of the court's codes.
class ExtrasDoMes {
public:
    explicit ExtrasDoMes(Remessa& remessa);

    const std::vector<MovimentoExtra>& Movimentos() const { return movimentos_; }

private:
    std::vector<MovimentoExtra> movimentos_;
};

} // namespace sicom
