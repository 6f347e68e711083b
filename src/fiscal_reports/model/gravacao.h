// The stored lines of a fiscal report: replaced whole in one transaction, and read back for printing.
#pragma once

#include "fiscal_reports/model/linhas.h"

#include <span>

namespace db {
class Connection;
}

namespace fiscal_reports {

// In one transaction: when `apaga`, deletes the period's computed lines (ANO null) of every discriminator, or of
// `soDoDiscriminador` alone when given, keeping the rows typed for earlier exercises; then inserts every line of
// `conjuntos`. A refused row undoes it all and raises.
void GravaLinhas(db::Connection& conexao, const DefinicaoDoAnexo& definicao, const QString& periodo, bool apaga,
                 std::span<const LinhasDoAnexo* const> conjuntos,
                 const std::optional<QString>& soDoDiscriminador = std::nullopt);

// The stored lines of a period with ANO `ano` (null for the computed ones), in the fields of LinhasDoAnexo, amounts
// rounded to cents and nulls kept.
Table LeLinhasGravadas(db::Connection& conexao, const DefinicaoDoAnexo& definicao, const QString& periodo,
                       const std::optional<QString>& ano = std::nullopt);

} // namespace fiscal_reports
