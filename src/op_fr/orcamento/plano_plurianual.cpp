#include "op_fr/orcamento/plano_plurianual.h"

#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "platform/values/number_text.h"

namespace op_fr {
namespace {

// What the plan set, and the laws that were in force on the day; an item that a later law brought in is left out.
constexpr auto kEmVigor = R"(
    (:tabela.TIPO_LANC = 'NV' OR (:tabela.TIPO_LANC = 'IN' AND EXISTS (
        SELECT 1 FROM PPA_CADASTRO L WHERE L.CODLEI = :tabela.CODLEI AND L.DTINIALT <= :dia))))";

db::Condition EmVigor(const char* tabela, QDate dia) {
    return db::Condition(kEmVigor, {{"tabela", db::Sql::Name(tabela)}, {"dia", dia}});
}

db::Condition DoPlano(PlanoDosProgramas plano) {
    return db::Condition(plano == PlanoDosProgramas::PPA ? "P.PPA = 'S'" : "P.LDO = 'S'");
}

constexpr auto kProgramas = R"(
    SELECT P.CODPROG, P.CODLEI, P.PROGRAMA, P.PPA, P.LDO, P.CODLEI_LDO, P.TIPO_LANC, P.PODER, P.ORGAO, P.JUSTIF,
           P.NATUREZA, P.HORIZONTE, P.DTINI_HORIZ, P.DTFIM_HORIZ, P.RESPONSAVEL,
           T.NOME, T.OBJETIVO, T.PUBLICO, T.MACRO_OBJ AS MACRO_OBJETIVO, T.ESTRATEGIA, O.NOME AS ORGAONOME
    FROM PPA_PROGRAMA P
    LEFT JOIN TABPROGRAMA T ON T.PROGRAMA = P.PROGRAMA
    LEFT JOIN TABORGAO O ON O.PODER = P.PODER AND O.ORGAO = P.ORGAO
    WHERE :plano AND :vigor AND :filtro
    ORDER BY P.CODPROG)";

// The sum of what the laws in force on the day changed in each column.
QString Alteracoes(const char* tabela, const QStringList& colunas, const QString& chave) {
    QStringList somas;
    for (const QString& coluna : colunas)
        somas << QString("SUM(X.%1) AS %1").arg(coluna);
    return QString(R"(
        SELECT %3, %2
        FROM %1 X
        JOIN PPA_CADASTRO L ON L.CODLEI = X.CODLEI
        WHERE L.DTINIALT <= :dia
        GROUP BY %3)")
        .arg(tabela, somas.join(", "), chave);
}

// INI, ALT and FIM of each column, the base table being B and its changes X.
QString Colunas(const QStringList& colunas, const QStringList& nomes = {}) {
    QStringList lista;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        const QString& coluna = colunas[i];
        const QString nome = nomes.isEmpty() ? coluna : nomes[i];
        lista << QString("B.%1 AS %2_INI, COALESCE(X.%1, 0) AS %2_ALT, COALESCE(B.%1, 0) + COALESCE(X.%1, 0) AS %2_FIM")
                     .arg(coluna, nome);
    }
    return lista.join(",\n           ");
}

const QStringList kColunasDaMeta{"INDICER", "INDICEF", "ANO1", "ANO2", "ANO3", "ANO4"};
const QStringList kColunasDaAcao{"META1", "META2", "META3", "META4", "ANO1", "ANO2", "ANO3", "ANO4"};

} // namespace

Table CarregaProgramasPPA(db::Connection& conexao, QDate data, PlanoDosProgramas plano, const db::Condition& filtro) {
    return LoadTable(
        conexao.Query(kProgramas, {{"plano", DoPlano(plano)}, {"vigor", EmVigor("P", data)}, {"filtro", filtro}}));
}

Table CarregaMetasPPA(db::Connection& conexao, QDate data) {
    const QString sql =
        QString(R"(
    SELECT B.CODMETA, B.CODPROG, B.DESCRICAO, B.UNIDADE, B.CODCADUNIMEDIDA,
           M.DESCRICAO AS DESCCADUNIMEDIDA, M.SIGLA AS SIGLAMEDIDA,
           %1
    FROM PPA_METAS B
    LEFT JOIN (%2) X ON X.CODPROG = B.CODPROG AND X.CODMETA = B.CODMETA
    LEFT JOIN CADUNIMEDIDA M ON M.CODIGO = B.CODCADUNIMEDIDA
    ORDER BY B.CODPROG, B.CODMETA)")
            .arg(Colunas(kColunasDaMeta), Alteracoes("PPA_METAALT", kColunasDaMeta, "X.CODPROG, X.CODMETA"));
    return LoadTable(conexao.Query(sql, {{"dia", data}}));
}

Table CarregaAcoesPPA(db::Connection& conexao, QDate data, PlanoDosProgramas plano, const db::Condition& filtro) {
    const QString sql =
        QString(R"(
    SELECT B.CODPROG, B.CODACAO, B.EMPRESA, B.CODLO, B.PROJATIV, B.FUNCAO, B.SUBFUNCAO, B.FONGRUPO, B.FONCODIGO,
           B.CATEGORIA, B.ODS, B.META_ODS,
           %1,
           E.NOME AS NOMEEMPRESA, U.NOME AS NOMECODLO, PA.NOME AS NOMEPROJATIV, F.NOME AS NOMEFUNCAO,
           S.NOME AS NOMESUBFUNCAO, G.FONGRUPODESC AS FONGRUPONOME, C.FONCODIGODESC AS NOMEFONCODIGO,
           K.NOME AS NOMECATEGORIA, PA.INDICADOR, PA.UNIDADE AS MEDIDA
    FROM PPA_ACOES B
    JOIN PPA_PROGRAMA P ON P.CODPROG = B.CODPROG
    LEFT JOIN (%2) X ON X.CODPROG = B.CODPROG AND X.CODACAO = B.CODACAO
    LEFT JOIN TABEMPRESA E ON E.EMPRESA = B.EMPRESA
    LEFT JOIN TABUNIDADE U ON U.CODLO = B.CODLO
    LEFT JOIN TABPROJATIV PA ON PA.PROJATIV = B.PROJATIV
    LEFT JOIN TABFUNCAO F ON F.FUNCAO = B.FUNCAO
    LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = B.SUBFUNCAO
    LEFT JOIN FONGRUPO G ON G.FONGRUPO = B.FONGRUPO
    LEFT JOIN FONCODIGO C ON C.FONCODIGO = B.FONCODIGO
    LEFT JOIN TABCATEGORIA K ON K.CATEGORIA = B.CATEGORIA
    WHERE :plano AND :vigor AND :filtro
    ORDER BY B.CODPROG, B.EMPRESA, B.CODLO, B.PROJATIV, B.FUNCAO, B.SUBFUNCAO, B.FONGRUPO, B.FONCODIGO, B.CODACAO)")
            .arg(Colunas(kColunasDaAcao), Alteracoes("PPA_ACAOALT", kColunasDaAcao, "X.CODPROG, X.CODACAO"));
    Table acoes = LoadTable(conexao.Query(
        sql, {{"dia", data}, {"plano", DoPlano(plano)}, {"vigor", EmVigor("B", data)}, {"filtro", filtro}}));
    acoes.AddField({"META_ODS_REL"});
    for (Row& acao : acoes)
        acao.Set("META_ODS_REL", acao.Text("ODS").trimmed() == "N/A" ? QString("N/A")
                                                                     : FormatNumber(acao.Real("META_ODS"), "#,##0.00"));
    return acoes;
}

} // namespace op_fr
