#include "core/audit_log.h"

#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/table/tracked_table.h"

namespace {

constexpr int kTamanhoDoUsuario = 30;

constexpr char kCriaTabela[] = R"(
    CREATE TABLE SICOM_LOG (
        DATAHORA  TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
        USUARIO   VARCHAR(30),
        TABELA    VARCHAR(31) NOT NULL,
        ACAO      VARCHAR(10) NOT NULL,
        HISTORICO BLOB SUB_TYPE TEXT))";

constexpr char kInsere[] = R"(
    INSERT INTO SICOM_LOG (USUARIO, TABELA, ACAO, HISTORICO)
    VALUES (:usuario, :tabela, :acao, :historico))";

QString Acao(ChangeKind tipo) {
    switch (tipo) {
    case ChangeKind::Insert: return "INCLUSAO";
    case ChangeKind::Update: return "ALTERACAO";
    case ChangeKind::Delete: break;
    }
    return "EXCLUSAO";
}

// EMPRESA=1, EXTRA=7; COD_TCE: "12" -> "15"
QString Historico(const RowChange& mudanca, const QStringList& chave) {
    const Row& identificada = mudanca.kind == ChangeKind::Insert ? mudanca.after : mudanca.before;
    QStringList valoresDaChave;
    for (const QString& campo : chave)
        valoresDaChave << campo + u'=' + identificada.Text(campo);

    QStringList partes{valoresDaChave.join(", ")};
    const FieldList& campos = mudanca.after.Fields();
    for (int campo = 0; campo < campos.Count(); ++campo) {
        if (mudanca.Changed(campo)) {
            partes << QString(R"(%1: "%2" -> "%3")")
                          .arg(campos[campo].name, mudanca.before[campo].Text(), mudanca.after[campo].Text());
        }
    }
    return partes.join("; ");
}

} // namespace

std::function<void(const RowChange&)> Tce_Log(TDM& dm, const QString& tabela, const QStringList& chave) {
    if (!dm.Conexao().HasTable("SICOM_LOG"))
        dm.Conexao().Execute(kCriaTabela);

    return [&dm, tabela, chave](const RowChange& mudanca) {
        dm.Conexao().Execute(kInsere, {{"usuario", dm.Usuario().nome.left(kTamanhoDoUsuario)},
                                       {"tabela", tabela.toUpper()},
                                       {"acao", Acao(mudanca.kind)},
                                       {"historico", Historico(mudanca, chave)}});
    };
}
