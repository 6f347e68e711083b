// The person who signs the month's commitments, liquidations or payments.
#pragma once

#include "platform/db/sql.h"

namespace sicom {

class Remessa;

enum class Assina { Empenhos, Liquidacoes, Pagamentos };

struct Signatario {
    QString cpf;
    QString nome;
};

// The first registered of those in office; blank when there is nobody.
Signatario SignatarioDoMes(Remessa& remessa, Assina assina);

// The entity's people, as R of RESPONSAVEIS, whose term has at least one day in the month.
db::Condition EmExercicioNoMes(const Remessa& remessa);

// A person's phone, DDDFONE and FONE together (null when either is), and street line: ENDERECO, a comma and NUMERO,
// or 0 without a number (null without a street).
Value FoneDoResponsavel(const Value& ddd, const Value& fone);
Value LogradouroDoResponsavel(const Value& endereco, const Value& numero);

} // namespace sicom
