// The monthly reports of the annexes screen, each to a PDF, through the rows of its dispatch; and the fill of the
// pension annexes VII and VIII from January to the month, with the carry-forward of annex VII.
#include "annexes/despacho.h"
#include "annexes/previdencia/previdencia.h"
#include "bench/job.h"
#include "bench/jobs/escolhas.h"
#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

namespace bench {
namespace {

// No report of the monthly list asks for a selection.
class SemSelecao : public annexes::Selecionador {
public:
    std::optional<annexes::Selecao> Seleciona(const QString&, const annexes::Contexto&) override { return {}; }
};

constexpr std::array kMensais = {7, 8, 9, 10, 11, 12, 15, 16};

} // namespace

Findings AnexosMensais(const Run& run) {
    annexes::Escolhas escolhas = EscolhasDoMes(run, annexes::Aba::Balancetes);
    SemSelecao selecionador;
    for (int item : kMensais) {
        escolhas.item = item;
        annexes::Imprime(run.dm, escolhas, selecionador);
    }
    return {};
}

Findings Previdencia(const Run& run) {
    const QString entidade = run.entity == 0 ? QString() : QString::number(run.entity);
    // A fill that writes nothing, for want of the entity, fails the job.
    for (int mes = 1; mes <= run.month; ++mes) {
        for (const char* anexo : {"VII", "VIII"})
            if (!annexes::MontaDadosAnexos(run.dm, anexo, entidade, QString::number(mes)))
                throw Error("A entidade não existe.");
    }
    db::Connection& conexao = run.dm.Conexao();
    const std::vector<int> entidades = run.entity != 0
                                           ? std::vector<int>{run.entity}
                                           : conexao.Load("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA",
                                                          [](const db::Row& row) { return row.Int("EMPRESA"); });
    db::Transaction transacao(conexao);
    for (int empresa : entidades)
        annexes::AtualizarSaldoAnterior_Atual(conexao, "VII", empresa, QString::number(run.dm.Exercicio()));
    transacao.Commit();
    return {};
}

} // namespace bench
