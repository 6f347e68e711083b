// A program that saves, again and again and each time in one transaction, its own text into one row of TABEMPRESA,
// into one stored document and into a document new at each turn, of many rows each.
#pragma once

#include "platform/db/connection.h"
#include "platform/table/table.h"

namespace test {

inline constexpr char kDocumentoDisputado[] = "DISPUTADO.XML";
inline constexpr int kLinhasDoDocumento = 300;

// What the row and the document hold after the save of `texto`.
Table Documento(const QString& texto);

// The one that the turn `vez` makes.
QString DocumentoNovo(int vez);

// argv: server, database, password, text, times. Prints "saved refused" and exits 0 unless something other than a
// conflict with the other writer failed.
int Grava(char** argumentos);

} // namespace test
