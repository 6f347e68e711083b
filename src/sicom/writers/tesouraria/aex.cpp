// AEX: the month's reversed extra-budget receipts and annulled payments, each with its bank account and source.
// Transfers between entities undone go to EXT, as money moving the other way.

#include "sicom/writers/escritores.h"
#include "sicom/writers/tesouraria/extras_do_mes.h"

namespace sicom {
namespace {

bool Anulado(const MovimentoExtra& movimento) {
    return (movimento.ramo == Ramo::Recebimento || movimento.ramo == Ramo::Pagamento) && movimento.valor.IsNegative();
}

} // namespace

void GeraAEX(Remessa& remessa, Arquivo& arquivo) {
    std::vector<const MovimentoExtra*> anulados;
    for (const MovimentoExtra& movimento : remessa.Compartilhado<ExtrasDoMes>().Movimentos()) {
        if (Anulado(movimento))
            anulados.push_back(&movimento);
    }
    std::ranges::stable_sort(anulados, {}, [](const MovimentoExtra* m) { return std::tie(m->numeroAnulado, m->data); });

    arquivo.Preve(anulados.size());
    for (const MovimentoExtra* m : anulados) {
        const Campo movimento = Junta({m->Codigos(), N(6, m->numeroAnulado), DSBarra(m->data)});
        const Currency valor = -m->valor;
        arquivo.EscreveLinha(10, {movimento, V(13, valor), Brancos(30)});
        // A retention withheld from a budget payment moved no money of its own.
        if (m->desconto)
            continue;
        const Campo conta = Junta({movimento, N(2, m->unidadeFinanceira), m->conta.Campos()});
        arquivo.EscreveLinha(11, {conta, V(13, valor), Brancos(6)});
        arquivo.EscreveLinha(12, {conta, N(6, m->fonte), V(13, valor)});
    }
}

} // namespace sicom
