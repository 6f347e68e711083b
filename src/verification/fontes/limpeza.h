// The clean-ups and renumberings of the source tables. None leaves a budget line, entry, account or plan action
// pointing at a code that no longer exists: a code that any of them uses is never deleted, and a renumbered code is
// changed in them in the same transaction.
#pragma once

namespace db {
class Connection;
}

namespace verification::fontes {

class Gravador;

enum class Coluna { FonIndUso, FonGrupo, FonCodigo, FonRo };

// Deletes the codes of that table that nothing uses. A using column that holds a null keeps every code, as NOT IN
// does.
void ApagaNaoUsados(db::Connection& conexao, Coluna coluna);

// Deletes the link codes that nothing uses, only the groups' default ones with `soPadrao`; then the groups left with
// no code that nothing uses either.
void ApagaVinculosNaoUsados(db::Connection& conexao, bool soPadrao);
void ApagaGruposSemCodigo(db::Connection& conexao);

struct Renumeracao {
    int digitos; // At least so many, zero-filled: 1 becomes "001" with 3; with 1, "01" becomes "1".
    bool tipoVazioVira1 = false;
};

// Gives every source group its number written anew. A group that is no number fails before any is changed; one that
// the database refuses under its new code keeps its old one, and so do the rows that use it: silently when both "1"
// and "01" exist, else through `gravador`'s error text, and the others go on.
void RenumeraGrupos(db::Connection& conexao, const Renumeracao& forma, Gravador& gravador);

// An account whose source is none of its detail rows' takes that of its first detail row; an account with no detail
// rows keeps its own.
void AcertaFontesDasContas(db::Connection& conexao);

} // namespace verification::fontes
