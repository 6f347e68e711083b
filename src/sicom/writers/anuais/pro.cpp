// PRO: the programmes of the multi-year plan as it stood on 1 January, with the amounts of its four years.

#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

const Verificacao kSemObjetivo{
    "L.0016", "Objetivo do Programa Inválido", "O campo \"Objetivo\" do Programa %1 não pode ser vazio",
    "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - Programas\" e informe"};

constexpr char kProgramas[] = R"(
    SELECT A.PROGRAMA, A.NOMEPROGRAMA, CAST(SUBSTRING(P.OBJETIVO FROM 1 FOR 300) AS VARCHAR(300)) AS OBJETIVO, P.TIPO,
           SUM(A.ANO1_FINAL) AS ANO1, SUM(A.ANO2_FINAL) AS ANO2, SUM(A.ANO3_FINAL) AS ANO3, SUM(A.ANO4_FINAL) AS ANO4
    FROM PPA_LISTA_ACOES('A', :inicio) A
    JOIN TABPROGRAMA P ON P.PROGRAMA = A.PROGRAMA
    GROUP BY 1, 2, 3, 4
    ORDER BY 1, 2)";

} // namespace

void GeraPRO_LOA(Remessa& remessa, Arquivo& arquivo) {
    for (const db::Row& programa : remessa.conexao.Query(remessa.Sql(kProgramas))) {
        if (programa.Text("OBJETIVO").trimmed().isEmpty())
            arquivo.RegistraErro(kSemObjetivo, {programa.Text("PROGRAMA")});
        arquivo.EscreveLinha(10, {
                                     N(4, programa["PROGRAMA"]),
                                     N(1, programa.Text("TIPO") == "P" ? 1 : 2),
                                     S(50, programa["NOMEPROGRAMA"]),
                                     S(300, programa["OBJETIVO"]),
                                     V(15, programa["ANO1"]),
                                     V(15, programa["ANO2"]),
                                     V(15, programa["ANO3"]),
                                     V(15, programa["ANO4"]),
                                 });
    }
}

} // namespace sicom
