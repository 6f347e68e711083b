// The members of an entity group, as the annexes ask for them: an empty group gives nothing, so that the caller can
// tell.
#pragma once

#include "platform/db/sql.h"

#include <optional>

namespace db {
class Connection;
}

std::vector<int> ACHA_GRUPO(db::Connection& conexao, int grupo);

// The entity column `campo` is of one of them.
std::optional<db::Condition> ACHA_GRUPO_XML(db::Connection& conexao, const QString& campo, int grupo);
