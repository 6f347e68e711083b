#include "sicom/dialogs/vinculos.h"

#include "platform/db/connection.h"

namespace sicom {

std::vector<Vinculo> CarregaVinculos(db::Connection& conexao) {
    return conexao.Load(R"(
        SELECT VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO, VINCODIGO.VINCODIGONOME, VINGRUPO.VINGRUPONOME
        FROM VINCODIGO LEFT JOIN VINGRUPO ON VINGRUPO.VINGRUPO = VINCODIGO.VINGRUPO
        ORDER BY VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO)",
                        {}, [](const db::Row& linha) {
                            return Vinculo{linha.Text("VINGRUPO").trimmed(), linha.Text("VINCODIGO").trimmed(),
                                           linha.Text("VINGRUPONOME").trimmed(), linha.Text("VINCODIGONOME").trimmed()};
                        });
}

} // namespace sicom
