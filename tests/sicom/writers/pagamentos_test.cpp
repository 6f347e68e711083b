// OPS and AOP on small cases built from events.
#include "demo/events.h"
#include "platform/db/transaction.h"
#include "tests/sicom/entrega.h"

namespace {

using test::Day;
using testing::ElementsAre;
using testing::IsEmpty;

// A service of 1.000,00 paid on 12 March by cheques on two accounts, 30,00 withheld for the city's tax.
class Pagamentos : public test::EmptyBooksTest {
protected:
    Pagamentos() : books(Db()) {
        const demo::Empenho empenho =
            demo::Empenhar(books, {.data = Day(2, 3), .ficha = books.Despesa(1, "3.3.90.39"), .valor = 1'000_brl});
        pagamento = demo::Pagar(books, demo::Liquidar(books, empenho, Day(9, 3), 1'000_brl),
                                {.data = Day(12, 3),
                                 .retencoes = {{iss, 30_brl}},
                                 .saques = {{books.Banco("102"), 600_brl}, {books.Banco("103"), 370_brl}},
                                 .meio = demo::Meio::Cheque});
        Execute("UPDATE DESPES SET NEMPG = 57 WHERE PKEMP = :e", {{"e", empenho.pkemp}});
    }

    QString Ordem() const { return QString::number(pagamento.numero).rightJustified(6, u'0'); }
    // The demo numbers a cheque after its order and account.
    QString Cheque(const char* conta) {
        return QString("%1%2")
            .arg(pagamento.ordpg)
            .arg(books.Banco(conta).contad, 3, 10, QChar(u'0'))
            .rightJustified(15, u'0');
    }

    // A damage done to the books, and what the file's records 12 then hold: the document numbers, their totals, and
    // the codes it logs.
    struct CasoDeDocumento {
        const char* estrago;
        QStringList numeros;
        QStringList totais;
        QStringList erros;
    };

    // Runs the file once for each case, each on the books with that case's damage alone; the number and the total
    // stand at those columns of its records 12, and `tipos` are its records' types where they are given.
    void ConfereDocumentos(const QString& arquivo, int colunaDoNumero, int colunaDoTotal,
                           const std::vector<CasoDeDocumento>& casos, const std::vector<int>& tipos = {}) {
        for (const auto& [estrago, numeros, totais, erros] : casos) {
            const db::Transaction desfeita(Dm().Conexao());
            Dm().Conexao().Execute(estrago);
            const test::Entrega entrega = test::Mensal(*this, 1, 3, {arquivo});
            if (!tipos.empty()) {
                EXPECT_EQ(entrega.Tipos(arquivo), tipos) << estrago;
            }
            QStringList lidos;
            QStringList somas;
            for (const test::Registro& documento : entrega.Registros(arquivo, 12)) {
                lidos << documento.Texto(colunaDoNumero, 15);
                somas << documento.Texto(colunaDoTotal, 13);
            }
            EXPECT_EQ(lidos, numeros) << estrago;
            EXPECT_EQ(somas, totais) << estrago;
            EXPECT_EQ(entrega.Erros(), erros) << estrago;
        }
    }

    demo::Books books;
    const demo::ContaExtra iss = books.Extra(1, "218810108");
    demo::Pagamento pagamento;
};

using OPS = Pagamentos;

TEST_F(OPS, AnOrderFromTwoAccountsWithARetention) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"OPS"});
    EXPECT_THAT(entrega.Tipos("OPS"), ElementsAre(10, 11, 12, 13, 12, 13, 14));
    const test::Registro ordem = entrega.Registros("OPS", 10)[0];
    EXPECT_EQ(ordem.Texto(49, 42), "000057" + Ordem() +
                                       "2"
                                       "02032020"
                                       "12032020"
                                       "0000001000,00");
    EXPECT_EQ(ordem.Texto(417, 6), "999999");
    EXPECT_EQ(entrega.Registros("OPS", 11)[0].Texto(61, 40), "000001"
                                                             "09032020"
                                                             "0000001000,00"
                                                             "0000001000,00");

    const std::vector<test::Registro> documentos = entrega.Registros("OPS", 12);
    const std::vector<test::Registro> fontes = entrega.Registros("OPS", 13);
    ASSERT_EQ(documentos.size(), 2U);
    for (const auto& [documento, valor] : {std::pair(0, "0000000600,00"), std::pair(1, "0000000370,00")}) {
        const test::Registro& registro = documentos[documento];
        // The document's number, its kind and what went through it, as the whole of it.
        EXPECT_EQ(registro.Texto(85, 15), Cheque(documento == 0 ? "102" : "103"));
        EXPECT_EQ(registro.Texto(100, 15) + registro.Texto(123, 13), QString("01") + valor + valor);
        EXPECT_EQ(registro.Texto(115, 8), "12032020"); // The day it was paid.
        EXPECT_EQ(fontes[documento].Texto(61, 39), registro.Texto(61, 39));
        EXPECT_EQ(fontes[documento].Texto(106, 13), valor);
    }
    const test::Registro retencao = entrega.Registros("OPS", 14)[0];
    EXPECT_EQ(retencao.Texto(119, 13), "0000000030,00");
    EXPECT_EQ(retencao.Texto(69, 50).trimmed(), iss.descricao);
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

// An order that pays the debt's elements 21, 22 and 71 is of type 8, any other of the budget type 2.
TEST_F(OPS, TheTypeOfOrderWalksTheDebtsElements) {
    const std::pair<const char*, const char*> casos[] = {
        {"21", "8"}, {"22", "8"}, {"71", "8"}, {"20", "2"}, {"23", "2"}, {"70", "2"}, {"72", "2"}, {"39", "2"},
    };
    for (const auto& [elemento, tipo] : casos) {
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute("UPDATE DESPES SET ELEMENTO = :el WHERE NEMPG = 57", {{"el", elemento}});
        EXPECT_EQ(test::Mensal(*this, 1, 3, {"OPS"}).Registros("OPS", 10).at(0).Texto(61, 1), tipo) << elemento;
    }
}

TEST_F(OPS, AnExtraBudgetOrderHasNoCommitment) {
    const demo::Pagamento extra = demo::PagarExtra(books, {Day(20, 3), books.Extra(1, "218810401"), 412.50_brl});
    Execute("DELETE FROM RATEIO_PAGAMENTO WHERE ORDPG = :o", {{"o", pagamento.ordpg}});
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"OPS"});
    EXPECT_THAT(entrega.Tipos("OPS"), ElementsAre(10, 12, 13));
    const test::Registro ordem = entrega.Registros("OPS", 10)[0];
    const QString numero = QString::number(extra.numero).rightJustified(6, u'0');
    EXPECT_EQ(ordem.Texto(3, 4) + ordem.Texto(11, 17), QString(21, u'0'));
    EXPECT_EQ(ordem.Texto(49, 42), "000000" + numero +
                                       "9"
                                       "00000000"
                                       "20032020"
                                       "0000000412,50");
    EXPECT_EQ(ordem.Texto(417, 6), numero);
}

// A null document number counts as an empty one; the total of a document is found by its number as stored.
TEST_F(OPS, DocumentNumbers) {
    const QString ordem = QString::number(pagamento.numero);
    ConfereDocumentos("OPS", 85, 102,
                      {
                          {"UPDATE RATEIO_PAGAMENTO SET CHEQN = '12-3' WHERE CHEQN NOT LIKE 'DESCON%' AND VALOR = 600",
                           {"000000000000123", Cheque("103")},
                           {"0000000600,00", "0000000370,00"},
                           {}},
                          {"UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL, TIPODOCFINAN = 5 WHERE CHEQN NOT LIKE 'DESCON%'",
                           {(ordem + "202003").leftJustified(15, u'0'), (ordem + "202003").leftJustified(15, u'0')},
                           {"0000000970,00", "0000000970,00"},
                           {}},
                          {"UPDATE RATEIO_PAGAMENTO SET CHEQN = 'sem' WHERE CHEQN NOT LIKE 'DESCON%' AND VALOR = 600",
                           {QString(15, u'0'), Cheque("103")},
                           {"0000000970,00", "0000000370,00"}, // Without number, all of the order's cheques.
                           {"M.OPS.0002"}},
                          {"UPDATE DESFOR SET CODTIP = NULL",
                           {Cheque("102"), Cheque("103")},
                           {"0000000600,00", "0000000370,00"},
                           {"M.OPS.0001"}},
                      });
    Execute("UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL WHERE CHEQN NOT LIKE 'DESCON%'");
    const test::Entrega vazio = test::Mensal(*this, 1, 3, {"OPS"});
    ASSERT_THAT(vazio.Erros(), ElementsAre("M.OPS.0002", "M.OPS.0002"));
    EXPECT_EQ(vazio.Ocorrencias()[0].problema, "Número de documento não pode ser vazio");
    EXPECT_EQ(vazio.Ocorrencias()[0].linha, 3);
}

// Quotes and line breaks in the suite's texts shift no column.
TEST_F(OPS, QuotesAndLineBreaksKeepTheColumns) {
    Execute("UPDATE DESFOR SET NOME = 'D''Ávila' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Ltda'");
    Execute("UPDATE ORDPAG SET PRODU = 'Serviço \"urgente\"' || ASCII_CHAR(10) || 'de 2 dias'");
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"OPS"});
    const test::Registro ordem = entrega.Registros("OPS", 10)[0];
    EXPECT_EQ(ordem.Texto(91, 50).trimmed(), "D'ÁvilaLtda");
    EXPECT_EQ(ordem.Texto(156, 200).trimmed(), "Serviço \"urgente\" de 2 dias");
    EXPECT_EQ(ordem.Texto(417, 6), "999999");
}

using AOP = Pagamentos;

TEST_F(AOP, AnAnnulledOrderWithItsRetentionReversed) {
    demo::AnularPagamento(books, pagamento, Day(20, 3));
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"AOP"});
    EXPECT_THAT(entrega.Tipos("AOP"), ElementsAre(10, 11, 12, 13, 12, 13, 14));
    const test::Registro anulacao = entrega.Registros("AOP", 10)[0];
    EXPECT_EQ(anulacao.Texto(49, 69), "000057" + Ordem() +
                                          "20032020"
                                          "000001"
                                          "2"
                                          "02032020"
                                          "12032020"
                                          "0000001000,00"
                                          "0000001000,00");
    EXPECT_EQ(entrega.Registros("AOP", 11)[0].Texto(75, 27), "000001"
                                                             "09032020"
                                                             "0000001000,00");
    const std::vector<test::Registro> documentos = entrega.Registros("AOP", 12);
    EXPECT_EQ(documentos[1].Texto(99, 51), Cheque("103") + "01"
                                                           "0000000370,00"
                                                           "12032020"
                                                           "0000000370,00");
    const QString retido = Scalar("SELECT NLANC FROM RECEIT WHERE VAREC > 0").Text();
    EXPECT_EQ(entrega.Registros("AOP", 14)[0].Texto(69, 27), "000001"
                                                             "03"
                                                             "0000000030,00" +
                                                                 retido.rightJustified(6, u'0'));
    EXPECT_EQ(Scalar("SELECT ORDPGTCE FROM SUBORD WHERE ORDPG <> :o", {{"o", pagamento.ordpg}}).Text(), "1");
    EXPECT_THAT(entrega.Erros(), IsEmpty());

    // Had the retention stayed, the order's own is reported at no value, under a shorter number.
    Execute("DELETE FROM RECEIT WHERE VAREC < 0");
    const test::Registro semEstorno = test::Mensal(*this, 1, 3, {"AOP"}).Registros("AOP", 14)[0];
    EXPECT_EQ(semEstorno.Texto(69, 24), "001"
                                        "03"
                                        "0000000000,00" +
                                            retido.rightJustified(6, u'0'));
}

// As in OPS, a null document number counts as an empty one, and a document's total is found by its number as stored.
TEST_F(AOP, DocumentNumbers) {
    demo::AnularPagamento(books, pagamento, Day(20, 3));
    ConfereDocumentos(
        "AOP", 99, 116,
        {
            {"UPDATE RATEIO_PAGAMENTO SET CHEQN = '12-3' WHERE CHEQN NOT LIKE 'DESCON%' AND ABS(VALOR) = 600",
             {"000000000000123", Cheque("103")},
             {"0000000600,00", "0000000370,00"},
             {}},
            {"UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL WHERE CHEQN NOT LIKE 'DESCON%'",
             {QString(15, u'0'), QString(15, u'0')},
             {"0000000970,00", "0000000970,00"}, // Without number, all of the annulled order's cheques.
             {"M.AOP.0001", "M.AOP.0001"}},
        },
        {10, 11, 12, 13, 12, 13, 14});
}

// What was withheld whole never left the bank: the order has documents of no value, and so has its annulment.
TEST_F(OPS, AnOrderWithheldWhole) {
    const demo::Empenho empenho =
        demo::Empenhar(books, {.data = Day(2, 3), .ficha = books.Despesa(1, "3.3.90.39"), .valor = 80_brl});
    const demo::Pagamento retido =
        demo::Pagar(books, demo::Liquidar(books, empenho, Day(9, 3), 80_brl),
                    {.data = Day(13, 3), .retencoes = {{iss, 80_brl}}, .saques = {{books.Banco("102"), Currency()}}});
    Execute("DELETE FROM RATEIO_PAGAMENTO WHERE ORDPG = :o", {{"o", pagamento.ordpg}});
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"OPS"});

    EXPECT_THAT(entrega.Tipos("OPS"), ElementsAre(10, 11, 12, 13, 12, 13, 14));
    const std::vector<test::Registro> documentos = entrega.Registros("OPS", 12);
    // One named after the commitment, the year and the liquidation, and the cheque of no value.
    EXPECT_EQ(documentos[0].Texto(85, 15), (QString::number(empenho.numero) + "20201").rightJustified(15, u'0'));
    EXPECT_EQ(
        documentos[1].Texto(85, 15),
        QString("%1%2").arg(retido.ordpg).arg(books.Banco("102").contad, 3, 10, QChar(u'0')).rightJustified(15, u'0'));
    for (const test::Registro& documento : documentos)
        EXPECT_EQ(documento.Texto(123, 13), "0000000000,00");
    EXPECT_EQ(entrega.Registros("OPS", 14)[0].Texto(119, 13), "0000000080,00");

    demo::AnularPagamento(books, retido, Day(27, 3));
    const test::Entrega anulada = test::Mensal(*this, 1, 3, {"OPS", "AOP"});
    EXPECT_THAT(anulada.Tipos("OPS"), ElementsAre(10, 11, 12, 13, 14)); // Its instalment is no longer withheld whole.
    EXPECT_THAT(anulada.Tipos("AOP"), ElementsAre(10, 11, 12, 13, 14));
    EXPECT_EQ(anulada.Registros("AOP", 10)[0].Texto(92, 26), "0000000080,00"
                                                             "0000000080,00");
    EXPECT_EQ(anulada.Registros("AOP", 12)[0].Texto(137, 13), "0000000000,00");
}

// A carried commitment withheld whole leaves the bank through a document of no value. Where the commitment has lost
// its former codes, that document and the retention are reported under its sheet's.
TEST_F(OPS, ACarriedCommitmentWithheldWhole) {
    Execute("DELETE FROM RATEIO_PAGAMENTO WHERE ORDPG = :o", {{"o", pagamento.ordpg}});
    const std::vector<demo::RestoAberto> restos = demo::RestosAbertos(books);
    const auto resto = std::ranges::find_if(
        restos, [](const demo::RestoAberto& r) { return r.empresa == 1 && !r.liquidacao && r.valor >= 80_brl; });
    ASSERT_NE(resto, restos.end());
    demo::Pagar(books, demo::Liquidar(books, resto->empenho, Day(3, 3), 80_brl),
                {.data = Day(13, 3), .retencoes = {{iss, 80_brl}}, .saques = {{books.Banco("102"), Currency()}}});
    const db::Parameters doResto{{"e", resto->empenho.pkemp}};
    const QString funcional = Scalar("SELECT CFPRO_ANT FROM DESPES WHERE PKEMP = :e", doResto).Text();
    ASSERT_EQ(funcional.size(), 21);
    const QString proprios = Scalar(R"(
        SELECT SUBSTRING(E.CFPRO_ANT FROM 8 FOR 4) || LPAD(CAST(COALESCE(E.UE_AUDESP, U.CODAUDESP) AS VARCHAR(2)), 2, '0') ||
               SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2) || SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3) ||
               SUBSTRING(E.CFPRO_ANT FROM 13 FOR 4) || SUBSTRING(E.CATEC_ANT FROM 1 FOR 1) ||
               SUBSTRING(E.CATEC_ANT FROM 3 FOR 1) || SUBSTRING(E.CATEC_ANT FROM 5 FOR 2) ||
               SUBSTRING(E.CATEC_ANT FROM 8 FOR 2) || SUBSTRING(E.CATEC_ANT FROM 11 FOR 2)
        FROM DESPES E JOIN TABUNIDADE U ON U.CODLO = E.CODLO_ANT WHERE E.PKEMP = :e AND E.CATEC_ANT2 IS NULL)",
                                    doResto)
                                 .Text();
    // Programme, unit, function, subfunction, project and element.
    const auto codigos = [](const test::Registro& registro) { return registro.Texto(3, 4) + registro.Texto(9, 19); };

    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"OPS"});
    ASSERT_THAT(entrega.Tipos("OPS"), ElementsAre(10, 11, 12, 13, 14));
    EXPECT_EQ(codigos(entrega.Registros("OPS", 10)[0]), proprios);
    EXPECT_EQ(entrega.Registros("OPS", 10)[0].Texto(61, 1), "3");
    EXPECT_EQ(entrega.Registros("OPS", 12)[0].Texto(123, 13), "0000000000,00");
    EXPECT_EQ(codigos(entrega.Registros("OPS", 12)[0]), proprios);
    EXPECT_EQ(codigos(entrega.Registros("OPS", 13)[0]), proprios);
    EXPECT_EQ(codigos(entrega.Registros("OPS", 14)[0]), proprios);

    // The sheet of carried commitments, which the demo leaves without codes, given some; the unit is the former one.
    Execute(R"(
        UPDATE DESDIS SET PROGRAMA = '0007', FUNCAO = '04', SUBFUNCAO = '122', PROJATIV = '2001',
                          CODLO = (SELECT CODLO_ANT FROM DESPES WHERE PKEMP = :e)
        WHERE FICHA = (SELECT FICHA FROM DESPES WHERE PKEMP = :e))",
            doResto);
    // The element is then the commitment's own.
    const QString daFicha =
        "0007" + proprios.mid(4, 2) + "041222001" +
        Scalar("SELECT CATEGORIA || GRUPO || MODALIDADE || ELEMENTO || DESDOBRO FROM DESPES WHERE PKEMP = :e", doResto)
            .Text();
    ASSERT_EQ(daFicha.size(), 23);
    Execute("UPDATE DESPES SET CFPRO_ANT = NULL, CATEC_ANT = NULL, CODLO_ANT = NULL, UE_AUDESP = NULL WHERE PKEMP = :e",
            doResto);
    const test::Entrega semCodigos = test::Mensal(*this, 1, 3, {"OPS"});
    ASSERT_THAT(semCodigos.Tipos("OPS"), ElementsAre(10, 11, 12, 13, 14));
    EXPECT_EQ(codigos(semCodigos.Registros("OPS", 10)[0]), QString(23, u'0'));
    EXPECT_EQ(codigos(semCodigos.Registros("OPS", 12)[0]), daFicha);
    EXPECT_EQ(codigos(semCodigos.Registros("OPS", 13)[0]), daFicha);
    EXPECT_EQ(codigos(semCodigos.Registros("OPS", 14)[0]), daFicha);
}

} // namespace
