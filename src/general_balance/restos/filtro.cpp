#include "general_balance/restos/filtro.h"

namespace general_balance {

db::Condition MONTA_FILTRO_BAL(const QString& colunaEmpresa, const QString& colunaData, const ChavesDoBalanco& chaves,
                               QDate dataFinal) {
    db::Condition filtro;
    if (chaves.Isolado() && !colunaEmpresa.isEmpty())
        filtro &=
            db::Condition(db::Sql::Name(colunaEmpresa) + db::Sql(" = :empresa", {{"empresa", chaves.Entidade()}}));
    if (!colunaData.isEmpty())
        filtro &= db::Condition(db::Sql::Name(colunaData) + db::Sql(" <= :fim", {{"fim", dataFinal}}));
    return filtro;
}

} // namespace general_balance
