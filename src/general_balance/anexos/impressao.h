// What the prints of the typed annexes share: their stored documents, read into tables of the print's own.
#pragma once

#include "platform/table/table.h"

#include <optional>
#include <utility>
#include <vector>

namespace general_balance {

class Execucao;

// The rows of the run's entity in the stored document `nome`, copied into `tabela`'s fields and sorted on `ordem` when
// it names fields, else in their stored order. Nothing is added when the document is not stored; one that does not read
// raises an Error naming it.
void CopiaDocumento(const Execucao& execucao, const QString& nome, Table& tabela,
                    const std::vector<SortKey>& ordem = {});

// The explanatory note that the run's entity keeps for annex `numero`, or nothing.
std::optional<QString> NotaDoAnexo(Execucao& execucao, const char* numero);

// Prints `layout` with its tables by name, headed by the run's entity and kind of balance, and signed as its keys say;
// with the annex's explanatory note when one is given. `parametros` are the layout's own, beside "Tipo".
void ImprimeAnexo(Execucao& execucao, const QString& layout, std::vector<std::pair<QString, Table>> tabelas,
                  const NamedValues& parametros = {}, const std::optional<QString>& nota = std::nullopt);

} // namespace general_balance
