// The stand-alone reports of the annexes screen's monthly list, each to a PDF, through the rows of its dispatch with
// what their dialogs would answer.
#include "annexes/avulsos/avulsos.h"

#include "annexes/resolucao88/resolucao88.h"
#include "bench/job.h"
#include "bench/jobs/escolhas.h"
#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"

namespace bench {
namespace {

// Answers every dialog with the run's month and entity, as the user would fill them.
class DoRun : public annexes::Selecionador {
public:
    explicit DoRun(const Run& run) : run_(run) {}
    std::optional<annexes::Selecao> Seleciona(const QString&, const annexes::Contexto&) override {
        return annexes::Selecao{
            {"Mes", QString::number(run_.month)},
            {"Escopo", run_.entity == 0 ? "Consolidado" : "Entidade"},
            {"Empresa", QString::number(run_.entity)},
            {"Reservas", "S"},
            {"Data", FormatDate(QDate(run_.dm.Exercicio(), run_.month, 1).addMonths(1).addDays(-1))}};
    }

private:
    const Run& run_;
};

annexes::Escolhas EscolhasDoRun(const Run& run, int item) {
    annexes::Escolhas escolhas = EscolhasDoMes(run, annexes::Aba::Balancetes);
    escolhas.item = item;
    return escolhas;
}

void ImprimeItem(const Run& run, int item) {
    DoRun selecionador(run);
    annexes::Imprime(run.dm, EscolhasDoRun(run, item), selecionador);
}

} // namespace

Findings BalanceteFinanceiro(const Run& run) {
    ImprimeItem(run, 17);
    return {};
}

Findings AnaliseExecucao(const Run& run) {
    ImprimeItem(run, 13);
    return {};
}

// At the month's last day.
Findings Acompanhamento(const Run& run) {
    ImprimeItem(run, 18);
    return {};
}

// Both reports; the dispatch's question would choose one.
Findings MediaFicha(const Run& run) {
    const std::optional<annexes::Contexto> contexto = annexes::PreparaContexto(run.dm, EscolhasDoRun(run, 14));
    if (!contexto)
        throw Error("Não há contexto para o balancete analítico.");
    annexes::ImprimeMedia(run.dm, *contexto, annexes::MediaDaFicha::Receita);
    annexes::ImprimeMedia(run.dm, *contexto, annexes::MediaDaFicha::Despesa);
    return {};
}

// The resolution-88 sub-annexes, each for the first suitable key in code order; a sub-annex whose key the books lack
// is passed over, and counts as a warning.
Findings Res88(const Run& run) {
    db::Connection& conexao = run.dm.Conexao();
    const std::optional<annexes::Contexto> contexto = annexes::PreparaContexto(run.dm, EscolhasDoRun(run, 0));
    if (!contexto)
        throw Error("Não há contexto para os subanexos.");
    const db::Condition entidade = contexto->entidades.Condicao("L.EMPRESA");
    Findings findings;
    const auto chave = [&](const QString& subanexo, const char* consulta) -> std::optional<std::pair<QString, int>> {
        for (const db::Row& linha : conexao.Query(consulta, {{"entidade", entidade}}))
            return std::pair{linha.Text("CHAVE"), linha.Has("ANO") ? linha.Int("ANO") : 0};
        run.messages.Show(MessageKind::Warning, QString("Nenhuma chave para o %1.").arg(subanexo), {});
        ++findings.warnings;
        return std::nullopt;
    };
    const auto contrato = chave("SUBANEXO I", R"(
        SELECT A.CONTRATO AS CHAVE FROM DESPES A JOIN DESDIS L ON L.FICHA = A.FICHA
        WHERE A.CONTRATO IS NOT NULL AND A.VADEM <> 0 AND :entidade ORDER BY A.CONTRATO)");
    const auto adesao = chave("SUBANEXO II", R"(
        SELECT A.CODIGO AS CHAVE FROM CONTRATOS A JOIN CADLICITACAO L ON L.NLICITACAO = A.NUMLIC
        JOIN CADLIC C ON C.NUMLIC = L.NUMLIC WHERE C.CARONA = 'S' AND :entidade ORDER BY A.CODIGO)");
    const auto chamada = chave("SUBANEXO III-B", R"(
        SELECT L.PROCLIC AS CHAVE FROM CADLIC L WHERE L.CHAMADAPUB = 'S' AND :entidade ORDER BY L.PROCLIC)");
    const auto registro = chave("SUBANEXO III-C", R"(
        SELECT L.PROCLIC AS CHAVE, L.ANO FROM CADLIC L WHERE L.REGISTROPRECO = 'S' AND :entidade ORDER BY L.PROCLIC)");
    // Every credentialed one not new.
    const auto credenciamento = chave("SUBANEXO IV", R"(
        SELECT L.NUMLIC AS CHAVE FROM CADLIC L WHERE L.CHAMADAPUB = 'S' AND :entidade ORDER BY L.PROCLIC)");
    const auto adiantamento = chave("SUBANEXO VIII", R"(
        SELECT A.PKEMP AS CHAVE FROM DESPES A JOIN DESDIS L ON L.FICHA = A.FICHA JOIN DESSUB E ON E.PKEMP = A.PKEMP
        WHERE A.TPEM = 'AD' AND :entidade ORDER BY A.PKEMP)");
    if (contrato) {
        annexes::FiltroDoSubanexoI filtro;
        filtro.contrato = contrato->first;
        filtro.entidades = contexto->entidades;
        annexes::ImprimeSubanexoI(run.dm, *contexto, filtro);
    }
    if (adesao)
        annexes::ImprimeSubanexoII(run.dm, *contexto, adesao->first);
    if (chamada) {
        annexes::ImprimeSubanexoIIIB(run.dm, *contexto, chamada->first);
        annexes::ImprimeSubanexoIX(run.dm, *contexto, chamada->first);
    }
    if (registro)
        annexes::ImprimeSubanexoIIIC(run.dm, *contexto, registro->first, registro->second);
    if (credenciamento)
        annexes::ImprimeSubanexoIV(run.dm, *contexto,
                                   annexes::CarregaCredenciados(run.dm, credenciamento->first.toInt()), {});
    if (adiantamento)
        annexes::ImprimeSubanexoVIII(run.dm, *contexto, adiantamento->first.toInt());
    return findings;
}

} // namespace bench
