#include "statements/budget_balance/quadro_restos.h"

#include "statements/budget_balance/linha_orcamento.h"
#include "statements/frame/codigo.h"

namespace statements {
namespace {

constexpr int kTipoRPPS = 8;

struct FatoResto {
    bool processado;
    QString coluna;
    Codigo categoria;
    Currency valor;

    QString Coluna() const { return coluna; }
};

// The carried commitments E of the chosen entities, each amount of M under the column that it goes to. Those whose
// two flags contradict each other belong to neither table.
constexpr auto kRestos = R"(
    SELECT CASE WHEN COALESCE(F.RPROC, 'N') = 'N' AND COALESCE(E.NPROCLIQUID, 'N') = 'N' THEN 0
                WHEN F.RPROC = 'S' OR (F.RPROC = 'N' AND E.NPROCLIQUID = 'S') THEN 1 END AS PROCESSADO,
           E.CATEC_ANT, E.CATEC, :somas
    FROM DESDIS F
    JOIN DESPES E ON E.FICHA = F.FICHA
    :juncao
    WHERE F.BALCO LIKE '3211%' AND :entidades
    GROUP BY 1, 2, 3)";

// Neither a commitment of kind RD nor a later entry on one.
constexpr auto kInscrito =
    "E.TPEM <> 'RD' AND NOT EXISTS (SELECT 1 FROM DESPES M WHERE M.PKEMP = COALESCE(E.PKEMPA, 0) AND M.TPEM = 'RD')";

// Only the columns of inscriptions fall back on the commitment's present category.
void LeColunas(const Contexto& contexto, const db::Sql& somas, const db::Sql& juncao, std::vector<FatoResto>& fatos) {
    const db::Sql sql(kRestos,
                      {{"somas", somas}, {"juncao", juncao}, {"entidades", contexto.entidades.Condicao("F.EMPRESA")}});
    for (const db::Row& row : contexto.livros.Query(sql)) {
        if (row.IsNull("PROCESSADO"))
            continue;
        for (const char* coluna : {"ANTERIORES", "ANTERIOR", "LIQUIDADOS", "PAGOS", "CANCELADOS"}) {
            if (!row.Has(coluna))
                continue;
            const bool pelaAtual = row.IsNull("CATEC_ANT") && QLatin1String(coluna).startsWith(u"ANTERIOR");
            fatos.push_back({row.Int("PROCESSADO") == 1, coluna, row.OptionalText(pelaAtual ? "CATEC" : "CATEC_ANT"),
                             row.Money(coluna)});
        }
    }
}

// A cancellation counts whatever its year.
std::vector<FatoResto> LeRestos(const Contexto& contexto, Inscricao inscricao) {
    const int ultimoAno = inscricao == Inscricao::DoExercicio ? contexto.exercicio : contexto.exercicio - 1;
    const db::Parameters parametros{
        {"inscrito",
         db::Condition(kInscrito) && db::Condition("E.DATAE < :inicio", {{"inicio", contexto.periodo.first}})},
        {"ultimoAno", QString::number(ultimoAno)},
        {"fim", contexto.periodo.last}};
    db::Sql empenhos(R"(
        SUM(IIF(:inscrito AND E.ANO_RESTO < :ultimoAno, E.VADEM, 0)) AS ANTERIORES,
        SUM(IIF(E.VADEM < 0 AND E.DATAE <= :fim, -E.VADEM, 0)) AS CANCELADOS)",
                     parametros);
    if (inscricao == Inscricao::DoExercicioAnterior)
        empenhos += db::Sql(", SUM(IIF(:inscrito AND E.ANO_RESTO = :ultimoAno, E.VADEM, 0)) AS ANTERIOR", parametros);

    std::vector<FatoResto> fatos;
    LeColunas(contexto, empenhos, "", fatos);
    LeColunas(contexto, "SUM(L.VADEM) AS LIQUIDADOS",
              {"JOIN VIEWLIQ L ON L.PKEMP = E.PKEMP AND L.DATAE <= :fim", parametros}, fatos);
    LeColunas(contexto, "SUM(P.VAPAG) AS PAGOS",
              {"JOIN VIEWVAPAG P ON P.PKEMP = E.PKEMP AND P.DTPAG <= :fim", parametros}, fatos);
    return fatos;
}

void LeInscricoesDoExercicio(const Contexto& contexto, std::vector<FatoResto>& fatos) {
    const db::Sql sql(R"(
        SELECT COALESCE(E.CATEC_ANT, E.CATEC) AS CATEGORIA, SUM(A.NPROCESSADO) AS NPROCESSADO,
               SUM(A.PROCESSADO) AS PROCESSADO
        FROM CALCULA_APAGAR(:fim) A
        JOIN DESPES E ON E.PKEMP = A.PKEMP
        JOIN DESDIS F ON F.FICHA = E.FICHA
        WHERE F.EXTRA = 'N' AND :inscrito AND :entidades
        GROUP BY 1)",
                      {{"fim", contexto.periodo.last},
                       {"inscrito", db::Condition(kInscrito)},
                       {"entidades", contexto.entidades.Condicao("F.EMPRESA")}});
    for (const db::Row& row : contexto.livros.Query(sql)) {
        fatos.push_back({false, "ANTERIOR", row.OptionalText("CATEGORIA"), row.Money("NPROCESSADO")});
        fatos.push_back({true, "ANTERIOR", row.OptionalText("CATEGORIA"), row.Money("PROCESSADO")});
    }
}

bool FechaEmJunho(const Contexto& contexto) {
    return contexto.periodo.last.month() == 6 && contexto.entidades.GetTipo() == Entidades::Tipo::Uma &&
           contexto.livros.Exists("SELECT 1 FROM TABEMPRESA WHERE EMPRESA = :empresa AND TIPO = :tipo",
                                  {{"empresa", contexto.entidades.Codigo()}, {"tipo", kTipoRPPS}});
}

Filtro<FatoResto> Categoria(const QString& padrao) {
    return [=](const FatoResto& fato) { return fato.categoria.Like({padrao}); };
}

Table MontaQuadro(const Contexto& contexto, const std::vector<FatoResto>& fatos, bool processados) {
    const Catalogo<LinhaOrcamento<FatoResto>> catalogo{
        {1, 2, "0.0.00.00", "DESPESAS CORRENTES", Formula("3+4+5+")},
        {1, 3, "3.1.00.00", "     PESSOAL E ENCARGOS SOCIAIS", Categoria("3.1%")},
        {1, 4, "3.2.00.00", "     JUROS E ENCARGOS DA DíVIDA", Categoria("3.2%")},
        {1, 5, "3.3.00.00", "     OUTRAS DESPESAS CORRENTES", Categoria("3.3%")},
        {1, 10, "4.0.00.00", "DESPESAS DE CAPITAL", Formula("11+12+13+")},
        {1, 11, "4.4.00.00", "     INVESTIMENTOS", Categoria("4.4%")},
        {1, 12, "4.5.00.00", "     INVERSÕES FINANCEIRAS", Categoria("4.5%")},
        {1, 13, "4.6.00.00", "     AMORTIZAÇÃO DA DÍVIDA", Categoria("4.6%")},
        {2, 20, "0.0.00.00", "TOTAL", Formula("2+10+")},
    };
    // In MS, for 2018 alone, it is liquidation and not payment that writes an unprocessed commitment off.
    const bool pelaLiquidacao = !processados && contexto.exercicio == 2018 && contexto.dm.EstadoEhMS();

    Quadro quadro = QuadroOrcamento({"ANTERIORES", "ANTERIOR", "LIQUIDADOS", "PAGOS", "CANCELADOS", "SALDO"});
    contexto.progress.Begin("Apurando os restos a pagar", catalogo.Tamanho());
    quadro.Inclui(catalogo, contexto.progress, [&](const Filtro<FatoResto>& filtro, Row& linha) {
        Acumula(
            fatos, [&](const FatoResto& fato) { return fato.processado == processados && filtro(fato); }, linha);
        linha.Set("SALDO", linha.Money("ANTERIORES") + linha.Money("ANTERIOR") -
                               linha.Money(pelaLiquidacao ? "LIQUIDADOS" : "PAGOS") - linha.Money("CANCELADOS"));
    });
    quadro.Totaliza();
    return std::move(quadro.Linhas());
}

} // namespace

QuadrosDeRestos TPCASP_RESTOS_APAGAR::GeraQuadro(const Contexto& contexto, Inscricao inscricao) {
    const bool fechaEmJunho = FechaEmJunho(contexto);
    std::vector<FatoResto> fatos = LeRestos(contexto, inscricao);
    // The year's own commitments are inscribed only when its books close.
    if (inscricao == Inscricao::DoExercicio && (contexto.periodo.last.month() == 12 || fechaEmJunho))
        LeInscricoesDoExercicio(contexto, fatos);
    return {MontaQuadro(contexto, fatos, false), MontaQuadro(contexto, fatos, true), fechaEmJunho};
}

} // namespace statements
