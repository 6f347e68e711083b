#include "annexes/resolucao88/empenhos.h"

#include "core/filters.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"

#include <QRegularExpression>

namespace annexes {
namespace {

constexpr auto kEmpenhos = R"(
    SELECT DESPES.NEMPG, DESPES.TPEM, DESDIS.EMPRESA, DESPES.PROC, DESPES.NUMPED, DESPES.FICHA, DESPES.DATAE,
           DESFOR.NOME, DESPES.VADEM, DESPES.VAPAG, DESPES.ANULA, DESPES.SUBEMPENHADO AS VALIQ, DESPES.DTPAG,
           COALESCE(DESPES.CODLO_ANT, DESDIS.CODLO) AS CODLO, COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) AS CFPRO,
           COALESCE(DESPES.CATEC_ANT, DESPES.CATEC) AS CATEC, DESPES.PKEMP, DESDIS.BALCO, DESPES.CODIF,
           DESPES.VINGRUPO, DESPES.VINCODIGO, DESPES.CONTRATO, SUBSTRING(DESPES.PRODU FROM 1 FOR 255) AS HISTORICO
    FROM DESPES
    INNER JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF
    INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    WHERE :condicao
    ORDER BY DESPES.PKEMP DESC, DESPES.NEMPG)";

// A masked text holds nothing while only its punctuation stands.
bool Preenchido(const QString& texto) {
    static const QRegularExpression kAlgo("[0-9A-Za-z]");
    return texto.contains(kAlgo);
}

db::Condition Como(const char* coluna, const QString& padrao) {
    return db::Condition(":coluna LIKE :padrao", {{"coluna", db::Sql(coluna)}, {"padrao", padrao}});
}

} // namespace

db::Condition CondicaoDeEmpenhos(const FiltroDeEmpenhos& filtro) {
    db::Condition condicao;
    if (!filtro.tipo.trimmed().isEmpty())
        condicao &= db::Condition("DESPES.TPEM = :tipo", {{"tipo", filtro.tipo.trimmed().toUpper()}});
    if (!filtro.numero.trimmed().isEmpty())
        condicao &= db::Condition("DESPES.NEMPG = :numero", {{"numero", filtro.numero.trimmed().toInt()}});
    if (Preenchido(filtro.licitacao))
        condicao &= Como("DESPES.PROCLIC", '%' + filtro.licitacao.trimmed() + '%');
    if (Preenchido(filtro.contrato))
        condicao &= Como("DESPES.CONTRATO", '%' + filtro.contrato.trimmed() + '%');
    if (!filtro.historico.trimmed().isEmpty())
        condicao &= Como("UPPER(DESPES.PRODU)", '%' + filtro.historico.toUpper() + '%');
    if (filtro.de.isValid())
        condicao &= db::Condition("DESPES.DATAE >= :de", {{"de", filtro.de}});
    if (filtro.ate.isValid())
        condicao &= db::Condition("DESPES.DATAE <= :ate", {{"ate", filtro.ate}});
    if (filtro.empresa)
        condicao &= db::Condition("DESDIS.EMPRESA = :empresa", {{"empresa", *filtro.empresa}});
    // Positions left blank match any character.
    if (Preenchido(filtro.funcional))
        condicao &= Como("COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO)", QString(filtro.funcional).replace(' ', '_') + '%');
    if (Preenchido(filtro.categoria))
        condicao &= Como("COALESCE(DESPES.CATEC_ANT, DESPES.CATEC)", QString(filtro.categoria).replace(' ', '_') + '%');
    if (!filtro.fornecedor.trimmed().isEmpty())
        condicao &= MontaFiltroAND(db::Sql("DESFOR.NOME"), filtro.fornecedor);
    if (!filtro.documento.trimmed().isEmpty())
        condicao &= db::Condition("DESFOR.AUDESP_NUMERO = :documento", {{"documento", filtro.documento.trimmed()}});
    if (filtro.pagos != filtro.aPagar)
        condicao &= db::Condition(filtro.pagos ? "DESPES.VAPAG <> 0"
                                               : "CAST(DESPES.VADEM AS NUMERIC(14,2)) - (CAST(DESPES.VAPAG AS "
                                                 "NUMERIC(14,2)) + CAST(DESPES.ANULA AS NUMERIC(14,2))) > 0.00",
                                  {});
    if (filtro.liquidados != filtro.aLiquidar)
        condicao &=
            db::Condition(filtro.liquidados ? "DESPES.SUBEMPENHADO <> 0.00"
                                            : "CAST(DESPES.VADEM AS NUMERIC(14,2)) - CAST(DESPES.ANULA AS "
                                              "NUMERIC(14,2)) - CAST(DESPES.SUBEMPENHADO AS NUMERIC(14,2)) > 0.00",
                          {});
    if (filtro.orcamentaria || filtro.restos || filtro.extras) {
        db::Condition tipos = db::Condition::Never();
        if (filtro.orcamentaria)
            tipos |= db::Condition("DESDIS.EXTRA = 'N'", {});
        if (filtro.restos)
            tipos |= db::Condition("DESDIS.BALCO LIKE '3211%' AND DESDIS.EXTRA = 'S'", {});
        if (filtro.extras)
            tipos |= db::Condition("DESDIS.BALCO NOT LIKE '3211%' AND DESDIS.EXTRA = 'S'", {});
        condicao &= tipos;
    }
    return condicao;
}

Table PesquisaEmpenhos(db::Connection& conexao, const FiltroDeEmpenhos& filtro) {
    return LoadTable(conexao.Query(kEmpenhos, {{"condicao", CondicaoDeEmpenhos(filtro)}}));
}

} // namespace annexes
