// The print of a line of the screen's printing list: the annex's module prints it for the run's entity, or the line is
// answered with where it is printed, or with "Relatório indisponível".
#pragma once

#include "general_balance/tela/telas.h"

#include <optional>

namespace general_balance {
class Execucao;
}

namespace general_balance::tela {

// `documento` is the line's "BG_XML_<nn>_<entity>.XML", compared whole. Nothing when it printed; else the warning
// that it showed.
std::optional<QString> ImprimeDaLista(Execucao& execucao, std::span<const TelaDoAnexo> telas, const QString& documento);

} // namespace general_balance::tela
