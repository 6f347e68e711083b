#include "verification/fontes/limpeza.h"

#include "platform/db/connection.h"
#include "platform/db/database_error.h"
#include "platform/db/transaction.h"
#include "verification/fontes/gravador.h"
#include "verification/fontes/listas.h"

#include <QStringList>

namespace verification::fontes {
namespace {

// The tables that carry a source classification. Plan actions have no detailed source and no link.
const QStringList kUsamFonte = {"PPA_ACOES", "DESCON", "DESCON_DETALHE", "DESDIS",
                                "DESORC",    "EXTRA",  "RECDIS",         "RECORC"};
const QStringList kUsamDetalheEVinculo = {"DESCON", "DESCON_DETALHE", "DESDIS", "DESORC", "EXTRA", "RECDIS", "RECORC"};

QString NomeDe(Coluna coluna) {
    switch (coluna) {
    case Coluna::FonIndUso: return "FONINDUSO";
    case Coluna::FonGrupo: return "FONGRUPO";
    case Coluna::FonCodigo: return "FONCODIGO";
    case Coluna::FonRo: return "FONRO";
    }
    return {};
}

QString NinguemUsa(const QString& expressao, const QStringList& tabelas) {
    QStringList condicoes;
    for (const QString& tabela : tabelas)
        condicoes << QString("%1 NOT IN (SELECT %1 FROM %2)").arg(expressao, tabela);
    return condicoes.join(" AND ");
}

} // namespace

void ApagaNaoUsados(db::Connection& conexao, Coluna coluna) {
    const QString nome = NomeDe(coluna);
    conexao.Execute(QString("DELETE FROM %1 WHERE %2")
                        .arg(nome, NinguemUsa(nome, coluna == Coluna::FonRo ? kUsamDetalheEVinculo : kUsamFonte)),
                    {});
}

void ApagaVinculosNaoUsados(db::Connection& conexao, bool soPadrao) {
    conexao.Execute((QString("DELETE FROM VINCODIGO WHERE ") +
                     NinguemUsa("VINGRUPO || VINCODIGO", kUsamDetalheEVinculo) + (soPadrao ? " AND PADRAO = 'S'" : "")),
                    {});
}

void ApagaGruposSemCodigo(db::Connection& conexao) {
    conexao.Execute(("DELETE FROM VINGRUPO WHERE VINGRUPO NOT IN (SELECT VINGRUPO FROM VINCODIGO) AND " +
                     NinguemUsa("VINGRUPO", kUsamDetalheEVinculo)),
                    {});
}

void RenumeraGrupos(db::Connection& conexao, const Renumeracao& forma, Gravador& gravador) {
    struct Grupo {
        QString codigo;
        QString novo;
        bool semTipo;
    };
    std::vector<Grupo> grupos = conexao.Load("SELECT FONGRUPO, FONTIPO FROM FONGRUPO", [](const db::Row& row) {
        return Grupo{row.Text("FONGRUPO"), {}, row.Text("FONTIPO").trimmed().isEmpty()};
    });
    for (Grupo& grupo : grupos)
        grupo.novo = QString::number(Inteiro(grupo.codigo)).rightJustified(forma.digitos, '0');
    for (const Grupo& grupo : grupos) {
        const bool daTipo = forma.tipoVazioVira1 && grupo.semTipo;
        if (grupo.novo == grupo.codigo && !daTipo)
            continue;
        try {
            db::Transaction transacao(conexao);
            conexao.Execute(daTipo ? "UPDATE FONGRUPO SET FONGRUPO = :novo, FONTIPO = '1' WHERE FONGRUPO = :codigo"
                                   : "UPDATE FONGRUPO SET FONGRUPO = :novo WHERE FONGRUPO = :codigo",
                            {{"novo", grupo.novo}, {"codigo", grupo.codigo}});
            if (grupo.novo != grupo.codigo)
                for (const QString& tabela : kUsamFonte)
                    conexao.Execute("UPDATE " + tabela + " SET FONGRUPO = :novo WHERE FONGRUPO = :codigo",
                                    {{"novo", grupo.novo}, {"codigo", grupo.codigo}});
            transacao.Commit();
        } catch (const db::DatabaseError& erro) {
            if (erro.GetKind() != db::DatabaseError::Kind::DuplicateKey)
                gravador.Registra(erro);
        }
    }
}

void AcertaFontesDasContas(db::Connection& conexao) {
    for (const char* coluna : {"FONGRUPO", "FONCODIGO", "FONRO"})
        conexao.Execute(
            QString("UPDATE DESCON SET %1 = (SELECT FIRST 1 DT.%1 FROM DESCON_DETALHE DT WHERE DT.CONTA = "
                    "DESCON.CONTA ORDER BY DT.CONTAD) WHERE DESCON.%1 NOT IN (SELECT D.%1 FROM DESCON_DETALHE D WHERE "
                    "D.CONTA = DESCON.CONTA) AND EXISTS (SELECT 1 FROM DESCON_DETALHE D WHERE D.CONTA = "
                    "DESCON.CONTA)")
                .arg(coluna),
            {});
}

} // namespace verification::fontes
