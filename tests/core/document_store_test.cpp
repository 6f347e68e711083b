#include "core/document_store.h"

#include "platform/db/transaction.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"
#include "tests/support/raises.h"
#include "tests/support/suite.h"

namespace {

using test::Raises;
using testing::ElementsAre;

Table Document(const QString& text) {
    Table table({{"NOME", FieldType::Text, 20}});
    table.AppendValues({text});
    return table;
}

class DocumentStore : public test::BareBooksTest {
protected:
    QString Stored() { return LOAD_XML_DB(Db(), "ANEXO.XML").value()[0].Text("NOME"); }
    QStringList Files() { return QDir(Output()).entryList(QDir::Files, QDir::Name); }

    const QString path = Output("Anexo.xml");
};

TEST_F(DocumentStore, KeepsOneDocumentForEachUpperCasedName) {
    EXPECT_FALSE(LOAD_XML_DB(Db(), path));
    SAVE_XML_DB(Db(), Document("primeiro"), path);
    SAVE_XML_DB(Db(), Document("Educação"), R"(C:\ARQ2020\anexo.XML)");
    SAVE_XML_DB(Db(), Document("outro"), "d'outro.xml");
    EXPECT_THAT(Lines("SELECT NOMEARQUIVO FROM XMLFORFILES ORDER BY 1"), ElementsAre("ANEXO.XML", "D'OUTRO.XML"));
    EXPECT_EQ(Stored(), "Educação");

    XML_DB_DELETE(Db(), path);
    EXPECT_FALSE(XML_DB_EXISTE(Db(), path));
    EXPECT_TRUE(XML_DB_EXISTE(Db(), "d'outro.xml"));
}

TEST_F(DocumentStore, AnEmptyTableIsStoredOnlyWhenAskedFor) {
    Table table = Document("guardado");
    SAVE_XML_DB(Db(), table, path);
    table.Clear();
    SAVE_XML_DB(Db(), table, path);
    EXPECT_EQ(Stored(), "guardado");
    SAVE_XML_DB_VAZIO(Db(), table, path);
    EXPECT_TRUE(LOAD_XML_DB(Db(), path).value().IsEmpty());
}

TEST_F(DocumentStore, ImportsEachDiskFileOnce) {
    for (const char* text : {"antigo", "novo"}) {
        WriteFileSafely(Output("anexo.xml"), WriteDataPacket(Document(text)));
        EXPECT_TRUE(XML_DB_EXISTE(Db(), path));
        EXPECT_EQ(Stored(), text);
    }
    EXPECT_THAT(Files(), ElementsAre("_IMPORTADO_2_anexo.xml", "_IMPORTADO_anexo.xml"));
}

TEST_F(DocumentStore, ARollbackUndoesTheSaveButNotTheImport) {
    WriteFileSafely(path, WriteDataPacket(Document("do disco")));
    {
        const db::Transaction abandoned(Db());
        SAVE_XML_DB(Db(), Document("editado"), path);
        EXPECT_EQ(LOAD_XML_DB(Db(), path).value()[0].Text("NOME"), "editado");
    }
    EXPECT_EQ(Stored(), "do disco");
    EXPECT_THAT(Files(), ElementsAre("_IMPORTADO_Anexo.xml"));
}

TEST_F(DocumentStore, ARefusedWriteReachesTheCallerAndRenamesNothing) {
    Execute("CREATE EXCEPTION RECUSA 'recusado'");
    Execute("CREATE TRIGGER RECUSA FOR XMLFORFILES BEFORE INSERT AS BEGIN EXCEPTION RECUSA; END");
    EXPECT_THAT([&] { SAVE_XML_DB(Db(), Document("novo"), path); }, Raises("recusado"));

    WriteFileSafely(path, WriteDataPacket(Document("do disco")));
    EXPECT_THAT([&] { XML_DB_EXISTE(Db(), path); }, Raises("recusado"));
    EXPECT_THAT(Files(), ElementsAre("Anexo.xml"));
}

TEST_F(DocumentStore, DamagedDocumentsAreNamedAndOverwriteNothing) {
    SAVE_XML_DB(Db(), Document("guardado"), path);
    const QByteArray truncated = WriteDataPacket(Document("cortado")).chopped(20);
    WriteFileSafely(path, truncated);
    EXPECT_THAT([&] { LOAD_XML_DB(Db(), path); }, Raises("Anexo.xml"));
    EXPECT_EQ(Stored(), "guardado");
    EXPECT_THAT(Files(), ElementsAre("Anexo.xml"));

    for (const QByteArray& damaged : {truncated, QByteArray("não é XML")}) {
        Execute("UPDATE XMLFORFILES SET ARQUIVO = :bytes", {{"bytes", damaged}});
        EXPECT_THAT([&] { Stored(); }, Raises("ANEXO.XML"));
    }
}

// Several names at once, each as LOAD_XML_DB reads it alone: in any case of letters, imported from the disk first,
// and nothing for one that is not stored.
TEST_F(DocumentStore, ReadsSeveralNamesAsEachAlone) {
    SAVE_XML_DB(Db(), Document("primeiro"), path);
    SAVE_XML_DB(Db(), Document("outro"), "d'outro.xml");
    WriteFileSafely(Output("novo.xml"), WriteDataPacket(Document("do disco")));
    const QStringList nomes{path, "D'OUTRO.XML", "d'outro.xml", Output("NOVO.XML"), "falta.xml"};
    const std::map<QString, QByteArray> lidos = XML_DB_LE(Db(), nomes);
    QStringList textos;
    for (const QString& nome : nomes)
        if (const auto lido = lidos.find(nome); lido != lidos.end())
            textos << XML_DB_ABRE(lido->second, nome)[0].Text("NOME") + " " +
                          LOAD_XML_DB(Db(), nome).value()[0].Text("NOME");
    EXPECT_THAT(textos, ElementsAre("primeiro primeiro", "outro outro", "outro outro", "do disco do disco"));
    EXPECT_FALSE(lidos.contains("falta.xml"));
    EXPECT_THAT(Files(), ElementsAre("_IMPORTADO_novo.xml"));

    const std::set<QString> existentes = XML_DB_EXISTENTES(Db(), nomes);
    EXPECT_THAT(existentes, testing::UnorderedElementsAre(path, "D'OUTRO.XML", "d'outro.xml", Output("NOVO.XML")));
    EXPECT_THAT([&] { XML_DB_ABRE("não é XML", "Quebrado.xml"); }, Raises("QUEBRADO.XML"));
}

} // namespace
