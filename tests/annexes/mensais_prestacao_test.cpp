#include "annexes/despacho.h"
#include "annexes/frame/moldura.h"
#include "annexes/prestacao/balancete_financeiro.h"
#include "annexes/prestacao/mensais.h"
#include "demo/events.h"
#include "tests/annexes/support.h"
#include "tests/support/pages.h"

#include <QRegularExpression>

namespace annexes {
namespace {

using namespace annexes::test;

class SemSelecao : public Selecionador {
public:
    std::optional<Selecao> Seleciona(const QString&, const Contexto&) override { return {}; }
};

class AnexosMensais : public ::test::SmallBooksTest {
protected:
    Contexto Mes(int mes, int empresa = 0, Vinculo vinculo = {}) {
        Escolhas escolhas = EscolhasDoMes(mes, empresa);
        escolhas.vinculo = vinculo;
        return ContextoDe(Dm(), escolhas);
    }
    Contexto Grupo(int mes, const QString& grupo) {
        Escolhas escolhas = EscolhasDoMes(mes);
        escolhas.escopo = Escopo::Grupo;
        escolhas.grupo = grupo;
        return ContextoDe(Dm(), escolhas);
    }
    static Currency SomaDe(const Table& tabela, const QString& campo, const QString& grupo2) {
        Currency soma;
        for (const Row& linha : tabela) {
            if (linha.Text("GRUPO2") == grupo2 && linha.Text("GRUPO") == "->")
                soma += linha.Money(campo);
        }
        return soma;
    }
    static Currency APagarDoBalancete(const BalanceteFinanceiroDoMes& balancete) {
        for (const Row& linha : balancete.receitas) {
            if (linha.Text("NOME") == "DESPESA ORCAM. DO EXERCICIO A PAGAR")
                return linha.Money("TOTAL");
        }
        return {};
    }
    // March's first and last days and the days around it, each with an amount of its own: March's add up to 110.
    static std::vector<std::pair<QDate, Currency>> EmVoltaDeMarco() {
        return {{QDate(2020, 2, 29), 1_brl},
                {QDate(2020, 3, 1), 10_brl},
                {QDate(2020, 3, 31), 100_brl},
                {QDate(2020, 4, 1), 1000_brl}};
    }
    const report::Document& Imprime(int item, int mes, int empresa = 0) {
        SemSelecao nenhuma;
        Escolhas escolhas = EscolhasDoMes(mes, empresa);
        escolhas.item = item;
        annexes::Imprime(Dm(), escolhas, nenhuma);
        return printed.Last();
    }
};

// The month's commitments are the same figure in annexes V, IV and I and in the
// books: among them those of March's first and last days and of the days around
// March.
TEST_F(AnexosMensais, TheMonthsCommitmentsAgreeAcrossAnnexesVIVAndI) {
    const QStringList empenhos = Lines("SELECT FIRST 4 E.PKEMP FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                                       "WHERE D.EXTRA = 'N' AND D.EMPRESA = 1 AND E.VADEM > 0 AND E.DATAE > "
                                       "'2020-05-01' "
                                       "ORDER BY E.PKEMP");
    ASSERT_EQ(empenhos.size(), 4);
    for (const int i : {0, 1, 2, 3})
        Execute("UPDATE DESPES SET DATAE = :dia WHERE PKEMP = :pkemp",
                {{"dia", std::array{QDate(2020, 2, 29), QDate(2020, 3, 1), QDate(2020, 3, 31), QDate(2020, 4, 1)}[i]},
                 {"pkemp", empenhos[i].toInt()}});
    for (int empresa : {0, 1, 3}) {
        for (int mes : {3, 12}) {
            const Contexto contexto = Mes(mes, empresa);
            const Currency emitidos = Soma(CarregaListaMensal(Dm(), contexto, ListaMensal::V), "VADEM");
            EXPECT_FALSE(emitidos.IsZero());
            EXPECT_EQ(Soma(CarregaDespesaAutorizadaERealizada(Dm(), contexto), "MES"), emitidos);
            EXPECT_EQ(SomaDe(CarregaBalanceteFinanceiroDoMes(Dm(), contexto).despesas, "MES", "ORÇAMENTÁRIA"),
                      emitidos);
            const QString entidade = empresa == 0 ? "" : QString(" AND D.EMPRESA = %1").arg(empresa);
            EXPECT_EQ(Value(emitidos), Scalar("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS D ON "
                                              "D.FICHA = E.FICHA "
                                              "WHERE D.EXTRA = 'N' AND E.DATAE BETWEEN :a AND :b" +
                                                  entidade,
                                              {{"a", QDate(2020, mes, 1)}, {"b", DiasDoMes(2020, mes).ultimo}}));
        }
    }

    // Annex IV authorises a sheet's credit changes up to the month's last day,
    // not those of the day after.
    const int ficha = Scalar("SELECT FIRST 1 FICHA FROM DESDIS WHERE EMPRESA = 1 "
                             "AND EXTRA = 'N' AND DOTAC > 0 "
                             "ORDER BY FICHA")
                          .Int();
    const auto autorizada = [&] {
        return CarregaDespesaAutorizadaERealizada(Dm(), Mes(3, 1)).Find({{"FICHA", ficha}})->Money("TOTAL");
    };
    const Currency antes = autorizada();
    Insert("DESALD (NLANC, FICHA, DECRETO, DTLAN, VALOR, IE)",
           {{900101, ficha, 81, QDate(2020, 3, 31), 5, 2}, {900102, ficha, 81, QDate(2020, 4, 1), 7, 2}});
    EXPECT_EQ(autorizada(), antes + 5_brl);
}

// What is left to pay is what was committed less what was paid from January on,
// in annexes VII, IV, VI and I alike.
TEST_F(AnexosMensais, WhatIsLeftToPayAgreesAcrossAnnexesVIIIVVIAndI) {
    for (int empresa : {0, 1}) {
        const int mes = 3;
        const Contexto contexto = Mes(mes, empresa);
        const Currency aPagar = Soma(CarregaListaMensal(Dm(), contexto, ListaMensal::VII), "APAGAR");
        Currency pagos;
        for (int anterior = 1; anterior <= mes; ++anterior)
            pagos += Soma(CarregaListaMensal(Dm(), Mes(anterior, empresa), ListaMensal::VI), "VAPAG");
        EXPECT_EQ(Soma(CarregaDespesaAutorizadaERealizada(Dm(), contexto), "REALIZADA") - pagos, aPagar);
        EXPECT_EQ(APagarDoBalancete(CarregaBalanceteFinanceiroDoMes(Dm(), contexto)), aPagar);
        const Table lista = CarregaListaMensal(Dm(), contexto, ListaMensal::VII);
        for (const Row& linha : lista)
            EXPECT_EQ(linha.Money("APAGAR"), linha.Money("PROCESSADO") + linha.Money("NPROCESSADO"));
        EXPECT_FALSE(aPagar.IsZero());
    }
}

// A commitment of 100,00 of 10 March, 70,00 of it liquidated and 20,00 paid: of the 80,00 to pay, 50,00 are
// processed and 30,00 not, computed and printed each in its column.
TEST_F(AnexosMensais, AnnexVIISplitsWhatIsToPayIntoProcessedAndNot) {
    demo::Books books(Db());
    const demo::Empenho empenho =
        Empenhar(books, {.data = QDate(2020, 3, 10), .ficha = books.Despesa(1, "3.3.90.39"), .valor = 100_brl});
    Pagar(books, Liquidar(books, empenho, QDate(2020, 3, 20), 70_brl), {.data = QDate(2020, 3, 25), .valor = 20_brl});

    const Table lista = CarregaListaMensal(Dm(), Mes(3, 1), ListaMensal::VII);
    const Row* linha = lista.Find({{"NEMPG", empenho.numero}});
    ASSERT_TRUE(linha);
    EXPECT_EQ((std::vector{linha->Money("NPROCESSADO"), linha->Money("PROCESSADO"), linha->Money("APAGAR")}),
              (std::vector{30_brl, 50_brl, 80_brl}));
    const QStringList impressa = ::test::BodyLines(Imprime(6, 3, 1))
                                     .filter(QRegularExpression(QString("^%1\\|").arg(empenho.numero)))
                                     .value(0)
                                     .split(u'|');
    ASSERT_GE(impressa.size(), 3);
    EXPECT_EQ(impressa.mid(impressa.size() - 3), (QStringList{"30,00", "50,00", "80,00"}));
}

// Annex III's collection to the month's end is annex I's budget revenue. The month
// counts its first and last days, not the days around it.
TEST_F(AnexosMensais, TheRevenueOfAnnexIIIIsTheBudgetRevenueOfAnnexI) {
    const auto arrecadado = [&](const char* campo) {
        return Soma(CarregaReceitaOrcadaEArrecadada(Dm(), Mes(3, 1)), campo);
    };
    const Currency noMes = arrecadado("MES");
    const Currency ateOMes = arrecadado("ATUAL");
    demo::Books books(Db());
    for (const auto& [dia, valor] : EmVoltaDeMarco())
        demo::Arrecadar(books, {dia, books.Receita(1, "8213.00.1.1.00"), valor});
    EXPECT_EQ(arrecadado("MES"), noMes + 110_brl);
    EXPECT_EQ(arrecadado("ATUAL"), ateOMes + 111_brl);
    for (int empresa : {0, 1, 2}) {
        const Contexto contexto = Mes(3, empresa);
        EXPECT_EQ(Soma(CarregaReceitaOrcadaEArrecadada(Dm(), contexto), "ATUAL"),
                  SomaDe(CarregaBalanceteFinanceiroDoMes(Dm(), contexto).receitas, "TOTAL", "ORÇAMENTÁRIA"));
    }
}

// Two sheets forecast at 100,00: one collects 20,00 in February and 110,00 in March, 30,00 above its forecast; the
// other 40,00 in March, 60,00 below it. Each amount is in its column, computed and printed.
TEST_F(AnexosMensais, AnnexIIIPutsTheRevenueAboveAndBelowTheForecastEachInItsColumn) {
    demo::Books books(Db());
    const demo::FichaReceita modelo = books.Receita(1, "8213.00.1.1.00");
    const auto nova = [&] {
        return demo::Prever(books, {1, modelo.unidade.codlo, modelo.codre, modelo.fonte, 100_brl});
    };
    const demo::FichaReceita acima = nova();
    const demo::FichaReceita abaixo = nova();
    demo::Arrecadar(books, {QDate(2020, 2, 10), acima, 20_brl});
    demo::Arrecadar(books, {QDate(2020, 3, 10), acima, 110_brl});
    demo::Arrecadar(books, {QDate(2020, 3, 10), abaixo, 40_brl});

    const Table receitas = CarregaReceitaOrcadaEArrecadada(Dm(), Mes(3, 1));
    const report::Document& impresso = Imprime(2, 3, 1);
    const std::vector<std::pair<demo::FichaReceita, std::vector<Currency>>> casos = {
        {acima, {100_brl, 20_brl, 110_brl, 130_brl, 30_brl, 0_brl}},
        {abaixo, {100_brl, 0_brl, 40_brl, 40_brl, 0_brl, 60_brl}}};
    for (const auto& [ficha, esperados] : casos) {
        SCOPED_TRACE(ficha.numero);
        const Row* linha = receitas.Find({{"FICHA", ficha.numero}});
        ASSERT_TRUE(linha);
        std::vector<Currency> valores;
        for (const char* campo : {"ORCADA_ATUAL", "ANTERIOR", "MES", "ATUAL", "DIF_MAIS", "DIF_MENOS"})
            valores.push_back(linha->Money(campo));
        EXPECT_EQ(valores, esperados);
        // The printed line starts with the sheet's number.
        std::vector<Currency> impressos{Currency::FromInteger(ficha.numero)};
        impressos.insert(impressos.end(), esperados.begin(), esperados.end());
        EXPECT_EQ(::test::AmountsWith(impresso, QString("|%1|").arg(ficha.numero, 5, 10, QChar(u'0'))), impressos);
    }
}

// A group, a group of one too, gets the consolidated header and the sum of its
// members.
TEST_F(AnexosMensais, AnnexIIIForAGroupIsTheSumOfItsMembersUnderTheConsolidatedHeader) {
    Execute("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (9, 'SÓ A CÂMARA')");
    Execute("INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (9, 2)");
    const auto total = [&](const Contexto& contexto) {
        return Soma(CarregaReceitaOrcadaEArrecadada(Dm(), contexto), "ATUAL");
    };
    EXPECT_EQ(total(Grupo(3, "1")), total(Mes(3, 1)) + total(Mes(3, 4)) + total(Mes(3, 5)));
    EXPECT_EQ(total(Grupo(3, "9")), total(Mes(3, 2)));
    Currency entidades;
    for (int empresa : {1, 2, 3, 4, 5})
        entidades += total(Mes(3, empresa));
    EXPECT_EQ(total(Mes(3)), entidades);

    Escolhas escolhas = EscolhasDoMes(3);
    escolhas.escopo = Escopo::Grupo;
    escolhas.grupo = "9";
    escolhas.item = 2;
    SemSelecao nenhuma;
    annexes::Imprime(Dm(), escolhas, nenhuma);
    EXPECT_TRUE(::test::Prints(printed.Last(), Lines("SELECT CLNT1 FROM CADCLI").first()));
    EXPECT_TRUE(::test::Prints(printed.Last(), "SÓ A CÂMARA"));
}

// With a link, sheets outside it that hold its commitments show only those
// commitments.
TEST_F(AnexosMensais, AnnexIVWithALinkShowsOutsideSheetsWithTheirCommitmentsOnly) {
    const QStringList empenho = Lines(R"(
        SELECT FIRST 1 E.PKEMP || '|' || E.FICHA || '|' || E.VADEM FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA
        WHERE D.EXTRA = 'N' AND D.EMPRESA = 1 AND E.DATAE BETWEEN '2020-03-01' AND '2020-03-31' AND E.VADEM > 0
        ORDER BY E.PKEMP)")
                                    .first()
                                    .split('|');
    Execute("UPDATE DESPES SET VINGRUPO = '998', VINCODIGO = '997' WHERE PKEMP = :p", {{"p", empenho[0].toInt()}});
    const QStringList partes = {"998", "997", empenho[1]};
    const Table fichas = CarregaDespesaAutorizadaERealizada(Dm(), Mes(3, 1, {partes[0], partes[1]}));
    EXPECT_EQ(fichas.RowCount(), 1);
    bool achou = false;
    for (const Row& linha : fichas) {
        if (linha.Int("FICHA") != partes[2].toInt())
            continue;
        achou = true;
        EXPECT_TRUE(linha.Money("TOTAL").IsZero());
        EXPECT_EQ(linha.Money("DIFERENCA"), -linha.Money("REALIZADA"));
        EXPECT_EQ(Value(linha.Money("MES")), Value(empenho[2].toDouble()));
    }
    EXPECT_TRUE(achou);
}

// A supplement of 5,00 to a sheet of the budget law goes with its dotation, and a special credit of 30,00 to a sheet
// that the law did not foresee, with 12,00 committed on it in March, goes in the column of its own: as computed and
// as printed.
TEST_F(AnexosMensais, AnnexIVPutsTheSupplementsAndTheSpecialCreditsEachInItsColumn) {
    demo::Books books(Db());
    const demo::FichaDespesa daLei = books.Despesa(1, "3.3.90.39");
    const demo::FichaDespesa especial = demo::AbrirFicha(books, daLei, "3.3.90.93.02", demo::Credito::Especial);
    const auto linhaDa = [&](const demo::FichaDespesa& ficha) {
        const Table fichas = CarregaDespesaAutorizadaERealizada(Dm(), Mes(3, 1));
        const Row* linha = fichas.Find({{"FICHA", ficha.numero}});
        return linha ? std::vector{linha->Money("ORCAMENTARIO"), linha->Money("CRED_ESP"), linha->Money("TOTAL")}
                     : std::vector<Currency>();
    };
    const std::vector<Currency> antes = linhaDa(daLei);
    ASSERT_EQ(antes.size(), 3u);
    Decretar(books, {.data = QDate(2020, 3, 10),
                     .alteracoes = {{daLei, 5_brl, demo::Recurso::ExcessoDeArrecadacao},
                                    {especial, 30_brl, demo::Recurso::ExcessoDeArrecadacao}}});
    Empenhar(books, {.data = QDate(2020, 3, 20), .ficha = especial, .valor = 12_brl});

    EXPECT_EQ(linhaDa(daLei), (std::vector{antes[0] + 5_brl, antes[1], antes[2] + 5_brl}));
    EXPECT_EQ(linhaDa(especial), (std::vector{0_brl, 30_brl, 30_brl}));
    EXPECT_THAT(::test::BodyLines(Imprime(3, 3, 1)),
                testing::Contains("3.3.90.93.02|Restituições|0,00|30,00|30,00|12,00|12,00|18,00"));
}

// Annex VI asks for the extra-budget payments after the budget ones; No prints
// only the first report. Those of the month's first and last days are the month's,
// those of the days around it are not.
TEST_F(AnexosMensais, AnnexVIPrintsTheExtraBudgetPaymentsOnlyWhenAsked) {
    const Currency antes = Soma(CarregaListaMensal(Dm(), Mes(3, 1), ListaMensal::VIExtra), "VAPAG");
    demo::Books books(Db());
    for (const auto& [dia, valor] : EmVoltaDeMarco())
        demo::PagarExtra(books, {dia, books.Extra(1, "218810401"), valor});
    messages.WillAnswer("Imprimir também os pagamentos extra?", false);
    Imprime(5, 3, 1);
    EXPECT_EQ(printed.documents.size(), 1u);
    messages.WillAnswer("Imprimir também os pagamentos extra?", true);
    Imprime(5, 3, 1);
    ASSERT_EQ(printed.documents.size(), 3u);
    const Table extra = CarregaListaMensal(Dm(), Mes(3, 1), ListaMensal::VIExtra);
    EXPECT_EQ(Soma(extra, "VAPAG"), antes + 110_brl);
    EXPECT_EQ(::test::AmountsWith(printed.Last(), "Total Geral").back(), Soma(extra, "VAPAG"));
    EXPECT_TRUE(::test::Prints(printed.Last(), "EXTRA ORÇAMENTÁRIOS PAGOS NO MÊS"));
}

TEST_F(AnexosMensais, EachListPrintsItsTotalsAndTitles) {
    const Contexto marco = Mes(3, 1);
    EXPECT_EQ(::test::AmountsWith(Imprime(4, 3, 1), "Total de Empenhos Emitidos").back(),
              Soma(CarregaListaMensal(Dm(), marco, ListaMensal::V), "VADEM"));
    const report::Document& aPagar = Imprime(6, 3, 1);
    EXPECT_TRUE(::test::Prints(aPagar, "RELAÇÃO DOS EMPENHOS A SEREM PAGOS NO ANO DE 2020"));
    EXPECT_TRUE(::test::Prints(aPagar, "TOTAL A SEREM PAGOS EM MARÇO:"));
    EXPECT_EQ(::test::AmountsWith(aPagar, "Total Geral").back(),
              Soma(CarregaListaMensal(Dm(), marco, ListaMensal::VII), "APAGAR"));
    EXPECT_EQ(::test::AmountsWith(Imprime(3, 3, 1), "Total Orçamentário")[3],
              Soma(CarregaDespesaAutorizadaERealizada(Dm(), marco), "MES"));
    EXPECT_EQ(::test::AmountsWith(Imprime(2, 3, 1), "TOTAL GERAL")[3],
              Soma(CarregaReceitaOrcadaEArrecadada(Dm(), marco), "ATUAL"));
}

} // namespace
} // namespace annexes
