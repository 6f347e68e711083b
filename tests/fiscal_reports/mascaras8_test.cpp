// Which lines of RREO annex 8 take a revenue or an expense, by its code or programme, its source and its marks:
// small cases built from events on the empty books, whose 2020 has no movement, for the layout of 2020 and for that of
// 2021. Each case moves a power of two in reais, so that every line's total tells which cases it took.
#include "demo/events.h"
#include "fiscal_reports/rreo8/anexo8.h"
#include "tests/support/suite.h"

namespace fiscal_reports::rreo8 {
namespace {

using test::Day;

constexpr int kPrefeitura = 1;
constexpr char kUnidade[] = "020301";

struct Receita {
    const char* codigo;
    const char* fonte;
    std::vector<int> linhas;
};

struct Despesa {
    const char* programa; // function and subfunction
    const char* fonte;
    const char* zuva; // TIPO_ZUVA; null when empty
    const char* msc;  // TIPO_MSC; null when empty
    std::vector<int> linhas;
};

// clang-format off
const Receita kReceitas[] = {
    {"1118.01.1.1.00", "100000", {3}},
    {"1118.01.1.2.00", "100000", {4}},
    {"1118.01.4.1.00", "100000", {6}},
    {"1118.01.4.2.00", "100000", {7}},
    {"1118.02.3.1.00", "100000", {9}},
    {"1118.02.4.1.00", "100000", {9}},
    {"1118.02.3.2.00", "100000", {10}},
    {"1118.02.4.2.00", "100000", {10}},   // the charges of the ISS, which the court's text left out
    {"1113.03.1.1.00", "100000", {11}},
    {"1718.01.2.1.00", "100000", {14}},
    {"1718.01.3.1.00", "100000", {15}},
    {"1718.01.4.1.00", "100000", {16}},
    {"1728.01.1.1.00", "100000", {17}},
    {"1718.06.1.1.00", "100000", {18}},
    {"1728.01.3.1.00", "100000", {19}},
    {"1718.01.5.1.00", "100000", {20}},
    {"1728.01.2.1.00", "100000", {21}},
    {"1718.01.8.1.00", "100000", {22}},
    {"1718.05.1.1.00", "115049", {26}},
    {"1718.05.3.1.00", "115051", {28}},
    {"1321.00.1.1.00", "115049", {31}},
    {"1758.01.1.1.00", "118000", {46, 49}}, // line 12 is 11.1 less 10
    {"1321.00.1.1.00", "119000", {48}},
    {"1321.00.1.1.00", "100000", {}},     // the application of ordinary resources
    {"1718.05.1.1.00", "100000", {}},     // the salário-educação only under its source
};

const Despesa kDespesas[] = {
    {"12.365", "118000", "CR", "ED", {51, 72}},
    {"12.365", "119000", "PE", "ED", {54, 75}},
    {"12.122", "118000", "CR", nullptr, {51, 72}},
    {"12.361", "118000", "EF", "ED", {52, 78}},
    {"12.361", "119000", nullptr, nullptr, {55, 78}},
    {"12.122", "119000", "EF", "ED", {55, 78}},
    {"12.365", "118000", "EF", "ED", {}},     // early childhood of no early-childhood level
    {"12.365", "101000", "CR", nullptr, {73}},
    {"12.365", "100000", "PE", "ED", {76}},
    {"12.365", "100000", "PE", nullptr, {}}, // source 001 without the mark 'ED' is no education tax
    {"12.361", "101000", "EF", nullptr, {79}},
    {"12.361", "100000", nullptr, "ED", {79}},
    {"12.362", "101000", nullptr, nullptr, {80}},
    {"12.362", "100000", nullptr, "N", {80}},
    {"12.364", "100000", nullptr, "ED", {81}},
    {"12.363", "101000", nullptr, nullptr, {82}},
    {"12.306", "100000", nullptr, "N", {83}},
    {"12.306", "100000", nullptr, nullptr, {}}, // line 27 asks for the mark 'N' itself
    {"12.306", "115049", nullptr, nullptr, {95}},
    {"12.306", "115051", nullptr, nullptr, {97}},
    {"10.301", "118000", "EF", "ED", {}},
    {"12.361", "102000", "EF", nullptr, {}},
};
// clang-format on

Currency Bit(size_t indice) {
    return Currency::FromInteger(qint64{1} << indice);
}

class Mascaras8Test : public test::EmptyBooksTest {
protected:
    const LinhasDoAnexo& Calcula(OpcoesDoAnexo8 opcoes = {.fim = Day(31, 12), .bimestre = 6}) {
        modulo_ = std::make_unique<TDM_RREO_ANEXO8>(Dm(), Dm().Conexao(), opcoes, progress);
        EXPECT_TRUE(modulo_->CALCULA_ANEXO8(false, true)) << messages.Shown().join('\n').toStdString();
        return *modulo_->Linhas();
    }

    // The cases that each "SQL" line of the groups took, from the powers of two in its total.
    template <typename Caso, size_t N>
    void ConfereLinhas(const LinhasDoAnexo& linhas, const Caso (&casos)[N], const char* coluna,
                       std::initializer_list<const char*> grupos) {
        for (const Row& linha : linhas.Tabela()) {
            if (linha.Text("FILTRO") != u"SQL" || !std::ranges::count(grupos, linha.Text("TIPO_RELATORIO")))
                continue;
            const int codigo = linha.Int("CODIGO");
            const qint64 bits = linha.Money(coluna).ToScaled(0);
            for (size_t indice = 0; indice < N; ++indice) {
                EXPECT_EQ((bits >> indice) & 1, std::ranges::count(casos[indice].linhas, codigo))
                    << "line " << codigo << " and case " << indice;
            }
        }
    }

    struct ContasDosFundos {
        demo::ContaBancaria fundeb;
        demo::ContaBancaria salario;
        demo::ContaExtra aRecuperar;
    };
    // The bank accounts of the FUNDEB and of the salário-educação, told by their kind, each paying an amount to
    // recover: 100.00 and 40.00.
    ContasDosFundos PagaValoresARecuperar(demo::Books& books) {
        const ContasDosFundos contas{books.Banco(kPrefeitura), books.Banco(kPrefeitura, "115049"),
                                     books.Extra(kPrefeitura, "113810800")};
        Execute("UPDATE DESCON SET TIPO = 'FU', FONTE_STN = '1.112.0000' WHERE CONTA = :conta",
                {{"conta", contas.fundeb.conta}});
        Execute("UPDATE DESCON SET TIPO = 'QE', FONTE_STN = '1.120.0000' WHERE CONTA = :conta",
                {{"conta", contas.salario.conta}});
        Execute("DELETE FROM PARAMSTN");
        Insert("PARAMSTN (TIPO_CONTA)", {{"S"}});
        PagarExtra(books, {Day(10, 3), contas.aRecuperar, 100_brl, contas.fundeb});
        PagarExtra(books, {Day(10, 3), contas.aRecuperar, 40_brl, contas.salario});
        return contas;
    }

    std::unique_ptr<TDM_RREO_ANEXO8> modulo_;
};

TEST_F(Mascaras8Test, CadaReceitaCaiNaLinhaDoSeuCodigoEDaSuaFonte) {
    demo::Books books(Db());
    const demo::ContaBancaria conta = books.Banco(kPrefeitura);
    for (size_t indice = 0; indice < std::size(kReceitas); ++indice) {
        const Receita& caso = kReceitas[indice];
        const demo::FichaReceita ficha = Prever(books, {kPrefeitura, kUnidade, caso.codigo, caso.fonte, 1'000_brl});
        Arrecadar(books, {Day(10, 3), ficha, Bit(indice), conta});
    }
    ConfereLinhas(Calcula(), kReceitas, "ACUMULADA", {"RECEITA_IMPOSTOS", "RECEITA_FINANCIAMENTO", "RECEITA_FUNDEB"});
}

// Each case's sheet also gains its power of two by a decree of 30 April, the period's last day, and loses it again on
// 1 May: the lines' updated allocations take the first alone. The books already budget other sheets, so what a line
// gained is read against a run before the cases.
TEST_F(Mascaras8Test, CadaDespesaEDotacaoCaiNasLinhasDoSeuProgramaFonteENivel) {
    const OpcoesDoAnexo8 doBimestre2{.fim = Day(30, 4), .bimestre = 2};
    const auto alteradas = [](const LinhasDoAnexo& linhas) {
        std::map<int, Currency> porLinha;
        for (const Row& linha : linhas.Tabela())
            porLinha[linha.Int("CODIGO")] = linha.Money("DOT_ATUAL") - linha.Money("DOT_INICIAL");
        return porLinha;
    };
    const std::map<int, Currency> antes = alteradas(Calcula(doBimestre2));

    demo::Books books(Db());
    std::vector<demo::Alteracao> em30DeAbril;
    std::vector<demo::Alteracao> em1DeMaio;
    for (size_t indice = 0; indice < std::size(kDespesas); ++indice) {
        const Despesa& caso = kDespesas[indice];
        const demo::FichaDespesa ficha =
            Orcar(books, {kPrefeitura, kUnidade, QString("%1.0003.2009.0000").arg(caso.programa), "3.3.90.39.00",
                          caso.fonte, 100'000_brl});
        Execute("UPDATE DESDIS SET TIPO_ZUVA = :zuva, TIPO_MSC = :msc WHERE FICHA = :ficha",
                {{"zuva", caso.zuva ? Value(caso.zuva) : Value()},
                 {"msc", caso.msc ? Value(caso.msc) : Value()},
                 {"ficha", ficha.numero}});
        Empenhar(books, {Day(10, 3), ficha, Bit(indice)});
        em30DeAbril.push_back({ficha, Bit(indice), demo::Recurso::ExcessoDeArrecadacao});
        em1DeMaio.push_back({ficha, -Bit(indice)});
    }
    Decretar(books, {.data = Day(30, 4), .alteracoes = em30DeAbril});
    Decretar(books, {.data = Day(1, 5), .alteracoes = em1DeMaio});
    const LinhasDoAnexo& linhas = Calcula(doBimestre2);
    const std::initializer_list<const char*> grupos{"DESPESA_FUNDEB", "TIPICAS_MDE", "FINANCIAMENTO_ENSINO"};
    ConfereLinhas(linhas, kDespesas, "DEMP_ACUMULADA", grupos);

    const std::map<int, Currency> depois = alteradas(linhas);
    for (const Row& linha : linhas.Tabela()) {
        if (linha.Text("FILTRO") != u"SQL" || !std::ranges::count(grupos, linha.Text("TIPO_RELATORIO")))
            continue;
        const int codigo = linha.Int("CODIGO");
        Currency esperado;
        for (size_t indice = 0; indice < std::size(kDespesas); ++indice) {
            if (std::ranges::count(kDespesas[indice].linhas, codigo))
                esperado += Bit(indice);
        }
        EXPECT_EQ(depois.at(codigo) - antes.at(codigo), esperado) << "line " << codigo;
    }
}

// Committed, liquidated and paid go each to its own column: a FUNDEB commitment of early childhood of 1.000,00,
// liquidated by 600,00 and paid by 250,00, on both lines of its case.
TEST_F(Mascaras8Test, EmpenhadoLiquidadoEPagoCadaUmNaSuaColuna) {
    demo::Books books(Db());
    const Despesa& caso = kDespesas[0];
    const demo::FichaDespesa ficha =
        Orcar(books, {kPrefeitura, kUnidade, QString("%1.0003.2009.0000").arg(caso.programa), "3.3.90.39.00",
                      caso.fonte, 100'000_brl});
    Execute("UPDATE DESDIS SET TIPO_ZUVA = :zuva, TIPO_MSC = :msc WHERE FICHA = :ficha",
            {{"zuva", caso.zuva}, {"msc", caso.msc}, {"ficha", ficha.numero}});
    const demo::Empenho empenho = Empenhar(books, {Day(10, 3), ficha, 1'000_brl});
    Pagar(books, Liquidar(books, empenho, Day(20, 3), 600_brl),
          {.data = Day(25, 3), .valor = 250_brl, .saques = {{books.Banco(kPrefeitura), 250_brl}}});
    QStringList colunas;
    for (const Row& linha : Calcula().Tabela()) {
        if (std::ranges::count(caso.linhas, linha.Int("CODIGO")))
            colunas << QString("%1|%2|%3|%4|%5")
                           .arg(linha.Text("CODIGO"), Value(linha.Money("DEMP_ACUMULADA")).Text(),
                                Value(linha.Money("DLIQ_ACUMULADA")).Text(),
                                Value(linha.Money("DPAG_ACUMULADA")).Text(),
                                Value(linha.Money("RP_NAO_PROCESSADO")).Text());
    }
    EXPECT_THAT(colunas, testing::ElementsAre("51|1000|600|250|400", "72|1000|600|250|400"));
}

// The FUNDEB's share of a transfer is line 10.x, shown positive, and not a deduction of the transfer's own line; any
// other deduction stays with the revenue that it reduces.
TEST_F(Mascaras8Test, DeducoesDoFundebVaoAsSuasLinhasEAsOutrasFicamComAReceita) {
    demo::Books books(Db());
    const demo::FichaReceita fpm = Prever(books, {kPrefeitura, kUnidade, "1718.01.2.1.00", "100000", 10'000_brl});
    PreverDeducao(books, fpm, 2'000_brl);
    Arrecadar(books, {Day(10, 3), fpm, 1'000_brl});
    Deduzir(books, {Day(10, 3), fpm, 200_brl});
    const demo::FichaReceita iptu = Prever(books, {kPrefeitura, kUnidade, "1118.01.1.1.00", "100000", 5'000_brl});
    PreverDeducao(books, iptu, 100_brl, "9118.01.1.1.00");
    Arrecadar(books, {Day(10, 3), iptu, 500_brl});
    Deduzir(books, {Day(10, 3), iptu, 30_brl});

    const auto acumulada = [&](int codigo) {
        return modulo_->Linhas()->Tabela().Find({{"CODIGO", codigo}})->Money("ACUMULADA");
    };
    Calcula();
    EXPECT_EQ(acumulada(14), 1'000_brl);
    EXPECT_EQ(acumulada(39), 200_brl);
    EXPECT_EQ(acumulada(38), 200_brl);
    EXPECT_EQ(acumulada(3), 470_brl);
    // Line 12 is what the FUNDEB received less what was sent to it.
    EXPECT_EQ(acumulada(49), -200_brl);
}

// An amount to recover that a fund's account pays lowers that fund's cash, in the FUNDEB and in the salário-educação
// alike; line 50, the adjustments, subtracts it.
TEST_F(Mascaras8Test, ValoresARecuperarBaixamOSaldoDosDoisFundos) {
    demo::Books books(Db());
    const ContasDosFundos contas = PagaValoresARecuperar(books);
    ReceberExtra(books, {Day(20, 3), contas.aRecuperar, 10_brl, contas.fundeb});

    Calcula();
    const Table& linhas = modulo_->Linhas()->Tabela();
    const auto valor = [&](int codigo, const char* coluna) { return linhas.Find({{"CODIGO", codigo}})->Money(coluna); };
    EXPECT_EQ(valor(112, "FUNDEB"), 90_brl);
    EXPECT_EQ(valor(112, "SALARIO_EDUCACAO"), 40_brl);
    // With the reconciliation's pending items, which the empty books keep.
    EXPECT_EQ(valor(110, "FUNDEB"), -90_brl + valor(114, "FUNDEB"));
    EXPECT_EQ(valor(110, "SALARIO_EDUCACAO"), -40_brl + valor(114, "SALARIO_EDUCACAO"));
}

// A null programme, source, level or mark fails the masks as SQL would, and nothing breaks.
TEST_F(Mascaras8Test, NulosNaoCaemEmLinhaAlguma) {
    demo::Books books(Db());
    for (const char* coluna : {"CFPRO", "FONTE_STN", "TIPO_ZUVA"}) {
        const demo::FichaDespesa ficha =
            Orcar(books, {kPrefeitura, kUnidade, "12.365.0003.1002.0000", "3.3.90.39.00", "118000", 1'000_brl});
        Execute("UPDATE DESDIS SET TIPO_ZUVA = 'CR' WHERE FICHA = :ficha", {{"ficha", ficha.numero}});
        Execute(QString("UPDATE DESDIS SET %1 = NULL WHERE FICHA = :ficha").arg(coluna), {{"ficha", ficha.numero}});
        Empenhar(books, {Day(10, 3), ficha, 8_brl});
    }
    const demo::FichaReceita semCodigo = Prever(books, {kPrefeitura, kUnidade, "1118.01.1.1.00", "100000", 1'000_brl});
    Arrecadar(books, {Day(10, 3), semCodigo, 64_brl});
    Execute("UPDATE RECDIS SET CODRE = NULL WHERE FICHA = :ficha", {{"ficha", semCodigo.numero}});

    const LinhasDoAnexo& linhas = Calcula();
    Currency total;
    for (const Row& linha : linhas.Tabela())
        total += linha.Money("DEMP_ACUMULADA") + linha.Money("ACUMULADA");
    EXPECT_EQ(total, Currency());
}

struct ReceitaDe2021 {
    const char* codigo;
    const char* fonte; // FONTE_STN
    std::vector<int> linhas;
};

struct DespesaDe2021 {
    const char* programa; // function and subfunction
    const char* fonte;    // FONTE_STN
    const char* zuva;     // TIPO_ZUVA; null when empty
    const char* msc;      // TIPO_MSC; null when empty
    const char* catec;    // the sheet's expense classification
    std::vector<int> linhas;
};

// clang-format off
const ReceitaDe2021 kReceitasDe2021[] = {
    {"1118.01.1.1.00", "1.001.0000", {2}},
    {"1118.01.1.2.00", "1.001.0000", {2}},
    {"1118.01.4.1.00", "1.001.0000", {3}},
    {"1118.02.3.1.00", "1.001.0000", {4}},
    {"1118.02.4.2.00", "1.001.0000", {4}},
    {"1113.03.1.1.00", "1.001.0000", {5}},
    {"1718.01.2.1.00", "1.001.0000", {8}},
    {"1718.01.3.1.00", "1.001.0000", {9}},
    {"1718.01.4.1.00", "1.001.0000", {9}},
    {"1728.01.1.1.00", "1.001.0000", {10}},
    {"1728.01.3.1.00", "1.001.0000", {11}},
    {"1718.01.5.1.00", "1.001.0000", {12}},
    {"1728.01.2.1.00", "1.001.0000", {13}},
    {"1718.01.8.1.00", "1.001.0000", {14}},
    {"1718.06.1.1.00", "1.001.0000", {}},     // the ICMS relief has no line of its own in 2021
    {"1758.01.1.1.00", "1.112.0000", {21}},
    {"1321.00.1.1.00", "1.113.0000", {22}},
    {"1321.00.1.1.00", "1.151.0000", {22}},
    {"1718.09.1.1.00", "1.115.0000", {24}},
    {"1321.00.1.1.00", "1.117.0000", {25}},
    {"1718.09.1.1.00", "1.129.0000", {27}},
    {"1321.00.1.1.00", "1.118.0000", {28}},
    {"1718.09.1.1.00", "1.112.0000", {}},     // the Union's complement under the FUNDEB's own taxes
    {"1718.05.1.1.00", "1.120.0000", {75}},
    {"1321.00.1.1.00", "1.120.0000", {75}},
    {"1718.05.3.1.00", "1.122.0000", {77}},
    {"1718.05.9.1.00", "1.124.0000", {79}},
    {"1718.05.1.1.00", "1.124.0000", {}},     // the salário-educação is no other transfer of the FNDE
    {"1718.10.2.1.00", "1.125.0000", {80}},
    {"1321.00.1.1.00", "1.140.0000", {81}},
    {"2118.01.1.1.00", "1.130.0000", {82}},
    {"1321.00.1.1.00", "1.190.0000", {83}},
    {"1321.00.1.1.00", "1.150.0000", {83}},
    {"1321.00.1.1.00", "1.001.0000", {}},
};

const DespesaDe2021 kDespesasDe2021[] = {
    {"12.365", "1.112.0000", "CR", "ED", "3.3.90.39.00", {36, 45, 46, 98}},
    {"12.365", "1.114.0000", "PE", nullptr, "3.1.90.11.00", {37, 45, 47, 95}},
    {"12.361", "1.118.0000", "EF", nullptr, "4.4.90.52.00", {38, 45, 48, 50, 101}},
    {"12.122", "1.116.0060", "EF", nullptr, "3.1.90.01.00", {38, 45, 46, 96}},
    {"12.367", "1.113.0000", "CR", nullptr, "3.3.50.43.00", {41, 46, 97}},
    {"12.368", "1.119.0000", "PE", nullptr, "4.4.50.42.00", {42, 48, 49, 50, 100}}, // capital, to non-profits
    {"12.366", "1.115.0000", nullptr, nullptr, "3.3.90.39.00", {43, 47, 98}},
    {"12.365", "1.129.0040", "CR", nullptr, "3.3.90.39.00", {41, 48, 49, 98}},
    {"12.365", "1.112.0000", "EF", nullptr, "3.3.90.39.00", {45, 46, 98}},   // early childhood of no such level
    {"12.361", "2.112.0000", "EF", nullptr, "3.1.90.11.00", {38, 95}},       // last year's FUNDEB
    {"12.365", "1.111.0000", "CR", nullptr, "3.3.90.39.00", {59, 98}},
    {"12.365", "1.001.0000", "PE", "ED", "3.3.90.39.00", {60, 98}},
    {"12.361", "1.001.0000", "EF", nullptr, "3.3.90.39.00", {88, 98}},       // ordinary resources not marked 'ED'
    {"12.365", "1.001.0000", "CR", "N", "3.3.90.39.00", {86, 98}},
    {"12.365", "1.120.0000", "CR", nullptr, "3.3.90.39.00", {86, 98}},
    {"12.367", "1.190.0000", "PE", nullptr, "3.3.90.39.00", {87, 98}},
    {"12.365", "1.122.0000", "CR", "N", "3.1.90.91.09", {86, 96}},
    {"12.361", "1.140.0000", nullptr, nullptr, "3.3.90.39.00", {88, 98}},
    {"12.362", "1.111.0000", nullptr, nullptr, "3.3.90.39.00", {89, 98}},
    {"12.364", "1.500.0000", nullptr, nullptr, "3.3.90.39.00", {90}},        // of no education source
    {"12.363", "1.001.0000", nullptr, "ED", "3.3.90.39.00", {91, 98}},
    {"12.306", "1.111.0000", nullptr, nullptr, "3.3.90.39.00", {}},
    {"10.301", "1.112.0000", "CR", "ED", "3.3.90.39.00", {}},
};
// clang-format on

// The same on the books of a client in 2021, whose layout has lines of its own, for the new FUNDEB.
class Mascaras8De2021Test : public Mascaras8Test {
protected:
    void SetUp() override { Execute("UPDATE CADCLI SET MEXER = '2021'"); }

    Currency Linha(int codigo, const char* coluna) const {
        return modulo_->Linhas()->Tabela().Find({{"CODIGO", codigo}})->Money(coluna);
    }
};

TEST_F(Mascaras8De2021Test, CadaReceitaCaiNaLinhaDoSeuCodigoEDaSuaFonte) {
    demo::Books books(Db());
    const demo::ContaBancaria conta = books.Banco(kPrefeitura);
    for (size_t indice = 0; indice < std::size(kReceitasDe2021); ++indice) {
        const ReceitaDe2021& caso = kReceitasDe2021[indice];
        const demo::FichaReceita ficha = Prever(books, {kPrefeitura, kUnidade, "1118.01.1.1.00", "100000", 1'000_brl});
        Arrecadar(books, {Day(10, 3), ficha, Bit(indice), conta});
        Execute("UPDATE RECDIS SET CODRE = :codre, FONTE_STN = :fonte WHERE FICHA = :ficha",
                {{"codre", caso.codigo}, {"fonte", caso.fonte}, {"ficha", ficha.numero}});
    }
    ConfereLinhas(Calcula(), kReceitasDe2021, "ACUMULADA",
                  {"RECEITA_IMPOSTOS", "RECEITA_FUNDEB", "RECEITA_ADICIONAIS"});
    // The court's line 2.7 takes nothing.
    EXPECT_EQ(Linha(15, "ACUMULADA"), Currency());
}

TEST_F(Mascaras8De2021Test, CadaDespesaCaiNasLinhasDoSeuProgramaFonteNivelEElemento) {
    demo::Books books(Db());
    for (size_t indice = 0; indice < std::size(kDespesasDe2021); ++indice) {
        const DespesaDe2021& caso = kDespesasDe2021[indice];
        const demo::FichaDespesa ficha =
            Orcar(books, {kPrefeitura, kUnidade, QString("%1.0003.2009.0000").arg(caso.programa), "3.3.90.39.00",
                          "100000", 100'000'000_brl});
        Execute("UPDATE DESDIS SET FONTE_STN = :fonte, TIPO_ZUVA = :zuva, TIPO_MSC = :msc, CATEC = :catec "
                "WHERE FICHA = :ficha",
                {{"fonte", caso.fonte},
                 {"zuva", caso.zuva ? Value(caso.zuva) : Value()},
                 {"msc", caso.msc ? Value(caso.msc) : Value()},
                 {"catec", caso.catec},
                 {"ficha", ficha.numero}});
        Empenhar(books, {Day(10, 3), ficha, Bit(indice)});
    }
    ConfereLinhas(Calcula(), kDespesasDe2021, "DEMP_ACUMULADA",
                  {"DESPESA_REC_FUNDEB", "DESPESA_FUNDEB", "TIPICAS_MDE", "DESPESAS_RECEITAS", "TOTAL_GERAL"});
}

// An amount to recover that a fund's account pays is a negative adjustment of that fund, of the FUNDEB and of the
// salário-educação alike.
TEST_F(Mascaras8De2021Test, ValoresARecuperarSaoAjustesNegativosDosDoisFundos) {
    demo::Books books(Db());
    PagaValoresARecuperar(books);

    Calcula();
    EXPECT_EQ(Linha(107, "FUNDEB"), 100_brl);
    EXPECT_EQ(Linha(107, "SALARIO_EDUCACAO"), 40_brl);
    for (const char* coluna : {"FUNDEB", "SALARIO_EDUCACAO"})
        EXPECT_EQ(Linha(108, coluna), Linha(105, coluna) + Linha(106, coluna) - Linha(107, coluna)) << coluna;
}

} // namespace
} // namespace fiscal_reports::rreo8
