#include "core/audit_log.h"

#include "platform/db/transaction.h"
#include "platform/table/tracked_table.h"
#include "tests/support/suite.h"

namespace {

using AuditLog = test::BareBooksTest;

TEST_F(AuditLog, MakesItsTableAndRecordsEachChange) {
    TDM& dm = Start({.nome = "MARIA DA CONCEIÇÃO ALBUQUERQUE DE SOUZA"});
    TrackedTable grupos(Table({{"GRUPO", FieldType::Integer}, {"DESCRICAO", FieldType::Text, 60}}));
    const auto save = [&] {
        const auto log = Tce_Log(dm, "TabEmpGrupo", {"GRUPO"});
        db::Transaction transaction(dm.Conexao());
        std::ranges::for_each(grupos.Changes(), log);
        transaction.Commit();
        grupos.AcceptChanges();
    };

    grupos.Append({{"GRUPO", 7}});
    save();
    grupos.Set(0, {{"DESCRICAO", "Saúde"}});
    save();
    grupos.Remove(0);
    save();

    EXPECT_THAT(Lines("SELECT DISTINCT USUARIO, TABELA FROM SICOM_LOG"),
                testing::ElementsAre("MARIA DA CONCEIÇÃO ALBUQUERQUE|TABEMPGRUPO"));
    EXPECT_THAT(Lines("SELECT ACAO, HISTORICO FROM SICOM_LOG"),
                testing::UnorderedElementsAre(R"(INCLUSAO|GRUPO=7; GRUPO: "" -> "7")",
                                              R"(ALTERACAO|GRUPO=7; DESCRICAO: "" -> "Saúde")", "EXCLUSAO|GRUPO=7"));
}

} // namespace
