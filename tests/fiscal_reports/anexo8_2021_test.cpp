// RREO annex 8 of the exercise 2021, on a copy of the books whose client is in 2021: the annex's own lines worked by
// hand on a small case, and on the whole demo books the restos, the cash control, the sums and the print. Which
// lines take a revenue or an expense is in mascaras8_test.cpp.
#include "demo/events.h"
#include "fiscal_reports/rreo8/anexo8.h"
#include "tests/fiscal_reports/paginas_do_anexo8.h"
#include "tests/support/pages.h"
#include "tests/support/suite.h"

namespace fiscal_reports::rreo8 {
namespace {

using test::Day;

constexpr int kPrefeitura = 1;
constexpr char kUnidade[] = "020301";

template <typename Fixture>
class De2021 : public Fixture {
protected:
    void SetUp() override { this->Execute("UPDATE CADCLI SET MEXER = '2021'"); }

    const LinhasDoAnexo& Calcula(OpcoesDoAnexo8 opcoes = {.fim = Day(31, 12), .bimestre = 6, .apaga = true},
                                 bool naoSalva = true) {
        modulo_ =
            std::make_unique<TDM_RREO_ANEXO8>(this->Dm(), this->Dm().Conexao(), std::move(opcoes), this->progress);
        EXPECT_TRUE(modulo_->CALCULA_ANEXO8(false, naoSalva)) << this->messages.Shown().join('\n').toStdString();
        return *modulo_->Linhas();
    }

    Currency Linha(int codigo, const char* coluna) const {
        return modulo_->Linhas()->Tabela().Find({{"CODIGO", codigo}})->Money(coluna);
    }

    std::unique_ptr<TDM_RREO_ANEXO8> modulo_;
};

// ---- The annex's own lines, worked by hand on a small case ----------------------------------------------------

class Proprias8De2021Test : public De2021<test::EmptyBooksTest> {
protected:
    // FUNDEB: 10,000.00 of its taxes and 2,000.00 of the VAAT complement. The FPM's 5,000.00 sends 1,000.00 to it,
    // forecast at 2,000.00 and then at 500.00 more; the IPTU brings 4,000.00. The FUNDEB commits 8,000.00 of
    // primary school and liquidates 5,000.00 of it, and 1,200.00 of creche equipment from the VAAT; the education
    // taxes commit 3,000.00 of primary school. Last year's FUNDEB balance pays 600.00 in March 2020 and 300.00 in
    // May 2021.
    void SetUp() override {
        De2021<test::EmptyBooksTest>::SetUp();
        demo::Books books(Db());
        const demo::ContaBancaria conta = books.Banco(kPrefeitura);
        const auto receber = [&](const char* codigo, const char* fonte, Currency valor) {
            const demo::FichaReceita ficha = Prever(books, {kPrefeitura, kUnidade, codigo, "100000", valor});
            Arrecadar(books, {Day(10, 3), ficha, valor, conta});
            Execute("UPDATE RECDIS SET FONTE_STN = :fonte WHERE FICHA = :ficha",
                    {{"fonte", fonte}, {"ficha", ficha.numero}});
            return ficha;
        };
        receber("1758.01.1.1.00", "1.112.0000", 10'000_brl);
        receber("1718.09.1.1.00", "1.118.0000", 2'000_brl);
        receber("1118.01.1.1.00", "1.001.0000", 4'000_brl);
        const demo::FichaReceita fpm = receber("1718.01.2.1.00", "1.001.0000", 5'000_brl);
        PreverDeducao(books, fpm, 2'000_brl);
        AlterarPrevisao(books, books.Receita(kPrefeitura, demo::kDeducaoDoFundeb), Day(1, 6), -500_brl);
        Deduzir(books, {Day(10, 3), fpm, 1'000_brl, conta});

        const auto empenhar = [&](const char* programa, const char* fonte, const char* zuva, Currency valor) {
            const demo::FichaDespesa ficha =
                Orcar(books, {kPrefeitura, kUnidade, QString("%1.0003.2009.0000").arg(programa), "4.4.90.52.00",
                              "100000", 100'000_brl});
            Execute("UPDATE DESDIS SET FONTE_STN = :fonte, TIPO_ZUVA = :zuva WHERE FICHA = :ficha",
                    {{"fonte", fonte}, {"zuva", zuva}, {"ficha", ficha.numero}});
            return Empenhar(books, {Day(10, 4), ficha, valor});
        };
        Liquidar(books, empenhar("12.361", "1.112.0000", "EF", 8'000_brl), Day(20, 4), 5'000_brl);
        empenhar("12.365", "1.118.0000", "CR", 1'200_brl);
        empenhar("12.361", "1.111.0000", "EF", 3'000_brl);

        // Paid from last year's FUNDEB, for a sheet that no other line counts.
        const demo::ContaBancaria doSuperavit = books.Banco(kPrefeitura);
        Execute("UPDATE DESCON_DETALHE SET FONTE_STN = '2.112.0000' WHERE CONTA = :conta AND CONTAD = :contad",
                {{"conta", doSuperavit.conta}, {"contad", doSuperavit.contad}});
        const demo::FichaDespesa outra =
            Orcar(books, {kPrefeitura, kUnidade, "04.122.0003.2009.0000", "3.3.90.39.00", "100000", 10'000_brl});
        const demo::Empenho empenho = Empenhar(books, {Day(10, 3), outra, 900_brl});
        const demo::Liquidacao liquidacao = Liquidar(books, empenho, Day(10, 3), 900_brl);
        Pagar(books, liquidacao, {.data = Day(15, 3), .valor = 600_brl, .saques = {{doSuperavit, 600_brl}}});
        Pagar(books, liquidacao, {.data = Day(10, 5, 2021), .valor = 300_brl, .saques = {{doSuperavit, 300_brl}}});
    }

    void Calcula() {
        De2021<test::EmptyBooksTest>::Calcula(
            {.fim = Day(31, 12), .bimestre = 6, .linha23Superavit = 500_brl, .linha23Aplicado = 1'000_brl});
    }
};

TEST_F(Proprias8De2021Test, ValorMinimoEResultadoDoFundeb) {
    Calcula();
    // Sent to the FUNDEB, positive: the forecast of its sheets (the books' budget has some already), a larger
    // deduction forecast raising it, and its collections.
    const Currency previsto =
        Scalar("SELECT SUM(TOTOR) FROM RECDIS WHERE (CODRE LIKE '95%' OR CODRE LIKE '97%') AND EXTRA = 'N'").Money();
    EXPECT_EQ(Linha(17, "DOT_ATUAL"), -previsto + 500_brl);
    EXPECT_EQ(Linha(17, "ACUMULADA"), 1'000_brl);
    // 25 % of the IPTU, plus a quarter of what went to the FUNDEB: 1,000.00 + 250.00.
    EXPECT_EQ(Linha(18, "ACUMULADA"), 1'250_brl);
    EXPECT_EQ(Linha(16, "ACUMULADA"), 9'000_brl);
    EXPECT_EQ(Linha(19, "ACUMULADA"), 12'000_brl);
    EXPECT_EQ(Linha(26, "ACUMULADA"), 2'000_brl);
    EXPECT_EQ(Linha(29, "ACUMULADA"), 9'000_brl); // 6.1.1 less 4
}

struct Indicador {
    int linha;
    Currency exigido;
    Currency aplicado;
    Currency considerado;
    Currency percentual;
};

TEST_F(Proprias8De2021Test, IndicadoresDoFundeb) {
    Calcula();
    // The FUNDEB's professionals: 9,200.00 committed, 4,200.00 of it unprocessed; the VAAT's 1,200.00 all unprocessed.
    const auto indicadores = std::to_array<Indicador>({
        {51, 8'400_brl, 9'200_brl, 5'000_brl, 41.67_brl},
        {52, 1'000_brl, 1'200_brl, 0_brl, 0_brl},
        {53, 300_brl, 1'200_brl, 0_brl, 0_brl},
        // Not applied: 12,000.00 less 9,200.00 committed, plus the 4,200.00 unprocessed.
        {54, 1'200_brl, 2'800_brl, 7'000_brl, 58.33_brl},
    });
    for (const Indicador& indicador : indicadores) {
        EXPECT_EQ(Linha(indicador.linha, "VALOR"), indicador.exigido) << indicador.linha;
        EXPECT_EQ(Linha(indicador.linha, "ACUMULADA"), indicador.aplicado) << indicador.linha;
        EXPECT_EQ(Linha(indicador.linha, "SALDO_BIMESTRE"), indicador.considerado) << indicador.linha;
        EXPECT_EQ(Linha(indicador.linha, "PERC1"), indicador.percentual) << indicador.linha;
    }
}

// Line 23.1 counts what last year's FUNDEB paid up to the first four-month period, capped at the surplus allowed,
// and after it without a bound; line 23 takes the typed surplus and leaves what was not applied of it.
TEST_F(Proprias8De2021Test, SuperavitDoFundebAplicado) {
    Calcula();
    EXPECT_EQ(Linha(56, "DPAG_ACUMULADA"), 600_brl);
    EXPECT_EQ(Linha(56, "DOT_ATUAL"), 300_brl);
    EXPECT_EQ(Linha(56, "DOT_INICIAL"), 500_brl);
    EXPECT_EQ(Linha(56, "SALDO_BIMESTRE"), 100_brl);
    EXPECT_EQ(Linha(57, "SALDO_BIMESTRE"), 1'000_brl);
    EXPECT_EQ(Linha(55, "DEMP_ACUMULADA"), 500_brl);
    EXPECT_EQ(Linha(55, "DLIQ_ACUMULADA"), 1'000_brl);
    EXPECT_EQ(Linha(55, "DPAG_ACUMULADA"), 600_brl);
    EXPECT_EQ(Linha(55, "DOT_INICIAL"), 500_brl);
    // 1,000.00 not applied, less 600.00 and 300.00: not the 1,100.00 of lines 23.1 and 23.2 summed.
    EXPECT_EQ(Linha(55, "SALDO_BIMESTRE"), 100_brl);
}

TEST_F(Proprias8De2021Test, LimiteConstitucional) {
    Calcula();
    // The FUNDEB's 8,000.00, the taxes' 3,000.00 and the surplus counted, 500.00; less the net FUNDEB result.
    EXPECT_EQ(Linha(63, "VALOR"), 11'500_brl);
    EXPECT_EQ(Linha(64, "VALOR"), 9'000_brl);
    EXPECT_EQ(Linha(68, "VALOR"), 2'500_brl);
    EXPECT_EQ(Linha(69, "VALOR"), 2'250_brl); // 25 % of 9,000.00
    EXPECT_EQ(Linha(69, "ACUMULADA"), 2'500_brl);
    EXPECT_EQ(Linha(69, "PERC1"), 27.78_brl);

    // Before the sixth bimester the limit counts the liquidated expense and no unprocessed restos a pagar.
    De2021<test::EmptyBooksTest>::Calcula({.fim = Day(30, 4), .bimestre = 2});
    EXPECT_EQ(Linha(46, "RP_NAO_PROCESSADO"), Currency());
    EXPECT_EQ(Linha(63, "VALOR"), 5'000_brl); // nothing of the taxes' expense is liquidated, nor paid from the surplus
}

// ---- The whole demo books -------------------------------------------------------------------------------------

class Anexo8De2021Test : public De2021<test::SmallBooksTest> {};

TEST_F(Anexo8De2021Test, RestosEDisponibilidadeConcordamComOsLivros) {
    Calcula({.fim = Day(31, 12), .bimestre = 6, .apaga = true}, false);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S'").Int(), 108);

    // Each line of restos: the opening balance, less what was paid and cancelled, is what is left.
    for (const int codigo : {70, 71, 72, 73}) {
        EXPECT_EQ(Linha(codigo, "DEMP_ACUMULADA") - Linha(codigo, "DOT_INICIAL") - Linha(codigo, "CANCELADO_EXER"),
                  Linha(codigo, "SALDO_BIMESTRE"))
            << codigo;
    }
    // What is left is what CALCULA_APAGAR leaves to pay of the restos of the education taxes and the FUNDEB.
    constexpr auto kAPagar = "SELECT COALESCE(SUM(A.APAGAR), 0) FROM CALCULA_APAGAR('2020-12-31') A "
                             "JOIN DESPES E ON E.PKEMP = A.PKEMP JOIN DESDIS D ON D.FICHA = E.FICHA "
                             "WHERE D.BALCO LIKE '3211%' AND (%1)";
    constexpr auto kCancelado = "SELECT COALESCE(SUM(-E.VADEM), 0) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                                "WHERE D.BALCO LIKE '3211%' AND E.VADEM < 0 AND (%1)";
    constexpr auto kLiquidado = "SELECT COALESCE(SUM(L.VADEM), 0) FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP "
                                "JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.BALCO LIKE '3211%' AND (%1)";
    const auto dosRestos = [&](const char* sql, const char* condicao) {
        return Scalar(QString(sql).arg(condicao)).Money();
    };
    constexpr auto kImpostos = "E.FONTE_STN LIKE '_.111%' OR (E.FONTE_STN LIKE '_.001%' AND E.TIPO_MSC = 'ED')";
    constexpr auto kFundeb = "E.FONTE_STN SIMILAR TO '_.11[236]%'";
    for (const auto& [codigo, condicao] : {std::pair(71, kImpostos), std::pair(72, kFundeb)}) {
        EXPECT_NE(Linha(codigo, "DOT_INICIAL"), Currency()) << codigo;
        EXPECT_EQ(Linha(codigo, "SALDO_BIMESTRE"), dosRestos(kAPagar, condicao)) << codigo;
        EXPECT_EQ(Linha(codigo, "CANCELADO_EXER"), dosRestos(kCancelado, condicao)) << codigo;
        EXPECT_EQ(Linha(codigo, "DLIQ_ACUMULADA"), dosRestos(kLiquidado, condicao)) << codigo;
    }
    EXPECT_NE(Linha(71, "SALDO_BIMESTRE"), Currency());
    EXPECT_NE(Linha(71, "CANCELADO_EXER"), Currency());
    // Line 31 deducts the cancellations of the restos of 34.1 and 34.2.
    EXPECT_EQ(Linha(67, "VALOR"), Linha(71, "CANCELADO_EXER") + Linha(72, "CANCELADO_EXER"));

    // The cash of the FUNDEB at 1 January, and what its bank details paid up to the period end.
    const auto doFundeb = [&](const char* sql) {
        return Scalar(QString(sql).arg("D.FONTE_STN SIMILAR TO '_.1(1[2-9]|29)%'")).Money();
    };
    EXPECT_EQ(Linha(102, "FUNDEB"),
              doFundeb("SELECT COALESCE(SUM(O.CREDI - O.DEBIT), 0) FROM ORDCAI O JOIN DESCON_DETALHE D "
                       "ON D.CONTAD = O.CONTAD AND D.CONTA = O.CONTA WHERE O.DTLAN <= '2020-01-01' AND %1"));
    const Currency pago = doFundeb("SELECT COALESCE(SUM(R.VALOR), 0) FROM RATEIO_PAGAMENTO R JOIN DESCON_DETALHE D "
                                   "ON D.CONTAD = R.CONTAD AND D.CONTA = R.CONTA JOIN DESPES E ON E.PKEMP = R.PKEMP "
                                   "JOIN DESDIS F ON F.FICHA = E.FICHA WHERE R.DTLAN <= '2020-12-31' AND %1");
    EXPECT_NE(pago, Currency());
    EXPECT_EQ(Linha(104, "FUNDEB"), pago);

    // Last year's FUNDEB balance that the restos a pagar of its sources at 1 January do not take.
    const auto daFonte = [&](const char* sql) {
        return Scalar(QString(sql).arg("SIMILAR TO '1.1(1[2-9]|29)%'")).Money();
    };
    const Currency saldo = daFonte("SELECT COALESCE(SUM(O.CREDI - O.DEBIT), 0) FROM ORDCAI O JOIN DESCON_DETALHE D "
                                   "ON D.CONTAD = O.CONTAD AND D.CONTA = O.CONTA WHERE O.DTLAN <= '2020-01-01' "
                                   "AND D.FONTE_STN %1");
    const Currency restos = daFonte("SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                                    "WHERE D.BALCO LIKE '3211%' AND E.DATAE <= '2020-01-01' AND E.FONTE_STN %1");
    EXPECT_GT(saldo, restos);
    EXPECT_EQ(Linha(31, "ACUMULADA"), saldo - restos);
    // Lines 51 and 54 are their formulas, whatever line 51 itself would read.
    for (const char* coluna : {"FUNDEB", "SALARIO_EDUCACAO"}) {
        EXPECT_EQ(Linha(105, coluna), Linha(102, coluna) + Linha(103, coluna) - Linha(104, coluna)) << coluna;
        EXPECT_EQ(Linha(108, coluna), Linha(105, coluna) + Linha(106, coluna) - Linha(107, coluna)) << coluna;
    }
}

// Sums that reach across groups: the FUNDEB's receipts (6) and the additional revenues (40).
TEST_F(Anexo8De2021Test, SomasDasReceitas) {
    Calcula();
    EXPECT_NE(Linha(21, "ACUMULADA"), Currency());
    for (const char* coluna : {"DOT_ATUAL", "ACUMULADA"}) {
        EXPECT_EQ(Linha(19, coluna), Linha(21, coluna) + Linha(22, coluna) + Linha(24, coluna) + Linha(25, coluna) +
                                         Linha(27, coluna) + Linha(28, coluna))
            << coluna;
        EXPECT_EQ(Linha(84, coluna), Linha(75, coluna) + Linha(76, coluna) + Linha(77, coluna) + Linha(78, coluna) +
                                         Linha(79, coluna) + Linha(80, coluna) + Linha(81, coluna) + Linha(82, coluna) +
                                         Linha(83, coluna))
            << coluna;
        EXPECT_EQ(Linha(33, coluna), Linha(19, coluna) + Linha(30, coluna)) << coluna;
    }
    // Line 17 shows what the transfers sent to the FUNDEB as positive: minus the collections on its sheets.
    const Currency aoFundeb = Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA "
                                     "WHERE (S.CODRE LIKE '95%' OR S.CODRE LIKE '97%') AND S.EXTRA = 'N' "
                                     "AND R.DTLAN <= '2020-12-31'")
                                  .Money();
    EXPECT_NE(aoFundeb, Currency());
    EXPECT_EQ(Linha(17, "ACUMULADA"), -aoFundeb);
}

// The 2021 print: its sections, the months of the period, and the surplus columns that only line 23 shows.
TEST_F(Anexo8De2021Test, ImprimeAsSecoesDe2021) {
    Calcula({.fim = Day(31, 12), .bimestre = 6, .apaga = true, .bimestreReferencia = "6º", .errata = true}, false);
    modulo_->IMPRIMIR();
    const report::Document& documento = printed.Last();
    test::KeepPdf(documento);
    EsperaCabecalhoDoAnexo8(documento, "PERIODO: Janeiro a Dezembro 2021/BIMESTRE 6º");
    EsperaErrataAoFimDaPrimeiraSecao(documento, "Republicado para incluir o ensino médio.",
                                     "RECEITA RESULTANTE DE IMPOSTOS", "FUNDEB");
    for (const char* texto :
         {"RREO – Anexo 8 (LDB, Art. 72)", "PERIODO: Janeiro a Dezembro 2021/BIMESTRE 6º",
          "INDICADORES - Art. 212-A, inciso XI e § 3º - Constituição Federal2",
          "INDICADOR - Art.25, § 3º - Lei nº 14.113, de 2020 - (Máximo de 10% de Superávit)3", "Que Intregará o Limite",
          "CONCILIAÇÃO BANCÁRIA", "7) Essa coluna poderá ser apresentada somente no último bimestre"})
        EXPECT_TRUE(test::Prints(documento, texto)) << texto;
    // The months of the period take the whole heading of the three revenue sections, the additional revenues' too,
    // letter and all.
    EXPECT_EQ(std::ranges::count(test::BodyLines(documento), "JAN A DEZ"), 3);
    EXPECT_FALSE(test::Prints(documento, "JAN A DEZ (b)"));
    EXPECT_EQ(test::AmountsWith(documento, "23 - Total das Despesas Custeadas").size(), 6U);
    EXPECT_EQ(test::AmountsWith(documento, "23.1 - Total das Despesas").size(), 3U);
    EXPECT_EQ(test::AmountsWith(documento, "34.2 - Executadas com Recursos do FUNDEB").front(),
              Linha(72, "DEMP_ACUMULADA"));
    // Line 54 prints apart from the other indicators, under its own heads.
    EXPECT_EQ(test::AmountsWith(documento, "22 - Total da Receita Recebida").size(), 4U);
}

} // namespace
} // namespace fiscal_reports::rreo8
