#include "fiscal_reports/readers/receitas_mensais.h"

#include "platform/db/connection.h"

namespace fiscal_reports {
namespace {

constexpr auto kFichas = R"(
    SELECT R.FICHA, R.CODRE, R.COMPFR_STN, R.TIPO, R.EXTRA, R.TOTOR, R.EMPRESA, T.TIPO AS TIPO_ENTIDADE, R.FONCODIGO,
           R.FONRO, R.VINGRUPO, R.VINCODIGO, R.FONTE_STN
    FROM RECDIS R
    LEFT JOIN TABEMPRESA T ON T.EMPRESA = R.EMPRESA
    WHERE R.FICHA IS NOT NULL)";

constexpr auto kArrecadacoes = R"(
    SELECT FICHA, FICHADEDUZ AS DEDUZIDA, EXTRACT(YEAR FROM DTLAN) AS ANO, EXTRACT(MONTH FROM DTLAN) AS MES,
           SUM(VAREC) AS VALOR
    FROM RECEIT
    WHERE FICHA IS NOT NULL AND DTLAN IS NOT NULL
    GROUP BY 1, 2, 3, 4)";

constexpr auto kAlteracoes = R"(
    SELECT FICHA, CAST(NULL AS INTEGER) AS DEDUZIDA, EXTRACT(YEAR FROM DTLAN) AS ANO, EXTRACT(MONTH FROM DTLAN) AS MES,
           SUM(VALOR) AS VALOR
    FROM RECALP
    WHERE FICHA IS NOT NULL AND DTLAN IS NOT NULL
    GROUP BY 1, 3, 4)";

std::vector<MovimentoMensal> LeMovimentos(db::Connection& conexao, const char* sql) {
    return conexao.Load(sql, [](const db::Row& row) {
        return MovimentoMensal{row.Int("FICHA"), row.OptionalInt("DEDUZIDA"), row.Int("ANO"), row.Int("MES"),
                               row.Money("VALOR")};
    });
}

} // namespace

ReceitasMensais ReceitasMensais::Le(db::Connection& conexao, bool comAlteracoes) {
    ReceitasMensais receitas;
    for (const db::Row& row : conexao.Query(kFichas)) {
        receitas.fichas.emplace(row.Int("FICHA"), FichaMensal{.codre = row.OptionalText("CODRE"),
                                                              .compensacao = row.OptionalText("COMPFR_STN"),
                                                              .tipo = row.OptionalText("TIPO"),
                                                              .orcamentaria = row.Text("EXTRA") == u"N",
                                                              .previdencia = row.OptionalInt("TIPO_ENTIDADE") == 8,
                                                              .empresa = row.OptionalInt("EMPRESA"),
                                                              .tipoDaEmpresa = row.OptionalInt("TIPO_ENTIDADE"),
                                                              .fonte = row.OptionalText("FONTE_STN"),
                                                              .previsto = row.Money("TOTOR"),
                                                              .fonCodigo = row.OptionalText("FONCODIGO"),
                                                              .fonro = row.OptionalInt("FONRO"),
                                                              .vinculo = row.Joined({"VINGRUPO", "VINCODIGO"}),
                                                              .vinGrupo = row.OptionalText("VINGRUPO"),
                                                              .extraNulo = row.IsNull("EXTRA")});
    }
    receitas.arrecadacoes = LeMovimentos(conexao, kArrecadacoes);
    if (comAlteracoes)
        receitas.alteracoes = LeAlteracoes(conexao);
    return receitas;
}

std::vector<MovimentoMensal> ReceitasMensais::LeAlteracoes(db::Connection& conexao) {
    return LeMovimentos(conexao, kAlteracoes);
}

const FichaMensal* ReceitasMensais::Ficha(std::optional<int> numero) const {
    if (!numero)
        return nullptr;
    const auto achada = fichas.find(*numero);
    return achada == fichas.end() ? nullptr : &achada->second;
}

Currency ReceitasMensais::Recebido(int ano, int deMes, int ateMes, bool (*daFicha)(const FichaMensal&)) const {
    Currency total;
    for (const MovimentoMensal& arrecadacao : arrecadacoes) {
        if (arrecadacao.ano != ano || arrecadacao.mes < deMes || arrecadacao.mes > ateMes)
            continue;
        const FichaMensal* lancada = Ficha(arrecadacao.ficha);
        const FichaMensal* deduzida = Ficha(arrecadacao.deduzida);
        if (lancada && (daFicha(*lancada) || (deduzida && daFicha(*deduzida))))
            total += arrecadacao.valor;
    }
    return total;
}

} // namespace fiscal_reports
