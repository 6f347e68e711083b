#include "fiscal_reports/parameters/parametros_do_estado.h"

#include "fiscal_reports/parameters/vinculos_de_pessoal.h"
#include "platform/db/connection.h"

namespace fiscal_reports {

std::optional<ParametrosDoEstado> LeParametrosDoEstado(TDM& dm, db::Connection& conexao, db::Connection* anterior,
                                                       int ano, const QString& uf, const char* fimDaMensagem) {
    ParametrosDoEstado estado;
    if (uf == u"RO") {
        for (const db::Row& row : conexao.Query("SELECT IRRF, PACS, VERBAS, PACS_RE_DESP FROM PARAMSTN", {})) {
            estado.irrf = row.Text("IRRF") == u"S";
            estado.pacs = row.Text("PACS") == u"S";
            estado.verbas = row.Text("VERBAS") == u"S";
            estado.pacsPelaReceita = row.Text("PACS_RE_DESP") == u"R";
            estado.pacsPelaDespesa = row.Text("PACS_RE_DESP") == u"D";
            estado.irrfDesligado = row.Text("IRRF") == u"N";
            estado.pacsDesligado = row.Text("PACS") == u"N";
            estado.verbasDesligadas = row.Text("VERBAS") == u"N";
            break;
        }
        if (estado.pacs && anterior && ano == 2019)
            estado.vinculosPacsAnterior = VinculosPacsDeRondonia(*anterior);
    } else if (uf == u"PI") {
        const std::optional<VinculosDoPiaui> vinculos = LeVinculosDoPiaui(dm, conexao, anterior, fimDaMensagem);
        if (!vinculos)
            return std::nullopt;
        estado.vinculosPiaui = vinculos->atual;
        estado.vinculosPiauiAnterior = vinculos->anterior;
    }
    return estado;
}

} // namespace fiscal_reports
