#include "demo/events/pagamento.h"

#include "demo/events/extra.h"
#include "demo/events/receita.h"
#include "demo/events/situacao.h"
#include "demo/events/tesouraria.h"

namespace demo {
namespace {

constexpr Sequence kChavesDeOrdem{"ORDPAG", "ORDPG"};
constexpr Sequence kNumerosDeOrdem{"ORDPAG", "ORDPGSEQ", "EMPRESA"};
constexpr Sequence kRateios{"RATEIO_PAGAMENTO", "ID"};
constexpr Sequence kOrdensDeCredito{"ORDCRE", "ORDCRE"};

// How the suite marks, in place of a document number, what was withheld and never left the bank.
constexpr char kDesconto[] = "DESCONTO";

// A payment order, or with negative amounts the order that undoes one.
struct Ordem {
    Situacao situacao;
    Liquidacao liquidacao;
    QDate data;
    std::vector<Saque> saques;
    std::vector<Retencao> retencoes;
    Meio meio = Meio::Ted;
    std::optional<Pagamento> anulada;
    // The return of an advance is borne by a row of DESPES and a liquidation of its own.
    std::optional<Liquidacao> devolucao;

    Currency Liquido() const { return Sum(saques, &Saque::valor); }
    Currency Retido() const { return Sum(retencoes, &Retencao::valor); }
    Currency Bruto() const { return Liquido() + Retido(); }
    const Liquidacao& Portadora() const { return devolucao ? *devolucao : liquidacao; }
};

// Writes one order: its rows, its bank movements and its entry.
class Emissao {
public:
    Emissao(Books& books, const Ordem& ordem)
        : books_(books),
          ordem_(ordem),
          empresa_(ordem.situacao.ficha.empresa),
          pkemp_(ordem.Portadora().empenho.pkemp),
          pagamento_{ordem.liquidacao, ProximaParcela(), books.Next(kChavesDeOrdem),
                     books.Next(kNumerosDeOrdem, empresa_)} {}

    Pagamento Emitir() {
        InserirOrdem();
        AtualizarSaldos();
        for (const Saque& saque : ordem_.saques)
            Sacar(saque);
        if (ordem_.situacao.especie == Situacao::Especie::Extra)
            LancarSaidaExtra(books_, ordem_.situacao, ordem_.saques.front(), ordem_.data, NumeroCitado());
        else
            LancarDespesa();
        return pagamento_;
    }

private:
    int ProximaParcela() {
        return books_.ReadOne("SELECT MAX(NUMSUB) AS ULTIMA FROM DESSUB WHERE PKEMP = ?", {pkemp_}, "empenho")
                   .Int("ULTIMA") +
               1;
    }

    // The journal cites an annulled order by its own number, as the court's files do.
    int NumeroCitado() const { return ordem_.anulada.value_or(pagamento_).numero; }

    Fields Parcela() const { return {{"PKEMP", pkemp_}, {"NUMSUB", pagamento_.parcela}}; }

    void InserirOrdem() {
        const bool anulaParcela = ordem_.anulada && !ordem_.devolucao;
        const Fields comuns{{"DTPAG", ordem_.data}, {"DESCO", ordem_.Retido()}, {"PRODU", ordem_.situacao.historico}};
        books_.Insert("DESSUB", Parcela() + comuns +
                                    Fields{{"NUMLIQ", ordem_.Portadora().numero},
                                           {"NUMSUBA", anulaParcela ? Value(ordem_.anulada->parcela) : Value()},
                                           {"VADEM", ordem_.Bruto()},
                                           {"VAPAG", ordem_.Bruto()},
                                           {"ANULA", Currency()}});
        books_.Insert("ORDPAG", comuns + Fields{{"ORDPG", pagamento_.ordpg},
                                                {"ORDPGSEQ", pagamento_.numero},
                                                {"EMPRESA", empresa_},
                                                {"DATAE", ordem_.data},
                                                {"CODIF", ordem_.situacao.credor},
                                                {"VALOR", ordem_.Liquido()},
                                                {"COMP", "S"},
                                                {"BORDERO", "N"}});
        books_.Insert("SUBORD", Parcela() + Fields{{"ORDPG", pagamento_.ordpg}, {"COMP", "S"}});
    }

    void AtualizarSaldos() {
        const Situacao& situacao = ordem_.situacao;
        books_.Execute("UPDATE DESPES SET VAPAG = VAPAG + ?, DESCO = DESCO + ?, DTPAG = ? WHERE PKEMP = ?",
                       {ordem_.Bruto(), ordem_.Retido(), ordem_.data, situacao.empenho.pkemp});
        books_.Execute("UPDATE LIQUIDACAO SET VAPAG = VAPAG + ? WHERE PKEMP = ? AND NUMSUB = ?",
                       {ordem_.Bruto(), pkemp_, ordem_.Portadora().numero});
        if (ordem_.anulada) {
            books_.Execute("UPDATE DESSUB SET ANULA = ANULA + ? WHERE PKEMP = ? AND NUMSUB = ?",
                           {-ordem_.Bruto(), situacao.empenho.pkemp, ordem_.anulada->parcela});
        }
        if (situacao.extra)
            MoverSaldoExtra(books_, empresa_, *situacao.extra, -ordem_.Bruto());
    }

    Fields ColunasDoDocumento(const ContaBancaria& conta, const QString& documento, Currency valor) const {
        return {{"ORDPG", pagamento_.ordpg},
                {"CONTA", conta.conta},
                {"CONTAD", conta.contad},
                {"CHEQN", documento},
                {"TIPODOCFINAN", static_cast<int>(ordem_.meio)},
                {"DTLAN", ordem_.data},
                {"VALOR", valor}};
    }

    void Ratear(const ContaBancaria& conta, const QString& documento, Currency valor, const Value& fichaDaRetencao) {
        books_.Insert("RATEIO_PAGAMENTO", ColunasDoDocumento(conta, documento, valor) + Parcela() +
                                              Fields{{"ID", books_.Next(kRateios)},
                                                     {"ORDPGSEQ", pagamento_.numero},
                                                     {"EMPRESA", empresa_},
                                                     {"NEMPG", ordem_.situacao.empenho.numero},
                                                     {"FICHAREC", fichaDaRetencao}});
        MoverBanco(books_, conta, ordem_.data, {.saida = valor, .documento = documento, .nome = "PAGAMENTO"});
    }

    void Sacar(const Saque& saque) {
        const QString documento =
            QString("%1%2").arg(ordem_.anulada.value_or(pagamento_).ordpg).arg(saque.conta.contad, 3, 10, QChar(u'0'));
        books_.Insert("CHEQORD", ColunasDoDocumento(saque.conta, documento, saque.valor));
        // An order that was withheld whole has a document of no value and nothing else.
        if (!saque.valor.IsZero())
            Ratear(saque.conta, documento, saque.valor, {});
    }

    // The bank's book shows a retention going out and coming in again. Gives the number of its receipt.
    int Reter(const Retencao& retencao) {
        const ContaBancaria& conta = ordem_.saques.front().conta;
        const int ficha = retencao.conta.numero;
        books_.Insert("DESCSUB", Parcela() + Fields{{"FICHA", ficha}, {"VALOR", retencao.valor}});
        Ratear(conta, kDesconto, retencao.valor, ficha);
        MoverSaldoExtra(books_, empresa_, ficha, retencao.valor);

        Value estornada;
        if (ordem_.anulada) {
            estornada = books_.ReadOne("SELECT NLANC FROM RECEIT WHERE PKEMP = ? AND NUMSUB = ? AND FICHA = ?",
                                       {pkemp_, ordem_.anulada->parcela, ficha}, "retenção")["NLANC"];
        }
        const Recebimento recebimento =
            InserirRecebimento(books_, {ficha, conta, ordem_.data, retencao.valor, "RECEITA DESCONTADA EM PAGAMENTO"},
                               Parcela() + Fields{{"NLANC_ANULA", estornada}});
        return estornada.IsNull() ? recebimento.nlanc : estornada.Int();
    }

    void LancarDespesa() {
        const Situacao& situacao = ordem_.situacao;
        const bool anula = ordem_.anulada.has_value();
        Lancamento lancamento = LancamentoDe(books_, situacao, ordem_.data, anula ? "ANULA_PAGAMENTO" : "PAGAMENTO",
                                             anula ? "Anulação de pagamento do empenho" : "Pagamento do empenho",
                                             Detalhe(anula ? Informacao::AnulacaoDePagamento : Informacao::Pagamento) +
                                                 Fields{{"ORDPGSEQ", NumeroCitado()}});
        for (const Saque& saque : ordem_.saques) {
            lancamento.Define(postings::kBanco, ContaDe(saque.conta));
            lancamento.Post(postings::kDesembolso, saque.valor);
        }
        for (const Retencao& retencao : ordem_.retencoes) {
            Conta deposito = ContaDe(books_, retencao.conta);
            deposito.detalhe = deposito.detalhe + DetalheDeEntrada(Reter(retencao), retencao.valor);
            lancamento.Define(postings::kExtra, deposito);
            lancamento.Post(postings::kRetencao, retencao.valor);
        }
        if (situacao.IsResto()) {
            const bool processado = situacao.especie == Situacao::Especie::RestoProcessado;
            lancamento.Post(processado ? postings::kPagamentoProcessado : postings::kPagamentoNaoProcessado,
                            ordem_.Bruto(), DetalheDeResto(situacao));
        } else {
            lancamento.Post(postings::kPagamento, ordem_.Bruto());
        }
    }

    Books& books_;
    const Ordem& ordem_;
    int empresa_;
    int pkemp_;
    Pagamento pagamento_;
};

// The order that undoes `pagamento` whole.
Ordem Inversa(Books& books, const Pagamento& pagamento, QDate data) {
    const int pkemp = pagamento.liquidacao.empenho.pkemp;
    Ordem ordem{LerSituacao(books, pkemp), pagamento.liquidacao, data};
    ordem.anulada = pagamento;
    for (const db::Row& row :
         books.Database().Query("SELECT CONTAD, VALOR, TIPODOCFINAN FROM CHEQORD WHERE ORDPG = :ordem ORDER BY CONTAD",
                                {{"ordem", pagamento.ordpg}})) {
        ordem.saques.push_back({books.BancoDeNumero(row.Int("CONTAD")), -row.Money("VALOR")});
        ordem.meio = static_cast<Meio>(row.Int("TIPODOCFINAN"));
    }
    for (const db::Row& row : books.Database().Query(
             "SELECT FICHA, VALOR FROM DESCSUB WHERE PKEMP = :pkemp AND NUMSUB = :parcela ORDER BY FICHA",
             {{"pkemp", pkemp}, {"parcela", pagamento.parcela}})) {
        ordem.retencoes.push_back({books.ExtraDeNumero(row.Int("FICHA")), -row.Money("VALOR")});
    }
    return ordem;
}

// What has not been undone of it. Nothing undoes it before the day it was made.
Currency AindaNaoAnulado(Books& books, const Pagamento& pagamento, QDate data) {
    const db::Row& row =
        books.ReadOne("SELECT DTPAG, VAPAG - ANULA AS SALDO FROM DESSUB WHERE PKEMP = ? AND NUMSUB = ?",
                      {pagamento.liquidacao.empenho.pkemp, pagamento.parcela}, "pagamento");
    Require(data >= row.Date("DTPAG"), "A anulação não pode ser anterior ao pagamento.");
    return row.Money("SALDO");
}

} // namespace

Pagamento Pagar(Books& books, const Liquidacao& liquidacao, const NovoPagamento& novo) {
    const Currency saldo = SaldoDe(books, liquidacao);
    const Currency bruto = novo.valor.value_or(saldo);
    Require(bruto.IsPositive() && bruto <= saldo, "O pagamento excede o saldo da liquidação.");
    Require(novo.data >= DataDe(books, liquidacao), "O pagamento não pode ser anterior à liquidação.");

    Ordem ordem{
        LerSituacao(books, liquidacao.empenho.pkemp), liquidacao, novo.data, novo.saques, novo.retencoes, novo.meio};
    if (ordem.saques.empty()) {
        const FichaDespesa& ficha = ordem.situacao.ficha;
        ordem.saques = {{books.Banco(ficha.empresa, ficha.fonte), bruto - ordem.Retido()}};
    }
    Require(ordem.Bruto() == bruto && !ordem.Liquido().IsNegative(),
            "Os saques e as retenções não somam o valor do pagamento.");
    return Emissao(books, ordem).Emitir();
}

Pagamento EmpenharEPagar(Books& books, const NovoEmpenho& novo, const std::vector<Retencao>& retencoes) {
    const Documento documento = novo.tipo == TipoDeEmpenho::Adiantamento ? Documento::Recibo : Documento::Usual;
    const Liquidacao liquidacao = Liquidar(books, Empenhar(books, novo), novo.data, novo.valor, documento);
    return Pagar(books, liquidacao, {.data = novo.data, .retencoes = retencoes});
}

Pagamento AnularPagamento(Books& books, const Pagamento& pagamento, QDate data) {
    const Ordem ordem = Inversa(books, pagamento, data);
    Require(AindaNaoAnulado(books, pagamento, data) == -ordem.Bruto(), "O pagamento já foi anulado.");
    const Pagamento anulacao = Emissao(books, ordem).Emitir();
    // An extra-budget commitment exists only for its payment, and must not stay behind as unpaid.
    if (ordem.situacao.especie == Situacao::Especie::Extra) {
        const Liquidacao& liquidacao = pagamento.liquidacao;
        InserirLiquidacao(books, liquidacao.empenho,
                          {.data = data, .valor = ordem.Bruto(), .anulada = liquidacao.numero});
        InserirLinhaFilha(books, liquidacao.empenho, "AN", data, ordem.Bruto());
    }
    return anulacao;
}

Pagamento DevolverAdiantamento(Books& books, const Pagamento& adiantamento, QDate data, Currency valor) {
    Require(valor <= AindaNaoAnulado(books, adiantamento, data), "A devolução excede o valor adiantado.");
    const Empenho& empenho = adiantamento.liquidacao.empenho;
    Ordem ordem = Inversa(books, adiantamento, data);
    const ContaBancaria conta = ordem.saques.front().conta;
    ordem.saques = {{conta, -valor}};
    ordem.retencoes.clear();

    const int pkemp = InserirLinhaFilha(books, empenho, "DA", data, -valor);
    const int credito = books.Next(kOrdensDeCredito);
    books.Insert("ORDCRE", {{"ORDCRE", credito}, {"CONTA", conta.conta}, {"CONTAD", conta.contad}});
    books.Execute("UPDATE DESPES SET ORDCRE = ? WHERE PKEMP = ?", {credito, pkemp});
    const int anulacao = InserirLiquidacao(books, empenho,
                                           {.data = data,
                                            .valor = -valor,
                                            .historico = "Devolução de adiantamento",
                                            .documento = "RECIBO",
                                            .pkemp = pkemp});
    ordem.devolucao = {{pkemp, empenho.numero}, anulacao, -valor};

    const Pagamento devolucao = Emissao(books, ordem).Emitir();
    LancarAnulacao(books, adiantamento.liquidacao, anulacao, data, valor);
    LancarAnulacao(books, ordem.situacao, data, valor);
    return devolucao;
}

} // namespace demo
