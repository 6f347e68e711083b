#include "general_balance/tela/notas.h"

#include "core/dm.h"
#include "general_balance/motor.h"
#include "platform/base/error.h"
#include "platform/base/processes.h"
#include "platform/base/progress.h"
#include "platform/db/connection.h"
#include "platform/files/ini_file.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace general_balance::tela {
namespace {

constexpr auto kSecaoDoEditor = "BELVARINEDITOR";
// The class of the editor's window, by which the running one is found.
constexpr auto kJanelaDoEditor = "TfrmEditor_trichview";
constexpr unsigned long kPausaDaEspera = 250; // milliseconds between two looks at the editor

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

void EditaNoEditor(const QString& editor, const QString& arquivoIni, const ChaveNota& chave, const QString& titulo,
                   Progress& progress, const std::function<void()>& enquantoEspera) {
    try {
        EntregaChaveAoEditor(arquivoIni, chave, titulo);
    } catch (const Error&) {
        // The editor is started all the same.
    }
    if (IsProgramRunning(kEditorDeNotas))
        BringWindowToFront(kJanelaDoEditor);
    else if (!QProcess::startDetached(editor, {}, QFileInfo(editor).path()))
        throw Error(QString("O editor %1 não pôde ser iniciado.").arg(QDir::toNativeSeparators(editor)));
    // The editor that runs may be another program's start: it is waited for by its name, not as a child.
    while (IsProgramRunning(kEditorDeNotas)) {
        if (progress.IsCancelled())
            return;
        enquantoEspera();
        QThread::msleep(kPausaDaEspera);
    }
}

} // namespace general_balance::tela
