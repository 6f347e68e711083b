// The rules of a grid that gives court codes to rows the suite already keeps: no row is added or removed here, and
// each row is checked and written as soon as one of its values is typed or chosen. GradeDeClassificacao
// (core/ui/classification_grid.h) is its face; each page is one PaginaDeClassificacao.
#pragma once

#include "core/register.h"
#include "platform/db/sql.h"

#include <functional>

namespace db {
class Connection;
}

struct PaginaDeClassificacao {
    db::Sql consulta;
    std::vector<TableColumn> colunas;
    // Where the rows are written, which columns locate them and which are only read.
    SaveTarget destino;
    // The table's name in the audit log, and the fields that name a row there; not logged when empty.
    QString log = {};
    QStringList chaveDoLog = {};
    // Turns what was typed into what is stored, such as a mask with no digits into null.
    std::function<void(Row&)> ajusta = {};
    // Throws CampoRecusado to refuse the row, which then gets its stored values back, or, with `guardaORecusado`,
    // keeps what was typed, unwritten, until it passes: so the user can type the values that a check asks for, in
    // its order, without typing the others again.
    std::function<void(db::Connection&, const Row&)> confere = {};
    bool guardaORecusado = false;
    // After the row was written; true when that changed other rows, which are then read again.
    std::function<bool(db::Connection&, const Row&)> depois = {};
};

// A refusal of the checks, and the row refused.
class LinhaRecusada : public CampoRecusado {
public:
    LinhaRecusada(const CampoRecusado& recusa, int linha) : CampoRecusado(recusa), linha_(linha) {}

    int Linha() const { return linha_; }

private:
    int linha_;
};

class Classificacao {
public:
    Classificacao(TDM& dm, PaginaDeClassificacao pagina);

    TDM& Dm() const { return dm_; }
    TableModel& Linhas() { return linhas_; }
    const PaginaDeClassificacao& Pagina() const { return pagina_; }

    // Reads the rows again, by the same query or by another one, such as of another entity.
    void Recarrega();
    // The same in two steps, so that the reading can be done away from the screen.
    Table Le() const;
    void Mostra(Table linhas);
    void Recarrega(db::Sql consulta);
    bool Carregada() const { return carregada_; }

    // Checks and writes a row whose values were changed in Linhas(), with any other row that a refusal left pending,
    // which must pass the checks again. A refusal by the checks raises LinhaRecusada; a refusal by the database, such
    // as of a row that someone else changed meanwhile, is shown, the rows get their stored values back and the
    // result is false.
    bool Grava(int linha);
    // Sets the values and writes them, as a lookup does.
    bool Classifica(int linha, const NamedValues& valores);

private:
    // Adjusts and checks one row; a refused one is undone unless the page keeps it.
    void Confere(int linha);

    TDM& dm_;
    PaginaDeClassificacao pagina_;
    TableModel linhas_;
    bool carregada_ = false;
};
