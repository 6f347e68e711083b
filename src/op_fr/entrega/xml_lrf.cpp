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

void EscreveIdentificacao(QXmlStreamWriter& xml, const LinhaNumerada& linha) {
    EscreveTexto(xml, "numero", QString::number(linha.numero));
    if (!linha.descricao.trimmed().isEmpty())
        EscreveTexto(xml, "descricao", linha.descricao);
}

void EscreveIdentificacao(QXmlStreamWriter& xml, const LinhaFuncional& linha) {
    EscreveTexto(xml, "funcao", linha.funcao.trimmed());
    EscreveTexto(xml, "subfuncao", linha.subfuncao.trimmed());
    EscreveTexto(xml, "detalhe", linha.detalhe.trimmed());
}

void EscreveGrupo(QXmlStreamWriter& xml, int numero, const Grupo& grupo) {
    xml.writeStartElement("grupo");
    EscreveIdentificacao(xml, LinhaNumerada{numero, QString("Grupo %1").arg(numero)});
    for (const Linha& linha : grupo.linhas) {
        xml.writeStartElement("linha");
        std::visit([&](const auto& identificacao) { EscreveIdentificacao(xml, identificacao); }, linha.identificacao);
        for (const QString& valor : linha.valores)
            EscreveTexto(xml, grupo.elemento == ElementoDeValor::Coluna ? "coluna" : "colunaDado", valor);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void EscreveAnexo(QXmlStreamWriter& xml, const Anexo& anexo) {
    const CabecalhoDoAnexo& cabecalho = anexo.Cabecalho();
    xml.writeStartElement("anexo");
    EscreveIdentificacao(xml, LinhaNumerada{cabecalho.numero, cabecalho.descricao});
    EscreveTexto(xml, "tipo", QString::number(cabecalho.tipo));
    if (cabecalho.informacaoAdicional)
        EscreveTexto(xml, "informacaoAdicional", *cabecalho.informacaoAdicional);
    for (int numero = 1; const Grupo& grupo : anexo.Grupos())
        EscreveGrupo(xml, numero++, grupo);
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
