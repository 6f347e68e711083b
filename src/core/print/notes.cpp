#include "core/print/notes.h"

#include "platform/db/connection.h"
#include "platform/files/rich_text.h"

std::optional<QString> LeNota(db::Connection& conexao, const ChaveNota& nota) {
    db::Rows linhas =
        conexao.Query("SELECT RTF FROM DOCUMENTOS_RTF WHERE NUMERO = :numero AND TIPO = :tipo AND CHAVE = :chave",
                      {{"numero", nota.numero}, {"tipo", nota.tipo}, {"chave", nota.chave}});
    const db::Row* linha = linhas.Next();
    return linha ? std::optional(linha->Text("RTF")) : std::nullopt;
}

std::optional<QString> LeTextoDaNota(db::Connection& conexao, const ChaveNota& nota) {
    const std::optional<QString> guardada = LeNota(conexao, nota);
    return guardada ? std::optional(ReadRichText(*guardada).PlainText()) : std::nullopt;
}
