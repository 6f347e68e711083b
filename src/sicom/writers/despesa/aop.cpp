// AOP: the month's annulments of payment orders, each with the liquidations, documents and retentions of the order
// that it undoes. It numbers the annulments of one order, commitment and day, and keeps that number in SUBORD.

#include "sicom/generation/remessa.h"
#include "sicom/writers/despesa/anulacoes_de_pagamento.h"
#include "sicom/writers/escritores.h"

#include <tuple>

namespace sicom {
namespace {

using namespace anulacoes;

// A document whose number comes out empty.
const QString kDocumentoSemNumero = "M.AOP.0001";

// Several annulments of one order and commitment on one day are numbered 1, 2, 3.
class Numeracao {
public:
    int Proximo(const Anulacao& anulacao) {
        const auto chave = std::tuple(anulacao.numeroAnulado, anulacao.primeiro->empenho, anulacao.primeiro->data);
        numero_ = chave == anterior_ ? numero_ + 1 : 1;
        anterior_ = chave;
        return numero_;
    }

private:
    std::tuple<int, QString, QDate> anterior_;
    int numero_ = 0;
};

Campo Chave(const RateioDoMes& rateio, const Anulacao& anulacao) {
    return Junta(
        {rateio.CamposDaClassificacao(), N(6, rateio.empenho), N(6, anulacao.numeroAnulado), DSBarra(rateio.data)});
}

class Escrita {
public:
    Escrita(Arquivo& arquivo, const AnulacoesDoMes& mes, int exercicio)
        : arquivo_(arquivo), mes_(mes), exercicio_(exercicio) {}

    void Escreve(const Anulacao& anulacao, int numero) {
        const RateioDoMes& rateio = *anulacao.primeiro;
        const TipoOP tipo = anulacao.Tipo();
        arquivo_.EscreveLinha(10, {
                                      Chave(rateio, anulacao),
                                      N(6, numero),
                                      N(1, static_cast<int>(tipo)),
                                      DSBarra(anulacao.dataDeInscricao),
                                      DSBarra(anulacao.pagamentoAnulado),
                                      V(13, mes_.Pago(anulacao)),
                                      V(13, anulacao.valor),
                                      S(50, rateio.credor.nome),
                                      N(1, rateio.credor.CodigoDoTipo()),
                                      N(14, rateio.credor.documento),
                                      S(197, rateio.historico),
                                      N(6, tipo == TipoOP::Extra ? anulacao.numeroDaAnulacao : kNaoExtraOrcamentaria),
                                  });
        for (const LiquidacaoAnulada& liquidacao : mes_.Liquidacoes(anulacao)) {
            const RateioDoMes& parcela = *liquidacao.primeiro;
            if (tipo != TipoOP::Extra) {
                arquivo_.EscreveLinha(11, {
                                              Chave(parcela, anulacao),
                                              N(6, numero),
                                              N(6, parcela.liquidacao),
                                              DSBarra(parcela.dataDaLiquidacao),
                                              V(13, liquidacao.valor),
                                              Brancos(284),
                                          });
            }
            for (const DocumentoAnulado& documento : mes_.Documentos(anulacao, parcela))
                EscreveDocumento(anulacao, documento, numero);
            if (tipo != TipoOP::Extra)
                EscreveRetencoes(anulacao, parcela, numero);
        }
    }

private:
    void EscreveDocumento(const Anulacao& anulacao, const DocumentoAnulado& anulado, int numero) {
        const RateioDoMes& rateio = *anulado.primeiro;
        const Documento& documento = rateio.documento;
        // As in OPS, with the annulled order's number.
        const QString nrDocumento =
            NumeroVerificado(arquivo_, kDocumentoSemNumero, documento, anulacao.numeroAnulado, exercicio_);
        const Campo inicio = Junta({Chave(rateio, anulacao), N(6, numero), documento.Campos()});
        arquivo_.EscreveLinha(12,
                              {
                                  inicio,
                                  N(15, nrDocumento),
                                  N(2, documento.tipo),
                                  V(13, mes_.Totais().Total(documento, anulacao.numeroAnulado).value_or(Currency())),
                                  DSBarra(anulacao.pagamentoAnulado),
                                  V(13, anulado.valor),
                                  Brancos(236),
                              });
        arquivo_.EscreveLinha(13, {inicio, N(15, nrDocumento), N(6, rateio.fonte), V(13, anulado.valor), Brancos(253)});
    }

    // The retentions that the annulment reversed; or, when it reversed none, those of the order at no value.
    void EscreveRetencoes(const Anulacao& anulacao, const RateioDoMes& parcela, int numero) {
        const std::vector<Estorno>& estornos = mes_.Estornos(anulacao, parcela);
        for (const Estorno& estorno : estornos) {
            arquivo_.EscreveLinha(14, {
                                          Chave(parcela, anulacao),
                                          N(6, numero),
                                          N(2, estorno.tipo),
                                          V(13, estorno.valor),
                                          N(6, estorno.estornado),
                                          Brancos(290),
                                      });
        }
        if (!estornos.empty())
            return;
        for (const RetencaoDaOrdem& retencao : mes_.Retencoes(anulacao)) {
            // The court has always received this one 3 blanks longer and 3 digits shorter.
            arquivo_.EscreveLinha(14, {
                                          Chave(*anulacao.primeiro, anulacao),
                                          N(3, numero),
                                          N(2, retencao.tipo),
                                          V(13, Currency()),
                                          N(6, retencao.lancamento),
                                          Brancos(293),
                                      });
        }
    }

    Arquivo& arquivo_;
    const AnulacoesDoMes& mes_;
    int exercicio_;
};

} // namespace

void GeraAOP(Remessa& remessa, Arquivo& arquivo) {
    AnulacoesDoMes mes(remessa);
    arquivo.Preve(4 * mes.Anulacoes().size());
    Escrita escrita(arquivo, mes, remessa.exercicio);
    Numeracao numeracao;
    for (const Anulacao& anulacao : mes.Anulacoes()) {
        const int numero = numeracao.Proximo(anulacao);
        // Kept for the suite, which shows the number with the order.
        if (anulacao.atualizaSubord) {
            remessa.conexao.Execute("UPDATE SUBORD SET ORDPGTCE = :numero WHERE ORDPG = :ordpg AND PKEMP = :pkemp",
                                    {{"numero", numero}, {"ordpg", anulacao.ordpg}, {"pkemp", anulacao.pkemp}});
        }
        escrita.Escreve(anulacao, numero);
    }
}

} // namespace sicom
