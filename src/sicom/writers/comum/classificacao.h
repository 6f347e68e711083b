// The budget classification by which the court identifies a commitment, and the source of its funds.
#pragma once

#include "platform/db/row.h"
#include "platform/db/sql.h"
#include "sicom/generation/campo.h"

namespace sicom {

enum class OrigemDaDespesa {
    Exercicio,    // On a budget sheet.
    RestosAPagar, // Carried over, with the codes of its own year.
    Extra,        // On an extra-budget sheet: only organ and unit have codes.
};

struct Classificacao {
    OrigemDaDespesa origem = OrigemDaDespesa::Exercicio;
    QString programa;
    QString orgao;
    QString unidade; // Empty when there is none.
    QString funcao;
    QString subfuncao;
    QString projativ;
    QString elemento; // Eight digits, the detail included.

    // Programme 4, organ 2, unit 2, function 2, subfunction 3, project 4, element 8.
    Campo Campos() const;
    // The same 25 columns where a layout splits the project in 1 + 3 and the element in 6 + 2.
    Campo CamposDesmembrados() const;

    friend bool operator==(const Classificacao&, const Classificacao&) = default;
};

// A query of DESPES E reads its commitments' classification with these two parameters:
//
//     SELECT E.PKEMP, :classificacao FROM DESPES E :dotacao WHERE F.EMPRESA = :entidade
//
// :dotacao joins the sheet as F and the entity as O, then left-joins the sheet's unit as U, the former unit as UA,
// the extra-budget account as X and its unit as UX.
db::Parameters ComClassificacao(db::Parameters outros = {});
Classificacao LeClassificacao(const db::Row& row);
// The nature of the expense as the same row gives it: its former code, else category, group, modality, element and
// detail together; empty when one of these is missing.
QString LeNatureza(const db::Row& row);

// Whether a commitment's element (DESPES.ELEMENTO) is one of the debt's, 21, 22 and 71, whose commitments the court
// counts as of kind 2 and whose orders as of type 8. The element is read as a number, as the suite compares it.
bool ElementoDaDivida(const QString& elemento);

// Source group, source and resource-destination group of the same row, as the court's six digits.
QString LeFonteDoEmpenho(const db::Row& row);

} // namespace sicom
