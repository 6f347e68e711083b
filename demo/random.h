// Chance for the demo books: the same on every machine for the same seed.
#pragma once

#include "platform/values/currency.h"

#include <QString>

#include <random>
#include <string_view>

namespace demo {

class Random {
public:
    // Each `stream` of a seed is independent of the others.
    Random(quint64 seed, std::string_view stream);

    // Both ends included.
    int Between(int low, int high);
    bool Percent(int chance) { return Between(1, 100) <= chance; }
    // Up to `percent` above or below, to the cent.
    Currency Around(Currency amount, int percent);
    template <typename Choices>
    const auto& Pick(const Choices& choices) {
        return choices[Between(0, static_cast<int>(std::size(choices)) - 1)];
    }

    // With valid check digits and no punctuation. A different `serial` gives a different number.
    QString Cpf(int serial);
    QString Cnpj(int serial);
    QString PersonName();
    QString CompanyName();

private:
    std::mt19937_64 engine_;
};

} // namespace demo
