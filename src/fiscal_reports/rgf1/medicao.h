// The months of an "SQL" line of RGF annex 1, measured in memory over one year's commitments and liquidations.
#pragma once

#include "fiscal_reports/readers/despesa_mensal.h"
#include "fiscal_reports/rgf1/medida.h"

#include <array>

namespace fiscal_reports::rgf1 {

// The entities whose sheets a run counts.
struct Selecao {
    enum class Tipo { Todas, Entidade, SemCamaras, Camaras };
    Tipo tipo = Tipo::Todas;
    int entidade = 0;

    bool Aceita(int empresa, std::optional<int> tipoDaEmpresa) const;
};

// What a pass over one year's books counts: the exercise, the reference month, the selection, the assessment-date limit
// of the earlier exercises' expenses, and the commitments that the unprocessed restos a pagar are made of (their
// sheets' EXTRA and their year).
struct Janela {
    int mes = 12;
    Selecao selecao;
    QDate apuradoAntesDe;
    QString extraDosRestos = "N";
    int anoDosRestos = 0;
    // The restos part names the commitment's source where the sheet's stands: every layout but the national one of
    // 2020.
    bool fonteDoEmpenhoNosRestos = true;
};

struct MesesDaLinha {
    std::array<Currency, 12> liquidado; // by month of liquidation, January first
    // Committed less liquidated in the restos' year; none when no commitment of the line is there, as SQL's SUM.
    std::optional<Currency> restos;
};

MesesDaLinha Mede(const DespesaMensal& despesa, const Condicao& condicao, bool apuracao, const Janela& janela);
// A line of Rio Grande do Sul's with a query of its own, over the months `deMes` to `ateMes` of the pass; 2019's
// restos leave the liquidations alone (`semLiquidadoDosRestos`).
MesesDaLinha MedePropria(const DespesaMensal& despesa, Propria propria, const Janela& janela, int deMes, int ateMes,
                         bool semLiquidadoDosRestos);

} // namespace fiscal_reports::rgf1
