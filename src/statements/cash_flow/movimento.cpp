#include "statements/cash_flow/movimento.h"

namespace statements {
namespace {

db::Parameters Recorte(const Contexto& contexto, const QString& colunaDaEntidade, db::Parameters outros = {}) {
    outros.insert(outros.end(), {{"inicio", contexto.periodo.first},
                                 {"fim", contexto.periodo.last},
                                 {"entidades", contexto.entidades.Condicao(colunaDaEntidade)}});
    return outros;
}

constexpr auto kReceitas = R"(
    SELECT R.EXTRA, R.CODRE, R.BALCO, T.CODRE AS DEDUZIDA, X.BALCO_TCE AS CONTA_EXTRA, A.BALCO_TCE AS CONTA_BANCARIA,
           M.VALOR
    FROM (SELECT FICHA, FICHADEDUZ, CONTAD, SUM(VAREC) AS VALOR
          FROM RECEIT WHERE DTLAN BETWEEN :inicio AND :fim GROUP BY 1, 2, 3) M
    LEFT JOIN DESCON_DETALHE A ON A.CONTAD = M.CONTAD
    LEFT JOIN RECDIS R ON R.FICHA = M.FICHA
    LEFT JOIN RECDIS T ON T.FICHA = M.FICHADEDUZ
    LEFT JOIN EXTRA X ON X.EMPRESA = R.EMPRESA AND X.EXTRA = R.FICHA_EXTRA
    WHERE A.CONTAD IS NOT NULL AND R.EXTRA IN ('N', 'S') AND :entidades)";

// Gives the losses on the pension fund's investments (1149). They are booked as an extra-budget receipt and payment
// although no cash moves, so from 2017 they come off both sides.
Currency LeReceitas(const Contexto& contexto, bool retiraAplicacaoRPPS, MovimentoDeCaixa& movimento) {
    Currency perdasDoRPPS;
    for (const db::Row& row : contexto.livros.Query(kReceitas, Recorte(contexto, "R.EMPRESA"))) {
        const ReceitaArrecadada receita{row.OptionalText("CODRE"), row.OptionalText("DEDUZIDA"),
                                        row.Text("CONTA_BANCARIA").startsWith(u"111"), row.Money("VALOR")};
        if (contexto.excluiIntra && !receita.codre.NotLike({"7%", "8%"}))
            continue;
        if (row.Text("EXTRA") == u"N") {
            movimento.receitas.push_back(receita);
        } else if (receita.emCaixa || !retiraAplicacaoRPPS) {
            if (Codigo(row.OptionalText("BALCO")).NotLike({"3237%"}))
                movimento.ingressosExtra += receita.valor;
            if (contexto.exercicio >= 2017 && row.Text("CONTA_EXTRA").startsWith(u"1149"))
                perdasDoRPPS += receita.valor;
        }
    }
    return perdasDoRPPS;
}

// Neither carried commitments (3211) nor transfers (3237).
constexpr auto kPagamentosExtra = R"(
    SELECT SUM(A.VALOR)
    FROM RATEIO_PAGAMENTO A
    JOIN DESPES E ON E.PKEMP = A.PKEMP
    JOIN DESDIS R ON R.FICHA = E.FICHA
    WHERE R.EXTRA = 'S' AND R.BALCO NOT LIKE '3211%' AND R.BALCO NOT LIKE '3237%'
      AND A.DTLAN BETWEEN :inicio AND :fim AND :entidades)";

constexpr auto kTransferenciasBancarias = R"(
    SELECT SUM(IIF(B.BALCO_TCE LIKE '111%' AND A.BALCO_TCE NOT LIKE '111%', T.VALOR, 0)) AS RESGATES,
           SUM(IIF(A.BALCO_TCE LIKE '111%' AND B.BALCO_TCE NOT LIKE '111%', T.VALOR, 0)) AS APLICACOES
    FROM TRANSFERENCIA T
    JOIN DESCON_DETALHE A ON A.CONTAD = T.CONTADORIGEM
    JOIN DESCON_DETALHE B ON B.CONTAD = T.CONTADDESTINO
    LEFT JOIN DESCON C ON C.CONTA = A.CONTA
    WHERE T.DTLAN BETWEEN :inicio AND :fim AND :entidades)";

void LeTransferenciasBancarias(const Contexto& contexto, MovimentoDeCaixa& movimento) {
    for (const db::Row& row : contexto.livros.Query(kTransferenciasBancarias, Recorte(contexto, "C.EMPRESA"))) {
        movimento.resgatesDoRPPS = row.Money("RESGATES");
        movimento.aplicacoesDoRPPS = row.Money("APLICACOES");
    }
}

// One pass over the ledger: the period's payments and financial transfers, and the cash before it.
constexpr auto kLancamentos = R"(
    SELECT M.*, P.TITCO, COALESCE(M.ISF, P.IDENTIFICADOR_SUP_FINAN) AS INDICADOR, UPPER(F.NOME) AS NOME_FUNCAO
    FROM (SELECT BALCO, IE, ISF, CDCATEC, CDFUNCAO, CDSUBFUNCAO, CODRE, EVENTO, SUM(CREDI) - SUM(DEBIT) AS CREDOR
          FROM CONDIA_TCE
          WHERE CASE WHEN BALCO LIKE '6%' THEN
                         (BALCO LIKE '6221304%' OR BALCO LIKE '6314%' OR BALCO LIKE '6322%')
                         AND IE < 33 AND DATAE BETWEEN :inicio AND :fim
                     WHEN BALCO LIKE '451%' OR BALCO LIKE '351%' THEN IE <= 33 AND DATAE BETWEEN :inicio AND :fim
                     ELSE DATAE <= :abertura AND :caixa END
            AND :entidades AND :intra
          GROUP BY 1, 2, 3, 4, 5, 6, 7, 8) M
    LEFT JOIN CONPLA_TCE P ON P.BALCO = M.BALCO
    LEFT JOIN TABFUNCAO F ON F.FUNCAO = M.CDFUNCAO
    WHERE P.BALCO IS NOT NULL)";

void LeLancamentos(const Contexto& contexto, bool retiraAplicacaoRPPS, MovimentoDeCaixa& movimento) {
    const Period& periodo = contexto.periodo;
    const db::Parameters parametros = Recorte(
        contexto, "UG",
        {{"abertura", AbreOAno(periodo) ? periodo.first : periodo.first.addDays(-1)},
         {"caixa", db::Condition(retiraAplicacaoRPPS ? "BALCO LIKE '111%'" : "BALCO LIKE '111%' OR BALCO LIKE '114%'")},
         {"intra",
          contexto.excluiIntra ? db::Condition("COALESCE(CDCATEC, '') NOT LIKE '____91%'") : db::Condition()}});
    for (const db::Row& row : contexto.livros.Query(kLancamentos, parametros)) {
        if (row.Text("BALCO").startsWith(u"11")) {
            if (row.Text("INDICADOR") == u"F")
                movimento.caixaInicial -= row.Money("CREDOR");
            continue;
        }
        movimento.lancamentos.push_back({.conta = row.OptionalText("BALCO"),
                                         .titulo = row.OptionalText("TITCO"),
                                         .ie = row.Int("IE"),
                                         .catec = row.OptionalText("CDCATEC"),
                                         .funcao = row.OptionalText("CDFUNCAO"),
                                         .nomeDaFuncao = row.Text("NOME_FUNCAO"),
                                         .subfuncao = row.OptionalText("CDSUBFUNCAO"),
                                         .codre = row.OptionalText("CODRE"),
                                         .evento = row.OptionalText("EVENTO"),
                                         .credor = row.Money("CREDOR")});
    }
}

} // namespace

MovimentoDeCaixa LeMovimentoDeCaixa(const Contexto& contexto, bool retiraAplicacaoRPPS) {
    contexto.progress.Begin("Lendo o movimento de caixa");
    MovimentoDeCaixa movimento;
    const Currency perdasDoRPPS = LeReceitas(contexto, retiraAplicacaoRPPS, movimento);
    movimento.ingressosExtra -= perdasDoRPPS;
    movimento.desembolsosExtra =
        contexto.livros.Scalar(kPagamentosExtra, Recorte(contexto, "R.EMPRESA")).Money() - perdasDoRPPS;
    if (retiraAplicacaoRPPS)
        LeTransferenciasBancarias(contexto, movimento);
    LeLancamentos(contexto, retiraAplicacaoRPPS, movimento);
    return movimento;
}

} // namespace statements
