#include "demo/events/extra.h"

#include "demo/events/situacao.h"

namespace demo {
namespace {

constexpr Sequence kRepasses{"TRANSFENTIDADE", "TRANSFENTIDADE"};

struct Partidas {
    postings::Postings entrada;
    postings::Postings saida;
};

Partidas PartidasDe(const ContaExtra& extra) {
    using namespace postings;
    switch (extra.GetEspecie()) {
    case ContaExtra::Especie::Realizavel: return {kRealizavelRecebido, kRealizavelPago};
    case ContaExtra::Especie::AjusteDeInvestimento: return {kGanhoDeInvestimento, kPerdaDeInvestimento};
    case ContaExtra::Especie::Transferencia: return {kRepasseRecebido, kRepasseConcedido};
    case ContaExtra::Especie::Deposito: break;
    }
    return {kDepositoRecebido, kDepositoPago};
}

Fields DetalheDeExtra(Currency valor, const char* categoria) {
    return Detalhe(valor.IsNegative() ? Informacao::AnulacaoDeExtra : Informacao::Extra) +
           Fields{{"NDOC_TIPO", categoria}};
}

ContaBancaria BancoDe(Books& books, const MovimentoExtra& movimento) {
    return movimento.conta ? *movimento.conta : books.Banco(movimento.extra.empresa);
}

void Lancar(Books& books, const MovimentoExtra& movimento, const Lancamento::Cabecalho& cabecalho,
            postings::Postings partidas, const Fields& detalhe, const QString& variacao = {}) {
    const ContaBancaria conta = BancoDe(books, movimento);
    Lancamento lancamento(books, cabecalho,
                          Detalhe(movimento.extra.unidade) + ColunasDaFonte(conta.fonte) +
                              Fields{{"FICHA_DES", movimento.extra.numero}} + detalhe);
    lancamento.Define(postings::kBanco, ContaDe(conta));
    lancamento.Define(postings::kExtra, ContaDe(books, movimento.extra));
    if (!variacao.isEmpty())
        lancamento.Define(postings::kVariacao, {variacao, {}});
    lancamento.Post(partidas, movimento.valor);
}

// The two bodies of a transfer between entities; nothing for any other movement.
Fields DetalheDoRepasse(Books& books, const Value& repasse) {
    if (repasse.IsNull())
        return {};
    const db::Row& row = books.ReadOne(
        "SELECT ENTIDADEORIGEM, ENTIDADEDESTINO FROM TRANSFENTIDADE WHERE TRANSFENTIDADE = ?", {repasse}, "repasse");
    return {{"ORGAOCONCESSOR", books.CodigoTce(row.Int("ENTIDADEORIGEM"))},
            {"ORGAORECEBEDOR", books.CodigoTce(row.Int("ENTIDADEDESTINO"))}};
}

// `aporte` is the account of the pension fund's contributions that takes a contribution; empty for anything else.
Recebimento Receber(Books& books, const MovimentoExtra& movimento, const Value& repasse,
                    std::optional<int> estornado = {}, const QString& aporte = {}) {
    const ContaExtra& extra = movimento.extra;
    const QString historico = (estornado ? "Estorno: " : "Entrada: ") + extra.descricao;
    const Recebimento recebimento =
        InserirRecebimento(books, {extra.numero, BancoDe(books, movimento), movimento.data, movimento.valor, historico},
                           {{"TRANSFENTIDADE", repasse}, {"NLANC_ANULA", estornado}});
    MoverSaldoExtra(books, extra.empresa, extra.numero, movimento.valor);
    Lancar(books, movimento, {extra.empresa, movimento.data, "ENTRADA_EXTRA", historico},
           aporte.isEmpty() ? PartidasDe(extra).entrada : postings::kAporteRecebido,
           DetalheDeEntrada(estornado.value_or(recebimento.nlanc), movimento.valor) + DetalheDoRepasse(books, repasse),
           aporte);
    return recebimento;
}

// The suite pays nothing without a commitment and a liquidation, so an extra-budget payment gets its own.
Pagamento Desembolsar(Books& books, const MovimentoExtra& movimento, int credor, const Value& repasse) {
    const ContaExtra& extra = movimento.extra;
    const ContaBancaria conta = BancoDe(books, movimento);
    const Empenho empenho{books.Next(kChavesDeEmpenho), books.Next(kNumerosDeEmpenho, extra.empresa)};
    books.Insert(
        "DESPES",
        ColunasDoEmpenho(empenho, extra.numero, movimento.data, movimento.valor, conta.fonte) +
            Fields{{"TPEM", "EX"}, {"CODIF", credor}, {"PRODU", extra.descricao}, {"TRANSFENTIDADE", repasse}});
    const int liquidacao = InserirLiquidacao(books, empenho, {movimento.data, movimento.valor, extra.descricao});
    return Pagar(books, {empenho, liquidacao, movimento.valor},
                 {.data = movimento.data, .saques = {{conta, movimento.valor}}, .meio = Meio::Transferencia});
}

ContaExtra ContaDeRepasses(Books& books, int empresa) {
    return books.ExtraDeNumero(books
                                   .ReadOne("SELECT EXTRA FROM EXTRA WHERE EMPRESA = ? AND BALCO STARTING WITH '3237'",
                                            {empresa}, "conta de repasses da entidade")
                                   .Int("EXTRA"));
}

Repasse EntreEntidades(Books& books, QDate data, const ContaBancaria& origem, const ContaBancaria& destino,
                       Currency valor, const QString& aporte) {
    Require(origem.empresa != destino.empresa, "Dentro de uma entidade, o repasse é uma transferência.");
    const int repasse = books.Next(kRepasses);
    books.Insert(
        "TRANSFENTIDADE",
        {{"TRANSFENTIDADE", repasse}, {"ENTIDADEORIGEM", origem.empresa}, {"ENTIDADEDESTINO", destino.empresa}});
    const int recebedor =
        books.ReadOne("SELECT CODIF FROM TABEMPRESA WHERE EMPRESA = ?", {destino.empresa}, "entidade").Int("CODIF");
    return {Desembolsar(books, {data, ContaDeRepasses(books, origem.empresa), valor, origem}, recebedor, repasse),
            Receber(books, {data, ContaDeRepasses(books, destino.empresa), valor, destino}, repasse, {}, aporte)};
}

// The account of the contributions in which a receipt was taken; empty for any other receipt.
QString AporteDe(Books& books, int nlanc) {
    return books
        .ReadOne("SELECT MAX(BALCO) AS BALCO FROM CONDIA_TCE WHERE RECEIT = ? AND BALCO STARTING WITH '4513'", {nlanc},
                 "lançamento de receita")
        .Text("BALCO");
}

} // namespace

Recebimento ReceberExtra(Books& books, const MovimentoExtra& movimento) {
    return Receber(books, movimento, {});
}

Pagamento PagarExtra(Books& books, const MovimentoExtra& movimento) {
    return Desembolsar(books, movimento, movimento.extra.credor, {});
}

void CancelarDeposito(Books& books, const MovimentoExtra& movimento) {
    const ContaExtra& extra = movimento.extra;
    MoverSaldoExtra(books, extra.empresa, extra.numero, -movimento.valor);
    Lancar(books, movimento,
           {extra.empresa, movimento.data, "CANCELA_DEPOSITO", "Prescrição: " + extra.descricao, Momento::Independente},
           postings::kDepositoCancelado, {});
}

Repasse Repassar(Books& books, QDate data, const ContaBancaria& origem, const ContaBancaria& destino, Currency valor) {
    return EntreEntidades(books, data, origem, destino, valor, {});
}

Repasse Aportar(Books& books, QDate data, const ContaBancaria& origem, const ContaBancaria& destino, Currency valor,
                const char* variacao) {
    return EntreEntidades(books, data, origem, destino, valor, variacao);
}

std::vector<SaldoExtra> SaldosExtras(Books& books) {
    return books.Database().Load(
        R"(
        SELECT X.EXTRA, TRIM(L.FONGRUPO) || TRIM(L.FONCODIGO) || TRIM(L.VINGRUPO) AS FONTE, SUM(L.CREDI - L.DEBIT) AS SALDO
        FROM EXTRA X
        LEFT JOIN CONDIA_TCE L ON L.UG = X.EMPRESA AND L.BALCO = X.BALCO_TCE AND L.FICHA_DES = X.EXTRA
        WHERE X.BALCO_TCE < '3'
        GROUP BY 1, 2
        HAVING SUM(L.CREDI - L.DEBIT) <> 0
        ORDER BY 1, 2)",
        [&](const db::Row& row) {
            return SaldoExtra{books.ExtraDeNumero(row.Int("EXTRA")), row.Text("FONTE"), row.Money("SALDO")};
        });
}

Recebimento EstornarEntradaExtra(Books& books, const Recebimento& estornado, const MovimentoExtra& movimento) {
    const Value repasse = books.ReadOne("SELECT TRANSFENTIDADE FROM RECEIT WHERE NLANC = ?", {estornado.nlanc},
                                        "lançamento de receita")["TRANSFENTIDADE"];
    return Receber(books, {movimento.data, movimento.extra, -movimento.valor, movimento.conta}, repasse,
                   estornado.nlanc, AporteDe(books, estornado.nlanc));
}

void LancarSaidaExtra(Books& books, const Situacao& situacao, const Saque& saque, QDate data, int ordem) {
    const ContaExtra extra = books.ExtraDeNumero(*situacao.extra);
    const int pkemp = situacao.empenho.pkemp;
    const Value repasse =
        books.ReadOne("SELECT TRANSFENTIDADE FROM DESPES WHERE PKEMP = ?", {pkemp}, "empenho")["TRANSFENTIDADE"];
    const QString historico = (saque.valor.IsNegative() ? "Anulação de saída: " : "Saída: ") + extra.descricao;
    Lancar(books, {data, extra, saque.valor, saque.conta}, {extra.empresa, data, "SAIDA_EXTRA", historico},
           PartidasDe(extra).saida,
           DetalheDeExtra(saque.valor, "1") + Fields{{"PKEMP", pkemp}, {"ORDPGSEQ", ordem}} +
               DetalheDoRepasse(books, repasse));
}

Fields DetalheDeEntrada(int nlanc, Currency valor) {
    return DetalheDeExtra(valor, "0") + Fields{{"RECEIT", nlanc}};
}

} // namespace demo
