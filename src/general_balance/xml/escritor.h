// The annual XML of the general balance, as the court's validator reads it: one line at a time, each indented with
// blanks, every annex written through EscreveAnexo from the annex model that its module fills.
//
// Texts are escaped here and nowhere else: "&", "<" and ">" become references, characters that XML cannot hold are
// dropped, and in the ISO-8859-1 file every character beyond Latin-1 becomes a numeric reference, so that the bytes
// agree with the declaration.
#pragma once

#include "core/lrf/anexo.h"
#include "platform/values/currency.h"

#include <QByteArray>
#include <QStringList>

namespace general_balance {

enum class Codificacao {
    Latin1, // The annual file.
    Utf8,   // The per-unit files of annex 08.
};

class XmlDoBalanco {
public:
    // Writes the declaration and the opening of "lrf", whose schema lives on `servidor`.
    XmlDoBalanco(Codificacao codificacao, const QString& servidor);

    // Appends `espacos` blanks and the line, cut at a NUL. The line is markup: texts go through Texto first.
    void GravaLinha(int espacos, const QString& linha);
    void EscreveAnexo(const lrf::Anexo& anexo);
    // Closes "lrf" and gives the bytes of the file: the lines joined by CR LF, one after the last.
    QByteArray Fecha();

    const QStringList& Linhas() const { return linhas_; }
    int Anexos() const { return anexos_; }

    // A text as it may stand between two tags.
    QString Texto(const QString& texto) const;

private:
    void Elemento(int espacos, const char* tag, const QString& texto);

    Codificacao codificacao_;
    QStringList linhas_;
    int anexos_ = 0;
    bool fechado_ = false;
};

// The forms of numbers in the file.
// "0.0#": 1500 is "1500.0", 1234.567 is "1234.57", 0 is "0.0".
QString ValorZeroPontoZero(Currency valor);
// A field's text at two places with the decimal comma swapped for a point: 1234.5 is "1234.50", 0 is "0.00".
QString ValorDuasCasas(Currency valor);
// The shortest text of the value, as the database layer shows it, with a point: 1234.5 is "1234.5", 0 is "0.00".
QString ValorCurto(Currency valor);
QString ValorCurto(double valor);

} // namespace general_balance
