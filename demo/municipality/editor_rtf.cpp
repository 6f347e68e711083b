#include "demo/municipality/editor_rtf.h"

#include "platform/values/windows1252.h"

namespace demo {
namespace {

QString Codificado(const QString& texto) {
    QString rtf;
    for (const QChar letra : texto) {
        if (letra == u'\\' || letra == u'{' || letra == u'}')
            rtf += u'\\' + QString(letra);
        else if (letra.unicode() < 0x80)
            rtf += letra;
        else
            rtf += QString(R"(\'%1)").arg(static_cast<uchar>(ToWindows1252(QString(letra)).at(0)), 2, 16, QChar(u'0'));
    }
    return rtf;
}

} // namespace

QString NotaDoEditor(const QString& titulo, const QStringList& paragrafos) {
    QString rtf = R"({\rtf1\ansi\ansicpg1252 {\b Nota 1 - )" + Codificado(titulo) + R"(}\par )";
    for (const QString& paragrafo : paragrafos)
        rtf += Codificado(paragrafo) + R"(\par )";
    rtf.chop(1);
    return rtf + u'}';
}

} // namespace demo
