#include "core/entities.h"

#include "core/diary_lock.h"
#include "core/filters.h"
#include "tests/support/suite.h"

namespace {

using test::Day;
using testing::ElementsAre;

class Entities : public test::BareBooksTest {
protected:
    Entities() {
        Insert("TABEMPRESA (EMPRESA, NOME)",
               {{1, "Prefeitura Municipal"}, {2, "Câmara Municipal"}, {3, "Fundo Municipal de Saúde d'Oeste"}});
        Insert("TABEMPGRUPO (GRUPO, DESCRICAO)", {{1, "Executivo"}, {2, "Vazio"}});
        Insert("TABEMPREL (GRUPO, EMPRESA)", {{1, 3}, {1, 1}});
    }

    QString Selected(const db::Condition& filter) {
        return Lines("SELECT E.EMPRESA FROM TABEMPRESA E WHERE :filter ORDER BY 1", {{"filter", filter}}).join("");
    }
};

TEST_F(Entities, TheirConditionCoversTheirMembers) {
    const std::pair<Entidades, QString> cases[] = {
        {Entidades::Todas(), "123"},       {Entidades::Uma(0), "123"},      {Entidades::Uma(2), "2"},
        {Entidades::Grupo(Db(), 1), "13"}, {Entidades::Grupo(Db(), 2), ""}, {Entidades::Grupo(Db(), 9), ""},
    };
    for (const auto& [entidades, covered] : cases)
        EXPECT_EQ(Selected(entidades.Condicao("E.EMPRESA")), covered);
    EXPECT_EQ(Entidades::Grupo(Db(), 1).Descricao(), "Executivo");
    EXPECT_EQ(Selected(!MontaFiltroGrupo(Db(), "EMPRESA", 1)), "2");
}

TEST_F(Entities, TypedWordsSearchAndCannotChangeTheQuery) {
    EXPECT_EQ(Selected(MontaFiltroAND("NOME", "fundo; d'oeste ;saúde")), "3");
    EXPECT_EQ(Selected(MontaFiltroAND("NOME", "municipal")), "");
    EXPECT_EQ(Selected(MontaFiltroAND("NOME", ";municipal")), "123");
    EXPECT_EQ(Selected(MontaFiltroAND("NOME", "x') OR ('%' LIKE '")), "");
    EXPECT_EQ(Selected(MontaFiltroAND("NOME", QString(300, 'x'))), "");
    EXPECT_EQ(Selected(MontaFiltroOR("E.NOME", "câmara; fundo;")), "23");
    EXPECT_EQ(Selected(MontaFiltroOR("EMPRESA || NOME", "1p;2p")), "1");
    EXPECT_EQ(Selected(MontaFiltroOR("NOME", "")), "123");
}

TEST_F(Entities, ALiftedLockComesBackUnlessALaterOneStands) {
    Execute("UPDATE TABEMPRESA SET TRAVADIARIO = '2020-03-31', TRAVA = '2020-04-30'");
    const QDate saved = RetornaTravaDiarioEntidade(Db(), 1);
    DestravaEntidade(Db(), Trava::Diario, 1);
    DestravaEntidade(Db(), Trava::Lancamentos, 2);
    const QString locks = "SELECT TRAVADIARIO, TRAVA FROM TABEMPRESA ORDER BY EMPRESA";
    EXPECT_THAT(Lines(locks), ElementsAre("null|30/04/2020", "31/03/2020|null", "31/03/2020|30/04/2020"));

    RestauraTravaEntidade(Db(), Trava::Diario, 1, saved);
    RestauraTravaEntidade(Db(), Trava::Diario, 2, QDate());
    RestauraTravaEntidade(Db(), Trava::Diario, 3, Day(29, 2));
    RestauraTravaEntidade(Db(), Trava::Lancamentos, 3, Day(31, 5));
    EXPECT_THAT(Lines(locks), ElementsAre("31/03/2020|30/04/2020", "31/03/2020|null", "31/03/2020|31/05/2020"));
}

} // namespace
