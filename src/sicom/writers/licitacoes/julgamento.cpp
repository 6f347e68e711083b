// JGL and HML: every bidder's last price in the month's bidding processes, and the winning ones as homologated.

#include "sicom/writers/escritores.h"
#include "sicom/writers/licitacoes/processos.h"

#include <set>

namespace sicom {
namespace {

using namespace licitacoes;

std::vector<const Processo*> Licitados(Remessa& remessa, Arquivo& arquivo) {
    return remessa.Compartilhado<Processos>().Escolhe(arquivo, &Processo::Licitado,
                                                      [](const Processo& p) { return 1 + 2 * p.propostas.size(); });
}

// The proposal's bidder, lot and item.
Campo DoLicitante(const Proposta& proposta) {
    return Junta({Documento(*proposta.licitante->pessoa), Lote(proposta.lote), N(4, proposta.itemp)});
}

void EscreveDesconto(Arquivo& arquivo, const Campo& chave, const Proposta& proposta) {
    arquivo.EscreveLinha(20, {chave, DoLicitante(proposta), V(13, proposta.desconto), Brancos(265)});
}

void EscreveJulgado(Arquivo& arquivo, const Processo& processo, const Proposta& proposta) {
    // A proposal on an item is known by its own item's unit.
    const Campo chave = processo.Chave(proposta.item ? proposta.item->unidade : processo.unidade);
    arquivo.EscreveLinha(10, {
                                 chave,
                                 DoLicitante(proposta),
                                 S(250, proposta.descricao),
                                 V(13, proposta.preco),
                                 V(13, proposta.quantidade),
                                 N(2, proposta.unidadeDeMedida),
                             });
    EscreveDesconto(arquivo, chave, proposta);
}

void EscreveHomologado(Arquivo& arquivo, const Processo& processo, const Proposta& proposta) {
    const Campo chave = processo.Chave(processo.unidadeDaEntidade);
    arquivo.EscreveLinha(10, {
                                 chave,
                                 DoLicitante(proposta),
                                 S(250, proposta.descricao),
                                 V(13, proposta.quantidade),
                                 N(2, proposta.unidadeDeMedida),
                                 V(13, proposta.preco),
                             });
    EscreveDesconto(arquivo, chave, proposta);
}

void EscreveVencedor(Arquivo& arquivo, const Processo& processo, const Pessoa& vencedor) {
    arquivo.EscreveLinha(30, {
                                 processo.Chave(processo.unidadeDaEntidade),
                                 Documento(vencedor),
                                 DSBarra(processo.homologacao),
                                 DSBarra(processo.registroDePreco ? QDate() : processo.adjudicacao),
                                 Brancos(270),
                             });
}

} // namespace

void GeraJGL(Remessa& remessa, Arquivo& arquivo) {
    const std::vector<const Processo*> licitados = Licitados(remessa, arquivo);
    bool julgouAlgum = false;
    for (const Processo* processo : licitados) {
        for (const Proposta& proposta : processo->propostas) {
            if (!proposta.daEntidade)
                continue;
            EscreveJulgado(arquivo, *processo, proposta);
            julgouAlgum = true;
        }
    }
    if (!julgouAlgum)
        return;
    for (const Processo* processo : licitados)
        arquivo.EscreveLinha(30, {
                                     processo->Chave(processo->unidade),
                                     DSBarra(processo->julgamento),
                                     N(1, 0), // Presence and waiver of appeal: the court has always had 0 here.
                                     N(1, 0),
                                     Brancos(291),
                                 });
}

void GeraHML(Remessa& remessa, Arquivo& arquivo) {
    const std::vector<const Processo*> licitados = Licitados(remessa, arquivo);
    // Each winner once for each form in which it won, in order of session and bidder.
    std::vector<std::pair<const Processo*, const Pessoa*>> vencedores;
    for (const Processo* processo : licitados) {
        std::set<std::tuple<int, int, Forma>> vistos;
        for (const Proposta& proposta : processo->propostas) {
            if (!proposta.vencedora || !proposta.daEntidade)
                continue;
            EscreveHomologado(arquivo, *processo, proposta);
            const Pessoa* vencedor = proposta.licitante->pessoa;
            if (vistos.insert({proposta.sessao, vencedor->codif, proposta.forma}).second)
                vencedores.emplace_back(processo, vencedor);
        }
    }
    for (const auto& [processo, vencedor] : vencedores)
        EscreveVencedor(arquivo, *processo, *vencedor);
}

} // namespace sicom
