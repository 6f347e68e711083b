// Which lines of RREO annex 12 take a commitment, by the sheet's programme, source, TIPO_MSC and modality and the
// commitment's category: small cases built from events on the empty books, whose 2020 has no commitment. Each case
// commits a power of two in reais, so that every line's total tells which cases it took.
#include "demo/events.h"
#include "fiscal_reports/rreo12/anexo12.h"
#include "tests/support/suite.h"

namespace fiscal_reports::rreo12 {
namespace {

using test::Day;

constexpr int kEntidade = 3;
constexpr char kUnidade[] = "020701";

struct Caso {
    const char* programa;
    const char* fonte;   // null for none
    const char* tipoMsc; // null for none
    const char* categoria;
    const char* modalidade; // null for none
    int linha;              // 0 for none
    int deducao = 0;        // line 46 or 47, for the modalities that the apuração deducts
};

// clang-format off
constexpr Caso kCasos[] = {
    {"10.301.0004.2013.0000", "1.211.0000", "N",  "3.3.90.30", "90", 23},
    {"10.301.0004.2013.0000", "1.211.0000", "N",  "4.4.90.52", "90", 24},
    {"10.302.0004.2014.0000", "1.001.0000", "SD", "3.3.90.30", "90", 26},
    {"10.302.0004.2014.0000", "1.001.0000", "N",  "3.3.90.30", "90", 81},
    {"10.303.0004.2013.0000", "1.001.0000", nullptr, "3.3.90.30", "90", 0},   // a null TIPO_MSC fits neither
    {"10.304.0004.2013.0000", "1.214.0000", "N",  "3.3.90.30", "90", 87},
    {"10.305.0004.2013.0000", "2.211.0000", "N",  "4.4.90.52", "90", 91},
    {"10.306.0004.2013.0000", "2.001.0000", "SD", "3.3.90.30", "90", 93},
    {"10.122.0004.2013.0000", "1.211.0000", "N",  "3.3.90.30", "90", 41},
    {"10.122.0004.2013.0000", "1.213.0000", "N",  "4.4.90.52", "90", 97},
    {"08.244.0004.2013.0000", "1.211.0000", "N",  "3.3.90.30", "90", 0},      // not health
    {"10.301.0004.2013.0000", "1.500.0000", "N",  "3.3.90.30", "90", 0},      // no source of the annex
    {"10.301.0004.2013.0000", nullptr,      "SD", "3.3.90.30", "96", 0},      // a null source is in no group
    {"10.301.0004.2013.0000", "1.211.0000", "N",  "3.3.90.30", "96", 23, 46},
    {"10.302.0004.2014.0000", "1.001.0000", "SD", "3.3.90.30", "95", 26, 47},
    {"10.302.0004.2014.0000", "1.214.0000", "N",  "3.3.90.30", "96", 81},     // not an own source: no deduction
    {"10.301.0004.2013.0000", "1.211.0000", "N",  "3.3.90.30", nullptr, 23},  // a null modality is no deduction
};
// clang-format on

Currency Bit(size_t indice) {
    return Currency::FromInteger(qint64{1} << indice);
}

using MascarasDoAnexo12 = test::EmptyBooksTest;

// Each case's sheet also gains its power of two by a decree of 30 April, the period's last day, and loses it again on
// 1 May: the lines' updated allocations take the first alone. The books already budget other sheets, so what a line
// gained is read against a run before the cases.
TEST_F(MascarasDoAnexo12, CadaEmpenhoEDotacaoCaiNasLinhasDoSeuProgramaFonteECategoria) {
    const auto linhas = [&](const char* colunas) {
        TDM_RREO_ANEXO12 modulo(Dm(), Dm().Conexao(),
                                {.inicio = Day(1, 1), .fim = Day(30, 4), .bimestre = 2, .apaga = true}, progress);
        EXPECT_TRUE(modulo.CALCULA_ANEXO12(false, false)) << messages.Shown().join('\n').toStdString();
        std::map<int, qint64> valores;
        for (const QString& linha : Lines(QString("SELECT CODIGO, %1 FROM ANEXO_RREO_12 WHERE FILTRO = 'SQL' AND "
                                                  "TIPO_RELATORIO IN ('DESPESAS_ACOES', 'APURACAO', "
                                                  "'DESPESAS_NAO_COMPUTADAS') ORDER BY CODIGO")
                                              .arg(colunas)))
            valores[linha.section('|', 0, 0).toInt()] = linha.section('|', 1).toLongLong();
        return valores;
    };
    const std::map<int, qint64> alteradasAntes = linhas("DOT_ATUAL - DOT_INICIAL");

    demo::Books books(Db());
    std::vector<demo::Alteracao> em30DeAbril;
    std::vector<demo::Alteracao> em1DeMaio;
    for (size_t indice = 0; indice < std::size(kCasos); ++indice) {
        const Caso& caso = kCasos[indice];
        const demo::FichaDespesa ficha =
            Orcar(books, {kEntidade, kUnidade, caso.programa, QString(caso.categoria) + ".00", "100000", 100'000_brl});
        Execute("UPDATE DESDIS SET FONTE_STN = :fonte, TIPO_MSC = :tipo, MODALIDADE = :modalidade WHERE FICHA = :ficha",
                {{"fonte", caso.fonte ? Value(caso.fonte) : Value()},
                 {"tipo", caso.tipoMsc ? Value(caso.tipoMsc) : Value()},
                 {"modalidade", caso.modalidade ? Value(caso.modalidade) : Value()},
                 {"ficha", ficha.numero}});
        Empenhar(books, {Day(10, 3), ficha, Bit(indice)});
        em30DeAbril.push_back({ficha, Bit(indice), demo::Recurso::ExcessoDeArrecadacao});
        em1DeMaio.push_back({ficha, -Bit(indice)});
    }
    Decretar(books, {.data = Day(30, 4), .alteracoes = em30DeAbril});
    Decretar(books, {.data = Day(1, 5), .alteracoes = em1DeMaio});

    // The deductions take the commitments alone.
    std::map<int, qint64> empenhados;
    std::map<int, qint64> dotados;
    for (size_t indice = 0; indice < std::size(kCasos); ++indice) {
        const qint64 bit = qint64{1} << indice;
        for (const int linha : {kCasos[indice].linha, kCasos[indice].deducao}) {
            if (linha != 0)
                empenhados[linha] |= bit;
        }
        if (kCasos[indice].linha != 0)
            dotados[kCasos[indice].linha] |= bit;
    }
    const std::map<int, qint64> alteradas = linhas("DOT_ATUAL - DOT_INICIAL");
    for (const auto& [codigo, empenhado] : linhas("DEMP_ACUMULADA")) {
        EXPECT_EQ(empenhado, empenhados[codigo]) << "linha " << codigo;
        EXPECT_EQ(alteradas.at(codigo) - alteradasAntes.at(codigo), dotados[codigo]) << "linha " << codigo;
    }
}

// RO counts either first digit of 211, and of 001 with 'SD', as its own, and leaves them out of the others in every
// line, that of epidemiological surveillance's current expense included.
TEST_F(MascarasDoAnexo12, RondoniaContaAsFontesProprias211De2SoUmaVez) {
    Execute("UPDATE CADCLI SET EST = 'RO'");
    demo::Books books(Db());
    struct CasoRO {
        const char* fonte;
        const char* tipoMsc;
        int linha;
    };
    constexpr CasoRO kRondonia[] = {
        {"2.211.0000", "N", 35}, {"2.001.0000", "SD", 35}, {"1.214.0000", "N", 90}, {"1.001.0000", "N", 90}};
    for (size_t indice = 0; indice < std::size(kRondonia); ++indice) {
        const demo::FichaDespesa ficha =
            Orcar(books, {kEntidade, kUnidade, "10.305.0004.2013.0000", "3.3.90.30.00", "100000", 100'000_brl});
        Execute("UPDATE DESDIS SET FONTE_STN = :fonte, TIPO_MSC = :tipo WHERE FICHA = :ficha",
                {{"fonte", kRondonia[indice].fonte}, {"tipo", kRondonia[indice].tipoMsc}, {"ficha", ficha.numero}});
        Empenhar(books, {Day(10, 3), ficha, Bit(indice)});
    }
    TDM_RREO_ANEXO12 modulo(Dm(), Dm().Conexao(),
                            {.layoutStn = "N", .inicio = Day(1, 1), .fim = Day(31, 12), .bimestre = 6, .apaga = true},
                            progress);
    ASSERT_TRUE(modulo.CALCULA_ANEXO12(false, false)) << messages.Shown().join('\n').toStdString();
    EXPECT_THAT(Lines("SELECT CODIGO, DEMP_ACUMULADA FROM ANEXO_RREO_12 WHERE LAYOUT_STN = 'N' AND CODIGO IN (35, 90) "
                      "ORDER BY CODIGO"),
                testing::ElementsAre("35|3", "90|12"));
}

// The controls take the carry-over modalities' commitments by their ANO_REF, compared as text; a commitment without
// one is deducted in line 46 but belongs to no year.
TEST_F(MascarasDoAnexo12, OsControlesTomamOAnoDeReferencia) {
    demo::Books books(Db());
    const char* anos[] = {"2019", "2017", nullptr, "2020"};
    for (size_t indice = 0; indice < std::size(anos); ++indice) {
        const demo::FichaDespesa ficha =
            Orcar(books, {kEntidade, kUnidade, "10.301.0004.2013.0000", "3.3.96.30.00", "100000", 100'000_brl});
        Execute("UPDATE DESDIS SET FONTE_STN = '1.211.0000', TIPO_MSC = 'N', MODALIDADE = '96' WHERE FICHA = :ficha",
                {{"ficha", ficha.numero}});
        const demo::Empenho empenho = Empenhar(books, {Day(10, 3), ficha, Bit(indice)});
        Execute("UPDATE DESPES SET ANO_REF = :ano WHERE PKEMP = :pkemp",
                {{"ano", anos[indice] ? Value(anos[indice]) : Value()}, {"pkemp", empenho.pkemp}});
    }
    TDM_RREO_ANEXO12 modulo(Dm(), Dm().Conexao(),
                            {.inicio = Day(1, 1), .fim = Day(31, 12), .bimestre = 6, .apaga = true}, progress);
    ASSERT_TRUE(modulo.CALCULA_ANEXO12(false, false)) << messages.Shown().join('\n').toStdString();
    EXPECT_THAT(Lines("SELECT CODIGO, DEMP_ACUMULADA FROM ANEXO_RREO_12 WHERE CODIGO IN (46, 55, 56) ORDER BY CODIGO"),
                testing::ElementsAre("46|15", "55|1", "56|2"));
}

} // namespace
} // namespace fiscal_reports::rreo12
