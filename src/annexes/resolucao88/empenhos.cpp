#include "annexes/resolucao88/empenhos.h"

#include "core/filters.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"

#include <QRegularExpression>

namespace annexes {
namespace {

// What each commitment shows, its sources and places taken from the commitment where it has its own, else from its
// budget line.
constexpr auto kColunas = R"(
    DESPES.LICIT, DESPES.NEMPG, DESPES.TPEM, DESPES.PROC, DESPES.FICHA,
    COALESCE(DESPES.FRI, DESDIS.FONINDUSO) AS FONINDUSO, COALESCE(DESPES.FRG, DESDIS.FONGRUPO) AS FONGRUPO,
    COALESCE(DESPES.FONTE_STN, DESDIS.FONTE_STN) AS FONTE_STN, COALESCE(DESPES.FONRO, DESDIS.FONRO) AS FONTE_DETALHE,
    COALESCE(DESPES.FRC, DESDIS.FONCODIGO) AS FONCODIGO, DESPES.AJUSTE_AUDESP, DESPES.DATAE, DESFOR.NOME,
    DESPES.VADEM, DESPES.SUBEMPENHADO AS VALIQ, DESPES.ANULA, DESPES.DTPAG, DESPES.VAPAG,
    COALESCE(DESPES.CODLO_ANT, DESDIS.CODLO) AS CODLO, COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) AS CFPRO,
    COALESCE(DESPES.CATEC_ANT, DESPES.CATEC) AS CATEC, DESPES.ORDCRE, DESPES.DESCO, DESPES.PKEMP, DESDIS.BALCO,
    DESDIS.EXTRA, DESPES.SUBEM, DESPES.CODIF, DESPES.NUMPED, DESPES.REFORCO, DESPES.ELEMENTO,
    CASE WHEN DESPESAD.TOTALPRESTACAO > 0 THEN DESPESAD.PKEMP END AS PRESTOU_CONTA, DESDIS.EMPRESA,
    DESPES.VINGRUPO, DESPES.VINCODIGO, CAST(SUBSTRING(DESPES.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS HISTORICO,
    DESPES.CONVENIO, DESPES.CONTRATO, DESPES.BALCO_CREDITO, DESPES.BALCO_DEBITO,
    MODLIC.DESCMOD || '   ' || DESPES.NUMLICMOD AS LICMOD, DESPES.OBS_DIVERSAS, CADLICITACAO.CODMOD,
    CADLICITACAO.ANOMOD, CADLICITACAO.MASCMOD, MODLIC.DESCMODLEI, MODLIC.DESCMOD, MODLIC.SIGLAMOD,
    MODLIC.MASCMOD AS MASCMODLIC)";

// The commitment with its supplier and budget line, and what may be known of its advance, contract and bidding.
constexpr auto kOrigem = R"(
    DESPES
    INNER JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF
    INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    LEFT JOIN DESPESAD ON DESPESAD.PKEMP = DESPES.PKEMP
    LEFT JOIN CONTRATOS ON CONTRATOS.CODIGO = DESPES.CONTRATO
    LEFT JOIN CADLICITACAO ON CADLICITACAO.NLICITACAO = DESPES.NUMLIC
    LEFT JOIN MODLICANO ON MODLICANO.CODMOD = CADLICITACAO.CODMOD AND MODLICANO.EMPRESA = CADLICITACAO.EMPRESA
         AND MODLICANO.ANOMOD = CADLICITACAO.ANOMOD
    LEFT JOIN MODLIC ON MODLIC.CODMOD = MODLICANO.CODMOD)";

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
    return LoadTable(conexao.Query(
        QString("SELECT %1 FROM %2 WHERE :condicao ORDER BY DESPES.PKEMP DESC, DESPES.NEMPG").arg(kColunas, kOrigem),
        {{"condicao", CondicaoDeEmpenhos(filtro)}}));
}

TotaisDeEmpenhos TotalizaEmpenhos(db::Connection& conexao, const FiltroDeEmpenhos& filtro) {
    const auto totais = conexao.Load(
        QString("SELECT CAST(COALESCE(COUNT(NEMPG), 0) AS INTEGER) AS QUANT, SUM(DESPES.VADEM) AS VADEM, "
                "SUM(DESPES.SUBEMPENHADO) AS VALIQ, SUM(DESPES.VAPAG) AS VAPAG FROM %1 WHERE :condicao")
            .arg(kOrigem),
        {{"condicao", CondicaoDeEmpenhos(filtro)}}, [](const db::Row& linha) {
            const auto soma = [&](const char* campo) { return linha.OptionalMoney(campo).value_or(Currency()); };
            return TotaisDeEmpenhos{.quantidade = linha.Int("QUANT"),
                                    .vadem = soma("VADEM"),
                                    .vapag = soma("VAPAG"),
                                    .valiq = soma("VALIQ")};
        });
    return totais.front();
}

} // namespace annexes
