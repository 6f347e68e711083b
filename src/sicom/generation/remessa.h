// One delivery to the court, as its writers see it: whose it is, which month, and the way to the books.
#pragma once

#include "platform/db/connection.h"
#include "platform/values/dates.h"

#include <map>
#include <memory>
#include <typeindex>

class TDM;

namespace sicom {

class Remessa {
public:
    // An annual delivery has month 0, and the whole year as its period.
    Remessa(TDM& modulo, int codigoDaEntidade, int mesDeReferencia);

    TDM& dm;
    db::Connection& conexao;
    const int entidade;
    const int exercicio;
    const int mes;
    const Period periodo;
    const QDate dtGeracao;
    // Set by AOC when it wrote law records, whose texts the user must then send too.
    bool reg90AOC = false;

    // Besides `parametros`, the text may use :entidade, :exercicio, :mes, :inicio and :fim.
    db::Sql Sql(const QString& texto, db::Parameters parametros = {}) const;

    // Every row of that query, turned into a struct by `le`.
    template <typename Le>
    auto Carrega(const QString& texto, Le le) {
        return conexao.Load(Sql(texto), le);
    }
    template <typename Le>
    auto Carrega(const QString& texto, db::Parameters parametros, Le le) {
        return conexao.Load(Sql(texto, std::move(parametros)), le);
    }

    // What several files read is loaded once in a run, by T's constructor from a Remessa&, when it is first asked for.
    template <typename T>
    const T& Compartilhado() {
        std::shared_ptr<const void>& carregado = compartilhados_[typeid(T)];
        if (!carregado)
            carregado = std::make_shared<const T>(*this);
        return *static_cast<const T*>(carregado.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<const void>> compartilhados_;
};

} // namespace sicom
