// The expense side of the budget law: the appropriations, their classification tree and the names of their codes.
#pragma once

#include "op_fr/orcamento/natureza_de_despesa.h"
#include "platform/db/sql.h"

#include <QMap>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace op_fr {

// A row of DESORC.
struct Dotacao {
    int empresa;
    QString poder;
    QString orgao;
    QString unidade;
    QString funcao;
    QString subfuncao;
    QString programa;
    QString projativ;
    QString acao;
    QString funcional; // 04.122.0002.2001.0000
    NaturezaDeDespesa natureza;
    int esfera;
    bool vinculada; // Paid from linked resources rather than from ordinary ones.
    Currency valor;

    // Of that entity; of any when none is given.
    bool DaEntidade(std::optional<int> de) const { return !de || empresa == *de; }
};

// A row of TABCATEC.
struct ClassificacaoDeDespesa {
    QString codigo;
    QString nome;
    NaturezaDeDespesa natureza;
    std::optional<QString> valido;
};

enum class TipoDeAcao { Projeto, Atividade, OperacaoEspecial };

// A row of TABPROJATIV.
struct ProjetoAtividade {
    QString nome;
    std::optional<TipoDeAcao> tipo;
};

// The names of a register's codes: NOME by `chave` of `tabela`.
QMap<QString, QString> CarregaNomes(db::Connection& conexao, const char* tabela, const char* chave);

struct DespesaFixada {
    // The appropriations that `dotacoes` admits, which may test the columns of DESORC as D.
    static DespesaFixada Carrega(db::Connection& conexao, const db::Condition& dotacoes = {});

    // By economic classification, of one entity or of all.
    SomaPorPrefixo SomaPorNatureza(std::optional<int> empresa = {}) const;

    std::vector<Dotacao> dotacoes;
    std::vector<ClassificacaoDeDespesa> classificacoes; // By code.
    QMap<QString, ProjetoAtividade> projetosAtividades;

    // Names by code.
    QMap<QString, QString> funcoes;
    QMap<QString, QString> subfuncoes;
    QMap<QString, QString> programas;
    QMap<QString, QString> grupos;
    QMap<std::pair<QString, QString>, QString> acoes; // By project or activity, then action.
};

} // namespace op_fr
