// The conference tabs of the general-balance screen without their widgets: the stored document of a computed annex,
// the values of its filters, the rows they leave and the columns it shows. Typed annexes and those of the fiscal
// reports load nothing and say where they are checked.
#pragma once

#include "general_balance/tela/telas.h"

#include <optional>

namespace db {
class Connection;
}

namespace general_balance::tela {

struct DocumentoDaConferencia {
    QString nome;                // "BG_XML_<nn>_<entity>.XML": the tab's caption.
    QString mensagem;            // Where the annex is checked instead; nothing is loaded then.
    std::optional<Table> linhas; // Nothing when not generated yet.
    QStringList linhasDoFiltro, gruposDoFiltro, contasDoFiltro;
    const TelaDoAnexo* tela = nullptr;
};

// `numero` and `legenda` of the annex chosen; the whole number tells the annex ("247" is not "24").
DocumentoDaConferencia CarregaConferencia(db::Connection& conexao, std::span<const TelaDoAnexo> telas,
                                          const QString& numero, const QString& legenda, const QString& entidade);

// The rows that the filters chosen leave (an empty choice filters nothing; a field the document lacks is skipped).
Table::Predicate FiltroDaConferencia(const DocumentoDaConferencia& documento, const QString& linha,
                                     const QString& grupo, const QString& conta);

} // namespace general_balance::tela
