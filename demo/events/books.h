// One year's database as the events see it: where they find registers, take numbers and write rows.
//
// It holds no accounting state of its own, so it can be attached to any made database. Use one at a time on each.
#pragma once

#include "demo/codes/fontes.h"
#include "demo/events/cadastro.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace demo {

// A column whose values are handed out in sequence. With a `scope`, each entity has a sequence of its own.
struct Sequence {
    const char* table; // Or a join of tables.
    const char* column;
    const char* scope = nullptr;
};

class Books {
public:
    explicit Books(db::Connection& connection);

    db::Connection& Database() { return connection_; }
    int Ano() const { return ano_; }
    QDate Dia(int mes, int dia) const { return {ano_, mes, dia}; }

    // Each search gives the first match and raises an Error when there is none. A code may be cut short ("3.3.90.30");
    // an empty source stands for any.
    FichaDespesa Despesa(int empresa, const QString& catec, const QString& fonte = {});
    FichaReceita Receita(int empresa, const QString& codre, const QString& fonte = {});
    ContaBancaria Banco(int empresa, const QString& fonte = {}); // Never the cash box.
    ContaBancaria Banco(const QString& conta, const QString& fonte = {});
    ContaExtra Extra(int empresa, const QString& balco);

    FichaDespesa DespesaDeNumero(int ficha);
    FichaReceita ReceitaDeNumero(int ficha);
    ContaBancaria BancoDeNumero(int contad);
    ContaExtra ExtraDeNumero(int extra);
    Unidade UnidadeDeCodigo(const QString& codlo);
    int CodigoTce(int empresa);

    std::vector<int> Empresas();
    // The budget sheets, in order of number. Deductions are left out.
    std::vector<FichaDespesa> Despesas();
    std::vector<FichaReceita> Receitas();
    std::vector<ContaBancaria> Bancos();

    int Next(const Sequence& sequence, int empresa = 0);

    // These prepare each distinct statement once, and bind with "?".
    void Insert(const char* table, const Fields& fields);
    void Execute(const std::string& sql, const std::vector<Value>& values);
    // The first row, valid until the same query runs again. With no row it raises an Error about `what`.
    const db::Row& ReadOne(const std::string& sql, const std::vector<Value>& values, const char* what);

private:
    db::Statement& Prepared(const std::string& sql);

    db::Connection& connection_;
    int ano_;
    std::unordered_map<std::string, db::Statement> statements_;
    std::map<std::pair<std::string, int>, int> lastNumbers_;
};

} // namespace demo
