#include "tests/sicom/entrega.h"

namespace {

using test::Day;
using testing::ElementsAre;

class Identificacao : public test::EmptyBooksTest {
protected:
    Identificacao() {
        Execute("UPDATE CADCLI SET COD_MUNIC = 58");
        Execute("UPDATE TABEMPRESA SET CODAUDESP = 91, TIPO_TCE = 2, NOME = 'Órgão', CGC = '11.222.333/0001-81', "
                "LINK_PORTALTRANSP = 'https://portal.example' WHERE EMPRESA = 1");
        Execute("DELETE FROM RESPONSAVEIS");
    }
};

TEST_F(Identificacao, NamesTheBodyAndItsManagersOnTheMonthsLastDay) {
    Insert(
        "RESPONSAVEIS (EMPRESA, CODIGO, TIPO_RESP, CPF, NOME, CARGO, ENDERECO, BAIRRO, MUNICIPIO, ESTADO, CEP, DDDFONE, FONE, EMAIL, DATA_INICIO, DATA_FIM)",
        {{1, 1, "2 - Gestor", "123.456.789-09", "Ana", "Prefeita", "Rua A", "Centro", "Vila", "MS", "79000000", "67",
          "33334444", "a@b", Day(29, 2), Day(29, 2)}});
    Insert("RESPONSAVEIS (EMPRESA, CODIGO, TIPO_RESP, DATA_INICIO, DATA_FIM)",
           {{1, 2, "1 - Gestor/Ordenador Despesa", Day(1, 1), Day(28, 2)},
            {1, 3, "4 - Contador", Day(1, 1), Day(31, 12)},
            {1, 4, "1 - Gestor/Ordenador Despesa", Day(1, 11, 2019), Day(1, 3)}});

    const test::Entrega entrega = test::Mensal(*this, 1, 2, {"IDE", "ORGAO", "ISI"});
    EXPECT_EQ(entrega.Registros("IDE").at(0).linha, "10"
                                                    "0058"
                                                    "02"
                                                    "2020"
                                                    "02"
                                                    "15022021"
                                                    "000001");
    ASSERT_THAT(entrega.Tipos("ORGAO"), ElementsAre(10, 10));
    EXPECT_EQ(entrega.Registros("ORGAO")[0].Resumo(), "10"
                                                      "91"
                                                      "12345678909"
                                                      "01022020"
                                                      "29022020"
                                                      "Órgão 02"
                                                      "11222333000181"
                                                      "Ana Prefeita Rua A,0 Centro Vila MS"
                                                      "79000000"
                                                      "006733334444"
                                                      "a@b");
    ASSERT_THAT(entrega.Erros(), ElementsAre("M.ORGAO.0001"));
    EXPECT_EQ(entrega.Ocorrencias()[0].linha, 2);

    const test::Registro isi = entrega.Registros("ISI").at(0);
    EXPECT_EQ(isi.Texto(1, 24), "10"
                                "74820365000107"
                                "2"
                                "Aroeira");
    EXPECT_EQ(isi.Texto(519, 114).simplified(), "1000 1https://portal.example 111");
}

TEST_F(Identificacao, NoManagerIsAWarningAndNoPortalAnError) {
    Execute("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = NULL");
    const test::Entrega entrega = test::Mensal(*this, 1, 2, {"ORGAO", "ISI"});
    ASSERT_THAT(entrega.Erros(), ElementsAre("M.ORGAO.0002", "M.ISI.0001"));
    EXPECT_EQ(entrega.Ocorrencias()[0].tipo, sicom::TipoErro::Advertencia);
    EXPECT_EQ(entrega.Ocorrencias()[0].linha, 0);
    EXPECT_EQ(entrega.Arquivos()[0].situacao, sicom::Situacao::NenhumaInformacao);
}

} // namespace
