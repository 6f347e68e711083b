#include "statements/cash_flow/movimento.h"

#include "statements/cash_flow/classificacao.h"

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

// The rows that the pass sums: the period's payments and financial transfers, and the cash before it.
constexpr auto kDoFluxo = R"(
    CASE WHEN BALCO LIKE '6%' THEN
             (BALCO LIKE '6221304%' OR BALCO LIKE '6314%' OR BALCO LIKE '6322%')
             AND IE < 33 AND DATAE BETWEEN :inicio AND :fim
         WHEN BALCO LIKE '451%' OR BALCO LIKE '351%' THEN IE <= 33 AND DATAE BETWEEN :inicio AND :fim
         ELSE DATAE <= :abertura AND :caixa END
    AND :entidades AND :intra)";

// One pass over the ledger.
constexpr auto kLancamentos = R"(
    SELECT M.*, P.TITCO, COALESCE(M.ISF, P.IDENTIFICADOR_SUP_FINAN) AS INDICADOR, UPPER(F.NOME) AS NOME_FUNCAO
    FROM (SELECT BALCO, IE, ISF, CDCATEC, CDFUNCAO, CDSUBFUNCAO, CODRE, EVENTO, SUM(CREDI) - SUM(DEBIT) AS CREDOR
          FROM CONDIA_TCE
          WHERE :doFluxo
          GROUP BY 1, 2, 3, 4, 5, 6, 7, 8) M
    LEFT JOIN CONPLA_TCE P ON P.BALCO = M.BALCO
    LEFT JOIN TABFUNCAO F ON F.FUNCAO = M.CDFUNCAO
    WHERE P.BALCO IS NOT NULL)";

// The same pass, which on its way also brings the payments that lack their codes. Each comes on a row of its own,
// since its columns SEQUENCIA to NDOC are null on every other row; DO_FLUXO tells whether it also counts in the sums.
constexpr auto kLancamentosEPagamentosSemCodigos = R"(
    SELECT M.*, P.TITCO, P.BALCO AS DO_PLANO, COALESCE(M.ISF, P.IDENTIFICADOR_SUP_FINAN) AS INDICADOR,
           UPPER(F.NOME) AS NOME_FUNCAO
    FROM (SELECT BALCO, IE, ISF, CDCATEC, CDFUNCAO, CDSUBFUNCAO, CODRE, EVENTO, IIF(:doFluxo, 1, 0) AS DO_FLUXO,
                 IIF(:semCodigos, SEQUENCIA, NULL) AS SEQUENCIA, IIF(:semCodigos, UG, NULL) AS UG,
                 IIF(:semCodigos, ANO_DOC, NULL) AS ANO_DOC, IIF(:semCodigos, NDOC, NULL) AS NDOC,
                 SUM(CREDI) - SUM(DEBIT) AS CREDOR
          FROM CONDIA_TCE
          WHERE :doFluxo OR :semCodigos
          GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13) M
    LEFT JOIN CONPLA_TCE P ON P.BALCO = M.BALCO
    LEFT JOIN TABFUNCAO F ON F.FUNCAO = M.CDFUNCAO
    WHERE P.BALCO IS NOT NULL OR M.SEQUENCIA IS NOT NULL)";

struct LeituraDoRazao {
    std::vector<LancamentoDeCaixa> lancamentos;
    Currency caixaInicial;
    std::vector<PagamentoSemCodigos> semCodigos;
};

// The columns by which the pass groups its rows.
using Grupo = std::array<std::optional<QString>, 8>;

Grupo GrupoDe(const db::Row& row) {
    Grupo grupo;
    std::ranges::transform(std::array{"BALCO", "IE", "ISF", "CDCATEC", "CDFUNCAO", "CDSUBFUNCAO", "CODRE", "EVENTO"},
                           grupo.begin(), [&row](const char* coluna) { return row.OptionalText(coluna); });
    return grupo;
}

// With `semCodigos` the pass also picks those payments out. One that also counts in the sums is added to the entry of
// its group, so that the entries are the same as those of the pass that does not pick them.
LeituraDoRazao LeLancamentos(const Contexto& contexto, bool retiraAplicacaoRPPS,
                             const std::optional<db::Condition>& semCodigos) {
    const Period& periodo = contexto.periodo;
    const db::Condition doFluxo(db::Sql(
        kDoFluxo, Recorte(contexto, "UG",
                          {{"abertura", AbreOAno(periodo) ? periodo.first : periodo.first.addDays(-1)},
                           {"caixa", db::Condition(retiraAplicacaoRPPS ? "BALCO LIKE '111%'"
                                                                       : "BALCO LIKE '111%' OR BALCO LIKE '114%'")},
                           {"intra", contexto.excluiIntra ? db::Condition("COALESCE(CDCATEC, '') NOT LIKE '____91%'")
                                                          : db::Condition()}})));
    const db::Sql sql =
        semCodigos ? db::Sql(kLancamentosEPagamentosSemCodigos, {{"doFluxo", doFluxo}, {"semCodigos", *semCodigos}})
                   : db::Sql(kLancamentos, {{"doFluxo", doFluxo}});
    LeituraDoRazao razao;
    std::map<Grupo, std::size_t> grupos;
    for (const db::Row& row : contexto.livros.Query(sql)) {
        if (semCodigos && !row.IsNull("SEQUENCIA"))
            razao.semCodigos.push_back({row.Int64("SEQUENCIA"), row.Int("UG"), row.Text("ANO_DOC"), row.Text("NDOC")});
        if (semCodigos && (row.Int("DO_FLUXO") == 0 || row.IsNull("DO_PLANO")))
            continue;
        if (row.Text("BALCO").startsWith(u"11")) {
            if (row.Text("INDICADOR") == u"F")
                razao.caixaInicial -= row.Money("CREDOR");
            continue;
        }
        const auto [grupo, novo] = grupos.try_emplace(GrupoDe(row), razao.lancamentos.size());
        if (!novo) {
            razao.lancamentos[grupo->second].credor += row.Money("CREDOR");
            continue;
        }
        razao.lancamentos.push_back({.conta = row.OptionalText("BALCO"),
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
    return razao;
}

// The pass over the ledger brings the payments to complete, so that in the usual case the ledger is read once. The
// codes that their completion writes move them to other lines: then it is read again. In RO the completion needs no
// pass before it.
LeituraDoRazao LeLancamentosClassificados(const Contexto& contexto, bool retiraAplicacaoRPPS) {
    contexto.progress.Begin("Classificando os pagamentos de restos a pagar");
    const ClassificacaoDosPagamentos classificacao(contexto);
    if (classificacao.PelasFichas()) {
        classificacao.CompletaPelasFichas();
        return LeLancamentos(contexto, retiraAplicacaoRPPS, std::nullopt);
    }
    LeituraDoRazao razao = LeLancamentos(contexto, retiraAplicacaoRPPS, classificacao.SemCodigos());
    if (classificacao.CompletaPelosEmpenhos(razao.semCodigos))
        razao = LeLancamentos(contexto, retiraAplicacaoRPPS, std::nullopt);
    return razao;
}

} // namespace

MovimentoDeCaixa LeMovimentoDeCaixa(const Contexto& contexto, bool retiraAplicacaoRPPS) {
    LeituraDoRazao razao = LeLancamentosClassificados(contexto, retiraAplicacaoRPPS);
    contexto.progress.Begin("Lendo o movimento de caixa");
    MovimentoDeCaixa movimento{.lancamentos = std::move(razao.lancamentos), .caixaInicial = razao.caixaInicial};
    const Currency perdasDoRPPS = LeReceitas(contexto, retiraAplicacaoRPPS, movimento);
    movimento.ingressosExtra -= perdasDoRPPS;
    movimento.desembolsosExtra =
        contexto.livros.Scalar(kPagamentosExtra, Recorte(contexto, "R.EMPRESA")).Money() - perdasDoRPPS;
    if (retiraAplicacaoRPPS)
        LeTransferenciasBancarias(contexto, movimento);
    return movimento;
}

} // namespace statements
