// Which codes of the books a fiscal-report line takes: SQL LIKE patterns, kept as data and tried in memory.
#pragma once

#include "platform/db/sql.h"
#include "statements/frame/codigo.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace fiscal_reports {

using statements::Codigo;

// A code qualifies when it fits one of the patterns and none of the exceptions, as
// "(C LIKE 'a' OR C LIKE 'b') AND (C NOT LIKE 'x' AND C NOT LIKE 'y')" would let it: a null qualifies for nothing.
// A pattern ending in "*" stands for two, itself and its intra-budget twin, whose first digit 1 becomes 7 and 2
// becomes 8: "1218.01.1%*" is "1218.01.1%" and "7218.01.1%". Masks joined by `|` take what either takes.
class Mascara {
public:
    // Takes nothing.
    Mascara() = default;
    Mascara(std::initializer_list<const char*> padroes, std::initializer_list<const char*> excecoes = {});
    // For lists put together from other lines' patterns.
    static Mascara De(const QStringList& padroes, const QStringList& excecoes = {});

    friend Mascara operator|(Mascara a, const Mascara& b);

    bool Aceita(const Codigo& codigo) const;
    bool Vazia() const { return alternativas_.empty(); }
    // The positive patterns of every alternative, twins included, for a mask that excepts what another takes.
    QStringList Padroes() const;
    // The same test in SQL on `coluna`, the patterns bound: for a listing of what the mask takes.
    db::Condition ComoCondicao(const db::Sql& coluna) const;

private:
    struct Alternativa {
        QStringList padroes;
        QStringList excecoes;
    };

    std::vector<Alternativa> alternativas_;
};

// The revenue deductions that count with the sheet they reduce: those of 9…, but the FUNDEB's (95…, 97…) and the
// earlier years' (999…).
inline const Mascara kOutrasDeducoes({"9%"}, {"999%", "95%", "97%"});

// "IN (…)": a null is in no list.
inline bool Entre(const std::vector<int>& valores, std::optional<int> valor) {
    return valor && std::ranges::find(valores, *valor) != valores.end();
}

} // namespace fiscal_reports
