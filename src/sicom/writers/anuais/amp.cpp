// AMP: the actions of the multi-year plan as it stood on 1 January, with the goals and amounts of its four years.

#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

const QString kNasAcoes =
    "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial\" e informe";

// A column that must not be blank. %1 is the programme and %2 the action.
const std::pair<const char*, Verificacao> kObrigatorios[] = {
    {"ESFERA",
     {"L.0017", "Esfera da Ação Inválida", "O campo \"Esfera\" da Ação%1 não pode ser vazio",
      "Entre no \"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe"}},
    {"PUBLICO",
     {"L.0018", "Público Alvo do Programa Inválido", "O campo \"Público Alvo\" do Programa %1 não pode ser vazio",
      "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - Programas\" e informe"}},
    {"PRODUTO",
     {"L.0019", "Indicador da Ação Inválido",
      "O campo \"Indicador da Ação (Produto)\" do Programa %1 nroProjativ %2 não pode ser vazio", kNasAcoes}},
    {"MEDIDA",
     {"L.0019", "Unidade de Medida do Indicador da Ação Inválido",
      "O campo \"Unidade de Medida do Indicador da Ação (Produto)\" do Programa %1 nroProjativ %2 não pode ser vazio",
      kNasAcoes}},
};

// An action missing from a register is still written, with its gaps logged, so that its programme adds up as in PRO.
constexpr char kAcoes[] = R"(
    SELECT A.PROGRAMA, O.CODAUDESP AS ORGAO, U.CODAUDESP AS UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROJATIV,
           SUBSTRING(A.ESFERA FROM 1 FOR 1) AS ESFERA, A.NOMEPROJATIV,
           CAST(SUBSTRING(P.PUBLICO FROM 1 FOR 100) AS VARCHAR(100)) AS PUBLICO,
           CAST(SUBSTRING(J.INDICADOR FROM 1 FOR 100) AS VARCHAR(100)) AS PRODUTO, J.CODCADUNIMEDIDA AS MEDIDA,
           SUM(A.META1_FINAL) AS META1, SUM(A.META2_FINAL) AS META2, SUM(A.META3_FINAL) AS META3,
           SUM(A.META4_FINAL) AS META4,
           SUM(A.ANO1_FINAL) AS ANO1, SUM(A.ANO2_FINAL) AS ANO2, SUM(A.ANO3_FINAL) AS ANO3, SUM(A.ANO4_FINAL) AS ANO4
    FROM PPA_LISTA_ACOES('A', :inicio) A
    JOIN TABPROGRAMA P ON P.PROGRAMA = A.PROGRAMA
    LEFT JOIN TABEMPRESA O ON O.EMPRESA = A.EMPRESA
    LEFT JOIN TABUNIDADE U ON U.PODER = A.PODER AND U.ORGAO = A.ORGAO AND U.UNIDADE = A.UNIDADE
    LEFT JOIN TABPROJATIV J ON J.PROJATIV = A.PROJATIV
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
    ORDER BY 1, 2, 3, 4, 5, 6, 7)";

} // namespace

void GeraAMP_LOA(Remessa& remessa, Arquivo& arquivo) {
    for (const db::Row& acao : remessa.conexao.Query(remessa.Sql(kAcoes))) {
        const QString projativ = acao.Text("PROJATIV");
        for (const auto& [coluna, verificacao] : kObrigatorios) {
            if (acao.Text(coluna).trimmed().isEmpty())
                arquivo.RegistraErro(verificacao, {acao.Text("PROGRAMA"), projativ});
        }
        arquivo.EscreveLinha(
            10, {
                    N(4, acao["PROGRAMA"]),
                    N(2, acao["ORGAO"]),
                    N(2, acao["UNIDADE"]),
                    N(2, acao["FUNCAO"]),
                    N(3, acao["SUBFUNCAO"]),
                    N(1, projativ.left(1)),
                    N(3, projativ.mid(1)),
                    N(1, acao["ESFERA"]),
                    S(200, acao["NOMEPROJATIV"]),
                    S(100, acao["PUBLICO"]),
                    S(100, acao["PRODUTO"]),
                    S(60, acao["NOMEPROJATIV"]),
                    N(2, acao["MEDIDA"]),
                    Junta({V(15, acao["META1"]), V(15, acao["META2"]), V(15, acao["META3"]), V(15, acao["META4"])}),
                    Junta({V(15, acao["ANO1"]), V(15, acao["ANO2"]), V(15, acao["ANO3"]), V(15, acao["ANO4"])}),
                });
    }
}

} // namespace sicom
