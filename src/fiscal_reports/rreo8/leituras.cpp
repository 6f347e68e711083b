#include "fiscal_reports/rreo8/leituras.h"

#include "fiscal_reports/readers/livros.h"
#include "platform/db/connection.h"

namespace fiscal_reports::rreo8 {
namespace {

constexpr auto kPagamentos = R"(
    SELECT CONTA, CONTAD, EXTRA, COM_FICHA, DE_RESTOS, COM_ORDEM, SUM(ATE_O_FIM) AS ATE_O_FIM,
           SUM(ATE_MARCO) AS ATE_MARCO, SUM(ATE_MARCO_2021) AS ATE_MARCO_2021, SUM(APOS_MARCO_2021) AS APOS_MARCO_2021
    FROM (SELECT V.CONTA, V.CONTAD, F.EXTRA, IIF(F.FICHA IS NULL, 0, 1) AS COM_FICHA,
                 IIF(F.BALCO LIKE '321%', 1, 0) AS DE_RESTOS,
                 IIF(EXISTS (SELECT 1 FROM ORDPAG O WHERE O.ORDPG = V.ORDPG), 1, 0) AS COM_ORDEM,
                 IIF(V.DTLAN <= :fim, V.VALOR, 0) AS ATE_O_FIM, IIF(V.DTLAN <= :marco, V.VALOR, 0) AS ATE_MARCO,
                 IIF(V.DTLAN <= :marcoDe2021, V.VALOR, 0) AS ATE_MARCO_2021,
                 IIF(V.DTLAN > :marcoDe2021, V.VALOR, 0) AS APOS_MARCO_2021
          FROM RATEIO_PAGAMENTO V
          LEFT JOIN DESPES E ON E.PKEMP = V.PKEMP
          LEFT JOIN DESDIS F ON F.FICHA = E.FICHA)
    GROUP BY 1, 2, 3, 4, 5, 6)";

// The commitments of the restos sheets and, in the same rows, their payments and liquidations.
constexpr auto kRestos = R"(
    SELECT FICHA, FONTE_STN, TIPO_MSC, CFPRO, PROGRAMA, SUM(EMPENHOS) AS EMPENHOS, SUM(EMPENHADO) AS EMPENHADO,
           SUM(CANCELADO) AS CANCELADO, SUM(NO_INICIO) AS NO_INICIO, SUM(PAGO) AS PAGO, SUM(LIQUIDADO) AS LIQUIDADO
    FROM (SELECT E.FICHA, E.FONTE_STN, E.TIPO_MSC, D.CFPRO, COALESCE(D.CFPRO, E.CFPRO_ANT) AS PROGRAMA,
                 COUNT(IIF(E.DATAE <= :fim, 1, NULL)) AS EMPENHOS,
                 SUM(IIF(E.DATAE <= :fim, E.VADEM, 0)) AS EMPENHADO,
                 SUM(IIF(E.DATAE <= :fim AND E.VADEM < 0, E.VADEM, 0)) AS CANCELADO,
                 SUM(IIF(E.DATAE <= :inicio, E.VADEM, 0)) AS NO_INICIO, 0 AS PAGO, 0 AS LIQUIDADO
          FROM DESPES E
          JOIN DESDIS D ON D.FICHA = E.FICHA
          WHERE D.BALCO LIKE '3211%'
          GROUP BY 1, 2, 3, 4, 5
          UNION ALL
          SELECT E.FICHA, E.FONTE_STN, E.TIPO_MSC, D.CFPRO, COALESCE(D.CFPRO, E.CFPRO_ANT), 0, 0, 0, 0, SUM(V.VALOR), 0
          FROM RATEIO_PAGAMENTO V
          JOIN DESPES E ON E.PKEMP = V.PKEMP
          JOIN DESDIS D ON D.FICHA = E.FICHA
          WHERE D.BALCO LIKE '3211%' AND V.DTLAN <= :fim
          GROUP BY 1, 2, 3, 4, 5
          UNION ALL
          SELECT E.FICHA, E.FONTE_STN, E.TIPO_MSC, D.CFPRO, COALESCE(D.CFPRO, E.CFPRO_ANT), 0, 0, 0, 0, 0, SUM(L.VADEM)
          FROM VIEWLIQ L
          JOIN DESPES E ON E.PKEMP = L.PKEMP
          JOIN DESDIS D ON D.FICHA = E.FICHA
          WHERE D.BALCO LIKE '3211%' AND L.DATAE <= :fim
          GROUP BY 1, 2, 3, 4, 5)
    GROUP BY 1, 2, 3, 4, 5)";

constexpr auto kExtras = R"(
    SELECT BALCO_TCE, TIPO, FONTE_STN, FONTE_DO_BANCO, SUM(PAGO) AS PAGO, SUM(RECEBIDO) AS RECEBIDO
    FROM (SELECT X.BALCO_TCE, C.TIPO, DD.FONTE_STN, C.FONTE_STN AS FONTE_DO_BANCO, SUM(R.VALOR) AS PAGO,
                 0 AS RECEBIDO
          FROM RATEIO_PAGAMENTO R
          JOIN DESPES E ON E.PKEMP = R.PKEMP
          JOIN DESDIS F ON F.FICHA = E.FICHA
          JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA
          LEFT JOIN DESCON C ON C.CONTA = R.CONTA
          LEFT JOIN DESCON_DETALHE DD ON DD.CONTAD = R.CONTAD AND DD.CONTA = R.CONTA
          WHERE R.DTLAN <= :fim AND (X.BALCO_TCE LIKE '2188%' OR X.BALCO_TCE LIKE '1138%')
          GROUP BY 1, 2, 3, 4
          UNION ALL
          SELECT X.BALCO_TCE, C.TIPO, DD.FONTE_STN, C.FONTE_STN, 0, SUM(R.VAREC)
          FROM RECEIT R
          JOIN RECDIS F ON F.FICHA = R.FICHA
          JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA
          LEFT JOIN DESCON C ON C.CONTA = R.CONTA
          LEFT JOIN DESCON_DETALHE DD ON DD.CONTAD = R.CONTAD AND DD.CONTA = R.CONTA
          WHERE R.DTLAN <= :fim AND (X.BALCO_TCE LIKE '2188%' OR X.BALCO_TCE LIKE '1138%')
          GROUP BY 1, 2, 3, 4)
    GROUP BY 1, 2, 3, 4)";

constexpr auto kContasBancarias = "SELECT CONTA, TIPO, DATA_ENCERRA FROM DESCON";

template <typename T, typename Le>
const std::vector<T>& UmaVez(std::unique_ptr<std::vector<T>>& lidas, Le le) {
    if (!lidas)
        lidas = std::make_unique<std::vector<T>>(le());
    return *lidas;
}

} // namespace

Leituras::Leituras(Livros& livros) : livros_(livros), conexao_(livros.Conexao()), fim_(livros.Fim()) {}

Leituras::~Leituras() = default;

const std::vector<DetalheBancario>& Leituras::Detalhes() {
    return UmaVez(detalhes_, [&] {
        const QDate inicio(fim_.year(), 1, 1);
        const QDate dezembro(fim_.year(), 12, 31);
        // The parts that some day of the cash book joins, whatever its date.
        std::vector<DetalheBancario> detalhes;
        for (const ParteDaConta& parte : livros_.LePartesDasContas()) {
            if (!parte.dias.empty())
                detalhes.push_back({parte.conta, parte.contad, parte.fonte, parte.tipoMsc, parte.fundo,
                                    parte.Ate(inicio), parte.Ate(dezembro), parte.Ate(fim_)});
        }
        return detalhes;
    });
}

const std::vector<PagamentoPorConta>& Leituras::Pagamentos() {
    return UmaVez(pagamentos_, [&] {
        const db::Parameters parametros{
            {"fim", fim_}, {"marco", QDate(fim_.year(), 3, 31)}, {"marcoDe2021", QDate(2021, 3, 31)}};
        return conexao_.Load(db::Sql(kPagamentos, parametros), [](const db::Row& row) {
            return PagamentoPorConta{.conta = row.Text("CONTA"),
                                     .contad = row.OptionalInt("CONTAD"),
                                     .extra = row.OptionalText("EXTRA"),
                                     .comFicha = row.Int("COM_FICHA") == 1,
                                     .deRestos = row.Int("DE_RESTOS") == 1,
                                     .comOrdem = row.Int("COM_ORDEM") == 1,
                                     .ateOFim = row.Money("ATE_O_FIM"),
                                     .ateMarco = row.Money("ATE_MARCO"),
                                     .ateMarcoDe2021 = row.Money("ATE_MARCO_2021"),
                                     .aposMarcoDe2021 = row.Money("APOS_MARCO_2021")};
        });
    });
}

const std::vector<EmpenhoDeRestos>& Leituras::Restos() {
    return UmaVez(restos_, [&] {
        return conexao_.Load(db::Sql(kRestos, {{"fim", fim_}, {"inicio", QDate(fim_.year(), 1, 1)}}),
                             [](const db::Row& row) {
                                 return EmpenhoDeRestos{.ficha = row.Int("FICHA"),
                                                        .fonte = row.OptionalText("FONTE_STN"),
                                                        .tipoMsc = row.OptionalText("TIPO_MSC"),
                                                        .cfpro = row.OptionalText("CFPRO"),
                                                        .programa = row.OptionalText("PROGRAMA"),
                                                        .empenhos = row.Int("EMPENHOS"),
                                                        .empenhado = row.Money("EMPENHADO"),
                                                        .cancelado = row.Money("CANCELADO"),
                                                        .noInicio = row.Money("NO_INICIO"),
                                                        .pago = row.Money("PAGO"),
                                                        .liquidado = row.Money("LIQUIDADO")};
                             });
    });
}

const std::vector<MovimentoExtra>& Leituras::Extras() {
    return UmaVez(extras_, [&] {
        return conexao_.Load(db::Sql(kExtras, {{"fim", fim_}}), [](const db::Row& row) {
            return MovimentoExtra{
                row.OptionalText("BALCO_TCE"),      row.OptionalText("TIPO"), row.OptionalText("FONTE_STN"),
                row.OptionalText("FONTE_DO_BANCO"), row.Money("PAGO"),        row.Money("RECEBIDO")};
        });
    });
}

// The pending items (groups 1 to 4) of the accounts still open at the period end, or unknown to DESCON.
const std::vector<ItemDeConciliacao>& Leituras::Conciliacao() {
    return UmaVez(conciliacao_, [&] {
        struct Conta {
            Codigo tipo;
            QDate encerramento;
        };
        std::map<QString, Conta> contas;
        for (const db::Row& row : conexao_.Query(kContasBancarias))
            contas.emplace(row.Text("CONTA"), Conta{row.OptionalText("TIPO"), row.Date("DATA_ENCERRA")});
        std::vector<ItemDeConciliacao> itens;
        for (const ItemConciliado& item : livros_.LeConciliacao()) {
            if (!item.grupo || *item.grupo == 0 || *item.grupo == 5)
                continue;
            const auto conta = contas.find(item.conta);
            if (conta != contas.end() && conta->second.encerramento.isValid() && conta->second.encerramento < fim_)
                continue;
            itens.push_back(
                {*item.grupo, conta != contas.end() ? conta->second.tipo : Codigo(), item.credito, item.debito});
        }
        return itens;
    });
}

bool Leituras::ContasPorTipo() {
    if (!contasPorTipo_) {
        contasPorTipo_ = false;
        for (const db::Row& row : conexao_.Query("SELECT TIPO_CONTA FROM PARAMSTN")) {
            contasPorTipo_ = row.OptionalText("TIPO_CONTA") == std::optional<QString>("S");
            break;
        }
    }
    return *contasPorTipo_;
}

} // namespace fiscal_reports::rreo8
