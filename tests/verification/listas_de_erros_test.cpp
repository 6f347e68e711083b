#include "platform/values/number_text.h"
#include "tests/support/suite.h"
#include "verification/verificacoes_cadastro.h"

namespace verification {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kErroDosExtras = "*** ERRO ao efetuar a conferência dos empenhos extras ***";

class ListasDeErros : public test::SmallBooksTest {
protected:
    TVerificacoesCadastro Cadastro(bool planoPadrao = false) { return TVerificacoesCadastro(Dm(), "", planoPadrao); }
    QString Marca() { return Scalar("SELECT CORR_EXTRA FROM CADCLI").Text(); }
    void Configura(const QString& parametro, const QString& valor) {
        Execute("UPDATE OR INSERT INTO CONFIG_ZUVA (MODULO, PARAMETRO, VALOR) VALUES ('CONTAS', :p, :v)",
                {{"p", parametro}, {"v", valor}});
    }
    // A commitment of 2019, still open on the extra account 7001 of entity 1, carried into 2020 on sheet 7003,
    // while the account that continues 7001 in 2020 is 7002. Entity 2 continues its own 7001 on sheet 7000.
    void PlantaEmpenhoCarregado() {
        db::Connection& anterior = Db(2019);
        anterior.Execute("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO) VALUES (1, 7001, '218810')");
        anterior.Execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) VALUES (7001, 1, 'S', 7001, "
                         "'218810')");
        anterior.Execute("INSERT INTO DESPES (PKEMP, NEMPG, TPEM, FICHA, DATAE, VADEM, VAPAG, ANULA) VALUES (900001, "
                         "1, 'EX', 7001, '2019-06-01', 100, 0, 0)");
        Insert("EXTRA (EMPRESA, EXTRA, EXTRA_ANT, BALCO)", {{1, 7002, 7001, "218810"}, {2, 7004, 7001, "218810"}});
        Insert("DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO)",
               {{7000, 2, "S", 7004, "218810"}, {7002, 1, "S", 7002, "218810"}, {7003, 1, "S", 7003, "218810"}});
        Insert("DESPES (PKEMP, PKEMPE, NEMPG, TPEM, FICHA, DATAE, VADEM, VAPAG, ANULA)",
               {{900002, 900001, 2, "EX", 7003, QDate(2020, 1, 2), 100, 0, 0}});
    }
};

TEST_F(ListasDeErros, TheDemoBooksHoldNoErrorAndASecondCallChangesNothing) {
    const TVerificacoesCadastro cadastro = Cadastro(Dm().UsaMCASP());
    EXPECT_FALSE(cadastro.VERIFICA_SE_ATUALIZA_PLANO());
    EXPECT_THAT(cadastro.VERIFICACOES_COM_ERRO(), IsEmpty());
    EXPECT_THAT(cadastro.VERIFICACOES_DESCON_DETALHE(), IsEmpty());
    const QStringList antes = Lines("SELECT EXTRA, FONINDUSO, FONGRUPO, FONRO FROM EXTRA ORDER BY EMPRESA, EXTRA");
    EXPECT_THAT(cadastro.VERIFICACOES_COM_ERRO(), IsEmpty());
    EXPECT_THAT(cadastro.VERIFICACOES_DESCON_DETALHE(), IsEmpty());
    EXPECT_EQ(Lines("SELECT EXTRA, FONINDUSO, FONGRUPO, FONRO FROM EXTRA ORDER BY EMPRESA, EXTRA"), antes);
    EXPECT_TRUE(Scalar("SELECT CORR_EXTRA FROM CADCLI").IsNull());
}

// Each kind of chart is known by its marker accounts.
TEST_F(ListasDeErros, TheChartIsLoadedAgainWhenItsMarkersAreMissing) {
    EXPECT_FALSE(Cadastro().VERIFICA_SE_ATUALIZA_PLANO());
    EXPECT_FALSE(Cadastro(true).VERIFICA_SE_ATUALIZA_PLANO());
    Execute("UPDATE CONPLA_TCE SET IDENTIFICADOR_SUP_FINAN = 'P' WHERE BALCO LIKE '114111603%'");
    EXPECT_FALSE(Cadastro().VERIFICA_SE_ATUALIZA_PLANO());
    EXPECT_TRUE(Cadastro(true).VERIFICA_SE_ATUALIZA_PLANO());
    Execute("UPDATE CONPLA_TCE SET IDENTIFICADOR_SUP_FINAN = 'F' WHERE BALCO LIKE '114111603%'");

    const QString n2 = Scalar("SELECT FIRST 1 N2 FROM CONPLA_TCE WHERE BALCO = '113510801'").Text();
    Execute("UPDATE CONPLA_TCE SET N2 = NULL WHERE BALCO = '113510801'");
    EXPECT_TRUE(Cadastro().VERIFICA_SE_ATUALIZA_PLANO());
    Execute("UPDATE CONPLA_TCE SET N2 = :n2 WHERE BALCO = '113510801'", {{"n2", n2}});
    Execute("UPDATE CONPLA_TCE SET TIPO = 'S' WHERE BALCO LIKE '113510801%'");
    EXPECT_TRUE(Cadastro().VERIFICA_SE_ATUALIZA_PLANO());

    // RS in 2020 asks for one account; SP in 2020 for none.
    Execute("UPDATE CADCLI SET EST = 'RS'");
    EXPECT_TRUE(Cadastro().VERIFICA_SE_ATUALIZA_PLANO());
    Execute("UPDATE CADCLI SET EST = 'SP'");
    EXPECT_FALSE(Cadastro().VERIFICA_SE_ATUALIZA_PLANO());
    Execute("DELETE FROM CONPLA_TCE");
    EXPECT_TRUE(Cadastro().VERIFICA_SE_ATUALIZA_PLANO());
}

// The states whose probes set the answer, each before and after its marker is planted.
TEST_F(ListasDeErros, EachStateReadsItsOwnMarkers) {
    const std::tuple<const char*, const char*, bool, bool> casos[] = {
        // PE: an analytic account 237 without its indicator.
        {"PE", "INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('237', 'A')", false, true},
        // PB: the first analytic account without a group.
        {"PB", "UPDATE CONPLA_TCE SET GRUPO = NULL", false, true},
        // PA in 2020: an analytic account of 237 whose indicator is not P.
        {"PA", "UPDATE CONPLA_TCE SET IDENTIFICADOR_SUP_FINAN = 'F' WHERE BALCO LIKE '237%' AND TIPO = 'A'", false,
         true},
        // PR from 2016: the answer is whether a synthetic account of 33231 stands, as the demo's does.
        {"PR", "DELETE FROM CONPLA_TCE WHERE BALCO LIKE '33231%' AND TIPO = 'S'", true, false},
    };
    for (const auto& [uf, planta, antes, depois] : casos) {
        Execute(QString("UPDATE CADCLI SET EST = '%1'").arg(uf));
        Execute("UPDATE CONPLA_TCE SET IDENTIFICADOR_SUP_FINAN = 'P' WHERE BALCO LIKE '237%' AND TIPO = 'A'");
        EXPECT_EQ(Cadastro().VERIFICA_SE_ATUALIZA_PLANO(), antes) << uf;
        Execute(planta);
        EXPECT_EQ(Cadastro().VERIFICA_SE_ATUALIZA_PLANO(), depois) << uf;
    }
}

// PB's marker is the group of the analytic account of the lowest code, though the table hands over another first.
TEST_F(ListasDeErros, PBReadsTheGroupOfTheFirstAnalyticAccountByItsCode) {
    Execute("UPDATE CADCLI SET EST = 'PB'");
    EXPECT_FALSE(Cadastro().VERIFICA_SE_ATUALIZA_PLANO());
    Execute("INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('1', 'A')");
    ASSERT_FALSE(Scalar("SELECT FIRST 1 GRUPO FROM CONPLA_TCE WHERE TIPO = 'A'").Text().trimmed().isEmpty());
    EXPECT_TRUE(Cadastro().VERIFICA_SE_ATUALIZA_PLANO());
}

TEST_F(ListasDeErros, EachPlantedExecutionFaultGivesItsOwnLines) {
    const int empenho = Scalar("SELECT MIN(E.PKEMP) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                               "WHERE D.EXTRA = 'N' AND E.TPEM = 'OR'")
                            .Int();
    const QString numero = Scalar("SELECT NEMPG FROM DESPES WHERE PKEMP = :p", {{"p", empenho}}).Text();
    const QString valor = FormatMoney(Scalar("SELECT VADEM FROM DESPES WHERE PKEMP = :p", {{"p", empenho}}).Money());
    // The day before the year; then its first and last days, which are in it, and the day after.
    Execute("UPDATE DESPES SET DATAE = '2019-12-31' WHERE PKEMP = :p", {{"p", empenho}});
    const int ficha = Scalar("SELECT FICHA FROM DESPES WHERE PKEMP = :p", {{"p", empenho}}).Int();
    Insert("DESPES (PKEMP, NEMPG, TPEM, FICHA, DATAE, VADEM, VAPAG, ANULA, SUBEM)",
           {{990101, 990101, "OR", ficha, QDate(2020, 1, 1), 0, 0, 0, 0},
            {990102, 990102, "OR", ficha, QDate(2020, 12, 31), 0, 0, 0, 0},
            {990103, 990103, "OR", ficha, QDate(2021, 1, 1), 0, 0, 0, 0}});
    EXPECT_THAT(
        Cadastro().VERIFICACOES_COM_ERRO(),
        ElementsAre("", "ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!",
                    "SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do empenho!",
                    "Empenho Numero " + numero + "-OR no valor de " + valor + " !",
                    "Empenho Numero 990103-OR no valor de 0,00 !", "", "", "", ""));
    Execute("UPDATE DESPES SET DATAE = '2020-01-02' WHERE PKEMP = :p", {{"p", empenho}});
    Execute("DELETE FROM DESPES WHERE PKEMP > 990100");

    const int receita = Scalar("SELECT MIN(NLANC) FROM RECEIT").Int();
    const int receitaDaFicha = Scalar("SELECT FICHA FROM RECEIT WHERE NLANC = :n", {{"n", receita}}).Int();
    Execute("UPDATE RECEIT SET DTLAN = '2019-12-31' WHERE NLANC = :n", {{"n", receita}});
    Insert("RECEIT (NLANC, FICHA, DTLAN, VAREC)", {{990001, receitaDaFicha, QDate(2020, 1, 1), 0},
                                                   {990002, receitaDaFicha, QDate(2020, 12, 31), 0},
                                                   {990003, receitaDaFicha, QDate(2021, 1, 1), 0}});
    const QString foraDoExercicio =
        "Receita Numero %1 no dia %2! Não podem haver receitas efetuadas fora do exercício! Altere a data ou zere a "
        "receita!";
    EXPECT_THAT(Cadastro().VERIFICACOES_COM_ERRO(),
                ElementsAre(foraDoExercicio.arg(receita).arg("31/12/2019"),
                            foraDoExercicio.arg(990003).arg("01/01/2021"), "", "", ""));
    Execute("UPDATE RECEIT SET DTLAN = '2020-01-02' WHERE NLANC = :n", {{"n", receita}});
    Execute("DELETE FROM RECEIT WHERE NLANC > 990000");

    Execute("UPDATE DESPES SET TPEM = 'EX' WHERE PKEMP = :p", {{"p", empenho}});
    const QString entidade =
        Scalar("SELECT D.EMPRESA FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE E.PKEMP = :p", {{"p", empenho}})
            .Text();
    Insert("ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP)", {{990001, 77, 2, "S"}});
    EXPECT_THAT(
        Cadastro().VERIFICACOES_COM_ERRO(),
        ElementsAre("Os seguintes empenhos estão classificadas com fichas Orçamentárias e com o Tipo do Empenho "
                    "Extra-Orçamentário!!! ",
                    "Entre na tela de empenho e efetue a alteração ou reincorpore!!! ",
                    "Empenho n.º " + numero + " - Entidade: " + entidade,
                    "As seguintes Ordens de Pagamento estão pagas e não constam os empenhos!!! ",
                    "Entre na Ordem de Pagamento (tecla F10) e efetue a correção!!! ",
                    "Ordem de Pagamento n.º 77 - Entidade: 2"));
}

// Paid beyond what was committed and liquidated: both amounts to pay are negative.
TEST_F(ListasDeErros, ACommitmentPaidBeyondItsAmountIsListedTwice) {
    const int ficha = Scalar("SELECT MIN(FICHA) FROM DESDIS WHERE EXTRA = 'N'").Int();
    const QString entidade = Scalar("SELECT EMPRESA FROM DESDIS WHERE FICHA = :f", {{"f", ficha}}).Text();
    Insert("DESPES (PKEMP, NEMPG, TPEM, FICHA, DATAE, DTPAG, VADEM, VAPAG, ANULA, SUBEM)",
           {{990001, 9001, "OR", ficha, QDate(2020, 3, 1), QDate(2020, 3, 2), 100, 150, 0, 0}});
    EXPECT_THAT(
        Cadastro().VERIFICACOES_COM_ERRO(),
        ElementsAre("Inconsistência encontrada com o valor a pagar dos seguintes empenhos! Tire a situação do "
                    "empenho e verifique a possível solução!",
                    "EMPENHO:9001 A PAGAR:-50,00 A PAGAR PROCESSADO:-150,00 A PAGAR NÃO PROCESSADO: 100,00",
                    "Inconsistência encontrada com o valor a pagar processado dos seguintes empenhos! Tire a "
                    "situação do empenho e verifique a possível solução!",
                    "ENTIDADE:" + entidade + "->   EMPENHO:9001     VALOR A PAGAR PROCESSADO ESTÁ NEGATIVO:-150,00", "",
                    "", ""));
}

TEST_F(ListasDeErros, RoraimaListsTheAttributesThatDifferFromTheBudgetModule) {
    const int ficha = Scalar("SELECT MIN(FICHA) FROM DESDIS WHERE EXTRA = 'N'").Int();
    Execute("UPDATE DESORC SET FONGRUPO = '9', VINGRUPO = '999' WHERE FICHA = :f", {{"f", ficha}});
    Execute("UPDATE CADCLI SET EST = 'RR'");
    EXPECT_THAT(
        Cadastro().VERIFICACOES_COM_ERRO(),
        ElementsAre("As seguintes Fichas da Despesa estão com informações divergentes no módulo contas e no "
                    "módulo orçamento:",
                    QString("Ficha %1: \"Grupo\" da Fonte de Recurso, \"Grupo\" do Código de Aplicação.").arg(ficha)));
}

TEST_F(ListasDeErros, ACarriedCommitmentMovesToTheLineThatContinuesItsAccountWithinItsEntity) {
    PlantaEmpenhoCarregado();
    const TVerificacoesCadastro cadastro = Cadastro();
    EXPECT_THAT(cadastro.VERIFICACOES_COM_ERRO(), IsEmpty());
    EXPECT_EQ(Scalar("SELECT FICHA FROM DESPES WHERE PKEMP = 900002"), 7002);
    EXPECT_EQ(Marca(), "C");
    // Once done, it is not tried again, though the object read no marker when it was made.
    Execute("UPDATE DESPES SET FICHA = 7003 WHERE PKEMP = 900002");
    EXPECT_THAT(cadastro.VERIFICACOES_COM_ERRO(), IsEmpty());
    EXPECT_EQ(Scalar("SELECT FICHA FROM DESPES WHERE PKEMP = 900002"), 7003);
    EXPECT_EQ(Marca(), "C");
}

TEST_F(ListasDeErros, ARefusedRepairLeavesTheCommitmentsAndClearsTheMarker) {
    PlantaEmpenhoCarregado();
    Execute("CREATE EXCEPTION RECUSADO 'Alteração recusada'");
    Execute("CREATE TRIGGER RECUSA_FICHA FOR DESPES BEFORE UPDATE AS BEGIN EXCEPTION RECUSADO; END");
    EXPECT_THAT(Cadastro().VERIFICACOES_COM_ERRO(), ElementsAre(kErroDosExtras));
    EXPECT_EQ(Scalar("SELECT FICHA FROM DESPES WHERE PKEMP = 900002"), 7003);
    EXPECT_TRUE(Scalar("SELECT CORR_EXTRA FROM CADCLI").IsNull());
}

TEST_F(ListasDeErros, WithoutThePreviousYearNothingMovesAndTheMarkerIsCleared) {
    Execute("UPDATE CADCLI SET CORR_EXTRA = 'X'");
    QFile::remove(Folder().Path() + "/ARQ2019/ZUVA2019.FDB");
    EXPECT_THAT(Cadastro().VERIFICACOES_COM_ERRO(), IsEmpty());
    EXPECT_TRUE(Scalar("SELECT CORR_EXTRA FROM CADCLI").IsNull());
}

TEST_F(ListasDeErros, ExtraSheetsAreFilledFromTheirLinkedSheetsQuotesAndAll) {
    const int extra = Scalar("SELECT MIN(EXTRA) FROM EXTRA WHERE EXTRA IN (SELECT FICHA_EXTRA FROM RECDIS)").Int();
    Execute("UPDATE EXTRA SET FONGRUPO = NULL, FONINDUSO = NULL WHERE EXTRA = :x", {{"x", extra}});
    Execute("UPDATE RECDIS SET FONGRUPO = '1''' WHERE FICHA_EXTRA = :x", {{"x", extra}});
    const QStringList lista = Cadastro().VERIFICACOES_DESCON_DETALHE();
    EXPECT_THAT(Lines("SELECT FONGRUPO, FONINDUSO FROM EXTRA WHERE EXTRA = :x", {{"x", extra}}), ElementsAre("1'|0"));
    // The revenue sheet now differs from nothing, and the expense sheet of the account from its extra sheet.
    ASSERT_FALSE(lista.isEmpty());
    EXPECT_EQ(lista[0],
              "Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de despesa !!!");
}

TEST_F(ListasDeErros, EmptyAttributesAndDivergencesAreListedWithTheirAdvice) {
    const int receita = Scalar("SELECT MIN(FICHA) FROM RECDIS WHERE EXTRA = 'N'").Int();
    const QString entidade = Scalar("SELECT EMPRESA FROM RECDIS WHERE FICHA = :f", {{"f", receita}}).Text();
    Execute("UPDATE RECDIS SET FONINDUSO = NULL WHERE FICHA = :f", {{"f", receita}});
    const int despesa = Scalar("SELECT MIN(FICHA) FROM DESDIS WHERE FICHA >= 9000 AND FICHA_EXTRA IS NOT NULL").Int();
    const QString extra = Scalar("SELECT FICHA_EXTRA FROM DESDIS WHERE FICHA = :f", {{"f", despesa}}).Text();
    const QString daDespesa = Scalar("SELECT EMPRESA FROM DESDIS WHERE FICHA = :f", {{"f", despesa}}).Text();
    Execute("UPDATE DESDIS SET FONGRUPO = '2' WHERE FICHA = :f", {{"f", despesa}});
    EXPECT_THAT(
        Cadastro().VERIFICACOES_DESCON_DETALHE(),
        ElementsAre("As seguintes fichas de receita estão com a fonte iduso vazio !!!",
                    QString("Ficha n.º %1 --- Entidade: %2").arg(receita).arg(entidade),
                    "Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de "
                    "despesa !!!",
                    QString("Ficha Desp. n.º %1 --- Ficha Extra: %2 --- Entidade: %3  \r\nSolução Ficha Desp. "
                            "n° %1 - Verrifique, os dados do FONGRUPO da Ficha e da Ficha Extra, os mesmo estão "
                            "em desacordo. FONGRUPO Ficha: 2, Ficha Extra: 1\r\nInforme o FONRO nos dados da "
                            "Ficha, em: menu Despesa -> 5 - Fichas de Despesa -> 1 - Manutenção de Ficha \r\n")
                        .arg(despesa)
                        .arg(extra, daDespesa)));
}

// Two expense sheets on one extra sheet: the advice of each quotes its own values.
TEST_F(ListasDeErros, TheAdviceReadsTheNamedSheetAlone) {
    const int ficha = Scalar("SELECT MIN(FICHA) FROM DESDIS WHERE FICHA >= 9000 AND FICHA_EXTRA IS NOT NULL").Int();
    const QString extra = Scalar("SELECT FICHA_EXTRA FROM DESDIS WHERE FICHA = :f", {{"f", ficha}}).Text();
    const QString entidade = Scalar("SELECT EMPRESA FROM DESDIS WHERE FICHA = :f", {{"f", ficha}}).Text();
    Execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, "
            "VINGRUPO, VINCODIGO, FONTE_STN) SELECT 9990, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, FONINDUSO, '2', "
            "FONCODIGO, FONRO, VINGRUPO, VINCODIGO, FONTE_STN FROM DESDIS WHERE FICHA = :f",
            {{"f", ficha}});
    EXPECT_THAT(Cadastro().VERIFICACOES_DESCON_DETALHE(),
                ElementsAre("Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de "
                            "despesa !!!",
                            QString("Ficha Desp. n.º 9990 --- Ficha Extra: %1 --- Entidade: %2  \r\nSolução Ficha "
                                    "Desp. n° 9990 - Verrifique, os dados do FONGRUPO da Ficha e da Ficha Extra, os "
                                    "mesmo estão em desacordo. FONGRUPO Ficha: 2, Ficha Extra: 1\r\nInforme o FONRO "
                                    "nos dados da Ficha, em: menu Despesa -> 5 - Fichas de Despesa -> 1 - Manutenção "
                                    "de Ficha \r\n")
                                .arg(extra, entidade)));
}

TEST_F(ListasDeErros, TheSourceDetailIsCopiedOnlyWhereItIsMissing) {
    Configura("HABIL_FONRO", "S");
    const int extra = Scalar("SELECT MIN(EXTRA) FROM EXTRA WHERE EXTRA IN (SELECT FICHA_EXTRA FROM DESDIS WHERE "
                             "FICHA >= 9000) AND EXTRA IN (SELECT FICHA_EXTRA FROM RECDIS)")
                          .Int();
    Execute("UPDATE EXTRA SET FONRO = 110000 WHERE EXTRA = :x", {{"x", extra}});
    Insert("DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, FONRO)", {{9990, 1, "S", extra, 120000}});
    Cadastro().VERIFICACOES_DESCON_DETALHE();
    EXPECT_THAT(Lines("SELECT FONRO FROM RECDIS WHERE FICHA_EXTRA = :x", {{"x", extra}}), ElementsAre("110000"));
    EXPECT_THAT(Lines("SELECT FICHA, FONRO FROM DESDIS WHERE FICHA_EXTRA = :x ORDER BY FICHA", {{"x", extra}}),
                testing::Contains("9990|120000"));
    EXPECT_THAT(Lines("SELECT FONRO FROM DESDIS WHERE FICHA_EXTRA = :x AND FICHA <> 9990", {{"x", extra}}),
                testing::Each("110000"));
}

TEST_F(ListasDeErros, From2019SheetsAndAccountsNeedTheirNationalSource) {
    const int extra = Scalar("SELECT MIN(EXTRA) FROM EXTRA WHERE SUBSTRING(BALCO FROM 1 FOR 4) <> '3211'").Int();
    const QString entidade = Scalar("SELECT MIN(EMPRESA) FROM EXTRA WHERE EXTRA = :x", {{"x", extra}}).Text();
    Execute("UPDATE EXTRA SET FONTE_STN = ' ' WHERE EXTRA = :x", {{"x", extra}});
    const QStringList lista = Cadastro().VERIFICACOES_DESCON_DETALHE();
    EXPECT_THAT(lista, testing::IsSupersetOf({QString("As seguintes Fichas Extras estão com a Fonte STN vazia!!! "),
                                              QString("Extra n.º %1 --- Entidade: %2").arg(extra).arg(entidade)}));
}

} // namespace
} // namespace verification

namespace verification {
namespace {

struct Plantio {
    const char* uf;
    const char* sql; // on the first budget sheet, :f
    const char* tabela;
    const char* cabecalho;
};

// Each empty attribute of a budget sheet, and SP's forbidden link, under its own heading and no other.
const Plantio kPlantios[] = {
    {"MS", "UPDATE RECDIS SET FONGRUPO = NULL WHERE FICHA = :f", "RECDIS",
     "As seguintes fichas de receita estão com a fonte grupo vazio !!!"},
    {"MS", "UPDATE RECDIS SET FONCODIGO = '' WHERE FICHA = :f", "RECDIS",
     "As seguintes fichas de receita estão com a fonte código vazio !!!"},
    {"MS", "UPDATE RECDIS SET VINGRUPO = NULL WHERE FICHA = :f", "RECDIS",
     "As seguintes fichas de receita estão com a vínculo grupo vazio !!!"},
    {"MS", "UPDATE RECDIS SET VINCODIGO = ' ' WHERE FICHA = :f", "RECDIS",
     "As seguintes fichas de receita estão com a vínculo código vazio !!!"},
    {"SP", "UPDATE RECDIS SET VINGRUPO = '001', VINCODIGO = '001' WHERE FICHA = :f", "RECDIS",
     "As seguintes fichas de receita estão com a vínculo 001 001. Este vínculo é inválido para o AUDESP !!!"},
    {"MS", "UPDATE DESDIS SET FONINDUSO = NULL WHERE FICHA = :f", "DESDIS",
     "As seguintes fichas de despesa estão com a fonte iduso vazio !!!"},
    {"MS", "UPDATE DESDIS SET FONGRUPO = ' ' WHERE FICHA = :f", "DESDIS",
     "As seguintes fichas de despesa estão com a fonte grupo vazio !!!"},
    {"MS", "UPDATE DESDIS SET FONCODIGO = NULL WHERE FICHA = :f", "DESDIS",
     "As seguintes fichas de despesa estão com a fonte código vazio !!!"},
    {"MS", "UPDATE DESDIS SET VINGRUPO = '' WHERE FICHA = :f", "DESDIS",
     "As seguintes fichas de despesa estão com a vínculo grupo vazio !!!"},
    {"MS", "UPDATE DESDIS SET VINCODIGO = NULL WHERE FICHA = :f", "DESDIS",
     "As seguintes fichas de despesa estão com a vínculo código vazio !!!"},
    {"SP", "UPDATE DESDIS SET VINGRUPO = '001', VINCODIGO = '001' WHERE FICHA = :f", "DESDIS",
     "As seguintes fichas de despesa estão com a vínculo 001 001. Este vínculo é inválido para o AUDESP !!!"},
};

class FichaComFalta : public test::Suite, public testing::TestWithParam<Plantio> {
protected:
    FichaComFalta() : Suite(test::Books::Small) {}
};

TEST_P(FichaComFalta, GivesItsOwnSection) {
    const Plantio& plantio = GetParam();
    Dm();
    Execute(QString("UPDATE CADCLI SET EST = '%1'").arg(plantio.uf));
    const QString tabela = plantio.tabela;
    const int ficha = Scalar("SELECT MIN(FICHA) FROM " + tabela + " WHERE EXTRA = 'N'").Int();
    const QString entidade = Scalar("SELECT EMPRESA FROM " + tabela + " WHERE FICHA = :f", {{"f", ficha}}).Text();
    Execute(plantio.sql, {{"f", ficha}});
    EXPECT_THAT(TVerificacoesCadastro(Dm(), "", false).VERIFICACOES_DESCON_DETALHE(),
                ElementsAre(plantio.cabecalho, QString("Ficha n.º %1 --- Entidade: %2").arg(ficha).arg(entidade)));
}

INSTANTIATE_TEST_SUITE_P(Planted, FichaComFalta, testing::ValuesIn(kPlantios));

TEST_F(ListasDeErros, ARevenueSheetThatDiffersFromItsExtraSheetCarriesNoAdvice) {
    const int ficha = Scalar("SELECT MIN(FICHA) FROM RECDIS WHERE FICHA >= 9000 AND FICHA_EXTRA IS NOT NULL").Int();
    const QString extra = Scalar("SELECT FICHA_EXTRA FROM RECDIS WHERE FICHA = :f", {{"f", ficha}}).Text();
    const QString entidade = Scalar("SELECT EMPRESA FROM RECDIS WHERE FICHA = :f", {{"f", ficha}}).Text();
    Execute("UPDATE RECDIS SET VINCODIGO = '999' WHERE FICHA = :f", {{"f", ficha}});
    EXPECT_THAT(
        Cadastro().VERIFICACOES_DESCON_DETALHE(),
        ElementsAre(
            "Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de "
            "receita !!!",
            QString("Ficha Rec. n.º %1 --- Ficha Extra: %2 --- Entidade: %3  \r\n").arg(ficha).arg(extra, entidade)));
}

TEST_F(ListasDeErros, VariationControlAndExcludedCategoriesOfSaoPaulo2020) {
    const int receita = Scalar("SELECT MIN(A.FICHA) FROM RECDIS A JOIN RECORC B ON B.FICHA = A.FICHA").Int();
    const QString codre = Scalar("SELECT CODRE FROM RECORC WHERE FICHA = :f", {{"f", receita}}).Text();
    const QString daReceita = Scalar("SELECT EMPRESA FROM RECDIS WHERE FICHA = :f", {{"f", receita}}).Text();
    Execute("UPDATE RECORC SET CONTR_VARIACAO = 'X' WHERE FICHA = :f", {{"f", receita}});
    EXPECT_THAT(Cadastro().VERIFICACOES_COM_ERRO(),
                ElementsAre("As seguintes Fichas de Receita estão com o Controle de Variação divergente do Orçamento "
                            "com o Contas!!! ",
                            QString("Ficha n.º %1-%2 --- Entidade: %3").arg(receita).arg(codre, daReceita)));
    Execute("UPDATE RECORC SET CONTR_VARIACAO = (SELECT CONTR_VARIACAO FROM RECDIS WHERE FICHA = :f) WHERE FICHA = :f",
            {{"f", receita}});

    const int empenho = Scalar("SELECT MIN(E.PKEMP) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                               "JOIN TABCATEC T ON T.CATEGORIA = E.CATEGORIA AND T.GRUPO = E.GRUPO AND "
                               "T.MODALIDADE = E.MODALIDADE AND T.ELEMENTO = E.ELEMENTO AND T.DESDOBRO = E.DESDOBRO")
                            .Int();
    const QStringList campos =
        Lines("SELECT NEMPG, FICHA, CATEC FROM DESPES WHERE PKEMP = :p", {{"p", empenho}})[0].split('|');
    Execute("UPDATE TABCATEC SET EXCLUIDO = 'S' WHERE CATEC = :c", {{"c", campos[2]}});
    EXPECT_THAT(Cadastro().VERIFICACOES_COM_ERRO(), IsEmpty());
    Execute("UPDATE CADCLI SET EST = 'SP'");
    const QStringList lista = Cadastro().VERIFICACOES_COM_ERRO();
    ASSERT_FALSE(lista.isEmpty());
    EXPECT_EQ(lista[0], "Os Empenhos abaixo estão com Categoria Econômica inválida para o AUDESP!!! ");
    EXPECT_THAT(
        lista,
        testing::Contains(QString("Empenho n.º %1- Ficha: %2 --- Categoria: %3").arg(campos[0], campos[1], campos[2])));
}

} // namespace
} // namespace verification
