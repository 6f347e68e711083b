#include "core/client.h"

#include "platform/base/error.h"
#include "platform/db/connection.h"

namespace {

DadosCliente DaLinha(const db::Row& linha) {
    // Not every installation has the columns that only reports and other states use.
    const auto opcional = [&](std::string_view coluna) { return linha.Has(coluna) ? linha[coluna] : Value(); };

    DadosCliente cliente{
        .nome = linha.Text("CLNT1"),
        .endereco = linha.Text("ENDERE"),
        .cidade = opcional("CID").Text(),
        .estado = linha.Text("EST"),
        .cnpj = linha.Text("CGC"),
        .exercicio = linha.Text("MEXER").toInt(),
        .empresa = linha.Int("EMPRESA"),
        .codMunic = opcional("COD_MUNIC").Text(),
        .tipoBalanco = opcional("ADP_TIPOBALANC").Text(),
        .ano = opcional("ANO").Text(),
        .rodape = opcional("RODAPE").Text(),
        .fonteRel = opcional("FONTE_REL").Text(),
        .portariaRel = opcional("PORTARIA_REL").Text(),
        .dataHoraRel = opcional("DATAHORAREL").Text() == u"S",
    };
    if (const Value niveis = opcional("NIVEL_RECEITA"); opcional("PCASP").Text() == u"S" && !niveis.IsNull())
        cliente.nivelReceita = niveis.Int();
    return cliente;
}

} // namespace

DadosCliente LeCliente(db::Connection& conexao) {
    const std::vector<DadosCliente> clientes = conexao.Load("SELECT * FROM CADCLI", DaLinha);
    if (clientes.empty())
        throw Error("O cadastro do cliente (CADCLI) está vazio.");
    if (clientes.front().exercicio < 1000)
        throw Error("O cadastro do cliente (CADCLI) não informa um exercício válido.");
    return clientes.front();
}
