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
