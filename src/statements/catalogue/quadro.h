// The evaluator of catalogues: a table of numbered lines, some measured in the books and the rest summed from those.
#pragma once

#include "platform/base/progress.h"
#include "platform/table/table.h"
#include "statements/catalogue/catalogo.h"

#include <map>

namespace statements {

class Quadro {
public:
    // The fields include ORDEM, by which formulas name a line. Those of type Money are the value columns.
    explicit Quadro(std::vector<Field> campos);

    // Appends a line whose value columns are zero unless `campos` names them.
    Row& Inclui(const NamedValues& campos);

    // Appends a catalogue's lines, with the fields that each one's Campos() gives, and takes one step of `progress`
    // for each. `mede(medida, row)` fills a line that comes from the books; formulas wait for Totaliza.
    template <typename Definicao, typename Mede>
    void Inclui(const Catalogo<Definicao>& catalogo, Progress& progress, Mede mede) {
        for (const Definicao& linha : catalogo) {
            Row& row = Inclui(linha.Campos());
            if (const auto* formula = std::get_if<Formula>(&linha.regra))
                formulas_.emplace(linha.ordem, *formula);
            else if (const auto* medida = std::get_if<2>(&linha.regra))
                mede(*medida, row);
            progress.Advance();
        }
    }

    // What the lines of that order add up to; zero when there is none. A total is evaluated first, after the totals
    // that it reads, and only once: fill its lines before asking.
    Currency Valor(int ordem, const QString& coluna);
    // Evaluates the totals that are still waiting.
    void Totaliza();

    // The first line of that order. Raises when there is none.
    Row& Linha(int ordem) { return linhas_[linhas_.Locate({{"ORDEM", ordem}}).value()]; }
    Table& Linhas() { return linhas_; }

private:
    Formula::Valores ValoresDe(int ordem);
    void SomaLinha(int ordem);

    Table linhas_;
    QStringList colunas_;
    std::map<int, Formula> formulas_; // Those not evaluated yet.
};

} // namespace statements
