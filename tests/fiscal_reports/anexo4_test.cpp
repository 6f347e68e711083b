// RREO annex 4 on the whole demo books: its lines against the books read straight, and what happens when something
// goes wrong.
#include "fiscal_reports/rreo4/anexo4.h"

#include "core/print/print.h"
#include "demo/events.h"
#include "platform/base/error.h"
#include "platform/report/output/pdf.h"
#include "statements/trial_balance/calculo.h"
#include "tests/support/printed_reports.h"
#include "tests/support/suite.h"

#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

namespace fiscal_reports::rreo4 {
namespace {

using test::Day;
using testing::HasSubstr;

constexpr auto kFontesDoFundo = "(S.FONTE_STN LIKE '_.410%' OR S.FONTE_STN LIKE '_.420%' OR S.FONTE_STN LIKE '_.430%')";

class Anexo4Test : public test::SmallBooksTest {
protected:
    bool Calcula(OpcoesDoAnexo4 opcoes = {}, bool comAnoAnterior = true) {
        if (opcoes.fim.isNull())
            opcoes = {.inicio = Day(1, 1), .fim = Day(31, 12), .bimestre = 6, .apaga = true};
        TDM_RREO_ANEXO4 modulo(Dm(), Dm().Conexao(), comAnoAnterior ? Dm().ConexaoAnt() : nullptr, opcoes, progress);
        return modulo.CALCULA_ANEXO4(false, false);
    }

    Currency Linha(const char* plano, const char* grupo, int codigo, const char* coluna, const char* bimestre = "6") {
        return Scalar(QString("SELECT %1 FROM ANEXO_RREO_04 WHERE ANO IS NULL AND BIMESTRE = :bimestre AND "
                              "TIPO_PLANO = :plano AND TIPO_RELATORIO = :grupo AND CODIGO = :codigo")
                          .arg(coluna),
                      {{"bimestre", bimestre}, {"plano", plano}, {"grupo", grupo}, {"codigo", codigo}})
            .Money();
    }

    QStringList Gravadas() {
        return Lines("SELECT BIMESTRE, TIPO_PLANO, TIPO_RELATORIO, CODIGO, DOT_INICIAL, ACUMULADA, DEMP_ACUMULADA "
                     "FROM ANEXO_RREO_04 ORDER BY 1, 2, 3, 4");
    }
};

TEST_F(Anexo4Test, ConcordaComOsLivrosLidosDiretamente) {
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    EXPECT_THAT(Lines("SELECT TIPO_PLANO, COUNT(*) FROM ANEXO_RREO_04 GROUP BY 1 ORDER BY 1"),
                testing::ElementsAre("F|53", "P|55"));

    // The periodic contributions, read from the revenue and from the contributions' own query.
    EXPECT_NE(Linha("P", "RECEITA", 27, "ACUMULADA"), Currency());
    EXPECT_EQ(Linha("P", "APORTE", 2, "ACUMULADA"), Linha("P", "RECEITA", 27, "ACUMULADA"));

    // Every pension revenue falls in a line, deductions included.
    const Currency arrecadado = Scalar(QString("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA "
                                               "WHERE S.EXTRA = 'N' AND R.DTLAN <= '2020-12-31' AND %1")
                                           .arg(kFontesDoFundo))
                                    .Money();
    EXPECT_EQ(Linha("P", "RECEITA", 33, "ACUMULADA") + Linha("P", "RECEITA", 27, "ACUMULADA") +
                  Linha("F", "RECEITA", 33, "ACUMULADA") + Linha("F", "REC_ADM", 2, "ACUMULADA"),
              arrecadado);
    EXPECT_LT(Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA "
                     "WHERE R.FICHADEDUZ IS NOT NULL AND S.FONTE_STN LIKE '_.410%'")
                  .Money(),
              Currency());

    // Every pension expense, and its unprocessed payables at the year's end.
    const QString despesasDoFundo =
        QString("FROM DESDIS S WHERE S.EXTRA = 'N' AND %1 AND S.FICHA = E.FICHA").arg(kFontesDoFundo);
    const auto soma = [&](const char* coluna) {
        return Linha("P", "DESPESA", 12, coluna) + Linha("F", "DESPESA", 12, coluna) +
               Linha("F", "DESP_ADM", 3, coluna);
    };
    EXPECT_EQ(soma("DEMP_ACUMULADA"), Scalar("SELECT SUM(E.VADEM) FROM DESPES E WHERE E.DATAE <= '2020-12-31' AND "
                                             "EXISTS (SELECT 1 " +
                                             despesasDoFundo + ")")
                                          .Money());
    EXPECT_EQ(soma("DLIQ_ACUMULADA"), Scalar("SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP "
                                             "WHERE L.DATAE <= '2020-12-31' AND EXISTS (SELECT 1 " +
                                             despesasDoFundo + ")")
                                          .Money());
    const Currency naoProcessado = Scalar("SELECT SUM(E.NPROCESSADO) FROM CALCULA_APAGAR('2020-12-31') E "
                                          "WHERE EXISTS (SELECT 1 " +
                                          despesasDoFundo + ")")
                                       .Money();
    EXPECT_NE(naoProcessado, Currency());
    EXPECT_EQ(soma("RP_NAO_PROCESSADO"), naoProcessado);

    // The fund's cash and investments, as its trial balance of December closes them.
    ASSERT_TRUE(statements::CalculaBalancete(Dm(), progress, {.mes = 12, .entidade = 3}));
    const auto saldo = [&](const char* contas) {
        return Scalar(QString("SELECT SUM(SALDO_FINAL) FROM CONPLA_TCE_MES WHERE MES = 12 AND UG = 3 AND (%1) AND "
                              "BALCO NOT IN (SELECT C.BALCO FROM CONPLA_TCE_MES C WHERE C.MES = 12 AND C.UG = 3 AND "
                              "C.ISF = '-')")
                          .arg(contas))
            .Money();
    };
    EXPECT_EQ(Linha("P", "DIREITO_RPPS", 1, "ACUMULADA"),
              saldo("BALCO LIKE '1111101%' OR BALCO LIKE '1111106%' OR BALCO LIKE '1111150%'"));
    EXPECT_NE(Linha("P", "DIREITO_RPPS", 2, "ACUMULADA"), Currency());
    EXPECT_EQ(Linha("P", "DIREITO_RPPS", 2, "ACUMULADA"), saldo("BALCO LIKE '1141109%'"));

    // The prefecture's contributions to each plan, read straight from the court's ledger.
    struct Aporte {
        const char* plano;
        const char* contas;
        const char* fonte;
    };
    for (const auto& [plano, contas, fonte] :
         {Aporte{"P", "L.BALCO LIKE '451320205%'", "_.410%"},
          Aporte{"F", "L.BALCO LIKE '451320101%' OR L.BALCO LIKE '451320199%'", "_.420%"}}) {
        const Currency aportado =
            Scalar(QString("SELECT SUM(L.CREDI - L.DEBIT) FROM CONDIA_TCE L JOIN TABEMPRESA T ON T.EMPRESA = L.UG "
                           "WHERE (%1) AND L.IE <> 34 AND L.IE <= 32 AND L.FONTE_STN LIKE :fonte AND "
                           "L.DATAE <= '2020-12-31'")
                       .arg(contas),
                   {{"fonte", fonte}})
                .Money();
        EXPECT_NE(aportado, Currency()) << plano;
        EXPECT_EQ(Linha(plano, "APORTE", 1, "ACUMULADA"), aportado) << plano;
    }

    // The closed year's collections.
    const auto arrecadadoEm2019 = [&](const char* fonte) {
        return Db(2019)
            .Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA WHERE S.EXTRA = 'N' "
                    "AND S.FONTE_STN LIKE :fonte",
                    {{"fonte", fonte}})
            .Money();
    };
    EXPECT_EQ(Linha("P", "RECEITA", 33, "ACUMULADA_ANT") + Linha("P", "RECEITA", 27, "ACUMULADA_ANT"),
              arrecadadoEm2019("_.410%"));
    EXPECT_EQ(Linha("F", "RECEITA", 33, "ACUMULADA_ANT"), arrecadadoEm2019("_.420%"));

    // And its pension expense, committed and liquidated, each column on its own.
    const auto doFundoEm2019 = [&](const char* consulta) {
        return Db(2019).Scalar(QString(consulta).arg(despesasDoFundo), {}).Money();
    };
    const Currency empenhadoEm2019 =
        doFundoEm2019("SELECT SUM(E.VADEM) FROM DESPES E WHERE E.DATAE <= '2019-12-31' AND EXISTS (SELECT 1 %1)");
    const Currency liquidadoEm2019 =
        doFundoEm2019("SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP "
                      "WHERE L.DATAE <= '2019-12-31' AND EXISTS (SELECT 1 %1)");
    ASSERT_NE(empenhadoEm2019, liquidadoEm2019);
    EXPECT_EQ(soma("DEMP_ACUMULADA_ANT"), empenhadoEm2019);
    EXPECT_EQ(soma("DLIQ_ACUMULADA_ANT"), liquidadoEm2019);
    EXPECT_EQ(soma("RP_NAO_PROCESSADO_ANT"), empenhadoEm2019 - liquidadoEm2019);
}

TEST_F(Anexo4Test, UmaLinhaRecusadaNaoGravaNenhumPlanoEGuardaOQueHavia) {
    ASSERT_TRUE(Calcula());
    const QStringList antes = Gravadas();
    Execute("CREATE EXCEPTION LINHA_RECUSADA 'Linha recusada'");
    Execute("CREATE TRIGGER RECUSA_LINHA FOR ANEXO_RREO_04 BEFORE INSERT AS BEGIN "
            "IF (NEW.TIPO_PLANO = 'F' AND NEW.CODIGO = 33) THEN EXCEPTION LINHA_RECUSADA; END");
    Dm().Conexao().Execute("UPDATE RECEIT SET VAREC = VAREC + 1 WHERE FICHA IN (SELECT FICHA FROM RECDIS "
                           "WHERE FONTE_STN LIKE '_.410%')");

    EXPECT_FALSE(Calcula());
    EXPECT_THAT(messages.Shown(MessageKind::Error).join('\n').toStdString(), HasSubstr("Linha recusada"));
    EXPECT_EQ(Gravadas(), antes);
}

TEST_F(Anexo4Test, SemOAnoAnteriorNemValoresDigitadosParaSemApagarNada) {
    ASSERT_TRUE(Calcula());
    const QStringList antes = Gravadas();
    EXPECT_FALSE(Calcula({}, false));
    EXPECT_THAT(messages.Shown(MessageKind::Warning).join('\n').toStdString(),
                HasSubstr("A base de 2019, bem como os valores digitados não foram encontrados."));
    EXPECT_EQ(Gravadas(), antes);

    // Typed rows of 2019 stand for the closed year's books.
    Insert("ANEXO_RREO_04 (BIMESTRE, ANO, TIPO_PLANO, TIPO_RELATORIO, CODIGO, ACUMULADA_ANT, DEMP_ACUMULADA_ANT)",
           {{"6", "2019", "P", "RECEITA", 4, 1'234.5, {}}, {"6", "2019", "F", "DESPESA", 2, {}, 99.99}});
    ASSERT_TRUE(Calcula({}, false));
    EXPECT_EQ(Linha("P", "RECEITA", 4, "ACUMULADA_ANT"), 1'234.50_brl);
    EXPECT_EQ(Linha("F", "DESPESA", 2, "DEMP_ACUMULADA_ANT"), 99.99_brl);
    EXPECT_EQ(Linha("F", "RECEITA", 4, "ACUMULADA_ANT"), Currency());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_04 WHERE ANO = '2019'").Int(), 2);
}

// Without saving, the lines of the last plan are the caller's to read, and nothing is stored.
TEST_F(Anexo4Test, SemGravarDeixaOPlanoFinanceiroEmMemoria) {
    TDM_RREO_ANEXO4 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(),
                           {.inicio = Day(1, 1), .fim = Day(31, 12), .bimestre = 6, .apaga = true}, progress);
    ASSERT_TRUE(modulo.CALCULA_ANEXO4(false, true));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_04").Int(), 0);
    ASSERT_NE(modulo.Linhas(), nullptr);
    const Table& linhas = modulo.Linhas()->Tabela();
    EXPECT_EQ(linhas.RowCount(), 53);
    EXPECT_TRUE(std::ranges::all_of(linhas, [](const Row& linha) { return linha.Text("TIPO_PLANO") == "F"; }));
    EXPECT_NE(linhas.Find({{"TIPO_RELATORIO", "REC_ADM"}, {"CODIGO", 2}})->Money("ACUMULADA"), Currency());
}

TEST_F(Anexo4Test, UmCancelamentoNaoGravaNada) {
    progress.Cancel();
    EXPECT_FALSE(Calcula());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_04").Int(), 0);
    EXPECT_THAT(messages.Shown(), testing::IsEmpty());
}

TEST_F(Anexo4Test, RecusaUmBimestreForaDe1a6) {
    for (const int bimestre : {0, 7}) {
        EXPECT_THROW(
            TDM_RREO_ANEXO4(Dm(), Dm().Conexao(), nullptr, {.fim = Day(31, 12), .bimestre = bimestre}, progress),
            Error);
    }
}

// The previous exercise ends on the last day of the same month, while the current period ends where it was asked.
TEST_F(Anexo4Test, OAnoAnteriorTerminaNoFimDoMesEOAtualOndeFoiPedido) {
    for (const int ano : {2019, 2020}) {
        demo::Books books(Db(ano));
        Arrecadar(books, {Day(20, 4, ano), books.Receita(3, "1218.01.1.1", "103000"), 321.09_brl});
    }
    ASSERT_TRUE(Calcula({.inicio = Day(1, 1), .fim = Day(15, 4), .bimestre = 2, .apaga = true}));
    const auto arrecadado = [&](db::Connection& livros, const QDate& fim) {
        return livros
            .Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS S ON S.FICHA = COALESCE(R.FICHADEDUZ, R.FICHA) "
                    "WHERE S.EXTRA = 'N' AND S.FONTE_STN LIKE '_.410%' AND S.CODRE LIKE '1218.01.1%' "
                    "AND R.DTLAN <= :fim",
                    {{"fim", fim}})
            .Money();
    };
    EXPECT_EQ(Linha("P", "RECEITA", 4, "ACUMULADA", "2"), arrecadado(Db(), Day(15, 4)));
    EXPECT_EQ(Linha("P", "RECEITA", 4, "ACUMULADA_ANT", "2"), arrecadado(Db(2019), Day(30, 4, 2019)));
    EXPECT_EQ(arrecadado(Db(2019), Day(30, 4, 2019)) - arrecadado(Db(2019), Day(15, 4, 2019)), 321.09_brl);
    EXPECT_EQ(arrecadado(Db(), Day(30, 4)) - arrecadado(Db(), Day(15, 4)), 321.09_brl);
    // Only the sixth bimester has unprocessed payables; the others add the allocation table's changes up to theirs.
    EXPECT_EQ(Scalar("SELECT SUM(ABS(RP_NAO_PROCESSADO)) FROM ANEXO_RREO_04 WHERE BIMESTRE = '2'").Money(), Currency());
}

// The 2021 layout on these books: the revenue of services counts in the current revenue, and the periodic
// contributions take the collections that deduct nothing.
TEST_F(Anexo4Test, Em2021ServicosContamNaReceitaCorrenteEOsAportesSemDeducao) {
    demo::Books books(Db());
    const demo::FichaReceita servicos = Prever(books, {3, "020701", "1600.00.1.1.00", "103000", 5'000_brl});
    Arrecadar(books, {Day(10, 5), servicos, 777.77_brl, books.Banco("301")});
    Execute("UPDATE CADCLI SET MEXER = '2021'");
    Start();
    ASSERT_TRUE(Calcula({}, false)) << messages.Shown().join('\n').toStdString();

    EXPECT_EQ(Linha("P", "RECEITA", 14, "ACUMULADA"), 777.77_brl);
    Currency correntes;
    for (const int codigo : {2, 6, 10, 14, 15})
        correntes += Linha("P", "RECEITA", codigo, "ACUMULADA");
    EXPECT_EQ(Linha("P", "RECEITA", 1, "ACUMULADA"), correntes);
    EXPECT_NE(Linha("P", "APORTE", 2, "ACUMULADA"), Currency());
    EXPECT_EQ(Linha("P", "APORTE", 2, "ACUMULADA"), Linha("P", "RECEITA", 17, "ACUMULADA"));
    EXPECT_NE(Linha("P", "DESPESA", 7, "DPAG_ACUMULADA"), Currency());
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM ANEXO_RREO_04 WHERE TIPO_RELATORIO IN ('REC_PREV_TES', 'DES_PREV_TES')").Int(), 8);

    // The paid column of its own, against the payments of the fund's sheets, and not the liquidated one.
    const auto doFundo = [&](const char* coluna) {
        return Linha("P", "DESPESA", 7, coluna) + Linha("F", "DESPESA", 7, coluna) + Linha("F", "DESP_ADM", 5, coluna);
    };
    const Currency pago =
        Scalar(QString("SELECT SUM(P.VALOR) FROM RATEIO_PAGAMENTO P JOIN DESPES E ON E.PKEMP = P.PKEMP "
                       "WHERE P.DTLAN <= '2020-12-31' AND EXISTS (SELECT 1 FROM DESDIS S WHERE S.EXTRA = 'N' AND %1 "
                       "AND S.FICHA = E.FICHA)")
                   .arg(kFontesDoFundo))
            .Money();
    ASSERT_NE(pago, doFundo("DLIQ_ACUMULADA"));
    EXPECT_EQ(doFundo("DPAG_ACUMULADA"), pago);

    TDM_RREO_ANEXO4(Dm(), Dm().Conexao(), nullptr, {.fim = Day(31, 12), .bimestre = 6}, progress).IMPRIMIR();
    EXPECT_TRUE(test::Prints(printed.Last(), "RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA"));
    EXPECT_TRUE(test::Prints(printed.Last(), "RECEITAS PRECEITAS PREVIDENCIÁRIAS (BENEFÍCIOS MANTIDOS PELO TESOURO)"));
    EXPECT_TRUE(test::Prints(printed.Last(), "DESPESAS PAGAS"));
}

// The closed year, computed on its own books: in 2019 the plan is the pension fund's entity's, so plan "P" takes all
// of the fund and plan "F" nothing.
TEST_F(Anexo4Test, Em2019OPlanoEhODaEntidade) {
    db::Connection& livros = Db(2019);
    livros.Execute("INSERT INTO ANEXO_RREO_04 (BIMESTRE, ANO, TIPO_PLANO, TIPO_RELATORIO, CODIGO) "
                   "VALUES ('6', '2018', 'P', 'RECEITA', 4)");
    TDM_RREO_ANEXO4 modulo(Dm(), livros, nullptr,
                           {.inicio = Day(1, 1, 2019), .fim = Day(31, 12, 2019), .bimestre = 6, .apaga = true},
                           progress);
    ASSERT_EQ(modulo.Ano(), 2019);
    ASSERT_TRUE(modulo.CALCULA_ANEXO4(false, false)) << messages.Shown().join('\n').toStdString();
    const auto linha = [&](const char* plano, const char* grupo, int codigo, const char* coluna) {
        return livros
            .Scalar(QString("SELECT %1 FROM ANEXO_RREO_04 WHERE ANO IS NULL AND TIPO_PLANO = :plano AND "
                            "TIPO_RELATORIO = :grupo AND CODIGO = :codigo")
                        .arg(coluna),
                    {{"plano", plano}, {"grupo", grupo}, {"codigo", codigo}})
            .Money();
    };
    const Currency arrecadado = livros
                                    .Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA "
                                            "WHERE S.EXTRA = 'N' AND S.EMPRESA = 3")
                                    .Money();
    ASSERT_NE(arrecadado, Currency());
    EXPECT_EQ(linha("P", "RECEITA", 33, "ACUMULADA") + linha("P", "RECEITA", 27, "ACUMULADA"), arrecadado);
    EXPECT_EQ(linha("F", "RECEITA", 33, "ACUMULADA"), Currency());
    EXPECT_EQ(linha("P", "DESPESA", 16, "DEMP_ACUMULADA"),
              livros
                  .Scalar("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS S ON S.FICHA = E.FICHA "
                          "WHERE S.EXTRA = 'N' AND S.EMPRESA = 3")
                  .Money());
    EXPECT_EQ(linha("P", "DESPESA", 17, "DLIQ_ACUMULADA"),
              linha("P", "RECEITA", 33, "ACUMULADA") - linha("P", "DESPESA", 16, "DLIQ_ACUMULADA"));
    EXPECT_EQ(livros.Scalar("SELECT COUNT(*) FROM ANEXO_RREO_04 WHERE TIPO_RELATORIO = 'REC_ADM'").Int(), 0);
}

TEST_F(Anexo4Test, ImprimeOsPlanosComAssinantesNotaEErrata) {
    TDM_RREO_ANEXO4 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(),
                           {.inicio = Day(1, 1),
                            .fim = Day(31, 12),
                            .bimestre = 6,
                            .apaga = true,
                            .bimestreReferencia = "6º",
                            .divisor = 1000,
                            .notaExplicativa = true,
                            .errata = true},
                           progress);
    ASSERT_TRUE(modulo.CALCULA_ANEXO4(true, false));
    const report::Document& documento = printed.Last();
    test::KeepPdf(documento);
    EXPECT_TRUE(test::Prints(documento, "PERIODO: Janeiro a Dezembro 2020/BIMESTRE 6º"));
    EXPECT_TRUE(test::Prints(documento, "R$ Milhares"));
    EXPECT_FALSE(test::Prints(documento, "RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA"));
    EXPECT_FALSE(test::Prints(documento, "BENEFÍCIOS MANTIDOS PELO TESOURO"));
    EXPECT_TRUE(test::Prints(documento, "Jan a Dez 2019"));
    EXPECT_TRUE(test::Prints(documento, "PLANO FINANCEIRO"));
    EXPECT_TRUE(test::Prints(documento, "DESPESAS DA ADMINISTRAÇÃO - RPPS"));
    EXPECT_TRUE(test::Prints(documento, "345.678.901-75")); // the third signer's CPF13
    // Without the fifth signer the fourth stands alone at 105.04 mm from the left margin (10 mm).
    EXPECT_THAT(test::LeftOf(documento, "Paulo Henrique Sá"), testing::Optional(testing::FloatNear(10 + 105.04, 0.01)));
    EXPECT_FALSE(test::Prints(documento, "Lúcia Ferraz"));
    EXPECT_TRUE(test::Prints(documento, "plano de amortização aprovado em lei"));
    // The errata's text alone, in every page's footer.
    for (const report::Page& pagina : documento.pages)
        EXPECT_NE(test::BoxIn(pagina, report::Strip::Role::PageFooter,
                              "Republicado para incluir as receitas da taxa de administração."),
                  nullptr);
    // The closing note's second sentence opens a line of its own, the second of the note's four.
    EXPECT_THAT(test::LineWith(documento, "Dessa forma, para maior transparência").toStdString(),
                testing::StartsWith("Dessa forma, para maior transparência"));
    const std::vector<Currency> total = test::AmountsWith(documento, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS RPPS - (IV)");
    ASSERT_FALSE(total.empty());
    EXPECT_EQ(total.back(), Linha("P", "RECEITA", 33, "ACUMULADA_ANT").Rounded(0));
    EXPECT_THAT(messages.Shown(), testing::IsEmpty());
}

// With five signers, each stands at its place, in millimetres from the left margin (10 mm): three in the first row and
// two in the second, in both layouts; a CPF kept as bare digits prints punctuated.
TEST_F(Anexo4Test, CincoAssinantesNasSuasPosicoes) {
    Execute("UPDATE PARAMRELATORIO SET ASSINA5 = 'S'");
    const std::pair<const char*, float> lugares[] = {{"Helena Duarte Prado", 26.72f},
                                                     {"Marcos Vieira Lima", 105.04f},
                                                     {"Renata Oliveira Campos", 189.44f},
                                                     {"Paulo Henrique Sá", 68.55f},
                                                     {"Lúcia Ferraz", 146.02f}};
    for (const char* ano : {"2020", "2021"}) {
        SCOPED_TRACE(ano);
        Execute("UPDATE CADCLI SET MEXER = :ano", {{"ano", ano}});
        Start();
        TDM_RREO_ANEXO4 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(),
                               {.inicio = Day(1, 1), .fim = Day(31, 12), .bimestre = 6, .apaga = true}, progress);
        ASSERT_TRUE(modulo.CALCULA_ANEXO4(true, false)) << messages.Shown().join('\n').toStdString();
        for (const auto& [nome, lugar] : lugares)
            EXPECT_THAT(test::LeftOf(printed.Last(), nome), testing::Optional(testing::FloatNear(10 + lugar, 0.01)))
                << nome;
        // The fifth signer's CPF is kept as bare digits.
        EXPECT_TRUE(test::Prints(printed.Last(), "567.890.123-78"));
    }
}

#ifdef Q_OS_UNIX
// Writes each report to a PDF in its folder, on a disk that fills up after 10 bytes.
class ImpressoraNoDiscoCheio : public test::PrintedReports {
public:
    explicit ImpressoraNoDiscoCheio(QString pasta) : pasta_(std::move(pasta)) {}

    void Imprime(TDM& dm, const Relatorio& relatorio) override {
        Progress progresso;
        const report::Document documento = Pagina(dm, relatorio, progresso);
        rlimit normal{};
        getrlimit(RLIMIT_FSIZE, &normal);
        const rlimit cheio{10, normal.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &cheio);
        try {
            report::WritePdf(documento, QDir(pasta_).filePath("anexo4.pdf"), progresso);
        } catch (...) {
            setrlimit(RLIMIT_FSIZE, &normal);
            throw;
        }
        setrlimit(RLIMIT_FSIZE, &normal);
    }

private:
    QString pasta_;
};

// The rows are stored before the print, which then fails with the engine's own words and leaves no PDF behind.
TEST_F(Anexo4Test, UmDiscoCheioNaImpressaoEhUmaFalhaSemPdf) {
    const QTemporaryDir pasta;
    ImpressoraNoDiscoCheio impressora(pasta.path());
    Dm().SetImpressora(impressora);
    TDM_RREO_ANEXO4 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(),
                           {.inicio = Day(1, 1), .fim = Day(31, 12), .bimestre = 6, .apaga = true}, progress);
    EXPECT_FALSE(modulo.CALCULA_ANEXO4(true, false));
    Dm().SetImpressora(printed);
    EXPECT_THAT(messages.Shown(MessageKind::Error).join('\n').toStdString(),
                testing::AllOf(HasSubstr("anexo4.pdf"), HasSubstr("disco está cheio")));
    EXPECT_THAT(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), testing::IsEmpty());
}
#endif

} // namespace
} // namespace fiscal_reports::rreo4
