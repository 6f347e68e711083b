// The annual REC: the revenue forecast by body, unit and heading, each split by source of funds.

#include "sicom/writers/anuais/por_fonte.h"
#include "sicom/writers/escritores.h"

#include <tuple>

namespace sicom {
namespace {

// Codes that begin with 9 are deductions, which come from their own table, except those of earlier years' funds (99).
constexpr char kReceitas[] = R"(
    SELECT O.CODAUDESP AS ORGAO, U.CODAUDESP AS UNIDADE, R.CODRE, T.CODRE_ORIGEM, N.NOMRE, R.FONGRUPO, R.FONCODIGO,
           R.TOTOR AS VALOR
    FROM RECORC R
    JOIN RECTAB T ON T.CODRE = R.CODRE
    JOIN TABEMPRESA O ON O.EMPRESA = R.EMPRESA
    LEFT JOIN TABUNIDADE U ON U.PODER = R.PODERREC AND U.ORGAO = R.ORGAOREC AND U.UNIDADE = R.UNIDADEREC
    LEFT JOIN RECTAB N ON N.CODRE = T.CODRE_ORIGEM
    WHERE R.CODRE NOT LIKE '9%' OR R.CODRE LIKE '99%')";

// The stored amount is negated, whatever its sign. The source is that of the deduction's own forecast row.
constexpr char kDeducoes[] = R"(
    SELECT O.CODAUDESP AS ORGAO, U.CODAUDESP AS UNIDADE, D.COD_TCE, D.CODRE_REF, T.CODRE_ORIGEM, N.NOMRE,
           P.FONGRUPO, P.FONCODIGO, -D.VALOR AS VALOR
    FROM RECORC_DEDUCOES D
    JOIN RECORC R ON R.FICHA = D.FICHA
    JOIN RECTAB T ON T.CODRE = D.CODRE
    JOIN TABEMPRESA O ON O.EMPRESA = R.EMPRESA
    LEFT JOIN TABUNIDADE U ON U.PODER = R.PODERREC AND U.ORGAO = R.ORGAOREC AND U.UNIDADE = R.UNIDADEREC
    LEFT JOIN RECTAB N ON N.CODRE = T.CODRE_ORIGEM
    LEFT JOIN RECORC P ON P.FICHA = (SELECT FIRST 1 Z.FICHA FROM RECORC Z WHERE Z.CODRE = D.CODRE_REF
                                     ORDER BY IIF(Z.EMPRESA = R.EMPRESA, 0, 1), Z.FICHA))";

// Body, unit, heading, its name, and the origin code that the heading was cut from.
using Rubrica = std::tuple<int, int, QString, QString, QString>;

std::map<Rubrica, PorFonte> CarregaPrevisao(db::Connection& conexao) {
    std::map<Rubrica, PorFonte> previsao;
    const auto soma = [&](const db::Row& row, const QString& rubrica, const QString& nome) {
        previsao[{row.Int("ORGAO"), row.Int("UNIDADE"), rubrica, nome, row.Text("CODRE_ORIGEM")}].Soma(row);
    };
    for (const db::Row& row : conexao.Query(kReceitas)) {
        const QString origem = row.Text("CODRE_ORIGEM").left(11);
        soma(row, row.Text("CODRE").startsWith("99") ? "9" + origem.mid(1) : origem, row.Text("NOMRE"));
    }
    for (const db::Row& row : conexao.Query(kDeducoes)) {
        const QString prefixo = row.Text("CODRE_REF").startsWith("95") ? "DEDUÇÃO FUNDEB - " : "";
        soma(row, row.Text("COD_TCE"), prefixo + row.Text("NOMRE"));
    }
    return previsao;
}

} // namespace

void GeraREC_LOA(Remessa& remessa, Arquivo& arquivo) {
    for (const auto& [rubrica, previsto] : CarregaPrevisao(remessa.conexao)) {
        const auto& [orgao, unidade, codigo, nome, origem] = rubrica;
        const Campo chave = Junta({N(2, orgao), N(2, unidade), N(9, codigo)});
        arquivo.EscreveLinha(10, {chave, S(100, nome), V(15, previsto.total)});
        for (const auto& [fonte, valor] : previsto.fontes)
            arquivo.EscreveLinha(11, {chave, N(3, fonte), V(15, valor), Brancos(97)});
    }
}

} // namespace sicom
