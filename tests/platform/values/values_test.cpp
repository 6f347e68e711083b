#include "platform/base/error.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "platform/values/value.h"
#include "platform/values/windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Currency, HalvesRoundAwayFromZero) {
    EXPECT_EQ((2.345_brl).Rounded(), 2.35_brl);
    EXPECT_EQ((-2.345_brl).Rounded(), -2.35_brl);
    EXPECT_EQ((2.3449_brl).Rounded(), 2.34_brl);
    EXPECT_EQ(Currency::FromDouble(0.1 + 0.2), 0.3_brl);
    EXPECT_EQ(Currency::FromDouble(-1.00005), -1.0001_brl);
    EXPECT_EQ((100_brl).MulDiv(2, 3), 66.6667_brl);
}

// A ratio or a share is rounded once, from the exact quotient, where ten-thousandths first would round it twice.
TEST(Currency, QuotientsRoundOnceToTheirPlaces) {
    const struct {
        Currency valor;
        qint64 numerador;
        qint64 denominador;
        int casas;
        Currency esperado;
    } quocientes[] = {
        {12'344.95_brl, 1, 1'000, 2, 12.34_brl}, // 12,34495: 12,3450 would become 12,35
        {-12'344.95_brl, 1, 1'000, 2, -12.34_brl}, {12'345_brl, 1, 1'000, 2, 12.35_brl}, // a half goes away from zero
        {-12'345_brl, 1, 1'000, 2, -12.35_brl},    {100_brl, 2, 3, 2, 66.67_brl},
        {100_brl, 2, 3, 4, 66.6667_brl},           {100.01_brl, 486, 1'000, 2, 48.60_brl}, // 48,60486
        {1'000.01_brl, 12, 7, 0, 1'714_brl},
    };
    for (const auto& [valor, numerador, denominador, casas, esperado] : quocientes)
        EXPECT_EQ(valor.MulDiv(numerador, denominador, casas), esperado) << valor << " " << casas;

    const struct {
        Currency parte;
        Currency todo;
        int casas;
        Currency esperado;
    } percentuais[] = {
        {4'854.94_brl, 4'974.07_brl, 2, 97.60_brl}, // 97,604979...: 97,6050 would become 97,61
        {4'854.94_brl, 4'974.07_brl, 4, 97.6050_brl},
        {-4'854.94_brl, 4'974.07_brl, 2, -97.60_brl},
        {1_brl, 8_brl, 2, 12.50_brl},
        {1_brl, 8'000_brl, 2, 0.01_brl},  // 0,0125
        {1_brl, 16'000_brl, 2, 0.01_brl}, // 0,00625
        {1_brl, 40'000_brl, 2, 0.00_brl}, // 0,0025
        {1_brl, 20'000_brl, 2, 0.01_brl}, // exactly 0,005: away from zero
        {-1_brl, 20'000_brl, 2, -0.01_brl},
        {2_brl, 3_brl, 4, 66.6667_brl},
        {900'000'000'000.01_brl, 1'000'000'000'000_brl, 4, 90_brl}, // beyond 64 bits in between
    };
    for (const auto& [parte, todo, casas, esperado] : percentuais)
        EXPECT_EQ(Currency::Percentage(parte, todo, casas), esperado) << parte << " / " << todo;
    EXPECT_THROW(Currency::Percentage(1_brl, Currency()), Error);

    // A share of an amount, rounded once from the exact product.
    EXPECT_EQ((1'000'007_brl).Share(12.35_brl), 123'500.86_brl); // 123.500,86445
    EXPECT_EQ((1'234.49_brl).Share(2.5_brl), 30.86_brl);         // 30,86225
    EXPECT_EQ((0.10_brl).Share(5_brl), 0.01_brl);                // exactly 0,005: away from zero
    EXPECT_EQ((1'234.49_brl).Share(2.5_brl, 4), 30.8623_brl);
}

TEST(Currency, ProductsAreExactBeyondSixtyFourBits) {
    EXPECT_EQ(12'345'678'901.23_brl * -1000.5_brl, -12'351'851'740'680.615_brl);
    EXPECT_EQ((90'000'000'000'000_brl).MulDiv(1'000'000'001, 3'000'000'003), 30'000'000'000'000_brl);
}

TEST(Currency, OverflowRaises) {
    const Currency huge = Currency::FromInteger(900'000'000'000'000);
    EXPECT_THROW(huge + huge, Error);
    EXPECT_THROW(-huge - huge, Error);
    EXPECT_THROW(huge * 2, Error);
    EXPECT_THROW(huge * huge, Error);
    EXPECT_THROW(Currency::FromDouble(1e300), Error);
}

TEST(NumberText, Patterns) {
    const struct {
        Currency value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1'234'567.895_brl, "#,0.00", "1.234.567,90"},
        {-123.4_brl, "#,##0.00", "-123,40"},
        {-0.004_brl, "#,0.00;-#,0.00", "0,00"},
        {-1234.5_brl, "#,0.00;(#,0.00);-", "(1.234,50)"},
        {0_brl, "#,0.00;(#,0.00);-", "-"},
        {-5_brl, "#0.00;#0.00", "5,00"},
        {12.5_brl, "0.00 %", "12,50 %"},
        {3_brl, "0.##", "3"},
        {0.5_brl, "#.00#", ",50"},
        {7_brl, "000", "007"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatNumber(value, pattern).toStdString(), text) << pattern;
    EXPECT_EQ(FormatNumber(1.005, "0.00", kPointDecimal), "1.01");
    EXPECT_EQ(ShortestText(0.1 + 0.2), "0,3");
}

TEST(NumberText, WhatIsNotPlainlyANumberIsRefused) {
    EXPECT_EQ(ParseMoney(" -1.234,56 "), -1234.56_brl);
    EXPECT_EQ(ParseMoney(",00005"), 0.0001_brl);
    for (const char* text : {"", "-", ",", "56.34", "0.123", "1.2345", "1,2,3", "12a", "1e3", "99999999999999999999"})
        EXPECT_EQ(ParseMoney(text), std::nullopt) << text;
}

TEST(Dates, AreReadStrictly) {
    EXPECT_EQ(ParseDate("5/3/2020"), QDate(2020, 3, 5));
    for (const char* text : {"", "  /  /    ", "29/02/2019", "05/03/20", "2020-03-05"})
        EXPECT_EQ(ParseDate(text), std::nullopt) << text;
    EXPECT_EQ(FormatDate(Period::Month(2020, 2).last), "29/02/2020");
}

TEST(Windows1252, KeepsEveryByteAndEveryWidth) {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
    EXPECT_EQ(ToWindows1252(u"ç–€Ÿ→"), "\xE7\x96\x80\x9F?");
}

TEST(Value, ConvertsOrRaises) {
    EXPECT_EQ(Value("007").Int(), 7);
    EXPECT_EQ(Value(" ").Int(), 0);
    EXPECT_EQ(Value("12.5").Money(), 12.5_brl);
    EXPECT_EQ(Value(12.50_brl).Text(), "12,5");
    EXPECT_THROW(Value("7a").Int(), Error);
    EXPECT_THROW(Value(qint64{1} << 40).Int(), Error);
    EXPECT_LT(Value(), Value(-1));
    EXPECT_LT(Value(2.5_brl), Value(10));
}

} // namespace
