// The municipality's entities and units, the people in charge of them, and the suite's users.
#pragma once

#include <QString>

#include <vector>

namespace demo {

// The codes of two users of the suite: the first may generate every entity's files, the second nobody's.
inline constexpr char kUsuarioComPermissao[] = "2";
inline constexpr char kUsuarioSemPermissao[] = "3";

// The unit that keeps the entity's revenue and its accounts.
QString TreasuryUnit(int empresa);

// An entity as the court's own table of the municipalities' bodies lists it: under the court code and the type of
// body that TABEMPRESA holds, so that the settings screen finds them agreeing.
struct EntityAsCourtBody {
    QString codigo; // TABEMPRESA.COD_TCE
    QString nome;
    QString tipo;
    QString codigoDoTipo; // TABEMPRESA.TIPO_TCE
};

std::vector<EntityAsCourtBody> EntitiesAsCourtBodies();

} // namespace demo
