#include "fiscal_reports/readers/despesa_mensal.h"

#include "platform/db/connection.h"

namespace fiscal_reports {
namespace {

// What the personnel lines may take, on either code of the commitment.
constexpr auto kDePessoal = R"(
    (B.CATEC LIKE '3.1%' OR B.CATEC_STN LIKE '3.1%' OR B.CATEC_ANT LIKE '3.1%' OR B.CATEC LIKE '3.3.__.34%'
     OR B.CATEC_STN LIKE '3.3.__.34%'
     OR B.CATEC LIKE '3.3.90.92.34%' OR B.CATEC_STN LIKE '3.3.90.92.34%'))";

constexpr auto kChave = R"(
    B.CATEC, B.CATEC_STN, B.FONTE_STN AS FONTE_EMPENHO, C.FONTE_STN AS FONTE_FICHA, C.EXTRA, C.EMPRESA,
    D.TIPO AS TIPO_EMPRESA, B.DT_APURACAO, C.FONCODIGO, C.FONRO, C.VINGRUPO AS VINGRUPO_FICHA,
    C.VINCODIGO AS VINCODIGO_FICHA, B.VINGRUPO AS VINGRUPO_EMPENHO, B.VINCODIGO AS VINCODIGO_EMPENHO,
    B.CATEC_ANT, B.SUBDESDOBRO, U.CODTCE, IIF(B.VADEM - B.ANULA - B.SUBEMPENHADO > 0, 1, 0) AS ABERTO,
    EXTRACT(MONTH FROM B.DATAE) AS MES_EMPENHO)";

constexpr auto kLiquidacoes = R"(
    SELECT EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, :chave, SUM(A.VADEM) AS VALOR
    FROM VIEWLIQ A
    JOIN DESPES B ON B.PKEMP = A.PKEMP
    JOIN DESDIS C ON C.FICHA = B.FICHA
    JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA
    LEFT JOIN TABUNIDADE U ON U.CODLO = COALESCE(B.CODLO_ANT, C.CODLO)
    WHERE A.DATAE IS NOT NULL AND :dePessoal
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21)";

constexpr auto kEmpenhos = R"(
    SELECT EXTRACT(YEAR FROM B.DATAE) AS ANO, EXTRACT(MONTH FROM B.DATAE) AS MES, :chave, SUM(B.VADEM) AS VALOR
    FROM DESPES B
    JOIN DESDIS C ON C.FICHA = B.FICHA
    JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA
    LEFT JOIN TABUNIDADE U ON U.CODLO = COALESCE(B.CODLO_ANT, C.CODLO)
    WHERE B.DATAE IS NOT NULL AND :dePessoal
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21)";

// A code and its sub-element as SQL joins them, "code.sub": null when either is.
std::optional<QString> Junto(const std::optional<QString>& codigo, const std::optional<QString>& sub) {
    if (!codigo || !sub)
        return std::nullopt;
    return *codigo + "." + *sub;
}

std::vector<FatoMensal> LeFatos(db::Connection& conexao, const char* consulta) {
    return conexao.Load(
        db::Sql(consulta, {{"chave", db::Sql(kChave)}, {"dePessoal", db::Sql(kDePessoal)}}), [](const db::Row& row) {
            const std::optional<QString> catec = row.OptionalText("CATEC");
            const std::optional<QString> catecStn = row.OptionalText("CATEC_STN");
            const std::optional<QString> catecOuAnterior = catec ? catec : row.OptionalText("CATEC_ANT");
            return FatoMensal{
                .ano = row.Int("ANO"),
                .mes = row.Int("MES"),
                .catec = catec,
                .elemento = catecStn ? catecStn : catec,
                .fonteDoEmpenho = row.OptionalText("FONTE_EMPENHO"),
                .fonteDaFicha = row.OptionalText("FONTE_FICHA"),
                .extra = row.Text("EXTRA"),
                .empresa = row.Int("EMPRESA"),
                .tipoDaEmpresa = row.OptionalInt("TIPO_EMPRESA"),
                .apuracao = row.IsNull("DT_APURACAO") ? std::nullopt : std::optional(row.Date("DT_APURACAO")),
                .fonCodigoDaFicha = row.OptionalText("FONCODIGO"),
                .fonroDaFicha = row.OptionalInt("FONRO"),
                .vinculoDaFicha = row.Joined({"VINGRUPO_FICHA", "VINCODIGO_FICHA"}),
                .vinculoDoEmpenho = row.Joined({"VINGRUPO_EMPENHO", "VINCODIGO_EMPENHO"}),
                .catecOuAnterior = catecOuAnterior,
                .comSubdesdobro = Junto(catec, row.OptionalText("SUBDESDOBRO")),
                .comSubdesdobroOuAnterior = Junto(catecOuAnterior, row.OptionalText("SUBDESDOBRO")),
                .codTceDaUnidade = row.OptionalText("CODTCE"),
                .aberto = row.Int("ABERTO") == 1,
                .mesDoEmpenho = row.Int("MES_EMPENHO"),
                .valor = row.Money("VALOR")};
        });
}

constexpr auto kRazao = R"(
    SELECT EXTRACT(MONTH FROM P.DATAE) AS MES, P.BALCO, P.IE, T.TIPO AS TIPO_EMPRESA,
           SUM(P.CREDI) - SUM(P.DEBIT) AS VALOR
    FROM CONDIA_TCE P
    JOIN TABEMPRESA T ON T.EMPRESA = P.UG
    WHERE P.DATAE IS NOT NULL AND P.BALCO LIKE '45%'
    GROUP BY 1, 2, 3, 4)";

std::vector<RazaoMensal> LeRazao(db::Connection& conexao) {
    return conexao.Load(kRazao, {}, [](const db::Row& row) {
        return RazaoMensal{.mes = row.Int("MES"),
                           .balco = row.OptionalText("BALCO"),
                           .ie = row.OptionalInt("IE"),
                           .tipoDaEmpresa = row.OptionalInt("TIPO_EMPRESA"),
                           .creditoMenosDebito = row.Money("VALOR")};
    });
}

constexpr auto kBalancete = R"(
    SELECT BAL.MES, SUM(BAL.CREDI - BAL.DEBIT) AS VALOR
    FROM CONPLA_TCE_MES BAL
    JOIN CONPLA_TCE CNT ON CNT.BALCO = BAL.BALCO
    WHERE CNT.TIPO = 'A'
    GROUP BY 1)";

} // namespace

DespesaMensal DespesaMensal::Le(db::Connection& conexao, LeiturasDaDespesa alem) {
    return {.empenhos = LeFatos(conexao, kEmpenhos),
            .liquidacoes = LeFatos(conexao, kLiquidacoes),
            .razao = alem.razao ? LeRazao(conexao) : std::vector<RazaoMensal>(),
            .balancete = alem.balancete ? conexao.Load(kBalancete, {},
                                                       [](const db::Row& row) {
                                                           return BalanceteMensal{row.Int("MES"), row.Money("VALOR")};
                                                       })
                                        : std::vector<BalanceteMensal>()};
}

std::vector<ReceitaMensal> ReceitasPorFundo(const ReceitasMensais& receitas) {
    const auto fundo = [](const FichaMensal& ficha) {
        return FundoDaReceita{ficha.codre, ficha.fonCodigo, ficha.fonro, ficha.vinculo};
    };
    std::vector<ReceitaMensal> porFundo;
    for (const MovimentoMensal& arrecadacao : receitas.arrecadacoes) {
        const FichaMensal* ficha = receitas.Ficha(arrecadacao.ficha);
        if (!ficha)
            continue;
        ReceitaMensal receita{.mes = arrecadacao.mes,
                              .ficha = fundo(*ficha),
                              .orcamentaria = ficha->orcamentaria,
                              .empresa = ficha->empresa,
                              .tipoDaEmpresa = ficha->tipoDaEmpresa,
                              .valor = arrecadacao.valor};
        if (arrecadacao.deduzida) {
            const FichaMensal* deduzida = receitas.Ficha(arrecadacao.deduzida);
            receita.deduzida = deduzida ? fundo(*deduzida) : FundoDaReceita{};
        }
        porFundo.push_back(std::move(receita));
    }
    return porFundo;
}

} // namespace fiscal_reports
