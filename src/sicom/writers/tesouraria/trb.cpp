// TRB: the month's transfers between different court accounts, and within one account between details of the same
// sources but another ledger account; by origin, then by destination.

#include "core/util/text.h"
#include "sicom/writers/escritores.h"
#include "sicom/writers/tesouraria/transferencias_do_mes.h"

#include <map>

namespace sicom {
namespace {

const Verificacao kSemUnidade{"M.TRB.0001", "Campo \"Unidade Executora\" Inválido",
                              "Campo \"Unidade Executora\" da Conta Bancária %1 não pode ser vazio",
                              "Entre no Módulo Contas > Menu Conta Corrente > 1 - Manutenção e informe"};
const Verificacao kFontesDiferentes{
    "M.TRB.0002", "Transferência Inválida",
    "A transferência da Conta Bancária %1 para a Conta Bancária %2 está em Fonte diferente ",
    "Entre no Módulo Contas > Menu Conta Corrente > 2 - Transferência > 1 - Entre Conta Corrente e efetue o acerto"};

bool Iguais(const Value& a, const Value& b) {
    return !a.IsNull() && !b.IsNull() && a.Text() == b.Text();
}

bool VaiParaOTRB(const Transferencia& t) {
    if (t.origem.conta != t.destino.conta)
        return true;
    const PontaDaTransferencia& o = t.origem;
    const PontaDaTransferencia& d = t.destino;
    return o.contaDaSuite == d.contaDaSuite && Iguais(o.foninduso, d.foninduso) && Iguais(o.fongrupo, d.fongrupo) &&
           Iguais(o.foncodigo, d.foncodigo) && Iguais(o.vingrupo, d.vingrupo) && Iguais(o.fonteStn, d.fonteStn) &&
           !o.balcoTce.isNull() && !d.balcoTce.isNull() && o.balcoTce != d.balcoTce;
}

struct Destino {
    const PontaDaTransferencia* ponta;
    Currency valor;
};

struct Origem {
    const PontaDaTransferencia* ponta;
    Currency valor;
    std::map<QStringList, Destino> destinos;
};

} // namespace

void GeraTRB(Remessa& remessa, Arquivo& arquivo) {
    std::map<QStringList, Origem> origens;
    for (const Transferencia& t : remessa.Compartilhado<TransferenciasDoMes>().Todas()) {
        if (!VaiParaOTRB(t))
            continue;
        Origem& origem = origens.try_emplace(t.origem.Chave(), Origem{&t.origem, {}, {}}).first->second;
        origem.valor += t.valor;
        origem.destinos.try_emplace(t.destino.Chave(), Destino{&t.destino, {}}).first->second.valor += t.valor;
    }
    arquivo.Preve(origens.size());
    for (const auto& [chave, origem] : origens) {
        const PontaDaTransferencia& o = *origem.ponta;
        arquivo.EscreveLinha(10, {o.Campos(), V(13, origem.valor), Brancos(24)});
        // Without its unit the origin cannot be told apart, and the court gets it without destinations.
        if (EmBranco(o.unidade.Text())) {
            arquivo.RegistraErro(kSemUnidade, {o.conta.conta});
            continue;
        }
        for (const auto& [chaveDoDestino, destino] : origem.destinos) {
            const PontaDaTransferencia& d = *destino.ponta;
            if (o.Fonte() != d.Fonte())
                arquivo.RegistraErro(kFontesDiferentes, {o.conta.conta, d.conta.conta});
            arquivo.EscreveLinha(11, {o.Campos(), N(2, d.unidade), d.conta.Campos(), V(13, destino.valor)});
        }
    }
}

} // namespace sicom
