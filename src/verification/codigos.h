// Codes as the courts write their lists: "1-28, 99" is every whole number from 1 to 28, and 99.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace verification {

class Codigos {
public:
    Codigos() = default;
    // Points inside a code are left out, so "1.001.0000" is 10010000. Each code counts `multiplo` times over:
    // with 1000, "2-4" is 2000, 3000 and 4000.
    static Codigos Le(const char* lista, qint64 multiplo = 1);

    // Every code of `outros` that is not here yet.
    Codigos& Acrescenta(const Codigos& outros);
    Codigos& Retira(const Codigos& outros);
    // Each code beginning with 1 also with 2 in its place, the same code of previous exercises' resources.
    Codigos& ComPrimeiroDigito2();

    bool Contem(qint64 codigo) const;
    qsizetype Tamanho() const { return codigos_.size(); }
    const std::vector<qint64>& Todos() const { return codigos_; }

private:
    void Ordena();

    std::vector<qint64> codigos_; // sorted, each once
};

// A whole number read as the suite's registers read it: blanks before it are allowed, blanks after it are not.
// Raises an Error that quotes the text when it is no number, or when it does not fit in 32 bits (64 when `longo`).
qint64 LeInteiro(const QString& texto, bool longo = false);

} // namespace verification
