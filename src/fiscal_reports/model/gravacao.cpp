#include "fiscal_reports/model/gravacao.h"

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace fiscal_reports {
namespace {

db::Sql Tabela(const DefinicaoDoAnexo& definicao) {
    return db::Sql::Name(definicao.tabela);
}

db::Sql DoPeriodo(const DefinicaoDoAnexo& definicao, const QString& periodo) {
    return db::Sql::Name(definicao.periodo) + db::Sql(" = :periodo", {{"periodo", periodo}});
}

} // namespace

void GravaLinhas(db::Connection& conexao, const DefinicaoDoAnexo& definicao, const QString& periodo, bool apaga,
                 std::span<const LinhasDoAnexo* const> conjuntos, const std::optional<QString>& soDoDiscriminador) {
    db::Transaction transacao(conexao);
    if (apaga) {
        const db::Sql doDiscriminador = soDoDiscriminador
                                            ? " AND " + db::Sql::Name(definicao.discriminador) +
                                                  db::Sql(" = :discriminador", {{"discriminador", *soDoDiscriminador}})
                                            : db::Sql("");
        conexao.Execute(db::Sql("DELETE FROM ") + Tabela(definicao) + " WHERE " + DoPeriodo(definicao, periodo) +
                        " AND ANO IS NULL" + doDiscriminador);
    }
    const std::vector<Field> campos = definicao.Campos();
    QStringList nomes;
    for (const Field& campo : campos)
        nomes.append(db::Sql::Name(campo.name).Text());
    const QString insercao =
        QString("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(Tabela(definicao).Text(), nomes.join(", "), QStringList(nomes.size(), "?").join(", "));
    db::Statement insere(conexao, insercao);
    for (const LinhasDoAnexo* conjunto : conjuntos) {
        for (const Row& linha : conjunto->Tabela()) {
            std::vector<Value> valores;
            for (const Field& campo : campos)
                valores.push_back(linha[campo.name]);
            insere.Execute(valores);
        }
    }
    transacao.Commit();
}

Table LeLinhasGravadas(db::Connection& conexao, const DefinicaoDoAnexo& definicao, const QString& periodo,
                       const std::optional<QString>& ano) {
    Table linhas(definicao.Campos());
    const db::Sql doAno = ano ? db::Sql(" AND ANO = :ano", {{"ano", *ano}}) : db::Sql(" AND ANO IS NULL");
    for (const db::Row& gravada : conexao.Query(db::Sql("SELECT * FROM ") + Tabela(definicao) + " WHERE " +
                                                DoPeriodo(definicao, periodo) + doAno)) {
        Row& linha = linhas.Append();
        for (const Field& campo : linhas.Fields()) {
            const std::string nome = campo.name.toStdString();
            if (campo.type != FieldType::Money)
                linha.Set(campo.name, gravada[nome]);
            else if (const std::optional<Currency> valor = gravada.OptionalMoney(nome))
                linha.Set(campo.name, valor->Rounded());
        }
    }
    return linhas;
}

} // namespace fiscal_reports
