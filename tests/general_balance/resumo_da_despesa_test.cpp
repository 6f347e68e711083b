// The print of annex 70 on small books: the engine's expense by economic category, each level's sum in the level's own
// column and under the level's name in the books' tables.
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/tela/impressao_da_lista.h"
#include "general_balance/tela/telas.h"
#include "platform/values/number_text.h"
#include "tests/general_balance/anexos_do_arquivo.h"
#include "tests/support/pages.h"
#include "tests/support/suite.h"

namespace general_balance {
namespace {

class ResumoDaDespesa : public test::SmallBooksTest {
protected:
    ResumoDaDespesa() { messages.AnswerEveryQuestion(true); }
};

TEST_F(ResumoDaDespesa, OAnexo70ImprimeADespesaPorCategoriaComOsNomesDosLivros) {
    ASSERT_TRUE(Executa(Dm(), progress, std::nullopt, {"70"}).gerou);
    // One commitment's classification, its names in the books' tables and the sums of its levels, read apart.
    const QStringList empenho = Lines(R"(
        SELECT FIRST 1 E.CATEGORIA, E.GRUPO, E.MODALIDADE, E.ELEMENTO, E.CATEC FROM DESPES E
        JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.CATEGORIA IS NOT NULL ORDER BY E.CATEC)");
    ASSERT_EQ(empenho.size(), 1);
    const QStringList codigos = empenho.front().split('|');
    const auto nome = [&](const char* tabela, const char* campo, const QString& codigo) {
        return Scalar(QString("SELECT NOME FROM %1 WHERE %2 = :c").arg(tabela, campo), {{"c", codigo}}).Text();
    };
    const auto soma = [&](const QString& condicao) {
        return Scalar("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                      "WHERE D.CATEGORIA IS NOT NULL AND " +
                          condicao,
                      {{"c", codigos[0]}, {"g", codigos[1]}, {"m", codigos[2]}, {"e", codigos[3]}})
            .Money();
    };
    const Currency daCategoria = soma("E.CATEGORIA = :c");
    const Currency doElemento = soma("E.CATEGORIA = :c AND E.GRUPO = :g AND E.MODALIDADE = :m AND E.ELEMENTO = :e");

    const ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), std::nullopt);
    QStringList memo;
    Execucao execucao(Dm(), progress, chaves, memo);
    ASSERT_EQ(tela::ImprimeDaLista(execucao, tela::Telas(), "BG_XML_70_0000.XML"), std::nullopt);
    const report::Document& impresso = printed.Last();

    EXPECT_TRUE(test::Prints(impresso, "ANEXO 02 - DESPESA SEGUNDO AS CATEGORIAS ECONOMICAS"));
    const QString categoria = codigos[0] + "|" + nome("TABCATEGORIA", "CATEGORIA", codigos[0]) + "|";
    EXPECT_EQ(test::LineWith(impresso, categoria), categoria + FormatMoney(daCategoria));
    const QString elemento = codigos.mid(0, 4).join('.') + "|" + nome("TABELEMENTO", "ELEMENTO", codigos[3]) + "|";
    EXPECT_EQ(test::LineWith(impresso, elemento), elemento + FormatMoney(doElemento));
    // The category's sum stands in the last column, the element's in the fourth, under their heads.
    const auto coluna = [&](const QString& texto) { return test::LeftOf(impresso, texto).value_or(-1); };
    EXPECT_GT(coluna(FormatMoney(daCategoria)), coluna("GRUPO"));
    EXPECT_LT(coluna(FormatMoney(doElemento)), coluna("MODALIDADE"));
    EXPECT_GT(coluna(FormatMoney(doElemento)), coluna("DESDOBRO"));
}

} // namespace
} // namespace general_balance
