// The writer of the annexes that copy a fiscal report's stored rows into the general balance: each section of the
// report (its rows of one TIPO_RELATORIO, and of one plan where the table holds two) is a group, in the report's
// order, and each row a line numbered by its CODIGO, titled by its DESCRICAO, with the section's columns as amounts.
// The same for every entity. A member is its rows: the select, how the rows are computed when none are stored, and
// its sections by layout.
#pragma once

#include "core/lrf/anexo.h"

#include <optional>
#include <span>

namespace general_balance {

class Execucao;
struct Documentos;

struct SecaoDoRelatorio {
    const char* secao;                    // TIPO_RELATORIO
    std::span<const char* const> colunas; // The amounts, in the order of the cells.
    const char* plano = "";               // TIPO_PLANO; empty where the table has no plans.
};

struct RelatorioDoAnexo {
    const char* anexo;    // As the list writes it: "29".
    int numeroXml;        // Of the anexo element.
    const char* consulta; // The stored rows that the general balance reads, ordered; it binds nothing.
    // Computes and stores the rows when the select finds none. False after its message.
    bool (*calcula)(Execucao& execucao);
    // The sections that the report prints for the exercise, in print order.
    std::span<const SecaoDoRelatorio> (*secoes)(int exercicio);
};

// The annex element. The rows are read once; when there are none the report is computed and they are read again.
// Raises an Error naming the annex when the computation answers false or the rows are still missing after it, so that
// no annual file is written without them.
std::optional<lrf::Anexo> EscreveSecoes(Execucao& execucao, const RelatorioDoAnexo& relatorio,
                                        const Documentos& documentos);

} // namespace general_balance
