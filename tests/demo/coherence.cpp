#include "tests/demo/coherence.h"

namespace test {
namespace {

constexpr BooksRule kRules[] = {
    {"debits equal credits in every entry and class pair", R"(
        SELECT L.UG, L.SEQ_SAGRES, C.GRUPO FROM CONDIA_TCE L LEFT JOIN CONPLA_TCE C ON C.BALCO = L.BALCO
        GROUP BY 1, 2, 3 HAVING SUM(L.DEBIT) <> SUM(L.CREDI))"},
    {"a line has one side and an analytic account with one indicator", R"(
        SELECT L.BALCO FROM CONDIA_TCE L LEFT JOIN CONPLA_TCE C ON C.BALCO = L.BALCO
        WHERE C.TIPO IS DISTINCT FROM 'A' OR MINVALUE(L.DEBIT, L.CREDI) <> 0 OR L.DEBIT = L.CREDI
           OR (L.BALCO < '3' AND COALESCE(L.ISF, C.IDENTIFICADOR_SUP_FINAN, '-') NOT IN ('F', 'P')))"},
    {"only the opening stands on 1 January", R"(
        SELECT SEQUENCIA FROM CONDIA_TCE WHERE (EXTRACT(YEARDAY FROM DATAE) = 0) <> (IE = 1))"},
    // Reinforcements, annulments and returns of advances count towards the commitment they change.
    {"committed >= liquidated >= paid, on every day", R"(
        SELECT EMPENHO, DIA FROM (
            SELECT EMPENHO, DIA,
                   SUM(EMPENHADO) OVER (PARTITION BY EMPENHO ORDER BY DIA) AS EMPENHADO,
                   SUM(LIQUIDADO) OVER (PARTITION BY EMPENHO ORDER BY DIA) AS LIQUIDADO,
                   SUM(PAGO) OVER (PARTITION BY EMPENHO ORDER BY DIA) AS PAGO
            FROM (SELECT COALESCE(NULLIF(E.PKEMPA, 0), E.PKEMP), M.DIA, M.EMPENHADO, M.LIQUIDADO, M.PAGO
                  FROM (SELECT PKEMP, DATAE, VADEM, 0, 0 FROM DESPES
                        UNION ALL SELECT PKEMP, DATAE, 0, VADEM, 0 FROM VIEWLIQ
                        UNION ALL SELECT PKEMP, DTPAG, 0, 0, VAPAG FROM VIEWVAPAG) M (PKEMP, DIA, EMPENHADO, LIQUIDADO, PAGO)
                  JOIN DESPES E ON E.PKEMP = M.PKEMP) T (EMPENHO, DIA, EMPENHADO, LIQUIDADO, PAGO))
        WHERE NOT (EMPENHADO >= LIQUIDADO AND LIQUIDADO >= PAGO AND PAGO >= 0))"},
    {"the ledger's cash equals the bank movements, by account, source and month", R"(
        SELECT CONTA, FONTE, MES FROM (
            SELECT CONTA, FONCODIGO || VINGRUPO, EXTRACT(MONTH FROM DATAE), DEBIT - CREDI
            FROM CONDIA_TCE WHERE BALCO STARTING WITH '111' OR BALCO STARTING WITH '114'
            UNION ALL
            SELECT M.CONTA, D.FONCODIGO || D.VINGRUPO, EXTRACT(MONTH FROM M.DTLAN), M.DEBIT - M.CREDI
            FROM ORDCAI M JOIN DESCON_DETALHE D ON D.CONTAD = M.CONTAD) T (CONTA, FONTE, MES, VALOR)
        GROUP BY 1, 2, 3 HAVING SUM(VALOR) <> 0)"},
    {"receipts less payments equal the bank movements", R"(
        SELECT CONTAD FROM (
            SELECT CONTAD, VAREC FROM RECEIT
            UNION ALL SELECT CONTAD, -VALOR FROM RATEIO_PAGAMENTO
            UNION ALL SELECT CONTADDESTINO, VALOR FROM TRANSFERENCIA
            UNION ALL SELECT CONTADORIGEM, -VALOR FROM TRANSFERENCIA
            UNION ALL SELECT CONTAD, SALDOINICIAL FROM DESCON_DETALHE
            UNION ALL SELECT CONTAD, DEBIT - CREDI FROM ORDCAI
                      WHERE COALESCE(CHEQN, '') NOT CONTAINING 'DESCON' AND NOME NOT STARTING WITH 'RECEITA DESC'
        ) T (CONTAD, VALOR) GROUP BY 1 HAVING SUM(VALOR) <> 0)"},
    {"the ledger's totals equal the operational tables', by entity and month", R"(
        WITH LEDGER AS (SELECT UG, DATAE, BALCO, CREDI - DEBIT AS VALOR FROM CONDIA_TCE WHERE IE < 32),
             EMPENHO AS (SELECT E.PKEMP, E.DATAE, E.VADEM, F.EMPRESA, F.EXTRA, F.BALCO
                         FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA)
        SELECT TOTAL, UG, EXTRACT(MONTH FROM DIA) FROM (
            SELECT 'committed', UG, DATAE, VALOR FROM LEDGER WHERE BALCO STARTING WITH '62213'
            UNION ALL SELECT 'committed', EMPRESA, DATAE, -VADEM FROM EMPENHO WHERE EXTRA = 'N'
            UNION ALL SELECT 'liquidated', UG, DATAE, VALOR FROM LEDGER WHERE BALCO IN ('622920103', '622920104')
            UNION ALL SELECT 'liquidated', E.EMPRESA, L.DATAE, -L.VADEM
                      FROM VIEWLIQ L JOIN EMPENHO E ON E.PKEMP = L.PKEMP WHERE E.EXTRA = 'N'
            UNION ALL SELECT 'paid', UG, DATAE, VALOR FROM LEDGER WHERE BALCO IN ('622130400', '631400000', '632200000')
            UNION ALL SELECT 'paid', E.EMPRESA, P.DTPAG, -P.VAPAG
                      FROM VIEWVAPAG P JOIN EMPENHO E ON E.PKEMP = P.PKEMP WHERE E.EXTRA = 'N' OR E.BALCO LIKE '3211%'
            UNION ALL SELECT 'collected', UG, DATAE, VALOR FROM LEDGER WHERE BALCO LIKE '6212%' OR BALCO LIKE '6213%'
            UNION ALL SELECT 'collected', F.EMPRESA, R.DTLAN, -R.VAREC
                      FROM RECEIT R JOIN RECDIS F ON F.FICHA = R.FICHA WHERE F.EXTRA = 'N'
        ) T (TOTAL, UG, DIA, VALOR) GROUP BY 1, 2, 3 HAVING SUM(VALOR) <> 0)"},
    {"the ledger's budget equals the sheets'", R"(
        SELECT TOTAL, UG FROM (
            SELECT LEFT(BALCO, 3), UG, DEBIT - CREDI FROM CONDIA_TCE
            WHERE IE < 32 AND (BALCO LIKE '521%' OR BALCO LIKE '5221%')
            UNION ALL SELECT '522', EMPRESA, -DOTAC FROM DESDIS
            UNION ALL SELECT '522', F.EMPRESA, -A.VALOR FROM DESALD A JOIN DESDIS F ON F.FICHA = A.FICHA
            UNION ALL SELECT '521', EMPRESA, -TOTOR FROM RECDIS
            UNION ALL SELECT '521', F.EMPRESA, -A.VALOR FROM RECALP A JOIN RECDIS F ON F.FICHA = A.FICHA
        ) T (TOTAL, UG, VALOR) GROUP BY 1, 2 HAVING SUM(VALOR) <> 0)"},
    {"an order's shares add up to its instalment and to its gross amount", R"(
        SELECT O.ORDPG FROM ORDPAG O
        LEFT JOIN SUBORD S ON S.ORDPG = O.ORDPG
        LEFT JOIN DESSUB P ON P.PKEMP = S.PKEMP AND P.NUMSUB = S.NUMSUB
        WHERE P.VAPAG IS DISTINCT FROM O.VALOR + O.DESCO
           OR P.VAPAG IS DISTINCT FROM (SELECT SUM(R.VALOR) FROM RATEIO_PAGAMENTO R WHERE R.ORDPG = O.ORDPG))"},
    {"the ledger's carried commitments equal what is still to pay of them", R"(
        SELECT UG, RPROC FROM (
            SELECT UG, IIF(BALCO LIKE '632%', 'S', 'N'), CREDI - DEBIT FROM CONDIA_TCE
            WHERE IE < 32 AND BALCO IN ('631100000', '631300000', '631710000', '632100000', '632700000')
            UNION ALL SELECT F.EMPRESA, F.RPROC, -A.APAGAR
                      FROM CALCULA_APAGAR(DATE '2099-12-31') A JOIN DESDIS F ON F.FICHA = A.FICHA WHERE F.EXTRA = 'S'
        ) T (UG, RPROC, VALOR) GROUP BY 1, 2 HAVING SUM(VALOR) <> 0)"},
    {"an extra-budget account's balance is the ledger's", R"(
        SELECT X.EXTRA FROM EXTRA X
        WHERE LEFT(X.BALCO_TCE, 4) IN ('2188', '1138') AND X.SALDO <> COALESCE(
            (SELECT SUM(L.CREDI - L.DEBIT) FROM CONDIA_TCE L WHERE L.UG = X.EMPRESA AND L.BALCO = X.BALCO_TCE), 0))"},
    {"financial liabilities equal what is liquidated or withheld, in every period", R"(
        SELECT L.UG, EXTRACT(MONTH FROM L.DATAE), L.IE > 32 FROM CONDIA_TCE L JOIN CONPLA_TCE C ON C.BALCO = L.BALCO
        WHERE (L.BALCO SIMILAR TO '2%' AND L.BALCO NOT LIKE '2188%' AND COALESCE(L.ISF, C.IDENTIFICADOR_SUP_FINAN) = 'F')
           OR L.BALCO SIMILAR TO '(6221303|6313|6321|6327)%'
        GROUP BY 1, 2, 3 HAVING SUM(IIF(L.BALCO < '3', 1, -1) * (L.CREDI - L.DEBIT)) <> 0)"},
    {"the financial surplus equals the funds available, in every period", R"(
        SELECT L.UG, EXTRACT(MONTH FROM L.DATAE), L.IE > 32 FROM CONDIA_TCE L JOIN CONPLA_TCE C ON C.BALCO = L.BALCO
        WHERE COALESCE(L.ISF, C.IDENTIFICADOR_SUP_FINAN) = 'F' OR L.BALCO SIMILAR TO '(6221301|6311|63171|82111)%'
        GROUP BY 1, 2, 3 HAVING SUM(L.DEBIT - L.CREDI) <> 0)"},
    {"each family of control accounts balances by itself", R"(
        SELECT UG, FAMILIA FROM (
            SELECT UG, IIF(BALCO < '7', 'O', 'C') || SUBSTRING(BALCO FROM 2 FOR IIF(BALCO SIMILAR TO '[56]22%', 3, 2)),
                   DEBIT - CREDI
            FROM CONDIA_TCE WHERE BALCO > '5') T (UG, FAMILIA, VALOR)
        GROUP BY 1, 2 HAVING SUM(VALOR) <> 0)"},
    {"a line has the detail that its kind of information asks for", R"(
        SELECT EVENTO, BALCO, EVTCE FROM CONDIA_TCE
        WHERE CASE WHEN EVTCE IN ('01', '02') THEN UO || CODRE
                   WHEN EVTCE = '03' THEN UO || CDPROGRAMA || CDFUNCAO || CDSUBFUNCAO || CDPROJATIV
                   WHEN EVTCE IN ('04', '05') THEN UO || CDPROJATIV || CDCATEC || NDOC
                   WHEN EVTCE = '06' THEN UO || CDPROJATIV || CDCATEC || NDOC || DTREF || NUMLIQ || DATA_XML
                   WHEN EVTCE = '07' THEN UO || CDPROJATIV || CDCATEC || NDOC || DTREF || NUMLIQ || DATA_XML || NUMLIQA
                   WHEN EVTCE IN ('08', '09') THEN UO || NDOC_TIPO || FICHA_DES || COALESCE(RECEIT, ORDPGSEQ)
                   WHEN EVTCE IN ('10', '11') THEN UO || CDPROJATIV || CDCATEC || NDOC || ORDPGSEQ
                   WHEN EVTCE = '12' THEN UO || CDPROJATIV || CDCATEC || NDOC || DATA_XML || CODIF
                   WHEN EVTCE = '13' THEN UO || CONTRATO || ANO_CONTRATO
                   WHEN EVTCE = '14' THEN UO || BANCO || AGENCIA || CONTA_XML
                   WHEN EVTCE = '15' THEN (SELECT NTRANSF FROM TRANSFERENCIA WHERE NTRANSF = CHAVE)
                   ELSE EVTCE END IS NULL)"},
};

} // namespace

QStringList Incoherences(db::Connection& books) {
    return Broken(books, kRules);
}

QStringList Broken(db::Connection& books, std::span<const BooksRule> rules) {
    QStringList broken;
    for (const BooksRule& rule : rules) {
        db::Rows rows = books.Query(rule.violations);
        if (const db::Row* row = rows.Next()) {
            QStringList cells;
            for (int column = 0; column < std::ssize(row->Columns()); ++column)
                cells << row->At(column).Text();
            broken << rule.name + (": " + cells.join(u'|'));
        }
    }
    return broken;
}

} // namespace test
