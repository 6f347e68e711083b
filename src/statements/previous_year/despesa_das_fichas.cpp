#include "statements/previous_year/despesa_das_fichas.h"

namespace statements {

std::vector<DespesaDaFonte> DespesaPelasFichas(db::Connection& livros, QDate fim) {
    const db::Sql consulta(R"(
        SELECT C.UG AS EMPRESA, COALESCE(D.FONGRUPO, C.FONGRUPO) AS FONGRUPO,
               COALESCE(D.FONCODIGO, C.FONCODIGO) AS FONCODIGO, COALESCE(D.VINGRUPO, C.VINGRUPO) AS VINGRUPO,
               D.FONRO, SUM(C.CREDI) - SUM(C.DEBIT) AS SALDO
        FROM CONDIA_TCE C
        JOIN CONPLA_TCE P ON P.BALCO = C.BALCO
        LEFT JOIN DESPES E ON E.PKEMP = C.PKEMP
        LEFT JOIN DESDIS D ON D.FICHA = E.FICHA
        WHERE P.BALCO LIKE '62213%' AND C.IE <= 32 AND C.DATAE <= :fim
        GROUP BY 1, 2, 3, 4, 5
        ORDER BY 1, 2, 3, 4, 5)",
                           {{"fim", fim}});
    return livros.Load(consulta, [](const db::Row& row) {
        return DespesaDaFonte{row.Int("EMPRESA"), LeCodigosDaFonte(row), row.Money("SALDO")};
    });
}

} // namespace statements
