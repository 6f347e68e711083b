#include "tests/general_balance/digitados.h"

#include <QXmlStreamReader>

namespace general_balance {

std::map<QString, Lido> LeAnexos(const QByteArray& xml) {
    std::map<QString, Lido> anexos;
    QXmlStreamReader leitor(xml);
    Lido* anexo = nullptr;
    Lido::Grupo* grupo = nullptr;
    Lido::Linha* linha = nullptr;
    QStringList caminho;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isEndElement()) {
            if (leitor.name() == u"linha")
                linha = nullptr;
            caminho.removeLast();
            continue;
        }
        if (!leitor.isStartElement())
            continue;
        const QString nome = leitor.name().toString();
        const QString pai = caminho.value(caminho.size() - 1);
        caminho << nome;
        if (nome == u"grupo" && anexo) {
            grupo = &anexo->grupos.emplace_back();
        } else if (nome == u"linha" && grupo) {
            linha = &grupo->linhas.emplace_back();
        } else if (nome == u"numero" && pai == u"anexo") {
            anexo = &anexos[leitor.readElementText()];
            caminho.removeLast();
        } else if (pai == u"grupo" && grupo && (nome == u"numero" || nome == u"descricao")) {
            (nome == u"numero" ? grupo->numero : grupo->descricao) = leitor.readElementText();
            caminho.removeLast();
        } else if (pai == u"linha" && linha) {
            const QString texto = leitor.readElementText();
            if (nome == u"numero")
                linha->numero = texto;
            else
                linha->celulas << nome + "=" + texto;
            caminho.removeLast();
        } else if (nome == u"notaExplicativa" && anexo) {
            anexo->nota = leitor.readElementText().trimmed();
            caminho.removeLast();
        }
    }
    EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
    return anexos;
}

// The number of lines of each group's set, and their numbers.
std::vector<QList<int>> Numeros(tela::DigitacaoDoAnexo& digitacao, int grupos) {
    std::vector<QList<int>> numeros;
    for (int grupo = 1; grupo <= grupos; ++grupo) {
        QList<int>& doGrupo = numeros.emplace_back();
        for (const Row& linha : digitacao.Conjuntos().Conjunto(grupo).Rows())
            doGrupo << linha.Int("NUMERO");
    }
    return numeros;
}

QList<int> DeAte(int primeiro, int ultimo) {
    QList<int> numeros;
    for (int numero = primeiro; numero <= ultimo; ++numero)
        numeros << numero;
    return numeros;
}

} // namespace general_balance
