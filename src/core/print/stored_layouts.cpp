#include "core/print/stored_layouts.h"

#include "core/dm.h"
#include "core/print/printer.h"
#include "core/print/relatorio.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/next_code.h"
#include "platform/files/file_io.h"
#include "platform/values/windows1252.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {

constexpr const char* kPadroes = R"(
    SELECT CODIGO, NOME, DTALTERACAO
    FROM RB_RELATORIOS
    WHERE NOMELAYOUT = :layout AND PADRAO = 'S'
    ORDER BY NOME, CODIGO)";

constexpr const char* kSubstitui = R"(
    UPDATE RB_RELATORIOS
    SET PADRAO = 'S', DTALTERACAO = :agora, LAYOUT = :texto
    WHERE NOMELAYOUT = :layout AND NOME = :nome)";

constexpr qsizetype kLarguraDoNome = 100;

// Layouts are UTF-8, unless a Windows editor has saved them in its own code page.
QString TextoDoLayout(const QByteArray& bytes, const QString& nome) {
    if (bytes.contains('\0'))
        throw Error(QString("O layout \"%1\" está em um formato que este programa não lê.").arg(nome));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? FromWindows1252(bytes) : texto;
}

report::LayoutPtr LeLayout(const QByteArray& bytes, const QString& nome) {
    return report::ParseLayout(TextoDoLayout(bytes, nome), nome, kEstiloDaCasa);
}

void AvisaQueUsaOriginal(const TDM& dm, const Error& erro) {
    dm.Mensagem(erro.Message() + "\nO relatório será impresso com o layout original.", MessageKind::Warning);
}

std::optional<LayoutGuardado> LayoutPadrao(TDM& dm, const QString& nomeLayout) {
    const auto padroes = dm.Conexao().Load(kPadroes, {{"layout", nomeLayout}}, [](const db::Row& linha) {
        return LayoutGuardado{linha.Int("CODIGO"), linha.Text("NOME"), linha["DTALTERACAO"].DateTime()};
    });
    if (padroes.size() > 1)
        return dm.GetImpressora().EscolheLayout(padroes);
    return padroes.empty() ? std::nullopt : std::optional(padroes.front());
}

} // namespace

void CarregarLayoutPadrao(TDM& dm, const QString& nomeLayout, Relatorio& relatorio) {
    relatorio.SetNomeLayout(nomeLayout);
    if (dm.Cliente().dataHoraRel)
        relatorio.CarimbaRodape();

    // A report that a module prints again must not keep the layout of the time before.
    relatorio.RestauraLayoutOriginal();
    const std::optional<LayoutGuardado> padrao = LayoutPadrao(dm, nomeLayout);
    if (!padrao)
        return;
    const QByteArray bytes =
        dm.Conexao()
            .Scalar("SELECT LAYOUT FROM RB_RELATORIOS WHERE CODIGO = :codigo", {{"codigo", padrao->codigo}})
            .Bytes();
    try {
        relatorio.SetLayout(LeLayout(bytes, padrao->nome));
    } catch (const Error& erro) {
        AvisaQueUsaOriginal(dm, erro);
    }
}

Relatorio ComLayoutConferido(const TDM& dm, Relatorio relatorio) {
    try {
        relatorio.Check();
    } catch (const Error& erro) {
        if (relatorio.UsaLayoutOriginal())
            throw;
        AvisaQueUsaOriginal(dm, erro);
        relatorio.RestauraLayoutOriginal();
    }
    return relatorio;
}

void CarregaLayoutDeArquivo(const TDM& dm, const QString& arquivo, Relatorio& relatorio) {
    if (!QFileInfo::exists(arquivo))
        return;
    try {
        relatorio.SetLayout(LeLayout(ReadWholeFile(arquivo), QFileInfo(arquivo).fileName()));
        relatorio.Check();
    } catch (const Error& erro) {
        AvisaQueUsaOriginal(dm, erro);
        relatorio.RestauraLayoutOriginal();
    }
}

void ImportaLayout(TDM& dm, Relatorio& relatorio, const QString& arquivo) {
    const QString nome = QFileInfo(arquivo).completeBaseName().left(kLarguraDoNome);
    Relatorio importado = relatorio;
    importado.SetLayout(LeLayout(ReadWholeFile(arquivo), nome));
    importado.Check();
    const QDateTime agora(dm.Hoje(), QTime::currentTime());
    const QByteArray texto = importado.LayoutSource().toUtf8();
    const db::Parameters valores = {
        {"layout", relatorio.NomeLayout()}, {"nome", nome}, {"agora", agora}, {"texto", texto}};
    if (dm.Conexao().Execute(kSubstitui, valores) == 0) {
        db::InsertWithNextCode(dm.Conexao(), {.table = "RB_RELATORIOS",
                                              .values = {{"NOMELAYOUT", relatorio.NomeLayout()},
                                                         {"NOME", nome},
                                                         {"PADRAO", "S"},
                                                         {"DTALTERACAO", agora},
                                                         {"LAYOUT", texto}}});
    }
    relatorio = std::move(importado);
}

void ExportaLayout(const Relatorio& relatorio, const QString& arquivo) {
    WriteFileSafely(arquivo, relatorio.LayoutSource().toUtf8());
}
