#include "sicom/writers/comum/conta_bancaria.h"
#include "sicom/writers/comum/contratacao.h"
#include "tests/support/printing.h"

namespace sicom {
namespace {

TEST(Contratacao, AnItemCountsOnlyByItsWholeNumeral) {
    const std::tuple<const char*, const char*, int> casos[] = {
        {"Dispensa", "art. 24 inciso II", 2},     {"DISPENSA", "ART. 24 INCISO XVI, DA LEI", 16},
        {"DISPENSA", "ART. 24 INCISO XVIII", 18}, {"DISPENSA", "ART. 24 INCISO XIII", 0},
        {"DISPENSA", "ART. 24 INCISO IX", 0},     {"Inexigibilidade", "ART. 25 INCISO I", 71},
        {"INEXIG", "INCISO III DO ART. 25", 73},  {"INEXIG", "Art. 25 caput", 79},
        {"CONVITE", "ART. 24 INCISO II", 0},
    };
    for (const auto& [modalidade, artigo, codigo] : casos)
        EXPECT_EQ(FundamentoLegalDoProcesso(modalidade, artigo), codigo) << artigo;

    EXPECT_EQ(TextoFundamentoLegal("03"), "III - nos casos de guerra ou grave perturbação da ordem");
    EXPECT_EQ(TextoFundamentoLegal("6"), "");
    EXPECT_EQ(TextoFundamentoLegal("IV"), "");
}

// Each numeral of the waivers' article has its own code, and one that the court does not take has none.
TEST(Contratacao, EveryItemOfTheWaiversArticleHasItsCode) {
    const std::pair<const char*, int> casos[] = {
        {"I", 1},     {"II", 2},     {"III", 3},   {"IV", 4},     {"V", 5},     {"VI", 0},     {"VII", 7},
        {"VIII", 8},  {"IX", 0},     {"X", 10},    {"XI", 11},    {"XII", 0},   {"XIII", 0},   {"XIV", 14},
        {"XV", 0},    {"XVI", 16},   {"XVII", 17}, {"XVIII", 18}, {"XIX", 0},   {"XX", 0},     {"XXI", 21},
        {"XXII", 22}, {"XXIII", 23}, {"XXIV", 24}, {"XXV", 25},   {"XXVI", 26}, {"XXVII", 27}, {"XXVIII", 0},
        {"XXIX", 0},  {"XXX", 30},   {"XXXI", 31},
    };
    for (const auto& [numeral, codigo] : casos)
        EXPECT_EQ(FundamentoLegalDoProcesso("DISPENSA", QString("Art. 24 inciso %1").arg(numeral)), codigo) << numeral;
}

// The modality's court code, for purchases and for works; -1 where the text names none.
TEST(Contratacao, EveryModalityHasItsCodeForPurchasesAndWorks) {
    const std::tuple<const char*, int, int> casos[] = {
        {"OUTROS", 0, 0},
        {"Convite", 3, 4},
        {"TOMADA DE PREÇOS", 5, 6},
        {"Concorrência Pública", 7, 8},
        {"Leilão", 9, 9},
        {"DISPENSA", 10, 10},
        {"Inexigibilidade", 11, 11},
        {"CONCURSO", 12, 12},
        {"Pregão Presencial", 13, 13},
        {"CREDENCIAMENTO", -1, -1},
    };
    const auto codigo = [](const QString& texto, bool obra) {
        const std::optional<Modalidade> modalidade = ModalidadeDe(texto, obra);
        return modalidade ? static_cast<int>(*modalidade) : -1;
    };
    for (const auto& [texto, compras, obras] : casos) {
        EXPECT_EQ(codigo(texto, false), compras) << texto;
        EXPECT_EQ(codigo(texto, true), obras) << texto;
    }
}

TEST(ContaBancaria, CashAndInvestmentsHaveConventionalNumbers) {
    const std::pair<const char*, QByteArray> casos[] = {
        {"111110100", "9999999999999999999903"}, {"111115001", "8888888000111115001804"},
        {"111115003", "7777777000111115003705"}, {"114110903", "7777777000114110903702"},
        {"111115099", "0010552000000012345X02"}, {"111111900", "0010552000000012345X01"},
    };
    for (const auto& [balco, campos] : casos)
        EXPECT_EQ(ContaParaOTCE(balco, {"1", "552", "12345", "X"}).Campos().bytes, campos) << balco;
}

} // namespace
} // namespace sicom
