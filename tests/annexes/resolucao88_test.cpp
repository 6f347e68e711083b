#include "annexes/resolucao88/resolucao88.h"

#include "annexes/resolucao88/empenhos.h"
#include "annexes/resolucao88/exercicios.h"
#include "demo/events.h"
#include "platform/db/row.h"
#include "tests/annexes/support.h"
#include "tests/support/pages.h"

#include <QRegularExpression>

namespace annexes {
namespace {

using namespace annexes::test;

class Resolucao88Test : public ::test::SmallBooksTest {
protected:
    Contexto Dezembro() { return ContextoDe(Dm(), EscolhasDoMes(12)); }
    // Binds the first two contracts to the first process, which becomes of the kind `coluna` says.
    QStringList VinculaContratos(const char* coluna) {
        const QString numlic = Lines("SELECT FIRST 1 NUMLIC FROM CADLIC ORDER BY NUMLIC").first();
        Execute(QString("UPDATE CADLIC SET %1 = 'S' WHERE NUMLIC = :n").arg(coluna), {{"n", numlic.toInt()}});
        const QStringList contratos = Lines("SELECT FIRST 2 CODIGO FROM CONTRATOS ORDER BY CODIGO");
        for (const QString& contrato : contratos)
            Execute("UPDATE CONTRATOS SET NUMLIC = :n WHERE CODIGO = :c", {{"n", numlic.toInt()}, {"c", contrato}});
        return contratos;
    }
};

// An adhesion contract's last updated value is its value with every amendment; any other contract is not found.
TEST_F(Resolucao88Test, SubAnnexIIFollowsTheAdhesionContractThroughItsAmendments) {
    const QString contrato = VinculaContratos("CARONA").first();
    Execute("INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN, DATAABERTURA, DATAENCERRAMENTO, VALOR) "
            "VALUES (:c, '00077/20', '2020-05-02', '2020-05-01', '2020-12-31', 1000)",
            {{"c", contrato}});
    Execute("INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN, DATAABERTURA, DATAENCERRAMENTO, VALOR) "
            "VALUES (:c, '00078/20', '2020-08-02', '2020-08-01', '2020-12-31', 250.50)",
            {{"c", contrato}});
    const SubanexoII subanexo = CarregaSubanexoII(Dm(), contrato);
    ASSERT_EQ(subanexo.contrato.RowCount(), 1);
    ASSERT_GE(subanexo.aditivos.RowCount(), 2);
    EXPECT_EQ(subanexo.aditivos[subanexo.aditivos.RowCount() - 1].Money("VALOR_ATUAL"),
              Scalar("SELECT MAX(B.VALCON) + SUM(COALESCE(A.VALOR, 0)) FROM CONTRATOSADITAMENTO A "
                     "JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO WHERE A.CONTRATO = :c",
                     {{"c", contrato}}));

    ASSERT_TRUE(ImprimeSubanexoII(Dm(), Dezembro(), contrato));
    EXPECT_TRUE(::test::Prints(printed.Last(), "EXECUÇÃO FINAL DO CONTRATO DE ADESÃO (A CORPORATIVO)"));
    EXPECT_TRUE(::test::Prints(printed.Last(), "00078/20"));
    // The day of the print is the program's, not the machine's.
    EXPECT_TRUE(::test::Prints(printed.Last(), "DATA: 15/02/2021"));

    const QString outro = Lines("SELECT FIRST 1 CODIGO FROM CONTRATOS WHERE NUMLIC IS NULL ORDER BY CODIGO").first();
    ImprimeSubanexoIIDaSelecao(Dm(), Dezembro(), {{"EdContratoDe", outro}});
    EXPECT_TRUE(messages.Shown().back().contains("não é um Contrato de Adesão"));
}

// A public call's contracts, with what each executed; a process that is no public call is not found.
TEST_F(Resolucao88Test, SubAnnexIIIBListsThePublicCallsContracts) {
    const QStringList contratos = VinculaContratos("CHAMADAPUB");
    const QStringList chamadas = Lines("SELECT PROCLIC FROM CADLIC WHERE CHAMADAPUB = 'S' ORDER BY NUMLIC");
    const SubanexoIIIB subanexo = CarregaSubanexoIIIB(Dm(), chamadas.first());
    ASSERT_FALSE(subanexo.credenciamento.IsEmpty());
    ASSERT_EQ(subanexo.credenciados.RowCount(), 2);
    // The term runs from the homologation, in months or in days; of any other kind it has no end.
    const QDate homologacao = subanexo.credenciamento[0].Date("VIGENCIA_INICIAL");
    EXPECT_EQ(subanexo.credenciamento[0].Date("VIGENCIA_FINAL"), homologacao.addMonths(12));
    const struct {
        const char* tipo;
        QDate fim;
    } prazos[] = {{"D", homologacao.addDays(12)}, {"A", QDate()}};
    for (const auto& prazo : prazos) {
        Execute("UPDATE CADLIC SET PRAZOEXTP = :t WHERE PROCLIC = :p", {{"t", prazo.tipo}, {"p", chamadas.first()}});
        EXPECT_EQ(CarregaSubanexoIIIB(Dm(), chamadas.first()).credenciamento[0].Date("VIGENCIA_FINAL"), prazo.fim)
            << prazo.tipo;
    }
    Currency executado;
    for (const Row& credenciado : subanexo.credenciados)
        executado += credenciado.Money("EXECUTADO");
    EXPECT_EQ(executado, Scalar("SELECT SUM(COALESCE(LIQUIDADOANT, 0) + COALESCE(LIQUIDADO, 0)) FROM CONTRATOS "
                                "WHERE CODIGO IN (:a, :b)",
                                {{"a", contratos[0]}, {"b", contratos[1]}}));
    ASSERT_TRUE(ImprimeSubanexoIIIB(Dm(), Dezembro(), chamadas.first()));
    EXPECT_TRUE(::test::Prints(printed.Last(), "EXECUÇÃO GLOBAL DO CREDENCIAMENTO"));
    EXPECT_FALSE(ImprimeSubanexoIIIB(Dm(), Dezembro(), "O'BRIEN"));
}

// The credentialed split into the former and the new ones; a section without rows prints nothing, heading included.
TEST_F(Resolucao88Test, SubAnnexIVListsTheNewCredentialedApart) {
    const QStringList contratos = VinculaContratos("CHAMADAPUB");
    const int numlic = Lines("SELECT FIRST 1 NUMLIC FROM CADLIC ORDER BY NUMLIC").first().toInt();
    const Table credenciados = CarregaCredenciados(Dm(), numlic);
    ASSERT_EQ(credenciados.RowCount(), 2);
    ASSERT_TRUE(ImprimeSubanexoIV(Dm(), Dezembro(), credenciados, {}));
    EXPECT_TRUE(::test::Prints(printed.Last(), "RELAÇÃO ATUALIZADA DOS CREDENCIADOS"));
    EXPECT_FALSE(::test::Prints(printed.Last(), "NOVOS CREDENCIADOS"));
    ImprimeSubanexoIVDaSelecao(Dm(), Dezembro(), {{"NUMLIC", QString::number(numlic)}, {"Novos", contratos[1]}});
    EXPECT_TRUE(::test::Prints(printed.Last(), "NOVOS CREDENCIADOS"));
    EXPECT_TRUE(::test::Prints(printed.Last(), contratos[1]));
    EXPECT_FALSE(ImprimeSubanexoIV(Dm(), Dezembro(), CarregaCredenciados(Dm(), -1), {}));
}

// A contract's commitments, invoices and payments enter its totals once each, also when a liquidation has two invoices.
TEST_F(Resolucao88Test, SubAnnexICountsEachInvoiceAndPaymentOnce) {
    const QStringList contratos = Lines(R"(
        SELECT FIRST 1 B.CONTRATO FROM DESPES B JOIN DESSUB E ON E.PKEMP = B.PKEMP
        JOIN SUBORD S ON S.PKEMP = E.PKEMP AND S.NUMSUB = E.NUMSUB JOIN ORDPAG P ON P.ORDPG = S.ORDPG
        JOIN NOTA C ON C.PKEMP = B.PKEMP WHERE B.CONTRATO IS NOT NULL AND P.COMP = 'S' ORDER BY B.CONTRATO)");
    ASSERT_FALSE(contratos.isEmpty());
    const QString contrato = contratos.first();
    // A second invoice on a liquidation that has one.
    Execute(R"(INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, DTLAN, VALOR)
               SELECT FIRST 1 C.PKEMP, C.NUMSUB, '99999', C.DTLAN, 1 FROM NOTA C JOIN DESPES B ON B.PKEMP = C.PKEMP
               WHERE B.CONTRATO = :c)",
            {{"c", contrato}});
    const Table linhas = CarregaSubanexoI(Dm(), {.contrato = contrato});
    ASSERT_FALSE(linhas.IsEmpty());
    const auto soma = [&](const char* campo) {
        Currency total;
        for (const Row& linha : linhas)
            total += linha.Money(campo);
        return total;
    };
    const QString doContrato = " FROM DESPES B WHERE B.CONTRATO = :c AND B.VADEM <> 0 AND B.DATAE <= '2020-12-31'";
    EXPECT_EQ(soma("T_EMPENHO"), Scalar("SELECT SUM(B.VADEM)" + doContrato, {{"c", contrato}}));
    EXPECT_EQ(soma("T_NF"), Scalar("SELECT SUM(C.VALOR) FROM NOTA C WHERE C.PKEMP IN (SELECT B.PKEMP" + doContrato +
                                       ") AND C.NUMSUB IN (SELECT L.NUMSUB FROM VIEWLIQ L WHERE L.PKEMP = C.PKEMP)",
                                   {{"c", contrato}}));
    EXPECT_EQ(soma("T_OP"), Scalar("SELECT SUM(E.VAPAG) FROM DESSUB E JOIN SUBORD S ON S.PKEMP = E.PKEMP AND "
                                   "S.NUMSUB = E.NUMSUB JOIN ORDPAG P ON P.ORDPG = S.ORDPG AND P.COMP = 'S' "
                                   "WHERE E.PKEMP IN (SELECT B.PKEMP" +
                                       doContrato + ")",
                                   {{"c", contrato}}));

    ImprimeSubanexoIDaSelecao(Dm(), Dezembro(),
                              {{"Contrato", contrato.left(4).toInt() == 0
                                                ? contrato
                                                : QString::number(contrato.left(4).toInt()) + "/" + contrato.mid(5)}});
    EXPECT_TRUE(
        ::test::Prints(printed.Last(), "SUBANEXO I - DEMONSTRATIVO/PLANILHA DOS CONTRATOS - RESOLUÇÃO 88/2018"));
    // Without the period's end the signers sign on the program's day.
    EXPECT_TRUE(::test::Prints(printed.Last(), "15 de Fevereiro de 2021"));
    ImprimeSubanexoIDaSelecao(Dm(), Dezembro(), {{"Contrato", "    /  "}});
    EXPECT_TRUE(messages.Shown().back().startsWith("Pelo menos um dos filtros"));
    EXPECT_EQ(PrimeiroExercicioDoSubanexoI(Dm(), {.contrato = "O'B"}), 2000);
    EXPECT_EQ(PrimeiroExercicioDoSubanexoI(Dm(), {.de = QDate(1990, 1, 1)}), 2000);
}

// A public call's contract: sub-annexes I and IX give the same commitment, invoice and payment totals; sub-annex
// III-C follows the same commitments as a price registration.
TEST_F(Resolucao88Test, SubAnnexesIAndIXAgreeAndIIICFollowsTheCommitments) {
    const QString contrato = Lines(R"(
        SELECT FIRST 1 B.CONTRATO FROM DESPES B JOIN DESSUB E ON E.PKEMP = B.PKEMP
        JOIN SUBORD S ON S.PKEMP = E.PKEMP AND S.NUMSUB = E.NUMSUB JOIN ORDPAG P ON P.ORDPG = S.ORDPG
        JOIN NOTA C ON C.PKEMP = B.PKEMP WHERE B.CONTRATO IS NOT NULL AND P.COMP = 'S' ORDER BY B.CONTRATO)")
                                 .first();
    const int numlic = Lines("SELECT FIRST 1 NUMLIC FROM CADLIC ORDER BY NUMLIC").first().toInt();
    const QString proclic = Lines("SELECT FIRST 1 PROCLIC FROM CADLIC ORDER BY NUMLIC").first();
    Execute("UPDATE CADLIC SET CHAMADAPUB = 'S', REGISTROPRECO = 'S' WHERE NUMLIC = :n", {{"n", numlic}});
    Execute("UPDATE DESPES SET NUMLIC = :n WHERE CONTRATO = :c", {{"n", numlic}, {"c", contrato}});
    // An annulment dated on its commitment's day keeps its value.
    Execute(R"(INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, TPEM, FICHA, DATAE, VADEM, VAPAG, ANULA, SUBEM, SUBEMPENHADO,
                                   CONTRATO, NUMLIC, CODIF)
               SELECT FIRST 1 990010, PKEMP, NEMPG, 'AN', FICHA, DATAE, -100, 0, 0, 0, 0, CONTRATO, NUMLIC, CODIF
               FROM DESPES WHERE CONTRATO = :c AND VADEM > 0 ORDER BY PKEMP)",
            {{"c", contrato}});

    const auto soma = [](const Table& linhas, const char* campo) {
        Currency total;
        for (const Row& linha : linhas)
            total += linha.Money(campo);
        return total;
    };
    const Table i = CarregaSubanexoI(Dm(), {.contrato = contrato});
    const Table ix = CarregaSubanexoIX(Dm(), proclic);
    ASSERT_FALSE(ix.IsEmpty());
    EXPECT_EQ(soma(ix, "VALOR_EMPENHO"), soma(i, "T_EMPENHO"));
    EXPECT_EQ(soma(ix, "VALOR_EMPENHO"),
              Scalar("SELECT SUM(VADEM) FROM DESPES WHERE CONTRATO = :c AND VADEM <> 0", {{"c", contrato}}));
    EXPECT_EQ(soma(ix, "T_NOTA"), soma(i, "T_NF"));
    EXPECT_EQ(soma(ix, "T_PAGO"), soma(i, "T_OP"));
    EXPECT_EQ(PrimeiroExercicioDoProcesso("000012/19"), 2019);

    const Table iiic = CarregaSubanexoIIIC(Dm(), proclic, 0);
    ASSERT_FALSE(iiic.IsEmpty());
    EXPECT_EQ(soma(iiic, "EXECUTADO"), Scalar("SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES A ON A.PKEMP = L.PKEMP "
                                              "WHERE A.CONTRATO = :c AND A.VADEM > 0",
                                              {{"c", contrato}}));
    EXPECT_TRUE(iiic[0].Text("DOCUMENTO").startsWith("CONTRATO "));
    ASSERT_TRUE(ImprimeSubanexoIIIC(Dm(), Dezembro(), proclic, 0));
    EXPECT_TRUE(::test::Prints(printed.Last(), "EXECUÇÃO GLOBAL DO REGISTRO DE PREÇO"));
    ImprimeSubanexoIX(Dm(), Dezembro(), proclic);
    EXPECT_TRUE(::test::Prints(printed.Last(), "EXECUÇÃO FINANCEIRA DE TERMO DE CREDENCIAMENTO"));
}

// Years without books are skipped without a word, from 2000 on; a failure on books that exist stops the reading.
TEST_F(Resolucao88Test, EachExerciseWithBooksIsReadAndAFailureIsNotSwallowed) {
    std::vector<int> lidos;
    LePorExercicio(
        Dm(), 1900, [](int) { return db::Sql("SELECT MEXER FROM CADCLI"); },
        [&](int ano, const db::Row& linha) {
            lidos.push_back(ano);
            EXPECT_EQ(linha.Int("MEXER"), ano);
        });
    EXPECT_EQ(lidos, (std::vector<int>{2019, 2020}));
    EXPECT_ANY_THROW(LePorExercicio(
        Dm(), 2019, [](int) { return db::Sql("SELECT NAO_EXISTE FROM CADCLI"); }, [](int, const db::Row&) {}));
}

// A supplier's CNPJ or CPF kept as bare digits prints punctuated, in the credentialed lists and under the advance's
// holder; what the lists hand to the dialogs stays as kept.
TEST_F(Resolucao88Test, SuppliersBareDocumentsPrintPunctuated) {
    const QStringList contratos = VinculaContratos("CHAMADAPUB");
    Execute("UPDATE DESFOR SET INSMF = '11222333000181' WHERE CODIF = (SELECT CODIF FROM CONTRATOS WHERE CODIGO = :c)",
            {{"c", contratos[0]}});
    const QString numlic = Lines("SELECT FIRST 1 NUMLIC FROM CADLIC ORDER BY NUMLIC").first();
    const Table credenciados = CarregaCredenciados(Dm(), numlic.toInt());
    ASSERT_TRUE(ImprimeSubanexoIV(Dm(), Dezembro(), credenciados, {}));
    EXPECT_TRUE(::test::Prints(printed.Last(), "11.222.333/0001-81"));
    EXPECT_TRUE(
        std::ranges::any_of(credenciados, [](const Row& r) { return r.Text("DOCUMENTO") == "11222333000181"; }));
    const QString chamada = Lines("SELECT PROCLIC FROM CADLIC WHERE NUMLIC = :n", {{"n", numlic.toInt()}}).first();
    ASSERT_TRUE(ImprimeSubanexoIIIB(Dm(), Dezembro(), chamada));
    EXPECT_TRUE(::test::Prints(printed.Last(), "11.222.333/0001-81"));

    const QString pkemp = Lines(R"(
        SELECT FIRST 1 A.PKEMP FROM DESPES A JOIN DESSUB E ON E.PKEMP = A.PKEMP
        JOIN SUBORD F ON F.PKEMP = E.PKEMP AND F.NUMSUB = E.NUMSUB
        WHERE A.TPEM = 'AD' AND F.COMP = 'S' ORDER BY A.PKEMP)")
                              .first();
    Execute("UPDATE DESFOR SET INSMF = '11144477735' WHERE CODIF = (SELECT CODIF FROM DESPES WHERE PKEMP = :p)",
            {{"p", pkemp.toInt()}});
    ASSERT_TRUE(ImprimeSubanexoVIII(Dm(), Dezembro(), pkemp.toInt()));
    EXPECT_TRUE(::test::Prints(printed.Last(), "CPF 111.444.777-35"));
}

// A paid advance prints with its documents; with no commitment chosen every paid advance prints, each over its own
// documents and cheques, and a key that is no number finds nothing.
TEST_F(Resolucao88Test, SubAnnexVIIIPrintsTheChosenAdvanceOrEveryOne) {
    const QStringList adiantamentos = Lines(R"(
        SELECT A.PKEMP FROM DESPES A JOIN DESSUB E ON E.PKEMP = A.PKEMP
        JOIN SUBORD F ON F.PKEMP = E.PKEMP AND F.NUMSUB = E.NUMSUB
        WHERE A.TPEM = 'AD' AND F.COMP = 'S' GROUP BY A.PKEMP ORDER BY A.PKEMP)");
    ASSERT_GE(adiantamentos.size(), 2);
    const int pkemp = adiantamentos.last().toInt();
    const SubanexoVIII subanexo = CarregaSubanexoVIII(Dm(), pkemp);
    ASSERT_EQ(subanexo.adiantamento.RowCount(), 1);
    EXPECT_EQ(subanexo.adiantamento[0].Int("PKEMP"), pkemp);
    for (const Row& documento : subanexo.documentos)
        EXPECT_EQ(documento.Int("PKEMP"), pkemp);
    ImprimeSubanexoVIIIDaSelecao(Dm(), Dezembro(), {{"PKEMP", QString::number(pkemp)}});
    EXPECT_TRUE(::test::Prints(printed.Last(), "RELATÓRIO DE EXECUÇÃO FINANCEIRA DE SUPRIMENTO DE FUNDOS"));

    // Two advances with a cheque each, told apart by their numbers.
    const auto cheque = [&](int adiantamento) {
        return Scalar("SELECT FIRST 1 C.CHEQN FROM CHEQORD C JOIN SUBORD S ON S.ORDPG = C.ORDPG WHERE S.PKEMP = :p "
                      "ORDER BY C.CHEQN",
                      {{"p", adiantamento}})
            .Text();
    };
    const int primeiro = adiantamentos.first().toInt();
    Execute("UPDATE CHEQORD SET CHEQN = '701701' WHERE ORDPG IN (SELECT ORDPG FROM SUBORD WHERE PKEMP = :p)",
            {{"p", primeiro}});
    Execute("UPDATE CHEQORD SET CHEQN = '802802' WHERE ORDPG IN (SELECT ORDPG FROM SUBORD WHERE PKEMP = :p)",
            {{"p", pkemp}});
    ASSERT_EQ(cheque(primeiro), "701701");
    ASSERT_EQ(cheque(pkemp), "802802");
    const size_t impressos = printed.documents.size();
    ImprimeSubanexoVIIIDaSelecao(Dm(), Dezembro(), {{"PKEMP", ""}});
    ASSERT_EQ(printed.documents.size(), impressos + 1);
    QStringList listados;
    for (const Row& adiantamento : CarregaSubanexoVIII(Dm(), std::nullopt).adiantamento)
        listados << adiantamento.Text("PKEMP");
    listados.sort();
    QStringList esperados = adiantamentos;
    esperados.sort();
    EXPECT_EQ(listados, esperados);
    // Each advance's block runs from its number to the next one's, and holds its own cheque only.
    const QString texto = ::test::BodyLines(printed.Last()).join('\n');
    const auto bloco = [&](int adiantamento) {
        const QString numero = Scalar("SELECT NEMPG FROM DESPES WHERE PKEMP = :p", {{"p", adiantamento}}).Text();
        const qsizetype inicio = texto.indexOf("Nº DO ADIANTAMENTO " + numero + " ");
        EXPECT_GE(inicio, 0) << numero.toStdString();
        const qsizetype fim = texto.indexOf("Nº DO ADIANTAMENTO ", inicio + 1);
        return texto.mid(inicio, fim < 0 ? -1 : fim - inicio);
    };
    EXPECT_EQ(texto.count("Nº DO ADIANTAMENTO "), adiantamentos.size());
    EXPECT_TRUE(bloco(primeiro).contains("701701"));
    EXPECT_FALSE(bloco(primeiro).contains("802802"));
    EXPECT_TRUE(bloco(pkemp).contains("802802"));
    EXPECT_FALSE(bloco(pkemp).contains("701701"));

    ImprimeSubanexoVIIIDaSelecao(Dm(), Dezembro(), {{"PKEMP", "x"}});
    EXPECT_EQ(messages.Shown().back(), "Nada encontrado");
    EXPECT_EQ(printed.documents.size(), impressos + 1);
}

// A choice that finds nothing is told in a plain message, under the program's title.
TEST_F(Resolucao88Test, WhatFindsNothingIsToldUnderTheProgramsTitle) {
    const struct {
        void (*imprime)(TDM&, const Contexto&, const Selecao&);
        Selecao selecao;
        const char* mensagem;
    } casos[] = {
        {ImprimeSubanexoIIDaSelecao,
         {{"EdContratoDe", "9999/99"}},
         "Nenhum dado encontrato ou o contrato selecionado não é um Contrato de Adesão!"},
        {ImprimeSubanexoIIIBDaSelecao, {{"EdLicitacaoDe", "999999/99"}}, "Nenhum dado encontrato!"},
        {ImprimeSubanexoIIICDaSelecao,
         {{"EdLicitacaoDe", "999999/99"}, {"AnoLicit", "2020"}},
         "Nenhum dado encontrato!"},
        {ImprimeSubanexoVIIIDaSelecao, {{"PKEMP", "999999"}}, "Nada encontrado"},
    };
    for (const auto& caso : casos) {
        caso.imprime(Dm(), Dezembro(), caso.selecao);
        EXPECT_EQ(messages.Shown().back(), caso.mensagem);
        EXPECT_EQ(messages.Titles().back(), "SICOM") << caso.mensagem;
    }
    EXPECT_TRUE(printed.documents.empty());
}

// Each filled filter narrows the search as a bound condition; a pair of opposite boxes both checked narrows nothing.
TEST_F(Resolucao88Test, TheCommitmentSearchNarrowsByWhatWasFilled) {
    const auto quantos = [&](const FiltroDeEmpenhos& filtro) { return PesquisaEmpenhos(Db(), filtro).RowCount(); };
    const int todos = quantos({});
    EXPECT_EQ(todos, Scalar("SELECT COUNT(*) FROM DESPES JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF "
                            "JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA")
                         .Int());
    EXPECT_EQ(quantos({.tipo = "ad"}), Scalar("SELECT COUNT(*) FROM DESPES WHERE TPEM = 'AD'").Int());
    EXPECT_GT(quantos({.tipo = "AD"}), 0);
    EXPECT_EQ(quantos({.pagos = true, .aPagar = true}), todos);
    const QString funcional = Lines("SELECT FIRST 1 CFPRO FROM DESDIS WHERE CFPRO IS NOT NULL ORDER BY FICHA").first();
    const int daFuncao = quantos({.funcional = funcional.left(6) + QString(funcional.size() - 6, ' ')});
    EXPECT_GT(daFuncao, 0);
    EXPECT_EQ(daFuncao, Scalar("SELECT COUNT(*) FROM DESPES JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF "
                               "JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                               "WHERE COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) STARTING WITH :f",
                               {{"f", funcional.left(6)}})
                            .Int());
    EXPECT_EQ(quantos({.fornecedor = "D'AVILA;O'BRIEN"}), 0);
    EXPECT_EQ(quantos({.licitacao = "      /  "}), todos);
}

// Three commitments of two suppliers whose names begin alike, each on a boundary of the filters: 9901 of 1 March,
// paid and liquidated whole (nothing left either way), on a budget line, under a bidding of a known modality; 9902
// of 31 March, an advance on a carried-commitments line, a cent short of paid and of liquidated, accounted for; 9903
// of 1 April, on another extra-budget line, neither paid nor liquidated.
class PesquisaDeEmpenhosTest : public ::test::SmallBooksTest {
protected:
    void SetUp() override {
        ::test::SmallBooksTest::SetUp();
        const auto ficha = [&](const char* condicao) {
            const QStringList fichas = Lines(
                QString("SELECT FIRST 1 FICHA FROM DESDIS WHERE EMPRESA = 1 AND %1 ORDER BY FICHA").arg(condicao));
            return fichas.isEmpty() ? 0 : fichas.first().toInt();
        };
        orcamentaria = ficha("EXTRA = 'N'");
        restos = ficha("EXTRA = 'S' AND BALCO LIKE '3211%'");
        extra = ficha("EXTRA = 'S' AND BALCO NOT LIKE '3211%'");
        ASSERT_TRUE(orcamentaria && restos && extra);
        Insert("DESFOR (CODIF, NOME, AUDESP_NUMERO)", {{990001, "FORNECEDOR DA PESQUISA", "12.345.678/0001-90"},
                                                       {990002, "FORNECEDOR DA PESQUISA OUTRO", "98.765.432/0001-10"}});
        Insert("MODLIC (CODMOD, DESCMOD, DESCMODLEI, SIGLAMOD, MASCMOD)",
               {{99, "PREGÃO DA PESQUISA", "Pregão (Lei 10.520)", "PP", "999/9999"}});
        Insert("MODLICANO (CODMOD, EMPRESA, ANOMOD)", {{99, 1, 2020}});
        Insert("CADLICITACAO (NLICITACAO, PROCLIC, EMPRESA, CODMOD, ANOMOD, MASCMOD)",
               {{99001, "000777/20", 1, 99, 2020, "999/9999"}});
        const QString contrato = Lines("SELECT FIRST 1 CODIGO FROM CONTRATOS ORDER BY CODIGO").first();
        Insert("DESPES (PKEMP, NEMPG, TPEM, FICHA, DATAE, VADEM, VAPAG, ANULA, SUBEMPENHADO, CODIF, CATEC, CATEC_ANT, "
               "CFPRO_ANT, PRODU, CONTRATO, NUMLIC, PROCLIC, NUMLICMOD, FRG)",
               {{990001, 9901, "OR", orcamentaria, QDate(2020, 3, 1), 100, 100, 0, 100, 990001, "3.3.90.30.00", Value(),
                 "04.122.0001.2001.0000", "Compra de PAPEL " + QString(300, 'x'), contrato, 99001, "000777/20",
                 "7/2020", Value()},
                {990002, 9902, "AD", restos, QDate(2020, 3, 31), 100, 99.99, 0, 99.99, 990001, "3.3.90.39.00", Value(),
                 "04.123.0001.2001.0000", "Adiantamento", Value(), Value(), Value(), Value(), "999"},
                {990003, 9903, "OR", extra, QDate(2020, 4, 1), 50, 0, 0, 0, 990002, "4.4.90.52.00", "3.3.90.30.99",
                 "04.122.0002.2002.0000", "Outro", Value(), Value(), Value(), Value(), Value()}});
        Insert("DESPESAD (PKEMP, TOTALPRESTACAO)", {{990002, 50}});
    }

    // The commitments' numbers in the search's order, the newest first.
    QStringList Numeros(FiltroDeEmpenhos filtro) {
        filtro.fornecedor = "FORNECEDOR DA PESQUISA";
        QStringList numeros;
        for (const Row& empenho : PesquisaEmpenhos(Db(), filtro))
            numeros << empenho.Text("NEMPG");
        return numeros;
    }

    int orcamentaria = 0;
    int restos = 0;
    int extra = 0;
};

TEST_F(PesquisaDeEmpenhosTest, EachFilterKeepsTheRowsOnItsBoundaries) {
    const struct {
        const char* caso;
        FiltroDeEmpenhos filtro;
        QStringList numeros;
    } casos[] = {
        {"none", {}, {"9903", "9902", "9901"}},
        {"March", {.de = QDate(2020, 3, 1), .ate = QDate(2020, 3, 31)}, {"9902", "9901"}},
        {"from its last day", {.de = QDate(2020, 3, 31)}, {"9903", "9902"}},
        {"type", {.tipo = "AD"}, {"9902"}},
        {"number", {.numero = " 9902 "}, {"9902"}},
        {"bidding", {.licitacao = "000777/  "}, {"9901"}},
        {"contract", {.contrato = Lines("SELECT FIRST 1 CODIGO FROM CONTRATOS ORDER BY CODIGO").first()}, {"9901"}},
        {"description", {.historico = "papel"}, {"9901"}},
        {"function", {.funcional = "04.122.    .    .    "}, {"9903", "9901"}},
        {"action", {.funcional = "04.12 .    .2001.    "}, {"9902", "9901"}},
        {"category", {.categoria = "3.3.90.30.  "}, {"9903", "9901"}},
        {"document", {.documento = "12.345.678/0001-90"}, {"9902", "9901"}},
        {"entity", {.empresa = 1}, {"9903", "9902", "9901"}},
        {"another entity", {.empresa = 9999}, {}},
        {"paid", {.pagos = true}, {"9902", "9901"}},
        {"to pay", {.aPagar = true}, {"9903", "9902"}},
        {"liquidated", {.liquidados = true}, {"9902", "9901"}},
        {"to liquidate", {.aLiquidar = true}, {"9903", "9902"}},
        {"budget", {.orcamentaria = true}, {"9901"}},
        {"carried", {.restos = true}, {"9902"}},
        {"extra-budget", {.extras = true}, {"9903"}},
        {"budget or extra-budget", {.orcamentaria = true, .extras = true}, {"9903", "9901"}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Numeros(caso.filtro), caso.numeros) << caso.caso;
}

// The columns come from the commitment where it has its own, else from its line; the bidding's modality, whether the
// advance was accounted for and the totals of what was found.
TEST_F(PesquisaDeEmpenhosTest, ShowsTheJoinedColumnsAndTheTotals) {
    const Table empenhos = PesquisaEmpenhos(Db(), {.fornecedor = "FORNECEDOR DA PESQUISA"});
    ASSERT_EQ(empenhos.RowCount(), 3);
    const Row& adiantamento = empenhos[1];
    const Row& papel = empenhos[2];
    EXPECT_EQ(papel.Text("LICMOD"), QString("PREGÃO DA PESQUISA   7/2020"));
    EXPECT_EQ(papel.Text("SIGLAMOD") + "|" + papel.Text("MASCMODLIC") + "|" + papel.Text("ANOMOD"), "PP|999/9999|2020");
    EXPECT_TRUE(papel.IsNull("PRESTOU_CONTA"));
    EXPECT_EQ(adiantamento.Int("PRESTOU_CONTA"), 990002);
    EXPECT_EQ(papel.Text("HISTORICO").size(), 255);
    EXPECT_TRUE(papel.Text("HISTORICO").startsWith("Compra de PAPEL"));
    EXPECT_EQ(adiantamento.Text("FONGRUPO"), "999");
    EXPECT_EQ(papel.Text("FONGRUPO"),
              Scalar("SELECT FONGRUPO FROM DESDIS WHERE FICHA = :f", {{"f", orcamentaria}}).Text());
    EXPECT_EQ(empenhos[0].Text("CATEC"), "3.3.90.30.99");
    EXPECT_EQ(empenhos[0].Text("CFPRO"), "04.122.0002.2002.0000");
    for (const char* coluna :
         {"AJUSTE_AUDESP", "ORDCRE",        "DESCO",     "BALCO",    "CODIF",    "VINGRUPO",     "FONINDUSO",
          "FONCODIGO",     "FONTE_DETALHE", "FONTE_STN", "CONVENIO", "CONTRATO", "BALCO_DEBITO", "BALCO_CREDITO",
          "OBS_DIVERSAS",  "EXTRA",         "SUBEM",     "REFORCO",  "ELEMENTO", "LICIT"})
        EXPECT_GE(empenhos.Fields().IndexOf(coluna), 0) << coluna;

    const TotaisDeEmpenhos todos = TotalizaEmpenhos(Db(), {.fornecedor = "FORNECEDOR DA PESQUISA"});
    EXPECT_EQ(todos.quantidade, 3);
    EXPECT_EQ(todos.vadem, 250_brl);
    EXPECT_EQ(todos.vapag, 199.99_brl);
    EXPECT_EQ(todos.valiq, 199.99_brl);
    const TotaisDeEmpenhos aPagar = TotalizaEmpenhos(Db(), {.fornecedor = "FORNECEDOR DA PESQUISA", .aPagar = true});
    EXPECT_EQ(aPagar.quantidade, 2);
    EXPECT_EQ(aPagar.vadem, 150_brl);
    const TotaisDeEmpenhos nenhum = TotalizaEmpenhos(Db(), {.empresa = 9999});
    EXPECT_EQ(nenhum.quantidade, 0);
    EXPECT_EQ(nenhum.vadem, 0_brl);
}

// On the demo books as they are: the adhesion contract 0881/20 of 24,000.00, amended by 2,400.00 in May and 1,200.00
// in July; the public call 000092/19, whose one contract 0882/20 was committed, invoiced and paid whole at 7,500.00
// with 112.50 of income tax, 375.00 of ISS and 825.00 of INSS withheld; and contract 0883/20 of the other call,
// committed at 6,000.00, annulled by 1,000.00 and liquidated at 5,000.00 on two invoices of 3,000.00 and 2,000.00.
class Resolucao88NosLivrosTest : public ::test::SmallBooksTest {
protected:
    static Currency Soma(const Table& linhas, const char* campo) {
        Currency total;
        for (const Row& linha : linhas)
            total += linha.Money(campo);
        return total;
    }
};

TEST_F(Resolucao88NosLivrosTest, TheAdhesionContractsLastValueIsItsValueWithItsAmendments) {
    const QString contrato = Lines("SELECT A.CODIGO FROM CONTRATOS A JOIN CADLICITACAO L ON L.NLICITACAO = A.NUMLIC "
                                   "JOIN CADLIC C ON C.NUMLIC = L.NUMLIC WHERE C.CARONA = 'S' ORDER BY A.CODIGO")
                                 .first();
    EXPECT_EQ(contrato, "0881/20");
    const SubanexoII ii = CarregaSubanexoII(Dm(), contrato);
    ASSERT_EQ(ii.aditivos.RowCount(), 2);
    const Currency atualizado = ii.aditivos[1].Money("VALOR_ATUAL");
    EXPECT_EQ(atualizado, 27'600_brl);
    const Table i = CarregaSubanexoI(Dm(), {.contrato = contrato});
    ASSERT_FALSE(i.IsEmpty());
    EXPECT_EQ(i[0].Money("VALCON") + i[0].Money("VALOR_ADITADO"), atualizado);
    EXPECT_EQ(Lines("SELECT TIPO FROM CONTRATOS_RESPONSAVEL WHERE NUMERO = '0881/20'"), QStringList{"F"});
}

TEST_F(Resolucao88NosLivrosTest, SubAnnexesIAndIXGiveTheSameTotalsForTheCredentialedContract) {
    const Table i = CarregaSubanexoI(Dm(), {.contrato = "0882/20"});
    const Table ix = CarregaSubanexoIX(Dm(), "000092/19");
    ASSERT_FALSE(ix.IsEmpty());
    const struct {
        const char* i;
        const char* ix;
        Currency esperado;
    } totais[] = {{"T_EMPENHO", "VALOR_EMPENHO", 7'500_brl},
                  {"T_NF", "T_NOTA", 7'500_brl},
                  {"T_OP", "T_PAGO", 7'500_brl},
                  {"T_IRRF", "T_IR", 112.50_brl},
                  {"T_ISS", "T_ISS", 375_brl},
                  {"T_INSS", "T_INSS", 825_brl}};
    for (const auto& total : totais) {
        EXPECT_EQ(Soma(i, total.i), total.esperado) << total.i;
        EXPECT_EQ(Soma(ix, total.ix), total.esperado) << total.ix;
    }
    // The payment's line prints what was paid and each tax withheld under its own heading.
    ImprimeSubanexoIX(Dm(), ContextoDe(Dm(), EscolhasDoMes(12)), "000092/19");
    const QStringList linhas =
        ::test::BodyLines(printed.Last()).filter(QRegularExpression("^" + ix[0].Text("NEMPG") + "\\|"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas[0].endsWith("|7.500,00|112,50|375,00|825,00")) << linhas[0].toStdString();
}

// Of the extra-budget sheets, sub-annex IX takes those numbered 8000 to 8999: four more payments of contract 0882/20,
// of 1.00, 2.00, 4.00 and 8.00, moved to sheets 7999, 8000, 8999 and 9000, add 2.00 + 4.00 to its 7,500.00.
TEST_F(Resolucao88NosLivrosTest, SubAnnexIXTakesTheExtraBudgetSheetsFrom8000To8999) {
    demo::Books books(Db());
    const demo::FichaDespesa ficha = books.Despesa(1, "3.3.90.39");
    const int credor = Scalar("SELECT CODIF FROM CONTRATOS WHERE CODIGO = '0882/20'").Int();
    const QStringList colunas = Lines("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                      "WHERE RDB$RELATION_NAME = 'DESDIS' ORDER BY RDB$FIELD_POSITION");
    QStringList copiadas = colunas;
    copiadas.replaceInStrings(QRegularExpression("^FICHA$"), ":numero")
        .replaceInStrings(QRegularExpression("^EXTRA$"), "'S'");
    for (const auto& [numero, valor] :
         {std::pair{7999, 1_brl}, std::pair{8000, 2_brl}, std::pair{8999, 4_brl}, std::pair{9000, 8_brl}}) {
        ASSERT_EQ(Scalar("SELECT COUNT(*) FROM DESDIS WHERE FICHA = :n", {{"n", numero}}).Int(), 0);
        Execute(QString("INSERT INTO DESDIS (%1) SELECT %2 FROM DESDIS WHERE FICHA = :f")
                    .arg(colunas.join(", "), copiadas.join(", ")),
                {{"numero", numero}, {"f", ficha.numero}});
        const demo::Pagamento pagamento = EmpenharEPagar(
            books, {.data = QDate(2020, 10, 1),
                    .ficha = ficha,
                    .valor = valor,
                    .credor = credor,
                    .licitacao = {.modalidade = "INEXIGIBILIDADE", .processo = "000092/19", .nlicitacao = 892},
                    .contrato = "0882/20"});
        Execute("UPDATE DESPES SET FICHA = :n WHERE PKEMP = :p",
                {{"n", numero}, {"p", pagamento.liquidacao.empenho.pkemp}});
    }
    const Table ix = CarregaSubanexoIX(Dm(), "000092/19");
    EXPECT_EQ(Soma(ix, "VALOR_EMPENHO"), 7'506_brl);
    EXPECT_EQ(Soma(ix, "T_PAGO"), 7'506_brl);
}

TEST_F(Resolucao88NosLivrosTest, TwoInvoicesAndAnAnnulmentEnterSubAnnexIOnce) {
    const Table i = CarregaSubanexoI(Dm(), {.contrato = "0883/20"});
    ASSERT_GE(i.RowCount(), 2);
    EXPECT_EQ(Soma(i, "T_EMPENHO"), 5'000_brl);
    EXPECT_EQ(Soma(i, "T_NF"), 5'000_brl);
    EXPECT_EQ(Soma(i, "T_OP"), 5'000_brl);
    // The annulment has no invoice and no order: its line shows its entity, number and value, and the retentions.
    const Currency entidade = Scalar("SELECT EMPRESA FROM CONTRATOS WHERE CODIGO = '0883/20'").Money();
    const Currency numero = Scalar("SELECT NEMPG FROM DESPES WHERE CONTRATO = '0883/20' AND TPEM = 'AN'").Money();
    ImprimeSubanexoI(Dm(), ContextoDe(Dm(), EscolhasDoMes(12)), {.contrato = "0883/20"});
    EXPECT_EQ(::test::AmountsWith(printed.Last(), "-1.000,00"),
              (std::vector<Currency>{entidade, numero, -1'000_brl, Currency(), Currency(), Currency()}));
}

// The first advance of the books, of 1,500.00 paid by cheque on 3 February against its receipt, with its accounts
// rendered on 4 March.
TEST_F(Resolucao88NosLivrosTest, SubAnnexVIIIShowsTheAdvancesDocumentAndCheque) {
    const int pkemp = Scalar("SELECT MIN(PKEMP) FROM DESPES WHERE TPEM = 'AD'").Int();
    const SubanexoVIII viii = CarregaSubanexoVIII(Dm(), pkemp);
    ASSERT_EQ(viii.adiantamento.RowCount(), 1);
    EXPECT_EQ(viii.adiantamento[0].Money("VALOR"), 1'500_brl);
    EXPECT_EQ(viii.adiantamento[0].Date("DTPRESTACAO"), QDate(2020, 3, 4));
    ASSERT_EQ(viii.documentos.RowCount(), 1);
    EXPECT_EQ(viii.documentos[0].Text("DOCUMENTO"),
              Scalar("SELECT NUMDOC FROM VIEWLIQ_DOCFISCAL WHERE PKEMP = :p", {{"p", pkemp}}).Text());
    EXPECT_EQ(
        viii.documentos[0].Text("CHEQUE"),
        Scalar("SELECT C.CHEQN FROM CHEQORD C JOIN SUBORD S ON S.ORDPG = C.ORDPG WHERE S.PKEMP = :p", {{"p", pkemp}})
            .Text());
    EXPECT_EQ(viii.documentos[0].Money("VALORDOCUMENTO"), 1'500_brl);
    EXPECT_EQ(viii.documentos[0].Money("VALOR_CHEQUE"), 1'500_brl);
}

// Contract 0885/19: a commitment of 4 November 2019, of 10,000.00, 6,000.00 of it paid that month and the rest
// carried into 2020 under the same number and date; 500.00 more committed on 31 December 2019, the closed year's last
// day; and 8,000.00 committed again on 3 February 2020. Read from the books of both years, the carried commitment
// prints once, as the commitment of 2019, and the totals are both years'.
TEST_F(Resolucao88NosLivrosTest, SubAnnexIFollowsTheContractThroughBothYears) {
    demo::Books fechado(Db(2019));
    Empenhar(fechado, {.data = QDate(2019, 12, 31),
                       .ficha = fechado.Despesa(1, "3.3.90.39"),
                       .valor = 500_brl,
                       .credor = Scalar("SELECT CODIF FROM CONTRATOS WHERE CODIGO = '0885/19'").Int(),
                       .contrato = "0885/19"});
    const Table i = CarregaSubanexoI(Dm(), {.contrato = "0885/19"});
    const int carregado =
        Scalar("SELECT NEMPG FROM DESPES WHERE CONTRATO = '0885/19' AND ANO_RESTO = '2019' AND VADEM > 0").Int();
    Currency comprometido;
    int vezes = 0;
    for (const Row& linha : i) {
        comprometido += linha.Money("T_EMPENHO");
        if (linha.Int("CODEMP") == carregado && linha.Date("DATEMP") == QDate(2019, 11, 4) &&
            linha.Bool("IMPRIME_EMPENHO")) {
            ++vezes;
            EXPECT_EQ(linha.Money("VALEMP"), 10'000_brl);
        }
    }
    EXPECT_EQ(vezes, 1);
    // 10,500.00 of 2019 and 8,000.00 of 2020, less what 2020 cancelled of the carried commitment; paid, the 6,000.00 of
    // 2019 and what 2020 paid of the contract's commitments (the carried one's fate is the carried commitments').
    const QString doContrato = "SELECT PKEMP FROM DESPES WHERE CONTRATO = '0885/19'";
    const Currency cancelado =
        -Scalar("SELECT COALESCE(SUM(VADEM), 0) FROM DESPES WHERE CONTRATO = '0885/19' AND VADEM < 0").Money();
    const Currency pagoEm2020 =
        Scalar("SELECT COALESCE(SUM(VALOR), 0) FROM RATEIO_PAGAMENTO WHERE PKEMP IN (" + doContrato + ")").Money();
    EXPECT_EQ(comprometido, 18'500_brl - cancelado);
    EXPECT_EQ(Soma(i, "T_OP"), 6'000_brl + pagoEm2020);
}

// Contract 0884/20, committed at 2,500.00 on 5 October and no more, read up to 30 November: a commitment of that day
// of 100.00, liquidated and invoiced at 60.00 that day, 40.00 of it paid that day with 1.00 of income tax withheld and
// 20.00 on 1 December with 2.00; on
// 1 December also 30.00 more liquidated and 10.00 more committed, and 1,000.00 committed on 31 December, the end of a
// report without a date. Its amendments: a cancellation term of -300.00 of 2 November, which never counts, one of
// 500.00 of 30 November that runs to 30 June 2021, and one of 70.00 of 1 December that runs to the end of 2021. Each
// enters on its own day and not before.
TEST_F(Resolucao88NosLivrosTest, SubAnnexIReadsUpToTheLastDayOfThePeriod) {
    const QDate ultimo(2020, 11, 30);
    const QDate seguinte(2020, 12, 1);
    demo::Books books(Db());
    const int credor = Scalar("SELECT CODIF FROM CONTRATOS WHERE CODIGO = '0884/20'").Int();
    const demo::FichaDespesa ficha = books.Despesa(1, "3.3.90.39");
    const auto empenha = [&](QDate dia, Currency valor) {
        return Empenhar(books, {.data = dia, .ficha = ficha, .valor = valor, .credor = credor, .contrato = "0884/20"});
    };
    const demo::Empenho doDia = empenha(ultimo, 100_brl);
    const demo::Liquidacao liquidada = Liquidar(books, doDia, ultimo, 60_brl);
    const demo::ContaExtra irrf = books.Extra(1, "218810104");
    Pagar(books, liquidada, {.data = ultimo, .valor = 40_brl, .retencoes = {{irrf, 1_brl}}});
    Pagar(books, liquidada, {.data = seguinte, .valor = 20_brl, .retencoes = {{irrf, 2_brl}}});
    Liquidar(books, doDia, seguinte, 30_brl);
    empenha(seguinte, 10_brl);
    empenha(QDate(2020, 12, 31), 1'000_brl);
    Insert("CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN, DATAABERTURA, DATAENCERRAMENTO, VALOR)",
           {{"0884/20", "00000/00", QDate(2020, 11, 2), QDate(2020, 11, 2), QDate(2021, 3, 31), -300},
            {"0884/20", "00001/20", ultimo, ultimo, QDate(2021, 6, 30), 500},
            {"0884/20", "00002/20", seguinte, seguinte, QDate(2021, 12, 31), 70}});

    const struct {
        QDate ate;
        Currency empenhado, notas, pago, retido, aditado;
        QDate vigencia;
        QDate ultimaOrdem;
    } casos[] = {{ultimo, 2'600_brl, 60_brl, 40_brl, 1_brl, 500_brl, QDate(2021, 6, 30), ultimo},
                 {seguinte, 2'610_brl, 90_brl, 60_brl, 3_brl, 570_brl, QDate(2021, 12, 31), seguinte},
                 {QDate(), 3'610_brl, 90_brl, 60_brl, 3_brl, 570_brl, QDate(2021, 12, 31), seguinte}};
    for (const auto& caso : casos) {
        const Table i = CarregaSubanexoI(Dm(), {.contrato = "0884/20", .ate = caso.ate});
        ASSERT_FALSE(i.IsEmpty());
        const QString dia = caso.ate.toString(Qt::ISODate);
        EXPECT_EQ(Soma(i, "T_EMPENHO"), caso.empenhado) << dia;
        EXPECT_EQ(Soma(i, "T_NF"), caso.notas) << dia;
        EXPECT_EQ(Soma(i, "T_OP"), caso.pago) << dia;
        EXPECT_EQ(Soma(i, "T_IRRF"), caso.retido) << dia;
        EXPECT_EQ(i[0].Money("VALOR_ADITADO"), caso.aditado) << dia;
        EXPECT_EQ(i[0].Date("VIGENCIAFINAL_ADIT"), caso.vigencia) << dia;
        QDate ultimaOrdem;
        for (const Row& linha : i)
            if (!linha.IsNull("DATORD"))
                ultimaOrdem = std::max(ultimaOrdem, linha.Date("DATORD"));
        EXPECT_EQ(ultimaOrdem, caso.ultimaOrdem) << dia;
    }
}

// Sub-annex I is signed by the signers of the entity chosen in its dialog, whatever the screen's scope.
TEST_F(Resolucao88NosLivrosTest, SubAnnexIIsSignedByTheDialogsEntity) {
    const int entidade = Scalar("SELECT EMPRESA FROM CONTRATOS WHERE CODIGO = '0885/19'").Int();
    GravaAssinaturas(Dm(), entidade,
                     {Signatario{true, "Ana Do Dialogo", "Prefeita", "111"}, Signatario{}, Signatario{}});
    Contexto daTela = ContextoDe(Dm(), EscolhasDoMes(12));
    daTela.assinaturas = {Signatario{true, "Bruno Da Tela", "Contador", "222"}, Signatario{}, Signatario{}};
    ImprimeSubanexoIDaSelecao(
        Dm(), daTela, {{"Contrato", "0885/19"}, {"Escopo", "Entidade"}, {"Empresa", QString::number(entidade)}});
    ASSERT_EQ(printed.documents.size(), 1u);
    EXPECT_TRUE(::test::Prints(printed.Last(), "Ana Do Dialogo"));
    EXPECT_FALSE(::test::Prints(printed.Last(), "Bruno Da Tela"));
}

} // namespace
} // namespace annexes
