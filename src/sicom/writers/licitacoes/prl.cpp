// PRL: the opinions given in the last session of the month's bidding processes.

#include "sicom/writers/escritores.h"
#include "sicom/writers/licitacoes/processos.h"

namespace sicom {
namespace {

using namespace licitacoes;

int TipoDeParecer(const QString& parecer) {
    static const QString kTipos = "TEJO";
    const qsizetype posicao = parecer.size() == 1 ? kTipos.indexOf(parecer) : -1;
    return posicao < 0 ? 1 : static_cast<int>(posicao) + 1;
}

void EscreveParecer(Arquivo& arquivo, const Processo& processo, const Parecer& parecer, const Endereco& entidade) {
    arquivo.EscreveLinha(10, {
                                 processo.Chave(processo.unidade),
                                 DSBarra(parecer.data),
                                 N(1, TipoDeParecer(parecer.tipo)),
                                 N(11, parecer.documento),
                                 S(100, parecer.responsavel),
                                 entidade.Campos(),
                             });
}

} // namespace

void GeraPRL(Remessa& remessa, Arquivo& arquivo) {
    const Processos& processos = remessa.Compartilhado<Processos>();
    std::size_t registros = 0;
    for (const Processo& processo : processos.Todos())
        registros += processo.pareceres.size();
    arquivo.Preve(registros);
    for (const Processo& processo : processos.Todos()) {
        if (!processo.Licitado())
            continue;
        for (const Parecer& parecer : processo.pareceres)
            if (parecer.sessao == processo.ultimaSessao && parecer.tipoDoDocumento == "C")
                EscreveParecer(arquivo, processo, parecer, processos.DaEntidade());
    }
}

} // namespace sicom
