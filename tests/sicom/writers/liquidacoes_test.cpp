// ANL, LQD and ALQ on small cases built from events.
#include "demo/events.h"
#include "platform/db/transaction.h"
#include "tests/sicom/entrega.h"

namespace {

using test::Day;
using testing::ElementsAre;
using testing::IsEmpty;

// A work registered in two years and a contract, on the prefecture's sheet for works.
class ComObraEContrato : public test::EmptyBooksTest {
protected:
    ComObraEContrato() : books(Db()), ficha(books.Despesa(1, "4.4.90.51")) {
        Insert("CADOBRA (SEQUENCIAL, NUMERO, ANO, CODLO)",
               {{9001, 900, 2019, ficha.unidade.codlo}, {9002, 900, 2020, ficha.unidade.codlo}});
        Insert("CONTRATOS (CODIGO, CONTRATONUM, ANO, EMPRESA, CODLOCO, ASSUNTO, BALCO_DEBITO, DTASSI, CODIF)",
               {{"9016/20", "16A", 2020, 1, ficha.unidade.codlo, 5, "712310200", Day(2, 3), demo::kFornecedor}});
        Execute("UPDATE TABUNIDADE SET CODAUDESP = 7 WHERE CODLO = :u", {{"u", ficha.unidade.codlo}});
        empenho = demo::Empenhar(
            books, {.data = Day(5, 3), .ficha = ficha, .valor = 1'000_brl, .contrato = "9016/20", .obra = 900});
        Execute("UPDATE DESPES SET NEMPG = 57 WHERE PKEMP = :e", {{"e", empenho.pkemp}});
    }

    demo::Books books;
    demo::FichaDespesa ficha;
    demo::Empenho empenho;
};

using ANL = ComObraEContrato;

TEST_F(ANL, NumbersTheAnnulmentsOfADayAndCarriesTheWorkAndTheContract) {
    demo::AnularEmpenho(books, empenho, Day(10, 3), 100_brl);
    demo::AnularEmpenho(books, empenho, Day(10, 3), 50_brl);
    demo::AnularEmpenho(books, empenho, Day(20, 3), 25.50_brl);
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"ANL"});
    EXPECT_THAT(entrega.Tipos("ANL"), ElementsAre(10, 11, 12, 12, 13, 10, 11, 12, 12, 13, 10, 11, 12, 12, 13));
    QStringList numeros;
    for (const test::Registro& registro : entrega.Registros("ANL"))
        numeros << registro.Texto(34, 8) + "/" + registro.Texto(42, 3);
    EXPECT_THAT(numeros, ElementsAre("10032020/001", "10032020/001", "10032020/001", "10032020/001", "10032020/001",
                                     "10032020/002", "10032020/002", "10032020/002", "10032020/002", "10032020/002",
                                     "20032020/001", "20032020/001", "20032020/001", "20032020/001", "20032020/001"));
    const test::Registro anulacao = entrega.Registros("ANL", 10)[0];
    EXPECT_EQ(anulacao.Texto(45, 8) + anulacao.Texto(53, 13) + anulacao.Texto(66, 13), "05032020"
                                                                                       "0000001000,00"
                                                                                       "0000000100,00");
    // A work registered in two years is two works to the court, each annulled by the whole amount.
    EXPECT_EQ(entrega.Registros("ANL", 12)[0].Resumo().mid(44), "0709002019"
                                                                "0000000100,00");
    EXPECT_EQ(entrega.Registros("ANL", 12)[1].Resumo().mid(44), "0709002020"
                                                                "0000000100,00");
    EXPECT_EQ(entrega.Registros("ANL", 13)[0].Resumo().mid(44), "07"
                                                                "00000000000000000016"
                                                                "2020"
                                                                "1"
                                                                "0000000100,00");
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

TEST_F(ANL, LeavesOutWhatTheCourtDoesNotHearOf) {
    demo::AnularEmpenho(books, empenho, Day(10, 3), 100_brl);
    const struct {
        const char* estrago;
        std::vector<int> tipos;
    } casos[] = {
        {"UPDATE DESPES SET HISTOTCE = 2 WHERE VADEM < 0", {10, 11, 12, 12}},
        {"UPDATE DESPES SET CODOBRA = NULL, CONTRATO = NULL WHERE VADEM < 0", {10, 11}},
        {"UPDATE DESPES SET TPEM = 'XX' WHERE VADEM > 0", {}},
    };
    for (const auto& [estrago, tipos] : casos) {
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute(estrago);
        EXPECT_EQ(test::Mensal(*this, 1, 3, {"ANL"}).Tipos("ANL"), tipos) << estrago;
    }
}

class LQD : public test::EmptyBooksTest {
protected:
    LQD() : books(Db()) {
        Execute("DELETE FROM RESPONSAVEIS");
        // A term from November to December of the next year covers March.
        Insert("RESPONSAVEIS (EMPRESA, CODIGO, NOME, CPF, RESP_LIQ, DATA_INICIO, DATA_FIM)",
               {{1, 1, "Rui Prado", "123.456.789-09", "S", Day(1, 11, 2019), Day(31, 12)}});
    }

    demo::Liquidacao Liquida(const char* catec, demo::Documento documento, Currency valor = 300_brl) {
        const demo::Empenho empenho =
            demo::Empenhar(books, {.data = Day(2, 3), .ficha = books.Despesa(1, catec), .valor = 1'000_brl});
        return demo::Liquidar(books, empenho, Day(9, 3), valor, documento);
    }

    demo::Books books;
};

TEST_F(LQD, EachDocumentIsARecordTwelve) {
    const demo::Liquidacao nota = Liquida("3.3.90.30", demo::Documento::NotaEletronica, 300.40_brl);
    Liquida("3.3.90.39", demo::Documento::Recibo);
    const demo::Liquidacao folha = Liquida("3.1.90.11", demo::Documento::Usual);
    Execute("UPDATE NOTA SET SERIE = 'ABCDEFGHIJ', DTLAN = '2020-03-05'");
    Execute("UPDATE LIQUIDACAO_DOCFISCAL SET DATADOC = '2020-03-07'");
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"LQD"});
    EXPECT_THAT(entrega.Tipos("LQD"), ElementsAre(10, 11, 12, 10, 11, 12, 10, 11, 12));

    const test::Registro liquidacao = entrega.Registros("LQD", 10)[0];
    EXPECT_EQ(liquidacao.Texto(28, 21), QString(21, u'0'));
    // The commitment's day, then the liquidation's.
    EXPECT_EQ(liquidacao.Texto(55, 22), "02032020"
                                        "000001"
                                        "09032020");
    EXPECT_EQ(liquidacao.Texto(77, 14), "10000000300,40");
    EXPECT_EQ(liquidacao.Texto(91, 61).simplified(), "Rui Prado 12345678909");

    const std::vector<test::Registro> documentos = entrega.Registros("LQD", 12);
    const QString chave = Scalar("SELECT NFE_CHAVE_ACESSO FROM NOTA").Text();
    ASSERT_EQ(chave.size(), 44);
    EXPECT_EQ(documentos[0].Texto(77, 23),
              "03" + QString::number(nota.empenho.pkemp * 10 + 1).rightJustified(12, u'0') + "ABCDEFGH ");
    EXPECT_EQ(documentos[0].Texto(108, 70), chave + "0000000300,40"
                                                    "0000000300,40");
    EXPECT_EQ(documentos[1].Texto(77, 2), "04");
    // Each document's own day; payroll, its own document, the liquidation's.
    EXPECT_EQ(documentos[0].Texto(100, 8) + documentos[1].Texto(100, 8) + documentos[2].Texto(100, 8), "05032020"
                                                                                                       "07032020"
                                                                                                       "09032020");
    EXPECT_EQ(documentos[1].Texto(108, 44), QString(44, u'0'));
    // Payroll is its own document: commitment, liquidation and year.
    EXPECT_EQ(documentos[2].Texto(77, 23), "05" + QString::number(folha.empenho.numero).rightJustified(7, u'0') +
                                               "001"
                                               "20"
                                               "A        ");
    EXPECT_TRUE(documentos[2].linha.chopped(6).endsWith(QString(69, u'0')));
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

TEST_F(LQD, BadDocumentsAreLoggedAndWrittenAllTheSame) {
    Liquida("3.3.90.30", demo::Documento::NotaEletronica);
    Liquida("3.3.90.39", demo::Documento::Recibo);
    const struct {
        const char* estrago;
        std::vector<int> tipos;
        QStringList erros;
    } casos[] = {
        {"DELETE FROM NOTA", {10, 11, 10, 11, 12}, {"M.LQD.0001"}},
        {"UPDATE NOTA SET TIPO_PB = NULL", {10, 11, 12, 10, 11, 12}, {"M.LQD.0003"}},
        {"UPDATE LIQUIDACAO_DOCFISCAL SET VALORDOC = NULL", {10, 11, 12, 10, 11, 12}, {"M.LQD.0004"}},
        // Another document adds one of its own to the note.
        {"UPDATE LIQUIDACAO SET DOC = 'OUTRO' WHERE DOC = 'NOTA FISCAL'", {10, 11, 12, 12, 10, 11, 12}, {}},
    };
    for (const auto& [estrago, tipos, erros] : casos) {
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute(estrago);
        const test::Entrega entrega = test::Mensal(*this, 1, 3, {"LQD"});
        EXPECT_EQ(entrega.Tipos("LQD"), tipos) << estrago;
        EXPECT_EQ(entrega.Erros(), erros) << estrago;
    }
}

TEST_F(LQD, AnAnnulmentCitesTheLiquidationAndItsDocuments) {
    const demo::Liquidacao nota = Liquida("3.3.90.30", demo::Documento::NotaEletronica);
    const demo::Liquidacao folha = Liquida("3.1.90.11", demo::Documento::Usual);
    demo::AnularLiquidacao(books, nota, Day(16, 3), 120_brl);
    demo::AnularLiquidacao(books, folha, Day(17, 3), 20_brl);
    Execute("UPDATE NOTA SET DTLAN = '2020-03-06'");
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"ALQ"});
    EXPECT_THAT(entrega.Tipos("ALQ"), ElementsAre(10, 11, 12, 10, 11, 12));
    const test::Registro anulacao = entrega.Registros("ALQ", 10)[0];
    // The commitment's day, the liquidation's and the annulment's.
    EXPECT_EQ(anulacao.Texto(55, 63), "02032020"
                                      "000001"
                                      "09032020"
                                      "000002"
                                      "16032020"
                                      "1"
                                      "0000000300,00"
                                      "0000000120,00");
    const std::vector<test::Registro> documentos = entrega.Registros("ALQ", 12);
    // The note's own day; payroll, its own document, the liquidation's.
    EXPECT_EQ(documentos[0].Texto(91, 2) + documentos[0].Texto(114, 21), "0306032020"
                                                                         "0000000120,00");
    EXPECT_EQ(documentos[1].Texto(114, 8), "09032020");
    EXPECT_EQ(documentos[1].Texto(91, 23), "05" + QString::number(folha.empenho.numero).rightJustified(7, u'0') +
                                               "001"
                                               "20"
                                               "A        ");

    Execute("DELETE FROM NOTA");
    const test::Entrega semNota = test::Mensal(*this, 1, 3, {"ALQ"});
    ASSERT_THAT(semNota.Erros(), ElementsAre("M.ALQ.0001"));
    EXPECT_EQ(semNota.Ocorrencias()[0].solucao,
              QString("Altere a Liquidação %1/2020 - Liquidação: 1 e efetue o acerto do documento fiscal")
                  .arg(nota.empenho.numero));
}

// A carried commitment is reported with the codes of its own year and its own source.
TEST_F(LQD, ACarriedLiquidationHasTheCodesOfItsYear) {
    const auto restos = demo::RestosAbertos(books);
    const auto resto =
        std::ranges::find_if(restos, [](const demo::RestoAberto& r) { return r.empresa == 1 && !r.liquidacao; });
    ASSERT_NE(resto, restos.end());
    demo::Liquidar(books, resto->empenho, Day(9, 3), 10_brl);
    Execute("UPDATE DESPES SET CFPRO_ANT = '04.122.0002.2003.0000', CATEC_ANT2 = '3.1.90.11.01', UE_AUDESP = 9, "
            "FRG = '1', FRC = '02', VINGRUPO = '000', ANO_RESTO = '2018' WHERE PKEMP = :e",
            {{"e", resto->empenho.pkemp}});
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"LQD"});
    EXPECT_THAT(entrega.Tipos("LQD"), ElementsAre(10, 11, 12));
    const test::Registro liquidacao = entrega.Registros("LQD", 10)[0];
    EXPECT_EQ(liquidacao.Texto(3, 4) + liquidacao.Texto(9, 19), "0002"
                                                                "09"
                                                                "04"
                                                                "122"
                                                                "2003"
                                                                "31901101");
    EXPECT_EQ(liquidacao.Texto(77, 1), "2");
    EXPECT_EQ(entrega.Registros("LQD", 11)[0].Texto(77, 6), "102000");
    // Payroll of its year, numbered with that year.
    EXPECT_EQ(entrega.Registros("LQD", 12)[0].Texto(77, 14),
              "05" + QString::number(resto->empenho.numero).rightJustified(7, u'0') +
                  "001"
                  "18");
}

} // namespace
