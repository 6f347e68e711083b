// The seed lists of one block: a text file embedded beside the runner, read once, in sections of tab-separated rows.
//
//     # FONCODIGO, TIPO, VINCULADO, FONCODIGODESC
//     [codigos]
//     00	P		Recursos Ordinários
//
// Fields keep their blanks, since some court names begin or end with one.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace verification::fontes {

// A name of a published table that is not yet in the file, perhaps followed by the code whose name it is ("?620.0000"
// for the national list's name of 620). Its row is written with that code, or its own, for a name, and only where
// its code is missing.
inline constexpr QStringView kNomeAPreencher = u"?";

// A code read as a whole number, blanks around it allowed, as the suite has always read them. Raises otherwise.
qint64 Inteiro(const QString& codigo);

class Listas {
public:
    // `arquivo` is the file's name beside the runner, such as "ms.tsv".
    explicit Listas(const QString& arquivo);

    // Raises when the file has no such section.
    const std::vector<QStringList>& Secao(const QString& nome) const;

private:
    QString arquivo_;
    std::map<QString, std::vector<QStringList>> secoes_;
};

} // namespace verification::fontes
