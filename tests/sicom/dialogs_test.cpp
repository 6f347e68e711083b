#include "platform/base/error.h"
#include "sicom/dialogs/fornecedores.h"
#include "sicom/dialogs/licitacoes.h"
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

class Licitacoes : public test::BareBooksTest {
protected:
    Licitacoes() {
        Insert("CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, PROCESSO, COMP, CHAMADAPUB, REGISTROPRECO)",
               {{1, "000010/20", 1, 2020, "PA-77", "1", "S", "N"},
                {2, "000011/20", 1, 2020, "PA-78", "4", "N", "S"},
                {3, "000003/19", 2, 2019, "PA-12", "3", "N", "N"}});
        Insert("CADLICITACAO (NLICITACAO, NUMLIC, PROCLIC, EMPRESA, MODLIC, LICITACAO, OBS)",
               {{101, 1, "000010/20", 1, "PP01", "5/2020", "Merenda d'água escolar"},
                {102, 2, "000011/20", 1, "DI01", "1/2020", "Combustível"},
                {103, 3, "000003/19", 2, "CON7", "2/2019", "Pavimentação"},
                {104, 9, "000004/19", 2, "XX99", "3/2019", "Sem compra"}});
    }
    QStringList Processos(const FiltroDeLicitacoes& filtro) {
        QStringList processos;
        for (const Row& licitacao : PesquisaLicitacoes(Db(), filtro))
            processos << licitacao.Text("PROCLIC") + "|" + licitacao.Text("MODALIDADE") + "|" +
                             licitacao.Text("SITUACAO");
        return processos;
    }
};

TEST_F(Licitacoes, FiltraPorCadaParteComOsValoresComoDados) {
    EXPECT_THAT(Processos({}), ElementsAre("000003/19|OBRA CONCORRENCIA|ENCERRADA", "000004/19||ENCERRADA",
                                           "000010/20|PREGÃO PRESENCIAL|ABERTA", "000011/20|DISPENSA|ANULADA"));
    EXPECT_THAT(Processos({.ano = "2019"}),
                ElementsAre("000003/19|OBRA CONCORRENCIA|ENCERRADA", "000004/19||ENCERRADA"));
    EXPECT_THAT(Processos({.situacao = "ENCERRADA"}),
                ElementsAre("000003/19|OBRA CONCORRENCIA|ENCERRADA", "000004/19||ENCERRADA"));
    EXPECT_THAT(Processos({.situacao = "ABERTA"}), ElementsAre("000010/20|PREGÃO PRESENCIAL|ABERTA"));
    EXPECT_THAT(Processos({.objeto = "d'água"}), ElementsAre("000010/20|PREGÃO PRESENCIAL|ABERTA"));
    EXPECT_THAT(Processos({.modalidade = "DI01", .empresa = 1}), ElementsAre("000011/20|DISPENSA|ANULADA"));
    EXPECT_THAT(Processos({.processo = "000003/19"}), ElementsAre("000003/19|OBRA CONCORRENCIA|ENCERRADA"));
    EXPECT_THAT(Processos({.processoAdministrativo = "PA-78", .registroDePreco = true}),
                ElementsAre("000011/20|DISPENSA|ANULADA"));
    EXPECT_THAT(Processos({.chamadaPublica = true}), ElementsAre("000010/20|PREGÃO PRESENCIAL|ABERTA"));
    EXPECT_THAT(Processos({.numero = "x' OR '1'='1"}), IsEmpty());
}

TEST(NumeroDoProcesso, ZerosEAnoDoExercicio) {
    EXPECT_EQ(NormalizaProcesso("42/", 2020), "000042/20");
    EXPECT_EQ(NormalizaProcesso("42/5", 2020), "000042/05");
    EXPECT_EQ(NormalizaProcesso("  /  ", 2020), "");
    EXPECT_EQ(NormalizaProcesso("", 2020), "");
    EXPECT_THROW(NormalizaProcesso("ab/20", 2020), Error);
}

} // namespace
} // namespace sicom
