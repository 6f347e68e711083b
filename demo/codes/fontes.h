// Sources of funds, written as the court does: one digit of group, two of source, three of earmark.
#pragma once

#include "demo/events/fields.h"

#include <span>

namespace demo {

inline constexpr char kFonteOrdinaria[] = "100000";

struct Fonte {
    const char* codigo;
    const char* nacional; // The national treasury's code.
    const char* nome;     // Of its second and third digits.
    const char* vinculo;  // The name of its earmark.
    const char* area;     // FONCODIGO.GRVINCULADO
};

std::span<const Fonte> Fontes();

// Null for a source that is not in the list.
Value FonteNacional(const QString& fonte);
// FONGRUPO, FONCODIGO, VINGRUPO and VINCODIGO.
Fields PartesDaFonte(const QString& fonte);
// The same, and FONTE_STN. Nothing for the empty text.
Fields ColunasDaFonte(const QString& fonte);
// A sheet's: those, and the use indicator, which is 0 for all that the municipality books.
Fields ColunasDaFicha(const QString& fonte);

} // namespace demo
