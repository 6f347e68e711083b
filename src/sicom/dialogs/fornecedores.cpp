#include "sicom/dialogs/fornecedores.h"

#include "platform/db/connection.h"
#include "platform/table/load_table.h"

namespace sicom {

Table PesquisaFornecedores(db::Connection& conexao, BuscaDeFornecedor busca, bool contem, const QString& texto) {
    db::Condition condicao;
    const QString digitado = texto.trimmed().toUpper();
    if (!digitado.isEmpty()) {
        const QString padrao = (contem ? "%" : "") + digitado + "%";
        switch (busca) {
        case BuscaDeFornecedor::Codigo:
            condicao =
                db::Condition("CAST(CODIF AS VARCHAR(20)) LIKE CAST(:padrao AS VARCHAR(60))", {{"padrao", digitado}});
            break;
        case BuscaDeFornecedor::RazaoSocial:
            condicao = db::Condition("UPPER(NOME) LIKE CAST(:padrao AS VARCHAR(60))", {{"padrao", padrao}});
            break;
        case BuscaDeFornecedor::NomeFantasia:
            condicao = db::Condition("UPPER(NOM_FANT) LIKE CAST(:padrao AS VARCHAR(60))", {{"padrao", padrao}});
            break;
        }
    }
    return LoadTable(conexao.Query(R"(
        SELECT CODIF AS CODIGO, NOME, NOM_FANT AS NOME_FANTASIA, CEPCI AS CIDADE FROM DESFOR
        WHERE :condicao
        ORDER BY NOME, CODIF)",
                                   {{"condicao", condicao}}));
}

} // namespace sicom
