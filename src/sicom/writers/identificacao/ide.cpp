// IDE: the municipality, the kind of body and the month of the delivery.

#include "sicom/writers/escritores.h"

namespace sicom {

void GeraIDE(Remessa& remessa, Arquivo& arquivo) {
    const db::Sql consulta = remessa.Sql(R"(
        SELECT C.COD_MUNIC, C.MEXER, O.TIPO_TCE FROM CADCLI C LEFT JOIN TABEMPRESA O ON O.EMPRESA = :entidade)");
    for (const db::Row& row : remessa.conexao.Query(consulta)) {
        arquivo.EscreveLinha(10, {
                                     N(4, row["COD_MUNIC"]),
                                     N(2, row["TIPO_TCE"]),
                                     N(4, row["MEXER"]),
                                     N(2, remessa.mes),
                                     DSBarra(remessa.dtGeracao),
                                 });
    }
}

} // namespace sicom
