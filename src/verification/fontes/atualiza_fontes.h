// Brings the books' source-of-funds tables to the national treasury's list and to the lists of the client's state
// court for the exercise. It can run again at will: each list is written only while its marker says it is missing,
// save the few that the courts have always had rewritten on every call.
#pragma once

#include <QString>

class Messages;
namespace db {
class Connection;
}

namespace verification::fontes {

struct Contexto {
    db::Connection& conexao;
    QString uf;    // CADCLI.EST in upper case, which chooses the court.
    QString mexer; // CADCLI.MEXER as it is stored: the exercise.
    Messages& mensagens;
};

// The client record's state and exercise.
Contexto ContextoDoCliente(db::Connection& conexao, Messages& mensagens);

// Gives the text of the last failure, which it has also shown, or an empty text when nothing failed. A failure of a
// block that has a message of its own ends that block alone; any other ends the update. Rows stay as they are
// written, one by one.
QString AtualizaFontes(const Contexto& contexto);

} // namespace verification::fontes
