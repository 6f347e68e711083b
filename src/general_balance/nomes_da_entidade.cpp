#include "general_balance/nomes_da_entidade.h"

#include "core/document_store.h"
#include "core/util/text.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

#include <QRegularExpression>

#include <set>

namespace general_balance {
namespace {

constexpr int kDigitosDaEntidade = 4;

} // namespace

QString CodigoDaEntidade(const QString& digitado) {
    return ::CodigoDaEntidade(digitado, kDigitosDaEntidade);
}

QStringList NomesAnteriores(const QString& nome) {
    static const QRegularExpression kComEntidade(QString("^(.*_)(\\d{%1})(\\.XML)$").arg(kDigitosDaEntidade),
                                                 QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch partes = kComEntidade.match(nome);
    if (!partes.hasMatch())
        return {};
    const QString semZeros = QString::number(partes.captured(2).toInt());
    QStringList nomes;
    for (qsizetype digitos = semZeros.size(); digitos < kDigitosDaEntidade; ++digitos)
        nomes << partes.captured(1) + ZerosEsquerda(semZeros, static_cast<int>(digitos)) + partes.captured(3);
    return nomes;
}

void AdotaNomesAnteriores(db::Connection& conexao, const QStringList& nomes) {
    QStringList procurados = nomes;
    for (const QString& nome : nomes)
        procurados << NomesAnteriores(nome);
    const std::set<QString> guardados = XML_DB_EXISTENTES(conexao, procurados);
    db::Transaction transacao(conexao);
    for (const QString& nome : nomes) {
        if (guardados.contains(nome))
            continue;
        for (const QString& anterior : NomesAnteriores(nome)) {
            if (!guardados.contains(anterior))
                continue;
            conexao.Execute("UPDATE XMLFORFILES SET NOMEARQUIVO = :nome WHERE NOMEARQUIVO = :anterior",
                            {{"nome", nome.toUpper()}, {"anterior", anterior.toUpper()}});
            break;
        }
    }
    transacao.Commit();
}

void GravaDocumento(db::Connection& conexao, const Table& tabela, const QString& nome) {
    db::Transaction transacao(conexao);
    SAVE_XML_DB_VAZIO(conexao, tabela, nome);
    for (const QString& anterior : NomesAnteriores(nome))
        XML_DB_DELETE(conexao, anterior);
    transacao.Commit();
}

std::optional<Table> CarregaDocumento(db::Connection& conexao, const QString& nome) {
    const QStringList nomes = QStringList{nome} + NomesAnteriores(nome);
    const std::map<QString, QByteArray> guardados = XML_DB_LE(conexao, nomes);
    for (const QString& procurado : nomes)
        if (const auto guardado = guardados.find(procurado); guardado != guardados.end())
            return XML_DB_ABRE(guardado->second, procurado);
    return std::nullopt;
}

} // namespace general_balance
