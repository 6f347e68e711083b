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

} // namespace

std::map<QString, RestosDoAno> LeRestosPorAno(const Contexto& contexto, EmpenhosAPagar& aPagar) {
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
    for (const EmpenhoAPagar& empenho : aPagar.Em(contexto.livros, contexto.periodo.first)) {
        if (!empenho.deRestos || !empenho.DasEntidades(contexto.entidades))
            continue;
        RestosDoAno& ano = anos[empenho.ano];
        if (empenho.rproc == u"S")
            ano.processados.inicio += empenho.aPagar;
        else if (empenho.rproc == u"N")
            ano.naoProcessados.inicio += empenho.aPagar;
    }
    const db::Parameters fim{{"fim", contexto.periodo.last}};
    soma(&Divida::pago, {"VIEWVAPAG A JOIN DESPES D ON D.PKEMP = A.PKEMP AND A.DTPAG <= :fim", fim}, "A.VAPAG");
    soma(&Divida::cancelado, {"(SELECT * FROM DESPES WHERE VADEM < 0 AND DATAE <= :fim) D", fim}, "-D.VADEM");

    contexto.progress.ThrowIfCancelled();
    for (const EmpenhoAPagar& empenho : aPagar.Em(contexto.livros, contexto.periodo.last)) {
        if (!empenho.DasEntidades(contexto.entidades))
            continue;
        if (empenho.aInscrever) {
            RestosDoAno& ano = anos[empenho.anoDoEmpenho];
            ano.processados.inscrito += empenho.processado;
            ano.naoProcessados.inscrito += empenho.naoProcessado;
        }
        if (empenho.restoNaoProcessado)
            anos[empenho.ano].liquidados += empenho.processado;
    }
    return anos;
}

} // namespace statements
