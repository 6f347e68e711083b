// The allocation table of RREO annex 4 (ANEXO_RREO_04_AUXILIAR): how much of the appropriation of the categories
// 3.1.90.91, 3.1.90.92 and 3.1.90.94, which may serve both pension plans, each subdivision gives to plan "P" and to
// plan "F", as initial appropriation and as each bimester's changes. The expense lines read it. This is the editing
// model that a screen would show: each category with what remains to be allocated, and its subdivisions' rows.
#pragma once

#include "platform/table/tracked_table.h"
#include "platform/values/currency.h"

#include <QDate>

#include <span>

class TDM;

namespace db {
class Connection;
}

namespace fiscal_reports::rreo4 {

struct Subdivisao {
    const char* categoria;
    const char* desdobro;
    const char* descricao;
};

// The fixed subdivisions, in the court's order, descriptions as given (leading blank included).
std::span<const Subdivisao> SubdivisoesDaDotacao();

struct CategoriaDaDotacao {
    QString categoria;
    Currency dotacao;   // of the plan's sheets of the category
    Currency alteracao; // their changes in the period
    // What the plan's rows have yet to allocate; a save needs both at 0.
    Currency dotacaoRestante;
    Currency alteracaoRestante;
};

class AlocacaoDaDotacao {
public:
    // For the bimester 1 to 6 (refused otherwise), whose change column DOT_ALTER_n the rows edit, and the period whose
    // appropriation changes the categories show.
    AlocacaoDaDotacao(TDM& dm, db::Connection& conexao, int bimestre, QDate inicio, QDate fim);

    // Inserts the plan's subdivisions with zeros, in one transaction. Deletes nothing; false, having said why, when
    // the rows cannot be stored (for instance because they are there already).
    bool MONTA_TABELA_AUXILIAR_DOTACAO(QChar plano);
    // Deletes every row of the table, but only in a database of exercise 2020.
    void APAGA_TABELA();
    // Loads both plans' rows and categories.
    void BUSCA_DADOS_AUXILIAR();

    const std::vector<CategoriaDaDotacao>& Categorias(QChar plano) const;
    const TrackedTable& Alocacoes(QChar plano) const;
    // Sets a subdivision's shares; the category's remaining values move by what changed.
    void Altera(QChar plano, const QString& desdobro, Currency dotacaoInicial, Currency alteracao);
    // Zeroes the rows of `categoria` in plan "P" (0) or "F" (1), returning their amounts to what remains.
    void ZERA_REGISTRO(int escolha, const QString& categoria);
    // Saves the plan's edits in one transaction, refused while `categoria`, the one shown, has anything left to
    // allocate. Each outcome is told.
    bool SALVA_BANCO_AUXILIAR(const QString& categoria) { return Salva(u'P', categoria); }
    bool SALVA_BANCO_AUXILIAR_F(const QString& categoria) { return Salva(u'F', categoria); }

    // DOT_ALTER_1 to DOT_ALTER_6.
    const char* ColunaDaAlteracao() const;

private:
    struct Plano {
        TrackedTable alocacoes;
        std::vector<CategoriaDaDotacao> categorias;
    };

    Plano& DoPlano(QChar plano) { return plano == u'P' ? previdenciario_ : financeiro_; }
    const Plano& DoPlano(QChar plano) const { return plano == u'P' ? previdenciario_ : financeiro_; }
    Plano Carrega(QChar plano);
    CategoriaDaDotacao* Categoria(Plano& plano, const QString& categoria);
    bool Salva(QChar plano, const QString& categoria);

    TDM& dm_;
    db::Connection& conexao_;
    int bimestre_;
    QDate inicio_;
    QDate fim_;
    Plano previdenciario_;
    Plano financeiro_;
};

} // namespace fiscal_reports::rreo4
