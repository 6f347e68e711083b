#include "general_balance/restos/relacao_de_restos.h"

#include "core/print/print.h"

namespace general_balance {
namespace {

struct Layout {
    RelacaoDeRestos relacao;
    const char* arquivo;
    const char* titulo; // For lines that do not say their annex.
};

constexpr Layout kLayouts[] = {
    {RelacaoDeRestos::Inscritos, ":/src/general_balance/restos/restos_inscritos.layout",
     "Relação de Restos a Pagar Inscritos no Exercício"},
    {RelacaoDeRestos::Pagos, ":/src/general_balance/restos/restos_pagos.layout", "Restos a Pagar - Pagos"},
    {RelacaoDeRestos::Pagamentos, ":/src/general_balance/restos/pagamentos_de_restos.layout",
     "Relação dos Pagamentos de Restos a Pagar"},
};

const Layout& LayoutDe(RelacaoDeRestos relacao) {
    return *std::ranges::find(kLayouts, relacao, &Layout::relacao);
}

} // namespace

void ImprimeRelacaoDeRestos(TDM& dm, const ChavesDoBalanco& chaves, const Table& linhas, RelacaoDeRestos relacao) {
    const Layout& layout = LayoutDe(relacao);
    Table ordem = linhas;
    // The lists by unit gather each unit's lines; the payment list keeps the annex's own order.
    if (relacao != RelacaoDeRestos::Pagamentos)
        ordem.Sort({"LINHA_UNIDADEORC", "LINHA_NUMERO"});
    Relatorio relatorio(dm, layout.arquivo);
    relatorio.Add("Linhas", std::move(ordem));
    relatorio.Set({{"Titulo", linhas.IsEmpty() ? QString(layout.titulo) : linhas[0].Text("ANEXO_DESCRICAO")},
                   {"Tipo", chaves.descTipoBalanco},
                   {"SaldoEm", "Em " + QString::number(chaves.exercicio - 1)},
                   {"SaldoAte", "Em " + QString::number(chaves.exercicio)}});
    relatorio.SetCabecalho(Muda_Cabecalho(dm, chaves.Entidade()));
    relatorio.SetAssinaturas(chaves.assinaturas);
    ImprimirRelatorioPadrao(dm, relatorio);
}

} // namespace general_balance
