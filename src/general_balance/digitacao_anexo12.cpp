#include "general_balance/digitacao_anexo12.h"

#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/db/next_code.h"
#include "platform/table/load_table.h"

namespace general_balance {
namespace {

constexpr auto kTabela = "BGMS_XML12_ANEXO";
const QStringList kDigitados{"FONGRUPO", "FONCODIGO", "VINGRUPO", "VALOR_RECEITA", "VALOR_DEDUCAO"};

} // namespace

DigitacaoDoAnexo12::DigitacaoDoAnexo12(TDM& dm, const ChavesDoBalanco& chaves) : dm_(dm), chaves_(chaves) {}

void DigitacaoDoAnexo12::Abre() {
    fontes_.clear();
    for (const db::Row& row : dm_.Conexao().Query(db::Sql("SELECT FONCODIGO FROM FONCODIGO")))
        fontes_.insert(row.Text("FONCODIGO"));
    db::Sql sql("SELECT CODIGO, EMPRESA, EXERCICIO, FONGRUPO, FONCODIGO, VINGRUPO, VALOR_RECEITA, VALOR_DEDUCAO "
                "FROM BGMS_XML12_ANEXO WHERE EXERCICIO = :exercicio",
                {{"exercicio", chaves_.exercicio - 1}});
    if (chaves_.Isolado())
        sql += db::Sql(" AND EMPRESA = :empresa", {{"empresa", chaves_.Entidade()}});
    sql += db::Sql(" ORDER BY FONCODIGO, CODIGO");
    Table linhas = LoadTable(dm_.Conexao().Query(sql));
    linhas.AddField({"SALDO", FieldType::Money});
    modelo_.Reset(std::move(linhas));
    Recalcula();
    modelo_.AcceptChanges();
}

void DigitacaoDoAnexo12::Recalcula() {
    for (int linha = 0; linha < modelo_.Rows().RowCount(); ++linha) {
        const Row& row = modelo_.Rows()[linha];
        const Currency saldo = row.Money("VALOR_RECEITA") - row.Money("VALOR_DEDUCAO");
        if (row.Money("SALDO") != saldo || row.IsNull("SALDO"))
            modelo_.Set(linha, "SALDO", saldo);
    }
}

QString DigitacaoDoAnexo12::FonteConhecida(const QString& fonte) const {
    const QString codigo = fonte.trimmed();
    return !codigo.isEmpty() && fontes_.contains(codigo) ? codigo : QString();
}

void DigitacaoDoAnexo12::Insere(const NamedValues& valores) {
    db::Parameters colunas{{"EMPRESA", chaves_.Entidade()}, {"EXERCICIO", chaves_.exercicio - 1}};
    for (const auto& [campo, valor] : valores) {
        if (!kDigitados.contains(campo))
            continue;
        const QByteArray nome = campo.toLatin1();
        const QString fonte = campo == u"FONCODIGO" ? FonteConhecida(valor.Text()) : QString();
        colunas.push_back({nome.constData(), campo != u"FONCODIGO" ? valor : fonte.isEmpty() ? Value() : Value(fonte)});
    }
    db::InsertWithNextCode(dm_.Conexao(), {.table = kTabela, .values = colunas});
    Abre();
}

void DigitacaoDoAnexo12::Salva() {
    Recalcula();
    for (int linha = 0; linha < modelo_.Rows().RowCount(); ++linha) {
        const QString fonte = modelo_.Rows()[linha].Text("FONCODIGO");
        if (!fonte.isEmpty() && FonteConhecida(fonte).isEmpty())
            modelo_.Set(linha, "FONCODIGO", Value());
    }
    modelo_.Save(dm_.Conexao(), {.table = kTabela, .key = {"CODIGO"}, .readOnly = {"SALDO"}});
    Recalcula();
    modelo_.AcceptChanges();
}

} // namespace general_balance
