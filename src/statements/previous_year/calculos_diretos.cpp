#include "statements/previous_year/calculos_diretos.h"

namespace statements {

void CalcularAnexo13B(const Ambiente& anterior, const AgrupamentoFonte& agrupamento, const std::vector<int>& empresas,
                      LinhasGuardadas& linhas) {
    // A deduction counts on the revenue that it reduces, and comes out positive.
    const db::Sql consulta(R"(
        SELECT R.EMPRESA, R.FONGRUPO, R.FONCODIGO, R.VINGRUPO, R.FONRO,
               IIF(B.CODRE LIKE '9%', 'B_', 'A_') AS LADO, SUM(A.VAREC) AS VALOR
        FROM RECEIT A
        JOIN RECDIS R ON R.FICHA = COALESCE(A.FICHADEDUZ, A.FICHA)
        JOIN RECDIS B ON B.FICHA = A.FICHA
        WHERE R.FICHA > 0 AND R.EXTRA = 'N'
        GROUP BY 1, 2, 3, 4, 5, 6)");
    std::map<std::tuple<int, QString, Nivel, Nivel>, Currency> totais;
    for (const db::Row& row : anterior.livros.Query(consulta)) {
        const auto [fonte, subdivisao] = agrupamento.NiveisDe(LeCodigosDaFonte(row));
        const Currency valor = row.Money("VALOR");
        totais[{row.Int("EMPRESA"), row.Text("LADO"), fonte, subdivisao}] += row.Text("LADO") == u"B_" ? -valor : valor;
    }
    for (const auto& [chave, valor] : totais) {
        const auto& [empresa, lado, fonte, subdivisao] = chave;
        if (valor.Rounded().IsZero() || std::ranges::find(empresas, empresa) == empresas.end())
            continue;
        linhas.Soma(empresa,
                    {lado + fonte.codigo + '_' + subdivisao.codigo,
                     {},
                     false,
                     fonte.codigo,
                     fonte.nome,
                     subdivisao.codigo,
                     subdivisao.nome},
                    valor.Rounded());
    }
}

namespace {

// Each class counts once for every chart row that bears its code or its group's, as the chart's joins make it.
void TotaisDasClasses(const Ambiente& anterior, const std::vector<int>& empresas, LinhasGuardadas& linhas) {
    std::map<QString, int> repeticoes;
    std::map<QString, QString> titulos;
    for (const db::Row& row : anterior.livros.Query(
             "SELECT CAST(SUBSTRING(BALCO FROM 1 FOR 9) AS VARCHAR(9)) AS CODIGO, TITCO FROM CONPLA_TCE "
             "WHERE SUBSTRING(BALCO FROM 3 FOR 7) = '0000000' OR SUBSTRING(BALCO FROM 4 FOR 6) = '000000' "
             "ORDER BY BALCO",
             {})) {
        ++repeticoes[row.Text("CODIGO")];
        titulos.try_emplace(row.Text("CODIGO"), row.Text("TITCO"));
    }
    const db::Sql consulta(R"(
        SELECT UG, SUBSTRING(BALCO FROM 1 FOR 3) AS CLASSE,
               SUM(IIF(BALCO LIKE '3%', DEBIT - CREDI, CREDI - DEBIT)) AS VALOR
        FROM CONDIA_TCE
        WHERE IE <= 33 AND (BALCO LIKE '3%' OR BALCO LIKE '4%')
        GROUP BY 1, 2
        ORDER BY 2, 1)");
    for (const db::Row& row : anterior.livros.Query(consulta)) {
        const int empresa = row.Int("UG");
        const QString classe = row.Text("CLASSE");
        const QString codigo = classe + "000000";
        const int vezes = repeticoes[classe.left(2) + "0000000"] * repeticoes[codigo];
        if (vezes == 0 || std::ranges::find(empresas, empresa) == empresas.end())
            continue;
        linhas.Soma(empresa, {codigo, titulos[codigo], false}, row.Money("VALOR").Rounded() * vezes);
    }
}

struct Incorporacao {
    const char* n1;
    const char* nome1;
    const char* n2;
    const char* nome2;
};

const Incorporacao kIncorporacoes[] = {
    {"01", "INCORPORAÇÃO DE ATIVO", "4.4", "INVESTIMENTOS"},
    {"01", "INCORPORAÇÃO DE ATIVO", "4.5", "INVERSÕES FINANCEIRAS"},
    {"02", "DESINCORPORAÇÃO DE PASSIVO", "4.6", "AMORTIZAÇÃO DA DÍVIDA"},
    {"03", "INCORPORAÇÃO DE PASSIVO", "2.1", "OPERAÇÕES DE CRÉDITO"},
    {"04", "DESINCORPORAÇÃO DE ATIVO", "2.2/2.3", "ALIENAÇÃO DE BENS/AMORTIZAÇÃO DE EMPRESTIMOS(RECEITAS)"},
};

// An investment is paid on 6221302 to 6221304, or on a commitment of an earlier year of that category. In the first
// line the kinds of entries are bounded on all three accounts of the carried ones, in the others only on 6314.
QString Investimento(const char* categoria, bool limitaTodas, const QString& tipos) {
    const QString conta =
        limitaTodas ? "(C.BALCO LIKE '6312%' OR C.BALCO LIKE '6313%' OR C.BALCO LIKE '6314%') AND " + tipos
                    : "(C.BALCO LIKE '6312%' OR C.BALCO LIKE '6313%' OR (C.BALCO LIKE '6314%' AND " + tipos + "))";
    return QString(R"(((C.CDCATEC LIKE '%1%' AND %2
           AND (C.BALCO LIKE '6221302%' OR C.BALCO LIKE '6221303%' OR C.BALCO LIKE '6221304%'))
          OR (%3 AND EXISTS (
              SELECT 1 FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA
              WHERE D.BALCO LIKE '3211%' AND D.EMPRESA = C.UG AND E.CATEC_ANT LIKE '%1%'
                AND RIGHT('00000' || E.NEMPG, 8) = RIGHT('00000' || TRIM(C.NDOC), 8) AND E.ANO_RESTO = C.ANO_DOC))))")
        .arg(categoria, tipos, conta);
}

void Incorporacoes(const Ambiente& anterior, const std::vector<int>& empresas, LinhasGuardadas& linhas) {
    // RO leaves out the closing entries of kind 33.
    const QString tipos = anterior.dm.EstadoEh("RO") ? "C.IE < 33 AND C.IE > 2" : "C.IE <= 33 AND C.IE > 2";
    const QString receita = "C.BALCO LIKE '6212%' AND C.IE <= 33 AND C.IE > 2";
    const db::Sql consulta(QString(R"(
        SELECT UG, LINHA, SUM(VALOR) AS VALOR
        FROM (SELECT C.UG, C.CREDI - C.DEBIT AS VALOR,
                     CASE WHEN %1 THEN 0 WHEN %2 THEN 1 WHEN %3 THEN 2
                          WHEN C.CODRE LIKE '21%' AND %4 THEN 3
                          WHEN (C.CODRE LIKE '22%' OR C.CODRE LIKE '23%') AND %4 THEN 4 END AS LINHA
              FROM CONDIA_TCE C
              WHERE C.DATAE <= :fim)
        WHERE LINHA IS NOT NULL
        GROUP BY 1, 2
        ORDER BY 2, 1)")
                               .arg(Investimento("4.4", true, tipos), Investimento("4.5", false, tipos),
                                    Investimento("4.6", false, tipos), receita),
                           {{"fim", QDate(anterior.exercicio, 12, 31)}});
    for (const db::Row& row : anterior.livros.Query(consulta)) {
        const int empresa = row.Int("UG");
        if (std::ranges::find(empresas, empresa) == empresas.end())
            continue;
        const Incorporacao& linha = kIncorporacoes[row.Int("LINHA")];
        linhas.Soma(empresa, {QString("999999999.") + linha.n1 + '_' + linha.n2, linha.nome2, false},
                    row.Money("VALOR").Rounded());
    }
}

} // namespace

void CalcularAnexo15(const Ambiente& anterior, const std::vector<int>& empresas, LinhasGuardadas& linhas) {
    TotaisDasClasses(anterior, empresas, linhas);
    Incorporacoes(anterior, empresas, linhas);
}

} // namespace statements
