// The budget classification tables that the look-up of the follow-up searches, each with the pieces of its code and
// its order, as rows; and the two searches, by code and by name, with what was typed bound.
#pragma once

#include "platform/db/sql.h"

#include <span>

namespace annexes {

struct PecaDoCodigo {
    const char* coluna;
    int inicio;  // 1-based position in the typed code
    int tamanho; // 0: the whole code
};

struct Classificacao {
    int tag;
    const char* tabela;
    std::vector<PecaDoCodigo> pecas;
    const char* ordem;
};

std::span<const Classificacao> Classificacoes();
// Nothing for a tag outside the table.
const Classificacao* ClassificacaoDe(int tag);

// The rows whose code pieces begin with those typed; an untyped position (blank) matches anything.
db::Sql PesquisaPorCodigo(const Classificacao& classificacao, const QString& codigo);
// The rows whose name begins with the first word and holds the others (split at ";"); an empty name lists them all.
db::Sql PesquisaPorNome(const Classificacao& classificacao, const QString& nome);
db::Sql Todas(const Classificacao& classificacao);

} // namespace annexes
