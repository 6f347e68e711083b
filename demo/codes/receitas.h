// The revenue codes that the municipality uses, in the official coding of 2020, and the account that each credits.
#pragma once

#include <QString>

#include <span>

namespace demo {

inline constexpr char kDeducaoDoFundeb[] = "9510.00.0.0.00";
inline constexpr char kRestituicaoDeContribuicao[] = "9218.01.1.1.00";
inline constexpr char kReceitaExtra[] = "9999.00.0.0.00";

struct NaturezaDeReceita {
    const char* codre;
    const char* nome;
    // The income, the debt taken on or the asset sold; for a deduction, the cost. Null on a heading.
    const char* variacao = nullptr;
};

// In order of code, every one under its headings.
std::span<const NaturezaDeReceita> NaturezasDeReceita();
// A code that is not in the list is posted like the nearest one that is.
const NaturezaDeReceita& NaturezaDaReceita(const QString& codre);

} // namespace demo
