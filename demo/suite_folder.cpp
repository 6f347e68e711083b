#include "demo/suite_folder.h"

#include "demo/schema/scripts.h"
#include "platform/base/error.h"
#include "platform/db/transaction.h"
#include "platform/files/ini_file.h"

#include <QDirIterator>

namespace demo {
namespace {

constexpr int kTableDefinitions = 13586;
constexpr const char* kUser = "BVSZUVA8";
constexpr const char* kPassword = "tmxq";

struct Setting {
    const char* section;
    const char* key;
    QString value;
};

db::Settings Embedded(const QString& file) {
    return {.file = file, .user = kUser, .password = kPassword};
}

void RefuseIfInUse(const SuiteFolder& suite) {
    const bool holdsDatabase =
        QDirIterator(suite.Path(), {"*.FDB"}, QDir::Files, QDirIterator::Subdirectories).hasNext();
    if (holdsDatabase || !QDir(suite.Path()).entryList({"ZUVA.INI"}).isEmpty())
        throw Error(QString("A pasta %1 já contém bases de dados. Escolha uma pasta nova ou vazia.").arg(suite.Path()));
}

void MakeFolderOf(const db::Settings& database) {
    const QString folder = QFileInfo(database.file).absolutePath();
    if (!QDir().mkpath(folder))
        throw Error(QString("Não foi possível criar a pasta %1.").arg(folder));
}

void CreateDatabase(const db::Settings& database, Schema schema, void (*createSchema)(db::Connection&, Schema)) {
    MakeFolderOf(database);
    db::Connection connection = db::Connection::Create(database);
    createSchema(connection, schema);
}

void CopyDatabase(const db::Settings& from, const db::Settings& to) {
    MakeFolderOf(to);
    if (!QFile::copy(from.file, to.file))
        throw Error(QString("Não foi possível criar o arquivo %1.").arg(to.file));
}

void WriteClient(const db::Settings& database, int year) {
    db::Connection connection(database);
    db::Transaction transaction(connection);
    connection.Execute("INSERT INTO VERSAO (NROSCRIPT) VALUES (:script)", {{"script", kTableDefinitions}});
    connection.Execute(R"(
        INSERT INTO CADCLI (MEXER, ANO, EMPRESA, CLNT1, CGC, ENDERE, CID, EST, COD_MUNIC, HABITANTES,
                            PCASP, NIVEL_RECEITA, DATAHORAREL)
        VALUES (:ano, :ano, 1, 'MUNICÍPIO DE SERRA DO IPÊ', '03.918.274/0001-52', 'Avenida das Araras, 1200 - Centro',
                'Serra do Ipê', 'MS', 80, 23480, 'S', 8, 'N'))",
                       {{"ano", QString::number(year)}});
    transaction.Commit();
}

void WriteSettings(const QString& path) {
    const Setting settings[] = {
        {"ZUVA", "Ano", QString::number(kOpenYear)},
        {"ZUVA", "Servidor", ""},
        {"ZUVA", "Caminho_Base_Dados", "."},
        {"ZUVA", "Usuario", kUser},
        {"ZUVA", "Senha", kPassword},
        {"ZUVA", "Chave", "ipe-amarelo-4729"},
        {"SICOM", "FornecedorCNPJ", "74820365000107"},
        {"SICOM", "FornecedorNome", "Aroeira Sistemas Públicos Ltda"},
        {"SICOM", "FornecedorEndereco", "Rua das Piúvas, 1280"},
        {"SICOM", "FornecedorBairro", "Jardim Pantanal"},
        {"SICOM", "FornecedorCidade", "Campo Grande"},
        {"SICOM", "FornecedorUF", "MS"},
        {"SICOM", "FornecedorCEP", "79020000"},
        {"SICOM", "FornecedorEmail", "suporte@aroeira.example"},
        {"SICOM", "FornecedorTelefone", "6730001234"},
        {"SICOM", "FornecedorResponsavel", "Otávio Brandão Siqueira"},
        {"SICOM", "FornecedorCPF", "41827365080"},
        {"SICOM", "FornecedorEmailResponsavel", "otavio@aroeira.example"},
        {"SICOM", "FornecedorSistema", "SICOM"},
    };
    IniFile ini(path);
    for (const Setting& setting : settings)
        ini.Set(setting.section, setting.key, setting.value);
    ini.Save();
}

} // namespace

SuiteFolder SuiteFolder::Create(const QString& path, Schema schema) {
    const SuiteFolder suite(path);
    RefuseIfInUse(suite);
    CreateDatabase(suite.Pcasp(), schema, CreatePcaspSchema);
    CreateDatabase(suite.Exercise(kOpenYear), schema, CreateExerciseSchema);
    CopyDatabase(suite.Exercise(kOpenYear), suite.Exercise(kClosedYear));
    for (const int year : {kClosedYear, kOpenYear})
        WriteClient(suite.Exercise(year), year);
    WriteSettings(suite.IniPath());
    return suite;
}

db::Settings SuiteFolder::Exercise(int year) const {
    return Embedded(folder_.absoluteFilePath(QString("ARQ%1/ZUVA%1.FDB").arg(year)));
}

db::Settings SuiteFolder::Pcasp() const {
    return Embedded(folder_.absoluteFilePath("TABDEF/TCE_PCASP.FDB"));
}

} // namespace demo
