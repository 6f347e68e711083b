// The month's annulments of payment orders, as AOP reports them: grouped by the order that they undo, with the
// liquidations, documents and retentions of that order, and what it had paid.
#pragma once

#include "platform/base/grouped.h"
#include "sicom/writers/despesa/pagamentos.h"

#include <deque>
#include <tuple>

namespace sicom::anulacoes {

struct Anulacao {
    const RateioDoMes* primeiro = nullptr;
    int ordpg = 0; // Where its details are found: the annulling order, or the advance's for a return.
    int pkemp = 0;
    int ordemAnulada = 0;
    int numeroAnulado = 0;
    int numeroDaAnulacao = 0;
    QDate pagamentoAnulado;
    QDate dataDeInscricao;
    bool atualizaSubord = false;
    Currency valor; // Positive.

    TipoOP Tipo() const { return primeiro->Tipo(); }
};

struct LiquidacaoAnulada {
    const RateioDoMes* primeiro = nullptr;
    Currency valor;
};

struct DocumentoAnulado {
    const RateioDoMes* primeiro = nullptr;
    Currency valor;
};

struct Estorno {
    QString tipo;
    QString estornado;
    Currency valor;
};

struct RetencaoDaOrdem {
    QString tipo;
    QString lancamento;
};

using ChaveDaAnulacao = std::tuple<int, int, QDate>;     // ORDPG, PKEMP, date
using ChaveDaParcela = std::tuple<int, int, int, QDate>; // ORDPG, PKEMP, NUMSUB, date
using ChaveDaRetencao = std::tuple<int, int, int>;       // ORDPG, PKEMP, NUMSUB

class AnulacoesDoMes {
public:
    explicit AnulacoesDoMes(Remessa& remessa);

    std::vector<Anulacao>& Anulacoes() { return anulacoes_; }
    const std::vector<LiquidacaoAnulada>& Liquidacoes(const Anulacao& a) const {
        return liquidacoes_[{a.ordpg, a.pkemp, a.primeiro->data}];
    }
    const std::vector<DocumentoAnulado>& Documentos(const Anulacao& a, const RateioDoMes& parcela) const {
        return documentos_[{a.ordpg, a.pkemp, parcela.parcela, parcela.data}];
    }
    const std::vector<Estorno>& Estornos(const Anulacao& a, const RateioDoMes& parcela) const {
        return estornos_[{a.ordpg, a.pkemp, parcela.parcela}];
    }
    const std::vector<RetencaoDaOrdem>& Retencoes(const Anulacao& a) const {
        return retencoes_[{a.numeroAnulado, a.pkemp}];
    }
    Currency Pago(const Anulacao& a) const {
        const auto pago = pagos_.find({a.ordemAnulada, a.pkemp});
        return pago == pagos_.end() ? Currency() : pago->second;
    }
    // What was paid up to the month through each document of the annulled orders.
    const TotaisDosDocumentos& Totais() const { return totais_; }

private:
    void CarregaChequesAnulados(Remessa& remessa);

    std::vector<RateioDoMes> rateios_;
    std::deque<RateioDoMes> cheques_;
    std::vector<Anulacao> anulacoes_;
    Grouped<ChaveDaAnulacao, LiquidacaoAnulada> liquidacoes_;
    Grouped<ChaveDaParcela, DocumentoAnulado> documentos_;
    Grouped<ChaveDaRetencao, Estorno> estornos_;
    Grouped<std::pair<int, int>, RetencaoDaOrdem> retencoes_;
    std::map<std::pair<int, int>, Currency> pagos_;
    TotaisDosDocumentos totais_;
};

} // namespace sicom::anulacoes
