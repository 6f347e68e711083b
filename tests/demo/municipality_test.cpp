#include "core/util/cpf_cnpj.h"
#include "demo/generator.h"
#include "tests/demo/coherence.h"
#include "tests/support/suite.h"

namespace {

using Municipality = test::SmallBooksTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// What the events allow and a well-kept municipality does not.
constexpr test::BooksRule kWellKept[] = {
    {"the budget balances", R"(
        SELECT 1 FROM CADCLI WHERE (SELECT SUM(DOTAC) FROM DESORC) IS DISTINCT FROM (SELECT SUM(TOTOR) FROM RECORC))"},
    {"no sheet is overspent", R"(
        SELECT F.FICHA, F.CATEC FROM DESDIS F
        WHERE F.EXTRA = 'N' AND F.DOTAC + COALESCE((SELECT SUM(VALOR) FROM DESALD WHERE FICHA = F.FICHA), 0)
                                < COALESCE((SELECT SUM(VADEM) FROM DESPES WHERE FICHA = F.FICHA), 0))"},
    {"no bank account ends a month overdrawn", R"(
        SELECT CONTAD, MES FROM (
            SELECT CONTAD, MES, SUM(VALOR) OVER (PARTITION BY CONTAD ORDER BY MES) AS SALDO
            FROM (SELECT CONTAD, EXTRACT(MONTH FROM DTLAN) AS MES, SUM(CREDI - DEBIT) AS VALOR FROM ORDCAI GROUP BY 1, 2))
        WHERE SALDO < 0)"},
    {"no account ends a period inverted", R"(
        SELECT T.UG, T.BALCO, T.PERIODO FROM (
            SELECT UG, BALCO, PERIODO, SUM(VALOR) OVER (PARTITION BY UG, BALCO, ISF ORDER BY PERIODO) AS SALDO
            FROM (SELECT UG, BALCO, ISF, IIF(IE < 32, EXTRACT(MONTH FROM DATAE), IE) AS PERIODO, SUM(DEBIT - CREDI) AS VALOR
                  FROM CONDIA_TCE GROUP BY 1, 2, 3, 4)) T
        JOIN CONPLA_TCE C ON C.BALCO = T.BALCO
        WHERE (C.D_C = 'D' AND T.SALDO < 0) OR (C.D_C = 'C' AND T.SALDO > 0))"},
    {"the closing leaves the year's accounts at zero", R"(
        SELECT L.UG, L.BALCO FROM CONDIA_TCE L JOIN CONPLA_TCE C ON C.BALCO = L.BALCO
        WHERE C.ENCERRA IS NOT NULL OR L.BALCO IN ('531100000', '532100000', '631300000')
        GROUP BY 1, 2 HAVING SUM(L.DEBIT) <> SUM(L.CREDI))"},
    {"control numbers rise with the date and have no gaps", R"(
        SELECT UG, SEQ_SAGRES FROM (
            SELECT UG, SEQ_SAGRES, ROW_NUMBER() OVER (PARTITION BY UG ORDER BY DATAE, SEQ_SAGRES) AS PLACE
            FROM (SELECT DISTINCT UG, DATAE, SEQ_SAGRES FROM CONDIA_TCE))
        WHERE SEQ_SAGRES IS DISTINCT FROM PLACE)"},
    {"every entity commits and receives money in every month", R"(
        SELECT UG FROM CONDIA_TCE WHERE IE = 4 AND (BALCO = '522920101' OR (BALCO LIKE '111%' AND DEBIT > 0))
        GROUP BY UG, LEFT(BALCO, 1) HAVING COUNT(DISTINCT EXTRACT(MONTH FROM DATAE)) < 12)"},
    {"every account has a title and its ancestors", R"(
        SELECT C.BALCO FROM CONPLA_TCE C
        WHERE COALESCE(C.TITCO, '') = '' OR EXISTS (
            SELECT 1 FROM CONPLA_TCE A WHERE A.BALCO IN (C.N1, C.N2, C.N3, C.N4, C.N5, C.N6)
               AND A.BALCO <> C.BALCO AND A.TIPO <> 'S'))"},
    {"every revenue code in use has its headings", R"(
        SELECT R.CODRE, L.SIZE FROM RECORC R
        CROSS JOIN (SELECT 1 FROM CADCLI UNION SELECT 2 FROM CADCLI UNION SELECT 3 FROM CADCLI UNION SELECT 4 FROM CADCLI
                    UNION SELECT 7 FROM CADCLI UNION SELECT 9 FROM CADCLI UNION SELECT 11 FROM CADCLI) L (SIZE)
        WHERE NOT EXISTS (SELECT 1 FROM RECTAB T
                          WHERE T.CODRE = LEFT(R.CODRE, L.SIZE) || SUBSTRING('0000.00.0.0.00' FROM L.SIZE + 1)))"},
    {"every sheet's codes are in their lists", R"(
        SELECT F.FICHA FROM DESDIS F
        LEFT JOIN TABCATEC C ON C.CATEC = F.CATEC
        LEFT JOIN TABACAO A ON A.PROJATIV = F.PROJATIV AND A.ACAO = F.ACAO
        LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = F.SUBFUNCAO
        LEFT JOIN TABPROGRAMA P ON P.PROGRAMA = F.PROGRAMA
        LEFT JOIN FONCODIGO O ON O.FONCODIGO = F.FONCODIGO
        WHERE F.EXTRA = 'N' AND C.NOME || A.NOME || S.NOME || P.NOME || O.FONCODIGODESC IS NULL)"},
};

TEST_F(Municipality, BothYearsAreCoherentAndWellKept) {
    for (const int year : {demo::kClosedYear, demo::kOpenYear}) {
        EXPECT_THAT(test::Incoherences(Db(year)), IsEmpty()) << year;
        EXPECT_THAT(test::Broken(Db(year), kWellKept), IsEmpty()) << year;
    }
}

QStringList Texts(db::Connection& books, const db::Sql& query) {
    const auto texts = books.Load(query, [](const db::Row& row) { return row.At(0).Text(); });
    return {texts.begin(), texts.end()};
}

TEST_F(Municipality, TheClosedYearEndsWhereTheOpenOneBegins) {
    const auto balances = [&](int year) {
        return Texts(Db(year), db::Sql(R"(
            SELECT UG || ' ' || BALCO || ' ' || DETALHE || ' ' || SUM(DEBIT - CREDI) FROM (
                SELECT UG, BALCO, DEBIT, CREDI,
                       COALESCE(CASE WHEN BALCO SIMILAR TO '(111|114)%' THEN CONTA || ' ' || FONCODIGO || VINGRUPO
                                     WHEN BALCO SIMILAR TO '(53|63|721|821)%' THEN FONCODIGO || VINGRUPO
                                     WHEN TAG = 3 THEN CODIF || COALESCE(ISF, '') END, '') AS DETALHE
                FROM CONDIA_TCE WHERE DATAE <= :day)
            GROUP BY UG, BALCO, DETALHE HAVING SUM(DEBIT - CREDI) <> 0 ORDER BY 1)",
                                       {{"day", test::Day(1, 1)}}));
    };
    EXPECT_THAT(balances(demo::kOpenYear), testing::ContainerEq(balances(demo::kClosedYear)));
    EXPECT_THAT(balances(demo::kOpenYear), testing::Not(IsEmpty()));

    const auto unpaid = [&](int year) {
        return Texts(Db(year), R"(
            SELECT F.EMPRESA || ' ' || A.NEMPG || ' ' || A.CATEC || ' ' || SUM(A.PROCESSADO) || ' ' || SUM(A.NPROCESSADO)
            FROM CALCULA_APAGAR(DATE '2020-01-01') A JOIN DESDIS F ON F.FICHA = A.FICHA
            GROUP BY F.EMPRESA, A.NEMPG, A.CATEC ORDER BY 1)");
    };
    EXPECT_THAT(unpaid(demo::kOpenYear), testing::ContainerEq(unpaid(demo::kClosedYear)));
    EXPECT_THAT(Lines("SELECT DISTINCT E.ANO_RESTO, F.RPROC FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA "
                      "WHERE E.ANO_RESTO IS NOT NULL AND E.VAPAG > 0 ORDER BY 1, 2"),
                ElementsAre("2018|N", "2018|S", "2019|N", "2019|S"));
}

TEST_F(Municipality, ThePrefecturesMarchHasEveryKindOfMovement) {
    EXPECT_THAT(
        Lines("SELECT DISTINCT EVTCE FROM CONDIA_TCE WHERE UG = 1 AND EXTRACT(MONTH FROM DATAE) = 3"),
        IsSupersetOf({"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "14", "15"}));
}

TEST_F(Municipality, EveryDocumentHasValidCheckDigits) {
    for (const QString& document : Lines("SELECT INSMF FROM DESFOR UNION ALL SELECT CPF FROM RESPONSAVEIS"))
        EXPECT_TRUE(document.size() == 11 ? ValidaCPF(document) : ValidaCNPJ(document)) << document.toStdString();
}

TEST_F(Municipality, TheSeedAloneDecidesTheBooks) {
    const auto journal = [](db::Connection&& books) {
        return Texts(
            books,
            "SELECT DATAE || BALCO || DEBIT || CREDI || COALESCE(FORN_IDENT, '') FROM CONDIA_TCE ORDER BY SEQUENCIA");
    };
    const auto closedYearOf = [&](quint64 seed) {
        const demo::Recipe recipe{.seed = seed, .movements = false};
        return db::Connection(
            demo::MakeSuite(Output(QString::number(seed)), recipe, progress).Exercise(demo::kClosedYear));
    };
    const QStringList usual = journal(db::Connection(Folder().Exercise(demo::kClosedYear)));
    EXPECT_TRUE(journal(closedYearOf(demo::Recipe().seed)) == usual);

    db::Connection other = closedYearOf(77);
    EXPECT_THAT(test::Broken(other, kWellKept), IsEmpty());
    EXPECT_FALSE(journal(std::move(other)) == usual);
}

} // namespace
