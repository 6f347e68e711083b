#include "demo/codes/despesas.h"
#include "demo/events/exercicio.h"
#include "demo/events/situacao.h"
#include "demo/events/tesouraria.h"

namespace demo {
namespace {

constexpr char kResultadosAnteriores[] = "237110200";

// Where the result of the year that closed goes: third parties', then the municipality's own bodies'.
constexpr postings::Posting kResultadoDoExercicio[] = {{"237110100", kResultadosAnteriores},
                                                       {"237120100", "237120200"}};

// One entity's opening entry.
class Abertura {
public:
    Abertura(Books& books, int empresa)
        : books_(books),
          empresa_(empresa),
          lancamento_(books,
                      {empresa, books.Dia(1, 1), "ABERTURA", "Saldos de abertura do exercício", Momento::Abertura}) {}

    void Abrir(const Posicao& posicao) {
        for (const SaldoBancario& saldo : posicao.bancos) {
            if (saldo.conta.empresa == empresa_)
                AbrirBanco(saldo);
        }
        for (const SaldoExtra& saldo : posicao.extras) {
            if (saldo.extra.empresa == empresa_)
                AbrirExtra(saldo);
        }
        for (const Resto& resto : posicao.restos) {
            if (resto.ficha.empresa == empresa_)
                AbrirResto(resto);
        }
        for (const SaldoContabil& saldo : posicao.contas) {
            if (saldo.empresa == empresa_)
                AbrirConta(saldo);
        }
        lancamento_.Line({kResultadosAnteriores}, -diferenca_);
        Iniciar();
    }

private:
    void Saldo(const Conta& conta, Currency debito) {
        lancamento_.Line(conta, debito);
        diferenca_ += debito;
    }

    void AbrirBanco(const SaldoBancario& saldo) {
        // A row of no value would make the source count as used in January.
        if (saldo.valor.IsZero())
            return;
        const ContaBancaria& conta = saldo.conta;
        books_.Execute("UPDATE DESCON_DETALHE SET SALDOINICIAL = ? WHERE CONTAD = ?", {saldo.valor, conta.contad});
        books_.Execute("UPDATE DESCON SET SALDOINICIAL = SALDOINICIAL + ? WHERE CONTA = ?", {saldo.valor, conta.conta});
        MoverBanco(books_, conta, books_.Dia(1, 1), {.entrada = saldo.valor, .nome = "SALDO INICIAL"});
        Saldo(ContaDe(conta), saldo.valor);
        lancamento_.Post(postings::kIngressoNaFonte, saldo.valor, ColunasDaFonte(conta.fonte));
    }

    void SomarSaldoInicial(int extra, Currency credito) {
        books_.Execute("UPDATE EXTRA SET SALDOINICIAL = SALDOINICIAL + ? WHERE EMPRESA = ? AND EXTRA = ?",
                       {credito, empresa_, extra});
        MoverSaldoExtra(books_, empresa_, extra, credito);
    }

    void AbrirExtra(const SaldoExtra& saldo) {
        const Fields fonte = ColunasDaFonte(saldo.fonte);
        const Conta conta = ContaDe(books_, saldo.extra);
        SomarSaldoInicial(saldo.extra.numero, saldo.valor);
        Saldo({conta.balco, conta.detalhe + fonte}, -saldo.valor);
        if (saldo.extra.GetEspecie() == ContaExtra::Especie::Deposito)
            lancamento_.Post(postings::kAberturaDeDeposito, saldo.valor, fonte);
        else
            lancamento_.Post(postings::kIngressoNaFonte, -saldo.valor, fonte);
    }

    void InserirResto(const Resto& resto) {
        const db::Row& ficha = books_.ReadOne("SELECT FICHA, FICHA_EXTRA FROM DESDIS WHERE EMPRESA = ? AND RPROC = ?",
                                              {empresa_, resto.IsProcessado() ? "S" : "N"}, "ficha de restos a pagar");
        const Empenho empenho{books_.Next(kChavesDeEmpenho), resto.numero};
        const QString& catec = resto.ficha.catec;
        books_.Insert("DESPES",
                      ColunasDoEmpenho(empenho, ficha.Int("FICHA"), resto.data, resto.valor, resto.ficha.fonte) +
                          PartesDaNatureza(catec) +
                          Fields{{"TPEM", "OR"},
                                 {"PKEMPE", resto.pkempAnterior},
                                 {"ANO_RESTO", QString::number(resto.data.year())},
                                 {"CATEC", catec},
                                 {"CATEC_STN", catec},
                                 {"CATEC_ANT", catec},
                                 {"CFPRO_ANT", resto.ficha.cfpro},
                                 {"CODLO_ANT", resto.ficha.unidade.codlo},
                                 {"CODIF", resto.credor},
                                 {"PRODU", resto.historico},
                                 {"LICIT", "OUTRO"},
                                 {"VAORIGINAL", resto.original}});
        if (resto.IsProcessado()) {
            InserirLiquidacao(books_, empenho, {resto.liquidacao, resto.valor, resto.historico});
            books_.Execute("UPDATE LIQUIDACAO SET VAORIGINAL = VADEM WHERE PKEMP = ?", {empenho.pkemp});
        }
        SomarSaldoInicial(ficha.Int("FICHA_EXTRA"), resto.valor);
    }

    void AbrirResto(const Resto& resto) {
        using namespace postings;
        InserirResto(resto);
        const Fields fonte = ColunasDaFonte(resto.ficha.fonte);
        const bool recente = resto.data.year() == books_.Ano() - 1;
        if (resto.IsProcessado()) {
            const Conta passivo = ContaDoCredor(books_, NaturezaDaDespesa(resto.ficha.catec).passivo, resto.credor);
            Saldo({passivo.balco, passivo.detalhe + fonte}, -resto.valor);
            lancamento_.Post(recente ? kAberturaDeRestoProcessado : kAberturaDeRestoProcessadoAntigo, resto.valor,
                             fonte);
        } else {
            lancamento_.Post(recente ? kAberturaDeRestoNaoProcessado : kAberturaDeRestoNaoProcessadoAntigo, resto.valor,
                             fonte);
        }
        if (recente)
            (resto.IsProcessado() ? processados_ : naoProcessados_)[resto.ficha.fonte] += resto.valor;
    }

    void AbrirConta(const SaldoContabil& saldo) {
        Saldo(saldo.credor ? ContaDoCredor(books_, saldo.balco, *saldo.credor) : Conta{saldo.balco}, saldo.valor);
        contas_[saldo.balco.left(9)] += saldo.valor;
    }

    // Last year's inscriptions and last year's result stop being "of the year".
    void Iniciar() {
        Lancamento inicio(books_,
                          {empresa_, books_.Dia(1, 2), "INICIO",
                           "Transferência dos restos a pagar e do resultado do exercício anterior", Momento::Rotina});
        for (const auto& [fonte, valor] : naoProcessados_)
            inicio.Post(postings::kVigenciaNaoProcessada, valor, ColunasDaFonte(fonte));
        for (const auto& [fonte, valor] : processados_)
            inicio.Post(postings::kVigenciaProcessada, valor, ColunasDaFonte(fonte));
        for (const auto& [doExercicio, anteriores] : kResultadoDoExercicio)
            inicio.Post({anteriores}, {doExercicio}, contas_[doExercicio]);
    }

    Books& books_;
    int empresa_;
    Lancamento lancamento_;
    Currency diferenca_;
    std::map<QString, Currency> contas_;
    std::map<QString, Currency> processados_; // Last year's, by source.
    std::map<QString, Currency> naoProcessados_;
};

} // namespace

void AbrirExercicio(Books& books, const Posicao& posicao) {
    for (const int empresa : books.Empresas())
        Abertura(books, empresa).Abrir(posicao);
}

std::vector<RestoAberto> RestosAbertos(Books& books) {
    return books.Database().Load(
        R"(
        SELECT E.PKEMP, E.NEMPG, F.EMPRESA, E.ANO_RESTO, E.VADEM, F.RPROC
        FROM DESDIS F
        JOIN DESPES E ON E.FICHA = F.FICHA
        WHERE F.RPROC IS NOT NULL AND E.PKEMPA IS NULL
        ORDER BY E.PKEMP)",
        [](const db::Row& row) {
            RestoAberto resto{
                {row.Int("PKEMP"), row.Int("NEMPG")}, row.Int("EMPRESA"), row.Int("ANO_RESTO"), row.Money("VADEM")};
            if (row["RPROC"].Bool())
                resto.liquidacao = {resto.empenho, 1, resto.valor};
            return resto;
        });
}

} // namespace demo
