// The revenue side of the budget law: its classification tree, the estimates and the deductions from them.
#pragma once

#include "op_fr/orcamento/soma_por_prefixo.h"
#include "platform/db/sql.h"

#include <QDate>

#include <optional>
#include <vector>

namespace db {
class Connection;
} // namespace db

namespace op_fr {

// What completes the code of a heading.
inline const QString kCodigoZerado = "0000.00.0.0.00";
// Funds that the pension scheme collected in earlier years: coded among the deductions, but revenue.
inline const QString kRecursosAnteriores = "9990";

// A row of RECTAB.
struct NaturezaDeReceita {
    QString codigo; // 1112.01.1.1.00
    QString nome;
    bool vigente; // Valid, and part of the official table.

    // From 1, the category, to 7; nothing for a local subdivision of the seventh.
    std::optional<int> Nivel() const;
};

// The start of a code that its ancestor at `nivel` shares with it: 1112.01.1.1.00 at level 5 gives "1112.01".
QString PrefixoDoNivel(const QString& codigo, int nivel);

// A row of RECORC.
struct Previsao {
    int ficha;
    int empresa;
    QString codigo;
    std::optional<Currency> valor;
    QString fonte;
    QString tipoDeLegislacao;
    QString legislacao;
    QDate dataDaLegislacao;
};

// A row of RECORC_DEDUCOES. Its amount is negative.
struct Deducao {
    std::optional<int> empresa; // Of the estimate that it reduces.
    QString codigoDaReceita;
    QString codigoDaDeducao;
    Currency valor;
};

struct ReceitaOrcada {
    // The estimates that `previsoes` admits, which may test the columns of RECORC.
    static ReceitaOrcada Carrega(db::Connection& conexao, const db::Condition& previsoes = {});

    // Null for a code that is not in the tree.
    const NaturezaDeReceita* Natureza(const QString& codigo) const;
    // By revenue code, of one entity or of all.
    SomaPorPrefixo SomaPrevisoes(std::optional<int> empresa = {}) const;
    SomaPorPrefixo SomaDeducoes(std::optional<int> empresa = {}) const;

    std::map<QString, NaturezaDeReceita> naturezas;
    std::vector<Previsao> previsoes; // By code, then sheet.
    std::vector<Deducao> deducoes;
};

} // namespace op_fr
