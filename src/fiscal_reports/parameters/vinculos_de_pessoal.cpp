#include "fiscal_reports/parameters/vinculos_de_pessoal.h"

#include "core/document_store.h"
#include "core/filters.h"

namespace fiscal_reports {

void CRIA_XML_PI(db::Connection& conexao) {
    if (XML_DB_EXISTE(conexao, kVinculosDoPiaui))
        return;
    Table documento(
        {{"SEQ", FieldType::Integer}, {"DESCRICAO", FieldType::Text, 80}, {"CONTAS", FieldType::Text, 255}});
    documento.Append({{"SEQ", 1}, {"DESCRICAO", "Receitas PSF e PACS"}});
    SAVE_XML_DB(conexao, documento, kVinculosDoPiaui);
}

std::optional<db::Condition> VinculosDoDocumento(db::Connection& conexao, const QString& documento,
                                                 const db::Sql& campo) {
    const std::optional<Table> vinculos = LOAD_XML_DB(conexao, documento);
    if (!vinculos)
        return std::nullopt;
    // An empty list takes every account, as the court's program has it.
    const QString contas = vinculos->IsEmpty() ? QString() : (*vinculos)[0].Text("CONTAS");
    return MontaFiltroOR(campo, contas);
}

} // namespace fiscal_reports
