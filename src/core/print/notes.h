// The explanatory notes of DOCUMENTOS_RTF, which the suite's note editor writes.
#pragma once

#include <QString>

#include <optional>

namespace db {
class Connection;
}

struct ChaveNota {
    int numero = 0;
    int tipo = 0;
    QString chave;
};

// As stored, rich or plain, for Relatorio::SetNota. Nothing when there is no such note.
std::optional<QString> LeNota(db::Connection& conexao, const ChaveNota& nota);

// Without formatting, its lines separated by '\n'. Raises when the rich text is damaged.
std::optional<QString> LeTextoDaNota(db::Connection& conexao, const ChaveNota& nota);
