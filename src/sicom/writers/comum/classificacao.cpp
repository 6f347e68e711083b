#include "sicom/writers/comum/classificacao.h"

#include "core/util/text.h"

namespace sicom {
namespace {

constexpr char kColunas[] = R"(
    F.EXTRA AS FICHA_E_EXTRA, F.BALCO AS FICHA_BALCO, F.PROGRAMA, F.FUNCAO, F.SUBFUNCAO, F.PROJATIV, F.FONGRUPO,
    F.FONCODIGO, E.VINGRUPO, E.FRG, E.FRC, E.CFPRO_ANT, O.CODAUDESP AS COD_ORGAO, U.CODAUDESP AS COD_UNIDADE,
    COALESCE(E.UE_AUDESP, UA.CODAUDESP) AS COD_UNIDADE_ANT, UX.CODAUDESP AS COD_UNIDADE_EXTRA,
    E.CATEC_ANT2 AS NATUREZA_ANT2, E.CATEGORIA AS NATUREZA_CATEGORIA, E.GRUPO AS NATUREZA_GRUPO,
    E.MODALIDADE AS NATUREZA_MODALIDADE, E.ELEMENTO AS NATUREZA_ELEMENTO, E.DESDOBRO AS NATUREZA_DESDOBRO,
    COALESCE(E.CATEC_ANT2, E.CATEC_ANT) AS NATUREZA_ANT)";

constexpr char kJuncoes[] = R"(
    JOIN DESDIS F ON F.FICHA = E.FICHA
    JOIN TABEMPRESA O ON O.EMPRESA = F.EMPRESA
    LEFT JOIN TABUNIDADE U ON U.CODLO = F.CODLO
    LEFT JOIN TABUNIDADE UA ON UA.CODLO = E.CODLO_ANT
    LEFT JOIN EXTRA X ON X.EMPRESA = F.EMPRESA AND X.EXTRA = F.FICHA_EXTRA
    LEFT JOIN TABUNIDADE UX ON UX.CODLO = X.CODLO_EX)";

OrigemDaDespesa LeOrigem(const db::Row& row) {
    if (row.Text("FICHA_E_EXTRA") == "N")
        return OrigemDaDespesa::Exercicio;
    return row.Text("FICHA_BALCO").startsWith("3211") ? OrigemDaDespesa::RestosAPagar : OrigemDaDespesa::Extra;
}

Classificacao DoExercicio(const db::Row& row) {
    return {.origem = OrigemDaDespesa::Exercicio,
            .programa = row.Text("PROGRAMA"),
            .orgao = row.Text("COD_ORGAO"),
            .unidade = row.Text("COD_UNIDADE"),
            .funcao = row.Text("FUNCAO"),
            .subfuncao = row.Text("SUBFUNCAO"),
            .projativ = row.Text("PROJATIV"),
            .elemento = SoNumeros(LeNatureza(row))};
}

Classificacao DeRestosAPagar(const db::Row& row) {
    const QString funcional = row.Text("CFPRO_ANT");   // 04.122.0002.2001.0000
    const QString natureza = row.Text("NATUREZA_ANT"); // 3.3.90.30.07
    return {.origem = OrigemDaDespesa::RestosAPagar,
            .programa = funcional.mid(7, 4),
            .orgao = row.Text("COD_ORGAO"),
            .unidade = row.Text("COD_UNIDADE_ANT"),
            .funcao = funcional.left(2),
            .subfuncao = funcional.mid(3, 3),
            .projativ = funcional.mid(12, 4),
            .elemento =
                natureza.left(1) + natureza.mid(2, 1) + natureza.mid(4, 2) + natureza.mid(7, 2) + natureza.mid(10, 2)};
}

} // namespace

QString LeNatureza(const db::Row& row) {
    if (const std::optional<QString> anterior = row.OptionalText("NATUREZA_ANT2"))
        return *anterior;
    return row
        .Joined(
            {"NATUREZA_CATEGORIA", "NATUREZA_GRUPO", "NATUREZA_MODALIDADE", "NATUREZA_ELEMENTO", "NATUREZA_DESDOBRO"})
        .value_or(QString());
}

Campo Classificacao::Campos() const {
    return Junta(
        {N(4, programa), N(2, orgao), N(2, unidade), N(2, funcao), N(3, subfuncao), N(4, projativ), N(8, elemento)});
}

Campo Classificacao::CamposDesmembrados() const {
    return Junta({N(4, programa), N(2, orgao), N(2, unidade), N(2, funcao), N(3, subfuncao), N(1, projativ.left(1)),
                  N(3, projativ.mid(1, 3)), N(6, elemento.left(6)), N(2, elemento.mid(6))});
}

db::Parameters ComClassificacao(db::Parameters outros) {
    outros.emplace_back("classificacao", db::Sql(kColunas));
    outros.emplace_back("dotacao", db::Sql(kJuncoes));
    return outros;
}

Classificacao LeClassificacao(const db::Row& row) {
    switch (LeOrigem(row)) {
    case OrigemDaDespesa::Exercicio: return DoExercicio(row);
    case OrigemDaDespesa::RestosAPagar: return DeRestosAPagar(row);
    case OrigemDaDespesa::Extra: break;
    }
    return {.origem = OrigemDaDespesa::Extra, .orgao = row.Text("COD_ORGAO"), .unidade = row.Text("COD_UNIDADE_EXTRA")};
}

bool ElementoDaDivida(const QString& elemento) {
    bool numero = false;
    const int valor = elemento.trimmed().toInt(&numero);
    return numero && (valor == 21 || valor == 22 || valor == 71);
}

QString LeFonteDoEmpenho(const db::Row& row) {
    if (LeOrigem(row) == OrigemDaDespesa::RestosAPagar)
        return row.Text("FRG") + row.Text("FRC") + row.Text("VINGRUPO");
    return row.Text("FONGRUPO") + row.Text("FONCODIGO") + row.Text("VINGRUPO");
}

} // namespace sicom
