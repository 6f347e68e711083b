#include "statements/ledger/plano.h"

#include "core/util/text.h"

namespace statements {

Plano::Plano(db::Connection& conexao) {
    for (const db::Row& row :
         conexao.Query("SELECT BALCO, TITCO, IDENTIFICADOR_SUP_FINAN, N2, N3, N4, N6 FROM CONPLA_TCE")) {
        contas_.emplace(row.Text("BALCO"),
                        Conta{row.Text("BALCO"), row.Text("TITCO"), row.Text("IDENTIFICADOR_SUP_FINAN"), row.Text("N2"),
                              row.Text("N3"), row.Text("N4"), row.Text("N6")});
    }
}

const Conta* Plano::Busca(const QString& codigo) const {
    const auto conta = contas_.find(codigo);
    return conta == contas_.end() ? nullptr : &conta->second;
}

const Conta* Plano::Primeira(const QString& prefixo) const {
    const auto conta = contas_.lower_bound(prefixo);
    return conta != contas_.end() && conta->first.startsWith(prefixo) ? &conta->second : nullptr;
}

const Conta* Plano::Titulo(const QString& conta, int digitos) const {
    return Primeira(CodigoDoNivel(conta, digitos));
}

QString CodigoDoNivel(const QString& conta, int digitos) {
    return CompletaComZeros(conta.left(digitos));
}

} // namespace statements
