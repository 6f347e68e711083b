#include "core/print/header.h"

#include "core/dm.h"
#include "platform/db/connection.h"

namespace {

struct Empresa {
    Cabecalho cabecalho;
    bool nomeProprio = false;
    QString codigoTce;
};

std::optional<Empresa> LeEmpresa(TDM& dm, int empresa) {
    db::Rows linhas = dm.Conexao().Query(
        "SELECT NOME, ENDERECO, CGC, MNOME, COD_TCE FROM TABEMPRESA WHERE EMPRESA = :empresa", {{"empresa", empresa}});
    const db::Row* linha = linhas.Next();
    if (!linha)
        return std::nullopt;
    return Empresa{{linha->Text("NOME"), linha->Text("ENDERECO"), linha->Text("CGC")},
                   linha->Text("MNOME") == "T",
                   linha->Text("COD_TCE")};
}

} // namespace

Cabecalho Retorna_Entidade(TDM& dm, int entidade) {
    std::optional<Empresa> empresa = LeEmpresa(dm, entidade);
    if (!empresa || !empresa->nomeProprio)
        return CabecalhoDoCliente(dm);
    if (!empresa->codigoTce.isEmpty())
        empresa->cabecalho.nome += QString("  (Cód. TCE - %1)").arg(empresa->codigoTce);
    return empresa->cabecalho;
}

Cabecalho PreencheCdsCabecalho(TDM& dm, int empresa) {
    for (const int candidata : {empresa, dm.Cliente().empresa}) {
        if (const std::optional<Empresa> encontrada = LeEmpresa(dm, candidata))
            return encontrada->cabecalho;
    }
    return CabecalhoDoCliente(dm);
}

Cabecalho CabecalhoDoCliente(const TDM& dm) {
    return {dm.Cliente().nome, dm.Cliente().endereco, dm.Cliente().cnpj};
}

Cabecalho Muda_Cabecalho(TDM& dm, int entidade) {
    const std::optional<Empresa> empresa = LeEmpresa(dm, entidade);
    return empresa && empresa->nomeProprio ? empresa->cabecalho : CabecalhoDoCliente(dm);
}

CabecalhoDosRelatorios::CabecalhoDosRelatorios(TDM& dm, Cabecalho cabecalho)
    : dm_(dm), anterior_(dm.CabecalhoMudado()) {
    dm_.MudaCabecalho(std::move(cabecalho));
}

CabecalhoDosRelatorios::~CabecalhoDosRelatorios() {
    dm_.MudaCabecalho(std::move(anterior_));
}
