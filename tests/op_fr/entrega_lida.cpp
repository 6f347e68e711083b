#include "tests/op_fr/entrega_lida.h"

#include "op_fr/gerador_fr.h"
#include "op_fr/gerador_op.h"
#include "platform/files/file_io.h"
#include "platform/values/number_text.h"

#include <QXmlStreamReader>

#include <stdexcept>

namespace test {
namespace {

LinhaLida LeLinha(QXmlStreamReader& xml) {
    LinhaLida linha;
    while (xml.readNextStartElement()) {
        linha.elementos << xml.name().toString();
        (linha.elementos.last().startsWith("coluna") ? linha.valores : linha.identificacao) << xml.readElementText();
    }
    return linha;
}

GrupoLido LeGrupo(QXmlStreamReader& xml) {
    GrupoLido grupo;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"linha")
            grupo.linhas.push_back(LeLinha(xml));
        else
            xml.skipCurrentElement();
    }
    return grupo;
}

AnexoLido LeAnexo(QXmlStreamReader& xml) {
    AnexoLido anexo;
    while (xml.readNextStartElement()) {
        if (const QString nome = xml.name().toString(); nome == "grupo")
            anexo.grupos.push_back(LeGrupo(xml));
        else
            anexo.campos[nome] = xml.readElementText();
    }
    return anexo;
}

} // namespace

Currency LinhaLida::Valor(int posicao) const {
    return ParseMoney(valores.value(posicao > 0 ? posicao - 1 : valores.size() + posicao), kPointDecimal).value();
}

QStringList GrupoLido::Textos() const {
    QStringList textos;
    for (const LinhaLida& linha : linhas)
        textos << (linha.identificacao + linha.valores).join('|');
    return textos;
}

const LinhaLida& GrupoLido::Linha(const QString& identificacao) const {
    for (const LinhaLida& linha : linhas) {
        if (linha.identificacao.contains(identificacao))
            return linha;
    }
    throw std::runtime_error("No line " + identificacao.toStdString());
}

Currency GrupoLido::Soma(int posicao) const {
    return Sum(linhas, [=](const LinhaLida& linha) { return linha.Valor(posicao); });
}

ArquivoLido::ArquivoLido(const QString& caminho) {
    QXmlStreamReader xml(ReadWholeFile(caminho));
    xml.readNextStartElement();
    while (xml.readNextStartElement())
        anexos.push_back(LeAnexo(xml));
    if (xml.hasError())
        throw std::runtime_error(xml.errorString().toStdString());
}

const AnexoLido& ArquivoLido::Anexo(int numero) const {
    return anexos.at(static_cast<size_t>(Numeros().indexOf(QString::number(numero))));
}

QStringList ArquivoLido::Numeros() const {
    QStringList numeros;
    for (const AnexoLido& anexo : anexos)
        numeros << anexo.campos["numero"];
    return numeros;
}

QStringList Relato::Erros(int anexo) const {
    QStringList textos;
    for (const op_fr::Erro& erro : erros) {
        if (erro.anexo == anexo)
            textos << erro.titulo + ": " + erro.mensagem;
    }
    return textos;
}

Relato GeraOP(Suite& suite, const QString& caminho) {
    Relato relato;
    op_fr::GeradorOP gerador(suite.Dm());
    gerador.GeraArquivos(caminho.isEmpty() ? suite.Output() : caminho, relato);
    relato.erros = gerador.Erros();
    return relato;
}

ArquivoLido GeraOpAnual(Suite& suite) {
    GeraOP(suite);
    return ArquivoLido(suite.Output("OpAnual.XML"));
}

GrupoLido GeraFR(Suite& suite, int bimestre) {
    Relato relato;
    op_fr::GeradorFR(suite.Dm()).GeraArquivo(suite.Output(), bimestre, relato);
    return ArquivoLido(suite.Output(QString("FR_%1_Bimestre_2020.XML").arg(bimestre))).Anexo(10).Grupo(1);
}

} // namespace test
