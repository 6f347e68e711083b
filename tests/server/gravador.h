// A program that saves the same row of TABEMPRESA and the same stored document as the program does, again and again.
// At each turn it loads the row into a tracked table, keeps it a while as a user would, changes it and saves it with
// SaveChanges; then it saves, in one transaction, one stored document and a document new at each turn, of many rows
// each.
//
// Each row save writes a pair of columns that belong together (NOME_CONT, CPF_CONT) and raises the counter CODAUDESP
// by one from what it loaded. A save that overwrote another's would repeat its counter, and one that mixed two saves
// would leave a pair that no save wrote.
//
// The writer tells, one line each: "pronto" once it is connected and has loaded the row, after which it waits for a
// line on its input; then for every turn "registro VEZ gravada CONTADOR" or "registro VEZ recusada MENSAGEM", and
// "documentos VEZ gravada" or "documentos VEZ recusada MENSAGEM".
#pragma once

#include "platform/db/connection.h"
#include "platform/table/table.h"

#include <vector>

namespace test {

inline constexpr char kDocumentoDisputado[] = "DISPUTADO.XML";
inline constexpr int kLinhasDoDocumento = 300;

db::Settings NoServidor(const QString& servidor, const QString& arquivo, const QString& senha);

// Says "pronto" and waits for the line that lets the programs go together.
void EsperaALargada();

// What the turn `vez` of the writer `programa` saves into the row, and into each document's rows.
QString Nome(int programa, int vez);
QString Marca(int programa, int vez);
Table Documento(const QString& texto);

// The one that the turn `vez` of the round `rodada` makes.
QString DocumentoNovo(int rodada, int vez);

// One save of a turn, as the writer told it.
struct Vez {
    int vez = 0;
    int contador = 0;    // what a save of the row wrote into CODAUDESP
    QString recusa = {}; // the first line of the refusal's message; empty when the save went through
    bool Gravada() const { return recusa.isEmpty(); }
};

struct Relato {
    std::vector<Vez> registro;
    std::vector<Vez> documentos;
};

// What a writer wrote to its output after "pronto"; raises for a line of another form.
Relato LeRelato(const QString& saida);

// argv: server, database, password, program (1 or 2), round, times, pause in milliseconds between loading and saving.
// Exits 0 unless something went wrong other than a save being refused.
int Grava(int argc, char** argv);

} // namespace test
