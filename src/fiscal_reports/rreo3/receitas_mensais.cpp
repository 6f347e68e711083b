#include "fiscal_reports/rreo3/receitas_mensais.h"

#include "platform/db/connection.h"

namespace fiscal_reports::rreo3 {
namespace {

// The fund that a state's layout asks of a sheet.
bool DoFundo(const FichaMensal& ficha, const Condicao& condicao) {
    return (condicao.fonCodigo.Vazia() || condicao.fonCodigo.Aceita(ficha.fonCodigo)) &&
           (condicao.fonros.empty() || Entre(condicao.fonros, ficha.fonro)) &&
           (!condicao.vinculo || condicao.vinculo->Aceita(ficha.vinculo)) &&
           (!condicao.vinGrupo || condicao.vinGrupo->Aceita(ficha.vinGrupo));
}

// The line's revenue condition on a sheet, whatever its entity and whether it is budgetary. A condition of the
// fund alone takes every code.
bool DaReceita(const FichaMensal& ficha, const Condicao& condicao) {
    if (!DoFundo(ficha, condicao))
        return false;
    const bool soPeloFundo =
        condicao.codigo.Vazia() && (!condicao.fonCodigo.Vazia() || !condicao.fonros.empty() || condicao.vinculo);
    if (soPeloFundo || (condicao.codigo.Aceita(ficha.codre) &&
                        (!condicao.compensacao || condicao.compensacao->Aceita(ficha.compensacao))))
        return true;
    return condicao.deCompensacao.Aceita(ficha.codre) && ficha.tipo.Like({"CF"});
}

// The sheet on which a receipt is booked: budgetary and, where the line says so, of the pension fund.
bool Lancavel(const FichaMensal& ficha, const Condicao& condicao) {
    return ficha.orcamentaria && (!condicao.previdencia || ficha.previdencia);
}

} // namespace

// The receipts of the FUNDEB's own revenue on its source 0031, and, counted once where a month's two amounts are
// equal, its deductions on revenues of the shared taxes and transfers (by their origin in RECTAB).
constexpr auto kPerdaDoFundeb = R"(
    WITH TAB AS (
        SELECT EXTRACT(MONTH FROM A.DTLAN) AS MES, SUM(A.VAREC) AS VALOR
        FROM RECEIT A
        JOIN RECDIS B ON B.FICHA = A.FICHA
        JOIN RECTAB C ON C.CODRE = B.CODRE
        JOIN RECTAB Z ON Z.CODRE = C.CODRE_ORIGEM
        WHERE B.EXTRA = 'N' AND C.TIPO = 'A' AND B.CODRE NOT LIKE '9%' AND Z.CODRENUMERO LIKE '175801%'
          AND B.FONCODIGO = '0031' AND A.DTLAN IS NOT NULL
        GROUP BY 1
        UNION
        SELECT EXTRACT(MONTH FROM A.DTLAN) AS MES, SUM(A.VAREC) AS VALOR
        FROM RECEIT A
        JOIN RECDIS B ON B.FICHA = A.FICHA
        JOIN RECTAB C ON C.CODRE = B.CODRE
        JOIN RECORC_DEDUCOES D ON D.CODRE_REF = B.CODRE
        JOIN RECDIS W ON W.FICHA = D.FICHA
        JOIN RECTAB Y ON Y.CODRE = W.CODRE
        JOIN RECTAB Z ON Z.CODRE = Y.CODRE_ORIGEM
        WHERE B.EXTRA = 'N' AND C.TIPO = 'A' AND B.CODRE LIKE '95%' AND B.FONCODIGO = '0031'
          AND (Z.CODRENUMERO LIKE '175801%' OR Z.CODRENUMERO LIKE '1112011%' OR Z.CODRENUMERO LIKE '171%'
               OR Z.CODRENUMERO LIKE '172%')
          AND A.DTLAN IS NOT NULL
        GROUP BY 1)
    SELECT MES, SUM(VALOR) AS VALOR FROM TAB GROUP BY 1)";

std::array<Currency, 12> PerdaDoFundeb(db::Connection& conexao) {
    std::array<Currency, 12> meses;
    for (const db::Row& row : conexao.Query(kPerdaDoFundeb, {})) {
        const int mes = row.Int("MES");
        if (mes >= 1 && mes <= 12)
            meses[static_cast<size_t>(mes - 1)] = row.Money("VALOR");
    }
    return meses;
}

constexpr auto kProgramasLiquidados = R"(
    SELECT EXTRACT(MONTH FROM A.DATAE) AS MES, SUM(A.VADEM) AS VALOR
    FROM VIEWLIQ A
    JOIN DESPES B ON B.PKEMP = A.PKEMP
    JOIN DESDIS Y ON Y.FICHA = B.FICHA
    WHERE Y.EXTRA = 'N' AND B.TPEM <> 'RD' AND B.CATEC LIKE '3.1%' AND A.DATAE IS NOT NULL AND :programas
      AND NOT EXISTS (SELECT Z.PKEMP FROM DESPES Z WHERE Z.VADEM < 0 AND Z.PKEMP = A.PKEMP
                      AND EXISTS (SELECT R.PKEMP FROM DESPES R WHERE R.TPEM = 'RD' AND R.PKEMP = Z.PKEMPA))
    GROUP BY 1)";

constexpr auto kProgramasDotados = R"(
    SELECT COALESCE(SUM(Y.DOTAC), 0)
           + COALESCE((SELECT SUM(Z.VALOR) FROM DESALD Z JOIN DESDIS Y ON Y.FICHA = Z.FICHA
                       WHERE Y.EXTRA = 'N' AND EXTRACT(MONTH FROM Z.DTLAN) <= :mes AND :programas), 0) AS VALOR
    FROM DESDIS Y
    WHERE Y.EXTRA = 'N' AND :programas)";

// The condition's fund and link on the sheets `Y`; every sheet when it names neither.
db::Condition DosProgramas(const Condicao& condicao) {
    db::Condition programas;
    if (!condicao.fonCodigo.Vazia())
        programas &= condicao.fonCodigo.ComoCondicao(db::Sql("Y.FONCODIGO"));
    if (!condicao.fonros.empty())
        programas &= db::In(db::Sql("Y.FONRO"), condicao.fonros);
    if (condicao.vinculo)
        programas &= condicao.vinculo->ComoCondicao(db::Sql("(Y.VINGRUPO || Y.VINCODIGO)"));
    return programas;
}

ValoresMensais ProgramasPelaDespesa(db::Connection& conexao, const Condicao& condicao, int ateOMes) {
    const db::Condition programas = DosProgramas(condicao);
    ValoresMensais valores;
    for (const db::Row& row : conexao.Query(db::Sql(kProgramasLiquidados, {{"programas", programas}}))) {
        const int mes = row.Int("MES");
        if (mes >= 1 && mes <= 12)
            valores.meses[static_cast<size_t>(mes - 1)] = row.Money("VALOR");
    }
    valores.previsao = conexao.Scalar(db::Sql(kProgramasDotados, {{"programas", programas}, {"mes", ateOMes}})).Money();
    return valores;
}

ValoresMensais Mede(const ReceitasMensais& receitas, const Condicao& condicao, int ateOMes) {
    const auto ficha = [&](std::optional<int> numero) { return receitas.Ficha(numero); };
    ValoresMensais valores;
    for (const MovimentoMensal& arrecadacao : receitas.arrecadacoes) {
        const FichaMensal* lancada = ficha(arrecadacao.ficha);
        if (!lancada || !Lancavel(*lancada, condicao) || arrecadacao.mes < 1 || arrecadacao.mes > 12)
            continue;
        bool conta = DaReceita(*lancada, condicao);
        // A deduction receipt counts when it reduces a revenue of the line.
        const Mascara& deducoes = condicao.deducoes ? *condicao.deducoes : kOutrasDeducoes;
        if (condicao.comDeducoes && (condicao.deducaoDeQualquerCodigo || deducoes.Aceita(lancada->codre))) {
            const FichaMensal* deduzida = ficha(arrecadacao.deduzida);
            const bool daLinha = deduzida && (condicao.deduzidas ? condicao.deduzidas->Aceita(deduzida->codre) &&
                                                                       DoFundo(*deduzida, condicao)
                                                                 : DaReceita(*deduzida, condicao));
            if (daLinha)
                conta = true;
        }
        if (conta)
            valores.meses[static_cast<size_t>(arrecadacao.mes - 1)] += arrecadacao.valor;
    }
    for (const auto& [numero, dados] : receitas.fichas) {
        if (Lancavel(dados, condicao) && DaReceita(dados, condicao))
            valores.previsao += dados.previsto;
    }
    for (const MovimentoMensal& alteracao : receitas.alteracoes) {
        const FichaMensal* alterada = ficha(alteracao.ficha);
        if (alterada && alteracao.mes <= ateOMes && Lancavel(*alterada, condicao) && DaReceita(*alterada, condicao))
            valores.previsao += alteracao.valor;
    }
    return valores;
}

} // namespace fiscal_reports::rreo3
