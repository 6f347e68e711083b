#include "general_balance/tela/notas.h"

#include "core/dm.h"
#include "general_balance/motor.h"
#include "platform/db/connection.h"
#include "platform/files/ini_file.h"

#include <QDir>

namespace general_balance::tela {
namespace {

constexpr auto kSecaoDoEditor = "BELVARINEDITOR";

} // namespace

std::optional<ChaveNota> ChaveDaNotaDoAnexo(const ChavesDoBalanco& chaves, const DefinicaoDoAnexo& anexo) {
    return general_balance::ChaveDaNotaDoAnexo(anexo, chaves);
}

QString NotaDoAnexo(TDM& dm, const std::optional<ChaveNota>& chave) {
    return chave ? LeNota(dm.Conexao(), *chave).value_or(QString()) : QString();
}

bool ExisteNota(TDM& dm, const ChaveNota& chave) {
    return dm.Conexao().Exists(
        "SELECT 1 FROM DOCUMENTOS_RTF WHERE NUMERO = :numero AND TIPO = :tipo AND CHAVE = CAST(:chave AS VARCHAR(9))",
        {{"numero", chave.numero}, {"tipo", chave.tipo}, {"chave", chave.chave}});
}

void CriaNota(TDM& dm, const ChaveNota& chave) {
    dm.Conexao().Execute(
        db::Sql("INSERT INTO DOCUMENTOS_RTF (NUMERO, TIPO, CHAVE, DATADOC, DIGITADO, RTF) "
                "VALUES (:numero, :tipo, :chave, :hoje, '0', 'INSERIR TEXTO')",
                {{"numero", chave.numero}, {"tipo", chave.tipo}, {"chave", chave.chave}, {"hoje", dm.Hoje()}}));
}

void ExcluiNota(TDM& dm, const ChaveNota& chave) {
    dm.Conexao().Execute(db::Sql(
        "DELETE FROM DOCUMENTOS_RTF WHERE NUMERO = :numero AND TIPO = :tipo AND CHAVE = CAST(:chave AS VARCHAR(9))",
        {{"numero", chave.numero}, {"tipo", chave.tipo}, {"chave", chave.chave}}));
}

std::optional<QString> ProcuraEditor(const QString& pastaDoPrograma) {
    // Suite file names are matched without regard to case.
    for (const QString& nome : QDir(pastaDoPrograma).entryList(QDir::Files))
        if (nome.compare(kEditorDeNotas, Qt::CaseInsensitive) == 0)
            return QDir(pastaDoPrograma).filePath(nome);
    return std::nullopt;
}

void EntregaChaveAoEditor(const QString& arquivoIni, const ChaveNota& chave, const QString& titulo) {
    IniFile ini(arquivoIni);
    ini.Set(kSecaoDoEditor, "CODIGO", QString::number(chave.numero));
    ini.Set(kSecaoDoEditor, "TIPO", QString::number(chave.tipo));
    ini.Set(kSecaoDoEditor, "CHAVE", chave.chave);
    ini.Set(kSecaoDoEditor, "TITULO", titulo);
    ini.Save();
}

} // namespace general_balance::tela
