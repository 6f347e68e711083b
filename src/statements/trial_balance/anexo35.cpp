#include "statements/trial_balance/anexo35.h"

#include "core/document_store.h"
#include "core/lrf/documento.h"
#include "core/util/text.h"
#include "platform/db/transaction.h"

namespace statements {

Table TabelaDoAnexo35() {
    std::vector<Field> campos = lrf::CamposDoDocumento();
    for (const lrf::CampoDoDocumento& campo : kCamposDaLinhaDoAnexo35)
        campos.push_back({campo.nome, campo.tipo, campo.largura});
    return Table(std::move(campos));
}

Table PreencheAnexo35(db::Connection& conexao, const VistaDoBalancete& vista, int entidade) {
    Table documento = LOAD_XML_DB(conexao, kDocumentoDoAnexo35).value_or(TabelaDoAnexo35());
    documento.RemoveIf([&](const Row& linha) { return linha.Int("ENTIDADE") == entidade; });
    Table daEntidade = TabelaDoAnexo35();
    int numero = 0;
    for (const LinhaDoBalancete& linha : vista.linhas) {
        if (linha.ug != entidade || (linha.saldoInicial.IsZero() && linha.debito.IsZero() && linha.credito.IsZero() &&
                                     linha.saldoFinal.IsZero()))
            continue;
        const Partes inicial = Divide(linha.saldoInicial);
        const Partes final = Divide(linha.saldoFinal);
        daEntidade.Append({{"ENTIDADE", entidade},
                           {"ANEXO_NUMERO", 35},
                           {"ANEXO_DESCRICAO", "Anexo 35 - BG"},
                           {"ANEXO_TIPO", 3},
                           {"GRUPO_NUMERO", 1},
                           {"GRUPO_DESCRICAO", "Grupo 1"},
                           {"LINHA_NUMERO", ++numero},
                           {"LINHA_CODIGO", linha.balco},
                           {"LINHA_DESCRICAO", RemoveAcentos(linha.titulo)},
                           {"LINHA_SALDO_ANTERIOR_DEVEDOR", inicial.devedor},
                           {"LINHA_SALDO_ANTERIOR_CREDOR", -inicial.credor},
                           {"LINHA_MOVIMENTO_DEVEDOR", linha.debito},
                           {"LINHA_MOVIMENTO_CREDOR", linha.credito},
                           {"LINHA_SALDO_FINAL_DEVEDOR", final.devedor},
                           {"LINHA_SALDO_FINAL_CREDOR", -final.credor}});
    }
    for (const Row& linha : daEntidade)
        documento.AppendCopy(linha);
    SAVE_XML_DB_VAZIO(conexao, documento, kDocumentoDoAnexo35);
    return daEntidade;
}

} // namespace statements
