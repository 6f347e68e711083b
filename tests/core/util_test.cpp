#include "core/cipher.h"
#include "core/util/amount_in_words.h"
#include "core/util/cpf_cnpj.h"
#include "core/util/like.h"
#include "core/util/mask.h"
#include "core/util/months.h"
#include "core/util/rounding.h"
#include "core/util/text.h"
#include "platform/files/file_io.h"
#include "tests/support/printing.h"
#include "tests/support/test_data.h"

namespace {

std::vector<QStringList> Samples(const QString& file) {
    std::vector<QStringList> rows;
    for (const QString& line : QString(ReadWholeFile(test::TestData(file))).split('\n', Qt::SkipEmptyParts).mid(1))
        rows.push_back(line.split('\t'));
    return rows;
}

TEST(TextRoutines, EachFillerCutsItsOwnEnd) {
    EXPECT_EQ(SoNumerosComZeros(u"1.234-56", 5), "23456");
    EXPECT_EQ(SoNumerosComZeros(u"nº 12²", 5), "00012");
    EXPECT_EQ(SoNumerosComZeros(u"", 2), "00");
    EXPECT_EQ(ZerosEsquerda("123", 2), "12");
    EXPECT_EQ(ZerosEsquerda("A", 3), "00A");
    EXPECT_EQ(StrZero(123, 2), "123");
    EXPECT_EQ(StrZero(1234, 6), "001234");
    EXPECT_EQ(CompletaComZeros("1111"), "111100000");
    EXPECT_EQ(CompletaComZeros("1111101001"), "1111101001");
}

TEST(TextRoutines, OnlyTheSpaceIsABlank) {
    EXPECT_TRUE(EmBranco(u"  "));
    EXPECT_FALSE(EmBranco(u" \t"));
    EXPECT_EQ(SeVazio(" ", "00"), "00");
    EXPECT_EQ(SeVazio(" 1", "00"), " 1");
    EXPECT_EQ(TrimDireita(" a b  "), " a b");
    EXPECT_EQ(RemoveEspacos(" a b\t"), "ab\t");
}

TEST(TextRoutines, NumbersInText) {
    EXPECT_EQ(LimpaNumero(u"03.918.274/0001-52"), "03918274000152");
    EXPECT_EQ(LimpaNumero(u"-1,234.5,60"), "-12345,60");
    EXPECT_EQ(RetiraMascara("03.918/1-A, b"), "039181A, b");
    EXPECT_EQ(ValorXML("-12,5"), "-12.5");
    EXPECT_EQ(ValorXML("0"), "0.00");
    EXPECT_TRUE(EhInteiro("0042"));
    for (const char* text : {"", "1,5", "1.000", "12a"})
        EXPECT_FALSE(EhInteiro(text)) << text;
}

TEST(TextRoutines, ARunOfLineBreaksBecomesOneBlank) {
    EXPECT_EQ(TrocaQuebraLinha(u" um  \r\n\tdois\n três ", u" "), "um dois  três ");
    EXPECT_EQ(TrocaQuebraLinha(u"a\r\nb", u";"), "a;;b");
}

TEST(TextRoutines, RemoveAcentosKeepsTheLengthAndWhatItsTableLacks) {
    EXPECT_EQ(RemoveAcentos("Ação nº 1, São João & CIA"), "Acao no 1  Sao Joao E CIA");
    EXPECT_EQ(RemoveAcentos("ÀÂÊÔÛÃÕÁÉÍÓÚÈÌÒÙÇÜ äëïöü‡ª°"), "AAEOUAOAEIOUEIOUCU aeioucao");
    EXPECT_EQ(RemoveAcentos("<\"d'á\">?Ω§"), "  d a     ");
    EXPECT_EQ(RemoveAcentos("Îñ-/.%"), "Îñ-/.%");
}

TEST(Like, MatchesAsSqlDoes) {
    const struct {
        QString text;
        QString pattern;
        bool matches;
    } cases[] = {
        {"111110100", "1111%", true},
        {"111", "1111%", false},
        {"111", "111%%", true},
        {"1111", "111", false},
        {"3.3.90.30.00", "3._.90.%", true},
        {"12", "1__", false},
        {"1100.00.0.0.00", "%00.00.0.0.00", true},
        {"1110.00.0.0.00", "%00.00.0.0.00", false},
        {"aabab", "%ab%ab", true},
        {"aab", "%ab%ab", false},
        {"5%x", "5%", true},
        {"abc", "ABC", false},
        {"", "%", true},
        {"", "", true},
        {"a", "", false},
    };
    for (const auto& [text, pattern, matches] : cases)
        EXPECT_EQ(Like(text, pattern), matches) << qPrintable(text + " LIKE " + pattern);
}

TEST(Months, LengthsAndNames) {
    EXPECT_EQ(UltimoDiaMes(2, 2020), 29);
    EXPECT_EQ(UltimoDiaMes(2, 2100), 28);
    EXPECT_EQ(UltimoDiaMes(11, 2020), 30);
    EXPECT_EQ(UltimoDiaMes(14, 2020), 31);
    EXPECT_EQ(NomeMes(12), "Dezembro");
    EXPECT_EQ(NomeMes(13), "");
    EXPECT_EQ(NumeroMes(u"MARÇO"), 3);
    EXPECT_EQ(NumeroMes(u"mai"), 5);
    EXPECT_EQ(NumeroMes(u"ma"), 0);
}

TEST(FormataMascara, FillsTheMaskFromTheRight) {
    EXPECT_EQ(FormataMascara("###.###.###.##0,00", 1234.5_brl), "          1.234,50");
    EXPECT_EQ(FormataMascara("###.###.###.##0,00", -1'234'567.891_brl), "     -1.234.567,89");
    EXPECT_EQ(FormataMascara("###.###.###.##0,00", 0_brl), "              0,00");
    // A minus sign that would stand before a dot takes the dot's place.
    EXPECT_EQ(FormataMascara("###.##0,00", -123_brl), "   -123,00");
    EXPECT_EQ(FormataMascara("#0,00", 12345_brl), "12345,00");
    EXPECT_EQ(FormataMascara("########0,00", 0.005), "        0,01");
    EXPECT_EQ(FormataMascara("###0,00", -12.345), " -12,35");
    EXPECT_EQ(FormataMascara("##0", 2.5_brl), "  3");
}

TEST(Arredonda, HalvesGoAwayFromZero) {
    EXPECT_EQ(Arredonda(-2.345_brl, 2), -2.35_brl);
    EXPECT_EQ(Arredonda(1.005, 2), 1.01);
    EXPECT_EQ(Arredonda(-2.0 / 3, 4), -0.6667);
}

TEST(CpfCnpj, CheckDigitsAndForm) {
    EXPECT_TRUE(ValidaCPF(u"111.444.777-35"));
    for (const QString cpf :
         {"11144477725", "11144477736", "1114447773", "11111111111", "", "111444777350", "111.444.777-351"})
        EXPECT_FALSE(ValidaCPF(cpf)) << qPrintable(cpf);
    EXPECT_TRUE(ValidaCNPJ(u"11222333000181"));
    for (const QString cnpj : {"11222333000171", "11222333000182", "11.222.333/0001-81", "00000000000000"})
        EXPECT_FALSE(ValidaCNPJ(cnpj)) << qPrintable(cnpj);
}

TEST(CpfCnpj, BareNumbersArePunctuatedForPrinting) {
    const std::pair<QString, QString> kCasos[] = {
        {"11144477735", "111.444.777-35"},
        {" 11144477735  ", "111.444.777-35"},
        {"11222333000181", "11.222.333/0001-81"},
        {"111.444.777-35", "111.444.777-35"},
        {"11.222.333/0001-81", "11.222.333/0001-81"},
        {"1114447773", "1114447773"},
        {"111444777350", "111444777350"},
        {"1112223330001", "1112223330001"},
        {"1114447773X", "1114447773X"},
        {"", ""},
    };
    for (const auto& [guardado, impresso] : kCasos)
        EXPECT_EQ(FormataCpfCnpj(guardado), impresso) << qPrintable(guardado);
}

TEST(CpfCnpj, AgreesWithPublishedSamples) {
    SKIP_WITHOUT_TEST_DATA();
    for (const QStringList& row : Samples("pt-br/cpf.tsv"))
        EXPECT_EQ(ValidaCPF(row[0]), row[1] == "valid") << qPrintable(row[0]);
    for (const QStringList& row : Samples("pt-br/cnpj.tsv"))
        EXPECT_EQ(ValidaCNPJ(RetiraMascara(row[0])), row[1] == "valid" && row[2] == "numeric") << qPrintable(row[0]);
}

// Stored rights depend on the form staying the same. The vector is RFC 4231's second.
TEST(TEvCriptografa, IsStable) {
    EXPECT_EQ(TEvCriptografa("Jefe").CriptoBin("what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

// The shared cases of one convention: groups of thousands joined by commas, "de reais" after millions. Zero and a
// trillion or more give no words, as the cash term expects of the suite's routine.
TEST(ValorPorExtenso, WritesTheSharedAmounts) {
    SKIP_WITHOUT_TEST_DATA();
    int comparados = 0;
    for (const QStringList& amostra : Samples("pt-br/amounts-in-words.tsv")) {
        if (amostra.value(2) != "brutils")
            continue;
        const double quantia = amostra[0].toDouble();
        if (quantia == 0 || std::abs(quantia) >= 1e12)
            EXPECT_EQ(std::abs(quantia) < 9e14 ? ValorPorExtenso(Currency::FromDouble(quantia)) : "", "");
        else
            EXPECT_EQ(ValorPorExtenso(Currency::FromDouble(quantia)).toLower(), amostra[1].toLower())
                << amostra[0].toStdString();
        ++comparados;
    }
    EXPECT_GT(comparados, 20);
}

TEST(ValorPorExtenso, JoinsTheLastGroupWithEAndTakesOtherCurrencies) {
    EXPECT_EQ(ValorPorExtenso(1001_brl), "mil e um reais");
    EXPECT_EQ(ValorPorExtenso(1200_brl), "mil e duzentos reais");
    EXPECT_EQ(ValorPorExtenso(100_brl), "cem reais");
    EXPECT_EQ(ValorPorExtenso(2000100_brl), "dois milhões e cem reais");
    EXPECT_EQ(ValorPorExtenso(1.01_brl, {"dólar", "dólares", "centavo", "centavos"}), "um dólar e um centavo");
    EXPECT_EQ(ValorPorExtenso(0.004_brl), "");
}

} // namespace
