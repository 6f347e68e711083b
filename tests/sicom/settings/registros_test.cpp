#include "sicom/settings/registros/registros.h"

#include "tests/support/suite.h"

namespace sicom {
namespace {

class Registros : public test::EmptyBooksTest {
protected:
    // The field and message of the refusal, or nothing when the row passes.
    static QString Recusa(const Cadastro& cadastro, const Row& linha, std::optional<int> alterada = {}) {
        try {
            cadastro.Confere(linha, alterada);
            return {};
        } catch (const CampoRecusado& recusa) {
            return recusa.Campo() + ": " + recusa.Message();
        }
    }
};

// DIC writes every amount in 13 characters, sign and comma included: what does not fit there is refused as typed.
TEST_F(Registros, OMovimentoQueNaoCabeNoArquivoERecusado) {
    CadastroDeMovimentosDaDivida movimentos(Dm());
    movimentos.Recarrega();
    const struct {
        Currency valor;
        const char* recusa;
    } casos[] = {
        {9'999'999'999.99_brl, ""},
        {-999'999'999.99_brl, ""},
        {10'000'000'000_brl,
         "VLRDETALHE: O valor 10.000.000.000,00 do campo \"Valor\" não cabe no arquivo DIC do TCE!!!"},
        {-999'999'999'999.99_brl,
         "VLRDETALHE: O valor -999.999.999.999,99 do campo \"Valor\" não cabe no arquivo DIC do TCE!!!"},
    };
    for (const auto& [valor, recusa] : casos) {
        const Row linha = movimentos.Linhas().Rows().NewRow(
            {{"CODDIC", 1}, {"MESREF", "03"}, {"TPDETALHE", "01"}, {"VLRDETALHE", valor}});
        EXPECT_EQ(Recusa(movimentos, linha), recusa) << recusa;
    }
}

TEST_F(Registros, ADividaEOComplementoRecusamOQueNaoCabe) {
    CadastroDeDividas dividas(Dm());
    dividas.Recarrega();
    Row divida = dividas.Linhas().Rows()[0];
    EXPECT_EQ(Recusa(dividas, divida), "");
    divida.Set("VLSALDOANT", 12'345'678'901_brl);
    EXPECT_EQ(Recusa(dividas, divida), "VLSALDOANT: O valor 12.345.678.901,00 do campo \"Saldo Exercício Anterior\" "
                                       "não cabe no arquivo DIC do TCE!!!");
    divida.Set("VLSALDOANT", 0_brl);
    divida.Set("LEI", 12345);
    EXPECT_EQ(Recusa(dividas, divida), "LEI: O valor 12345 do campo \"Lei\" não cabe no arquivo DIC do TCE!!!");

    CadastroDeComplementoLRF complementos(Dm());
    complementos.Recarrega();
    Row complemento = complementos.Linhas().Rows().NewRow(
        {{"EMPRESA", 2}, {"PODER", "01"}, {"ORGAO", "01"}, {"UNIDADE", "01"}, {"MESREF", "05"}});
    for (const char* campo :
         {"VLCONCGARANTIA", "VLRECPRIVAT", "VLINCCONTRIB", "VLINCCONCINST", "VLINSCRPNINCCONTR", "VLINSCRPNINCINST"})
        complemento.Set(campo, 0_brl);
    EXPECT_EQ(Recusa(complementos, complemento), "");
    complemento.Set("VLINCCONCINST", -1'000'000'000_brl);
    EXPECT_EQ(Recusa(complementos, complemento), "VLINCCONCINST: O valor -1.000.000.000,00 do campo "
                                                 "\"Lqd.Incentivo Inst.Finan.\" não cabe no arquivo DCL do TCE!!!");
}

// A second row of the same entity, unit and month is refused before the database sees it; a row altered without
// touching its key is not its own duplicate.
TEST_F(Registros, OComplementoRepetidoERecusadoAntesDeGravar) {
    Insert("TCMGO_DCL (EMPRESA, PODER, ORGAO, UNIDADE, MESREF, VLCONCGARANTIA, VLRECPRIVAT, VLINCCONTRIB, "
           "VLINCCONCINST, VLINSCRPNINCCONTR, VLINSCRPNINCINST)",
           {{2, "01", "01", "01", "04", 0, 0, 0, 0, 0, 0}, {2, "01", "01", "01", "05", 0, 0, 0, 0, 0, 0}});
    CadastroDeComplementoLRF complementos(Dm());
    complementos.Recarrega();
    const std::optional<int> abril = complementos.Linhas().Rows().Locate({{"EMPRESA", 2}, {"MESREF", "04"}});
    const std::optional<int> maio = complementos.Linhas().Rows().Locate({{"EMPRESA", 2}, {"MESREF", "05"}});
    ASSERT_TRUE(abril && maio);
    const QString repetida = "EMPRESA: Já existe um registro desta Entidade, Unidade Executora e Mês Referência!!!";

    Row nova = complementos.Linhas().Rows()[*abril];
    EXPECT_EQ(Recusa(complementos, nova), repetida);
    nova.Set("VLRECPRIVAT", 10_brl);
    EXPECT_EQ(Recusa(complementos, nova, abril), "");
    nova.Set("MESREF", "06");
    EXPECT_EQ(Recusa(complementos, nova), "");
    nova.Set("MESREF", "05");
    EXPECT_EQ(Recusa(complementos, nova, abril), repetida);
}

} // namespace
} // namespace sicom
