// DSP: the appropriations of the budget law by action and expense element, each split by source of funds.

#include "sicom/writers/anuais/por_fonte.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

// A line whose body or unit is missing from its register is still part of the law, and goes with the codes 00.
constexpr char kDotacoes[] = R"(
    SELECT D.PROGRAMA, O.CODAUDESP AS ORGAO, U.CODAUDESP AS UNIDADE, D.FUNCAO, D.SUBFUNCAO, D.PROJATIV,
           D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, D.FONGRUPO, D.FONCODIGO, D.DOTAC AS VALOR
    FROM DESORC D
    LEFT JOIN TABEMPRESA O ON O.EMPRESA = D.EMPRESA
    LEFT JOIN TABUNIDADE U ON U.PODER = D.PODER AND U.ORGAO = D.ORGAO AND U.UNIDADE = D.UNIDADE)";

struct Dotacao {
    Campo chave;
    PorFonte recurso;
};

} // namespace

void GeraDSP_LOA(Remessa& remessa, Arquivo& arquivo) {
    std::map<QByteArray, Dotacao> dotacoes; // By the key as it is written, which is also the order of the file.
    for (const db::Row& row : remessa.conexao.Query(kDotacoes)) {
        const Campo chave = Junta({N(4, row["PROGRAMA"]), N(2, row["ORGAO"]), N(2, row["UNIDADE"]), N(2, row["FUNCAO"]),
                                   N(3, row["SUBFUNCAO"]), N(4, row["PROJATIV"]),
                                   N(6, row.Joined({"CATEGORIA", "GRUPO", "MODALIDADE", "ELEMENTO"}))});
        dotacoes.try_emplace(chave.bytes, Dotacao{chave}).first->second.recurso.Soma(row);
    }
    for (const auto& [ordem, dotacao] : dotacoes) {
        arquivo.EscreveLinha(10, {dotacao.chave, V(15, dotacao.recurso.total), Brancos(3)});
        for (const auto& [fonte, valor] : dotacao.recurso.fontes)
            arquivo.EscreveLinha(11, {dotacao.chave, N(3, fonte), V(15, valor)});
    }
}

} // namespace sicom
