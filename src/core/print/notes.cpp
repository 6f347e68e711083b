#include "core/print/notes.h"

#include "platform/db/connection.h"
#include "platform/files/rich_text.h"

#include <map>
#include <set>

std::optional<QString> LeNota(db::Connection& conexao, const ChaveNota& nota) {
    db::Rows linhas =
        conexao.Query("SELECT RTF FROM DOCUMENTOS_RTF WHERE NUMERO = :numero AND TIPO = :tipo AND CHAVE = :chave",
                      {{"numero", nota.numero}, {"tipo", nota.tipo}, {"chave", nota.chave}});
    const db::Row* linha = linhas.Next();
    return linha ? std::optional(linha->Text("RTF")) : std::nullopt;
}

std::optional<QString> LeTextoDaNota(db::Connection& conexao, const ChaveNota& nota) {
    return TextoDaNota(LeNota(conexao, nota));
}

std::optional<QString> TextoDaNota(const std::optional<QString>& guardada) {
    return guardada ? std::optional(ReadRichText(*guardada).PlainText()) : std::nullopt;
}

std::vector<std::optional<QString>> LeNotas(db::Connection& conexao, std::span<const ChaveNota> notas) {
    std::vector<std::optional<QString>> textos(notas.size());
    std::map<std::pair<int, QString>, std::map<int, std::vector<std::size_t>>> porChave;
    for (std::size_t i = 0; i < notas.size(); ++i)
        porChave[{notas[i].tipo, notas[i].chave}][notas[i].numero].push_back(i);
    for (const auto& [chave, numeros] : porChave) {
        std::vector<Value> pedidos;
        for (const auto& [numero, _] : numeros)
            pedidos.emplace_back(numero);
        const db::Sql sql("SELECT NUMERO, RTF FROM DOCUMENTOS_RTF WHERE TIPO = :tipo AND CHAVE = :chave AND :numeros",
                          {{"tipo", chave.first}, {"chave", chave.second}, {"numeros", db::In("NUMERO", pedidos)}});
        std::set<int> lidos;
        for (const db::Row& linha : conexao.Query(sql)) {
            // As LeNota, the first of a number stands.
            if (const int numero = linha.Int("NUMERO"); lidos.insert(numero).second)
                for (const std::size_t posicao : numeros.at(numero))
                    textos[posicao] = linha.Text("RTF");
        }
    }
    return textos;
}
