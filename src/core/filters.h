// Search conditions made of what the user typed, with the words bound and never pasted.
//
// `campo` is a column or an expression written in the code. `palavras` is a list split at ";", matched in any case;
// "%" and "_" in a word are wildcards.
#pragma once

#include "platform/db/sql.h"

namespace db {
class Connection;
}

// The field begins with the first word and holds each of the others.
db::Condition MontaFiltroAND(const db::Sql& campo, const QString& palavras);

// The field begins with one of the words. With no word at all, it is anything but null.
db::Condition MontaFiltroOR(const db::Sql& campo, const QString& palavras);

// The entity column `campo` is of a member of the group. A job with several queries keeps an Entidades instead.
db::Condition MontaFiltroGrupo(db::Connection& conexao, const QString& campo, int grupo);
