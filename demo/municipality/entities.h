// The municipality's entities and units, the people in charge of them, and the suite's users.
#pragma once

#include <QString>

namespace demo {

// The codes of two users of the suite: the first may generate every entity's files, the second nobody's.
inline constexpr char kUsuarioComPermissao[] = "2";
inline constexpr char kUsuarioSemPermissao[] = "3";

// The unit that keeps the entity's revenue and its accounts.
QString TreasuryUnit(int empresa);

} // namespace demo
