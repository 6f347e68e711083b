#include "statements/budget_balance/execucao.h"

#include "statements/ledger/razao.h"

namespace statements {
namespace {

// The union drops a deduction that repeats its sheet's own row.
constexpr auto kPrevisoes = R"(
    WITH PREVISAO AS (
        SELECT R.EMPRESA, D.CODRE, D.VINGRUPO, D.VINCODIGO, D.VALOR, D.FICHA, D.CODRE_REF
        FROM RECORC_DEDUCOES D
        JOIN RECORC R ON R.FICHA = D.FICHA
        UNION
        SELECT EMPRESA, CODRE, VINGRUPO, VINCODIGO, TOTOR, FICHA, CODRE
        FROM RECORC
        WHERE CODRE NOT LIKE '9%' OR CODRE LIKE '9990%')
    SELECT P.CODRE, P.VALOR,
           IIF(P.FICHA IN (SELECT R.FICHA FROM RECORC_DEDUCOES D JOIN RECORC R ON R.CODRE = D.CODRE_REF
                           WHERE D.CODRE LIKE '133%'), 1, 0) AS DEDUZ_DELEGACAO
    FROM PREVISAO P
    WHERE :entidades)";

constexpr auto kAlteracoes = R"(
    SELECT FICHA, FICHA_DEDUZ AS DEDUZIDA, IIF(DTLAN <= :fim, 1, 0) AS NO_PERIODO, VALOR FROM RECALP)";

constexpr auto kArrecadacoes = R"(
    SELECT FICHA, FICHADEDUZ AS DEDUZIDA, IIF(DTLAN <= :fim, 1, 0) AS NO_PERIODO, VAREC AS VALOR FROM RECEIT)";

// The code of each budget sheet of the chosen entities.
std::map<int, Codigo> LeFichasDeReceita(const Contexto& contexto) {
    std::map<int, Codigo> fichas;
    for (const db::Row& row : contexto.livros.Query("SELECT FICHA, CODRE FROM RECDIS WHERE EXTRA = 'N' AND :entidades",
                                                    {{"entidades", contexto.entidades.Condicao("EMPRESA")}}))
        fichas.emplace(row.Int("FICHA"), row.OptionalText("CODRE"));
    return fichas;
}

struct MovimentoDeFicha {
    int ficha;
    std::optional<int> deduzida;
    bool noPeriodo;
    Currency valor;
};

std::vector<MovimentoDeFicha> LeMovimentos(const Contexto& contexto, const char* fonte) {
    return contexto.livros.Load(
        "SELECT FICHA, DEDUZIDA, NO_PERIODO, SUM(VALOR) AS VALOR FROM (:fonte) GROUP BY 1, 2, 3",
        {{"fonte", db::Sql(fonte, {{"fim", contexto.periodo.last}})}}, [](const db::Row& row) {
            return MovimentoDeFicha{row.Int("FICHA"), row.OptionalInt("DEDUZIDA"), row.Int("NO_PERIODO") == 1,
                                    row.Money("VALOR")};
        });
}

void LeReceitas(const Contexto& contexto, ExecucaoOrcamentaria& execucao) {
    using enum FatoReceita::Fase;
    execucao.receitas = contexto.livros.Load(
        kPrevisoes, {{"entidades", contexto.entidades.Condicao("P.EMPRESA")}}, [](const db::Row& row) {
            return FatoReceita{Previsao, row.OptionalText("CODRE"), row.Money("VALOR"), true,
                               row.Int("DEDUZ_DELEGACAO") == 1};
        });

    const std::map<int, Codigo> fichas = LeFichasDeReceita(contexto);
    const auto naFicha = [&](int ficha, FatoReceita::Fase fase, const MovimentoDeFicha& movimento) {
        const auto achada = fichas.find(ficha);
        return achada == fichas.end()
                   ? std::nullopt
                   : std::optional(FatoReceita{fase, achada->second, movimento.valor, movimento.noPeriodo});
    };
    for (const auto& [fase, fonte] : {std::pair(Alteracao, kAlteracoes), std::pair(Arrecadacao, kArrecadacoes)}) {
        for (const MovimentoDeFicha& movimento : LeMovimentos(contexto, fonte)) {
            if (const auto fato = naFicha(movimento.deduzida.value_or(movimento.ficha), fase, movimento))
                execucao.receitas.push_back(*fato);
            // The total behind the surplus takes a deduction on its own sheet.
            const auto proprio = naFicha(movimento.ficha, fase, movimento);
            if (fase == Arrecadacao && proprio && proprio->noPeriodo &&
                (!contexto.excluiIntra || proprio->ForaDoIntra()))
                execucao.arrecadado += proprio->valor;
        }
    }
}

struct FonteDeDespesa {
    FatoDespesa::Fase fase;
    const char* sql;
};

constexpr FonteDeDespesa kFontesDeDespesa[] = {
    {FatoDespesa::Fase::Dotacao, "SELECT FICHA, CATEC, TIPO, DOTAC AS VALOR FROM DESDIS"},
    {FatoDespesa::Fase::Credito, R"(
        SELECT C.FICHA, F.CATEC, F.TIPO, C.VALOR
        FROM DESALD C JOIN DESDIS F ON F.FICHA = C.FICHA WHERE C.DTLAN <= :fim)"},
    {FatoDespesa::Fase::Empenho, "SELECT FICHA, CATEC, TIPO, VADEM AS VALOR FROM DESPES WHERE DATAE <= :fim"},
    {FatoDespesa::Fase::Liquidacao, R"(
        SELECT E.FICHA, E.CATEC, E.TIPO, L.VADEM AS VALOR
        FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP WHERE L.DATAE <= :fim)"},
    {FatoDespesa::Fase::Pagamento, R"(
        SELECT E.FICHA, E.CATEC, E.TIPO, P.VAPAG AS VALOR
        FROM VIEWVAPAG P JOIN DESPES E ON E.PKEMP = P.PKEMP WHERE P.DTPAG <= :fim)"},
};

// A carried commitment may keep its category, but it stands on an extra-budget sheet and is no expense of this year.
constexpr auto kDespesasPorFicha = R"(
    SELECT M.CATEC, M.TIPO, M.VALOR, F.CATEC AS CATEC_FICHA, F.TIPO AS TIPO_FICHA, F.SUBFUNCAO, F.MODALIDADE,
           F.ELEMENTO, F.EXTRA
    FROM (SELECT FICHA, CATEC, TIPO, SUM(VALOR) AS VALOR FROM (:fonte) GROUP BY 1, 2, 3) M
    LEFT JOIN DESDIS F ON F.FICHA = M.FICHA
    WHERE F.FICHA IS NOT NULL AND F.EXTRA IS DISTINCT FROM 'S' AND :entidades)";

void LeDespesas(const Contexto& contexto, ExecucaoOrcamentaria& execucao) {
    for (const auto& [fase, fonte] : kFontesDeDespesa) {
        const db::Sql sql(kDespesasPorFicha, {{"fonte", db::Sql(fonte, {{"fim", contexto.periodo.last}})},
                                              {"entidades", contexto.entidades.Condicao("F.EMPRESA")}});
        for (const db::Row& row : contexto.livros.Query(sql)) {
            execucao.despesas.push_back({.fase = fase,
                                         .valor = row.Money("VALOR"),
                                         .catec = row.OptionalText("CATEC"),
                                         .tipo = row.OptionalText("TIPO"),
                                         .catecDaFicha = row.OptionalText("CATEC_FICHA"),
                                         .tipoDaFicha = row.OptionalText("TIPO_FICHA"),
                                         .subfuncao = row.OptionalText("SUBFUNCAO"),
                                         .modalidade = row.OptionalText("MODALIDADE"),
                                         .elemento = row.OptionalText("ELEMENTO"),
                                         .orcamentaria = row.Text("EXTRA") == u"N"});
        }
    }
    for (const FatoDespesa& fato : execucao.despesas) {
        if (fato.fase == FatoDespesa::Fase::Empenho && fato.orcamentaria &&
            (!contexto.excluiIntra || fato.ForaDoIntra()))
            execucao.empenhado += fato.valor;
    }
}

Currency LeCreditosPorSuperavit(const Contexto& contexto) {
    const db::Sql sql(R"(
        SELECT SUM(C.VALOR)
        FROM DESALD C
        JOIN DESDIS F ON F.FICHA = C.FICHA
        WHERE C.IE = 3 AND COALESCE(C.REAB_SALDO, 'N') = 'N' AND C.DTLAN <= :fim AND :entidades AND :intra)",
                      {{"fim", contexto.periodo.last},
                       {"entidades", contexto.entidades.Condicao("F.EMPRESA")},
                       {"intra", contexto.excluiIntra ? db::Condition("F.MODALIDADE <> '91'") : db::Condition()}});
    return contexto.livros.Scalar(sql).Money();
}

// From the run's ledger when it has read one for these books.
Currency LeCreditosReabertos(const Contexto& contexto) {
    const QStringList contas{"522120202%", "522120302%", "522120203%", "522120303%"};
    const Razao razao(contexto, contas);
    return razao.Total({.contas = contas, .tipos = Ate(31), .medida = SaldoDevedor, .exigePlano = false})
        .value_or(Currency());
}

} // namespace

QString FatoReceita::Coluna() const {
    constexpr const char* kColunas[] = {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADA"};
    return kColunas[static_cast<int>(fase)];
}

QString FatoDespesa::Coluna() const {
    constexpr const char* kColunas[] = {"DOT_INICIAL", "CRED_ADD", "DEMP_ACUM", "DLIQ_ACUM", "DPAG_ACUM"};
    return kColunas[static_cast<int>(fase)];
}

ExecucaoOrcamentaria LeExecucaoOrcamentaria(const Contexto& contexto) {
    contexto.progress.Begin("Lendo a execução orçamentária");
    ExecucaoOrcamentaria execucao;
    LeReceitas(contexto, execucao);
    LeDespesas(contexto, execucao);
    execucao.creditosPorSuperavit = LeCreditosPorSuperavit(contexto);
    execucao.creditosReabertos = LeCreditosReabertos(contexto);
    return execucao;
}

} // namespace statements
