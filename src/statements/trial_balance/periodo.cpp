#include "statements/trial_balance/periodo.h"

#include "statements/ledger/razao.h"

#include <limits>

namespace statements {
namespace {

constexpr int kSemMinimo = std::numeric_limits<int>::min();
const QDate kSempre(1900, 1, 1);

// Kinds below 32 belong to the year, 32 to 34 to its closing.
constexpr int kUltimoDoAno = 31;

Faixa Antes(QDate dia, int tipoMaximo) {
    return {kSempre, dia.addDays(-1), kSemMinimo, tipoMaximo};
}

} // namespace

db::Condition Faixa::Condicao() const {
    return db::Condition("DATAE BETWEEN :desde AND :ate AND IE BETWEEN :minimo AND :maximo",
                         {{"desde", desde}, {"ate", ate}, {"minimo", tipoMinimo}, {"maximo", tipoMaximo}});
}

std::optional<QDate> DataDeEncerramento(db::Connection& livros, int exercicio, Escopo escopo, int entidade,
                                        const RazaoCompartilhado* razao) {
    const db::Condition daEntidade =
        escopo == Escopo::Entidade ? db::Condition("UG = :entidade", {{"entidade", entidade}}) : db::Condition();
    std::optional<std::optional<QDate>> lido =
        razao ? razao->FinalizacaoJaLida(livros, escopo == Escopo::Entidade ? std::optional(entidade) : std::nullopt)
              : std::nullopt;
    if (!lido) {
        const Value dia =
            livros.Scalar("SELECT MAX(DATAE) FROM CONDIA_TCE WHERE IE = 34 AND :entidade", {{"entidade", daEntidade}});
        lido.emplace(dia.IsNull() ? std::optional<QDate>() : dia.Date());
    }
    if (*lido)
        return **lido;
    const Value empenhado = livros.Scalar(
        "SELECT SUM(CREDI - DEBIT) FROM CONDIA_TCE WHERE IE <= 32 AND BALCO STARTING WITH '82114' AND :entidade",
        {{"entidade", daEntidade}});
    if (!empenhado.Money().Rounded().IsZero())
        return std::nullopt;
    return QDate(exercicio, 12, 31);
}

Limites LimitesDoMes(int mes, int exercicio) {
    const QDate primeiroDeJaneiro(exercicio, 1, 1);
    if (mes == kAbertura)
        return {Antes(primeiroDeJaneiro, kUltimoDoAno),
                {primeiroDeJaneiro, primeiroDeJaneiro, kSemMinimo, kUltimoDoAno}};
    // The opening entries stand alone on 1 January, so January moves from the 2nd.
    const QDate inicio = mes == 1 ? QDate(exercicio, 1, 2) : QDate(exercicio, mes, 1);
    const QDate fim(exercicio, mes, QDate(exercicio, mes, 1).daysInMonth());
    return {Antes(inicio, kUltimoDoAno), {inicio, fim, kSemMinimo, kUltimoDoAno}};
}

Limites LimitesDoEncerramento(int mes, int exercicio, QDate encerramento, bool comEncerramento) {
    const QDate seguinte = encerramento.addDays(1);
    switch (mes) {
    case kEncerramento: return {Antes(seguinte, kUltimoDoAno), {encerramento, encerramento, 32, 33}};
    case kFinalizacao: return {Antes(seguinte, 33), {encerramento, encerramento, 34, 34}};
    default: {
        // Kept as the court's annex has it: the opening takes kinds up to 33, the movement without closing up to 32.
        const QDate segundoDia(exercicio, 1, 2);
        return {Antes(segundoDia, 33), {segundoDia, encerramento, kSemMinimo, comEncerramento ? 34 : 32}};
    }
    }
}

QDate FimDoPeriodo(int mes, int exercicio) {
    if (mes == kAbertura)
        return {exercicio, 1, 1};
    if (mes >= kEncerramento)
        return {exercicio, 12, 31};
    return {exercicio, mes, QDate(exercicio, mes, 1).daysInMonth()};
}

} // namespace statements
