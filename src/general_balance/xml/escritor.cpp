#include "general_balance/xml/escritor.h"

#include "core/util/text.h"
#include "platform/base/error.h"
#include "platform/values/number_text.h"

namespace general_balance {
namespace {

// XML has no way to write these, not even escaped.
bool ProibidoEmXml(char16_t codigo) {
    return (codigo < 0x20 && codigo != u'\t' && codigo != u'\n' && codigo != u'\r') || codigo >= 0xFFFE;
}

constexpr auto kFimDeLinha = "\r\n";

} // namespace

XmlDoBalanco::XmlDoBalanco(Codificacao codificacao, const QString& servidor) : codificacao_(codificacao) {
    GravaLinha(0, QString(R"(<?xml version="1.0" encoding="%1" standalone="yes"?>)")
                      .arg(codificacao == Codificacao::Latin1 ? "ISO-8859-1" : "UTF-8"));
    GravaLinha(0, QString(R"(<lrf xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                          R"(xsi:schemaLocation="http://%1/xsds/lrf.xsd">)")
                      .arg(Texto(servidor)));
}

void XmlDoBalanco::GravaLinha(int espacos, const QString& linha) {
    const qsizetype nulo = linha.indexOf(QChar(u'\0'));
    linhas_ << QString(espacos, u' ') + (nulo < 0 ? linha : linha.left(nulo));
}

QString XmlDoBalanco::Texto(const QString& texto) const {
    QString escrito;
    escrito.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar caractere = texto[i];
        char32_t codigo = caractere.unicode();
        if (caractere.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
            codigo = QChar::surrogateToUcs4(caractere, texto[++i]);
        else if (caractere.isSurrogate() || ProibidoEmXml(caractere.unicode()))
            continue;
        if (codigo == u'&')
            escrito += "&amp;";
        else if (codigo == u'<')
            escrito += "&lt;";
        else if (codigo == u'>')
            escrito += "&gt;";
        else if (codigo > 0xFF && codificacao_ == Codificacao::Latin1)
            escrito += QString("&#%1;").arg(static_cast<quint32>(codigo));
        else
            escrito += QString::fromUcs4(&codigo, 1);
    }
    return escrito;
}

void XmlDoBalanco::Elemento(int espacos, const char* tag, const QString& texto) {
    GravaLinha(espacos, QString("<%1>%2</%1>").arg(tag, Texto(texto)));
}

void XmlDoBalanco::EscreveAnexo(const lrf::Anexo& anexo) {
    const lrf::CabecalhoDoAnexo& cabecalho = anexo.Cabecalho();
    GravaLinha(4, "<anexo>");
    Elemento(8, "numero", QString::number(cabecalho.numero));
    Elemento(8, "descricao", cabecalho.descricao);
    Elemento(8, "tipo", QString::number(cabecalho.tipo));
    if (cabecalho.informacaoAdicional)
        Elemento(8, "informacaoAdicional", *cabecalho.informacaoAdicional);
    for (const lrf::Grupo& grupo : anexo.Grupos()) {
        GravaLinha(8, "<grupo>");
        Elemento(12, "numero", QString::number(grupo.numero));
        Elemento(12, "descricao", grupo.descricao);
        for (const lrf::Linha& linha : grupo.linhas) {
            GravaLinha(12, "<linha>");
            if (linha.numeroDigitado)
                Elemento(16, "numero", *linha.numeroDigitado);
            else if (linha.numero)
                Elemento(16, "numero", QString::number(*linha.numero));
            for (const lrf::Celula& celula : linha.celulas)
                Elemento(16, lrf::NomeDaTag(celula.tag), celula.texto);
            GravaLinha(12, "</linha>");
        }
        GravaLinha(8, "</grupo>");
    }
    if (cabecalho.notaExplicativa) {
        if (cabecalho.notaExplicativa->isEmpty()) {
            GravaLinha(8, "<notaExplicativa></notaExplicativa>");
        } else {
            // Only the note's first line is indented; the others keep their own start.
            GravaLinha(8, "<notaExplicativa>");
            GravaLinha(12, Texto(*cabecalho.notaExplicativa).replace(u'\n', kFimDeLinha));
            GravaLinha(8, "</notaExplicativa>");
        }
    }
    GravaLinha(4, "</anexo>");
    ++anexos_;
}

QByteArray XmlDoBalanco::Fecha() {
    if (!fechado_)
        GravaLinha(0, "</lrf>");
    fechado_ = true;
    const QString texto = linhas_.join(kFimDeLinha) + kFimDeLinha;
    return codificacao_ == Codificacao::Latin1 ? texto.toLatin1() : texto.toUtf8();
}

QString ValorZeroPontoZero(Currency valor) {
    return FormatNumber(valor, "0.0#", kPointDecimal);
}

QString ValorDuasCasas(Currency valor) {
    return ValorXML(FormatNumber(valor, "0.00"));
}

QString ValorCurto(Currency valor) {
    return ValorXML(ShortestText(valor));
}

QString ValorCurto(double valor) {
    return ValorXML(ShortestText(valor));
}

} // namespace general_balance
