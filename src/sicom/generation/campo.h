// The fields of the court's fixed-width records, one function for each type of its layout tables.
#pragma once

#include "platform/values/value.h"

#include <initializer_list>

namespace sicom {

// One field, or several in a row, as the bytes that go to the file.
struct Campo {
    QByteArray bytes;
    // A number is never cut to fit, since a cut number is another number. This holds one that was wider than its field.
    QString excedente;
};

// Text: left-aligned, filled with blanks, cut at the width. A CR LF pair and a tab vanish; a lone LF or CR is a blank.
Campo S(int largura, const Value& valor);
// Number: its digits alone, so without sign or comma, filled with zeros on the left.
Campo N(int largura, const Value& valor);
// The same digits, filled with zeros on the right.
Campo ND(int largura, const Value& valor);
// Money: 0000001234,50 and -000001234,50. Null is zero. A double beyond what any amount holds, such as a Produto
// can be, is written whole with its two decimals, and so is wider than its field.
Campo V(int largura, const Value& valor);
// valor * fator, as a writer applies a stored rate. A spoiled or absurd stored value can carry the product beyond
// what any amount holds: it is then the nearest double, which V writes as any number too wide for its field, so that
// the record's writer logs it and the delivery goes on.
Value Produto(Currency valor, Currency fator);
// 05/03/2020; a missing date takes no room.
Campo D(QDate data);
// 05032020; a missing date is eight zeros.
Campo DSBarra(QDate data);
// A taxpayer number without its punctuation, filled with zeros on the left. Letters stay.
Campo CPFSemPontos(int largura, const Value& valor);

Campo Brancos(int largura);

// Fields that several records repeat, as one.
Campo Junta(std::initializer_list<Campo> campos);

// For a field whose excess the writer logs under a code of its own, so that it is not logged twice.
Campo JaVerificado(Campo campo);

} // namespace sicom
