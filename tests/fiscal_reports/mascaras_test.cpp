// Which line of RREO annex 4 takes a revenue or an expense, by its code and its source: small cases built from events
// on the empty books, whose 2020 has no movement. Each case moves a power of two in reais, so that every line's
// total tells which cases it took.
#include "demo/events.h"
#include "fiscal_reports/rreo4/anexo4.h"
#include "fiscal_reports/rreo4/catalogo.h"
#include "tests/support/suite.h"

namespace fiscal_reports::rreo4 {
namespace {

using test::Day;

constexpr int kFundo = 3;
constexpr char kUnidade[] = "020701";

struct Caso {
    const char* codigo; // revenue code, or expense element with its subdivision
    const char* fonte;
    const char* plano; // where it must go; empty for nowhere
    const char* grupo;
    int linha;
};

// clang-format off
constexpr Caso kReceitas[] = {
    {"1218.01.1.1.00", "103000", "P", "RECEITA", 4},
    {"7218.01.1.1.00", "103000", "P", "RECEITA", 4},     // the intra-budget twin
    {"1218.01.1.1.00", "104000", "F", "RECEITA", 4},
    {"1218.03.2.1.00", "103000", "P", "RECEITA", 14},
    {"1321.00.4.1.00", "103000", "P", "RECEITA", 22},
    {"1390.00.1.1.00", "103000", "P", "RECEITA", 23},
    {"1310.00.1.1.00", "103000", "P", "RECEITA", 21},
    {"1600.00.1.1.00", "104000", "F", "RECEITA", 24},
    {"1990.03.1.1.00", "103000", "P", "RECEITA", 26},
    {"7990.03.1.1.00", "103000", "P", "RECEITA", 26},    // and not in line 28 as well
    {"7990.01.1.1.00", "103000", "P", "RECEITA", 27},
    {"1990.99.1.1.00", "103000", "P", "RECEITA", 28},
    {"2210.00.1.2.00", "103000", "P", "RECEITA", 28},    // a capital revenue of kind 2 is current
    {"2210.00.1.1.00", "103000", "P", "RECEITA", 30},
    {"2300.00.1.1.00", "104000", "F", "RECEITA", 31},
    {"2410.00.1.1.00", "103000", "P", "RECEITA", 32},
    {"1218.01.1.1.00", "105000", "F", "REC_ADM", 1},
    {"2410.00.1.1.00", "105000", "", "", 0},             // the administration takes only current revenue
    {"1218.01.1.1.00", "100000", "", "", 0},             // no source of the fund
    {"1118.01.1.1.00", "103000", "", "", 0},             // no pension revenue
};

constexpr Caso kDespesas[] = {
    {"3.1.90.01.01", "103000", "P", "DESPESA", 2},
    {"3.1.90.91.09", "103000", "P", "DESPESA", 2},
    {"3.1.90.03.01", "104000", "F", "DESPESA", 3},
    {"3.1.90.05.01", "103000", "P", "DESPESA", 4},
    {"3.1.90.01.21", "103000", "P", "DESPESA", 6},
    {"3.1.90.03.02", "104000", "F", "DESPESA", 7},
    {"3.3.90.98.00", "103000", "P", "DESPESA", 10},
    {"3.1.71.13.01", "103000", "P", "DESPESA", 11},
    {"3.3.90.39.01", "105000", "F", "DESP_ADM", 1},
    {"4.4.90.52.01", "105000", "F", "DESP_ADM", 2},
    {"3.1.90.11.01", "103000", "", "", 0},               // a salary is no benefit
    {"3.1.90.01.01", "100000", "", "", 0},
};
// clang-format on

Currency Bit(size_t indice) {
    return Currency::FromInteger(qint64{1} << indice);
}

class MascarasTest : public test::EmptyBooksTest {
protected:
    void SetUp() override {
        // Stands for the closed year's figures, without which 2020 is not computed.
        Insert("ANEXO_RREO_04 (BIMESTRE, ANO, TIPO_PLANO, TIPO_RELATORIO, CODIGO, ACUMULADA_ANT)",
               {{"6", "2019", "P", "RECEITA", 4, 100}});
    }

    void Calcula(OpcoesDoAnexo4 opcoes = {.inicio = Day(1, 1), .fim = Day(31, 12), .bimestre = 6, .apaga = true}) {
        TDM_RREO_ANEXO4 modulo(Dm(), Dm().Conexao(), nullptr, opcoes, progress);
        ASSERT_TRUE(modulo.CALCULA_ANEXO4(false, false)) << messages.Shown().join('\n').toStdString();
    }

    // The initial and updated allocation, or forecast, of every line of bimester 2.
    using Dotacoes = std::map<QString, std::pair<Currency, Currency>>;
    Dotacoes DoBimestre2() {
        Execute("UPDATE OR INSERT INTO ANEXO_RREO_04 (BIMESTRE, ANO, TIPO_PLANO, TIPO_RELATORIO, CODIGO, "
                "ACUMULADA_ANT) VALUES ('2', '2019', 'P', 'RECEITA', 4, 100) "
                "MATCHING (BIMESTRE, ANO, TIPO_PLANO, TIPO_RELATORIO, CODIGO)");
        Calcula({.inicio = Day(1, 1), .fim = Day(30, 4), .bimestre = 2, .apaga = true});
        Dotacoes linhas;
        for (const db::Row& linha : Db().Query("SELECT TIPO_PLANO, TIPO_RELATORIO, CODIGO, DOT_INICIAL, DOT_ATUAL "
                                               "FROM ANEXO_RREO_04 WHERE ANO IS NULL AND BIMESTRE = '2'"))
            linhas[linha.Text("TIPO_PLANO") + ' ' + linha.Text("TIPO_RELATORIO") + ' ' + linha.Text("CODIGO")] = {
                linha.Money("DOT_INICIAL"), linha.Money("DOT_ATUAL")};
        return linhas;
    }

    // What the lines gained, as "P DESPESA 2|1000|1064": the books already budget the fund.
    static QStringList Acrescimos(const Dotacoes& antes, const Dotacoes& depois) {
        QStringList acrescidas;
        for (const auto& [linha, valores] : depois) {
            const auto& [inicial, atualizada] = antes.at(linha);
            if (valores.first != inicial || valores.second != atualizada)
                acrescidas << QString("%1|%2|%3")
                                  .arg(linha, Value(valores.first - inicial).Text(),
                                       Value(valores.second - atualizada).Text());
        }
        return acrescidas;
    }

    Currency Valor(const Caso& caso, const char* coluna) {
        return Scalar(QString("SELECT %1 FROM ANEXO_RREO_04 WHERE ANO IS NULL AND TIPO_PLANO = :plano "
                              "AND TIPO_RELATORIO = :grupo AND CODIGO = :codigo")
                          .arg(coluna),
                      {{"plano", caso.plano}, {"grupo", caso.grupo}, {"codigo", caso.linha}})
            .Money();
    }

    // The cases that each line took, from the powers of two in its total.
    template <size_t N>
    void ConfereLinhas(const Caso (&casos)[N], const char* coluna) {
        for (size_t indice = 0; indice < N; ++indice) {
            const Caso& caso = casos[indice];
            if (*caso.plano == 0)
                continue;
            const qint64 bits = Valor(caso, coluna).ToScaled(0);
            for (size_t outro = 0; outro < N; ++outro) {
                const bool mesmaLinha = qstrcmp(casos[outro].plano, caso.plano) == 0 &&
                                        qstrcmp(casos[outro].grupo, caso.grupo) == 0 &&
                                        casos[outro].linha == caso.linha;
                EXPECT_EQ((bits >> outro) & 1, mesmaLinha ? 1 : 0)
                    << caso.grupo << ' ' << caso.plano << ' ' << caso.linha << " and " << casos[outro].codigo << ' '
                    << casos[outro].fonte;
            }
        }
        // No case lands anywhere else: the lines of the annex measured in the books add up to the cases taken.
        Currency tomados;
        for (size_t indice = 0; indice < N; ++indice) {
            if (*casos[indice].plano != 0)
                tomados += Bit(indice);
        }
        EXPECT_EQ(Scalar(QString("SELECT SUM(%1) FROM ANEXO_RREO_04 WHERE ANO IS NULL AND FILTRO = 'SQL' "
                                 "AND TIPO_RELATORIO IN ('RECEITA', 'DESPESA', 'REC_ADM', 'DESP_ADM')")
                             .arg(coluna))
                      .Money(),
                  tomados);
    }
};

TEST_F(MascarasTest, CadaReceitaCaiNaLinhaDoSeuCodigoEDaSuaFonte) {
    demo::Books books(Db());
    const demo::ContaBancaria conta = books.Banco("301");
    for (size_t indice = 0; indice < std::size(kReceitas); ++indice) {
        const Caso& caso = kReceitas[indice];
        const demo::FichaReceita ficha = Prever(books, {kFundo, kUnidade, caso.codigo, caso.fonte, 1'000_brl});
        Arrecadar(books, {Day(10, 3), ficha, Bit(indice), conta});
    }
    Calcula();
    ConfereLinhas(kReceitas, "ACUMULADA");
}

TEST_F(MascarasTest, CadaDespesaCaiNaLinhaDoSeuElementoEDaSuaFonte) {
    demo::Books books(Db());
    for (size_t indice = 0; indice < std::size(kDespesas); ++indice) {
        const Caso& caso = kDespesas[indice];
        const QString elemento = QString(caso.codigo).left(9);
        const demo::FichaDespesa ficha =
            Orcar(books, {kFundo, kUnidade, "09.272.0007.2011.0000", elemento + ".00", caso.fonte, 100'000_brl});
        Empenhar(books, {Day(10, 3), ficha, Bit(indice), demo::kFornecedor, QString(caso.codigo).right(2)});
    }
    Calcula();
    ConfereLinhas(kDespesas, "DEMP_ACUMULADA");
}

// An expense line's updated allocation is its sheets' allocation with their changes up to the period's last day: in
// bimester 2 a decree of 30 April counts and one of 1 May does not.
TEST_F(MascarasTest, ADotacaoAtualizadaTemAsAlteracoesAteOFimDoBimestre) {
    const auto antes = DoBimestre2();

    struct Dotacao {
        const char* elemento;
        const char* fonte;
        Currency inicial;
        Currency em30DeAbril;
        Currency em1DeMaio;
    };
    const Dotacao novas[] = {
        {"3.1.90.01.00", "103000", 1'000_brl, 64_brl, 128_brl},       // P, civil retirements
        {"3.1.90.03.00", "104000", 2'000_brl, -256_brl, 512_brl},     // F, civil pensions
        {"3.3.90.39.00", "105000", 4'000_brl, 1'024_brl, -2'048_brl}, // the fund's administration, current
    };
    demo::Books books(Db());
    std::vector<demo::Alteracao> dentro;
    std::vector<demo::Alteracao> depois;
    const auto alteracao = [](const demo::FichaDespesa& ficha, Currency valor) {
        return demo::Alteracao{ficha, valor,
                               valor.IsNegative() ? demo::Recurso::Anulacao : demo::Recurso::ExcessoDeArrecadacao};
    };
    for (const Dotacao& nova : novas) {
        const demo::FichaDespesa ficha =
            Orcar(books, {kFundo, kUnidade, "09.272.0007.2011.0000", nova.elemento, nova.fonte, nova.inicial});
        dentro.push_back(alteracao(ficha, nova.em30DeAbril));
        depois.push_back(alteracao(ficha, nova.em1DeMaio));
    }
    Decretar(books, {.data = Day(30, 4), .alteracoes = dentro});
    Decretar(books, {.data = Day(1, 5), .alteracoes = depois});

    // Line 1 sums the benefits, 12 the plan's expense and 13 (4 of the administration) is the revenue less it.
    EXPECT_THAT(
        Acrescimos(antes, DoBimestre2()),
        testing::UnorderedElementsAre("P DESPESA 1|1000|1064", "P DESPESA 2|1000|1064", "P DESPESA 12|1000|1064",
                                      "P DESPESA 13|-1000|-1064", "F DESPESA 1|2000|1744", "F DESPESA 3|2000|1744",
                                      "F DESPESA 12|2000|1744", "F DESPESA 13|-2000|-1744", "F DESP_ADM 1|4000|5024",
                                      "F DESP_ADM 3|4000|5024", "F DESP_ADM 4|-4000|-5024"));
}

// A revenue line's updated forecast takes every change of the forecast, with no limit of date, as the court's query
// does; only collections stop at the period's end.
TEST_F(MascarasTest, APrevisaoAtualizadaTemTodasAsAlteracoesDaPrevisao) {
    const Dotacoes antes = DoBimestre2();
    demo::Books books(Db());
    const demo::FichaReceita ficha = Prever(books, {kFundo, kUnidade, "1218.01.1.1.00", "103000", 1'000_brl});
    AlterarPrevisao(books, ficha, Day(30, 4), 64_brl);
    AlterarPrevisao(books, ficha, Day(1, 5), -16_brl);
    Arrecadar(books, {Day(1, 5), ficha, 8_brl, books.Banco("301")});
    // Line 4 is the servers' contribution, under 3, 2 and 1, and 33 the total; 13 of the expense is the result.
    EXPECT_THAT(
        Acrescimos(antes, DoBimestre2()),
        testing::UnorderedElementsAre("P RECEITA 1|1000|1048", "P RECEITA 2|1000|1048", "P RECEITA 3|1000|1048",
                                      "P RECEITA 4|1000|1048", "P RECEITA 33|1000|1048", "P DESPESA 13|1000|1048"));
}

// The RPPS reserve and the resources of earlier years are the budget of every entity, whatever its plan.
TEST_F(MascarasTest, AReservaEOsRecursosAnterioresSaoOOrcamentoDeQualquerEntidade) {
    demo::Books books(Db());
    Prever(books, {kFundo, kUnidade, "9990.00.0.0.00", "103000", 1'234.56_brl});
    Prever(books, {1, "020201", "9990.00.0.0.00", "100000", 100_brl});
    const Currency reserva = Scalar("SELECT SUM(DOTAC) FROM DESDIS WHERE FUNCAO = '99' AND SUBFUNCAO = '997' "
                                    "AND COALESCE(CATEC_STN, CATEC) LIKE '9.9.99%'")
                                 .Money();
    ASSERT_NE(reserva, Currency());
    Calcula();
    EXPECT_EQ(Scalar("SELECT DOT_INICIAL FROM ANEXO_RREO_04 WHERE TIPO_RELATORIO = 'RPPS_ANT' AND ANO IS NULL").Money(),
              1'334.56_brl);
    EXPECT_EQ(Scalar("SELECT DOT_INICIAL FROM ANEXO_RREO_04 WHERE TIPO_RELATORIO = 'RPPS_ORC' AND ANO IS NULL").Money(),
              reserva);
}

// A null code, source or element, or odd ones, fail every mask as SQL would; a null amount counts 0.
TEST_F(MascarasTest, CodigosNulosOuEstranhosNaoCaemEmLinhaAlguma) {
    demo::Books books(Db());
    const demo::FichaReceita semCodigo = Prever(books, {kFundo, kUnidade, "1218.01.1.1.00", "103000", 1'000_brl});
    Arrecadar(books, {Day(10, 3), semCodigo, 64_brl, books.Banco("301")});
    Execute("UPDATE RECDIS SET CODRE = NULL WHERE FICHA = :ficha", {{"ficha", semCodigo.numero}});
    const demo::FichaReceita semFonte = Prever(books, {kFundo, kUnidade, "1218.01.1.1.00", "103000", 1'000_brl});
    Arrecadar(books, {Day(10, 3), semFonte, 32_brl, books.Banco("301")});
    Execute("UPDATE RECDIS SET FONTE_STN = NULL WHERE FICHA = :ficha", {{"ficha", semFonte.numero}});
    const demo::FichaReceita estranha = Prever(books, {kFundo, kUnidade, "1218.01.1.1.00", "103000", 1'000_brl});
    Arrecadar(books, {Day(10, 3), estranha, 16_brl, books.Banco("301")});
    Execute("UPDATE RECDIS SET CODRE = '%', FONTE_STN = '_' WHERE FICHA = :ficha", {{"ficha", estranha.numero}});
    const demo::FichaReceita boa = Prever(books, {kFundo, kUnidade, "1218.01.1.1.00", "103000", 1'000_brl});
    Arrecadar(books, {Day(10, 3), boa, 8_brl, books.Banco("301")});
    Execute("UPDATE RECEIT SET VAREC = NULL WHERE FICHA = :ficha AND VAREC = 8", {{"ficha", boa.numero}});
    Arrecadar(books, {Day(11, 3), boa, 2_brl, books.Banco("301")});
    const demo::FichaDespesa ficha =
        Orcar(books, {kFundo, kUnidade, "09.272.0007.2011.0000", "3.1.90.01.00", "103000", 100_brl});
    Empenhar(books, {Day(10, 3), ficha, 4_brl});
    Execute("UPDATE DESPES SET CATEC_STN = NULL WHERE FICHA = :ficha", {{"ficha", ficha.numero}});

    Calcula();
    EXPECT_EQ(Scalar("SELECT ACUMULADA FROM ANEXO_RREO_04 WHERE TIPO_PLANO = 'P' AND TIPO_RELATORIO = 'RECEITA' "
                     "AND CODIGO = 4 AND ANO IS NULL")
                  .Money(),
              2_brl);
    EXPECT_EQ(Scalar("SELECT SUM(DEMP_ACUMULADA) FROM ANEXO_RREO_04 WHERE FILTRO = 'SQL' AND ANO IS NULL").Money(),
              Currency());
}

// The compensation between the regimes, ordinary and intra-budget, falls in one revenue line only: from 2019 to 2020
// line 28 excepts both codes of line 26, the previous exercise of 2019 too; the 2021 layout keeps its own rule, under
// which the intra-budget compensation is another current revenue.
TEST(CompensacaoEntreRegimesTest, CaiNumaSoLinhaDeReceita) {
    struct CasoDoCatalogo {
        int ano;
        bool anterior;
        const char* codigo;
        std::vector<int> linhas;
    };
    const CasoDoCatalogo casos[] = {
        {2020, false, "1990.03.1.1.00", {26}}, {2020, false, "7990.03.1.1.00", {26}},
        {2019, false, "7990.03.1.1.00", {26}}, {2019, true, "1990.03.1.1.00", {26}},
        {2019, true, "7990.03.0.1.00", {26}},  {2019, true, "7990.01.1.1.00", {27}},
        {2019, true, "1990.99.1.1.00", {28}},  {2021, false, "1990.03.1.1.00", {16}},
        {2021, false, "7990.03.1.1.00", {18}},
    };
    for (const CasoDoCatalogo& caso : casos) {
        std::vector<int> linhas;
        for (const Linha<Medida>& linha : LinhasDoAnexo4(caso.ano, u'P')) {
            if (qstrcmp(linha.grupo, "RECEITA") != 0 || linha.filtro != SQL)
                continue;
            const Mascara& mascara =
                caso.anterior && linha.medida.anterior ? *linha.medida.anterior : linha.medida.mascara;
            if (mascara.Aceita(Codigo(QString(caso.codigo))))
                linhas.push_back(linha.codigo);
        }
        EXPECT_EQ(linhas, caso.linhas) << caso.ano << (caso.anterior ? " anterior " : " ") << caso.codigo;
    }
}

} // namespace
} // namespace fiscal_reports::rreo4
