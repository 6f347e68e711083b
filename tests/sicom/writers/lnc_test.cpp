#include "demo/events.h"
#include "platform/db/transaction.h"
#include "tests/sicom/entrega.h"

#include <QRegularExpression>

#include <map>
#include <set>

namespace {

using test::Day;
using testing::ElementsAre;
using testing::IsEmpty;

using LNCNaDemo = test::SmallBooksTest;

// Record 11: control 5, account 18, side 49, amount 50.
struct Lado {
    Currency debito;
    Currency credito;
};

TEST_F(LNCNaDemo, EachEntryBalancesAndEachAccountMovesAsInTheLedger) {
    for (int mes : {3, 12}) {
        const test::Entrega entrega = test::Mensal(*this, 1, mes, {"PCT", "LNC"});
        std::set<QString> plano;
        for (const test::Registro& conta : entrega.Registros("PCT", 12))
            plano.insert(conta.Texto(5, 30));

        std::map<QString, Lado> porLancamento;
        std::map<QString, Lado> porConta;
        for (const test::Registro& linha : entrega.Registros("LNC", 11)) {
            EXPECT_TRUE(plano.contains(linha.Texto(18, 30))) << qPrintable(linha.Texto(18, 30));
            const bool debito = linha.Texto(49, 1) == "D";
            for (Lado* lado : {&porLancamento[linha.Texto(5, 13)], &porConta[linha.Texto(18, 9)]})
                (debito ? lado->debito : lado->credito) += linha.Valor(50);
        }
        ASSERT_FALSE(porLancamento.empty());
        for (const auto& [controle, lado] : porLancamento)
            EXPECT_EQ(lado.debito, lado.credito) << qPrintable(controle);

        // Outside December the closing of the year stays out.
        const QString encerramento = mes == 12 ? "" : " AND IE >= 0 AND IE < 30";
        const QStringList razao = Lines("SELECT BALCO, SUM(DEBIT), SUM(CREDI) FROM CONDIA_TCE "
                                        "WHERE UG = 1 AND EXTRACT(MONTH FROM DATAE) = :m" +
                                            encerramento + " GROUP BY BALCO ORDER BY BALCO",
                                        {{"m", mes}});
        QStringList arquivo;
        for (const auto& [conta, lado] : porConta) {
            arquivo.append(QString("%1|%2|%3").arg(conta, Value(lado.debito).Text(), Value(lado.credito).Text()));
        }
        EXPECT_EQ(arquivo, razao) << mes;
        EXPECT_THAT(entrega.Erros(), IsEmpty());
        const auto tipos = entrega.Registros("LNC", 10);
        EXPECT_EQ(std::ranges::count_if(tipos, [](const test::Registro& r) { return r.Texto(28, 1) == "3"; }) > 0,
                  mes == 12);
    }
}

// The day that an extra-budget annulment's detail (type 09) and a creditor's detail (type 12) end in is the one that
// their lines keep in the books: the entry's day, and the creditor's document's.
TEST_F(LNCNaDemo, AnnulledExtrasAndCreditorsCarryTheirLinesDays) {
    std::map<QString, std::set<QString>> noArquivo;
    for (const test::Registro& linha : test::Mensal(*this, 1, 3, {"LNC"}).Registros("LNC", 11))
        noArquivo[linha.Texto(63, 2)].insert(linha.Texto(65, 150).right(8));
    for (const auto& [tipo, coluna] : {std::pair("09", "DATAE"), std::pair("12", "DATA_XML")}) {
        const QStringList dias =
            Lines(QString("SELECT DISTINCT LPAD(EXTRACT(DAY FROM %1), 2, '0') || LPAD(EXTRACT(MONTH FROM %1), 2, '0') "
                          "|| EXTRACT(YEAR FROM %1) FROM CONDIA_TCE WHERE UG = 1 AND EXTRACT(MONTH FROM DATAE) = 3 "
                          "AND IE >= 0 AND IE < 30 AND TRIM(EVTCE) = :tipo")
                      .arg(coluna),
                  {{"tipo", tipo}});
        ASSERT_FALSE(dias.isEmpty()) << tipo;
        EXPECT_EQ(noArquivo[tipo], std::set<QString>(dias.begin(), dias.end())) << tipo;
    }
}

} // namespace

namespace {

// One collection of March on the prefecture's books: an entry of revenue lines (type 01) and bank lines (type 14).
class LNC : public test::EmptyBooksTest {
protected:
    LNC() {
        demo::Books books(Db());
        demo::Arrecadar(books, {Day(6, 3), books.Receita(1, "1118.01.1.1"), 250.40_brl, books.Banco("103")});
        controle = Scalar("SELECT MAX(SEQ_SAGRES) FROM CONDIA_TCE WHERE UG = 1 AND DATAE = '2020-03-06'").Int();
    }

    test::Entrega Marco() { return test::Mensal(*this, 1, 3, {"LNC"}); }
    void Altera(const QString& colunas, const QString& condicao = "1 = 1") {
        Execute("UPDATE CONDIA_TCE SET " + colunas + " WHERE DATAE = '2020-03-06' AND " + condicao);
    }

    int controle = 0;
};

TEST_F(LNC, AnEntryCarriesItsSumsWithTheDetailOfEachInformationType) {
    const test::Entrega entrega = Marco();
    const QString numero = QString::number(controle).rightJustified(13, u'0');
    ASSERT_THAT(entrega.Resumos("LNC", 10), ElementsAre("1001" + numero +
                                                        "03"
                                                        "06032020"
                                                        "2"
                                                        "06032020"
                                                        "Receita: IPTU - Principal"));
    QStringList detalhes;
    for (const test::Registro& linha : entrega.Registros("LNC", 11)) {
        EXPECT_EQ(linha.Texto(5, 13), numero);
        EXPECT_EQ(linha.Valor(50), 250.40_brl);
        detalhes.append(linha.Texto(63, 2) + " " + linha.Texto(49, 1) + " " +
                        linha.Texto(65, 150).remove(QRegularExpression("^0+")));
    }
    EXPECT_THAT(detalhes, testing::Contains("01 C 102011180111"));
    EXPECT_THAT(detalhes, testing::Contains("14 D 1021041312000000058721401"));
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

// Each dated information type on hand-known days: a commitment of the 2nd, liquidated on the 9th, the liquidation
// partly annulled on the 16th and the commitment on the 20th, paid on the 23rd and the payment annulled on the 25th. A
// liquidation's details end in the commitment's day and its own; an annulment's, in its own day besides.
TEST_F(LNC, EachDetailCarriesTheDaysOfItsEvents) {
    demo::Books books(Db());
    const demo::Empenho empenho =
        demo::Empenhar(books, {.data = Day(2, 3), .ficha = books.Despesa(1, "3.3.90.39"), .valor = 1'000_brl});
    const demo::Liquidacao liquidacao = demo::Liquidar(books, empenho, Day(9, 3), 300_brl, demo::Documento::Recibo);
    demo::AnularLiquidacao(books, liquidacao, Day(16, 3), 50_brl);
    demo::AnularEmpenho(books, empenho, Day(20, 3), 100_brl);
    demo::AnularPagamento(books, demo::Pagar(books, liquidacao, {.data = Day(23, 3)}), Day(25, 3));
    std::map<QString, std::set<QString>> detalhes; // By information type.
    for (const test::Registro& linha : Marco().Registros("LNC", 11))
        detalhes[linha.Texto(63, 2)].insert(linha.Texto(65, 150));
    const std::pair<const char*, QString> finais[] = {
        {"05", "20032020"
               "001"},
        {"06", "02032020"
               "000001"
               "09032020"},
        {"07", "02032020"
               "000001"
               "09032020"
               "000002"
               "16032020"},
        {"11", "25032020"
               "001"},
    };
    for (const auto& [tipo, final] : finais) {
        ASSERT_FALSE(detalhes[tipo].empty()) << tipo;
        for (const QString& detalhe : detalhes[tipo])
            EXPECT_TRUE(detalhe.endsWith(final)) << tipo << ' ' << qPrintable(detalhe);
    }
}

// The demo's books register no contract of their own.
TEST_F(LNC, AContractIsDetailedByItsNumberAndYear) {
    demo::Books books(Db());
    demo::LancarContrato(books, {"0016/20", 1, "020201"}, Day(10, 3), 5'000_brl);
    const test::Entrega entrega = Marco();
    QStringList detalhes;
    for (const test::Registro& linha : entrega.Registros("LNC", 11)) {
        if (linha.Texto(63, 2) == "13")
            detalhes.append(linha.Texto(49, 1) + " " + linha.Texto(65, 150).remove(QRegularExpression("^0+")));
    }
    const QString contrato = "102"
                             "00000000000000000016"
                             "2020"
                             "1";
    EXPECT_THAT(detalhes, ElementsAre("D " + contrato, "C " + contrato));
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

TEST_F(LNC, TheUnitTypeIsThatOfTheEntitysUnitsWithoutTheChartInTheRun) {
    Execute("UPDATE TABUNIDADE SET CODTCE = '07'");
    const test::Entrega entrega = Marco();
    ASSERT_FALSE(entrega.Registros("LNC").empty());
    for (const test::Registro& linha : entrega.Registros("LNC"))
        EXPECT_EQ(linha.Texto(3, 2), "07");
}

TEST_F(LNC, TwoHistoriesOfOneTypeGiveItsSumsOnce) {
    const int antes = static_cast<int>(Marco().Registros("LNC", 11).size());
    Altera("HISTO = 'A'", "SEQUENCIA = (SELECT MIN(SEQUENCIA) FROM CONDIA_TCE WHERE DATAE = '2020-03-06')");
    Altera("HISTO = 'B'", "SEQUENCIA <> (SELECT MIN(SEQUENCIA) FROM CONDIA_TCE WHERE DATAE = '2020-03-06')");
    EXPECT_EQ(Marco().Registros("LNC", 11).size(), antes);
}

TEST_F(LNC, TheClosingOfTheYearWaitsForDecember) {
    Altera("IE = 34");
    const test::Entrega entrega = Marco();
    EXPECT_THAT(entrega.Registros("LNC"), IsEmpty());
}

TEST_F(LNC, BadDetailIsOneCodedEntryAndTheLineIsWrittenAllTheSame) {
    const struct {
        const char* colunas;
        const char* tipo;
        const char* codigo;
    } casos[] = {
        {"CODRE = NULL", "01", "M.LNC.0001"},
        {"UO = ' '", "14", "M.LNC.0014"},
        {"EVTCE = 'X1'", "14", "M.LNC.0000"},
        // Typed without its leading zero, the type is still two digits in the code.
        {"CODRE = NULL, EVTCE = '1'", "01", "M.LNC.0001"},
    };
    const std::size_t linhas = Marco().Registros("LNC", 11).size();
    for (const auto& [colunas, tipo, codigo] : casos) {
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute(db::Sql(
            QString("UPDATE CONDIA_TCE SET %1 WHERE DATAE = '2020-03-06' AND EVTCE = '%2'").arg(colunas, tipo), {}));
        const test::Entrega entrega = Marco();
        EXPECT_EQ(entrega.Desfecho(), sicom::Desfecho::ComErros) << colunas;
        // One entry for each record of that type; the type that is no number has no records of its own.
        const auto registros = entrega.Registros("LNC", 11);
        const auto doTipo =
            std::ranges::count_if(registros, [&](const test::Registro& r) { return r.Texto(63, 2) == tipo; });
        EXPECT_EQ(entrega.Erros().size(), std::max<qsizetype>(doTipo, 1)) << colunas;
        EXPECT_THAT(entrega.Erros(), testing::Each(codigo)) << colunas;
        EXPECT_EQ(entrega.Registros("LNC", 11).size(), linhas) << colunas;
    }
}

} // namespace

namespace {

using test::Day;

using LNCDeTransferencias = test::EmptyBooksTest;

// The body's code as the organ, then both accounts as the court identifies them, with the destination's source.
TEST_F(LNCDeTransferencias, ATransferIsDetailedByBothAccounts) {
    demo::Books books(Db());
    demo::Transferir(books, Day(16, 3), books.Banco("103"), books.Banco("102"), 300_brl);
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"LNC"});
    QStringList detalhes;
    for (const test::Registro& linha : entrega.Registros("LNC", 11)) {
        if (linha.Texto(63, 2) == "15")
            detalhes.append(linha.Texto(65, 150).remove(QRegularExpression("^0+")));
    }
    const QString transferencia = "1"
                                  "02"
                                  "1041312000000058721401"
                                  "100000"
                                  "02"
                                  "0012847000000058714301";
    ASSERT_FALSE(detalhes.isEmpty());
    EXPECT_THAT(detalhes, testing::Each(transferencia));
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

// The source's group goes as a number: one that is none leaves the detail incomplete.
TEST_F(LNCDeTransferencias, ASourceGroupThatIsNoNumberIsMissing) {
    demo::Books books(Db());
    demo::Transferir(books, Day(16, 3), books.Banco("103"), books.Banco("102"), 300_brl);
    Execute("UPDATE DESCON_DETALHE SET FONGRUPO = 'X' WHERE CONTA = '102'");
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"LNC"});
    QStringList detalhes;
    for (const test::Registro& linha : entrega.Registros("LNC", 11)) {
        if (linha.Texto(63, 2) == "15")
            detalhes.append(linha.Texto(65, 150).remove(QRegularExpression("^0+")));
    }
    ASSERT_FALSE(detalhes.isEmpty());
    EXPECT_THAT(detalhes, testing::Each(QString("1021041312000000058721401000000020012847000000058714301")));
    EXPECT_EQ(entrega.Erros().size(), detalhes.size());
    EXPECT_THAT(entrega.Erros(), testing::Each(QString("M.LNC.0015")));
}

// Type 08 ends in the body, unit, category, type, subtype, its breakdown and the number: 19 digits.
TEST_F(LNCDeTransferencias, ATransferToAnotherEntityIsBrokenDownByTheReceiversKindAlone) {
    demo::Books books(Db());
    demo::Repassar(books, Day(20, 3), books.Banco(1, "100000"), books.Banco(2, "100000"), 1'000_brl);
    const auto codigos = [&] {
        const test::Entrega entrega = test::Mensal(*this, 1, 3, {"LNC"});
        QStringList lidos;
        for (const test::Registro& linha : entrega.Registros("LNC", 11)) {
            if (linha.Texto(63, 2) == "08")
                lidos.append(linha.Texto(201, 8));
        }
        return lidos;
    };
    EXPECT_THAT(codigos(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(QString("04001001"))));
    // EXT would break a typed subtype down as 000.
    Execute("UPDATE EXTRA SET SEQ_TCE = '7' WHERE EMPRESA = 1 AND BALCO LIKE '3237%'");
    EXPECT_THAT(codigos(), testing::Each(QString("04007001")));
}

} // namespace
