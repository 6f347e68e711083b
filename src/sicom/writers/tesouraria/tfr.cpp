// TFR: the month's transfers within one court account from one source of funds to another; by origin, then by the
// destination's source.

#include "sicom/writers/escritores.h"
#include "sicom/writers/tesouraria/transferencias_do_mes.h"

#include <map>

namespace sicom {
namespace {

// A detail without its use of funds counts as use -1, on both ends.
bool VaiParaOTFR(const Transferencia& t) {
    const PontaDaTransferencia& o = t.origem;
    const PontaDaTransferencia& d = t.destino;
    const auto uso = [](const Value& foninduso) { return foninduso.IsNull() ? QString("-1") : foninduso.Text(); };
    return o.conta == d.conta &&
           (uso(o.foninduso) != uso(d.foninduso) || Difere(o.fongrupo, d.fongrupo) ||
            Difere(o.foncodigo, d.foncodigo) || Difere(o.vingrupo, d.vingrupo) || Difere(o.vincodigo, d.vincodigo) ||
            Difere(o.fonro, d.fonro) || Difere(o.fonteStn, d.fonteStn));
}

struct Origem {
    const PontaDaTransferencia* ponta;
    Currency valor;
    std::map<QString, Currency> porFonte;
};

} // namespace

void GeraTFR(Remessa& remessa, Arquivo& arquivo) {
    std::map<QStringList, Origem> origens;
    for (const Transferencia& t : remessa.Compartilhado<TransferenciasDoMes>().Todas()) {
        if (!VaiParaOTFR(t))
            continue;
        Origem& origem = origens.try_emplace(t.origem.Chave(), Origem{&t.origem, {}, {}}).first->second;
        origem.valor += t.valor;
        origem.porFonte[t.destino.Fonte()] += t.valor;
    }
    arquivo.Preve(origens.size());
    for (const auto& [chave, origem] : origens) {
        arquivo.EscreveLinha(10, {origem.ponta->Campos(), V(13, origem.valor), Brancos(6)});
        for (const auto& [fonte, valor] : origem.porFonte)
            arquivo.EscreveLinha(11, {origem.ponta->Campos(), N(6, fonte), V(13, valor)});
    }
}

} // namespace sicom
