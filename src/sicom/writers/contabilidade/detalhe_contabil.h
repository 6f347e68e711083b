// The detail of a journal line under its information type, which ties a sum of the journal to the court file of
// the operation behind it.
#pragma once

#include "core/util/text.h"
#include "sicom/generation/campo.h"
#include "sicom/writers/contabilidade/linhas_do_diario.h"

#include <QStringList>

namespace sicom::diario {

// The detail of one information type: the fields in the court's order, the values by which the lines are summed,
// and whether one that the court requires is missing.
class Detalhe {
public:
    Detalhe& operator()(Campo campo, const Value& valor, bool exigido = true) {
        bytes_ += campo.bytes;
        chave_.append(valor.Text());
        if (exigido && EmBranco(valor.Text()))
            incompleto_ = true;
        return *this;
    }
    Detalhe& Constante(const char* texto) {
        bytes_ += texto;
        return *this;
    }
    Detalhe& Brancos(int largura) {
        bytes_ += QByteArray(largura, ' ');
        return *this;
    }

    // Every character but the digits goes, so that the detail is one number for the court.
    Campo Campo150() const { return N(150, QString::fromLatin1(bytes_)); }
    const QStringList& Chave() const { return chave_; }
    bool Incompleto() const { return incompleto_; }

private:
    QByteArray bytes_;
    QStringList chave_;
    bool incompleto_ = false;
};

// Of a type that is none of the court's, an empty detail.
Detalhe Detalha(int tipo, const Linha& l);

} // namespace sicom::diario
