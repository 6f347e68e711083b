#include "tests/e2e/support/app_test.h"

#include <QTableView>

namespace {

using testing::Contains;
using testing::ElementsAre;

class GerarTXT : public test::AppTest<test::Books::Small> {
protected:
    void AbreMarco() {
        Start();
        Click("Gerar TXT");
        Select("Tipo de Arquivos", "BALANCETES");
        Select("Mês de Referência", "03 - MARÇO");
        Type("Empresa", "1");
        Type("Caminho de Geração dos Arquivos", Output());
    }
};

TEST_F(GerarTXT, AsksForEachMissingChoiceAndThenDeliversTheMonth) {
    Start();
    Click("Gerar TXT");
    Click("Confirmar");
    Select("Tipo de Arquivos", "BALANCETES");
    Click("Confirmar");
    Select("Mês de Referência", "03 - MARÇO");
    Click("Confirmar");
    Type("1");
    Click("Confirmar");
    Type(Output("nada"));
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Informe o \"Tipo de Geração\"!", "Informe o \"Mês de Referência\"!!!",
                                            "Informe a Entidade!!!", "Informe o caminho de Geração dos Arquivos!!!",
                                            "Caminho selecionado não é válido!!!"));

    Type("Caminho de Geração dos Arquivos", Output());
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), Contains("Arquivos gerados com Sucesso!!!"));
    Screenshot("gerar_txt");
    const QStringList lista = RowsOf(Find<QTableView>());
    EXPECT_EQ(lista.size() + 1, QDir(Output()).entryList(QDir::Files).size());
    EXPECT_EQ(lista.value(0), "IDE.TXT|1|15/01/2021|0,029 Kb|");
}

TEST_F(GerarTXT, ARunWithErrorsEndsOnTheLog) {
    Execute("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = NULL");
    AbreMarco();
    Click("Arquivos a serem Gerados");
    Click("Desmarcar Todos");
    Click("ISI");
    Screenshot("gerar_txt_arquivos");
    Click("Confirmar");

    EXPECT_THAT(TakeMessages(), ElementsAre("Arquivos gerados com Erro!!!"));
    EXPECT_THAT(RowsOf(Find<QTableView>()),
                ElementsAre("M.ISI.0001|Link Portal Transparência inválido|ISI0320.txt|1|E"));
    EXPECT_THAT(QDir(Output()).entryList(QDir::Files), ElementsAre("ISI0320.txt", "TCEMS_MENSAL_1_03.zip"));
    Screenshot("gerar_txt_erros");
}

TEST_F(GerarTXT, AUserWithoutRightsIsWarnedAndRefused) {
    partida.argumentos = {"sicom"};
    AbreMarco();
    Select("Tipo de Arquivos", "PPA - LDO - LOA");
    Screenshot("gerar_txt_anual");
    EXPECT_FALSE(IsShown("Arquivos a serem Gerados"));
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre(test::HasText("sem permissão para gerar os arquivos da entidade 1")));
    EXPECT_TRUE(QDir(Output()).isEmpty());
}

TEST_F(GerarTXT, OnlyTheExerciseOfItsLayoutsOpensIt) {
    Execute("UPDATE CADCLI SET MEXER = '2019'");
    Start();
    Click("Gerar TXT");
    EXPECT_THAT(TakeMessages(), ElementsAre("Exercício inválido para a geração!"));
}

} // namespace
