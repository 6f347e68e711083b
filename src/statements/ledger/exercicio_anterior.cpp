#include "statements/ledger/exercicio_anterior.h"

namespace statements {

std::vector<ValorGuardado> LeExercicioAnterior(const Contexto& contexto, const QString& balanco) {
    return contexto.dm.Conexao().Load(
        R"(
        SELECT CONTABIL, DESCRICAOCONTABIL, N1, NOME1, N2, NOME2, N3, NOME3, VALOR
        FROM BALANCOANTERIOR
        WHERE BALANCO = :balanco AND EXERCICIO = :exercicio AND VALOR <> 0 AND :entidades
        ORDER BY CONTABIL, EMPRESA)",
        {{"balanco", balanco},
         {"exercicio", contexto.exercicio - 1},
         {"entidades", contexto.entidades.Condicao("EMPRESA")}},
        [](const db::Row& row) {
            return ValorGuardado{row.OptionalText("CONTABIL"),
                                 row.Text("DESCRICAOCONTABIL"),
                                 row.Text("N1"),
                                 row.Text("NOME1"),
                                 row.Text("N2"),
                                 row.Text("NOME2"),
                                 row.Text("N3"),
                                 row.Text("NOME3"),
                                 row.Money("VALOR").Rounded()};
        });
}

std::vector<int> EmpresasSemAnoFechado(db::Connection& conexao, const QString& balanco, int exercicio,
                                       const Entidades& entidades) {
    return conexao.Load(R"(
        SELECT EMPRESA FROM BALANCOANTERIOR
        WHERE BALANCO = CAST(:marca AS CHAR(15)) AND CONTABIL = CAST(:balanco AS CHAR(25)) AND EXERCICIO = :exercicio
          AND :entidades
        ORDER BY EMPRESA)",
                        {{"marca", kSemAnoFechado},
                         {"balanco", balanco},
                         {"exercicio", exercicio},
                         {"entidades", entidades.Condicao("EMPRESA")}},
                        [](const db::Row& row) { return row.Int("EMPRESA"); });
}

} // namespace statements
