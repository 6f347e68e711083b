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
    Receita = 1,       // forecast, updated forecast, collected
    Despesa = 2,       // appropriation, committed ('RD' left out), liquidated, paid, unprocessed payables
    Execucao = 3,      // committed, liquidated and paid only (lines 46 and 47)
    Controle = 4,      // commitments of the carry-over modalities by ANO_REF (lines 55, 56, 67 and 68)
    DespesaAntiga = 5, // the earlier layout's: appropriation, committed, liquidated, unprocessed payables
    Relativa = 6,      // the same, with the percentages as shares of the health expense (line 37)
    DespesaGoias = 7,  // Goiás: one aggregate over the sheets and one over the commitments, by their own CATEC
    RelativaGoias = 8, // the same, with the percentages as shares of line 37
};

// A source of funds of a sheet: FONTE_STN like one of the patterns and, where given, TIPO_MSC equal to it (a null
// TIPO_MSC fits no such test, as in SQL).
struct Fonte {
    Mascara padroes;
    const char* tipoMsc = nullptr;
};
using Fontes = std::vector<Fonte>;

// The function and subfunction of a sheet: CFPRO like the mask, or FUNCAO like its own; SUBFUNCAO among the list
// or outside it where one is given (a null SUBFUNCAO is in nothing and outside nothing).
struct Programa {
    std::optional<Mascara> cfpro;
    QStringList subfuncoesFora;
    std::optional<Mascara> funcao;
    QStringList subfuncoes;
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
    std::optional<Mascara> categoria;    // on the commitment's CATEC_STN and the sheet's COALESCE(CATEC_STN, CATEC)
    QStringList modalidades;             // the sheet's MODALIDADE in the list, where one is given
    QStringList modalidadesFora;         // and outside this one
    QStringList elementos;               // the sheet's ELEMENTO in the list, where one is given
    QStringList elementosFora;           // and outside this one
    std::optional<Mascara> catecDaFicha; // the sheet's own CATEC
    std::optional<Mascara> grupoDeFonte; // Goiás: the sheet's FONGRUPO || FONCODIGO || VINGRUPO
    AnoDeReferencia anoDeReferencia = AnoDeReferencia::Qualquer;
};

using Catalogo12 = Catalogo<Medida>;

inline constexpr Filtro SQL = Filtro::Sql;
inline constexpr Filtro SOMA = Filtro::Soma;

} // namespace fiscal_reports::rreo12
