#include "verification/fontes/listas.h"

#include "platform/base/error.h"
#include "platform/values/number_text.h"

#include <QFile>

namespace verification::fontes {

qint64 Inteiro(const QString& codigo) {
    if (const auto numero = ParseInteger(codigo.trimmed()))
        return *numero;
    throw Error(QString("'%1' não é um número inteiro válido.").arg(codigo));
}

Listas::Listas(const QString& arquivo) : arquivo_(arquivo) {
    QFile file(":/src/verification/fontes/" + arquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("A lista de fontes %1 não está no programa.").arg(arquivo));
    std::vector<QStringList>* secao = nullptr;
    for (const QString& linha : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']'))
            secao = &secoes_[linha.mid(1, linha.size() - 2)];
        else if (secao)
            secao->push_back(linha.split(u'\t'));
        else
            throw Error(QString("A lista de fontes %1 tem linhas fora de uma seção.").arg(arquivo));
    }
}

const std::vector<QStringList>& Listas::Secao(const QString& nome) const {
    const auto found = secoes_.find(nome);
    if (found == secoes_.end())
        throw Error(QString("A lista de fontes %1 não tem a seção %2.").arg(arquivo_, nome));
    return found->second;
}

} // namespace verification::fontes
