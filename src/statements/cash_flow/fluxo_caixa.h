// The statement of cash flows (Anexo 18), in the layout of the national treasury's IPC 08.
#pragma once

#include "platform/table/table.h"
#include "statements/frame/modulo.h"

class Relatorio;

namespace statements {

// Besides the builder's fields, every table has NOME1 and N1, the line's identity for the note markers.
struct FluxoDeCaixa {
    Table quadro;
    // Parts of it, each with markers of its own: revenues, transfers, expenses by function, interest.
    std::array<Table, 4> complementares;
};

struct OpcoesDoFluxoDeCaixa {
    bool retiraAplicacaoRPPS = false;
    // In PE these months are the period, in place of 1 January to the date of the parameters.
    int mesDe = 1;
    int mesAte = 12;
};

class TdmPCASPFluxoCaixa : public ModuloDoDemonstrativo {
public:
    TdmPCASPFluxoCaixa(const Ambiente& ambiente, Parametros parametros, OpcoesDoFluxoDeCaixa opcoes = {})
        : ModuloDoDemonstrativo(ambiente, std::move(parametros)), opcoes_(opcoes) {}

    // Also stores the table as the document "BG_ANEXO_14.XML". Gives nothing when some payment was not apportioned to
    // its commitments and the user, told so, stops there.
    std::optional<FluxoDeCaixa> Carregar() const;
    // In RR it offers each supplementary table on a page of its own.
    void Imprimir(const FluxoDeCaixa& fluxo) const;

private:
    bool PorMeses() const { return ambiente_.dm.EstadoEh("PE"); }
    Relatorio MontaRelatorio(const FluxoDeCaixa& fluxo, const QString& layout) const;
    void ImprimeEmFolhasSeparadas(const FluxoDeCaixa& fluxo) const;

    OpcoesDoFluxoDeCaixa opcoes_;
};

} // namespace statements
