#include "core/document_store.h"

#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/database_error.h"
#include "platform/files/file_io.h"
#include "platform/files/paths.h"
#include "platform/table/data_packet.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace {

QFileInfo Caminho(QString arquivo) {
    return QFileInfo(arquivo.replace(u'\\', u'/'));
}

QString Chave(const QString& arquivo) {
    return Caminho(arquivo).fileName().toUpper();
}

void Grava(db::Connection& conexao, const QString& arquivo, const QByteArray& documento) {
    try {
        conexao.Execute("UPDATE OR INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (:nome, :documento) "
                        "MATCHING (NOMEARQUIVO)",
                        {{"nome", Chave(arquivo)}, {"documento", documento}});
    } catch (const db::DatabaseError& falha) {
        // The key is only ever a duplicate when someone else saved the same new document at the same moment.
        if (falha.GetKind() != db::DatabaseError::Kind::DuplicateKey)
            throw;
        throw db::DatabaseError(db::DatabaseError::Kind::Locked, falha.Detail());
    }
}

// A file left under its own name would be imported again, over every later edit.
void MarcaComoImportado(const QFileInfo& arquivo) {
    const QDir pasta = arquivo.dir();
    QString nome = "_IMPORTADO_" + arquivo.fileName();
    for (int copia = 2; pasta.exists(nome); ++copia)
        nome = QString("_IMPORTADO_%1_").arg(copia) + arquivo.fileName();
    if (!QFile::rename(arquivo.filePath(), pasta.filePath(nome))) {
        throw Error(QString("O arquivo %1 foi importado, mas não pôde ser renomeado. Retire-o da pasta.")
                        .arg(QDir::toNativeSeparators(arquivo.filePath())));
    }
}

void ImportaDoDisco(const db::Connection& conexao, const QString& arquivo) {
    const QFileInfo caminho = Caminho(arquivo);
    const QFileInfo noDisco(PathIgnoringCase(caminho.absolutePath(), caminho.fileName()));
    if (!noDisco.isFile())
        return;

    const QByteArray documento = ReadWholeFile(noDisco.filePath());
    // Raises for a damaged file, which must not replace a sound document.
    ReadDataPacket(documento, QDir::toNativeSeparators(noDisco.filePath()));

    // Renaming cannot be rolled back, so the import commits apart from any transaction of the caller's.
    db::Connection propria(conexao.GetSettings());
    Grava(propria, arquivo, documento);
    MarcaComoImportado(noDisco);
}

} // namespace

bool XML_DB_EXISTE(db::Connection& conexao, const QString& arquivo) {
    ImportaDoDisco(conexao, arquivo);
    return conexao.Exists("SELECT 1 FROM XMLFORFILES WHERE NOMEARQUIVO = :nome", {{"nome", Chave(arquivo)}});
}

std::optional<Table> LOAD_XML_DB(db::Connection& conexao, const QString& arquivo) {
    ImportaDoDisco(conexao, arquivo);
    const QString chave = Chave(arquivo);
    db::Rows linhas = conexao.Query("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = :nome", {{"nome", chave}});
    if (const db::Row* linha = linhas.Next())
        return ReadDataPacket(linha->Bytes("ARQUIVO"), chave);
    return std::nullopt;
}

namespace {

// Each name imported as LOAD_XML_DB does, then the stored rows of them all in one query, each handed to `le` with the
// name as given; two names of one key, as "a.xml" and "A.XML", both get it.
void LeVarios(db::Connection& conexao, const QStringList& arquivos, const char* colunas,
              const std::function<void(const QString&, const db::Row&)>& le) {
    std::map<QString, QStringList> porChave;
    for (const QString& arquivo : arquivos) {
        ImportaDoDisco(conexao, arquivo);
        porChave[Chave(arquivo)] << arquivo;
    }
    if (porChave.empty())
        return;
    std::vector<Value> chaves;
    for (const auto& [chave, _] : porChave)
        chaves.emplace_back(chave);
    const db::Sql sql(QString("SELECT %1 FROM XMLFORFILES WHERE :nomes").arg(colunas),
                      {{"nomes", db::In("NOMEARQUIVO", chaves)}});
    for (const db::Row& linha : conexao.Query(sql)) {
        // Firebird's equality pads with blanks, as the read of one name does.
        QString nome = linha.Text("NOMEARQUIVO");
        while (nome.endsWith(u' '))
            nome.chop(1);
        if (const auto pedido = porChave.find(nome); pedido != porChave.end())
            for (const QString& arquivo : pedido->second)
                le(arquivo, linha);
    }
}

} // namespace

std::map<QString, QByteArray> XML_DB_LE(db::Connection& conexao, const QStringList& arquivos) {
    std::map<QString, QByteArray> documentos;
    LeVarios(conexao, arquivos, "NOMEARQUIVO, ARQUIVO", [&](const QString& arquivo, const db::Row& linha) {
        documentos.emplace(arquivo, linha.Bytes("ARQUIVO"));
    });
    return documentos;
}

std::set<QString> XML_DB_EXISTENTES(db::Connection& conexao, const QStringList& arquivos) {
    std::set<QString> existentes;
    LeVarios(conexao, arquivos, "NOMEARQUIVO",
             [&](const QString& arquivo, const db::Row&) { existentes.insert(arquivo); });
    return existentes;
}

Table XML_DB_ABRE(const QByteArray& documento, const QString& arquivo) {
    return ReadDataPacket(documento, Chave(arquivo));
}

void SAVE_XML_DB(db::Connection& conexao, const Table& tabela, const QString& arquivo) {
    if (!tabela.IsEmpty())
        SAVE_XML_DB_VAZIO(conexao, tabela, arquivo);
}

void SAVE_XML_DB_VAZIO(db::Connection& conexao, const Table& tabela, const QString& arquivo) {
    ImportaDoDisco(conexao, arquivo);
    Grava(conexao, arquivo, WriteDataPacket(tabela));
}

void XML_DB_DELETE(db::Connection& conexao, const QString& arquivo) {
    conexao.Execute("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO = :nome", {{"nome", Chave(arquivo)}});
}
