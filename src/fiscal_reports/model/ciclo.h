// The calculation of a fiscal report: its lines are built from the catalogue, the "SQL" lines measured and the sums
// evaluated group by group, in the order of the annex's group table. Saving and printing are the module's steps.
#pragma once

#include "fiscal_reports/model/linhas.h"
#include "platform/base/progress.h"

#include <span>

namespace fiscal_reports {

// Evaluates, in listed order, the sums of that number, each by the operation of its group. A sum whose group has no
// operation changes nothing.
void AvaliaSomas(LinhasDoAnexo& linhas, int numero, std::span<const Soma> somas,
                 std::span<const OperacaoDeSoma> operacoes);

// For each group row: `mede(consulta, linhaDoCatalogo, linhaCalculada)` fills the "SQL" lines of its groups, in the
// order of their codes; then its sums and its own step follow. `mede` writes through LinhasDoAnexo::Escreve, which
// divides and rounds each amount before any sum reads it. A cancel of `progress` stops between lines.
template <typename Medida, typename Consulta, typename Mede>
void Calcula(LinhasDoAnexo& linhas, const Catalogo<Medida>& catalogo, const std::vector<Grupo<Consulta>>& grupos,
             std::span<const Soma> somas, std::span<const OperacaoDeSoma> operacoes, Progress& progress, Mede&& mede) {
    for (const Grupo<Consulta>& grupo : grupos) {
        std::vector<const Linha<Medida>*> medidas;
        for (const Linha<Medida>& linha : catalogo) {
            const auto doGrupo = [&](const char* nome) { return qstrcmp(nome, linha.grupo) == 0; };
            if (linha.filtro == Filtro::Sql && std::ranges::any_of(grupo.grupos, doGrupo))
                medidas.push_back(&linha);
        }
        std::ranges::stable_sort(medidas, {}, [](const Linha<Medida>* linha) { return linha->codigo; });
        for (const Linha<Medida>* linha : medidas) {
            progress.Advance();
            if (Row* calculada = linhas.Acha(linha->grupo, linha->codigo))
                mede(grupo.consulta, *linha, *calculada);
        }
        if (grupo.soma != 0)
            AvaliaSomas(linhas, grupo.soma, somas, operacoes);
        if (grupo.depois)
            grupo.depois(linhas);
    }
}

} // namespace fiscal_reports
