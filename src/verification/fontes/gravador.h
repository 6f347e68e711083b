// The seven row writers of the source-of-funds tables. Each row is applied by itself, through statements prepared
// once per run, so that a lost server leaves the rows before it; a row that fails does not stop its list.
#pragma once

#include "platform/base/error.h"
#include "platform/db/statement.h"

#include <QStringList>

#include <map>

namespace db {
class Connection;
}

namespace verification::fontes {

enum class Tabela { FonteStn, FonIndUso, FonGrupo, FonCodigo, FonRo, VinGrupo, VinCodigo };

enum class Modo {
    Substitui,          // The listed values stand, and a name written twice ends with the later one.
    AcrescentaFaltante, // Only a missing code is written; an existing one keeps its values, silently.
    MantemNome,         // The listed values but the name stand; a missing code is written with its code for a name.
};

class Gravador {
public:
    // A row that fails sets `erros` to "Erro :" and the database's words, replacing what it held.
    Gravador(db::Connection& conexao, QString& erros);
    ~Gravador();
    Gravador(const Gravador&) = delete;
    Gravador& operator=(const Gravador&) = delete;

    // `campos` as the lists hold them, keys first and the name last:
    //     FONTE_STN, NOME                       FONINDUSO, DESCRICAO          FONRO, DESCRICAO
    //     FONGRUPO, FONTIPO, FONGRUPODESC       FONCODIGO, TIPO, VINCULADO, FONCODIGODESC
    //     VINGRUPO, VINGRUPONOME[, name of its code 000]                      VINGRUPO, VINCODIGO, VINCODIGONOME
    // A name still to be filled in (kNomeAPreencher) becomes the code that it names, else `provisorio`, else the
    // row's code, and is written only where the code is missing: a list that replaces writes the row's other values
    // (MantemNome) and keeps the stored name.
    void Grava(Tabela tabela, Modo modo, const QStringList& campos, const QString& provisorio = {});

    // Prepares what a list into that table needs, raising what the database refuses in it: a missing table or
    // column fails the step rather than each of its rows.
    void Prepara(Tabela tabela, Modo modo);

    // How many rows failed since the writer was made.
    int Falhas() const { return falhas_; }

    // A row that failed elsewhere in the block, as a renumbered group that the database refuses.
    void Registra(const Error& erro);

private:
    void GravaVinculo(Modo modo, const QStringList& campos);
    db::Statement& Comando(const QString& sql);

    db::Connection& conexao_;
    QString& erros_;
    int falhas_ = 0;
    std::map<QString, db::Statement> comandos_;
};

} // namespace verification::fontes
