// What an "SQL" line of RREO annex 12 takes from the books: revenue codes with their sources, or the expense
// sheet's programme, sources, modality and category, as named conditions that read like the court's table.
#pragma once

#include "fiscal_reports/model/linha.h"
#include "fiscal_reports/model/mascara.h"

#include <optional>
#include <vector>

namespace fiscal_reports::rreo12 {

// The annex's queries, numbered as the court's layout numbers them.
enum class Consulta {
    Receita = 1,  // forecast, updated forecast, collected
    Despesa = 2,  // appropriation, committed ('RD' left out), liquidated, paid, unprocessed payables
    Execucao = 3, // committed, liquidated and paid only (lines 46 and 47)
    Controle = 4, // commitments of the carry-over modalities by ANO_REF (lines 55, 56, 67 and 68)
};

// A source of funds of a sheet: FONTE_STN like one of the patterns and, where given, TIPO_MSC equal to it (a null
// TIPO_MSC fits no such test, as in SQL).
struct Fonte {
    Mascara padroes;
    const char* tipoMsc = nullptr;
};
using Fontes = std::vector<Fonte>;

// The function and subfunction of a sheet: CFPRO like the mask, and SUBFUNCAO outside the list where one is given
// (a null SUBFUNCAO is outside nothing).
struct Programa {
    Mascara cfpro;
    QStringList subfuncoesFora;
};

// Which commitments of the carry-over modalities a control line takes by their ANO_REF, compared as text.
enum class AnoDeReferencia { Qualquer, AnoAnterior, AteDoisAnosAntes };

// One alternative of a revenue line: the sheet's code and, where given, its source.
struct AlternativaDeReceita {
    std::optional<Mascara> codigo;
    std::optional<Mascara> fonte;
};

struct Medida {
    std::vector<AlternativaDeReceita> receita;
    std::optional<Programa> programa; // an expense line; none for the lines that sums fill
    Fontes fontes;
    std::optional<Mascara> categoria; // on the commitment's CATEC_STN and the sheet's COALESCE(CATEC_STN, CATEC)
    QStringList modalidades;          // the sheet's MODALIDADE in the list, where one is given
    AnoDeReferencia anoDeReferencia = AnoDeReferencia::Qualquer;
};

using Catalogo12 = Catalogo<Medida>;

inline constexpr Filtro SQL = Filtro::Sql;
inline constexpr Filtro SOMA = Filtro::Soma;

} // namespace fiscal_reports::rreo12
