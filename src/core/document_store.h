// Tables kept by name in XMLFORFILES, as XML data packets.
//
// A document's key is the upper-cased file name of `arquivo`, without its folder. Documents used to be files: one that
// still lies at the path `arquivo` is imported before the store is read or written, and then renamed "_IMPORTADO_" +
// its name. Every failure raises and leaves the stored document as it was.
#pragma once

#include "platform/table/table.h"

#include <map>
#include <optional>
#include <set>

namespace db {
class Connection;
}

bool XML_DB_EXISTE(db::Connection& conexao, const QString& arquivo);

// Nothing when no such document is stored.
std::optional<Table> LOAD_XML_DB(db::Connection& conexao, const QString& arquivo);

// The stored documents of those names in one query, each imported first as LOAD_XML_DB does: the bytes of every one
// that is stored, by its name as given.
std::map<QString, QByteArray> XML_DB_LE(db::Connection& conexao, const QStringList& arquivos);
// The same names, of those that are stored, without reading the documents.
std::set<QString> XML_DB_EXISTENTES(db::Connection& conexao, const QStringList& arquivos);
// The table of a document's bytes as XML_DB_LE gave them; raises for damaged ones as LOAD_XML_DB does.
Table XML_DB_ABRE(const QByteArray& documento, const QString& arquivo);

// A table without rows stores nothing and leaves an earlier document alone. Joins the caller's Transaction, if any.
void SAVE_XML_DB(db::Connection& conexao, const Table& tabela, const QString& arquivo);
// The same, also for a table without rows.
void SAVE_XML_DB_VAZIO(db::Connection& conexao, const Table& tabela, const QString& arquivo);

// Deletes the stored document only, not a file at that path.
void XML_DB_DELETE(db::Connection& conexao, const QString& arquivo);
