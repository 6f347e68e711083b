#include "fiscal_reports/rreo8/leituras.h"

#include "core/util/text.h"
#include "fiscal_reports/readers/livros.h"
#include "fiscal_reports/readers/movimentos_da_despesa.h"
#include "platform/base/grouped.h"
#include "platform/db/connection.h"

#include <tuple>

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

// What kExtras joins, for it to be joined in memory: the receipts by sheet and bank detail, the revenue sheets'
// extra-budget accounts, and those accounts.
constexpr auto kRecebidosPorConta = R"(
    SELECT FICHA, CONTA, CONTAD, SUM(VAREC) AS VALOR
    FROM RECEIT
    WHERE FICHA IS NOT NULL AND DTLAN <= :fim
    GROUP BY 1, 2, 3)";
constexpr auto kExtrasDasReceitas = "SELECT FICHA, FICHA_EXTRA FROM RECDIS WHERE FICHA_EXTRA IS NOT NULL";
constexpr auto kContasExtras = "SELECT EXTRA, BALCO_TCE FROM EXTRA";

constexpr auto kContasBancarias = "SELECT CONTA, TIPO, DATA_ENCERRA, FONTE_STN FROM DESCON";

const QStringList kDeRestos{"321%"};
const QStringList kFichasDeRestos{"3211%"};
const QStringList kContasDosExtras{"2188%", "1138%"};

using Texto = std::optional<QString>;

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
    if (const MovimentosDaDespesa* movimentos = livros_.Movimentos())
        return UmaVez(pagamentos_, [&] { return PagamentosDe(*movimentos); });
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
    if (const MovimentosDaDespesa* movimentos = livros_.Movimentos())
        return UmaVez(restos_, [&] { return RestosDe(*movimentos); });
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
    if (const MovimentosDaDespesa* movimentos = livros_.Movimentos())
        return UmaVez(extras_, [&] { return ExtrasDe(*movimentos); });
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
        std::map<QString, const ContaBancaria*> contas;
        for (const ContaBancaria& conta : ContasBancarias())
            contas.emplace(conta.conta, &conta);
        std::vector<ItemDeConciliacao> itens;
        for (const ItemConciliado& item : livros_.LeConciliacao()) {
            if (!item.grupo || *item.grupo == 0 || *item.grupo == 5)
                continue;
            const auto conta = contas.find(item.conta);
            if (conta != contas.end() && conta->second->encerramento.isValid() && conta->second->encerramento < fim_)
                continue;
            itens.push_back({*item.grupo, conta != contas.end() ? Codigo(conta->second->tipo) : Codigo(), item.credito,
                             item.debito});
        }
        return itens;
    });
}

const std::vector<Leituras::ContaBancaria>& Leituras::ContasBancarias() {
    return UmaVez(contasBancarias_, [&] {
        return conexao_.Load(kContasBancarias, [](const db::Row& row) {
            return ContaBancaria{row.Text("CONTA"), row.OptionalText("TIPO"), row.Date("DATA_ENCERRA"),
                                 row.OptionalText("FONTE_STN")};
        });
    });
}

// kPagamentos over the whole tables: each payment with its commitment and that one's sheet, when it has them.
std::vector<PagamentoPorConta> Leituras::PagamentosDe(const MovimentosDaDespesa& movimentos) {
    const std::map<int, FichaDeDespesa>& fichas = livros_.LeDespesas().fichas;
    const QDate marco(fim_.year(), 3, 31);
    const QDate marcoDe2021(2021, 3, 31);
    using Chave = std::tuple<Texto, std::optional<int>, Texto, bool, bool, bool>;
    std::map<Chave, PagamentoPorConta> grupos;
    const auto soma = [&](const MovimentoLido& pagamento, const FichaDeDespesa* ficha) {
        // GROUP BY tells texts apart without their trailing blanks.
        const Chave chave{ComoChave(movimentos.Texto(pagamento.conta)),
                          pagamento.contad,
                          ComoChave(ficha ? ficha->extra.Valor() : Texto()),
                          ficha != nullptr,
                          ficha && ficha->balco.Like(kDeRestos),
                          movimentos.TemOrdem(pagamento.ordem)};
        auto [grupo, novo] = grupos.try_emplace(chave);
        PagamentoPorConta& soma = grupo->second;
        if (novo)
            soma = {.conta = std::get<0>(chave).value_or(QString()),
                    .contad = pagamento.contad,
                    .extra = std::get<2>(chave),
                    .comFicha = std::get<3>(chave),
                    .deRestos = std::get<4>(chave),
                    .comOrdem = std::get<5>(chave)};
        const bool datado = pagamento.data.isValid();
        if (datado && pagamento.data <= fim_)
            soma.ateOFim += pagamento.valor;
        if (datado && pagamento.data <= marco)
            soma.ateMarco += pagamento.valor;
        if (datado && pagamento.data <= marcoDe2021)
            soma.ateMarcoDe2021 += pagamento.valor;
        if (datado && pagamento.data > marcoDe2021)
            soma.aposMarcoDe2021 += pagamento.valor;
    };
    for (const MovimentoLido& pagamento : movimentos.pagamentos) {
        const std::span<const EmpenhoLido> empenhos = movimentos.Empenhos(pagamento.pkemp);
        if (empenhos.empty())
            soma(pagamento, nullptr);
        for (const EmpenhoLido& empenho : empenhos) {
            const auto ficha = empenho.ficha ? fichas.find(*empenho.ficha) : fichas.end();
            soma(pagamento, ficha != fichas.end() ? &ficha->second : nullptr);
        }
    }
    return InKeyOrder(std::move(grupos));
}

// kRestos over the whole tables: the commitments of the restos sheets, their payments and their liquidations.
std::vector<EmpenhoDeRestos> Leituras::RestosDe(const MovimentosDaDespesa& movimentos) {
    const std::map<int, FichaDeDespesa>& fichas = livros_.LeDespesas().fichas;
    const QDate inicio(fim_.year(), 1, 1);
    using Chave = std::tuple<int, Texto, Texto, Texto, Texto>;
    std::map<Chave, EmpenhoDeRestos> grupos;
    const auto grupo = [&](const EmpenhoLido& empenho) -> EmpenhoDeRestos* {
        if (!empenho.ficha)
            return nullptr;
        const auto ficha = fichas.find(*empenho.ficha);
        if (ficha == fichas.end() || !ficha->second.balco.Like(kFichasDeRestos))
            return nullptr;
        const Texto& cfpro = ficha->second.cfpro.Valor();
        const Texto& fonte = movimentos.Texto(empenho.fonte);
        const Texto& tipoMsc = movimentos.Texto(empenho.tipoMsc);
        const Chave chave{*empenho.ficha, ComoChave(fonte), ComoChave(tipoMsc), ComoChave(cfpro),
                          ComoChave(cfpro ? cfpro : movimentos.Texto(empenho.cfproAnt))};
        auto [lido, novo] = grupos.try_emplace(chave);
        if (novo)
            lido->second = {.ficha = *empenho.ficha,
                            .fonte = fonte,
                            .tipoMsc = tipoMsc,
                            .cfpro = cfpro,
                            .programa = std::get<4>(chave),
                            .empenhos = 0};
        return &lido->second;
    };
    for (const EmpenhoLido& empenho : movimentos.Todos()) {
        EmpenhoDeRestos* restos = grupo(empenho);
        if (!restos)
            continue;
        if (Ate(empenho.data, fim_)) {
            ++restos->empenhos;
            restos->empenhado += empenho.valor;
            if (empenho.valor.IsNegative())
                restos->cancelado += empenho.valor;
        }
        if (Ate(empenho.data, inicio))
            restos->noInicio += empenho.valor;
    }
    for (const auto& [lidos, coluna] : {std::pair(&movimentos.pagamentos, &EmpenhoDeRestos::pago),
                                        std::pair(&movimentos.liquidacoes, &EmpenhoDeRestos::liquidado)}) {
        for (const MovimentoLido& movimento : *lidos) {
            if (!Ate(movimento.data, fim_))
                continue;
            for (const EmpenhoLido& empenho : movimentos.Empenhos(movimento.pkemp)) {
                if (EmpenhoDeRestos* restos = grupo(empenho))
                    restos->*coluna += movimento.valor;
            }
        }
    }
    return InKeyOrder(std::move(grupos));
}

// kExtras: the payments over the whole tables, each through its commitment's sheet and that one's extra-budget
// account (EXTRA.EXTRA = FICHA_EXTRA, of any entity), the bank account (DESCON) and its detail (DESCON_DETALHE) as
// the outer joins find them, text keys compared without trailing blanks; the receipts likewise, through their revenue
// sheet, from their sums by sheet and bank detail.
std::vector<MovimentoExtra> Leituras::ExtrasDe(const MovimentosDaDespesa& movimentos) {
    const std::map<int, FichaDeDespesa>& fichas = livros_.LeDespesas().fichas;
    std::multimap<int, Texto> contasExtras;
    for (const db::Row& row : conexao_.Query(kContasExtras)) {
        if (const std::optional<int> extra = row.OptionalInt("EXTRA"))
            contasExtras.emplace(*extra, row.OptionalText("BALCO_TCE"));
    }
    std::multimap<QString, const ContaBancaria*> contas;
    for (const ContaBancaria& conta : ContasBancarias())
        contas.emplace(TrimDireita(conta.conta), &conta);
    std::multimap<std::pair<QString, int>, const ParteDaConta*> partes;
    for (const ParteDaConta& parte : livros_.LePartesDasContas())
        partes.emplace(std::pair(TrimDireita(parte.conta), parte.contad), &parte);

    using Chave = std::tuple<Texto, Texto, Texto, Texto>;
    std::map<Chave, MovimentoExtra> grupos;
    // A movement through the extra-budget account `extra` and the bank detail (`conta`, `contad`), with the bank
    // account and its detail, or a null of each, as the outer joins give them.
    const auto soma = [&](int extra, const Texto& daConta, std::optional<int> contad, Currency MovimentoExtra::*coluna,
                          Currency valor) {
        std::vector<Texto> tipos, fontesDoBanco, fontesDasPartes;
        if (daConta) {
            const QString conta = TrimDireita(*daConta);
            for (auto [c, fim] = contas.equal_range(conta); c != fim; ++c) {
                tipos.push_back(c->second->tipo);
                fontesDoBanco.push_back(c->second->fonte);
            }
            if (contad) {
                for (auto [p, fim] = partes.equal_range({conta, *contad}); p != fim; ++p)
                    fontesDasPartes.push_back(p->second->fonte.Valor());
            }
        }
        if (tipos.empty()) {
            tipos.emplace_back();
            fontesDoBanco.emplace_back();
        }
        if (fontesDasPartes.empty())
            fontesDasPartes.emplace_back();
        for (auto [x, fim] = contasExtras.equal_range(extra); x != fim; ++x) {
            if (!Codigo(x->second).Like(kContasDosExtras))
                continue;
            for (size_t c = 0; c < tipos.size(); ++c) {
                for (const Texto& fonte : fontesDasPartes) {
                    const Chave chave{ComoChave(x->second), ComoChave(tipos[c]), ComoChave(fonte),
                                      ComoChave(fontesDoBanco[c])};
                    auto [grupo, novo] = grupos.try_emplace(chave);
                    if (novo)
                        grupo->second = {x->second, tipos[c], fonte, fontesDoBanco[c], {}, {}};
                    grupo->second.*coluna += valor;
                }
            }
        }
    };
    for (const MovimentoLido& pagamento : movimentos.pagamentos) {
        if (!Ate(pagamento.data, fim_))
            continue;
        for (const EmpenhoLido& empenho : movimentos.Empenhos(pagamento.pkemp)) {
            const auto ficha = empenho.ficha ? fichas.find(*empenho.ficha) : fichas.end();
            if (ficha != fichas.end() && ficha->second.fichaExtra)
                soma(*ficha->second.fichaExtra, movimentos.Texto(pagamento.conta), pagamento.contad,
                     &MovimentoExtra::pago, pagamento.valor);
        }
    }
    std::multimap<int, int> extrasDasReceitas;
    for (const db::Row& row : conexao_.Query(kExtrasDasReceitas)) {
        if (const std::optional<int> ficha = row.OptionalInt("FICHA"))
            extrasDasReceitas.emplace(*ficha, row.Int("FICHA_EXTRA"));
    }
    for (const db::Row& row : conexao_.Query(db::Sql(kRecebidosPorConta, {{"fim", fim_}}))) {
        for (auto [f, fim] = extrasDasReceitas.equal_range(row.Int("FICHA")); f != fim; ++f)
            soma(f->second, row.OptionalText("CONTA"), row.OptionalInt("CONTAD"), &MovimentoExtra::recebido,
                 row.Money("VALOR"));
    }
    return InKeyOrder(std::move(grupos));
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
