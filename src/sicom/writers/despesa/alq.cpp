// ALQ: the month's annulments of liquidations of the year, with the documents behind them.

#include "core/util/text.h"
#include "sicom/writers/despesa/liquidacoes.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

const Verificacao kSemDocumento{"M.ALQ.0001", "Documento Fiscal Inválido", "Documento Fiscal não informado",
                                "Altere a Liquidação %1/%2 - Liquidação: %3 e efetue o acerto do documento fiscal"};

std::vector<DocumentoFiscal> DocumentosDe(const LiquidacaoDoMes& anulacao, const LiquidacoesDoMes& mes) {
    // The documents of an advance's return are those of the advance, kept apart from its own annulments.
    if (anulacao.devolucao)
        return mes.documentos[{anulacao.pkemp, -anulacao.numsub}];
    if (anulacao.folha)
        return {DocumentoProprio(anulacao, anulacao.numeroAnulado, anulacao.dataAnulada)};
    return mes.documentos[{anulacao.pkemp, anulacao.numsub}];
}

Campo Chave(const LiquidacaoDoMes& anulacao, int liquidacao, QDate dataDaLiquidacao) {
    return Junta({anulacao.classificacao.Campos(), N(21, 0), N(6, anulacao.empenho), DSBarra(anulacao.dataDoEmpenho),
                  N(6, liquidacao), DSBarra(dataDaLiquidacao), N(6, anulacao.numsub), DSBarra(anulacao.data)});
}

void EscreveDocumento(Arquivo& arquivo, const LiquidacaoDoMes& anulacao, const DocumentoFiscal& documento) {
    const bool deOutraLiquidacao = documento.liquidacao != 0;
    const CredorDoDocumento& credor = anulacao.credor;
    arquivo.EscreveLinha(12, {
                                 Chave(anulacao, deOutraLiquidacao ? documento.liquidacao : anulacao.numeroAnulado,
                                       deOutraLiquidacao ? documento.dataDaLiquidacao : anulacao.dataAnulada),
                                 N(2, documento.tipo),
                                 S(12, documento.numero),
                                 S(9, documento.serie),
                                 DSBarra(documento.data),
                                 V(13, documento.associado),
                                 N(14, credor.credor.documento),
                                 N(1, credor.credor.CodigoDoTipo()),
                                 N(15, credor.inscricaoEstadual),
                                 N(15, credor.inscricaoMunicipal),
                                 N(8, credor.cep),
                                 S(2, credor.uf),
                                 S(50, credor.credor.nome),
                                 Brancos(5),
                             });
}

void EscreveAnulacao(Arquivo& arquivo, const LiquidacaoDoMes& anulacao, const LiquidacoesDoMes& mes) {
    const Campo chave = Chave(anulacao, anulacao.numeroAnulado, anulacao.dataAnulada);
    arquivo.EscreveLinha(10, {
                                 chave,
                                 N(1, anulacao.Origem()),
                                 V(13, anulacao.valorAnulado),
                                 V(13, anulacao.valor),
                                 Brancos(127),
                             });
    arquivo.EscreveLinha(
        11, {chave, N(6, anulacao.fonte), V(13, anulacao.valorAnulado), V(13, anulacao.valor), Brancos(122)});
    const std::vector<DocumentoFiscal> documentos = DocumentosDe(anulacao, mes);
    if (documentos.empty()) {
        arquivo.RegistraErro(kSemDocumento, {anulacao.empenho, QString::number(anulacao.dataDoEmpenho.year()),
                                             QString::number(anulacao.numeroAnulado)});
    }
    for (const DocumentoFiscal& documento : documentos)
        EscreveDocumento(arquivo, anulacao, documento);
}

} // namespace

void GeraALQ(Remessa& remessa, Arquivo& arquivo) {
    const LiquidacoesDoMes mes = CarregaAnulacoesDeLiquidacao(remessa);
    arquivo.Preve(3 * mes.liquidacoes.size());
    for (const LiquidacaoDoMes& anulacao : mes.liquidacoes)
        EscreveAnulacao(arquivo, anulacao, mes);
}

} // namespace sicom
