// The expense codes that the municipality uses, and the accounts that a liquidation of each moves.
#pragma once

#include "demo/events/fields.h"

#include <span>

namespace demo {

class Books;

struct NaturezaDeDespesa {
    const char* catec;
    const char* nome;
    const char* variacao; // Debited: the cost, the asset bought or the debt settled.
    const char* passivo;  // Credited until the payment.
};

// The first of each element is its usual one.
std::span<const NaturezaDeDespesa> NaturezasDeDespesa();
// A code that is not in the list is posted like the nearest one that is.
const NaturezaDeDespesa& NaturezaDaDespesa(const QString& catec);

// CATEGORIA, GRUPO, MODALIDADE, ELEMENTO and DESDOBRO.
Fields PartesDaNatureza(const QString& catec);
// The code's row of TABCATEC, valid and not excluded.
void RegistraNatureza(Books& books, const QString& catec, const QString& nome);

} // namespace demo
