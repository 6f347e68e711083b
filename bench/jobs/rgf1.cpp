// RGF annex 1 of the month as the general balance runs it, but printed with the revenue month by month and the
// return path: the executive's selection for entity 0, otherwise that one entity with its court type.

#include "bench/job.h"
#include "core/dm.h"
#include "fiscal_reports/rgf1/anexo1.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"

namespace bench {

Findings Rgf1(const Run& run) {
    fiscal_reports::rgf1::OpcoesDoAnexo1 opcoes{.mes = run.month, .layout = "S", .rclDetalhada = true};
    if (run.entity != 0) {
        opcoes.tipoEntidade = "UG";
        opcoes.entidade = QString::number(run.entity);
        opcoes.tipoUG = run.dm.Conexao()
                            .Scalar("SELECT LPAD(COALESCE(TIPO, 0), 2, '0') FROM TABEMPRESA WHERE EMPRESA = :empresa",
                                    {{"empresa", run.entity}})
                            .Text();
    }
    fiscal_reports::rgf1::TDM_RGF_ANEXO1 modulo(run.dm, run.dm.Conexao(), run.dm.ConexaoAnt(), opcoes, run.progress);
    if (!modulo.CALCULA_ANEXO_RGF1(true, false))
        throw Error("O anexo 1 do RGF não foi calculado.");
    return {};
}

} // namespace bench
