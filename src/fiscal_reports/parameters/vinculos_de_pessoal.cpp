#include "fiscal_reports/parameters/vinculos_de_pessoal.h"

#include "core/document_store.h"

namespace fiscal_reports {

void CRIA_XML_PI(db::Connection& conexao) {
    if (XML_DB_EXISTE(conexao, kVinculosDoPiaui))
        return;
    Table documento(
        {{"SEQ", FieldType::Integer}, {"DESCRICAO", FieldType::Text, 80}, {"CONTAS", FieldType::Text, 255}});
    documento.Append({{"SEQ", 1}, {"DESCRICAO", "Receitas PSF e PACS"}});
    SAVE_XML_DB(conexao, documento, kVinculosDoPiaui);
}

std::optional<Mascara> VinculosDoDocumento(db::Connection& conexao, const QString& documento) {
    const std::optional<Table> vinculos = LOAD_XML_DB(conexao, documento);
    if (!vinculos)
        return std::nullopt;
    QStringList prefixos;
    for (const QString& prefixo : (vinculos->IsEmpty() ? QString() : (*vinculos)[0].Text("CONTAS")).split(u';')) {
        if (!prefixo.trimmed().isEmpty())
            prefixos.append(prefixo.trimmed().toUpper() + "%");
    }
    return Mascara::De(prefixos.isEmpty() ? QStringList{"%"} : prefixos);
}

} // namespace fiscal_reports
