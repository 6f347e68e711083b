#include "fiscal_reports/parameters/parametros_stn.h"

#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"

namespace fiscal_reports {

Cliente LeCliente(db::Connection& conexao) {
    Cliente cliente;
    for (const db::Row& row : conexao.Query("SELECT MEXER, EST, CLNT1 FROM CADCLI")) {
        cliente.ano = row.Text("MEXER").toInt();
        cliente.uf = row.Text("EST");
        cliente.nome = row.Text("CLNT1");
    }
    return cliente;
}

void ConfereBimestreEDivisor(int bimestre, int divisor) {
    if (bimestre < 1 || bimestre > 6)
        throw Error(QString("O bimestre deve ser de 1 a 6, e não %1.").arg(bimestre));
    if (divisor < 1)
        throw Error("O divisor dos valores deve ser 1 ou maior.");
}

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

bool MesEDivisorValidos(TDM& dm, int mes, int divisor) {
    if (mes < 1 || mes > 12) {
        dm.Mensagem(QString("O mês de referência deve ser de 1 a 12, e não %1.").arg(mes), MessageKind::Warning);
        return false;
    }
    if (divisor < 1) {
        dm.Mensagem("O divisor dos valores deve ser 1 ou maior.", MessageKind::Warning);
        return false;
    }
    return true;
}

bool Responde(db::Connection& conexao) {
    try {
        conexao.Scalar("SELECT COUNT(*) FROM CADCLI");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Table ParametrosSTN::ParametrosOrcamento() const {
    return LoadTable(conexao_.Query("SELECT * FROM PARAMORC"));
}

Table ParametrosSTN::ParametrosEducacao() const {
    return LoadTable(conexao_.Query("SELECT * FROM PARAMEDU"));
}

} // namespace fiscal_reports
