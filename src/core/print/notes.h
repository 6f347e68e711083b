// The explanatory notes of DOCUMENTOS_RTF, which the suite's note editor writes.
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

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

// Several notes as LeNota gives them, in one query for each type and key among them: each in the place of its key.
std::vector<std::optional<QString>> LeNotas(db::Connection& conexao, std::span<const ChaveNota> notas);
// A note as LeNota gave it, without formatting as LeTextoDaNota gives it.
std::optional<QString> TextoDaNota(const std::optional<QString>& guardada);
