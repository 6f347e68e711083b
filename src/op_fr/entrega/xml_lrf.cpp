#include "op_fr/entrega/xml_lrf.h"

#include <QXmlStreamWriter>

namespace op_fr {
namespace {

// XML has no way to write these, not even escaped.
bool ProibidoEmXml(QChar caractere) {
    const char16_t codigo = caractere.unicode();
    return (codigo < 0x20 && codigo != u'\t' && codigo != u'\n' && codigo != u'\r') || codigo >= 0xFFFE;
}

void EscreveTexto(QXmlStreamWriter& xml, const char* elemento, QString texto) {
    xml.writeTextElement(elemento, texto.removeIf(ProibidoEmXml));
}

void EscreveNumerado(QXmlStreamWriter& xml, int numero, const QString& descricao) {
    EscreveTexto(xml, "numero", QString::number(numero));
    if (!descricao.trimmed().isEmpty())
        EscreveTexto(xml, "descricao", descricao);
}

void EscreveGrupo(QXmlStreamWriter& xml, const lrf::Grupo& grupo) {
    xml.writeStartElement("grupo");
    EscreveNumerado(xml, grupo.numero, grupo.descricao);
    for (const lrf::Linha& linha : grupo.linhas) {
        xml.writeStartElement("linha");
        if (linha.numero)
            EscreveTexto(xml, "numero", QString::number(*linha.numero));
        for (const lrf::Celula& celula : linha.celulas)
            EscreveTexto(xml, lrf::NomeDaTag(celula.tag), celula.texto);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void EscreveAnexo(QXmlStreamWriter& xml, const Anexo& anexo) {
    const CabecalhoDoAnexo& cabecalho = anexo.Cabecalho();
    xml.writeStartElement("anexo");
    EscreveNumerado(xml, cabecalho.numero, cabecalho.descricao);
    EscreveTexto(xml, "tipo", QString::number(cabecalho.tipo));
    if (cabecalho.informacaoAdicional)
        EscreveTexto(xml, "informacaoAdicional", *cabecalho.informacaoAdicional);
    for (const lrf::Grupo& grupo : anexo.Grupos())
        EscreveGrupo(xml, grupo);
    if (cabecalho.notaExplicativa)
        EscreveTexto(xml, "notaExplicativa", *cabecalho.notaExplicativa);
    xml.writeEndElement();
}

} // namespace

QByteArray XmlLrf(const std::vector<Anexo>& anexos, const QString& esquema) {
    QByteArray documento;
    QXmlStreamWriter xml(&documento);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument("1.0", true);
    xml.writeStartElement("lrf");
    xml.writeAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    xml.writeAttribute("xsi:schemaLocation", esquema);
    for (const Anexo& anexo : anexos)
        EscreveAnexo(xml, anexo);
    xml.writeEndDocument();
    return documento;
}

} // namespace op_fr
