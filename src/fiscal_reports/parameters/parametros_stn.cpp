#include "fiscal_reports/parameters/parametros_stn.h"

#include "platform/db/connection.h"
#include "platform/table/load_table.h"

namespace fiscal_reports {

const CincoAssinantes& ParametrosSTN::Assinantes() {
    if (assinantes_)
        return *assinantes_;
    assinantes_.emplace();
    static constexpr std::array kCpfs{"CPF1", "CPF2", "CPF13", "CPF4", "CPF5"};
    for (const db::Row& row : conexao_.Query("SELECT * FROM PARAMRELATORIO WHERE ID = 1")) {
        for (size_t n = 0; n < assinantes_->size(); ++n) {
            const std::string indice = std::to_string(n + 1);
            (*assinantes_)[n] = {.assina = row.Text("ASSINA" + indice) == u"S",
                                 .nome = row.Text("NOME" + indice),
                                 .cargo = row.Text("CARGO" + indice),
                                 .cpf = row.Text(kCpfs[n])};
        }
    }
    return *assinantes_;
}

Table ParametrosSTN::ParametrosOrcamento() const {
    return LoadTable(conexao_.Query("SELECT * FROM PARAMORC"));
}

Table ParametrosSTN::ParametrosEducacao() const {
    return LoadTable(conexao_.Query("SELECT * FROM PARAMEDU"));
}

} // namespace fiscal_reports
