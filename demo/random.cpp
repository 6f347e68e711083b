#include "demo/random.h"

namespace demo {
namespace {

// clang-format off
constexpr const char* kGivenNames[] = {
    "João", "José", "Antônio", "Sebastião", "Cláudio", "André", "Márcio", "Rogério", "Fábio", "Vinícius", "Otávio",
    "Conceição", "Lúcia", "Márcia", "Patrícia", "Letícia", "Inês", "Débora", "Vitória", "Mônica", "Sônia", "Célia"};
constexpr const char* kSurnames[] = {
    "Araújo", "Gonçalves", "Assunção", "Magalhães", "Simões", "Brandão", "Corrêa", "Guimarães", "Falcão", "Barbosa",
    "Rezende", "Nogueira", "Benites", "Ortiz", "Fernandes", "Queiroz", "Arruda", "Espíndola", "Leão", "Peçanha"};
constexpr const char* kTrades[] = {
    "Comercial", "Distribuidora", "Construções", "Papelaria", "Gráfica", "Mecânica", "Informática", "Serviços Elétricos",
    "Armazém", "Farmácia", "Soluções", "Manutenções"};
constexpr const char* kPlaces[] = {
    "Tuiuiú", "Ipê Roxo", "Três Barras", "São Gabriel", "Água Clara", "Jatobá", "Guaicurus", "Boa Esperança", "Tereré",
    "Carandá", "Morro do Chapéu", "União"};
// clang-format on

QString Padded(int number, int digits) {
    return QString::number(number).rightJustified(digits, u'0');
}

// Modulo 11, the weights counting up from 2 at the right and starting again after `highestWeight`.
QString WithCheckDigits(QString digits, int highestWeight) {
    for (int round = 0; round < 2; ++round) {
        int sum = 0;
        int weight = 2;
        for (auto digit = digits.crbegin(); digit != digits.crend(); ++digit) {
            sum += digit->digitValue() * weight;
            weight = weight == highestWeight ? 2 : weight + 1;
        }
        digits += QString::number(sum * 10 % 11 % 10);
    }
    return digits;
}

} // namespace

Random::Random(quint64 seed, std::string_view stream) {
    std::vector<quint32> material{static_cast<quint32>(seed), static_cast<quint32>(seed >> 32)};
    for (const char letter : stream)
        material.push_back(static_cast<uchar>(letter));
    std::seed_seq sequence(material.begin(), material.end());
    engine_.seed(sequence);
}

// The standard distributions differ between libraries.
int Random::Between(int low, int high) {
    return low + static_cast<int>(engine_() % static_cast<quint64>(high - low + 1));
}

Currency Random::Around(Currency amount, int percent) {
    constexpr int kPartsInOnePercent = 10'000;
    const int deviation = Between(-percent * kPartsInOnePercent, percent * kPartsInOnePercent);
    return amount.MulDiv(100 * kPartsInOnePercent + deviation, 100 * kPartsInOnePercent).Rounded();
}

QString Random::Cpf(int serial) {
    return WithCheckDigits(Padded(Between(100, 989), 3) + Padded(serial, 5) + "1", 11);
}

QString Random::Cnpj(int serial) {
    return WithCheckDigits(Padded(Between(10, 389), 3) + Padded(serial, 5) + "0001", 9);
}

QString Random::PersonName() {
    QStringList words{Pick(kGivenNames)};
    words << Pick(kSurnames);
    words << Pick(kSurnames);
    words.removeDuplicates();
    return words.join(u' ');
}

QString Random::CompanyName() {
    QStringList words{Pick(kTrades)};
    words << Pick(kPlaces);
    words << Pick(kSurnames);
    return words.join(u' ') + " Ltda";
}

} // namespace demo
