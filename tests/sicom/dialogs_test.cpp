#include "platform/base/error.h"
#include "sicom/dialogs/contratos.h"
#include "sicom/dialogs/fornecedores.h"
#include "sicom/dialogs/licitacoes.h"
#include "sicom/dialogs/vinculos.h"
#include "tests/support/suite.h"

namespace sicom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The codes of the rows found, in their order.
QStringList Codigos(const Table& encontrados) {
    QStringList codigos;
    for (const Row& linha : encontrados)
        codigos << linha.Text("CODIGO");
    return codigos;
}

class Fornecedores : public test::BareBooksTest {
protected:
    Fornecedores() {
        Insert("DESFOR (CODIF, NOME, NOM_FANT, CEPCI)", {{11, "AGUA D'OESTE LTDA", "D'OESTE", "Dourados"},
                                                         {12, "CASA DA AGUA", "AGUADEIRA", "Bonito"},
                                                         {112, "POSTO AGUA BOA", "BOA", "Campo Grande"}});
    }
    QStringList Codigos(BuscaDeFornecedor busca, bool contem, const QString& texto) {
        return sicom::Codigos(PesquisaFornecedores(Db(), busca, contem, texto));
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

class PesquisaDeLicitacoes : public test::BareBooksTest {
protected:
    PesquisaDeLicitacoes() {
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

TEST_F(PesquisaDeLicitacoes, FiltraPorCadaParteComOsValoresComoDados) {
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
    const std::pair<const char*, const char*> casos[] = {
        {"42/", "000042/20"}, {"42/5", "000042/05"}, {"  /  ", ""}, {"", ""}};
    for (const auto& [digitado, normalizado] : casos)
        EXPECT_EQ(NormalizaProcesso(digitado, 2020), normalizado) << digitado;
    EXPECT_THROW(NormalizaProcesso("ab/20", 2020), Error);
}

class PesquisaDeContratos : public test::BareBooksTest {
protected:
    PesquisaDeContratos() {
        Insert("DESFOR (CODIF, NOME)", {{11, "CONSTRUTORA IPÊ LTDA"}, {12, "POSTO D'OESTE"}});
        Insert("CONTRATOS (CODIGO, ANO, EMPRESA, CODIF, CONTRATONUM, OBJETO, DTASSI, VIGENF, TIPO_CONTRATO, MODALI)",
               {{"0009/19", 2019, 1, 11, "CT-9", "Pavimentação de ruas", test::Day(2, 3, 2019), test::Day(30, 4), "P",
                 "OBRA CONCORRENCIA"},
                {"0002/20",
                 2020,
                 1,
                 12,
                 "CT-2",
                 "Combustível e lubrificantes",
                 test::Day(2, 3),
                 test::Day(31, 12),
                 {},
                 "DISPENSA"},
                {"0010/20", 2020, 2, 12, "CT-10", "Aluguel de espaço d'água", test::Day(5, 3), test::Day(30, 4), "R",
                 "DISPENSA"}});
        Insert("CONTRATOSADITAMENTO (CONTRATO, TERMO, DATAENCERRAMENTO)", {{"0009/19", "00001/20", test::Day(30, 6)}});
    }
    QStringList Codigos(const FiltroDaPesquisaDeContratos& filtro, OrigemDaPesquisa origem = OrigemDaPesquisa::Outra) {
        return sicom::Codigos(PesquisaContratos(Db(), filtro, origem));
    }
};

TEST_F(PesquisaDeContratos, CadaFiltroComOsValoresComoDados) {
    EXPECT_THAT(Codigos({}), ElementsAre("0010/20", "0002/20", "0009/19"));
    EXPECT_THAT(Codigos({}, OrigemDaPesquisa::Empenhos), ElementsAre("0002/20", "0009/19"));
    EXPECT_THAT(Codigos({}, OrigemDaPesquisa::Receitas), ElementsAre("0010/20", "0002/20"));
    EXPECT_THAT(Codigos({.objeto = "combustível;lubri"}), ElementsAre("0002/20"));
    EXPECT_THAT(Codigos({.objeto = "lubri"}), IsEmpty());
    EXPECT_THAT(Codigos({.objeto = "aluguel;d'água"}), ElementsAre("0010/20"));
    EXPECT_THAT(Codigos({.nomeDoFornecedor = "posto d'"}), ElementsAre("0010/20", "0002/20"));
    EXPECT_THAT(Codigos({.codigo = "/20", .empresa = 1}), ElementsAre("0002/20"));
    EXPECT_THAT(Codigos({.modalidade = "DISPENSA", .termo = "/"}), ElementsAre("0010/20", "0002/20"));
    EXPECT_THAT(Codigos({.termo = "00001/20"}), ElementsAre("0009/19"));
    EXPECT_THAT(Codigos({.todos = false, .ativoEm = test::Day(10, 5)}), ElementsAre("0002/20", "0009/19"));
    EXPECT_THAT(Codigos({.todos = false, .fimAte = test::Day(30, 4)}), ElementsAre("0010/20", "0009/19"));
    EXPECT_THAT(Codigos({.todos = false, .fimDe = test::Day(1, 7)}), ElementsAre("0002/20"));
    EXPECT_THAT(Codigos({.numero = "x' OR '1'='1"}), IsEmpty());
}

TEST(CodigoDoContrato, ZerosEAnoEmBranco) {
    const struct {
        const char* digitado;
        int digitos;
        const char* normalizado;
    } casos[] = {{"1/", 4, "0001/"}, {"12/5", 4, "0012/05"}, {"7/20", 5, "00007/20"}, {"/", 4, "/"}};
    for (const auto& [digitado, digitos, normalizado] : casos)
        EXPECT_EQ(NormalizaCodigo(digitado, digitos), normalizado) << digitado;
    EXPECT_THROW(NormalizaCodigo("a/20", 4), Error);
}

} // namespace
} // namespace sicom
