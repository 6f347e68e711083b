#include "tests/server/gravador.h"

#include "core/document_store.h"
#include "platform/db/database_error.h"
#include "platform/db/transaction.h"

#include <cstdio>

namespace test {

Table Documento(const QString& texto) {
    Table documento({{"LINHA", FieldType::Integer}, {"TEXTO", FieldType::Text, 60}});
    for (int linha = 1; linha <= kLinhasDoDocumento; ++linha)
        documento.AppendValues({linha, texto});
    return documento;
}

QString DocumentoNovo(int vez) {
    return QString("NOVO_%1.XML").arg(vez);
}

int Grava(char** argumentos) {
    const db::Settings base{
        .server = argumentos[0], .file = argumentos[1], .user = "BVSZUVA8", .password = argumentos[2]};
    const QString nome = argumentos[3];
    const int vezes = std::atoi(argumentos[4]);
    int gravadas = 0;
    int recusadas = 0;
    try {
        db::Connection conexao(base);
        for (int vez = 1; vez <= vezes; ++vez) {
            const QString texto = QString("%1 %2").arg(nome).arg(vez);
            try {
                db::Transaction transacao(conexao);
                SAVE_XML_DB(conexao, Documento(texto), kDocumentoDisputado);
                SAVE_XML_DB(conexao, Documento(texto), DocumentoNovo(vez));
                conexao.Execute("UPDATE TABEMPRESA SET NOME = :texto WHERE EMPRESA = 1", {{"texto", texto}});
                transacao.Commit();
                ++gravadas;
            } catch (const db::DatabaseError& conflito) {
                using enum db::DatabaseError::Kind;
                if (conflito.GetKind() != Locked && conflito.GetKind() != Deadlock)
                    throw;
                ++recusadas;
            }
        }
    } catch (const Error& falha) {
        std::fprintf(stderr, "%s\n", qPrintable(falha.Message()));
        return 1;
    }
    std::printf("%d %d\n", gravadas, recusadas);
    return 0;
}

} // namespace test
