// DCL: the month's complement to the fiscal-responsibility report, as the user typed it for each unit.

#include "sicom/writers/campos_digitados.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

// A row whose unit is not in TABUNIDADE is left out.
constexpr char kComplementos[] = R"(
    SELECT B.CODAUDESP AS CODORGAO, C.CODAUDESP AS CODUNIDADE, A.VLCONCGARANTIA, A.VLRECPRIVAT, A.VLINCCONTRIB,
           A.VLINCCONCINST, A.VLINSCRPNINCCONTR, A.VLINSCRPNINCINST
    FROM TCMGO_DCL A
    INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA
    INNER JOIN TABUNIDADE C ON C.PODER = A.PODER AND C.ORGAO = A.ORGAO AND C.UNIDADE = A.UNIDADE
    WHERE A.EMPRESA = :entidade AND A.MESREF = CAST(:mesTexto AS VARCHAR(2))
    ORDER BY A.PODER, A.ORGAO, A.UNIDADE)";

} // namespace

void GeraDCL(Remessa& remessa, Arquivo& arquivo) {
    const QString mes = QString("%1").arg(remessa.mes, 2, 10, QChar('0'));
    for (const db::Row& complemento : remessa.conexao.Query(remessa.Sql(kComplementos, {{"mesTexto", mes}}))) {
        arquivo.EscreveLinha(10, {
                                     N(2, complemento["CODORGAO"]),
                                     N(2, complemento["CODUNIDADE"]),
                                     ValorDigitado(complemento["VLCONCGARANTIA"]),
                                     ValorDigitado(complemento["VLRECPRIVAT"]),
                                     ValorDigitado(complemento["VLINCCONTRIB"]),
                                     ValorDigitado(complemento["VLINCCONCINST"]),
                                     ValorDigitado(complemento["VLINSCRPNINCCONTR"]),
                                     ValorDigitado(complemento["VLINSCRPNINCINST"]),
                                 });
    }
}

} // namespace sicom
