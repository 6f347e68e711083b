// Each planted fault in the demo books raises its own finding, and the computation keeps its promises when it
// cannot compute or fails half-way.

#include "platform/db/database_error.h"
#include "platform/values/number_text.h"
#include "statements/trial_balance/calculo.h"
#include "statements/trial_balance/vista.h"
#include "tests/support/suite.h"

namespace statements {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BalanceteComDefeito : public test::SmallBooksTest {
protected:
    bool Calcula(int mes, Escopo escopo = Escopo::Entidade, int entidade = 1) {
        return CalculaBalancete(Dm(), progress, {.mes = mes, .escopo = escopo, .entidade = entidade});
    }

    QStringList Relatorio(int mes, int entidade = 1) {
        QStringList relatorio;
        Visualizar(Dm(), progress, {.entidade = entidade, .mes = mes}, relatorio, erros);
        return relatorio;
    }

    int Linhas(int mes) { return Scalar("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = :mes", {{"mes", mes}}).Int(); }

    // Gives an account of the chart and of the stored periods the code that another chart gives it.
    void RenomeiaConta(const char* de, const char* para) {
        for (const char* tabela : {"CONPLA_TCE", "CONPLA_TCE_MES"})
            Execute(QString("UPDATE %1 SET BALCO = :para WHERE BALCO = :de").arg(tabela), {{"de", de}, {"para", para}});
    }

    RegistroDeErros erros;
};

struct Defeito {
    const char* nome;
    const char* sql;
    const char* achado;
    bool impeditivo;
};

const Defeito kDefeitos[] = {
    {"LancamentoDeUmLadoSo",
     "INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI) VALUES ('2020-03-10', '111110100', 1, 4, 10, 0)",
     "SOMATÓRIA DOS MOVIMENTOS DE CRÉDITOS E DÉBITO DEVEM SER IGUAIS VALOR ATUAL É: C->", false},
    {"ContaQueNaoPodeInverter",
     "INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI) "
     "SELECT '2020-03-10', '212510100', 1, 4, 100000000, 0 FROM RDB$DATABASE UNION ALL "
     "SELECT '2020-03-10', '361710701', 1, 4, 0, 100000000 FROM RDB$DATABASE",
     "47.4.1 - CONTAS IMPEDIDAS DE INVERTER SALDO (IMPEDITIVO)", true},
    {"ReceitaSemLancamento",
     "DELETE FROM CONDIA_TCE WHERE RECEIT = (SELECT MIN(R.NLANC) FROM RECEIT R INNER JOIN RECDIS D ON D.FICHA = "
     "R.FICHA WHERE D.EXTRA = 'N' AND D.EMPRESA = 1 AND R.DTLAN BETWEEN '2020-03-01' AND '2020-03-31')",
     "************* RECEITA ARRECADADA ->ERRO NO SALDO FINAL ******************", false},
    {"EmpenhoDeOutroAno",
     "UPDATE CONDIA_TCE SET ANO_DOC = 2019 WHERE SEQUENCIA = (SELECT MIN(SEQUENCIA) FROM CONDIA_TCE "
     "WHERE BALCO = '522920101' AND UG = 1)",
     "VALIDAÇÃO 47.4.21 (IMPEDITIVO)", true},
};

class DefeitoPlantado : public BalanceteComDefeito, public testing::WithParamInterface<Defeito> {};

TEST_P(DefeitoPlantado, RaisesItsOwnFinding) {
    ASSERT_TRUE(Calcula(3));
    EXPECT_THAT(Relatorio(3), IsEmpty());

    Execute(GetParam().sql);
    ASSERT_TRUE(Calcula(3));
    const QStringList relatorio = Relatorio(3);
    EXPECT_FALSE(relatorio.filter(GetParam().achado).isEmpty()) << relatorio.join('\n').toStdString();
    EXPECT_EQ(TemImpeditivo(relatorio), GetParam().impeditivo) << relatorio.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(, DefeitoPlantado, testing::ValuesIn(kDefeitos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The journal's side of the opening of the extra records: entries of 1 January on financial accounts of registered
// entities that are not incorporated in detail. Each planted entry but the first lies just outside one condition.
TEST_F(BalanceteComDefeito, TheOpeningOfTheExtraRecordsTakesTheJournalOfTheFirstDayOfTheRegisteredEntities) {
    Execute("UPDATE TABEMPRESA SET INCORPORADO_DETALHADO = 'S' WHERE EMPRESA = 2");
    ASSERT_TRUE(Calcula(3));
    ASSERT_THAT(Relatorio(3), IsEmpty());
    Execute(R"(
        INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, ISF, DEBIT, CREDI)
        SELECT '2020-01-01', '113810800', 1, 1, NULL, 0, 100 FROM RDB$DATABASE UNION ALL
        SELECT '2020-01-02', '113810800', 1, 4, NULL, 0, 1000 FROM RDB$DATABASE UNION ALL
        SELECT '2020-01-01', '113810800', 1, 1, 'P', 0, 7 FROM RDB$DATABASE UNION ALL
        SELECT '2020-01-01', '113810800', 2, 1, NULL, 0, 10000 FROM RDB$DATABASE UNION ALL
        SELECT '2020-01-01', '113810800', 99, 1, NULL, 0, 100000 FROM RDB$DATABASE)");
    ASSERT_TRUE(Calcula(3));
    const QStringList relatorio = Relatorio(3);
    const auto alerta = std::ranges::find_if(
        relatorio, [](const QString& linha) { return linha.startsWith(u"ALERTA: SALDOS INICIAIS DAS EXTRAS"); });
    ASSERT_GT(std::distance(alerta, relatorio.end()), 5) << relatorio.join('\n').toStdString();
    EXPECT_EQ(alerta[5], "DIFERENÇA = " + FormatMoney(Currency::FromInteger(-100)));
    EXPECT_EQ(relatorio.filter("CONTA: 113810800").size(), 1) << relatorio.join('\n').toStdString();
    EXPECT_TRUE(relatorio.filter("UG:2 ").isEmpty() && relatorio.filter("UG:99 ").isEmpty());
}

// Rules 47.4.21 and 47.4.22 list the entity's entries of their accounts that name another year, each rule its own
// by day, and none of another entity.
TEST_F(BalanceteComDefeito, CommitmentsOfAnotherYearAreListedByDayUnderTheRuleOfTheirAccount) {
    Execute(R"(
        INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI, NDOC, ANO_DOC)
        SELECT '2020-03-12', '622920102', 1, 4, 5, 0, 'B', 2019 FROM RDB$DATABASE UNION ALL
        SELECT '2020-03-11', '622920101', 1, 4, 0, 5, 'A', 2018 FROM RDB$DATABASE UNION ALL
        SELECT '2020-03-13', '522920101', 1, 4, 0, 0, 'E', 2019 FROM RDB$DATABASE UNION ALL
        SELECT '2020-03-10', '622920101', 2, 4, 0, 5, 'C', 2019 FROM RDB$DATABASE UNION ALL
        SELECT '2020-03-10', '622920102', 2, 4, 5, 0, 'D', 2019 FROM RDB$DATABASE)");
    ASSERT_TRUE(Calcula(3));
    const QString emissao =
        "ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 522920101-EMISSÃO "
        "DE EMPENHO: EMP N.";
    const QString emitido = "ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 622920101 E "
                            "622920102 -EMPENHO EMITIDO: EMP N.";
    const QStringList relatorio = Relatorio(3);
    const auto linhaCom = [&](const QString& texto) {
        return std::ranges::find_if(relatorio, [&](const QString& linha) { return linha.contains(texto); }) -
               relatorio.begin();
    };
    const auto regra21 = linhaCom("VALIDAÇÃO 47.4.21 (IMPEDITIVO)"),
               regra22 = linhaCom("VALIDAÇÃO 47.4.22 (IMPEDITIVO)");
    ASSERT_LT(regra22, relatorio.size()) << relatorio.join('\n').toStdString();
    EXPECT_EQ(linhaCom(emissao), regra21 + 1);
    EXPECT_EQ(linhaCom(emitido), regra22 + 1);
    EXPECT_THAT(relatorio.filter("EMP N."),
                ElementsAre(emissao + "E ANO_DOC:2019", emitido + "A ANO_DOC:2018", emitido + "B ANO_DOC:2019"));
}

TEST_F(BalanceteComDefeito, AnInvertedAccountIsAFinding) {
    Execute(kDefeitos[1].sql);
    ASSERT_TRUE(Calcula(3));
    Relatorio(3);
    Relatorio(3);
    // Two accounts, twice.
    ASSERT_EQ(erros.Erros().size(), 4U);
    EXPECT_EQ(erros.Erros()[3].ordem, 4);
    EXPECT_EQ(erros.Erros()[0].nerro, "47.4.1");
    EXPECT_EQ(erros.Erros()[0].tipo, "IMPEDITIVO");
    EXPECT_TRUE(erros.Erros()[0].erro.startsWith("->CONTA \"212510100-")) << erros.Erros()[0].erro.toStdString();
}

TEST_F(BalanceteComDefeito, AFailureLeavesTheStoredPeriodAsItWas) {
    ASSERT_TRUE(Calcula(3));
    const QStringList antes = Lines("SELECT * FROM CONPLA_TCE_MES WHERE MES = 3 ORDER BY BALCO, ISF");
    Execute(
        "INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI) VALUES ('2020-03-10', '111110100', 1, 4, 10, 0)");
    Execute("CREATE EXCEPTION RECUSADA 'Linha recusada'");
    Execute("CREATE TRIGGER RECUSA FOR CONPLA_TCE_MES BEFORE INSERT AS BEGIN "
            "IF (NEW.BALCO = '111110100') THEN EXCEPTION RECUSADA; END");
    EXPECT_THROW(Calcula(3), db::DatabaseError);
    EXPECT_EQ(Lines("SELECT * FROM CONPLA_TCE_MES WHERE MES = 3 ORDER BY BALCO, ISF"), antes);
}

TEST_F(BalanceteComDefeito, NothingComputedIsFalse) {
    ASSERT_TRUE(Calcula(13));
    ASSERT_GT(Linhas(13), 0);

    // Without a closing entry the year closes only when nothing remains committed.
    Execute("UPDATE CONDIA_TCE SET IE = 4 WHERE IE = 34");
    Execute(
        "INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI) VALUES ('2020-12-30', '821140000', 1, 4, 7, 0)");
    Execute(
        "INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI) VALUES ('2020-12-30', '821140000', 1, 4, 0, 8)");
    EXPECT_FALSE(Calcula(13));
    EXPECT_THAT(messages.Shown(),
                ElementsAre("Não foi encontrado nenhum lançamento de encerramento! Portanto não será possível "
                            "calcular o balancete!"));
    EXPECT_EQ(Linhas(13), 0);

    Execute("UPDATE CONPLA_TCE SET N1 = NULL WHERE BALCO = '111110100'");
    EXPECT_FALSE(Calcula(1));
    EXPECT_TRUE(messages.Shown().last().startsWith("É necessário atualizar o plano de contas!"));
}

TEST_F(BalanceteComDefeito, TheYearAsksWhetherTheClosingCounts) {
    EXPECT_EQ(ParametroDoMes(Db(), 1, 15, "MES15"), std::nullopt);
    messages.WillAnswer("Considerar os lançamentos de encerramento no relatório ?", false);
    ASSERT_TRUE(Calcula(15));
    EXPECT_EQ(ParametroDoMes(Db(), 1, 15, "MES15"), "32");
    const Value semEncerramento =
        Scalar("SELECT SALDO_FINAL FROM CONPLA_TCE_MES WHERE MES = 15 AND BALCO = '621200000'");

    messages.WillAnswer("Considerar os lançamentos de encerramento no relatório ?", true);
    ASSERT_TRUE(Calcula(15));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CONPLA_TCE_MES_CONFIG"), 1);
    EXPECT_EQ(ParametroDoMes(Db(), 1, 15, "MES15"), "34");
    EXPECT_NE(semEncerramento.Money(), Currency());
    EXPECT_EQ(Scalar("SELECT SALDO_FINAL FROM CONPLA_TCE_MES WHERE MES = 15 AND BALCO = '621200000'"), 0);
}

TEST_F(BalanceteComDefeito, TheConsolidatedBalanceWantsEveryEntityFirst) {
    messages.WillAnswer("As seguintes entidades não tiveram seus balancetes do mês 13 calculados", false);
    EXPECT_FALSE(Calcula(13, Escopo::Consolidado));
    EXPECT_TRUE(messages.Asked().first().contains("\n1-")) << messages.Asked().first().toStdString();
    EXPECT_EQ(Linhas(13), 0);
}

} // namespace
} // namespace statements

namespace statements {
namespace {

TEST_F(BalanceteComDefeito, SaoPauloChecksTheDetailOfTheCarriedCommitments) {
    Execute("UPDATE CADCLI SET EST = 'SP'");
    Start();
    Execute("UPDATE CONPLA_TCE SET ESPECIFIC = '(27) DOTACAO UTILIZADA' WHERE BALCO = '531200000'");
    Insert("CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI, UO, CDFUNCAO)",
           {{test::Day(15, 1), "531200000", 1, 4, 0, 100'000'000, "0201", "04"},
            {test::Day(15, 1), "111110100", 1, 4, 100'000'000, 0, Value(), Value()}});
    ASSERT_TRUE(Calcula(1));
    const QStringList relatorio = Relatorio(1);
    EXPECT_FALSE(relatorio.filter("->AS CONTAS DE RESTOS A PAGAR 5312xx/5317xx/5322xx/5327xx").isEmpty());
    const QStringList detalhe = relatorio.filter("->CONTA: 531200000; UG: 1; UO: 0201;");
    ASSERT_EQ(detalhe.size(), 1) << relatorio.join('\n').toStdString();
    EXPECT_TRUE(detalhe[0].contains("; FUNÇÃO: 04;"));
    const auto achados = std::ranges::count_if(erros.Erros(), [](const ErroDoBalancete& erro) {
        return erro.nerro == "47.4.1.a" && erro.tipo == "IMPEDITIVO";
    });
    EXPECT_EQ(achados, 1);

    // From February the detail is no longer checked, though the account stays inverted.
    Execute("UPDATE CONDIA_TCE SET DATAE = '2020-02-15' WHERE DATAE = '2020-01-15' AND UO = '0201'");
    ASSERT_TRUE(Calcula(2));
    const QStringList fevereiro = Relatorio(2);
    EXPECT_FALSE(fevereiro.filter("->AS CONTAS DE RESTOS A PAGAR").isEmpty());
    EXPECT_TRUE(fevereiro.filter("->CONTA: 531200000;").isEmpty());
}

} // namespace
} // namespace statements

#include "statements/trial_balance/filtros.h"

namespace statements {
namespace {

TEST_F(BalanceteComDefeito, EntriesOnMissingAccountsAreListed) {
    EXPECT_THAT(ContasInexistentesComLancamento(Db(), Escopo::Entidade, 1), IsEmpty());
    Insert("CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI, SEQUENCIA, DISCRI)",
           {{test::Day(10, 3), "999999999", 2, 4, 10, 0, 1900000000, "Sem conta"}});
    const QString linha =
        "CONTA N.º 999999999 NÃO CADASTRADA NO PLANO DE CONTAS (CONTROLE N.º 1900000000 - UG 2 -Sem conta";
    EXPECT_THAT(ContasInexistentesComLancamento(Db(), Escopo::Entidade, 1), IsEmpty());
    EXPECT_THAT(ContasInexistentesComLancamento(Db(), Escopo::Entidade, 2), ElementsAre(linha));
    EXPECT_THAT(ContasInexistentesComLancamento(Db(), Escopo::Consolidado, 1), ElementsAre(linha));
}

TEST_F(BalanceteComDefeito, TheFilterOfTheStoredRows) {
    ASSERT_TRUE(Calcula(3, Escopo::Entidades));
    ASSERT_TRUE(Calcula(3, Escopo::Consolidado));
    const auto conta = [&](const FiltroDoBalancete& filtro) {
        return Db()
            .Scalar(db::Sql("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = 3 AND :filtro",
                            {{"filtro", RetornaFiltro(Db(), filtro)}}))
            .Int();
    };
    const auto linhas = [&](const QString& condicao) {
        return Scalar("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = 3 AND " + condicao).Int();
    };
    EXPECT_EQ(conta({.escopo = Escopo::Entidade, .ug = 2}), linhas("UG = 2"));
    EXPECT_EQ(conta({.escopo = Escopo::Consolidado}), linhas("UG = 0"));
    EXPECT_EQ(conta({.escopo = Escopo::Consolidado, .mostraEntidades = true, .grupo = 1}),
              linhas("UG IN (0, 1, 4, 5)"));
    EXPECT_EQ(conta({.escopo = Escopo::Entidade, .ug = 1, .contas = "2131;2188", .isf = "F"}),
              linhas("UG = 1 AND (BALCO STARTING WITH '2131' OR BALCO STARTING WITH '2188') AND ISF = 'F'"));
    EXPECT_EQ(conta({.escopo = Escopo::Entidade, .ug = 1, .natureza = "Orçamentário"}),
              linhas("UG = 1 AND (BALCO STARTING WITH '5' OR BALCO STARTING WITH '6')"));
    EXPECT_GT(linhas("UG = 1 AND (BALCO STARTING WITH '5' OR BALCO STARTING WITH '6')"), 0);
}

} // namespace
} // namespace statements

#include "statements/trial_balance/mesmo_codigo.h"

namespace statements {
namespace {

TEST_F(BalanceteComDefeito, SaoPaulosGeneralBalanceJoinsTheEntitiesOfOneCourtCode) {
    ASSERT_TRUE(Calcula(3, Escopo::Entidades));
    const QString porConta = "SELECT BALCO, ISF, SUM(SALDO_INICIAL), SUM(DEBIT), SUM(CREDI), SUM(SALDO_FINAL) "
                             "FROM CONPLA_TCE_MES WHERE MES = 3 AND %1 GROUP BY 1, 2 ORDER BY 1, 2";
    const QStringList juntas = Lines(porConta.arg("UG IN (1, 4)"));
    const QStringList daCamara = Lines(porConta.arg("UG = 2"));
    EXPECT_EQ(VerificaMesmoCodigoAudesp(Dm(), 4, Escopo::Entidade), std::nullopt);

    Execute("UPDATE CADCLI SET EST = 'SP', ADP_TIPOBALANC = 'G', EMPRESA = 1");
    Execute("UPDATE TABEMPRESA SET CODAUDESP = IIF(EMPRESA IN (1, 4), 71, 70 + EMPRESA)");
    Start();
    EXPECT_EQ(VerificaMesmoCodigoAudesp(Dm(), 4, Escopo::Consolidado), std::nullopt);
    EXPECT_EQ(VerificaMesmoCodigoAudesp(Dm(), 2, Escopo::Entidade), std::nullopt);
    const std::optional<MesmoCodigoAudesp> modo = VerificaMesmoCodigoAudesp(Dm(), 4, Escopo::Entidade);
    ASSERT_TRUE(modo);
    EXPECT_EQ(modo->entidadeDoCliente, 1);

    ASSERT_TRUE(CalculaBalancete(Dm(), progress, {.mes = 3, .entidade = 4, .mesmoCodigoAudesp = true}));
    EXPECT_EQ(Lines(porConta.arg("UG = 1")), juntas);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = 3 AND UG = 4"), 0);
    EXPECT_EQ(Lines(porConta.arg("UG = 2")), daCamara);

    QStringList relatorio;
    const VistaDoBalancete vista =
        Visualizar(Dm(), progress, {.entidade = 4, .mes = 3, .mesmoCodigo = modo}, relatorio, erros).value();
    EXPECT_FALSE(vista.linhas.empty());
    EXPECT_TRUE(std::ranges::all_of(vista.linhas, [](const LinhaDoBalancete& linha) { return linha.ug == 1; }));
}

} // namespace
} // namespace statements

namespace statements {
namespace {

TEST_F(BalanceteComDefeito, SaoPauloListsTheCommitmentsBehindADifferenceInTheCarriedOnes) {
    Execute("UPDATE CADCLI SET EST = 'SP'");
    Start();
    ASSERT_TRUE(Calcula(1));
    EXPECT_TRUE(Relatorio(1).filter("*ALERTA: OS SEGUINTES EMPENHOS").isEmpty());

    const QString empenho = Lines(R"(
        SELECT FIRST 1 E.NEMPG || '/' || E.ANO_RESTO FROM DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA
        WHERE D.RPROC = 'S' AND D.EMPRESA = 1 AND E.ANO_RESTO < 2020 AND E.PKEMPA IS NULL ORDER BY E.PKEMP)")
                                .value(0);
    ASSERT_FALSE(empenho.isEmpty());
    Execute("UPDATE DESPES SET VADEM = VADEM + 100 WHERE NEMPG || '/' || ANO_RESTO = :empenho AND PKEMPA IS NULL",
            {{"empenho", empenho}});
    const QStringList relatorio = Relatorio(1);
    EXPECT_FALSE(relatorio.filter("RESTOS A PAGAR PROCESSADOS ->ERRO NO SALDO FINAL").isEmpty());
    EXPECT_FALSE(
        relatorio.filter("*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR PROCESSADO EM 01.01.2020").isEmpty())
        << relatorio.join('\n').toStdString();
    EXPECT_FALSE(relatorio.filter("-RESTOS A PAGAR PROCESSADO\" EMPENHO:" + empenho).isEmpty());

    // A failure of these lists is told before it ends the run.
    Execute("ALTER TABLE DESPES DROP ANO_RESTO");
    EXPECT_THROW(Relatorio(1), db::DatabaseError);
    ASSERT_FALSE(messages.Shown().isEmpty());
    EXPECT_TRUE(messages.Shown().last().startsWith("O seguinte erro ocorreu:"))
        << messages.Shown().last().toStdString();
}

TEST_F(BalanceteComDefeito, TocantinsComparesTheFinancialAssetsWithTheControlAccounts) {
    Execute("UPDATE CADCLI SET EST = 'TO'");
    Start();
    Execute(kDefeitos[0].sql);
    ASSERT_TRUE(Calcula(3));
    const QStringList relatorio = Relatorio(3);
    ASSERT_FALSE(relatorio.filter("(ERRO: REGRA SICAP BV12 DE CONFERENCIA DE SALDOS)").isEmpty())
        << relatorio.join('\n').toStdString();
    const Currency ativo = Scalar(R"(
        SELECT SUM(A.SALDO_FINAL) FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO
        WHERE A.MES = 3 AND A.UG = 1 AND B.TIPO = 'A' AND A.BALCO STARTING WITH '1' AND A.ISF = 'F')")
                               .Money();
    EXPECT_TRUE(relatorio.contains("ATIVO(1XXX \"F\") = " + FormatMoney(ativo)));
}

TEST_F(BalanceteComDefeito, SaoPauloComparesTheExtraRecordsWithTheirOrigin) {
    Execute("UPDATE CADCLI SET EST = 'SP'");
    Start();
    ASSERT_TRUE(Calcula(12));
    const QString extra =
        Scalar("SELECT FIRST 1 EXTRA FROM EXTRA WHERE EMPRESA = 1 AND BALCO_TCE LIKE '2188_01%' ORDER BY EXTRA").Text();
    ASSERT_FALSE(extra.isEmpty());
    Execute("UPDATE EXTRA SET SALDO = COALESCE(SALDO, 0) + 5 WHERE EMPRESA = 1 AND EXTRA = :extra", {{"extra", extra}});
    QStringList semAnalise;
    Visualizar(Dm(), progress, {.entidade = 1, .mes = 12}, semAnalise, erros);
    EXPECT_TRUE(semAnalise.filter("Fichas Extras com divergências").isEmpty());
    QStringList relatorio;
    Visualizar(Dm(), progress, {.entidade = 1, .mes = 12, .analiseOrigemExtra = true}, relatorio, erros);
    EXPECT_FALSE(relatorio.filter("A Ficha Extra " + extra + "/1 possui saldo final de").isEmpty())
        << relatorio.join('\n').toStdString();
}

} // namespace
} // namespace statements

namespace statements {
namespace {

// A check of the diary against the accounting module: the year and state of the books, an account of the chart
// renamed after the computation (how an older chart names it), the planted credit, and what the finding must read.
struct DiarioContraModulo {
    const char* nome;
    const char* estado;
    int ano;
    std::pair<const char*, const char*> renomeia; // Empty when the chart stays.
    const char* creditada;                        // Receives a credit of 1.234,56 in March against the cash.
    const char* titulo;
    const char* contasDoDiario; // The court's accounts of the check, on CONPLA_TCE_MES A and CONPLA_TCE B.
    bool absoluto;
    const char* noDiario;
    const char* obs;
};

// clang-format off
const DiarioContraModulo kDiarioContraModulo[] = {
    {"RestosProcessados", "MS", 2020, {}, "632100000",
     "************* RESTOS A PAGAR PROCESSADOS ->ERRO NO SALDO FINAL ******************",
     "A.BALCO STARTING WITH '63210000' OR A.BALCO STARTING WITH '632700'", false,
     "-> SALDO FINAL NO MÊS 03 DE RP PROCESSADO DIÁRIO => ",
     "OBS: Tire o relatório de situação dos restos a pagar em 31.03.2020 no módulo contas e confronte com o saldo final "
     "da conta 632000000 do balancete do Mês 03"},
    {"RestosNaoProcessados", "MS", 2020, {}, "631100000",
     "************* RESTOS A PAGAR NÃO PROCESSADOS -> ERRO NO SALDO FINAL ******************",
     "A.BALCO STARTING WITH '631100' OR A.BALCO STARTING WITH '631200' OR A.BALCO STARTING WITH '631300' "
     "OR A.BALCO STARTING WITH '631700'", false,
     "-> SALDO FINAL  NO MÊS 03 DE RP NÃO PROCESSADO DIÁRIO => ",
     "OBS: Tire o relatório de situação dos restos a pagar da ficha de RP não processado em 31.03.2020 no módulo "
     "contas e confronte com o saldo final da conta 631100000/63120000 /63130000 /63170000 do balancete do 03"},
    {"RestosNaoProcessadosAte2013", "MS", 2013, {}, "631300000",
     "************* RESTOS A PAGAR NÃO PROCESSADOS -> ERRO NO SALDO FINAL ******************",
     "A.BALCO STARTING WITH '631100' OR A.BALCO STARTING WITH '631200' OR A.BALCO STARTING WITH '631300' "
     "OR A.BALCO STARTING WITH '631700'", false,
     "-> SALDO FINAL  NO MÊS 03 DE RP NÃO PROCESSADO DIÁRIO => ",
     "OBS: Tire o relatório de situação dos restos a pagar da ficha de RP não processado em 31.03.2013 no módulo "
     "contas e confronte com o saldo final da conta 631100000/63130000 /63170000 do balancete do 03"},
    {"ReceitaArrecadada", "MS", 2020, {}, "621200000",
     "************* RECEITA ARRECADADA ->ERRO NO SALDO FINAL ******************",
     "B.TIPO = 'A' AND (A.BALCO STARTING WITH '6212' OR A.BALCO STARTING WITH '6213')", true,
     "-> SALDO FINAL NO MÊS 03 DE RECEITAS NO DIÁRIO => ",
     "OBS: Tire o Balancete da Receita em 31.03.2020 no módulo contas e confronte com o saldo final da conta "
     "621200000 do balancete de verificação do díario no Mês 03"},
    {"Liquidacoes", "MS", 2020, {}, "622920103",
     "************* LIQUIDAÇÕES -> ERRO NO SALDO FINAL ******************",
     "A.BALCO STARTING WITH '622920103' OR A.BALCO STARTING WITH '622920104'", true,
     "-> SALDO FINAL NO MÊS 03 DE LIQUIDAÇÕES NO DIÁRIO => ",
     "OBS: Tire o Balancete da Despesa em 31.03.2020 no módulo contas e confronte o valor liquidado com o saldo final "
     "das contas 622920103 e 622920104 do balancete de verificação do díario no Mês 03"},
    {"LiquidacoesAte2014", "MS", 2014, {"622920103", "622910300"}, "622920103",
     "************* LIQUIDAÇÕES -> ERRO NO SALDO FINAL ******************",
     "A.BALCO STARTING WITH '622910300'", true,
     "-> SALDO FINAL NO MÊS 03 DE LIQUIDAÇÕES NO DIÁRIO => ",
     "OBS: Tire o Balancete da Despesa em 31.03.2014 no módulo contas e confronte o valor liquidado com o saldo final "
     "da conta 622910300 do balancete de verificação do díario no Mês 03"},
    {"PagamentosDeSP", "SP", 2020, {"622920104", "896190000"}, "622920104",
     "************* PAGAMENTOS ORÇAMENTÁRIOS -> ERRO NO SALDO FINAL ******************",
     "A.BALCO STARTING WITH '8961200' OR A.BALCO STARTING WITH '8961900'", true,
     "-> SALDO FINAL NO MÊS 03 DE PAGAMENTOS NO DIÁRIO => ",
     "OBS: Tire o Balancete da Despesa em 31.03.2020 no módulo contas e confronte o valor PAGO ORÇAMENTÁRIO com o "
     "saldo final da conta 896120000 do balancete de verificação do díario no Mês 03"},
    {"PagamentosDeSPAte2017", "SP", 2017, {"622920104", "891120000"}, "622920104",
     "************* PAGAMENTOS ORÇAMENTÁRIOS -> ERRO NO SALDO FINAL ******************",
     "A.BALCO STARTING WITH '8911200' OR A.BALCO STARTING WITH '8911900'", true,
     "-> SALDO FINAL NO MÊS 03 DE PAGAMENTOS NO DIÁRIO => ",
     "OBS: Tire o Balancete da Despesa em 31.03.2017 no módulo contas e confronte o valor PAGO ORÇAMENTÁRIO com o "
     "saldo final da conta 891120000 do balancete de verificação do díario no Mês 03"},
};
// clang-format on

class DiarioContraOModulo : public BalanceteComDefeito, public testing::WithParamInterface<DiarioContraModulo> {};

TEST_P(DiarioContraOModulo, NamesItsAccountsAndSumsThem) {
    const DiarioContraModulo& caso = GetParam();
    Execute("UPDATE CADCLI SET EST = :uf", {{"uf", caso.estado}});
    Start();
    Insert("CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI)",
           {{test::Day(10, 3), caso.creditada, 1, 4, 0, Currency::FromCents(123456)},
            {test::Day(10, 3), "111110100", 1, 4, Currency::FromCents(123456), 0}});
    ASSERT_TRUE(Calcula(3));
    if (caso.renomeia.first)
        RenomeiaConta(caso.renomeia.first, caso.renomeia.second);
    Execute("UPDATE CADCLI SET MEXER = :ano", {{"ano", caso.ano}});
    Start();
    Currency diario = -Scalar(QString(R"(
        SELECT COALESCE(SUM(A.SALDO_FINAL), 0) FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO
        WHERE A.MES = 3 AND A.UG = 1 AND (%1))")
                                  .arg(caso.contasDoDiario))
                           .Money();
    ASSERT_FALSE(diario.IsZero());
    if (caso.absoluto)
        diario = diario.Abs();

    const QStringList relatorio = Relatorio(3);
    const qsizetype titulo = relatorio.indexOf(QString(caso.titulo));
    ASSERT_GE(titulo, 0) << relatorio.join('\n').toStdString();
    ASSERT_LT(titulo + 6, relatorio.size());
    EXPECT_EQ(relatorio[titulo + 2], caso.noDiario + FormatMoney(diario));
    EXPECT_EQ(relatorio[titulo + 5], caso.obs);
    EXPECT_EQ(relatorio[titulo + 6], " ");
    if (caso.ano == 2020 && !caso.renomeia.first) {
        EXPECT_EQ(relatorio[titulo + 4], "-> DIFERENÇA = 1.234,56");
    }
}

INSTANTIATE_TEST_SUITE_P(, DiarioContraOModulo, testing::ValuesIn(kDiarioContraModulo),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace statements

namespace statements {
namespace {

// The financial assets against the control accounts, in each state and form of the chart that has the rule.
struct ControleDoAtivo {
    const char* estado;
    int ano;
    const char* renomeia; // What the books' 721100000 is called in that chart; null when it stays.
    const char* controle; // The court's accounts of each side, on CONPLA_TCE_MES A.
    const char* empenhado;
    const char* cabecalho;
    const char* formula;
    int asteriscos;
};

// clang-format off
const ControleDoAtivo kControlesDoAtivo[] = {
    {"MT", 2020, "72112000000", "A.BALCO IN ('72111000000', '72112000000', '72113000000')",
     "A.BALCO STARTING WITH '82114'",
     "****************************** (ERRO: REGRA APLIC CON43 DE CONFERENCIA DE SALDOS) ****************************",
     "(72111000000 + 72112000000 + 72113000000) MENOS (82114000000)  = ", 108},
    {"MT", 2015, "72111030000", "A.BALCO IN ('72111010000', '72111020000', '72111030000')",
     "A.BALCO STARTING WITH '82114'",
     "****************************** (ERRO: REGRA APLIC CON43 DE CONFERENCIA DE SALDOS) ****************************",
     "(72111010000 + 72111020000 + 72111030000) MENOS (82114000000)  = ", 108},
    {"TO", 2020, nullptr, "A.BALCO STARTING WITH '7211'",
     "A.BALCO STARTING WITH '82114' OR A.BALCO STARTING WITH '82115'",
     "****************************** (ERRO: REGRA SICAP BV12 DE CONFERENCIA DE SALDOS) ****************************",
     "(7211XXXXXX) MENOS (82114XXXXXX + 82115XXXXXX)  = ", 109},
};
// clang-format on

TEST_F(BalanceteComDefeito, MatoGrossoAndTocantinsCompareTheFinancialAssetsInTheirCharts) {
    // Only a debit: the financial assets no longer match anything.
    Execute(kDefeitos[0].sql);
    ASSERT_TRUE(Calcula(3));
    for (const ControleDoAtivo& caso : kControlesDoAtivo) {
        SCOPED_TRACE(caso.formula);
        if (caso.renomeia) {
            for (const char* tabela : {"CONPLA_TCE", "CONPLA_TCE_MES"})
                Execute(QString("UPDATE %1 SET BALCO = :para WHERE BALCO STARTING WITH '7211'").arg(tabela),
                        {{"para", caso.renomeia}});
        }
        Execute("UPDATE CADCLI SET EST = :uf, MEXER = :ano", {{"uf", caso.estado}, {"ano", caso.ano}});
        Start();
        const auto soma = [&](const QString& contas) {
            return Scalar(R"(
                SELECT COALESCE(SUM(A.SALDO_FINAL), 0) FROM CONPLA_TCE_MES A
                INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO
                WHERE A.MES = 3 AND A.UG = 1 AND ()" +
                          contas + ")")
                .Money();
        };
        const Currency controle = soma(caso.controle);
        ASSERT_FALSE(controle.IsZero());
        const Currency empenhado = -soma(caso.empenhado);
        const Currency ativo = soma("B.TIPO = 'A' AND A.BALCO STARTING WITH '1' AND A.ISF = 'F'");

        const QStringList relatorio = Relatorio(3);
        const qsizetype cabecalho = relatorio.indexOf(QString(caso.cabecalho));
        ASSERT_GE(cabecalho, 1) << relatorio.join('\n').toStdString();
        ASSERT_LT(cabecalho + 8, relatorio.size());
        EXPECT_EQ(relatorio[cabecalho - 1], "");
        EXPECT_EQ(relatorio[cabecalho + 4], "ATIVO(1XXX \"F\") = " + FormatMoney(ativo));
        EXPECT_EQ(relatorio[cabecalho + 5], caso.formula + FormatMoney(controle - empenhado));
        EXPECT_EQ(relatorio[cabecalho + 6], "DIFERENÇA = " + FormatMoney(ativo - (controle - empenhado)));
        EXPECT_EQ(relatorio[cabecalho + 7], QString(caso.asteriscos, u'*'));
    }
}

// A list of São Paulo's commitments behind a difference in the carried ones, and the entry it must show.
struct ListaDeRestos {
    int asteriscos;
    const char* alerta;
    const char* diferente;
    const char* empenho;
    const char* valores;
    int tracos;
};

// clang-format off
const ListaDeRestos kListasDeRestos[] = {
    {67, "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR PROCESSADO EM 01.01.2020",
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63210000!*",
     "->CONTA \"63210000\"-RESTOS A PAGAR PROCESSADO\" EMPENHO:2103/2018",
     "  SALDO A PAGAR PROCESSADO NO \"DIARIO\": 13.928,02  NO \"CONTAS\"-> PROC: 14.028,02 ", 74},
    {67, "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR PROCESSADO EM 01.01.2020",
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63210000!*",
     "->CONTA \"63210000\"-RESTOS A PAGAR PROCESSADO\" EMPENHO:2103/2018",
     "  SALDO A PAGAR PROCESSADO NO \"DIARIO\": 13.928,02  NO \"CONTAS\"-> PROC: 14.028,02 ", 74},
    {94, "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR NÃO PROCESSADO EM 01.01.2020",
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63110000/63120000/63130000/63170000!*",
     "->CONTA \"63130000/63110000/63170000\"-RESTOS A PAGAR NÃO PROCESSADO\" EMPENHO:2109/2018",
     "  SALDO A PAGAR NÃO PROCESSADO NO \"DIARIO\": 11.405,33  NO \"CONTAS\"-> NÃO PROC: 11.505,33 ", 94},
    {67, "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR NÃO PROCESSADO EM 01.01.2020",
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63110000/63120000/63130000!*",
     "->CONTA \"631100000/63130000\"/63170000\"-RESTOS A PAGAR NÃO PROCESSADO\" EMPENHO:2109/2018",
     "  SALDO A PAGAR NÃO PROCESSADO NO \"DIARIO\": 11.405,33  NO \"CONTAS\"-> PROC: 11.505,33 ", 74},
    {67, "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR TOTAL EM 01.01.2020",
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO !*", "->RESTOS A PAGAR EMPENHO:2103/2018",
     "  SALDO A PAGAR NO \"DIARIO\": 13.928,02  NO \"CONTAS\"-> : 14.028,02 ", 74},
    {67, "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR TOTAL EM 01.01.2020",
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO !*", "->RESTOS A PAGAR EMPENHO:2103/2018",
     "  SALDO A PAGAR NO \"DIARIO\": 13.928,02  NO \"CONTAS\"-> : 14.028,02 ", 74},
};
// clang-format on

TEST_F(BalanceteComDefeito, SaoPaulosListsOfTheCarriedCommitmentsEachReadTheirAccounts) {
    Execute("UPDATE CADCLI SET EST = 'SP'");
    Start();
    // The opening by document of a processed commitment of 13.928,02 and an unprocessed one of 11.405,33, whose
    // amounts the accounting module then raises by 100,00.
    Insert("CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI, NDOC, ANO_DOC)",
           {{test::Day(1, 1), "632100000", 1, 1, 0, Currency::FromCents(1392802), "2103", 2018},
            {test::Day(1, 1), "532200000", 1, 1, Currency::FromCents(1392802), 0, "2103", 2018},
            {test::Day(1, 1), "631100000", 1, 1, 0, Currency::FromCents(1140533), "2109", 2018}});
    Execute("UPDATE DESPES SET VADEM = VADEM + 100 WHERE NEMPG IN (2103, 2109) AND ANO_RESTO = 2018");
    ASSERT_TRUE(Calcula(1));
    const QStringList relatorio = Relatorio(1);

    qsizetype desde = 0;
    for (const ListaDeRestos& lista : kListasDeRestos) {
        SCOPED_TRACE(lista.empenho);
        const QString asteriscos(lista.asteriscos, u'*');
        qsizetype cabecalho = desde;
        while (cabecalho + 3 < relatorio.size() &&
               !(relatorio[cabecalho] == asteriscos && relatorio[cabecalho + 1] == QString(lista.alerta) &&
                 relatorio[cabecalho + 2] == QString(lista.diferente) && relatorio[cabecalho + 3] == asteriscos))
            ++cabecalho;
        ASSERT_LT(cabecalho + 3, relatorio.size()) << relatorio.join('\n').toStdString();
        EXPECT_EQ(relatorio.mid(cabecalho - 2, 2), QStringList({"", ""}));
        qsizetype empenho = cabecalho + 4;
        while (empenho + 2 < relatorio.size() && relatorio[empenho] != QString(lista.empenho) &&
               relatorio[empenho].startsWith(u"->"))
            empenho += 3;
        ASSERT_EQ(relatorio.value(empenho), QString(lista.empenho)) << relatorio.join('\n').toStdString();
        EXPECT_EQ(relatorio[empenho + 1], QString(lista.valores));
        EXPECT_EQ(relatorio[empenho + 2], QString(lista.tracos, u'-'));
        desde = empenho + 3;
    }
}

} // namespace
} // namespace statements

namespace statements {
namespace {

// Retentions paid through extra records against their control account, in São Paulo and in Mato Grosso's chart.
struct Retencao {
    const char* estado;
    std::pair<const char*, const char*> renomeia; // Empty when the chart stays.
    const char* conta;                            // Whose balance the rule finds without a match; %1 below.
    const char* cabecalho;
    std::vector<const char*> linhas;
};

// clang-format off
const Retencao kRetencoes[] = {
    {"SP", {}, "218810100", "47.4.52 (IMPEDITIVO)",
     {"O saldo final dos Códigos Contábeis 2188_01xx e 895510000 devem ser iguais.",
      "->218810100,218820100 => SALDO_FINAL=%1",
      "->895510000 => SALDO_FINAL=0,00",
      "->DIFERENÇA = %1",
      "OBS: Verifique se a movimentação contábil das contas 2188_01xx se são correspondentes a movimentação da 8955xx.",
      " "}},
    {"MT", {"821130200", "82113020000"}, "82113020000", "************************ VALIDAÇÃO APLIC: DES 36-05 (IMPEDITIVO) **************************",
     {"-> MOVIMENTO DE SALDO_FINAL DAS SEGUINTES CONTAS 82113020000 DEVEM SER IGUAIS AO SALDO_FINAL DAS SEGUINTES CONTAS 89551000000",
      "->82113020000 => SALDO_FINAL=%1",
      "->89551000000 => SALDO_FINAL=0,00",
      "->DIFERENÇA = %1",
      " "}},
};
// clang-format on

TEST_F(BalanceteComDefeito, RetentionsPaidThroughExtraRecordsMatchTheirControl) {
    Execute("INSERT INTO CONFIG_ZUVA (MODULO, PARAMETRO, VALOR) VALUES ('CONTAS', 'PAG_RET_EXTRA', 'S')");
    ASSERT_TRUE(Calcula(3));
    for (const Retencao& caso : kRetencoes) {
        SCOPED_TRACE(caso.estado);
        if (caso.renomeia.first)
            RenomeiaConta(caso.renomeia.first, caso.renomeia.second);
        Execute("UPDATE CADCLI SET EST = :uf", {{"uf", caso.estado}});
        Start();
        const Currency saldo =
            Scalar("SELECT SUM(SALDO_FINAL) FROM CONPLA_TCE_MES WHERE MES = 3 AND UG = 1 AND BALCO = :conta",
                   {{"conta", caso.conta}})
                .Money()
                .Abs();
        ASSERT_FALSE(saldo.IsZero());
        QStringList esperadas;
        for (const char* linha : caso.linhas)
            esperadas << QString(linha).replace("%1", FormatMoney(saldo));

        const QStringList relatorio = Relatorio(3);
        const qsizetype cabecalho = relatorio.indexOf(QString(caso.cabecalho));
        ASSERT_GE(cabecalho, 0) << relatorio.join('\n').toStdString();
        EXPECT_EQ(relatorio.mid(cabecalho + 1, esperadas.size()), esperadas);
    }
}

} // namespace
} // namespace statements
