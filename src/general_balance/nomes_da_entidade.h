// One entity, one name: the stored documents, the notes' keys and the files of the general balance name an entity by
// its code in four digits ("BG_XML_40_G1_0005.XML"), whatever zeros the user typed it with. Earlier runs of the
// screen stored documents under the code as its edit held it, without the zeros ("BG_XML_40_G1_5.XML"); they are
// found under their one name and never kept beside it.
#pragma once

#include "platform/table/table.h"

#include <QStringList>

#include <optional>

namespace db {
class Connection;
}

namespace general_balance {

// "5", "05" and "0005" are "0005"; a code of more digits stays as it is, and a text that is no number comes back
// trimmed.
QString CodigoDaEntidade(const QString& digitado);

// The names under which an earlier run may have stored the document `nome` of an entity ("..._0005.XML"): the code
// without its zeros first, then with fewer zeros than four digits ("..._5.XML", "..._05.XML", "..._005.XML").
// None for a name that does not end in a code of four digits.
QStringList NomesAnteriores(const QString& nome);

// Each of these documents that is not stored, but is under an earlier name, takes its one name; all in one
// transaction. A document stored under both keeps its one name, and the earlier one goes when it is next saved.
void AdotaNomesAnteriores(db::Connection& conexao, const QStringList& nomes);

// Stores the table as `nome` (also when it has no rows) and removes the document's earlier names, in one transaction.
void GravaDocumento(db::Connection& conexao, const Table& tabela, const QString& nome);

// The document under its one name or, in books that nobody writes to (the closed year's), under an earlier one.
std::optional<Table> CarregaDocumento(db::Connection& conexao, const QString& nome);

} // namespace general_balance
