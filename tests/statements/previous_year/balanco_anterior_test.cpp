// The previous-year store run on the whole demo, against the closed year's own financial balance and the open year's
// opening balances.

#include "statements/previous_year/balanco_anterior.h"

#include "platform/base/error.h"
#include "platform/files/ini_file.h"
#include "statements/financial_balance/balanco_financeiro.h"
#include "statements/financial_balance/lados_financeiros.h"
#include "statements/ledger/linhas.h"
#include "statements/previous_year/outros_anexos.h"
#include "statements/trial_balance/calculo.h"
#include "tests/support/bench_child.h"
#include "tests/support/suite.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace statements {
namespace {

constexpr int kPrefeitura = 1;
constexpr int kCamara = 2;

// A side of the financial balance computed over the closed year goes into the rows by its levels.
TEST(AtualizaAnexo13, KeysEachLineByItsLevelsAndAddsWhatShareAKey) {
    Table lado = TabelaDeTresNiveis(4);
    const auto linha = [&](const char* n1, const char* n2, const char* n3, const char* nome3, int valor) {
        lado.Append({{"N1", n1},
                     {"NOME1", "GRUPO"},
                     {"N2", n2},
                     {"NOME2", "LINHA"},
                     {"N3", n3},
                     {"NOME3", nome3},
                     {"EXERCICIO", Currency::FromInteger(valor)}});
    };
    linha("2", "001", "REPASSE DUODÉ", "REPASSE DUODÉCIMO CÂMARA MUNICIPAL", 10);
    linha("5", "111110100", "111110100", "CAIXA", 20);
    linha("5", "999", "111110100", "CAIXA", 5);
    linha("3", "010", "218810101", "", 7);
    linha("3", "010", "218810102", "", 0);
    LinhasGuardadas linhas(kAnexo13, 2019);
    linhas.Garante(1, {"A_2_001_REPASSE DUODÉCIMO", "FIXA", false});
    linhas.Soma(1, {"A_2_001_REPASSE DUODÉCIMO"}, 99_brl);

    AtualizaAnexo13(lado, true, 1, linhas);
    QStringList chaves;
    for (const LinhaGuardada* guardada : linhas.DaEmpresa(1))
        chaves << guardada->contabil + '|' + guardada->descricao + '|' + Value(guardada->valor).Text();
    EXPECT_THAT(chaves, testing::ElementsAre("A_2_001_REPASSE DUODÉCIMO|FIXA|109", "A_3_010_218810101|LINHA|7",
                                             "A_5_111110100_|CAIXA|25"));
}

// What the store says when the closed year's books are not where it looks for them.
QString NaoEncontrado(const demo::SuiteFolder& pasta, const QString& local = "ARQ2019/ZUVA2019.FDB") {
    return QString("O banco de dados do exercício 2019 não foi encontrado em %1.\n"
                   "Os valores do exercício anterior ficam zerados.")
        .arg(QDir(pasta.Path()).filePath(local));
}

class BalancoAnteriorTest : public test::SmallBooksTest {
protected:
    void Apura(bool excluiAntes = false, const QString& balanco = kAnexo13) {
        TDmBalancoAnterior(Dm(), progress)
            .CalcularDados({.balanco = balanco, .exercicioAnterior = demo::kClosedYear}, excluiAntes);
    }

    // Of the stored rows whose key begins so.
    Currency Soma(const QString& inicio, std::optional<int> empresa = {}, const QString& balanco = kAnexo13) {
        return Scalar("SELECT COALESCE(SUM(CAST(VALOR AS NUMERIC(18, 2))), 0) FROM BALANCOANTERIOR "
                      "WHERE BALANCO = CAST(:balanco AS CHAR(15)) AND EXERCICIO = 2019 AND CONTABIL LIKE :inicio "
                      "AND (EMPRESA = :empresa OR :empresa IS NULL)",
                      {{"balanco", balanco}, {"inicio", inicio + '%'}, {"empresa", empresa}})
            .Money();
    }

    QString Valor(const QString& contabil) {
        return Scalar("SELECT VALOR FROM BALANCOANTERIOR WHERE EMPRESA = 1 AND CONTABIL = :c", {{"c", contabil}})
            .Text();
    }

    QStringList Valores() {
        return Lines("SELECT EMPRESA, CONTABIL, VALOR, DESCRICAOCONTABIL, TOTALIZADOR FROM BALANCOANTERIOR "
                     "ORDER BY EMPRESA, CONTABIL");
    }
};

TEST_F(BalancoAnteriorTest, BothSidesOfEachEntityBalanceAndTheCashOpensTheYear) {
    // The council's payments of carried commitments in the open year: one of kind 32 on its last day has a line, one
    // of the year-end kind 33 has none.
    for (const char* conta : {"631400099", "632200099"})
        Execute(
            QString("INSERT INTO CONPLA_TCE (BALCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN, TITCO, GRUPO, N1, N2, N3, "
                    "N4, N5, N6, N7) SELECT '%1', TIPO, D_C, IDENTIFICADOR_SUP_FINAN, TITCO, GRUPO, N1, N2, N3, N4, "
                    "N5, N6, '%1' FROM CONPLA_TCE WHERE BALCO = '%2'")
                .arg(conta, QString(conta).left(4) + "00000"));
    Insert("CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI)",
           {{test::Day(31, 12), "631400099", 2, 32, 0, 10}, {test::Day(31, 12), "632200099", 2, 33, 0, 10}});
    Apura();
    const QStringList entidades = Lines("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA");
    ASSERT_FALSE(entidades.isEmpty());
    for (const QString& entidade : entidades) {
        const int empresa = entidade.toInt();
        SCOPED_TRACE(empresa);
        EXPECT_TRUE(Soma("A_1_", empresa).IsPositive() || empresa != kPrefeitura);
        EXPECT_EQ(Soma("A_", empresa), Soma("P_", empresa));
        const Currency abertura = Scalar(R"(
            SELECT COALESCE(SUM(C.DEBIT - C.CREDI), 0)
            FROM CONDIA_TCE C
            JOIN CONPLA_TCE P ON P.BALCO = C.BALCO
            WHERE C.DATAE = '2020-01-01' AND C.UG = :empresa AND COALESCE(C.ISF, P.IDENTIFICADOR_SUP_FINAN) = 'F'
              AND (C.BALCO LIKE '111%' OR C.BALCO LIKE '114%'))",
                                         {{"empresa", empresa}})
                                      .Money();
        EXPECT_EQ(Soma("P_5_", empresa), abertura);
    }
    EXPECT_EQ(Soma("A_2_"), Soma("P_2_"));
    EXPECT_TRUE(Soma("A_2_001_REPASSE DUODÉ", kCamara).IsPositive());

    // The opening period of the open year's trial balance holds the same cash.
    ASSERT_TRUE(CalculaBalancete(Dm(), progress, {.mes = 0, .entidade = kPrefeitura}));
    EXPECT_EQ(Scalar("SELECT SUM(A.SALDO_FINAL) FROM CONPLA_TCE_MES A JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
                     "WHERE B.TIPO = 'A' AND A.MES = 0 AND A.UG = 1 AND A.ISF = 'F' "
                     "AND (A.BALCO LIKE '111%' OR A.BALCO LIKE '114%')")
                  .Money(),
              Soma("P_5_", kPrefeitura));
    // The council's figure and the fixed row of the same name stand side by side. The fixed rows of paid commitments
    // find the lines of the open year's own payments already there; the first keeps their level, not its odd one.
    QStringList linhas = Lines("SELECT CONTABIL, N3, VALOR, TOTALIZADOR FROM BALANCOANTERIOR WHERE EMPRESA = 2 AND "
                               "(CONTABIL LIKE 'A_2_001_REPASSE%' OR CONTABIL LIKE 'P_3_005_6%' OR CONTABIL = 'A_2_') "
                               "ORDER BY CONTABIL");
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_TRUE(linhas[1].startsWith(u"A_2_001_REPASSE DUODÉ|REPASSE DUODÉ|")) << linhas[1].toStdString();
    linhas.removeAt(1);
    EXPECT_THAT(linhas, testing::ElementsAre("A_2_|null|0|S", "A_2_001_REPASSE DUODÉCIMO|REPASSE DUODÉ|0|N",
                                             "P_3_005_631400000|631400000|0|N", "P_3_005_631400099|631400099|0|N",
                                             "P_3_005_632200000|632200000|0|N"));
}

// Every entity has a row for each cash account of the chart, with or without a balance in the closed year.
TEST_F(BalancoAnteriorTest, TheCashRowsAreThoseOfTheChart) {
    Apura();
    QStringList doPlano;
    for (const QString& conta : Lines(R"(
            SELECT DISTINCT B.BALCO || '_|5|' || B.BALCO || '|' || B.TITCO
            FROM CONPLA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.N6
            WHERE (A.BALCO LIKE '111%' OR A.BALCO LIKE '114%' OR A.BALCO IN (SELECT BALCO_TCE FROM DESCON_DETALHE))
              AND A.IDENTIFICADOR_SUP_FINAN = 'F'
            ORDER BY 1)"))
        doPlano << conta;
    ASSERT_GT(doPlano.size(), 1);
    for (const int empresa : {kPrefeitura, kCamara}) {
        SCOPED_TRACE(empresa);
        for (const char* lado : {"A_5_", "P_5_"}) {
            QStringList esperadas;
            for (const QString& conta : doPlano)
                esperadas << lado + conta;
            EXPECT_EQ(Lines("SELECT TRIM(CONTABIL) || '|' || TRIM(N1) || '|' || TRIM(N2) || '|' || DESCRICAOCONTABIL "
                            "FROM BALANCOANTERIOR WHERE EMPRESA = :e AND CONTABIL LIKE :lado || '%' "
                            "AND CONTABIL <> :lado ORDER BY CONTABIL",
                            {{"e", empresa}, {"lado", QString(lado)}}),
                      esperadas);
        }
    }
}

// A block that the open year has and the closed year lacks keeps one row of zero, named for its group.
TEST_F(BalancoAnteriorTest, AGrantThatOnlyTheOpenYearMadeLeavesTheGroupsRow) {
    // A grant of the open year on an account of the older kind.
    Execute("INSERT INTO CONPLA_TCE (BALCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN, TITCO, GRUPO, N1, N2, N3, N4, N5, "
            "N6, N7) SELECT '351220200', TIPO, D_C, IDENTIFICADOR_SUP_FINAN, TITCO, GRUPO, N1, N2, N3, N4, N5, N6, "
            "'351220200' FROM CONPLA_TCE WHERE BALCO = '351220100'");
    Insert("CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI)", {{test::Day(10, 3), "351220200", 1, 4, 10, 0}});
    Db(demo::kClosedYear).Execute("DELETE FROM CONDIA_TCE WHERE UG = 1 AND BALCO LIKE '351%'");
    Apura();
    EXPECT_TRUE(Soma("P_2_001_3", kPrefeitura).IsZero());
    EXPECT_THAT(Lines("SELECT DESCRICAOCONTABIL, TRIM(N1), TRIM(N2), COALESCE(N3, ''), NOME1, NOME2, NOME3, VALOR "
                      "FROM BALANCOANTERIOR WHERE EMPRESA = 1 AND CONTABIL = 'P_2_001_'"),
                testing::ElementsAre("TRANSFERÊNCIAS FINANCEIRAS|2|001||TRANSFERENCIAS FINANCEIRAS|"
                                     "TRANSFERÊNCIAS CONCEDIDAS|TRANSFERÊNCIAS CONCEDIDAS|0"));
}

// Without the closed year's books the rows are there to be typed by hand; a kind that is none of the four writes
// nothing.
TEST_F(BalancoAnteriorTest, WithoutTheClosedYearTheRowsStayAtZero) {
    ASSERT_TRUE(QFile::remove(QDir(Folder().Path()).filePath("ARQ2019/ZUVA2019.FDB")));
    Apura(false, "ANEXO 14");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR"), 0);
    EXPECT_THAT(messages.Shown(MessageKind::Warning), testing::IsEmpty());
    for (const QString& balanco : {kAnexo13, kAnexo13B, kAnexo15, kAnexo18})
        Apura(false, balanco);
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT BALANCO) FROM BALANCOANTERIOR WHERE VALOR = 0 AND BALANCO <> :marca",
                     {{"marca", kSemAnoFechado}}),
              4);
    // Each kind is marked as stored without the closed year, for every entity.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR WHERE BALANCO = :marca", {{"marca", kSemAnoFechado}}),
              Scalar("SELECT COUNT(*) * 4 FROM TABEMPRESA"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR WHERE VALOR <> 0"), 0);
    // Each run says where it looked, since a statement would print these zeros as the closed year's figures.
    EXPECT_THAT(messages.Shown(MessageKind::Warning),
                testing::ElementsAre(NaoEncontrado(Folder()), NaoEncontrado(Folder()), NaoEncontrado(Folder()),
                                     NaoEncontrado(Folder())));
    EXPECT_THAT(messages.Shown(MessageKind::Information),
                testing::Each(testing::Eq(messages.Shown(MessageKind::Information).value(0))))
        << "only the notice on grouping by source";
    EXPECT_THROW(TDmBalancoAnterior(Dm(), progress).CalcularAnexo15({.exercicioAnterior = demo::kClosedYear}), Error);
}

// A closed year's file that does not open is told with the engine's reason, and the rows stay at zero as well.
TEST_F(BalancoAnteriorTest, AClosedYearThatDoesNotOpenIsToldWithItsReason) {
    const QString fechado = QDir(Folder().Path()).filePath("ARQ2019/ZUVA2019.FDB");
    QFile arquivo(fechado);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(QByteArray(8192, 'x'));
    arquivo.close();
    Apura();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR WHERE VALOR <> 0"), 0);
    EXPECT_GT(Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR").Int(), 0);
    const QStringList avisos = messages.Shown(MessageKind::Warning);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.front().startsWith("O banco de dados do exercício 2019 em " + fechado +
                                          " não pôde ser aberto.\nOs valores do exercício anterior ficam zerados.\n\n"
                                          "O arquivo do banco de dados está danificado"))
        << avisos.front().toStdString();
}

// The open year's books moved into a root folder named after the year, "b2020", and the closed year's into `fechado`.
void MoveOsLivros(const test::Suite& suite, const QString& fechado) {
    QDir pasta(suite.Folder().Path());
    ASSERT_TRUE(pasta.mkpath("b2020") && pasta.mkpath(fechado));
    for (const QString origem : {"ARQ2020", "TABDEF"})
        ASSERT_TRUE(pasta.rename(origem, "b2020/" + origem));
    ASSERT_TRUE(pasta.rename("ARQ2019", fechado + "/ARQ2019"));
    IniFile ini(suite.Folder().IniPath());
    ini.Set("ZUVA", "Caminho_Base_Dados", "b2020");
    ini.Save();
}

// The closed year is where the open year's location points with the year put back by one, a root folder named after
// the year too; not where the open year's root would keep it.
TEST(BalancoAnteriorLocal, TheClosedYearIsWhereTheOpenYearsLocationNamesIt) {
    const auto linhas = [](test::Suite& suite) {
        TDmBalancoAnterior(suite.Dm(), suite.progress)
            .CalcularDados({.balanco = kAnexo13, .exercicioAnterior = demo::kClosedYear});
        return test::Lines(suite.Dm().Conexao(), "SELECT EMPRESA, CONTABIL, VALOR FROM BALANCOANTERIOR "
                                                 "WHERE BALANCO = 'ANEXO 13' AND EXERCICIO = 2019 "
                                                 "ORDER BY EMPRESA, CONTABIL");
    };
    test::Suite juntos(test::Books::Small);
    const QStringList doFechado = linhas(juntos);
    ASSERT_TRUE(std::ranges::any_of(doFechado, [](const QString& linha) { return !linha.endsWith(u"|0"); }));

    struct Caso {
        const char* fechado; // where ARQ2019 goes, with the open year under "b2020"
        bool achado;
    };
    for (const Caso caso : {Caso{"b2019", true}, Caso{"b2020", false}}) {
        SCOPED_TRACE(caso.fechado);
        test::Suite suite(test::Books::Small);
        MoveOsLivros(suite, caso.fechado);

        const QStringList guardadas = linhas(suite);
        if (caso.achado) {
            EXPECT_EQ(guardadas, doFechado);
            EXPECT_THAT(suite.messages.Shown(MessageKind::Warning), testing::IsEmpty());
        } else {
            ASSERT_FALSE(guardadas.isEmpty());
            EXPECT_THAT(guardadas, testing::Each(testing::ResultOf(
                                       [](const QString& linha) { return linha.endsWith(u"|0"); }, true)));
            EXPECT_THAT(suite.messages.Shown(MessageKind::Warning),
                        testing::ElementsAre(NaoEncontrado(suite.Folder(), "b2019/ARQ2019/ZUVA2019.FDB")));
        }
    }
}

// The jobs that run the store, itself and, through the financial balance, the statements and the general balance,
// say the same on their error stream and count it.
TEST(BalancoAnteriorLocal, TheJobsCountAClosedYearNotFoundAsAWarning) {
    struct Caso {
        const char* job;
        const char* fechado;
        int avisos;
    };
    for (const auto& [job, fechado, avisos] :
         {Caso{"ano-anterior", "b2019", 0}, Caso{"ano-anterior", "b2020", 1}, Caso{"statements", "b2019", 0},
          Caso{"statements", "b2020", 1}, Caso{"bg", "b2019", 0}, Caso{"bg", "b2020", 1}}) {
        SCOPED_TRACE(std::string(job) + ' ' + fechado);
        test::Suite suite(test::Books::Small);
        MoveOsLivros(suite, fechado);
        const test::FimDoBench fim = test::RodaNoBench(suite, {job, "--entity", "1"});
        ASSERT_EQ(fim.codigo, 0) << fim.saida.toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(fim.json.toUtf8()).object().value("warnings").toInt(-1), avisos);
        EXPECT_EQ(fim.saida.count(NaoEncontrado(suite.Folder(), "b2019/ARQ2019/ZUVA2019.FDB")), avisos)
            << fim.saida.toStdString();
    }
}

// Rows stored while the closed year was not found are known as such: each print of them says so, until the closed
// year is found, when the financial balance offers to compute them again; typed by hand, an entity's rows lose the
// mark.
TEST_F(BalancoAnteriorTest, RowsStoredWithoutTheClosedYearWarnUntilComputedAgain) {
    const QString arquivo = QDir(Folder().Path()).filePath("ARQ2019/ZUVA2019.FDB");
    ASSERT_TRUE(QFile::rename(arquivo, arquivo + ".fora"));
    const QString semEle = QString("O banco de dados do exercício 2019 não foi encontrado em %1.\n"
                                   "Os valores do exercício anterior, gravados sem ele, estão zerados.")
                               .arg(arquivo);
    const QString recusado =
        "Os valores do exercício anterior foram gravados sem o banco de dados do exercício 2019 e estão zerados.";
    const QString pergunta = "Deseja apurar novamente o fechamento do exercício anterior ?";
    const Parametros consolidado{.mes = "Dezembro", .data = test::Day(31, 12), .descTipoBalanco = "CONSOLIDADO"};
    const Parametros daCamara{.mes = "Dezembro",
                              .data = test::Day(31, 12),
                              .tipoBalanco = TipoBalanco::Isolado,
                              .empresa = QString::number(kCamara),
                              .descTipoBalanco = "ISOLADO"};
    // The warnings of one print, and whether it asked.
    const auto imprime = [&](const Parametros& parametros) {
        const qsizetype antes = messages.Shown(MessageKind::Warning).size();
        TDmBalancoAnterior store(Dm(), progress);
        TdmPCASPBalFin(Ambiente{Dm(), progress}, parametros).Carregar(store);
        const QStringList avisos = messages.Shown(MessageKind::Warning).mid(antes);
        EXPECT_EQ(store.Avisos(), avisos.size());
        return avisos;
    };

    messages.WillAnswer("Deseja importar o fechamento do exercício anterior ?", true);
    EXPECT_THAT(imprime(consolidado), testing::ElementsAre(NaoEncontrado(Folder())));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR WHERE VALOR <> 0"), 0);
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_THAT(imprime(consolidado), testing::ElementsAre(semEle));

    // The council's rows typed by hand are the council's own; the other entities' stay marked.
    TDmBalancoAnterior maos(Dm(), progress);
    const TrackedTable& linhas = maos.AbreCdsBal("ANEXO 13", "0002");
    ASSERT_GT(linhas.Rows().RowCount(), 0);
    for (int i = 0; i < linhas.Rows().RowCount(); ++i) {
        if (linhas.Rows()[i].Text("CONTABIL") == u"P_2_001_") {
            ASSERT_TRUE(maos.Edita(i, {{"VALOR", 7_brl}}));
        }
    }
    EXPECT_THAT(imprime(daCamara), testing::IsEmpty());
    EXPECT_THAT(imprime(consolidado), testing::ElementsAre(semEle));

    ASSERT_TRUE(QFile::rename(arquivo + ".fora", arquivo));
    messages.WillAnswer(pergunta, false);
    EXPECT_THAT(imprime(consolidado), testing::ElementsAre(recusado));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR WHERE VALOR <> 0"), 1);
    messages.WillAnswer(pergunta, true);
    EXPECT_THAT(imprime(consolidado), testing::IsEmpty());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR WHERE BALANCO = :marca", {{"marca", kSemAnoFechado}}), 0);
    EXPECT_EQ(Soma("P_2_", kCamara), 7_brl) << "the typed rows stay";
    EXPECT_TRUE(Soma("P_5_", kPrefeitura).IsPositive());
    EXPECT_EQ(Soma("A_", kPrefeitura), Soma("P_", kPrefeitura));
    EXPECT_THAT(imprime(consolidado), testing::IsEmpty()) << "nothing is asked any more";
}

// The zeros that a job stored while the closed year was elsewhere are a warning of every later job that prints them,
// until one finds the closed year and computes them again.
TEST(BalancoAnteriorLocal, TheJobsWarnOfStoredZerosUntilTheClosedYearIsFound) {
    test::Suite suite(test::Books::Small);
    MoveOsLivros(suite, "b2020");
    const auto avisos = [&](const char* job) {
        const test::FimDoBench fim = test::RodaNoBench(suite, {job, "--entity", "1"});
        EXPECT_EQ(fim.codigo, 0) << fim.saida.toStdString();
        return QJsonDocument::fromJson(fim.json.toUtf8()).object().value("warnings").toInt(-1);
    };
    // The open year's books on a connection of their own, to be closed before the next job opens them.
    const auto livros = [&] {
        db::Settings local = suite.Folder().Exercise(demo::kOpenYear);
        local.file = QDir(suite.Folder().Path()).filePath("b2020/ARQ2020/ZUVA2020.FDB");
        return db::Connection(local);
    };
    const auto valores = [&] {
        return livros().Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR WHERE VALOR <> 0", {}).Int();
    };
    const auto marcadas = [&](const char* balanco) {
        return livros()
            .Scalar("SELECT COUNT(*) FROM BALANCOANTERIOR WHERE BALANCO = :marca AND CONTABIL = :balanco",
                    {{"marca", kSemAnoFechado}, {"balanco", balanco}})
            .Int();
    };
    EXPECT_EQ(avisos("ano-anterior"), 1);
    // As a manual run of the changes in net assets would have left them, for the entity.
    livros().Execute("INSERT INTO BALANCOANTERIOR (BALANCO, EXERCICIO, EMPRESA, CONTABIL, VALOR, TOTALIZADOR) "
                     "VALUES (:marca, 2019, 1, 'ANEXO 15', 0, 'N')",
                     {{"marca", kSemAnoFechado}});
    EXPECT_EQ(avisos("statements"), 2) << "the financial balance and the changes in net assets";
    EXPECT_EQ(avisos("bg"), 2);
    EXPECT_EQ(valores(), 0);
    const int entidades = marcadas("ANEXO 13");
    ASSERT_GT(entidades, 1);

    QDir pasta(suite.Folder().Path());
    ASSERT_TRUE(pasta.mkpath("b2019") && pasta.rename("b2020/ARQ2019", "b2019/ARQ2019"));
    EXPECT_EQ(avisos("statements"), 0);
    EXPECT_GT(valores(), 0);
    // Those of the entity printed; the other entities' rows wait until they are printed.
    EXPECT_EQ(marcadas("ANEXO 15"), 0);
    EXPECT_EQ(marcadas("ANEXO 13"), entidades - 1);
    EXPECT_EQ(avisos("bg"), 0);
}

// The financial balance offers the computation once, and then prints the closed year's figures beside the open
// year's: its closing cash is the open year's opening cash.
TEST_F(BalancoAnteriorTest, TheFinancialBalanceImportsTheClosedYearAndShowsIt) {
    const Parametros parametros{.mes = "Dezembro", .data = test::Day(31, 12), .descTipoBalanco = "CONSOLIDADO"};
    TDmBalancoAnterior store(Dm(), progress);
    const TdmPCASPBalFin balanco(Ambiente{Dm(), progress}, parametros);
    messages.WillAnswer("Deseja importar o fechamento do exercício anterior ?", true);
    balanco.Carregar(store);
    balanco.Carregar(store);

    const BalancoFinanceiro financeiro = balanco.Apura();
    const auto caixa = [](const Table& lado, const char* coluna) {
        return Sum(lado, [&](const Row& linha) { return linha.Int("GRUPO") == 5 ? linha.Money(coluna) : Currency(); });
    };
    EXPECT_TRUE(Soma("P_5_").IsPositive());
    EXPECT_EQ(caixa(financeiro.ingressos, "EXERCICIO"), Soma("P_5_"));
    EXPECT_EQ(caixa(financeiro.dispendios, "ANTERIOR"), Soma("P_5_"));
    EXPECT_EQ(caixa(financeiro.ingressos, "ANTERIOR"), Soma("A_5_"));
    const auto total = [](const Table& lado, const char* coluna) {
        return Sum(lado, [&](const Row& linha) { return linha.Money(coluna); });
    };
    EXPECT_TRUE(total(financeiro.ingressos, "ANTERIOR").IsPositive());
    EXPECT_EQ(total(financeiro.ingressos, "ANTERIOR"), total(financeiro.dispendios, "ANTERIOR"));
}

// The rows of an entity can be corrected by hand, all but the totals.
TEST_F(BalancoAnteriorTest, HandEditsAreWrittenAtOnceAndTotalsAreRefused) {
    TDmBalancoAnterior store(Dm(), progress);
    const QString camara = store.CarregaAux().at(1);
    EXPECT_TRUE(camara.startsWith(u"0002 - "));
    store.BtnCalcular(camara, "ANEXO 13 - BALANÇO FINANCEIRO", false, false);
    EXPECT_EQ(messages.Shown().last(), "Fim da apuração!");
    EXPECT_FALSE(Soma("", kPrefeitura).IsPositive()) << "only the council's rows";

    const TrackedTable& linhas = store.AbreCdsBal("ANEXO 13 - BALANÇO FINANCEIRO", camara);
    ASSERT_GT(linhas.Rows().RowCount(), 10);
    const auto indice = [&](const char* contabil) {
        for (int i = 0; i < linhas.Rows().RowCount(); ++i) {
            if (linhas.Rows()[i].Text("CONTABIL") == QString(contabil))
                return i;
        }
        return -1;
    };
    EXPECT_FALSE(store.Edita(indice("A_2_"), {{"VALOR", 5_brl}}));
    EXPECT_EQ(messages.Shown().last(), "Atenção! Esta linha será calculada automaticamente !\nEdição não permitida !");
    EXPECT_TRUE(store.Edita(indice("P_2_001_"), {{"VALOR", 7_brl}}));
    EXPECT_EQ(Soma("P_2_", kCamara), 7_brl);

    const int mensagens = messages.Shown().size();
    store.BtnGravar(camara, "ANEXO 13");
    EXPECT_EQ(messages.Shown().size(), mensagens) << "nothing was pending";
}

TEST_F(BalancoAnteriorTest, TheManualRunNeedsBothChoicesAndAPcaspYear) {
    TDmBalancoAnterior store(Dm(), progress);
    store.BtnCalcular("", "ANEXO 13", false, false);
    store.BtnCalcular("0001", "", false, true);
    EXPECT_EQ(Soma(""), Currency());
    EXPECT_TRUE(messages.Shown().isEmpty());

    Execute("UPDATE CADCLI SET MEXER = 2013");
    TDmBalancoAnterior(Start(), progress).BtnCalcular("", "ANEXO 13", false, true);
    EXPECT_THAT(messages.Shown(),
                testing::ElementsAre("Apuração de Dados, somente é efetuada a partir do Exercício de 2013!"));
}

// Outside MS the council's share stays on its accounts.
TEST_F(BalancoAnteriorTest, OtherStatesKeepTransfersByAccount) {
    Apura();
    const Currency duodecimo = Soma("A_2_001_REPASSE DUODÉ", kCamara);
    const Currency receita = Soma("A_1_", kPrefeitura);
    Execute("UPDATE CADCLI SET EST = 'SP'");
    Start();
    Apura(true);
    EXPECT_EQ(Soma("A_2_001_REPASSE", kCamara), Currency());
    EXPECT_EQ(Soma("A_2_001_4512201", kCamara), duodecimo);
    EXPECT_EQ(Soma("A_1_", kPrefeitura), receita);
    // By the state's own grouping of the sources.
    EXPECT_TRUE(Soma("A_1_1_000", kPrefeitura).IsPositive());
}

// In RO the expense's sources are those of the commitment's sheet, the entry's own only without one; its detail comes
// from the sheet alone. In AM too, and an entity without expense entries takes the sources of its allocations.
TEST_F(BalancoAnteriorTest, RondoniaAndAmazonasTakeTheExpensesSourcesFromTheSheets) {
    // The expense rows of an entity, details only, with their values.
    const auto despesa = [&](int empresa) {
        return Lines("SELECT CONTABIL, VALOR FROM BALANCOANTERIOR WHERE BALANCO = 'ANEXO 13' AND EMPRESA = :e AND "
                     "CONTABIL LIKE 'P\\_1\\_%' ESCAPE '\\' AND CONTABIL NOT IN ('P_1_', 'P_1_00_', 'P_1_01_') "
                     "ORDER BY CONTABIL",
                     {{"e", empresa}});
    };
    const auto apuraNo = [&](const char* uf) {
        Execute("UPDATE CADCLI SET EST = :uf", {{"uf", uf}});
        Start();
        Apura(true);
    };
    apuraNo("RO");
    const QStringList pelasFichas = despesa(kPrefeitura);
    ASSERT_FALSE(pelasFichas.isEmpty());
    ASSERT_TRUE(std::ranges::any_of(pelasFichas, [](const QString& linha) { return !linha.endsWith(u"|0"); }));

    // The entries of commitments lose their own codes in both years; one without a commitment keeps its own.
    Db(demo::kClosedYear)
        .Execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI, FONGRUPO, FONCODIGO, VINGRUPO, FONRO) "
                 "SELECT FIRST 1 DATAE, BALCO, UG, IE, 0, 10, FONGRUPO, FONCODIGO, VINGRUPO, FONRO FROM CONDIA_TCE "
                 "WHERE BALCO LIKE '62213%' AND PKEMP IS NOT NULL AND UG = 1 AND IE = 4",
                 {});
    const Currency semEmpenho = Soma("P_1_", kPrefeitura) + 10_brl;
    for (const int ano : {demo::kClosedYear, demo::kOpenYear}) {
        db::Connection& livros = Db(ano);
        ASSERT_GT(
            livros.Scalar("SELECT COUNT(*) FROM CONDIA_TCE WHERE BALCO LIKE '62213%' AND PKEMP IS NOT NULL", {}).Int(),
            0);
        livros.Execute("UPDATE CONDIA_TCE SET FONGRUPO = '9', FONCODIGO = '99', VINGRUPO = '999', FONRO = 99 "
                       "WHERE BALCO LIKE '62213%' AND PKEMP IS NOT NULL",
                       {});
    }
    apuraNo("RO");
    EXPECT_EQ(despesa(kPrefeitura).size(), pelasFichas.size());
    EXPECT_EQ(Soma("P_1_", kPrefeitura), semEmpenho);
    for (const QString& linha : pelasFichas)
        EXPECT_TRUE(Soma(linha.section(u'|', 0, 0), kPrefeitura).IsPositive()) << linha.toStdString();
    apuraNo("SP");
    EXPECT_NE(despesa(kPrefeitura), pelasFichas) << "elsewhere the entry's own codes";

    // The council without expense entries in the open year: in AM its allocations give rows, until it has none.
    Execute("DELETE FROM CONDIA_TCE WHERE BALCO LIKE '62213%' AND UG = :e", {{"e", kCamara}});
    const auto linhas = [&](const char* uf) {
        apuraNo(uf);
        return despesa(kCamara).size();
    };
    const qsizetype comDotacoes = linhas("AM");
    const qsizetype emSaoPaulo = linhas("SP");
    Execute("UPDATE DESDIS SET EMPRESA = :p WHERE EMPRESA = :c", {{"p", kPrefeitura}, {"c", kCamara}});
    EXPECT_GT(comDotacoes, linhas("AM"));
    EXPECT_EQ(linhas("SP"), emSaoPaulo);
}

// In RN the revenue comes by level, with its deductions apart by what their source is spent on.
TEST_F(BalancoAnteriorTest, RioGrandeDoNorteTakesTheDeductionsApart) {
    Apura();
    const Currency receita = Soma("A_1_", kPrefeitura);
    Execute("UPDATE CADCLI SET EST = 'RN'");
    Start();
    Apura(true);
    EXPECT_EQ(Soma("A_1_", kPrefeitura), receita);
    EXPECT_TRUE(Soma("A_1_99999_9", kPrefeitura).IsNegative());
    EXPECT_EQ(Soma("A_1_99999_", kPrefeitura), Soma("A_1_99999_9", kPrefeitura));
}

// The closed year's statement, run as if that year were open, has the same figures block by block.
TEST_F(BalancoAnteriorTest, TheStoredFiguresAreThoseOfTheClosedYearsOwnStatement) {
    // A transfer received on the opening day is no receipt of the year, one of kind 33 on the last day is.
    for (const char* valores : {"1, '2019-01-01', 1000", "33, '2019-12-31', 21"})
        Db(demo::kClosedYear)
            .Execute(
                QString("INSERT INTO CONDIA_TCE (BALCO, IE, DATAE, CREDI, UG, DEBIT) VALUES ('451220100', %1, 1, 0)")
                    .arg(valores),
                {});
    Apura();
    const Ambiente fechado{Dm(), progress, nullptr, Db(demo::kClosedYear), demo::kClosedYear};
    for (const int empresa : {kPrefeitura, kCamara}) {
        SCOPED_TRACE(empresa);
        const Parametros parametros{.mes = "Dezembro",
                                    .data = test::Day(31, 12, demo::kClosedYear),
                                    .tipoBalanco = TipoBalanco::Isolado,
                                    .empresa = QString::number(empresa)};
        const BalancoFinanceiro balanco =
            MontaLadosFinanceiros(MontaContexto(fechado, parametros), FormaDasTransferencias::DoDemonstrativo);
        for (const auto& [lado, linhas] : {std::pair("A_", &balanco.ingressos), std::pair("P_", &balanco.dispendios)}) {
            for (int grupo = 1; grupo <= 5; ++grupo) {
                SCOPED_TRACE(QString(lado) + QString::number(grupo));
                const Currency doDemonstrativo = Sum(*linhas, [&](const Row& linha) {
                    return linha.Int("GRUPO") == grupo ? linha.Money("EXERCICIO") : Currency();
                });
                EXPECT_EQ(Soma(lado + QString::number(grupo) + '_', empresa), doDemonstrativo);
            }
        }
    }
}

TEST_F(BalancoAnteriorTest, ASecondRunChangesNothingAndDeletingFirstGivesTheSame) {
    Apura();
    const QStringList primeira = Valores();
    ASSERT_GT(primeira.size(), 40);
    // In MS the bound sources' fixed row comes before source 01 and keeps its caption.
    EXPECT_TRUE(primeira.contains("1|A_1_01_|" + Valor("A_1_01_") + "|VINCULADO|N"));
    Apura();
    EXPECT_EQ(Valores(), primeira);
    Execute("UPDATE BALANCOANTERIOR SET VALOR = VALOR + 1000 WHERE CONTABIL LIKE 'A_3_%'");
    Apura(true);
    EXPECT_EQ(Valores(), primeira);
}

// A failed write leaves the stored rows as they were, and the manual run does not say it ended.
TEST_F(BalancoAnteriorTest, AFailureWritesNothing) {
    Apura();
    const QStringList antes = Valores();
    Execute("ALTER TABLE BALANCOANTERIOR ADD CONSTRAINT SO_ZERO CHECK (VALOR = 0 OR CONTABIL NOT LIKE 'P_5_%')");
    TDmBalancoAnterior store(Dm(), progress);
    EXPECT_ANY_THROW(store.BtnCalcular("0001 - PREFEITURA", "ANEXO 13 - BALANÇO FINANCEIRO", true, false));
    EXPECT_EQ(Valores(), antes);
    EXPECT_FALSE(messages.Shown().contains("Fim da apuração!"));
}

// A deposit account that the open year's chart renamed goes to its new code, and a transfer that names no body is
// not the council's but still counts.
TEST_F(BalancoAnteriorTest, DepositsFollowTheCorrelationAndTransfersWithoutBodiesCount) {
    Apura();
    const Currency iss = Soma("A_3_010_218810108", kPrefeitura);
    const Currency recebidas = Soma("A_2_", kCamara);
    ASSERT_TRUE(iss.IsPositive());
    PcaspDb().Execute("INSERT INTO CORRELACAO (UF, ANO, CONTAANTERIOR, CONTAATUAL) VALUES "
                      "(:uf, '2020', '218810108', '218810199')",
                      {{"uf", Dm().PCASP_OBJ().Get_UF_PLANO()}});
    const Currency devolvidos = Soma("P_3_010_218810108", kPrefeitura);
    const Currency caixa = Soma("P_5_", kPrefeitura);
    db::Connection& fechado = Db(demo::kClosedYear);
    fechado.Execute("INSERT INTO CONDIA_TCE (BALCO, UG, IE, DATAE, DEBIT, CREDI) "
                    "VALUES ('451220100', 2, 4, '2019-05-10', 0, 100)");
    // Deposits come in whatever their indicator, but go out only as financial ones.
    for (const char* valores : {"'2019-05-10', 0, 30", "'2019-05-11', 20, 0"})
        fechado.Execute(QString("INSERT INTO CONDIA_TCE (BALCO, UG, IE, ISF, DATAE, DEBIT, CREDI) "
                                "VALUES ('218810108', 1, 4, 'P', %1)")
                            .arg(valores),
                        {});
    // The closing cash takes entries of every kind.
    fechado.Execute("INSERT INTO CONDIA_TCE (BALCO, UG, IE, DATAE, DEBIT, CREDI) "
                    "VALUES ('111110100', 1, 34, '2019-12-31', 15, 0)");

    Apura(true);
    EXPECT_EQ(Soma("A_3_010_218810199", kPrefeitura), iss + 30_brl);
    EXPECT_EQ(Soma("P_3_010_218810199", kPrefeitura), devolvidos);
    EXPECT_EQ(Soma("P_5_", kPrefeitura), caixa + 15_brl);
    EXPECT_EQ(Soma("A_3_010_218810108", kPrefeitura), Currency());
    EXPECT_EQ(Soma("A_2_001_451220100", kCamara), 100_brl);
    EXPECT_EQ(Soma("A_2_", kCamara), recebidas + 100_brl);
}

// The by-source balance, the changes in net assets and the cash flow copy the closed year's own statements, which
// agree with the financial balance's rows and with that year's ledger.
TEST_F(BalancoAnteriorTest, TheOtherStatementsAgreeWithTheFinancialBalance) {
    for (const QString& balanco : {kAnexo13, kAnexo13B, kAnexo15, kAnexo18})
        Apura(false, balanco);
    db::Connection& fechado = Db(demo::kClosedYear);
    for (const int empresa : {kPrefeitura, kCamara}) {
        SCOPED_TRACE(empresa);
        const Currency receita = fechado
                                     .Scalar("SELECT COALESCE(SUM(A.VAREC), 0) FROM RECEIT A JOIN RECDIS R ON "
                                             "R.FICHA = A.FICHA WHERE R.EXTRA = 'N' AND R.EMPRESA = :e",
                                             {{"e", empresa}})
                                     .Money();
        EXPECT_EQ(Soma("A_1_", empresa), receita);
        EXPECT_EQ(Soma("A_", empresa, kAnexo13B) - Soma("B_", empresa, kAnexo13B), receita);
        // Source 27 is not used in the open year, and in MS its line has no name of its sub-group.
        EXPECT_EQ(Soma("A_27_", empresa, kAnexo13B), Soma("A_1_27_", empresa));

        const Currency resultado = fechado
                                       .Scalar("SELECT COALESCE(SUM(CREDI - DEBIT), 0) FROM CONDIA_TCE WHERE UG = :e "
                                               "AND IE <= 33 AND (BALCO LIKE '3%' OR BALCO LIKE '4%')",
                                               {{"e", empresa}})
                                       .Money();
        const auto classe = [&](const char* digito) {
            return Scalar("SELECT COALESCE(SUM(CAST(VALOR AS NUMERIC(18, 2))), 0) FROM BALANCOANTERIOR WHERE "
                          "BALANCO = 'ANEXO 15' AND EMPRESA = :e AND TRIM(CONTABIL) LIKE :c AND TOTALIZADOR = 'N'",
                          {{"e", empresa}, {"c", QString(digito) + "__000000"}})
                .Money();
        };
        EXPECT_TRUE(classe("4").IsPositive());
        EXPECT_EQ(classe("4") - classe("3"), resultado);

        EXPECT_EQ(Soma("4_7_5_0510", empresa, kAnexo18), Soma("A_5_", empresa));
    }
}

// The figures read straight from the closed year's books are those that its statements give.
TEST_F(BalancoAnteriorTest, TheDirectComputationsGiveWhatTheStatementsGave) {
    const ApuracaoDoExercicioAnterior::Pedido pedido{.exercicioAnterior = demo::kClosedYear};
    TDmBalancoAnterior store(Dm(), progress);
    const auto linhas = [&](const QString& balanco, const QString& chaves) {
        return Lines("SELECT EMPRESA, TRIM(CONTABIL), VALOR FROM BALANCOANTERIOR WHERE BALANCO = "
                     "CAST(:balanco AS CHAR(15)) AND TRIM(CONTABIL) SIMILAR TO :chaves AND VALOR <> 0 "
                     "ORDER BY EMPRESA, CONTABIL",
                     {{"balanco", balanco}, {"chaves", chaves}});
    };
    const auto resultado = [&](int empresa) {
        return Scalar("SELECT SUM(IIF(CONTABIL LIKE '4%', VALOR, -VALOR)) FROM BALANCOANTERIOR WHERE BALANCO = "
                      "'ANEXO 15' AND EMPRESA = :e AND TRIM(CONTABIL) SIMILAR TO '[34][0-9]{2}000000' AND "
                      "TOTALIZADOR = 'N'",
                      {{"e", empresa}})
            .Money()
            .Rounded();
    };

    // Credit operations and an investment of the first ordinary kind, of the last kind and on the year's last day;
    // those of an opening kind, of the final closing and of the day after count in neither. Payments of a function
    // that the demo never pays for, on the year's first and last days and of the last kind before the year-end ones:
    // the year-end kind 33, the final closing and the day after are none.
    db::Connection& fechado = Db(demo::kClosedYear);
    for (const char* valores : {"'621200000', 3, '2019-01-02', 11, '21190011', NULL, NULL",
                                "'621200000', 33, '2019-12-31', 7, '21190011', NULL, NULL",
                                "'621200000', 2, '2019-05-10', 1000, '21190011', NULL, NULL",
                                "'621200000', 34, '2019-12-31', 1000, '21190011', NULL, NULL",
                                "'621200000', 4, '2020-01-01', 1000, '21190011', NULL, NULL",
                                "'622130400', 3, '2019-12-31', 5, NULL, '4.4.90.51.00', NULL",
                                "'622130400', 2, '2019-05-10', 1000, NULL, '4.4.90.51.00', NULL",
                                "'622130400', 4, '2019-01-01', 11, NULL, '3.3.90.39.00', '24'",
                                "'622130400', 32, '2019-12-31', 7, NULL, '3.3.90.39.00', '24'",
                                "'622130400', 33, '2019-12-31', 1000, NULL, '3.3.90.39.00', '24'",
                                "'622130400', 34, '2019-12-31', 1000, NULL, '3.3.90.39.00', '24'",
                                "'622130400', 4, '2020-01-01', 1000, NULL, '3.3.90.39.00', '24'"})
        fechado.Execute(QString("INSERT INTO CONDIA_TCE (BALCO, IE, DATAE, CREDI, CODRE, CDCATEC, CDFUNCAO, UG, DEBIT) "
                                "VALUES (%1, 1, 0)")
                            .arg(valores),
                        {});
    // So too a grant of kind 33 on the year's last day, and one of the final closing. One of 1 January is a grant of
    // the year in the statement, but not in the direct reading, which leaves that day to the opening.
    const QString concedida =
        fechado.Scalar("SELECT MIN(BALCO) FROM CONDIA_TCE WHERE BALCO LIKE '3512201%' AND UG = 1", {}).Text();
    ASSERT_FALSE(concedida.isEmpty());
    for (const char* valores : {"33, '2019-12-31', 13", "34, '2019-06-10', 1000", "4, '2019-01-01', 23"})
        fechado.Execute(QString("INSERT INTO CONDIA_TCE (BALCO, IE, DATAE, DEBIT, UG, CREDI) VALUES (:conta, %1, 1, 0)")
                            .arg(valores),
                        {{"conta", concedida}});
    // A change of kind 33 and one of the final closing; an opening cash entry of kind 2.
    const auto primeira = [&](const char* condicao) {
        return fechado
            .Scalar(QString("SELECT MIN(C.BALCO) FROM CONDIA_TCE C JOIN CONPLA_TCE P ON P.BALCO = C.BALCO WHERE "
                            "C.UG = 1 AND %1")
                        .arg(condicao),
                    {})
            .Text();
    };
    for (const auto& [conta, valores] :
         {std::pair(primeira("C.BALCO LIKE '311%'"), "33, '2019-12-31', 17"),
          std::pair(primeira("C.BALCO LIKE '311%'"), "34, '2019-12-31', 1000"),
          std::pair(primeira("C.BALCO LIKE '111%' AND C.IE = 1 AND P.IDENTIFICADOR_SUP_FINAN = 'F'"),
                    "2, '2019-01-01', 19")})
        fechado.Execute(QString("INSERT INTO CONDIA_TCE (BALCO, IE, DATAE, DEBIT, UG, CREDI) VALUES (:conta, %1, 1, 0)")
                            .arg(valores),
                        {{"conta", conta}});
    for (const QString& balanco : {kAnexo13, kAnexo13B, kAnexo15, kAnexo18})
        Apura(false, balanco);
    const QStringList porFonte = linhas(kAnexo13B, "[AB]_[0-9]+_%");
    ASSERT_GT(porFonte.size(), 5);
    const Currency doPrefeito = resultado(kPrefeitura);
    const QStringList qualitativas = linhas(kAnexo15, "999999999.%");
    ASSERT_GT(qualitativas.size(), 2);
    const QStringList caixa = linhas(kAnexo18, "4_7_5_0510");
    ASSERT_EQ(caixa.size(), Lines("SELECT 1 FROM BALANCOANTERIOR WHERE CONTABIL LIKE 'A_5_%' AND VALOR <> 0 "
                                  "GROUP BY EMPRESA")
                                .size());

    // The lines whose place is the same in the statement's layout and in the stored rows. The statement also takes
    // the pension fund's losses out of its extra-budget lines, which the direct reading does not, and counts the grant
    // of 1 January.
    const QString comuns = "1_1_1_00(21|22|34|35|36|51|52)|1_1_98_0063|1_2_5_0197|1_2_99_0196|4_7_5_0510";
    const auto comparaveis = [](QStringList fluxo) {
        fluxo.removeIf(
            [](const QString& linha) { return linha.startsWith(u"3|") || linha.startsWith(u"1|1_2_5_0197|"); });
        return fluxo;
    };
    const QStringList fluxo = comparaveis(linhas(kAnexo18, comuns));
    ASSERT_GT(fluxo.size(), 10);
    const Currency concedidas = Soma("1_2_5_0197", kPrefeitura, kAnexo18);
    ASSERT_TRUE(concedidas.IsPositive());
    const QStringList comunicacoes{"1|1_2_3_0081_24|18"};
    EXPECT_EQ(linhas(kAnexo18, "1_2_3_0081_24"), comunicacoes);
    Execute("UPDATE BALANCOANTERIOR SET VALOR = 0 WHERE BALANCO <> 'ANEXO 13'");
    store.CalcularAnexo13B(pedido);
    store.CalcularAnexo15(pedido);
    store.CalcularAnexo18(pedido);
    EXPECT_EQ(linhas(kAnexo13B, "[AB]_[0-9]+_%"), porFonte);
    EXPECT_EQ(resultado(kPrefeitura), doPrefeito);
    EXPECT_EQ(linhas(kAnexo15, "999999999.%"), qualitativas);
    EXPECT_EQ(linhas(kAnexo18, "4_7_5_0510"), caixa);
    EXPECT_EQ(comparaveis(linhas(kAnexo18, comuns)), fluxo);
    EXPECT_EQ(Soma("1_2_5_0197", kPrefeitura, kAnexo18), concedidas - 23_brl);
    EXPECT_EQ(linhas(kAnexo18, "1_2_3_0081_24"), comunicacoes);
    EXPECT_THAT(Lines("SELECT DESCRICAOCONTABIL FROM BALANCOANTERIOR WHERE EMPRESA = 1 AND CONTABIL = '1_2_3_0081_24'"),
                testing::ElementsAre("COMUNICAÇÕES"));

    // A second reading changes nothing; in the new classification the intragovernmental receipts are set to nothing.
    Execute("UPDATE BALANCOANTERIOR SET VALOR = 50 WHERE CONTABIL = '1_1_1_0060'");
    store.CalcularAnexo18(pedido);
    EXPECT_EQ(comparaveis(linhas(kAnexo18, comuns)), fluxo);
    EXPECT_THAT(Lines("SELECT DISTINCT DESCRICAOCONTABIL, VALOR FROM BALANCOANTERIOR WHERE CONTABIL = '1_1_1_0060'"),
                testing::ElementsAre("Intragovernamentais|0"));
}

// A carried investment is found by its commitment's number, which a suite may hold as padded CHAR.
TEST_F(BalancoAnteriorTest, ACarriedInvestmentIsFoundByItsPaddedNumber) {
    const auto investimentos = [&] {
        Execute("DELETE FROM BALANCOANTERIOR");
        TDmBalancoAnterior(Dm(), progress).CalcularAnexo15({.exercicioAnterior = demo::kClosedYear});
        return Soma("999999999.01_4.4", kPrefeitura, kAnexo15);
    };
    const Currency outros = investimentos();
    // Commitment 2107 of 2018 was carried and settled in 2019 for 14.039,22.
    db::Connection& fechado = Db(demo::kClosedYear);
    ASSERT_EQ(
        fechado.Execute("UPDATE DESPES SET CATEC_ANT = '4.4.90.51.00' WHERE NEMPG = 2107 AND ANO_RESTO = '2018'", {}),
        1);
    EXPECT_EQ(investimentos(), outros + 14'039.22_brl);
    fechado.Execute("UPDATE CONDIA_TCE SET NDOC = NDOC || '   ' WHERE NDOC IS NOT NULL", {});
    EXPECT_EQ(investimentos(), outros + 14'039.22_brl);
}

} // namespace
} // namespace statements
