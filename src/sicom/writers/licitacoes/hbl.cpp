// HBL: the bidders of the month's processes that showed their certificates in the last session, the partners of
// the bidding companies, and what each bidder was accredited for.

#include "sicom/writers/escritores.h"
#include "sicom/writers/licitacoes/processos.h"

namespace sicom {
namespace {

using namespace licitacoes;

// Appeals, then whether the first of them missed its deadline: 1 for yes, 2 for no.
Campo Recursos(const Licitante& licitante) {
    return Junta({N(1, licitante.recorreu ? 1 : 2), N(1, licitante.perdeuOPrazo ? 1 : 2)});
}

void EscreveLicitante(Arquivo& arquivo, const Processo& processo, const Licitante& licitante) {
    const Pessoa& pessoa = *licitante.pessoa;
    arquivo.EscreveLinha(10, {
                                 processo.Chave(processo.unidadeDaEntidade),
                                 Documento(pessoa),
                                 S(80, pessoa.nome),
                                 S(500, pessoa.nomeFantasia),
                                 S(100, "0"),
                                 DSBarra({}),
                                 N(15, 0),
                                 DSBarra({}),
                                 N(15, 0),
                                 N(15, pessoa.inscricaoEstadual),
                                 S(2, pessoa.endereco.uf),
                                 licitante.porDescricao.Campos(),
                                 DSBarra(processo.abertura),
                                 Recursos(licitante),
                             });
}

void EscreveSocio(Arquivo& arquivo, const Processo& processo, const Licitante& licitante, const Socio& socio) {
    arquivo.EscreveLinha(11, {
                                 processo.Chave(processo.unidadeDaEntidade),
                                 N(14, licitante.pessoa->insmf),
                                 Documento(*socio.pessoa),
                                 N(1, socio.cargo == 1 ? 1 : 2),
                                 S(100, socio.pessoa->nome),
                                 Brancos(751),
                             });
}

void EscreveCredenciamento(Arquivo& arquivo, const Processo& processo, const Licitante& licitante,
                           const Cotado& cotado) {
    const Pessoa& pessoa = *licitante.pessoa;
    arquivo.EscreveLinha(20, {
                                 processo.Chave(processo.unidadeDaEntidade),
                                 Documento(pessoa),
                                 DSBarra(processo.abertura),
                                 Lote(cotado.lote),
                                 N(4, cotado.itemp),
                                 S(100, pessoa.nome),
                                 N(15, pessoa.inscricaoEstadual),
                                 S(2, pessoa.endereco.uf),
                                 licitante.porDescricao.Campos(),
                                 Brancos(620),
                             });
}

// Every partner of the month's bidders, of any session, with certificates or without.
void EscreveSocios(Arquivo& arquivo, const Processos& processos, const std::vector<const Processo*>& doMes) {
    for (const Processo* processo : doMes)
        for (const Licitante& licitante : processo->licitantes)
            for (const Socio* socio : processos.SociosDe(licitante.pessoa->codif))
                EscreveSocio(arquivo, *processo, licitante, *socio);
}

} // namespace

void GeraHBL(Remessa& remessa, Arquivo& arquivo) {
    const Processos& processos = remessa.Compartilhado<Processos>();
    const std::vector<const Processo*> doMes =
        processos.Escolhe(arquivo, &Processo::LicitadoNaEntidade,
                          [](const Processo& p) { return p.licitantes.size() * (2 + p.cotados.size()); });

    // The court's reader takes the partners of the whole month under the first bidder.
    bool sociosEscritos = false;
    for (const Processo* processo : doMes) {
        for (const Licitante* licitante : processo->DaUltimaSessao()) {
            if (!licitante->porDescricao.Alguma())
                continue;
            EscreveLicitante(arquivo, *processo, *licitante);
            if (!std::exchange(sociosEscritos, true))
                EscreveSocios(arquivo, processos, doMes);
            for (const Cotado& cotado : processo->cotados)
                if (cotado.daEntidade)
                    EscreveCredenciamento(arquivo, *processo, *licitante, cotado);
        }
    }
}

} // namespace sicom
