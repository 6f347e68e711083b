// The listing of the commitments behind an education line, with the columns by which the user checks them.
#include "fiscal_reports/readers/empenhos_listados.h"
#include "fiscal_reports/rreo8/anexo8.h"
#include "platform/base/error.h"

namespace fiscal_reports::rreo8 {
namespace {

// The named fragments of the expense lines, on DESDIS.
constexpr auto P_INF = "(DESDIS.CFPRO LIKE '12.365%' OR DESDIS.CFPRO LIKE '12.367%' OR DESDIS.CFPRO LIKE '12.368%' "
                       "OR DESDIS.CFPRO LIKE '12.122%')";
constexpr auto P_FUND = "(DESDIS.CFPRO LIKE '12.361%' OR DESDIS.CFPRO LIKE '12.366%' OR ((DESDIS.CFPRO LIKE "
                        "'12.367%' OR DESDIS.CFPRO LIKE '12.368%' OR DESDIS.CFPRO LIKE '12.122%') AND "
                        "DESDIS.TIPO_ZUVA LIKE 'EF'))";
constexpr auto S_60 = "(DESDIS.FONTE_STN LIKE '_.112%' OR DESDIS.FONTE_STN LIKE '_.114%' OR DESDIS.FONTE_STN LIKE "
                      "'_.116.0060' OR DESDIS.FONTE_STN LIKE '_.117.0060')";
constexpr auto S_40 = "(DESDIS.FONTE_STN LIKE '_.113%' OR DESDIS.FONTE_STN LIKE '_.115%' OR DESDIS.FONTE_STN LIKE "
                      "'_.116.0040' OR DESDIS.FONTE_STN LIKE '_.117.0040')";
constexpr auto S_FUNDEB_OU_IMP = "(DESDIS.FONTE_STN SIMILAR TO '_.11[1-7]%' OR (DESDIS.FONTE_STN LIKE '_.001%' AND "
                                 "COALESCE(DESDIS.TIPO_MSC, 'N') = 'ED'))";
constexpr auto kProgramas = "(%1 LIKE '12.361%' OR %1 LIKE '12.365%' OR %1 LIKE '12.366%' OR %1 LIKE '12.367%' OR "
                            "%1 LIKE '12.368%' OR %1 LIKE '12.122%')";

db::Sql DaLinha(const QString& condicao, QDate fim) {
    return db::Sql(QString(kEmpenhosListados) + " WHERE DESPES.DATAE <= :fim AND " + condicao, {{"fim", fim}});
}

// Line 3: the Union's complement and the education restos cancelled, the payments of last year's education taxes
// and, at the year's end, the education payables of the year.
db::Sql Deducoes(QDate fim) {
    const QString restos = QString("(DESDIS.BALCO LIKE '3211%' AND DESPES.VADEM < 0 AND DESPES.DATAE <= :ate2019 AND "
                                   "(DESPES.FONTE_STN SIMILAR TO '_.11[1-7]%' OR (DESPES.FONTE_STN LIKE '_.001%' AND "
                                   "COALESCE(DESPES.TIPO_MSC, 'N') = 'ED' AND %1)))")
                               .arg(QString(kProgramas).arg("COALESCE(DESDIS.CFPRO, DESPES.CFPRO_ANT)"));
    db::Sql sql(QString(kEmpenhosListados) +
                    " WHERE DESPES.DATAE <= :fim AND ((DESDIS.FONTE_STN LIKE '1.114%' OR "
                    "DESDIS.FONTE_STN LIKE '1.115%' OR DESDIS.FONTE_STN LIKE '1.117%') OR " +
                    restos + ")",
                {{"fim", fim}, {"ate2019", QDate(2019, 12, 31)}});
    sql += db::Sql(" UNION ALL " + QString(kEmpenhosListados) +
                       " INNER JOIN RATEIO_PAGAMENTO V ON V.PKEMP = DESPES.PKEMP "
                       "INNER JOIN DESCON_DETALHE DE ON DE.CONTAD = V.CONTAD AND DE.CONTA = V.CONTA "
                       "WHERE V.DTLAN <= :fimDoPagamento AND DESDIS.EXTRA = 'N' AND (DE.FONTE_STN LIKE '2.111%' OR "
                       "(DE.FONTE_STN LIKE '2.001%' AND COALESCE(DE.TIPO_MSC, 'N') = 'ED'))",
                   {{"fimDoPagamento", fim}});
    if (fim.month() == 12) {
        sql += db::Sql(" UNION ALL " + QString(kEmpenhosListados) +
                           " INNER JOIN CALCULA_APAGAR(:dezembro) A ON A.PKEMP = DESPES.PKEMP "
                           "WHERE EXTRACT(YEAR FROM DESPES.DATAE) = :ano AND " +
                           QString(kProgramas).arg("DESDIS.CFPRO") +
                           " AND (DESDIS.FONTE_STN LIKE '1.111%' OR (DESDIS.FONTE_STN LIKE '1.001%' AND "
                           "COALESCE(DESDIS.TIPO_MSC, 'N') = 'ED'))",
                       {{"dezembro", QDate(fim.year(), 12, 31)}, {"ano", fim.year()}});
    }
    return sql;
}

} // namespace

db::Sql TDM_RREO_ANEXO8::RETORNA_ENSINO(int linha, QDate fim) {
    const QString infantil = QString("%1 AND (DESDIS.TIPO_ZUVA LIKE 'CR' OR DESDIS.TIPO_ZUVA LIKE 'PE')").arg(P_INF);
    switch (linha) {
    case 1: return DaLinha(infantil + " AND " + S_FUNDEB_OU_IMP, fim);
    case 2: return DaLinha(QString(P_FUND) + " AND " + S_FUNDEB_OU_IMP, fim);
    case 3: return Deducoes(fim);
    case 4: return DaLinha(QString("(%1 OR %2) AND %3").arg(infantil, P_FUND, S_60), fim);
    case 5: return DaLinha(QString("(%1 OR %2) AND %3").arg(infantil, P_FUND, S_40), fim);
    default: throw Error(QString("Não há listagem da linha %1 do anexo 8; as linhas vão de 1 a 5.").arg(linha));
    }
}

} // namespace fiscal_reports::rreo8
