#include "fiscal_reports/rreo3/lancamentos_da_rcl.h"

#include "fiscal_reports/model/mascara.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"

#include <map>
#include <tuple>

namespace fiscal_reports::rreo3 {
namespace {

// The receipts of the month on budget sheets of registered entities, with the code of the sheet they reduce.
constexpr auto kDoMes = R"(
    SELECT R.NLANC, RR.CODRE, RR.FICHA, RT.NOMRE, X.CODRE AS DEDUZIDA, SUM(R.VAREC) AS REALIZADA
    FROM RECEIT R
    JOIN RECDIS RR ON RR.FICHA = R.FICHA
    JOIN RECTAB RT ON RT.CODRE = RR.CODRE
    JOIN TABEMPRESA T ON T.EMPRESA = RR.EMPRESA
    LEFT JOIN RECDIS X ON X.FICHA = R.FICHADEDUZ
    WHERE RR.EXTRA = 'N' AND EXTRACT(MONTH FROM R.DTLAN) = :mes
    GROUP BY 1, 2, 3, 4, 5)";

// Every line of the annex together: the lines of taxes, patrimony and transfers with their exceptions add up to
// their whole groups, and the servers' contribution lies within the contributions.
const Mascara kDaRcl({"11%", "12%", "13%", "14%", "15%", "16%", "17%", "19%", "2___.__._.2%", "2___.__._.4%",
                      "2___.__._.5%", "2___.__._.6%", "2___.__._.7%", "2___.__._.8%", "1990.03%", "95%", "97%"});

} // namespace

Table LancamentosDaRcl(db::Connection& conexao, int mes) {
    if (mes < 1 || mes > 12)
        throw Error(QString("O mês deve ser de 1 a 12, e não %1.").arg(mes));
    Table lancamentos({{"NLANC", FieldType::Integer},
                       {"CODRE", FieldType::Text, 25},
                       {"FICHA", FieldType::Integer},
                       {"NOMRE", FieldType::Text, 60},
                       {"REALIZADA", FieldType::Money}});
    using Chave = std::tuple<int, QString, int, QString>;
    std::map<Chave, Currency> porLancamento;
    for (const db::Row& row : conexao.Query(kDoMes, {{"mes", mes}})) {
        const Codigo codigo = row.OptionalText("CODRE");
        const std::optional<QString> deduzida = row.OptionalText("DEDUZIDA");
        if (!kDaRcl.Aceita(codigo) && !(deduzida && kDaRcl.Aceita(Codigo(deduzida))))
            continue;
        porLancamento[{row.Int("NLANC"), codigo.Texto(), row.Int("FICHA"), row.Text("NOMRE")}] +=
            row.Money("REALIZADA");
    }
    for (const auto& [chave, valor] : porLancamento) {
        lancamentos.Append({{"NLANC", std::get<0>(chave)},
                            {"CODRE", std::get<1>(chave)},
                            {"FICHA", std::get<2>(chave)},
                            {"NOMRE", std::get<3>(chave)},
                            {"REALIZADA", valor}});
    }
    return lancamentos;
}

} // namespace fiscal_reports::rreo3
