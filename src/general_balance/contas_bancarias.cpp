#include "general_balance/contas_bancarias.h"

#include "core/util/text.h"
#include "platform/db/connection.h"

#include <map>

namespace general_balance {
namespace {

constexpr auto kContasEDetalhes = R"(
    SELECT D.CONTA, D.RECUR, D.NOME_COMPLETO, D.BANCO, T.CODLO_TCE,
           COALESCE(D.AGENCIA_XML, '') || COALESCE(D.DVAGENCIA_XML, '') AS AGENCIA,
           COALESCE(D.CONTA_XML, '') || COALESCE(D.DV_CONTA_XML, '') AS CONTACORRENTE,
           DD.CONTAD, DD.FONCODIGO, F.FONCODIGODESC, :tipoDaConta AS TIPOCONTA
    FROM DESCON D
    JOIN DESCON_DETALHE DD ON DD.CONTA = D.CONTA
    LEFT JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA
    LEFT JOIN FONCODIGO F ON F.FONCODIGO = DD.FONCODIGO
    WHERE (D.DATA_ENCERRA IS NULL OR D.DATA_ENCERRA >= :inicio) AND D.BALCO NOT LIKE '3111%' AND :entidade
    ORDER BY D.BANCO, 6, 7, D.CONTA, DD.CONTAD)";

// The column of a pending item that the procedure counts, by its group.
Currency Pendente(const fiscal_reports::ItemConciliado& item) {
    return item.grupo == 1 || item.grupo == 4 ? item.credito : item.debito;
}

} // namespace

db::Sql TipoDaConta(const char* balcoTce) {
    return db::Sql(QString(R"(
        CASE WHEN %1 LIKE '111115002%' THEN '%2'
             WHEN %1 LIKE '1111150%' OR %1 LIKE '1141109%' OR %1 LIKE '114111%' THEN '%3'
             ELSE '%4' END)")
                       .arg(QLatin1String(balcoTce), kTiposDeConta[1], kTiposDeConta[2], kTiposDeConta[0]),
                   {});
}

std::vector<ContaBancaria> LeContasBancarias(db::Connection& conexao, const ChavesDoBalanco& chaves,
                                             const std::vector<fiscal_reports::ItemConciliado>& conciliacao,
                                             const std::vector<fiscal_reports::CaixaDoDia>& caixa) {
    const db::Condition entidade =
        chaves.Isolado() ? db::Condition("D.EMPRESA = :empresa", {{"empresa", chaves.Entidade()}}) : db::Condition();

    std::vector<ContaBancaria> contas;
    // By the account's code without its trailing blanks: SQL compares texts so, as the cash book joins the accounts
    // in the fiscal reports of the same run.
    std::map<QString, size_t> porConta;
    std::map<int, std::pair<size_t, size_t>> porDetalhe;
    for (const db::Row& row : conexao.Query(db::Sql(kContasEDetalhes, {{"tipoDaConta", TipoDaConta("DD.BALCO_TCE")},
                                                                       {"inicio", chaves.DataInicial()},
                                                                       {"entidade", entidade}}))) {
        const QString codigo = row.Text("CONTA");
        auto [conta, nova] = porConta.try_emplace(TrimDireita(codigo), contas.size());
        if (nova) {
            const QString nome = row.Text("NOME_COMPLETO").trimmed();
            contas.push_back({.conta = codigo,
                              .nome = nome.isEmpty() ? row.Text("RECUR") : nome,
                              .unidadeGestora = row.Text("CODLO_TCE"),
                              .banco = row.Text("BANCO"),
                              .agencia = row.Text("AGENCIA"),
                              .contaCorrente = row.Text("CONTACORRENTE")});
        }
        ContaBancaria& dona = contas[conta->second];
        porDetalhe[row.Int("CONTAD")] = {conta->second, dona.detalhes.size()};
        dona.detalhes.push_back({.contad = row.Int("CONTAD"),
                                 .tipoConta = row.Text("TIPOCONTA"),
                                 .fonte = row.Text("FONCODIGO"),
                                 .fonteDescricao = row.Text("FONCODIGODESC")});
    }
    if (contas.empty())
        return contas;

    // A null account or part reads as the empty text or zero, as the grouped query read them.
    for (const fiscal_reports::CaixaDoDia& dia : caixa) {
        if (!dia.dia.isValid() || dia.dia > chaves.DataFinal())
            continue;
        const auto conta = porConta.find(TrimDireita(dia.conta.value_or(QString())));
        if (conta == porConta.end())
            continue;
        contas[conta->second].saldoContabil += dia.saldo;
        const auto detalhe = porDetalhe.find(dia.contad.value_or(0));
        if (detalhe != porDetalhe.end() && detalhe->second.first == conta->second) {
            DetalheDaConta& parte = contas[conta->second].detalhes[detalhe->second.second];
            if (dia.dia <= chaves.DataInicial())
                parte.saldoAnterior += dia.saldo;
            parte.saldoAtual += dia.saldo;
        }
    }
    for (const fiscal_reports::ItemConciliado& item : conciliacao) {
        const auto conta = porConta.find(TrimDireita(item.conta));
        const int grupo = item.grupo.value_or(0);
        if (conta == porConta.end())
            continue;
        if (grupo >= 1 && grupo <= 4)
            contas[conta->second].pendentes[grupo - 1] += Pendente(item);
        else if (grupo == 5)
            contas[conta->second].saldoBancario += item.saldoBancario;
    }
    return contas;
}

} // namespace general_balance
