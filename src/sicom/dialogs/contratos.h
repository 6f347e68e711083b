// The search of contracts (CONTRATOS) with their supplier, bidding, amendments and financial position, and the form
// in which users type a contract code ("9999/99") or an amendment term ("99999/99").
#pragma once

#include "platform/table/table.h"

#include <QDate>

#include <optional>

namespace db {
class Connection;
}

namespace sicom {

// Who asks, which decides the kinds of contract listed: revenue, expense or all.
enum class OrigemDaPesquisa { Outra, Receitas, Empenhos };

// Each given part narrows the list. Texts are data, never SQL.
struct FiltroDaPesquisaDeContratos {
    QString codigo; // contained in the code
    QDate assinatura;
    QDate publicacao;
    QString objeto; // words parted by ";": the first begins the object, the others are anywhere in it
    QString processoAdministrativo;
    std::optional<int> fornecedor;
    QString numero;           // the detailed number
    QString nomeDoFornecedor; // words as in the object
    std::optional<int> empresa;
    QString modalidade; // the modality's name
    QString processo;   // the bidding process
    QString numeroNaModalidade;
    QString termo; // of an amendment
    bool soAdesao = false;
    // Unless all are wanted: running on `ativoEm` by the contract's or an amendment's end, or else ending in the range.
    bool todos = true;
    QDate ativoEm;
    QDate fimDe;
    QDate fimAte;
};

QStringList ModalidadesDeContrato();

// Newest year first, then by the code's number, downwards; of the kinds that the origin lists.
Table PesquisaContratos(db::Connection& conexao, const FiltroDaPesquisaDeContratos& filtro,
                        OrigemDaPesquisa origem = OrigemDaPesquisa::Outra);

// The contract's whole object.
QString ObjetoCompleto(db::Connection& conexao, const QString& codigo);

// "1/" becomes "0001/" and "12/5" "0012/05": a code keeps a blank year blank. Raises when the number has no digit.
QString NormalizaCodigo(const QString& digitado, int digitos);

} // namespace sicom
