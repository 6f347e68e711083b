#include "op_fr/orcamento/evolucao.h"

#include "platform/db/connection.h"

namespace op_fr {

std::map<QString, SerieAnual> CarregaEvolucaoDaReceita(db::Connection& conexao) {
    std::map<QString, SerieAnual> evolucao;
    for (const db::Row& row : conexao.Query("SELECT CODRE, ANO, TOTAL FROM EVREC"))
        evolucao[row.Text("CODRE")][row.Int("ANO")] += row.Money("TOTAL");
    return evolucao;
}

std::map<std::pair<QString, QString>, SerieAnual> CarregaEvolucaoDaDespesa(db::Connection& conexao) {
    std::map<std::pair<QString, QString>, SerieAnual> evolucao;
    for (const db::Row& row : conexao.Query("SELECT CATEGORIA, GRUPO, ANO, TOTAL FROM EVDES"))
        evolucao[{row.Text("CATEGORIA"), row.Text("GRUPO")}][row.Int("ANO")] += row.Money("TOTAL");
    return evolucao;
}

} // namespace op_fr
