// The rows from which every fiscal report is made: its catalogue of lines, its table of groups in computing order,
// its table of sums and the operations that these sums run. docs/fiscal_reports.md shows how they fit.
#pragma once

#include <functional>
#include <vector>

namespace fiscal_reports {

class LinhasDoAnexo;

// FILTRO of a stored line: "SQL" lines are measured in the books, "SOMA" lines are summed from other lines.
enum class Filtro { Sql, Soma };

// The ordering keys NIVEL_1 to NIVEL_4 of a printed line.
struct Niveis {
    int n1 = 0;
    int n2 = 0;
    int n3 = 0;
    int n4 = 0;
};

// A line of a catalogue, as the court's table lists it. `medida` says what an "SQL" line takes from the books (its
// masks, as data); a "SOMA" line leaves it empty. The description is printed as it stands, leading blanks and all.
template <typename Medida>
struct Linha {
    const char* grupo; // TIPO_RELATORIO, which is also the report section that prints it
    int codigo;
    Niveis niveis;
    const char* descricao;
    Filtro filtro;
    Medida medida{};
    const char* impressao = nullptr; // TIPO_IMPRESSAO, where the annex has that column
};

template <typename Medida>
using Catalogo = std::vector<Linha<Medida>>;

// One sum of a report: the line `alvo` of `grupo` becomes `formula` ("1+29+27-" is line 1 plus 29 minus 27). Sums
// are evaluated in listed order, those of `numero` at the place that the group table gives that number.
struct Soma {
    int numero;
    const char* grupo;
    int alvo;
    const char* formula;
};

// Where the terms of a formula are looked up: among the lines of the sum's group (annex 4), or in the whole annex.
enum class Termos { NoGrupo, NoAnexo };

// How the sums of one group are evaluated: which value columns they add, and where their terms are. `percentual`,
// where the annex has one, derives the target's percentage columns once its totals are written.
struct OperacaoDeSoma {
    const char* grupo;
    std::vector<const char*> colunas;
    Termos termos = Termos::NoGrupo;
    std::function<void(LinhasDoAnexo&, int alvo)> percentual = {};
};

// A step of the calculation: the "SQL" lines of `grupos` are measured by the annex's `consulta`, in the order of
// their codes, then the sums of number `soma` are evaluated (0: none), then the annex's own `depois`, if any.
template <typename Consulta>
struct Grupo {
    std::vector<const char*> grupos;
    Consulta consulta;
    int soma = 0;
    std::function<void(LinhasDoAnexo&)> depois = {};
};

} // namespace fiscal_reports
