// LQD: the month's liquidations, of the year's commitments and of carried ones, with the documents behind them.

#include "core/util/text.h"
#include "sicom/writers/comum/signatario.h"
#include "sicom/writers/despesa/liquidacoes.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

const QString kAltere = "Altere a Liquidação %1/%2 e ";

const Verificacao kSemDocumento{"M.LQD.0001", "Documento Fiscal Inválido", "Documento Fiscal não Informado",
                                kAltere + "informe o documento fiscal"};
const Verificacao kDocumentoSemTipo{"M.LQD.0003", "Tipo de Documento Fiscal Inválido",
                                    "Tipo de Documento Fiscal não pode ser vazio",
                                    kAltere + "efetue o acerto do documento fiscal"};
const Verificacao kDocumentoSemTotal{"M.LQD.0004", "Valor Total do Documento Fiscal Inválido",
                                     "Valor Total do Documento Fiscal não pode ser vazio",
                                     kAltere + "efetue o acerto do documento fiscal"};

std::vector<DocumentoFiscal> DocumentosDe(const LiquidacaoDoMes& liquidacao, const LiquidacoesDoMes& mes) {
    std::vector<DocumentoFiscal> documentos;
    if (!liquidacao.folha)
        documentos = mes.documentos[{liquidacao.pkemp, liquidacao.numsub}];
    if (liquidacao.folha || liquidacao.outro)
        documentos.push_back(DocumentoProprio(liquidacao, liquidacao.numsub, liquidacao.data));
    return documentos;
}

Campo Chave(const LiquidacaoDoMes& liquidacao) {
    return Junta({liquidacao.classificacao.Campos(), N(21, 0), N(6, liquidacao.empenho),
                  DSBarra(liquidacao.dataDoEmpenho), N(6, liquidacao.numsub), DSBarra(liquidacao.data)});
}

void EscreveDocumento(Arquivo& arquivo, const LiquidacaoDoMes& liquidacao, const DocumentoFiscal& documento) {
    const QStringList numeros{liquidacao.empenho, QString::number(liquidacao.numsub)};
    if (documento.tipo.trimmed().isEmpty())
        arquivo.RegistraErro(kDocumentoSemTipo, numeros);
    if (!documento.total)
        arquivo.RegistraErro(kDocumentoSemTotal, numeros);
    const CredorDoDocumento& credor = liquidacao.credor;
    arquivo.EscreveLinha(
        12, {
                Chave(liquidacao), N(2, documento.tipo), S(12, documento.numero), S(9, documento.serie.left(8)),
                DSBarra(documento.data), N(44, documento.chave), V(13, documento.total.value_or(Currency())),
                V(13, documento.associado), N(14, credor.credor.documento), N(1, credor.credor.CodigoDoTipo()),
                N(15, credor.inscricaoEstadual), N(15, credor.inscricaoMunicipal), S(8, SoNumeros(credor.cep)),
                S(2, credor.uf), S(50, credor.credor.nome), N(69, 0), // Zeros where the court once had fields.
            });
}

void EscreveLiquidacao(Arquivo& arquivo, const LiquidacaoDoMes& liquidacao, const LiquidacoesDoMes& mes,
                       const Signatario& responsavel) {
    arquivo.EscreveLinha(10, {
                                 Chave(liquidacao),
                                 N(1, liquidacao.Origem()),
                                 V(13, liquidacao.valor),
                                 S(50, responsavel.nome),
                                 N(11, responsavel.cpf),
                                 S(200, liquidacao.especificacao),
                             });
    arquivo.EscreveLinha(11, {Chave(liquidacao), N(6, liquidacao.fonte), V(13, liquidacao.valor), Brancos(256)});
    const std::vector<DocumentoFiscal> documentos = DocumentosDe(liquidacao, mes);
    if (documentos.empty())
        arquivo.RegistraErro(kSemDocumento, {liquidacao.empenho, QString::number(liquidacao.numsub)});
    for (const DocumentoFiscal& documento : documentos)
        EscreveDocumento(arquivo, liquidacao, documento);
}

} // namespace

void GeraLQD(Remessa& remessa, Arquivo& arquivo) {
    const LiquidacoesDoMes mes = CarregaLiquidacoes(remessa);
    const Signatario responsavel = SignatarioDoMes(remessa, Assina::Liquidacoes);
    arquivo.Preve(3 * mes.liquidacoes.size());
    for (const LiquidacaoDoMes& liquidacao : mes.liquidacoes)
        EscreveLiquidacao(arquivo, liquidacao, mes, responsavel);
}

} // namespace sicom
