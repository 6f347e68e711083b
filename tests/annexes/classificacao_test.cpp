#include "annexes/avulsos/classificacao.h"

#include "platform/db/connection.h"
#include "tests/support/suite.h"

namespace annexes {
namespace {

class ClassificacaoTest : public ::test::SmallBooksTest {
protected:
    QStringList Codigos(const db::Sql& consulta, const QString& coluna) {
        QStringList codigos;
        for (const db::Row& linha : Db().Query(consulta))
            codigos << linha.Text(coluna.toStdString());
        return codigos;
    }
};

// Typed positions narrow the search, blank ones match anything, and what is typed never becomes SQL.
TEST_F(ClassificacaoTest, SearchesByTheTypedPiecesOfTheCodeOrByTheWordsOfTheName) {
    const Classificacao& unidades = *ClassificacaoDe(3);
    const QStringList doPoder = Codigos(PesquisaPorCodigo(unidades, "02     "), "CODLO");
    ASSERT_FALSE(doPoder.isEmpty());
    EXPECT_EQ(doPoder, Lines("SELECT CODLO FROM TABUNIDADE WHERE PODER = '02' ORDER BY PODER, ORGAO, UNIDADE"));

    const QStringList categorias = Codigos(PesquisaPorCodigo(*ClassificacaoDe(13), "3.3.90.  .  "), "CATEC");
    ASSERT_FALSE(categorias.isEmpty());
    EXPECT_EQ(categorias, Lines("SELECT CATEC FROM TABCATEC WHERE CATEGORIA = '3' AND GRUPO = '3' AND "
                                "MODALIDADE = '90' ORDER BY CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO"));

    // The last piece of a code of two, typed alone.
    const QString acao = Lines("SELECT FIRST 1 ACAO FROM TABACAO ORDER BY PROJATIV, ACAO").first();
    const QStringList acoes = Codigos(PesquisaPorCodigo(*ClassificacaoDe(8), "    ." + acao), "ACAO");
    ASSERT_FALSE(acoes.isEmpty());
    EXPECT_EQ(acoes, Lines("SELECT ACAO FROM TABACAO WHERE ACAO LIKE :a ORDER BY PROJATIV, ACAO", {{"a", acao + '%'}}));

    const QString nome = Lines("SELECT FIRST 1 NOME FROM TABUNIDADE WHERE NOME LIKE '% %' ORDER BY CODLO").first();
    const QStringList palavras = nome.split(' ', Qt::SkipEmptyParts);
    const QStringList porNome =
        Codigos(PesquisaPorNome(unidades, palavras.first().toLower() + ";" + palavras.last()), "NOME");
    ASSERT_FALSE(porNome.isEmpty());
    for (const QString& achado : porNome) {
        EXPECT_TRUE(achado.toUpper().startsWith(palavras.first().toUpper())) << achado.toStdString();
        EXPECT_TRUE(achado.toUpper().contains(palavras.last().toUpper())) << achado.toStdString();
    }
    EXPECT_TRUE(Codigos(PesquisaPorNome(unidades, "D'AGUA"), "NOME").isEmpty());
    EXPECT_EQ(Codigos(PesquisaPorNome(unidades, ""), "CODLO").size(), Lines("SELECT CODLO FROM TABUNIDADE").size());
    EXPECT_EQ(ClassificacaoDe(14), nullptr);
}

} // namespace
} // namespace annexes
