#include "statements/sources/agrupamento_fonte.h"

#include "tests/statements/ledger/livros.h"

namespace statements {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AgrupamentoFonteTest : public test::LivrosTest {
protected:
    AgrupamentoFonteTest() {
        Insert("FONGRUPO (FONGRUPO, FONGRUPODESC)", {{"1", "Corrente"}});
        Insert("VINGRUPO (VINGRUPO, VINGRUPONOME)", {{"049", "Salário"}});
        Insert("FONRO (FONRO, DESCRICAO)", {{7, "Detalhe"}});
        Insert("FONCODIGO (FONCODIGO, FONCODIGODESC, VINCULADO, GRVINCULADO, FONCODIGOTCE)",
               {{"00", "Livre", "N", {}, "000"}, {"15", "Fnde", "S", "ED", "015"}, {"20", "Convênio", "S", {}, "099"}});
    }

    // Of the books of that year, read from the open year's database as the previous-year store reads a closed one.
    std::string Grupos(const QStringList& codigos, int ano = demo::kOpenYear) {
        const AgrupamentoFonte agrupamento = MontaAgrupamentoFonte({Dm(), progress, nullptr, Dm().Conexao(), ano});
        QStringList grupos;
        for (const QString& codigo : codigos) {
            const auto [n1, n2] = agrupamento.NiveisDe({"1", codigo, "049", "7"});
            grupos << QStringList{n1.codigo, n1.nome, n2.codigo, n2.nome}.join(u' ').trimmed();
        }
        return grupos.join("; ").toStdString();
    }
};

TEST_F(AgrupamentoFonteTest, EachStateHasItsOwn) {
    Insert("TCERS_PARAM (SIAPC)", {{"F"}});
    const std::pair<const char*, const char*> casos[] = {
        {"MS", "00 LIVRE; 15 FNDE; 20 CONVÊNIO"},
        {"AM", "1 CORRENTE; 1 CORRENTE; 1 CORRENTE"},
        {"SP", "1 CORRENTE 049 SALÁRIO; 1 CORRENTE 049 SALÁRIO; 1 CORRENTE 049 SALÁRIO"},
        {"PE", "00 ORDINÁRIO; 01 VINCULADO ED RECURSOS VINCULADOS À EDUCAÇÃO; 01 VINCULADO 20 CONVÊNIO"},
        {"RO", "00 ORDINÁRIO; 01 VINCULADO 15 FNDE; 01 VINCULADO 20 CONVÊNIO"},
        {"RS", "00 ORDINÁRIO; 01 VINCULADO 15 FNDE; 01 VINCULADO 20 CONVÊNIO"},
        {"RN", "000 ORDINÁRIO; 500 VINCULADO 001 EDUCAÇÃO; 500 VINCULADO 003 OUTRAS DESTINAÇÕES DE RECURSOS"},
    };
    for (const auto& [uf, grupos] : casos) {
        NoEstado(uf);
        EXPECT_EQ(Grupos({"00", "15", "20"}), grupos) << uf;
    }
    EXPECT_EQ(Grupos({"15"}, 2016), "1 CORRENTE 049 SALÁRIO") << "RN before 2017";
    EXPECT_THAT(messages.Shown(), ElementsAre());
}

TEST_F(AgrupamentoFonteTest, AnUnmarkedSourceChangesTheGroupingAndSaysSo) {
    Execute("UPDATE FONCODIGO SET VINCULADO = '' WHERE FONCODIGO = '20'");
    NoEstado("PE");
    EXPECT_EQ(Grupos({"15"}), "1 CORRENTE 049 SALÁRIO");
    NoEstado("RO");
    EXPECT_EQ(Grupos({"15"}), "115 FNDE 7 DETALHE");
    ASSERT_EQ(messages.Shown().size(), 2);
    EXPECT_THAT(messages.Shown()[0].toStdString(), HasSubstr("será por Grupo de Fonte.\n"));
    EXPECT_THAT(messages.Shown()[1].toStdString(), HasSubstr("será por Grupo de Fonte e FONRO.\n"));
}

TEST_F(AgrupamentoFonteTest, MSAndBAMarkTheUnmarkedSourcesForGood) {
    Insert("FONCODIGO (FONCODIGO, VINCULADO)", {{"01", "S"}, {"02", {}}});
    for (const auto& [uf, marcas] : {std::pair{"BA", "N S S S N"}, {"MS", "N S N S S"}}) {
        Execute("UPDATE FONCODIGO SET VINCULADO = IIF(FONCODIGO = '00', '', NULL) WHERE FONCODIGO <> '01'");
        NoEstado(uf);
        EXPECT_EQ(MontaAgrupamentoFonte(Ambiente()).todasFontes, Dm().EstadoEh("BA"));
        EXPECT_EQ(Lines("SELECT VINCULADO FROM FONCODIGO ORDER BY FONCODIGO").join(u' '), marcas);
    }
    AnunciaAgrupamentoFonte(Dm());
    EXPECT_THAT(messages.Shown(), ElementsAre("AGRUPAMENTO DO RELATÓRIO\nDe acordo com a exigência do Balanço Geral, o "
                                              "agrupamento será por Fonte (FONCODIGO)"));
}

} // namespace
} // namespace statements
