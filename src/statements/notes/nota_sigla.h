// Note markers: the short texts of SIGLA_NOTAS that a statement prints in its "Nota" column.
#pragma once

#include "platform/table/table.h"
#include "statements/frame/contexto.h"
#include "statements/notes/chave_nota.h"

namespace statements {

// A table that takes markers has the fields SIGLA and GRUPO, and any of N1 to N4 and ISF. `cds` is the name under
// which its markers are stored, such as "CDSATIVO".
class TDmNotaSigla {
public:
    explicit TDmNotaSigla(db::Connection& conexao) : conexao_(conexao) {}

    // Each marker goes to the first line of its group and levels, whatever its ISF.
    void preenche_sigla(const ChaveNota& chave, const QString& cds, Table& linhas) const;
    // Replaces the stored markers by those of these lines. Raises, and changes nothing, when one is refused.
    void gravar(const ChaveNota& chave, const QString& cds, const Table& linhas) const;

private:
    db::Connection& conexao_;
};

struct LinhasComSigla {
    QString cds;
    Table& linhas;
};

// Marks the tables of a statement, unless it runs without a marker module.
void PreencheSiglas(const Ambiente& ambiente, const Parametros& parametros, Demonstrativo demonstrativo,
                    std::initializer_list<LinhasComSigla> tabelas);

} // namespace statements
