#include "annexes/resolucao88/exercicios.h"

#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {

int PrimeiroExercicio(int ano, int aberto) {
    return std::clamp(ano, std::min(2000, aberto), aberto);
}

void LePorExercicio(TDM& dm, int primeiro, const std::function<db::Sql(int ano)>& consulta,
                    const std::function<void(int ano, const db::Row& linha)>& le) {
    const int aberto = dm.Exercicio();
    for (int ano = PrimeiroExercicio(primeiro, aberto); ano <= aberto; ++ano) {
        std::unique_ptr<db::Connection> anterior;
        if (ano != aberto) {
            anterior = dm.AbreConexaoAnoAnterior(ano);
            if (!anterior)
                continue;
        }
        db::Connection& conexao = anterior ? *anterior : dm.Conexao();
        for (const db::Row& linha : conexao.Query(consulta(ano)))
            le(ano, linha);
    }
}

} // namespace annexes
