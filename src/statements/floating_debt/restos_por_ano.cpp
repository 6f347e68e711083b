#include "statements/floating_debt/restos_por_ano.h"

namespace statements {
namespace {

// What belongs to carried commitments, by year and kind. `origem` has the commitment as D.
db::Sql DeRestos(const Contexto& contexto, const db::Sql& origem, const db::Sql& valor) {
    return {R"(
        SELECT COALESCE(D.ANO_RESTO, EXTRACT(YEAR FROM D.DATAE)) AS ANO, COALESCE(X.RPROC, 'N') AS RPROC,
               SUM(:valor) AS VALOR
        FROM :origem
        JOIN DESDIS F ON F.FICHA = D.FICHA
        JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA
        WHERE X.BALCO LIKE '3211%' AND :entidades
        GROUP BY 1, 2)",
            {{"origem", origem}, {"valor", valor}, {"entidades", contexto.entidades.Condicao("F.EMPRESA")}}};
}

// The outer join makes the procedure run first, and once.
db::Sql APagarEm(QDate dia) {
    return {"CALCULA_APAGAR(:dia) A LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP", {{"dia", dia}}};
}

db::Sql SaldosNoFim(const Contexto& contexto) {
    return {R"(
        SELECT EXTRACT(YEAR FROM D.DATAE) AS ANO_DO_EMPENHO,
               COALESCE(D.ANO_RESTO, EXTRACT(YEAR FROM D.DATAE)) AS ANO,
               IIF(F.EXTRA = 'N' AND D.TPEM <> 'RD' AND M.TPEM IS DISTINCT FROM 'RD', 1, 0) AS A_INSCREVER,
               IIF(X.BALCO LIKE '3211%' AND COALESCE(X.RPROC, 'N') = 'N', 1, 0) AS RESTO_NAO_PROCESSADO,
               SUM(A.PROCESSADO) AS PROCESSADO, SUM(A.NPROCESSADO) AS NPROCESSADO
        FROM :aPagar
        LEFT JOIN DESPES M ON M.PKEMP = COALESCE(D.PKEMPA, 0)
        LEFT JOIN DESDIS F ON F.FICHA = D.FICHA
        LEFT JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA
        WHERE :entidades
        GROUP BY 1, 2, 3, 4)",
            {{"aPagar", APagarEm(contexto.periodo.last)}, {"entidades", contexto.entidades.Condicao("F.EMPRESA")}}};
}

} // namespace

std::map<QString, RestosDoAno> LeRestosPorAno(const Contexto& contexto) {
    std::map<QString, RestosDoAno> anos;
    const auto soma = [&](Currency Divida::*coluna, const db::Sql& origem, const db::Sql& valor) {
        contexto.progress.ThrowIfCancelled();
        for (const db::Row& row : contexto.livros.Query(DeRestos(contexto, origem, valor))) {
            RestosDoAno& ano = anos[row.Text("ANO")];
            if (row.Text("RPROC") == u"S")
                ano.processados.*coluna += row.Money("VALOR");
            else if (row.Text("RPROC") == u"N")
                ano.naoProcessados.*coluna += row.Money("VALOR");
        }
    };
    const db::Parameters fim{{"fim", contexto.periodo.last}};
    soma(&Divida::inicio, APagarEm(contexto.periodo.first), "A.APAGAR");
    soma(&Divida::pago, {"VIEWVAPAG A JOIN DESPES D ON D.PKEMP = A.PKEMP AND A.DTPAG <= :fim", fim}, "A.VAPAG");
    soma(&Divida::cancelado, {"(SELECT * FROM DESPES WHERE VADEM < 0 AND DATAE <= :fim) D", fim}, "-D.VADEM");

    for (const db::Row& row : contexto.livros.Query(SaldosNoFim(contexto))) {
        if (row.Int("A_INSCREVER") == 1) {
            RestosDoAno& ano = anos[row.Text("ANO_DO_EMPENHO")];
            ano.processados.inscrito += row.Money("PROCESSADO");
            ano.naoProcessados.inscrito += row.Money("NPROCESSADO");
        }
        if (row.Int("RESTO_NAO_PROCESSADO") == 1)
            anos[row.Text("ANO")].liquidados += row.Money("PROCESSADO");
    }
    return anos;
}

} // namespace statements
