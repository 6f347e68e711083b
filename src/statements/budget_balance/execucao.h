// The budget and its execution, read once and grouped, from which the revenue and expense tables are drawn.
#pragma once

#include "statements/frame/codigo.h"
#include "statements/frame/contexto.h"

namespace statements {

struct FatoReceita {
    enum class Fase { Previsao, Alteracao, Arrecadacao };

    Fase fase;
    Codigo codre; // A deduction carries the code of the revenue that it reduces.
    Currency valor;
    bool noPeriodo = true;
    bool deduzDelegacao = false; // Forecast on a sheet that deducts from revenue 133.

    // An alteration is only the difference that it makes to the updated forecast.
    QString Coluna() const;
    bool ForaDoIntra() const { return codre.NotLike({"7%", "8%"}); }
};

struct FatoDespesa {
    enum class Fase { Dotacao, Credito, Empenho, Liquidacao, Pagamento };

    Fase fase;
    Currency valor;
    // Of the commitment, once there is one; until then, of the sheet.
    Codigo catec;
    Codigo tipo;
    // Of the sheet.
    Codigo catecDaFicha;
    Codigo tipoDaFicha;
    Codigo subfuncao;
    Codigo modalidade;
    Codigo elemento;
    bool orcamentaria = false;

    QString Coluna() const;
    bool ForaDoIntra() const { return modalidade.NotLike({"91"}); }
    bool Executada() const { return fase >= Fase::Liquidacao; }
};

struct ExecucaoOrcamentaria {
    std::vector<FatoReceita> receitas;
    std::vector<FatoDespesa> despesas;
    // These four already leave the intra-budget operations out when the context says so.
    Currency arrecadado;
    Currency empenhado;
    Currency creditosPorSuperavit;
    Currency creditosReabertos;
};

ExecucaoOrcamentaria LeExecucaoOrcamentaria(const Contexto& contexto);

// The main table, or the short one of the intra-budget operations, which ignores the context's `excluiIntra`.
enum class TipoQuadro { Principal, Intra };

} // namespace statements
