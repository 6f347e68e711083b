// The annual general-balance file as the tests read it back with a standard parser, apart from the writer: its annex
// elements in file order, each with its groups, lines and cells.
#pragma once

#include "platform/values/currency.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace general_balance {

struct ArquivoLido {
    // A child element of a line: its name ("numero", "descricao", "coluna", ...) and its text.
    struct Celula {
        QString nome;
        QString texto;
    };
    struct Linha {
        QString numero;
        std::vector<Celula> celulas; // Every child of the line, in file order, its number included.

        QStringList Textos() const;
        // The "coluna" cells as amounts; a text that is no amount reads as `invalido`.
        std::vector<Currency> Valores(Currency invalido = Currency()) const;
    };
    struct Grupo {
        QString numero;
        QString descricao;
        std::vector<Linha> linhas;
    };
    struct Anexo {
        QString numero;
        QString informacaoAdicional;
        QString nota; // The explanatory note, trimmed.
        std::vector<Grupo> grupos;

        // The line of that number, in whichever group, or null.
        const Linha* LinhaDeNumero(const QString& numero) const;
    };

    std::vector<Anexo> anexos;
    QString erro; // The parser's complaint; empty when the file is well formed.

    QStringList Numeros() const;
    // Every annex element of that number (several for the annexes that repeat), in file order.
    std::vector<const Anexo*> DeNumero(const QString& numero) const;
    // The first annex element of that number, or null.
    const Anexo* PorNumero(const QString& numero) const;
};

// One parse of the file; a file that is not well formed fails the test.
ArquivoLido LeArquivoAnual(const QByteArray& xml);

// An amount as the file writes it ("1234.56").
Currency Valor(const QString& texto, Currency invalido = Currency());

} // namespace general_balance
