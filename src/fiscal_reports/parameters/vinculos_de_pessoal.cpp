#include "fiscal_reports/parameters/vinculos_de_pessoal.h"

#include "core/dm.h"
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

std::optional<VinculosDoPiaui> LeVinculosDoPiaui(TDM& dm, db::Connection& conexao, db::Connection* anterior,
                                                 const char* fimDaMensagem) {
    const std::optional<Mascara> atual = VinculosDoDocumento(conexao, kVinculosDoPiaui);
    if (!atual) {
        dm.Mensagem(QString("Por favor, informar os vinculos (Grupo e Código) do PAC/PSF para a geração do layout do "
                            "Piauí no ANEXO III - RREO e ANEXO I - RGF") +
                        fimDaMensagem,
                    MessageKind::Warning);
        return std::nullopt;
    }
    return VinculosDoPiaui{*atual, anterior ? VinculosPacsDeRondonia(*anterior) : Mascara()};
}

Mascara VinculosPacsDeRondonia(db::Connection& anterior) {
    return VinculosDoDocumento(anterior, kVinculosDeRondonia).value_or(Mascara());
}

} // namespace fiscal_reports
