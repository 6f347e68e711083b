#include "sicom/generation/campo.h"

#include "core/util/text.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "platform/values/windows1252.h"

#include <cmath>

namespace sicom {
namespace {

// `texto` was filled to the width, so it is longer only when the value did not fit.
Campo Numerico(int largura, const QString& texto) {
    return {ToWindows1252(texto), texto.size() > largura ? texto : QString()};
}

QString SemQuebras(QString texto) {
    return texto.remove("\r\n").remove(u'\t').replace(u'\n', u' ');
}

// The greatest amount, in whole units.
constexpr double kMaiorValor = 922'337'203'685'477.0;

// Only a Produto that no amount holds is a double here.
bool ForaDosValores(const Value& valor) {
    return valor.GetType() == Value::Type::Real && !(std::abs(valor.Real()) < kMaiorValor);
}

} // namespace

Campo S(int largura, const Value& valor) {
    QString texto = SemQuebras(valor.Text()).left(largura);
    if (texto.contains(u'\r'))
        texto = TrocaQuebraLinha(texto, u" ");
    return {ToWindows1252(texto.leftJustified(largura))};
}

Campo N(int largura, const Value& valor) {
    return Numerico(largura, SoNumeros(valor.Text()).rightJustified(largura, u'0'));
}

Campo ND(int largura, const Value& valor) {
    return Numerico(largura, SoNumeros(valor.Text()).leftJustified(largura, u'0'));
}

Campo V(int largura, const Value& valor) {
    static const NumberPattern kSemSinal("0.00;0.00");
    if (ForaDosValores(valor)) {
        const QString digitos = QString::number(std::abs(valor.Real()), 'f', 2).replace(u'.', u',');
        return Numerico(largura, (valor.Real() < 0 ? "-" : "") + digitos);
    }
    const Currency centavos = valor.Money().Rounded();
    const QString sinal = centavos.IsNegative() ? "-" : "";
    return Numerico(largura, sinal + kSemSinal.Format(centavos).rightJustified(largura - sinal.size(), u'0'));
}

Value Produto(Currency valor, Currency fator) {
    const double aproximado = valor.ToDouble() * fator.ToDouble();
    if (!(std::abs(aproximado) < kMaiorValor))
        return aproximado;
    return valor * fator;
}

Campo D(QDate data) {
    return {FormatDate(data).toLatin1()};
}

Campo DSBarra(QDate data) {
    return N(8, data);
}

Campo CPFSemPontos(int largura, const Value& valor) {
    const QString documento = RetiraMascara(SemQuebras(valor.Text())).remove(u',').remove(u'\r');
    return Numerico(largura, documento.rightJustified(largura, u'0'));
}

Campo Brancos(int largura) {
    return {QByteArray(largura, ' ')};
}

Campo Junta(std::initializer_list<Campo> campos) {
    Campo juntos;
    for (const Campo& campo : campos) {
        juntos.bytes += campo.bytes;
        if (juntos.excedente.isEmpty())
            juntos.excedente = campo.excedente;
    }
    return juntos;
}

Campo JaVerificado(Campo campo) {
    campo.excedente.clear();
    return campo;
}

} // namespace sicom
