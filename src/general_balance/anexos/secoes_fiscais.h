// The writer of the annexes that copy a fiscal report's stored rows into the general balance: each section of the
// report (its rows of one TIPO_RELATORIO, and of one plan where the table holds two) is a group, in the report's
// order, and each row a line numbered by its CODIGO, titled by its DESCRICAO, with the section's columns as amounts.
// The same for every entity. A member is its rows: the select, how the rows are computed when none are stored, and
// its sections by layout. Annexes 32 and 38 number their lines by a count that runs on through the groups, which the
// court's rules refer to, and name their groups "Grupo n".
#pragma once

#include "core/lrf/anexo.h"
#include "platform/values/currency.h"

#include <optional>
#include <span>

class Row;

namespace general_balance {

class Execucao;
struct Documentos;

enum class TituloDaLinha {
    SemAcentos,  // DESCRICAO trimmed, without accents.
    Aparado,     // DESCRICAO trimmed.
    ComoGuardado // DESCRICAO with its leading blanks, which mark a sub-line.
};

// What a member's own lines see of the writing: the annex so far, the number the next line gets, and an amount that
// the member keeps from one row for a later line.
struct AnexoEmEscrita {
    lrf::Anexo& anexo;
    int numero = 1;
    Currency lembrado;
};

struct SecaoDoRelatorio {
    const char* secao;                    // TIPO_RELATORIO
    std::span<const char* const> colunas; // The amounts, in the order of the cells.
    const char* plano = "";               // TIPO_PLANO; empty where the table has no plans.
    TituloDaLinha titulo = TituloDaLinha::SemAcentos;
    int grupo = 0; // The group's number; 0 for its place among the sections.
    // A member's peculiarity on a row's cells; false leaves the row out. Null for none.
    bool (*linha)(const Row& linha, std::vector<lrf::Celula>& celulas, AnexoEmEscrita& escrita) = nullptr;
};

enum class FormaDasSecoes {
    // A line is numbered by its CODIGO, a group titled by its section and written only with rows, amounts "0.0#"; the
    // annex is refused when no row was stored.
    PorCodigo,
    // Lines numbered 1, 2, 3 ... through all the groups, groups "Grupo n" and each written even without rows,
    // amounts in their shortest form ("0.00" for zero), and no informacaoAdicional.
    Corrida,
};

enum class SemLinhas {
    Recusa,      // An Error that names the annex.
    NadaEscrito, // No annex element.
    SoGrupos     // The element with its groups and no line.
};

struct RelatorioDoAnexo {
    const char* anexo;    // As the list writes it: "29".
    int numeroXml;        // Of the anexo element.
    const char* consulta; // The stored rows that the general balance reads, ordered; it may bind the exercise (:ano).
    // Computes and stores the rows when the select finds none. False after its message.
    bool (*calcula)(Execucao& execucao);
    // The sections that the report prints for the exercise, in print order.
    std::span<const SecaoDoRelatorio> (*secoes)(int exercicio);
    FormaDasSecoes forma = FormaDasSecoes::PorCodigo;
    SemLinhas semLinhas = SemLinhas::Recusa; // When the rows are still missing after the computation.
    // A member's own groups after section `secao` (counted from 1) was written. Null for none.
    void (*depoisDaSecao)(Execucao& execucao, int secao, AnexoEmEscrita& escrita) = nullptr;
};

// A stored amount; an empty one is 0.
Currency ValorGuardado(const Row& linha, const char* coluna);

// The annex element. The rows are read once; when there are none the report is computed and they are read again.
// Raises an Error naming the annex when the computation answers false (or, as the member says, when the rows are still
// missing after it), so that no annual file is written without them.
std::optional<lrf::Anexo> EscreveSecoes(Execucao& execucao, const RelatorioDoAnexo& relatorio,
                                        const Documentos& documentos);

} // namespace general_balance
