// The budget revenue by its two upper levels, before the month and up to its end: the revenue side of both
// financial trial balances. Its :vinculo and :entidade are conditions on RECDIS.
#pragma once

namespace annexes {

inline constexpr const char* kReceitaDosDoisNiveis = R"(
    SELECT A.N1, A.NOME1, A.N2, A.NOME2,
           SUM(CAST(A.ANTERIOR AS DOUBLE PRECISION)) AS ANTERIOR, SUM(CAST(A.ATUAL AS DOUBLE PRECISION)) AS ATUAL
    FROM RECEITA_NIVEL(:inicio, :fim) A
    INNER JOIN RECDIS ON RECDIS.FICHA = A.FICHA
    WHERE :vinculo AND :entidade
    GROUP BY A.N1, A.NOME1, A.N2, A.NOME2)";

} // namespace annexes
