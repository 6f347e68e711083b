#include "general_balance/digitacao_anexo12.h"

#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/next_code.h"
#include "platform/table/load_table.h"

namespace general_balance {
namespace {

constexpr auto kTabela = "BGMS_XML12_ANEXO";
// What the user types of a row, in the order of the table.
constexpr const char* kDigitados[] = {"FONGRUPO", "FONCODIGO", "VINGRUPO", "VALOR_RECEITA", "VALOR_DEDUCAO"};

Currency Saldo(const Row& linha) {
    return linha.Money("VALOR_RECEITA") - linha.Money("VALOR_DEDUCAO");
}

bool NadaDigitado(const Row& linha) {
    for (const char* campo : {"FONGRUPO", "FONCODIGO", "VINGRUPO"})
        if (!linha.Text(campo).trimmed().isEmpty())
            return false;
    return linha.Money("VALOR_RECEITA").IsZero() && linha.Money("VALOR_DEDUCAO").IsZero();
}

} // namespace

DigitacaoDoAnexo12::DigitacaoDoAnexo12(TDM& dm, const ChavesDoBalanco& chaves) : dm_(dm), chaves_(chaves) {
    QObject::connect(&modelo_, &QAbstractItemModel::dataChanged, &modelo_,
                     [this](const QModelIndex& de, const QModelIndex& ate) { Acompanha(de.row(), ate.row()); });
}

void DigitacaoDoAnexo12::Abre() {
    fontes_.clear();
    for (const db::Row& row : dm_.Conexao().Query(db::Sql("SELECT FONCODIGO FROM FONCODIGO")))
        fontes_.insert(row.Text("FONCODIGO").trimmed());
    db::Sql sql("SELECT CODIGO, EMPRESA, EXERCICIO, FONGRUPO, FONCODIGO, VINGRUPO, VALOR_RECEITA, VALOR_DEDUCAO "
                "FROM BGMS_XML12_ANEXO WHERE EXERCICIO = :exercicio",
                {{"exercicio", chaves_.exercicio - 1}});
    if (chaves_.Isolado())
        sql += db::Sql(" AND EMPRESA = :empresa", {{"empresa", chaves_.Entidade()}});
    sql += db::Sql(" ORDER BY FONCODIGO, CODIGO");
    Table linhas = LoadTable(dm_.Conexao().Query(sql));
    linhas.AddField({"SALDO", FieldType::Money});
    for (Row& linha : linhas)
        linha.Set("SALDO", Saldo(linha));
    modelo_.Reset(std::move(linhas));
}

// The source that FONCODIGO lacks empties at once, and the balance is the revenue less the deductions.
void DigitacaoDoAnexo12::Acompanha(int de, int ate) {
    if (!modelo_.Rows().Fields().Find("SALDO"))
        return;
    for (int linha = std::max(de, 0); linha <= ate && linha < modelo_.Rows().RowCount(); ++linha) {
        const Row& row = modelo_.Rows()[linha];
        if (!row.IsNull("FONCODIGO") && FonteConhecida(row.Text("FONCODIGO")).isEmpty())
            modelo_.Set(linha, "FONCODIGO", Value());
        if (const Currency saldo = Saldo(modelo_.Rows()[linha]);
            modelo_.Rows()[linha].IsNull("SALDO") || modelo_.Rows()[linha].Money("SALDO") != saldo)
            modelo_.Set(linha, "SALDO", saldo);
    }
}

QString DigitacaoDoAnexo12::FonteConhecida(const QString& fonte) const {
    const QString codigo = fonte.trimmed();
    return !codigo.isEmpty() && fontes_.contains(codigo) ? codigo : QString();
}

bool DigitacaoDoAnexo12::Pendente(int linha) const {
    return modelo_.Edits().IsNew(linha) || modelo_.Edits().IsChanged(linha);
}

bool DigitacaoDoAnexo12::Pendente() const {
    for (int linha = 0; linha < modelo_.Rows().RowCount(); ++linha)
        if (Pendente(linha) && !(modelo_.Edits().IsNew(linha) && NadaDigitado(modelo_.Rows()[linha])))
            return true;
    // A row deleted is deleted in the table at once.
    return false;
}

bool DigitacaoDoAnexo12::Posta(int linha) {
    if (linha < 0 || linha >= modelo_.Rows().RowCount() || !Pendente(linha))
        return false;
    return EscrevePendentes();
}

// Only the row being typed is pending, each other having been posted when it was left.
bool DigitacaoDoAnexo12::EscrevePendentes() {
    bool descartada = false;
    for (int linha = modelo_.Rows().RowCount() - 1; linha >= 0; --linha) {
        if (!Pendente(linha))
            continue;
        if (modelo_.Edits().IsNew(linha) && NadaDigitado(modelo_.Rows()[linha])) {
            modelo_.Undo(linha);
            descartada = true;
            continue;
        }
        Escreve(linha);
    }
    modelo_.AcceptChanges();
    return descartada;
}

void DigitacaoDoAnexo12::Escreve(int linha) {
    const Row& row = modelo_.Rows()[linha];
    db::Parameters valores;
    for (const char* campo : kDigitados)
        valores.push_back({campo, row[campo]});
    if (!modelo_.Edits().IsNew(linha)) {
        valores.push_back({"CODIGO", row["CODIGO"]});
        const qint64 escritas =
            dm_.Conexao().Execute(db::Sql("UPDATE BGMS_XML12_ANEXO SET FONGRUPO = :FONGRUPO, FONCODIGO = :FONCODIGO, "
                                          "VINGRUPO = :VINGRUPO, VALOR_RECEITA = :VALOR_RECEITA, "
                                          "VALOR_DEDUCAO = :VALOR_DEDUCAO WHERE CODIGO = :CODIGO",
                                          valores));
        if (escritas == 0)
            throw Error("O registro foi alterado ou excluído por outro usuário. Consulte-o de novo antes de gravar.");
        return;
    }
    valores.push_back({"EMPRESA", row["EMPRESA"]});
    valores.push_back({"EXERCICIO", row["EXERCICIO"]});
    const qint64 codigo = db::InsertWithNextCode(dm_.Conexao(), {.table = kTabela, .values = valores});
    modelo_.Set(linha, "CODIGO", static_cast<int>(codigo));
}

int DigitacaoDoAnexo12::NovaLinha() {
    EscrevePendentes();
    return modelo_.Append({{"CODIGO", 0},
                           {"EMPRESA", chaves_.Entidade()},
                           {"EXERCICIO", chaves_.exercicio - 1},
                           {"VALOR_RECEITA", Currency()},
                           {"VALOR_DEDUCAO", Currency()},
                           {"SALDO", Currency()}});
}

void DigitacaoDoAnexo12::Exclui(int linha) {
    if (linha < 0 || linha >= modelo_.Rows().RowCount())
        return;
    // A row not written yet only goes from the screen; what else was typed is written.
    if (!modelo_.Edits().IsNew(linha))
        dm_.Conexao().Execute(db::Sql("DELETE FROM BGMS_XML12_ANEXO WHERE CODIGO = :codigo",
                                      {{"codigo", modelo_.Rows()[linha]["CODIGO"]}}));
    modelo_.Remove(linha);
    EscrevePendentes();
}

} // namespace general_balance
