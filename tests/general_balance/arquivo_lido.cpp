#include "tests/general_balance/arquivo_lido.h"

#include "platform/values/number_text.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace general_balance {

QStringList ArquivoLido::Linha::Textos() const {
    QStringList textos;
    for (const Celula& celula : celulas)
        textos << celula.texto;
    return textos;
}

std::vector<Currency> ArquivoLido::Linha::Valores(Currency invalido) const {
    std::vector<Currency> valores;
    for (const Celula& celula : celulas)
        if (celula.nome == u"coluna")
            valores.push_back(Valor(celula.texto, invalido));
    return valores;
}

const ArquivoLido::Linha* ArquivoLido::Anexo::LinhaDeNumero(const QString& numero) const {
    for (const Grupo& grupo : grupos)
        for (const Linha& linha : grupo.linhas)
            if (linha.numero == numero)
                return &linha;
    return nullptr;
}

QStringList ArquivoLido::Numeros() const {
    QStringList numeros;
    for (const Anexo& anexo : anexos)
        numeros << anexo.numero;
    return numeros;
}

std::vector<const ArquivoLido::Anexo*> ArquivoLido::DeNumero(const QString& numero) const {
    std::vector<const Anexo*> deNumero;
    for (const Anexo& anexo : anexos)
        if (anexo.numero == numero)
            deNumero.push_back(&anexo);
    return deNumero;
}

const ArquivoLido::Anexo* ArquivoLido::PorNumero(const QString& numero) const {
    const std::vector<const Anexo*> deNumero = DeNumero(numero);
    return deNumero.empty() ? nullptr : deNumero.front();
}

ArquivoLido LeArquivoAnual(const QByteArray& xml) {
    ArquivoLido arquivo;
    QXmlStreamReader leitor(xml);
    QStringList caminho; // The names of the open elements, the root first.
    ArquivoLido::Anexo* anexo = nullptr;
    ArquivoLido::Grupo* grupo = nullptr;
    ArquivoLido::Linha* linha = nullptr;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isEndElement()) {
            caminho.removeLast();
            continue;
        }
        if (!leitor.isStartElement())
            continue;
        const QString nome = leitor.name().toString();
        const QString pai = caminho.value(caminho.size() - 1);
        const qsizetype profundidade = caminho.size() + 1;
        const auto texto = [&] { return leitor.readElementText(); }; // Consumes the end element too.
        if (profundidade == 2 && nome == u"anexo") {
            anexo = &arquivo.anexos.emplace_back();
            grupo = nullptr;
            linha = nullptr;
        } else if (anexo && profundidade == 3 && nome == u"numero") {
            anexo->numero = texto();
            continue;
        } else if (anexo && profundidade == 3 && nome == u"informacaoAdicional") {
            anexo->informacaoAdicional = texto();
            continue;
        } else if (anexo && nome == u"notaExplicativa") {
            anexo->nota = texto().trimmed();
            continue;
        } else if (anexo && profundidade == 3 && nome == u"grupo") {
            grupo = &anexo->grupos.emplace_back();
            linha = nullptr;
        } else if (grupo && profundidade == 4 && nome == u"numero") {
            grupo->numero = texto();
            continue;
        } else if (grupo && profundidade == 4 && nome == u"descricao") {
            grupo->descricao = texto();
            continue;
        } else if (grupo && profundidade == 4 && nome == u"linha") {
            linha = &grupo->linhas.emplace_back();
        } else if (linha && profundidade == 5 && pai == u"linha") {
            ArquivoLido::Celula& celula = linha->celulas.emplace_back(ArquivoLido::Celula{nome, texto()});
            if (nome == u"numero")
                linha->numero = celula.texto;
            continue;
        }
        caminho << nome;
    }
    if (leitor.hasError())
        arquivo.erro = leitor.errorString();
    EXPECT_TRUE(arquivo.erro.isEmpty()) << arquivo.erro.toStdString();
    return arquivo;
}

Currency Valor(const QString& texto, Currency invalido) {
    return ParseMoney(texto, kPointDecimal).value_or(invalido);
}

} // namespace general_balance
