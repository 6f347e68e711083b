#include "sicom/dialogs/fornecedores.h"
#include "sicom/dialogs/vinculos.h"
#include "tests/support/suite.h"

namespace sicom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Fornecedores : public test::BareBooksTest {
protected:
    Fornecedores() {
        Insert("DESFOR (CODIF, NOME, NOM_FANT, CEPCI)", {{11, "AGUA D'OESTE LTDA", "D'OESTE", "Dourados"},
                                                         {12, "CASA DA AGUA", "AGUADEIRA", "Bonito"},
                                                         {112, "POSTO AGUA BOA", "BOA", "Campo Grande"}});
    }
    QStringList Codigos(BuscaDeFornecedor busca, bool contem, const QString& texto) {
        QStringList codigos;
        for (const Row& fornecedor : PesquisaFornecedores(Db(), busca, contem, texto))
            codigos << fornecedor.Text("CODIGO");
        return codigos;
    }
};

TEST_F(Fornecedores, OTextoEUmPadraoEQualquerAspasEDado) {
    using enum BuscaDeFornecedor;
    EXPECT_THAT(Codigos(RazaoSocial, false, "agua"), ElementsAre("11"));
    EXPECT_THAT(Codigos(RazaoSocial, true, "agua"), ElementsAre("11", "12", "112"));
    EXPECT_THAT(Codigos(RazaoSocial, true, "d'oeste"), ElementsAre("11"));
    EXPECT_THAT(Codigos(NomeFantasia, false, "d'"), ElementsAre("11"));
    EXPECT_THAT(Codigos(Codigo, false, "11"), ElementsAre("11"));
    EXPECT_THAT(Codigos(Codigo, false, "11%"), ElementsAre("11", "112"));
    EXPECT_THAT(Codigos(Codigo, false, "9"), IsEmpty());
    EXPECT_EQ(Codigos(RazaoSocial, false, " ").size(), 3);
}

TEST_F(Fornecedores, VinculosPorGrupoECodigo) {
    Insert("VINGRUPO (VINGRUPO, VINGRUPONOME)", {{"100", "Saúde"}, {"200", "Educação"}});
    Insert(
        "VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME)",
        {{"200", "001", "FUNDEB 70"}, {"100", "002", "SUS"}, {"100", "001", "Própria"}, {"300", "001", "Sem grupo"}});
    QStringList vinculos;
    for (const Vinculo& v : CarregaVinculos(Db()))
        vinculos << v.grupo + " " + v.codigo + " " + v.grupoNome + " " + v.codigoNome;
    EXPECT_THAT(vinculos, ElementsAre("100 001 Saúde Própria", "100 002 Saúde SUS", "200 001 Educação FUNDEB 70",
                                      "300 001  Sem grupo"));
}

} // namespace
} // namespace sicom
