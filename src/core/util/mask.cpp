#include "core/util/mask.h"

#include "platform/values/scaled.h"

namespace {

int DecimaisDa(const QString& mascara) {
    const qsizetype virgula = mascara.indexOf(u',');
    return virgula < 0 ? 0 : static_cast<int>(mascara.size() - virgula - 1);
}

// `digitos` of a number with `decimais` decimals.
QString Preenche(const QString& mascara, qint64 digitos, int decimais) {
    QString numero = QString::number(digitos).remove(u'-').rightJustified(decimais + 1, u'0');
    if (digitos < 0)
        numero.prepend(u'-');
    const QString fracao = decimais > 0 ? u',' + numero.right(decimais) : QString();
    QString inteiro = numero.chopped(decimais);

    const QString inteiroDaMascara = mascara.first(mascara.size() - fracao.size());
    QString texto;
    for (qsizetype posicao = inteiroDaMascara.size() - 1; posicao >= 0; --posicao) {
        if (inteiro.isEmpty()) {
            texto.prepend(u' ');
        } else if (inteiroDaMascara[posicao] == u'.') {
            texto.prepend(u'.');
        } else {
            texto.prepend(inteiro.back());
            inteiro.chop(1);
        }
    }
    texto.prepend(inteiro);
    // Who wrote "-.123" into a report meant " -123".
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto[inicio] == u' ')
        ++inicio;
    if (QStringView(texto).sliced(inicio).startsWith(u"-."))
        texto.replace(inicio, 2, " -");
    return texto + fracao;
}

} // namespace

QString FormataMascara(const QString& mascara, Currency valor) {
    const int decimais = DecimaisDa(mascara);
    return Preenche(mascara, valor.ToScaled(decimais), decimais);
}

QString FormataMascara(const QString& mascara, double valor) {
    const int decimais = DecimaisDa(mascara);
    return Preenche(mascara, ScaleDouble(valor, decimais), decimais);
}
