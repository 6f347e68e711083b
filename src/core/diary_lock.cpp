#include "core/diary_lock.h"

#include "platform/db/connection.h"

namespace {

db::Sql Coluna(Trava trava) {
    return trava == Trava::Diario ? "TRAVADIARIO" : "TRAVA";
}

} // namespace

QDate RetornaTravaDiarioEntidade(db::Connection& conexao, int empresa) {
    return conexao.Scalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = :empresa", {{"empresa", empresa}}).Date();
}

void DestravaEntidade(db::Connection& conexao, Trava trava, int empresa) {
    conexao.Execute("UPDATE TABEMPRESA SET :trava = NULL WHERE EMPRESA = :empresa AND :trava IS NOT NULL",
                    {{"trava", Coluna(trava)}, {"empresa", empresa}});
}

void RestauraTravaEntidade(db::Connection& conexao, Trava trava, int empresa, QDate data) {
    if (!data.isValid())
        return;
    conexao.Execute(
        "UPDATE TABEMPRESA SET :trava = :data WHERE EMPRESA = :empresa AND (:trava IS NULL OR :trava < :data)",
        {{"trava", Coluna(trava)}, {"data", data}, {"empresa", empresa}});
}
