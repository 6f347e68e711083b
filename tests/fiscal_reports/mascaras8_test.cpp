// Which lines of RREO annex 8 take a revenue or an expense, by its code or programme, its source and its marks:
// small cases built from events on the empty books, whose 2020 has no movement. Each case moves a power of two in
// reais, so that every line's total tells which cases it took.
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
    const LinhasDoAnexo& Calcula() {
        modulo_ = std::make_unique<TDM_RREO_ANEXO8>(Dm(), Dm().Conexao(),
                                                    OpcoesDoAnexo8{.fim = Day(31, 12), .bimestre = 6}, progress);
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

TEST_F(Mascaras8Test, CadaDespesaCaiNasLinhasDoSeuProgramaFonteENivel) {
    demo::Books books(Db());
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
    }
    ConfereLinhas(Calcula(), kDespesas, "DEMP_ACUMULADA", {"DESPESA_FUNDEB", "TIPICAS_MDE", "FINANCIAMENTO_ENSINO"});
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
    const demo::ContaBancaria fundeb = books.Banco(kPrefeitura);
    const demo::ContaBancaria salario = books.Banco(kPrefeitura, "115049");
    Execute("UPDATE DESCON SET TIPO = 'FU' WHERE CONTA = :conta", {{"conta", fundeb.conta}});
    Execute("UPDATE DESCON SET TIPO = 'QE' WHERE CONTA = :conta", {{"conta", salario.conta}});
    Execute("DELETE FROM PARAMSTN");
    Insert("PARAMSTN (TIPO_CONTA)", {{"S"}});
    const demo::ContaExtra aRecuperar = books.Extra(kPrefeitura, "113810800");
    PagarExtra(books, {Day(10, 3), aRecuperar, 100_brl, fundeb});
    PagarExtra(books, {Day(10, 3), aRecuperar, 40_brl, salario});
    ReceberExtra(books, {Day(20, 3), aRecuperar, 10_brl, fundeb});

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

} // namespace
} // namespace fiscal_reports::rreo8
