// The resource link (VINGRUPO, VINCODIGO) to which the user narrows a report.
#pragma once

#include "platform/db/sql.h"

namespace annexes {

struct Vinculo {
    QString grupo;  // three digits as typed, or blank
    QString codigo; // three digits as typed, or blank
    QString nomeDoCodigo;

    bool SemGrupo() const { return grupo.trimmed().isEmpty(); }
    bool SemCodigo() const { return codigo.trimmed().isEmpty(); }
};

// The link's condition on the columns VINGRUPO and VINCODIGO of `alias` (such as "RECDIS"): each part only when it was
// typed, compared as text with what was typed. Holds for every row when neither was.
db::Condition RETORNA_FILTRO(const Vinculo& vinculo, const QString& alias);

} // namespace annexes
