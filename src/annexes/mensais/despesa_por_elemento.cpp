// OUTROS - Despesa por Elemento: the expense of every classification up to a day, what of it is paid and what is still
// to pay, liquidated or not, with the sums of its category, group and modality.
#include "annexes/frame/moldura.h"
#include "annexes/mensais/mensais.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

constexpr auto kSituacao = R"(
    SELECT X.CATEGORIA, X.GRUPO, X.MODALIDADE, X.ELEMENTO, X.DESDOBRO, A.CATEC,
           A.NOME AS NOME_CATEC, B.NOME AS NOME_CATEGORIA, C.NOME AS NOME_GRUPO, D.NOME AS NOME_MODALIDADE,
           E.NOME AS NOME_ELEMENTO,
           SUM(X.VADEM) AS VEMP, SUM(X.VALIQ) AS VLIQ, SUM(X.VAPAG) AS VAPG
    FROM CALCULA_SITUACAO(:dia) X
    INNER JOIN TABCATEC A
        ON A.CATEC = X.CATEGORIA || '.' || X.GRUPO || '.' || X.MODALIDADE || '.' || X.ELEMENTO || '.' || X.DESDOBRO
    INNER JOIN TABCATEGORIA B ON B.CATEGORIA = X.CATEGORIA
    INNER JOIN TABGRUPO C ON C.GRUPO = X.GRUPO
    INNER JOIN TABMODALIDADE D ON D.MODALIDADE = X.MODALIDADE
    INNER JOIN TABELEMENTO E ON E.ELEMENTO = X.ELEMENTO
    INNER JOIN DESDIS F ON F.FICHA = X.FICHA
    WHERE :vinculo AND :entidade
    GROUP BY X.CATEGORIA, X.GRUPO, X.MODALIDADE, X.ELEMENTO, X.DESDOBRO, A.CATEC, A.NOME, B.NOME, C.NOME, D.NOME, E.NOME
    ORDER BY A.CATEC)";

constexpr auto kAPagar = R"(
    SELECT Z.CATEC, SUM(Z.PROCESSADO) AS LIQAPAGAR, SUM(Z.NPROCESSADO) AS NLIQAPAGAR
    FROM CALCULA_APAGAR(:dia) Z
    INNER JOIN DESDIS B ON B.FICHA = Z.FICHA
    WHERE :vinculo AND :entidade
    GROUP BY Z.CATEC)";

struct APagar {
    Currency liquidado;
    Currency naoLiquidado;
};

// A link code narrows only within its group: typed alone, it is ignored.
db::Condition VinculoDoElemento(const Vinculo& vinculo, const QString& alias) {
    return vinculo.SemGrupo() ? db::Condition() : RETORNA_FILTRO(vinculo, alias);
}

Currency Quantia(const db::Row& linha, const char* campo) {
    return linha.OptionalMoney(campo).value_or(Currency());
}

} // namespace

Table CarregaDespesaPorElemento(TDM& dm, const Contexto& contexto) {
    std::map<QString, APagar> aPagar;
    for (const db::Row& linha : dm.Conexao().Query(kAPagar, {{"dia", contexto.fim},
                                                             {"vinculo", VinculoDoElemento(contexto.vinculo, "Z")},
                                                             {"entidade", contexto.entidades.Condicao("B.EMPRESA")}}))
        aPagar[linha.Text("CATEC").trimmed()] = {Quantia(linha, "LIQAPAGAR"), Quantia(linha, "NLIQAPAGAR")};

    Table despesa({{"CODCATEGORIA"},
                   {"CODGRUPO"},
                   {"CODMODALIDADE"},
                   {"CODCATEC"},
                   {"CATEGORIA"},
                   {"GRUPO"},
                   {"MODALIDADE"},
                   {"CATEC"},
                   {"VEMP", FieldType::Money},
                   {"VLIQ", FieldType::Money},
                   {"VAPG", FieldType::Money},
                   {"LIQAPAGAR", FieldType::Money},
                   {"NLIQAPAGAR", FieldType::Money}});
    for (const db::Row& linha :
         dm.Conexao().Query(kSituacao, {{"dia", contexto.fim},
                                        {"vinculo", VinculoDoElemento(contexto.vinculo, "X")},
                                        {"entidade", contexto.entidades.Condicao("F.EMPRESA")}})) {
        const QString categoria = linha.Text("CATEGORIA");
        const QString grupo = categoria + '.' + linha.Text("GRUPO");
        const QString catec = linha.Text("CATEC").trimmed();
        const APagar resto = aPagar[catec];
        despesa.Append({{"CODCATEGORIA", categoria},
                        {"CODGRUPO", grupo},
                        {"CODMODALIDADE", grupo + '.' + linha.Text("MODALIDADE")},
                        {"CODCATEC", catec},
                        {"CATEGORIA", linha.Text("NOME_CATEGORIA")},
                        {"GRUPO", linha.Text("NOME_GRUPO")},
                        {"MODALIDADE", linha.Text("NOME_MODALIDADE")},
                        {"CATEC", linha.Text("NOME_CATEC")},
                        {"VEMP", Quantia(linha, "VEMP")},
                        {"VLIQ", Quantia(linha, "VLIQ")},
                        {"VAPG", Quantia(linha, "VAPG")},
                        {"LIQAPAGAR", resto.liquidado},
                        {"NLIQAPAGAR", resto.naoLiquidado}});
    }
    return despesa;
}

void ImprimeDespesaPorElemento(TDM& dm, const Contexto& contexto) {
    Relatorio relatorio = AbreRelatorio(dm, contexto, ":/src/annexes/mensais/despesa_por_elemento.layout",
                                        "TCE MS - DESPESA POR ELEMENTO CONSOLIDADO");
    // The link's lines are parameters, so that they print also straight to a printer or a file. The group's name is
    // not looked up: the line shows the code alone after its dash.
    const Vinculo& vinculo = contexto.vinculo;
    const bool comGrupo = !vinculo.SemGrupo();
    relatorio.Set(
        {{"Tit3", comGrupo ? "GRUPO : " + vinculo.grupo + " - " : QString()},
         {"Tit4",
          comGrupo && !vinculo.SemCodigo() ? "CODIGO : " + vinculo.codigo + " - " + vinculo.nomeDoCodigo : QString()}});
    relatorio.Add("Despesa", CarregaDespesaPorElemento(dm, contexto));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace annexes
