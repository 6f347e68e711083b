// RSP: the commitments that earlier years left unpaid, what the month paid and cancelled of them, and in January
// those that the entity took over from another body.

#include "platform/base/grouped.h"
#include "sicom/writers/campos_digitados.h"
#include "sicom/writers/comum/classificacao.h"
#include "sicom/writers/escritores.h"

#include <tuple>

namespace sicom {
namespace {

const Verificacao kSemValorOriginal{"M.RSP.0001", "Campo \"Valor Original\" Inválido",
                                    "Valor Original do Empenho de Resto %1 de %2 não informado",
                                    "Entre no Módulo Gerador > Botão Configurações > Aba Restos à Pagar e informe"};

// How the court finds a carried commitment: organ, the 23 digits of its old appropriation, number and date.
struct ChaveDoResto {
    QString orgao;
    QString dotacao;
    int numero = 0;
    QDate data;

    // In order of number and date.
    friend bool operator<(const ChaveDoResto& a, const ChaveDoResto& b) {
        return std::tie(a.numero, a.data, a.dotacao, a.orgao) < std::tie(b.numero, b.data, b.dotacao, b.orgao);
    }
};

// A row of DESPES on a sheet of carried commitments: the commitment, a reinforcement or a cancellation.
struct LinhaDeResto {
    int pkemp = 0;
    std::optional<int> pkempa;
    ChaveDoResto chave;
    QString credor;
    QDate data;
    Currency valor;
    Currency original;
    bool encampado = false;
    Currency encampadoValor;
    QString orgaoDeOrigem;
    QString unidadeDeOrigem;
};

constexpr char kLinhasDeResto[] = R"(
    SELECT :classificacao, E.PKEMP, E.PKEMPA, E.NEMPG, E.DATAE, E.VADEM, COALESCE(E.VAORIGINAL, 0) AS ORIGINAL,
           C.NOME AS CREDOR_NOME, COALESCE(E.ENCAMPACAO, 'N') AS ENCAMPACAO,
           CAST(E.VADEM_ENCAMPACAO AS NUMERIC(15, 2)) AS VALOR_ENCAMPADO,
           COALESCE(E.COD_TCE, '00') AS ORGAO_DE_ORIGEM, COALESCE(E.CODUNI_MS, '00') AS UNIDADE_DE_ORIGEM
    FROM DESPES E :dotacao
    LEFT JOIN DESFOR C ON C.CODIF = E.CODIF
    WHERE F.EMPRESA = :entidade AND F.BALCO LIKE '3211%'
    ORDER BY E.DATAE, E.PKEMP)";

// What the month paid of each carried commitment, refunds and annulments of payments netted.
constexpr char kPagamentosDoMes[] = R"(
    SELECT R.PKEMP, SUM(R.VALOR) AS PAGO
    FROM RATEIO_PAGAMENTO R
    JOIN DESPES E ON E.PKEMP = R.PKEMP
    JOIN DESDIS F ON F.FICHA = E.FICHA
    WHERE F.EMPRESA = :entidade AND F.BALCO LIKE '3211%' AND R.DTLAN BETWEEN :inicio AND :fim
    GROUP BY R.PKEMP)";

// Programme, unit, function, subfunction, project and element, as the commitment's own year had them.
QString Dotacao(const Classificacao& c) {
    if (c.programa.isEmpty() || c.elemento.isEmpty())
        return {};
    return c.programa + c.unidade.rightJustified(2, u'0').right(2) + c.funcao + c.subfuncao + c.projativ + c.elemento;
}

LinhaDeResto LeLinha(const db::Row& row) {
    const Classificacao classificacao = LeClassificacao(row);
    return {.pkemp = row.Int("PKEMP"),
            .pkempa = row.OptionalInt("PKEMPA"),
            .chave = {classificacao.orgao, Dotacao(classificacao), row.Int("NEMPG"), row.Date("DATAE")},
            .credor = row.Text("CREDOR_NOME"),
            .data = row.Date("DATAE"),
            .valor = row.Money("VADEM"),
            .original = row.Money("ORIGINAL"),
            .encampado = row.Text("ENCAMPACAO") == "S",
            .encampadoValor = row.Money("VALOR_ENCAMPADO"),
            .orgaoDeOrigem = row.Text("ORGAO_DE_ORIGEM"),
            .unidadeDeOrigem = row.Text("UNIDADE_DE_ORIGEM")};
}

struct Resto {
    ChaveDoResto chave;
    QString credor;
    Currency original;
    Currency saldo;
};

struct Cancelamento {
    QString credor;
    QDate data;
    Currency valor;
};

struct Encampacao {
    QString credor;
    QString orgao;
    QString unidade;
    Currency valor;
};

class RestosDoMes {
public:
    explicit RestosDoMes(Remessa& remessa) {
        const std::vector<LinhaDeResto> linhas = remessa.Carrega(kLinhasDeResto, ComClassificacao(), LeLinha);
        std::map<int, const LinhaDeResto*> porChave;
        for (const LinhaDeResto& linha : linhas)
            porChave[linha.pkemp] = &linha;

        std::map<std::tuple<ChaveDoResto, QString, Currency>, Currency> saldos;
        std::map<std::tuple<ChaveDoResto, QString, QString, QString>, Currency> encampados;
        for (const LinhaDeResto& linha : linhas) {
            if (linha.valor.IsPositive()) {
                saldos[{linha.chave, linha.credor, linha.original}] += linha.valor;
                if (linha.encampado)
                    encampados[{linha.chave, linha.credor, linha.orgaoDeOrigem, linha.unidadeDeOrigem}] +=
                        linha.encampadoValor;
            } else if (linha.valor.IsNegative() && remessa.periodo.Contains(linha.data) && linha.pkempa) {
                // A cancellation is found by the commitment that it cancels.
                if (const auto cancelado = porChave.find(*linha.pkempa); cancelado != porChave.end())
                    cancelamentos_.Add(cancelado->second->chave, {linha.credor, linha.data, -linha.valor});
            }
        }
        for (const auto& [grupo, saldo] : saldos) {
            const auto& [chave, credor, original] = grupo;
            restos_.push_back({chave, credor, original, saldo});
        }
        for (const auto& [grupo, valor] : encampados) {
            const auto& [chave, credor, orgao, unidade] = grupo;
            encampacoes_.Add(chave, {credor, orgao, unidade, valor});
        }
        for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kPagamentosDoMes))) {
            if (const auto pago = porChave.find(row.Int("PKEMP")); pago != porChave.end())
                pagos_[pago->second->chave] += row.Money("PAGO");
        }
    }

    const std::vector<Resto>& Restos() const { return restos_; }
    Currency Pago(const ChaveDoResto& chave) const {
        const auto pago = pagos_.find(chave);
        return pago == pagos_.end() ? Currency() : pago->second;
    }
    const std::vector<Cancelamento>& Cancelamentos(const ChaveDoResto& chave) const { return cancelamentos_[chave]; }
    const std::vector<Encampacao>& Encampacoes(const ChaveDoResto& chave) const { return encampacoes_[chave]; }

private:
    std::vector<Resto> restos_;
    std::map<ChaveDoResto, Currency> pagos_;
    Grouped<ChaveDoResto, Cancelamento> cancelamentos_;
    Grouped<ChaveDoResto, Encampacao> encampacoes_;
};

Campo Chave(const ChaveDoResto& chave, const QString& credor) {
    return Junta(
        {N(2, chave.orgao), N(21, 0), N(23, chave.dotacao), N(6, chave.numero), DSBarra(chave.data), S(50, credor)});
}

void EscreveResto(Arquivo& arquivo, const Resto& resto, const RestosDoMes& restos, bool janeiro) {
    if (resto.original.IsZero()) {
        arquivo.RegistraErro(kSemValorOriginal,
                             {QString::number(resto.chave.numero), resto.chave.data.toString("dd/MM/yyyy")});
    }
    arquivo.EscreveLinha(10, {
                                 Chave(resto.chave, resto.credor),
                                 ValorDigitado(resto.original),
                                 V(13, resto.saldo), // At the start of the year, in every month.
                                 V(13, restos.Pago(resto.chave)),
                             });
    // Cancellations of one day are numbered 1, 2, 3.
    int numero = 0;
    QDate dia;
    for (const Cancelamento& cancelamento : restos.Cancelamentos(resto.chave)) {
        numero = cancelamento.data == dia ? numero + 1 : 1;
        dia = cancelamento.data;
        arquivo.EscreveLinha(11, {
                                     Chave(resto.chave, cancelamento.credor),
                                     DSBarra(cancelamento.data),
                                     N(3, numero),
                                     V(13, cancelamento.valor),
                                     Brancos(15),
                                 });
    }
    if (!janeiro)
        return;
    for (const Encampacao& encampacao : restos.Encampacoes(resto.chave)) {
        arquivo.EscreveLinha(12, {
                                     Chave(resto.chave, encampacao.credor),
                                     S(2, "02"),
                                     CodigoDigitado(encampacao.orgao),
                                     CodigoDigitado(encampacao.unidade),
                                     ValorDigitado(encampacao.valor),
                                     Brancos(20),
                                 });
    }
}

} // namespace

void GeraRSP(Remessa& remessa, Arquivo& arquivo) {
    const RestosDoMes restos(remessa);
    arquivo.Preve(restos.Restos().size());
    for (const Resto& resto : restos.Restos())
        EscreveResto(arquivo, resto, restos, remessa.mes == 1);
}

} // namespace sicom
