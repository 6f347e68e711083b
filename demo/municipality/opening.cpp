// The first year opens on an invented position; the second on what the first left.
#include "demo/codes/despesas.h"
#include "demo/municipality/areas.h"
#include "demo/municipality/people.h"

namespace demo {
namespace {

// Amounts are thousands of reais in the small municipality.

// By account and source. Any other starts at zero.
const std::map<std::pair<QString, QString>, int> kBankBalances = {
    {{"101", "100000"}, 4},   {{"102", "100000"}, 2'600}, {{"102", "101000"}, 500}, {{"102", "102000"}, 900},
    {{"103", "100000"}, 300}, {{"103", "117000"}, 140},   {{"104", "100000"}, 800}, {{"105", "115049"}, 130},
    {{"105", "115051"}, 70},  {{"106", "129056"}, 60},    {{"107", "123000"}, 120}, {{"107", "190000"}, 90},
    {{"107", "192000"}, 140}, {{"201", "100000"}, 260},   {{"301", "103000"}, 700}, {{"302", "103000"}, 14'000},
    {{"401", "102000"}, 800}, {{"402", "114008"}, 350},   {{"402", "114010"}, 110}, {{"501", "118000"}, 600},
    {{"501", "119000"}, 350},
};

struct Balance {
    int empresa;
    const char* balco;
    int thousands; // A debit when positive.
    std::optional<int> credor;
};

constexpr Balance kExtraBalances[] = {
    {kPrefeitura, "218810102", -18}, {kPrefeitura, "218810104", -31},   {kPrefeitura, "218810401", -42},
    {kPrefeitura, "113810800", 3},   {kFundoDeSaude, "218810101", -29},
};

constexpr Balance kPermanentBalances[] = {
    {kPrefeitura, "112110100", 940},
    {kPrefeitura, "115610100", 210},
    {kPrefeitura, "121110400", 3'800},
    {kPrefeitura, "123110300", 1'700},
    {kPrefeitura, "123110500", 4'300},
    {kPrefeitura, "123210103", 19'500},
    {kPrefeitura, "123810100", -1'900},
    {kPrefeitura, "212510100 P", -24, kBancoCredor},
    {kPrefeitura, "222110200", -2'100, kBancoCredor},
    {kCamara, "123110300", 380},
    {kCamara, "123210103", 1'600},
    {kPrevidencia, "123110300", 60},
    {kPrevidencia, "227210300", -12'500},
    {kFundoDeSaude, "123110500", 1'450},
    {kFundeb, "123110300", 520},
};

// Enough of each kind for two years of paying and cancelling.
constexpr int kCarriedOfEachKind = 6;

Currency Amount(Year& year, int thousands) {
    return year.random.Around(Currency::FromInteger(thousands) * 1'000 * year.Scale(), 5);
}

std::vector<Resto> InventedCarried(Year& year) {
    constexpr const char* kCodes[] = {"3.3.90.30.16", "3.3.90.39.17", "4.4.90.52.42"};
    std::vector<Resto> restos;
    for (int index = 0; index < 2 * kCarriedOfEachKind; ++index) {
        const QString catec = kCodes[index % std::size(kCodes)];
        const QDate data(year.books.Ano() - 1, 11, 5 + index);
        const Currency valor = year.random.Around(9'000_brl, 60);
        restos.push_back({.numero = 2'101 + index,
                          .data = data,
                          .ficha = {.empresa = kPrefeitura,
                                    .unidade = year.books.UnidadeDeCodigo("020201"),
                                    .cfpro = "04.122.0002.2003.0000",
                                    .catec = catec,
                                    .fonte = kFonteOrdinaria},
                          .credor = year.Company(),
                          .historico = NaturezaDaDespesa(catec).nome,
                          .original = valor * 2,
                          .valor = valor,
                          .liquidacao = index < kCarriedOfEachKind ? data.addDays(30) : QDate()});
    }
    return restos;
}

Posicao InventedPosition(Year& year) {
    Books& books = year.books;
    Posicao posicao{.restos = InventedCarried(year)};
    for (const ContaBancaria& conta : books.Bancos()) {
        const auto balance = kBankBalances.find({conta.conta, conta.fonte});
        posicao.bancos.push_back({conta, balance == kBankBalances.end() ? Currency() : Amount(year, balance->second)});
    }
    for (const Balance& balance : kExtraBalances) {
        posicao.extras.push_back({books.Extra(balance.empresa, balance.balco), books.Banco(balance.empresa).fonte,
                                  -Amount(year, balance.thousands)});
    }
    for (const Balance& balance : kPermanentBalances)
        posicao.contas.push_back({balance.empresa, balance.balco, Amount(year, balance.thousands), balance.credor});
    return posicao;
}

} // namespace

void AddOpening(Year& year) {
    AbrirExercicio(year.books, year.closedYear ? *year.closedYear : InventedPosition(year));
}

} // namespace demo
