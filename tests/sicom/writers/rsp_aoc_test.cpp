// RSP and AOC on small cases built from events.
#include "demo/events.h"
#include "platform/db/transaction.h"
#include "sicom/generation/campo.h"
#include "tests/sicom/entrega.h"

namespace {

using test::Day;
using testing::ElementsAre;
using testing::IsEmpty;

// Two of the prefecture's carried commitments: one paid in March, one cancelled in three goes.
class RSP : public test::EmptyBooksTest {
protected:
    RSP() : books(Db()) {
        for (const demo::RestoAberto& resto : demo::RestosAbertos(books)) {
            if (resto.empresa == 1 && restos.size() < 2)
                restos.push_back(resto);
        }
        const demo::RestoAberto& pago = restos[0];
        const demo::Liquidacao liquidacao =
            pago.liquidacao ? *pago.liquidacao : demo::Liquidar(books, pago.empenho, Day(3, 3), pago.valor);
        demo::Pagar(books, liquidacao, {.data = Day(6, 3), .valor = 100_brl});
        demo::Pagar(books, liquidacao, {.data = Day(9, 4), .valor = 50_brl});
        const demo::RestoAberto& cancelado = restos[1];
        for (const auto& [dia, valor] : {std::pair(10, 10_brl), std::pair(10, 20_brl), std::pair(18, 30_brl)})
            demo::AnularEmpenho(books, cancelado.empenho, Day(dia, 3), valor);
    }

    // The record 10 of a carried commitment, and what follows it.
    std::vector<test::Registro> De(const test::Entrega& entrega, const demo::RestoAberto& resto) {
        const QString numero = QString::number(resto.empenho.numero).rightJustified(6, u'0');
        std::vector<test::Registro> registros;
        bool dele = false;
        for (const test::Registro& registro : entrega.Registros("RSP")) {
            if (registro.Tipo() == 10)
                dele = registro.Texto(49, 6) == numero && registro.Texto(126, 13) == V(resto.valor);
            if (dele)
                registros.push_back(registro);
        }
        return registros;
    }
    static QString V(Currency valor) { return QString::fromLatin1(sicom::V(13, valor).bytes); }

    demo::Books books;
    std::vector<demo::RestoAberto> restos;
};

TEST_F(RSP, WhatTheMonthPaidAndCancelled) {
    // The unit typed for the court is the key of the payments and cancellations too.
    Execute("UPDATE DESPES SET UE_AUDESP = 9 WHERE PKEMP IN (:a, :b)",
            {{"a", restos[0].empenho.pkemp}, {"b", restos[1].empenho.pkemp}});
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"RSP"});
    const std::vector<test::Registro> pago = De(entrega, restos[0]);
    ASSERT_EQ(pago.size(), 1U);
    EXPECT_EQ(pago[0].Texto(139, 13), "0000000100,00");
    EXPECT_EQ(pago[0].Texto(30, 2), "09");

    const std::vector<test::Registro> cancelado = De(entrega, restos[1]);
    ASSERT_EQ(cancelado.size(), 4U);
    EXPECT_EQ(cancelado[0].Texto(139, 13), "0000000000,00");
    QStringList cancelamentos;
    for (std::size_t i = 1; i < cancelado.size(); ++i) {
        EXPECT_EQ(cancelado[i].Texto(1, 112), "11" + cancelado[0].Texto(3, 110));
        cancelamentos << cancelado[i].Texto(113, 24);
    }
    EXPECT_THAT(cancelamentos, ElementsAre("10032020"
                                           "001"
                                           "0000000010,00",
                                           "10032020"
                                           "002"
                                           "0000000020,00",
                                           "18032020"
                                           "001"
                                           "0000000030,00"));
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

TEST_F(RSP, TakeOversInJanuaryAndAMissingOriginalValue) {
    Execute("UPDATE DESPES SET ENCAMPACAO = 'S', VADEM_ENCAMPACAO = 321.5, COD_TCE = '4', CODUNI_MS = 3 "
            "WHERE PKEMP = :a",
            {{"a", restos[0].empenho.pkemp}});
    Execute("UPDATE DESPES SET VAORIGINAL = NULL WHERE PKEMP = :b", {{"b", restos[1].empenho.pkemp}});
    const test::Entrega janeiro = test::Mensal(*this, 1, 1, {"RSP"});
    const std::vector<test::Registro> encampado = De(janeiro, restos[0]);
    ASSERT_EQ(encampado.size(), 2U);
    EXPECT_EQ(encampado[1].Texto(113, 19), "02"
                                           "04"
                                           "03"
                                           "0000000321,50");
    ASSERT_THAT(janeiro.Erros(), ElementsAre("M.RSP.0001"));
    EXPECT_EQ(janeiro.Ocorrencias()[0].problema,
              QString("Valor Original do Empenho de Resto %1 de %2 não informado")
                  .arg(restos[1].empenho.numero)
                  .arg(De(janeiro, restos[1])[0].Texto(55, 8).insert(4, '/').insert(2, '/')));
    EXPECT_EQ(De(janeiro, restos[1])[0].Texto(113, 13), "0000000000,00");
    EXPECT_EQ(De(test::Mensal(*this, 1, 2, {"RSP"}), restos[0]).size(), 1U);
}

// Three sheets of one action of the prefecture: a decree under a law moves credit between two, and one that cites
// no law adds to the third.
class AOC : public test::EmptyBooksTest {
protected:
    AOC() : books(Db()) {
        std::map<QString, std::vector<demo::FichaDespesa>> porAcao;
        for (const demo::FichaDespesa& ficha : books.Despesas()) {
            if (ficha.empresa == 1 && !ficha.dotacao.IsZero())
                porAcao[ficha.cfpro].push_back(ficha);
        }
        const auto acao = std::ranges::find_if(porAcao, [](const auto& a) { return a.second.size() >= 3; });
        fichas = acao->second;
        demo::Decretar(books, {Day(5, 3), "123", Day(10, 2), {{fichas[0], 1'000_brl}, {fichas[1], -1'000_brl}}});
        demo::Decretar(books,
                       {.data = Day(12, 3), .alteracoes = {{fichas[2], 500_brl, demo::Recurso::ExcessoDeArrecadacao}}});
    }

    demo::Books books;
    std::vector<demo::FichaDespesa> fichas;
};

TEST_F(AOC, NumbersTheAmendmentsOfADayAndListsTheirLaws) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"AOC"});
    EXPECT_THAT(entrega.Tipos("AOC"), ElementsAre(10, 11, 12, 11, 12, 11, 12, 90, 94));
    QStringList alteracoes;
    for (const test::Registro& registro : entrega.Registros("AOC", 11))
        alteracoes << registro.Texto(26, 26);
    EXPECT_THAT(alteracoes, ElementsAre("05032020"
                                        "001"
                                        "03"
                                        "0000001000,00",
                                        "05032020"
                                        "002"
                                        "09"
                                        "0000001000,00",
                                        "12032020"
                                        "001"
                                        "02"
                                        "0000000500,00"));
    const test::Registro acao = entrega.Registros("AOC", 10)[0];
    EXPECT_EQ(acao.Valor(33) - acao.Valor(20), 500_brl);
    EXPECT_EQ(entrega.Registros("AOC", 90)[0].Resumo(), "90"
                                                        "00012320"
                                                        "10022020"
                                                        "0000001000,00");
    EXPECT_EQ(entrega.Registros("AOC", 94)[0].Texto(7, 24), "20"
                                                            "12032020"
                                                            "0000000500,00"
                                                            "1");
    EXPECT_THAT(entrega.Erros(), IsEmpty());

    // A kind that the court has no code for; a law without number is no law to report.
    Execute("UPDATE DESALD SET IE = 5 WHERE VALOR = 500");
    Execute("UPDATE CADDECRETO SET LEI = NULL WHERE LEI = '123'");
    const test::Entrega semLei = test::Mensal(*this, 1, 3, {"AOC"});
    EXPECT_THAT(semLei.Tipos("AOC"), ElementsAre(10, 11, 12, 11, 12, 11, 12, 94));
    EXPECT_EQ(semLei.Registros("AOC", 11)[2].Texto(37, 2), "00");
    EXPECT_EQ(semLei.Registros("AOC", 94)[0].Texto(9, 8), "05032020");
}

// An ordinary sheet opened without appropriation in an element of its action that has none is first reported at
// zero, as type 16; a sheet that names no kind of credit is neither so opened nor of any kind.
TEST_F(AOC, ASheetOpenedWithoutAppropriation) {
    const demo::FichaDespesa nova = demo::AbrirFicha(books, fichas[0], "3.3.90.92.00", demo::Credito::Ordinario);
    demo::Decretar(books, {.data = Day(20, 3), .alteracoes = {{nova, 250_brl, demo::Recurso::ExcessoDeArrecadacao}}});
    const struct {
        const char* credito;
        std::vector<int> tipos;
        QStringList alteracoes;
    } casos[] = {
        {"'OR'", {11, 12, 11, 12}, {"20032020001160000000000,00", "20032020001020000000250,00"}},
        {"NULL", {11, 12}, {"20032020001000000000250,00"}},
    };
    for (const auto& [credito, tipos, alteracoes] : casos) {
        Execute(QString("UPDATE DESDIS SET CREDITO = %1 WHERE FICHA = :f").arg(credito), {{"f", nova.numero}});
        const test::Entrega entrega = test::Mensal(*this, 1, 3, {"AOC"});
        std::vector<int> daNova;
        QStringList lidas;
        for (const test::Registro& registro : entrega.Registros("AOC")) {
            if ((registro.Tipo() == 11 || registro.Tipo() == 12) && registro.Texto(20, 6) == "339092") {
                daNova.push_back(registro.Tipo());
                if (registro.Tipo() == 11)
                    lidas << registro.Texto(26, 26);
            }
        }
        EXPECT_EQ(daNova, tipos) << credito;
        EXPECT_EQ(lidas, alteracoes) << credito;
    }
}

// A law that authorises a share of the budget authorises it of the budget's hundredth in whole cents: of
// 12.345.678,91 at 10%, 123.456,78 times 10.
TEST_F(AOC, ALawAuthorisesAShareOfTheBudget) {
    Execute("INSERT INTO AUTORCAM (LEI, AUTPERC, LEI_ORCAMENTO) VALUES ('123', 10, 'N')");
    Execute("UPDATE DESORC SET DOTAC = IIF(FICHA = (SELECT MIN(FICHA) FROM DESORC), 12345678.91, 0)");
    const std::vector<test::Registro> leis = test::Mensal(*this, 1, 3, {"AOC"}).Registros("AOC", 90);
    ASSERT_EQ(leis.size(), 1U);
    EXPECT_EQ(leis[0].Texto(3, 29), "00012320"
                                    "10022020"
                                    "0001234567,80");
}

// An absurd share, of which no amount holds the product, is written whole and logged as any number too wide for its
// field; the month goes on. 123.456,78 times 999.999.999.999,99 is about 1,2345678e17.
TEST_F(AOC, AShareBeyondEveryAmountIsLoggedAndTheMonthGoesOn) {
    Execute("INSERT INTO AUTORCAM (LEI, AUTPERC, LEI_ORCAMENTO) VALUES ('123', 999999999999.99, 'N')");
    Execute("UPDATE DESORC SET DOTAC = IIF(FICHA = (SELECT MIN(FICHA) FROM DESORC), 12345678.91, 0)");
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"AOC"});
    EXPECT_EQ(entrega.Desfecho(), sicom::Desfecho::ComErros);
    const std::vector<test::Registro> leis = entrega.Registros("AOC", 90);
    ASSERT_EQ(leis.size(), 1U);
    // Eighteen digits where the layout has ten, followed by the blanks of the record.
    EXPECT_THAT(leis[0].Texto(19, 70).toStdString(), testing::MatchesRegex("12345677999999[0-9]{4},[0-9]{2} {49}"));
    const auto excesso = std::ranges::find_if(
        entrega.Ocorrencias(), [](const sicom::Ocorrencia& o) { return o.descricao == "Valor maior que o campo"; });
    ASSERT_NE(excesso, entrega.Ocorrencias().end());
    EXPECT_EQ(excesso->tipo, sicom::TipoErro::Erro);
    EXPECT_EQ(excesso->arquivo, "AOC0320.txt");
    EXPECT_THAT(excesso->problema.toStdString(), testing::HasSubstr("registro 90"));
    EXPECT_THAT(excesso->problema.toStdString(), testing::HasSubstr("12345677999999"));
}

// AOC reads an amendment through its sheet's unit, so an amendment of the month on a sheet without one would be left
// out: the run names it and writes nothing.
TEST_F(AOC, AnAmendmentOfASheetWithoutItsUnitStopsTheRun) {
    Execute("UPDATE DESDIS SET CODLO = 987654 WHERE FICHA = :ficha", {{"ficha", fichas[2].numero}});
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"AOC"});
    EXPECT_EQ(entrega.Desfecho(), sicom::Desfecho::Impedida);
    EXPECT_THAT(entrega.Erros(), ElementsAre("I.0011"));
    EXPECT_THAT(entrega.Arquivos(), IsEmpty());
}

// The note on the texts of the laws follows a clean run that reported laws, and that run only.
TEST_F(AOC, ALawsTextsAreAskedForAfterTheRunThatReportedIt) {
    const auto nota = [this] {
        return std::ranges::count_if(messages.Shown(), [](const QString& m) { return m.contains("textos das Leis"); });
    };
    test::Mensal(*this, 1, 3, {"AOC"});
    EXPECT_EQ(nota(), 1);
    EXPECT_THAT(test::Mensal(*this, 1, 4, {"AOC"}).Registros("AOC"), IsEmpty());
    EXPECT_EQ(nota(), 1);
}

// The prefecture's March holds a decree of every kind.
using AOCNaDemo = test::SmallBooksTest;

TEST_F(AOCNaDemo, EachActionChangesByItsAmendments) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"AOC"});
    ASSERT_FALSE(entrega.Registros("AOC", 10).empty());
    Currency mudanca;
    Currency alteracoes;
    const auto confere = [&] { EXPECT_EQ(mudanca, alteracoes); };
    QStringList tipos;
    for (const test::Registro& registro : entrega.Registros("AOC")) {
        if (registro.Tipo() == 10) {
            confere();
            mudanca = registro.Valor(33) - registro.Valor(20);
            alteracoes = Currency();
        } else if (registro.Tipo() == 11) {
            const QString tipo = registro.Texto(37, 2);
            tipos << tipo;
            alteracoes += tipo == "09" || tipo == "14" ? -registro.Valor(39) : registro.Valor(39);
        }
    }
    confere();
    EXPECT_TRUE(tipos.contains("03") && tipos.contains("05") && tipos.contains("09") && tipos.contains("13") &&
                tipos.contains("14") && tipos.contains("16"))
        << qPrintable(tipos.join(' '));
    EXPECT_FALSE(tipos.contains("00"));
    EXPECT_FALSE(entrega.Registros("AOC", 90).empty());
    EXPECT_FALSE(entrega.Registros("AOC", 94).empty());

    // Of the same month's amendments, the sums of the books.
    const Currency doMes = Scalar(R"(
        SELECT SUM(A.VALOR) FROM DESALD A JOIN DESDIS F ON F.FICHA = A.FICHA
        WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND A.DTLAN BETWEEN '2020-03-01' AND '2020-03-31')")
                               .Money();
    EXPECT_EQ(entrega.Soma("AOC", 10, 33) - entrega.Soma("AOC", 10, 20), doMes);
}

// Before its first amendment an action stands as the budget law has it.
TEST_F(AOCNaDemo, AnActionFirstAmendedStartsFromTheBudgetLaw) {
    std::map<QString, Currency> orcado;
    for (const test::Registro& dotacao : test::Anual(*this, {"DSP"}).Registros("DSP", 10))
        orcado[dotacao.Texto(3, 17)] += dotacao.Valor(26, 15);
    QSet<QString> alteradas;
    for (const int mes : {1, 2}) {
        for (const test::Registro& acao : test::Mensal(*this, 1, mes, {"AOC"}).Registros("AOC", 10))
            alteradas.insert(acao.Texto(3, 17));
    }
    int primeiras = 0;
    for (const test::Registro& acao : test::Mensal(*this, 1, 3, {"AOC"}).Registros("AOC", 10)) {
        if (alteradas.contains(acao.Texto(3, 17)) || !orcado.contains(acao.Texto(3, 17)))
            continue;
        EXPECT_EQ(acao.Valor(20), orcado[acao.Texto(3, 17)]) << qPrintable(acao.Texto(3, 17));
        ++primeiras;
    }
    EXPECT_GT(primeiras, 0);
}

TEST_F(AOCNaDemo, OnlyThePrefectureReportsItsLaws) {
    Execute("UPDATE TABEMPRESA SET TIPO = 2 WHERE EMPRESA = 1");
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"AOC"});
    EXPECT_EQ(entrega.Tipos("AOC").back(), 12);
    EXPECT_FALSE(entrega.Registros("AOC", 11).empty());
}

} // namespace
