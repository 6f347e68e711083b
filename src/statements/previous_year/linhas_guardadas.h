// The rows of BALANCOANTERIOR that one run of the previous-year store defines and fills, for one statement and closed
// year: loaded once, changed in memory, and written once.
#pragma once

#include "platform/db/connection.h"
#include "platform/values/currency.h"

#include <map>

namespace statements {

struct LinhaGuardada {
    QString contabil; // The path key, such as "A_3_010_218810100".
    QString descricao;
    bool totalizador = false; // A total that the statement computes from other lines.
    QString n1;
    QString nome1;
    QString n2;
    QString nome2;
    QString n3;
    QString nome3;
    Currency valor;
};

class LinhasGuardadas {
public:
    LinhasGuardadas(QString balanco, int exercicio) : balanco_(std::move(balanco)), exercicio_(exercicio) {}

    // The stored rows of these entities. Without it the run starts from none, as after deleting them.
    void Carrega(db::Connection& conexao, int empresaDe, int empresaAte);

    // Appends the row when its key is missing; a present row keeps caption, levels and value.
    void Garante(int empresa, LinhaGuardada linha);
    // Sets every column of the row, its value included.
    void Reescreve(int empresa, LinhaGuardada linha);
    // The first amount of the run for a row replaces its value and later ones add to it. A missing row is appended
    // as `linha` with the amount.
    void Soma(int empresa, LinhaGuardada linha, Currency valor);
    bool Existe(int empresa, const QString& contabil) const;
    const LinhaGuardada* Busca(int empresa, const QString& contabil) const;

    // Whether the rows of these entities are made without the closed year's books: Grava marks them so, or drops
    // the mark.
    void AnotaSemAnoFechado(const std::vector<int>& empresas, bool semAnoFechado);

    // In one transaction: with `excluiAntes` the stored rows of the entities go first, then what the run changed,
    // and the marks.
    void Grava(db::Connection& conexao, bool excluiAntes, int empresaDe, int empresaAte) const;

    // The rows of an entity in key order.
    std::vector<const LinhaGuardada*> DaEmpresa(int empresa) const;

private:
    struct Estado {
        LinhaGuardada linha;
        bool alterada = false;
        bool somada = false;
    };
    using Chave = std::pair<int, QString>;

    Estado& Inclui(int empresa, LinhaGuardada linha);

    QString balanco_;
    int exercicio_;
    std::map<Chave, Estado> linhas_;
    std::map<int, bool> semAnoFechado_;
};

// Drops the mark of rows made without the closed year's books, of one statement, closed year and entity.
void RetiraMarcaSemAnoFechado(db::Connection& conexao, const QString& balanco, int exercicio, int empresa);

} // namespace statements
