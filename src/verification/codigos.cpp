#include "verification/codigos.h"

#include "platform/base/error.h"

#include <algorithm>
#include <limits>

namespace verification {
namespace {

qint64 DigitosDe(QStringView texto) {
    QString digitos;
    for (QChar c : texto) {
        if (c != u'.' && c != u' ')
            digitos += c;
    }
    bool ok = false;
    const qint64 numero = digitos.toLongLong(&ok);
    if (!ok)
        throw Error(QString("Código \"%1\" de uma lista de códigos não é um número.").arg(texto));
    return numero;
}

qint64 PotenciaDe10(qint64 codigo) {
    qint64 potencia = 1;
    while (codigo / potencia >= 10)
        potencia *= 10;
    return potencia;
}

} // namespace

Codigos Codigos::Le(const char* lista, qint64 multiplo) {
    Codigos lidos;
    const QString texto = QString::fromUtf8(lista);
    for (const QString& item : texto.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype traco = item.indexOf(u'-');
        const qint64 de = DigitosDe(traco < 0 ? QStringView(item) : QStringView(item).left(traco));
        const qint64 ate = traco < 0 ? de : DigitosDe(QStringView(item).mid(traco + 1));
        for (qint64 codigo = de; codigo <= ate; ++codigo)
            lidos.codigos_.push_back(codigo * multiplo);
    }
    lidos.Ordena();
    return lidos;
}

Codigos& Codigos::Acrescenta(const Codigos& outros) {
    codigos_.insert(codigos_.end(), outros.codigos_.begin(), outros.codigos_.end());
    Ordena();
    return *this;
}

Codigos& Codigos::Retira(const Codigos& outros) {
    std::erase_if(codigos_, [&](qint64 codigo) { return outros.Contem(codigo); });
    return *this;
}

Codigos& Codigos::ComPrimeiroDigito2() {
    std::vector<qint64> anteriores;
    for (qint64 codigo : codigos_) {
        const qint64 potencia = PotenciaDe10(codigo);
        if (codigo / potencia == 1)
            anteriores.push_back(codigo + potencia);
    }
    codigos_.insert(codigos_.end(), anteriores.begin(), anteriores.end());
    Ordena();
    return *this;
}

bool Codigos::Contem(qint64 codigo) const {
    return std::ranges::binary_search(codigos_, codigo);
}

void Codigos::Ordena() {
    std::ranges::sort(codigos_);
    const auto repetidos = std::ranges::unique(codigos_);
    codigos_.erase(repetidos.begin(), repetidos.end());
}

qint64 LeInteiro(const QString& texto, bool longo) {
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto[inicio].isSpace())
        ++inicio;
    const QStringView numero = QStringView(texto).mid(inicio);
    bool ok = !numero.isEmpty() && !numero.back().isSpace();
    const qint64 valor = ok ? numero.toLongLong(&ok) : 0;
    const qint64 limite = longo ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint32>::max();
    if (!ok || valor > limite || valor < -limite - 1)
        throw Error(QString("'%1' não é um número inteiro válido.").arg(texto));
    return valor;
}

} // namespace verification
