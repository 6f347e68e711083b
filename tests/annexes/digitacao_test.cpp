#include "annexes/prestacao/digitacao.h"

#include "annexes/prestacao/contribuicoes.h"
#include "annexes/prestacao/subanexos.h"
#include "tests/annexes/support.h"

namespace annexes {
namespace {

using namespace annexes::test;

TEST(Digitacao, TheTypedItemsHaveTheirFormsAndMonthsKeepTwoDigits) {
    for (int item : {6, 7, 21, 22, 26, 27, 28, 29, 30, 31})
        EXPECT_NE(FormularioDoItem(item), nullptr) << item;
    EXPECT_EQ(FormularioDoItem(6)->campos.size(), 34u);
    EXPECT_EQ(FormularioDoItem(7)->grade[5].caption, "Pago Patronal (Edu)");
    for (int item : {0, 25})
        EXPECT_EQ(FormularioDoItem(item), nullptr) << item;
    EXPECT_EQ(MesComDoisDigitos("3"), "03");
    EXPECT_EQ(MesComDoisDigitos("12"), "12");
    EXPECT_EQ(MesComDoisDigitos(" "), "");
}

// Each list shows its columns in the order and under the titles that the users know, and the fields are captioned
// apart from the titles where the two differ.
TEST(Digitacao, TheListsAndFieldsCarryTheirOwnTitles) {
    const auto titulos = [](int item) {
        QStringList titulos;
        for (const TableColumn& coluna : FormularioDoItem(item)->grade)
            titulos << coluna.field + "=" + coluna.caption.value_or(coluna.field);
        return titulos.join(' ');
    };
    const auto legenda = [](int item, const char* campo) {
        for (const CampoDigitado& digitado : FormularioDoItem(item)->campos) {
            if (QString(digitado.campo) == campo)
                return QString(digitado.legenda);
        }
        return QString();
    };
    EXPECT_EQ(titulos(27), "ENTIDADE=Entidade MES=Mês ANO=Ano PROCESSO=Processo PROCESSO_TCE=Processo TCE/MT");
    EXPECT_EQ(legenda(27, "PROCESSO_TCE"), "Processo TCE");
    EXPECT_TRUE(titulos(29).startsWith("MES=Mês ENTIDADE=Ent. ANO=Ano VL_PROV=Proventos e Pensões")) << titulos(29);
    EXPECT_EQ(legenda(29, "VL_PROV"), "Prov./Pensões");
    EXPECT_EQ(FormularioDoItem(28)->grade.size(), 15u);
    EXPECT_EQ(FormularioDoItem(28)->grade[3].caption, "Contrib. Serv. Prefeitura");
    EXPECT_EQ(legenda(28, "VALOR_SERV_PRF"), "Contrib. Servidores da Prefeitura");
}

class Digitados : public ::test::SmallBooksTest {
protected:
    // The message of the first check that the row fails, or nothing.
    QString Recusa(int item, const NamedValues& valores) {
        CadastroDigitado cadastro(Dm(), *FormularioDoItem(item));
        cadastro.Recarrega();
        const int linha = cadastro.Linhas().Append(cadastro.Novo());
        cadastro.Linhas().Set(linha, valores);
        try {
            cadastro.Valida(cadastro.Linhas().Rows()[linha]);
        } catch (const CampoRecusado& recusa) {
            return recusa.Campo() + ": " + recusa.Message();
        }
        return {};
    }
};

// The checks come in each form's order, each with its own message.
TEST_F(Digitados, ChecksComeInTheFormsOrder) {
    EXPECT_EQ(Recusa(21, {}), "ENTIDADE: Campo Entidade Obrigatório!");
    EXPECT_EQ(Recusa(21, {{"ENTIDADE", 1}, {"LEI", "  "}}), "LEI: Campo Lei Obrigatório!");
    EXPECT_EQ(Recusa(21, {{"ENTIDADE", 1}, {"LEI", "12"}}), "DATA: Campo Data da Lei Obrigatório!");
    EXPECT_EQ(
        Recusa(22, {{"ENTIDADE", 1}, {"LEI", "12"}, {"DATA", QDate(2020, 3, 1)}, {"VIGENCIA", QDate(2021, 1, 1)}}),
        "EMPRESA: Campo Entidade Obrigatório!");
    EXPECT_EQ(Recusa(27, {{"ENTIDADE", 1}}), "MES: Campo Mês Obrigatório!");
    EXPECT_EQ(
        Recusa(27, {{"MES", "03"}, {"ENTIDADE", 1}, {"PROCESSO", "1"}, {"PERIODO", "2019"}, {"RESPONSAVEL", "Ana"}}),
        "CPF: Campo CPF do Responsável Obrigatório!");
    EXPECT_EQ(Recusa(30, {{"MES", "03"}, {"ENTIDADE", 1}}), "");
}

// A typed row is stored with the database's code, or with the next one where the table numbers nothing, and then
// prints; a month-based one carries the exercise.
TEST_F(Digitados, ATypedRowIsNumberedStoredAndPrinted) {
    CadastroDigitado beneficios(Dm(), *FormularioDoItem(21));
    beneficios.Recarrega();
    const int nova = beneficios.Linhas().Append(beneficios.Novo());
    beneficios.Linhas().Set(nova, {{"ENTIDADE", 1},
                                   {"LEI", "1.234"},
                                   {"DATA", QDate(2020, 3, 2)},
                                   {"VIGENCIA", QDate(2025, 12, 31)},
                                   {"SEGMENTO", "Indústria \"têxtil\" & afins"},
                                   {"VALOR", 1500_brl},
                                   {"TIPOBENEFICIO", "Isenção"},
                                   {"FINALIDADE", "Empregos"}});
    const std::optional<Row> gravada = beneficios.Grava(nova);
    ASSERT_TRUE(gravada);
    EXPECT_GT(gravada->Int("CODIGO"), 0);
    const Table impresso = CarregaSubanexo(Dm(), ContextoDe(Dm(), EscolhasDoMes(3, 1)), Subanexo::XXIV);
    ASSERT_EQ(impresso.RowCount(), 1);
    EXPECT_EQ(impresso[0].Text("SEGMENTO"), "Indústria \"têxtil\" & afins");

    Execute("INSERT INTO TCEMS_ANX_XXXI (CODIGO, ENTIDADE, MES, ANO) VALUES (41, 3, '01', '2020')");
    CadastroDigitado origens(Dm(), *FormularioDoItem(28));
    origens.Recarrega();
    const int outra = origens.Linhas().Append(origens.Novo());
    origens.Linhas().Set(outra, {{"ENTIDADE", 3}, {"MES", "03"}, {"VALOR_TOTAL", 10_brl}});
    const std::optional<Row> origem = origens.Grava(outra);
    ASSERT_TRUE(origem);
    EXPECT_EQ(origem->Int("CODIGO"), 42);
    EXPECT_EQ(origem->Text("ANO"), "2020");
}

// The pension lists show each entity's year month by month, a month typed after the later ones among them.
TEST_F(Digitados, ThePensionListsFollowEntityYearAndMonth) {
    for (const char* tabela : {"TCEMT_ANX_VII", "TCEMT_ANX_VIII"}) {
        Execute(QString("DELETE FROM %1").arg(tabela));
        // Codes in typing order: October to December of entity 2, then September, then entity 1's January.
        Insert(QString("%1 (CODIGO, ENTIDADE, MES, ANO)").arg(tabela), {{1, 2, "10", "2020"},
                                                                        {2, 2, "11", "2020"},
                                                                        {3, 2, "12", "2020"},
                                                                        {4, 2, "09", "2020"},
                                                                        {5, 1, "01", "2020"},
                                                                        {6, 2, "01", "2019"}});
    }
    for (int item : {6, 7}) {
        CadastroDigitado cadastro(Dm(), *FormularioDoItem(item));
        cadastro.Recarrega();
        QStringList ordem;
        for (const Row& linha : cadastro.Linhas().Rows())
            ordem << QString("%1/%2/%3").arg(linha.Text("ENTIDADE"), linha.Text("ANO"), linha.Text("MES"));
        EXPECT_EQ(ordem.join(' '), "1/2020/01 2/2019/01 2/2020/09 2/2020/10 2/2020/11 2/2020/12") << item;
    }
    // The other typed lists keep the order of their codes.
    Execute("DELETE FROM TCEMT_ANX_XXX");
    Insert("TCEMT_ANX_XXX (CODIGO, ENTIDADE, MES, ANO)", {{7, 1, "02", "2020"}, {8, 1, "01", "2020"}});
    CadastroDigitado auditorias(Dm(), *FormularioDoItem(27));
    auditorias.Recarrega();
    ASSERT_EQ(auditorias.Linhas().Rows().RowCount(), 2);
    EXPECT_EQ(auditorias.Linhas().Rows()[0].Text("MES"), "02");
}

// A save or a deletion that the database refuses says so in the form's own words, and the list keeps what is stored.
TEST_F(Digitados, ARefusalSaysSoInTheFormsWords) {
    Execute("DELETE FROM TCEMT_ANX_XXIV"); // the list holds only the test's row
    Execute("CREATE EXCEPTION RECUSA_DE_TESTE 'recusado'");
    Execute("CREATE TRIGGER RECUSA_XXIV FOR TCEMT_ANX_XXIV BEFORE INSERT OR DELETE AS "
            "BEGIN IF (DELETING OR NEW.LEI = 'recusada') THEN EXCEPTION RECUSA_DE_TESTE; END");
    Execute("INSERT INTO TCEMT_ANX_XXIV (CODIGO, ENTIDADE, LEI) VALUES (71, 1, 'guardada')");
    CadastroDigitado beneficios(Dm(), *FormularioDoItem(21));
    beneficios.Recarrega();
    const int nova = beneficios.Linhas().Append(beneficios.Novo());
    beneficios.Linhas().Set(nova, {{"ENTIDADE", 1}, {"LEI", "recusada"}, {"DATA", QDate(2020, 3, 2)}});
    EXPECT_FALSE(beneficios.Grava(nova));
    EXPECT_EQ(messages.Shown().back(), "Erro ao Gravar o Registro!");

    beneficios.Recarrega();
    messages.WillAnswer("Deseja realmente Excluir", true);
    EXPECT_FALSE(beneficios.Exclui(beneficios.Linhas().Rows().Locate({{"CODIGO", 71}})));
    EXPECT_EQ(messages.Shown().back(), "Erro ao Excluir o Registro!");
    EXPECT_EQ(Lines("SELECT LEI FROM TCEMT_ANX_XXIV"), QStringList{"guardada"});
}

// The accounts of each group are kept for the exercise; the help tells the general scheme's own class.
TEST_F(Digitados, ThePensionConfigurationKeepsAnAccountForAGroup) {
    for (bool proprio : {true, false}) {
        CadastroDeConfiguracao configuracao(Dm(), proprio);
        configuracao.Recarrega();
        const int antes = configuracao.Linhas().Rows().RowCount();
        const int nova = configuracao.Linhas().Append(configuracao.Novo());
        try {
            configuracao.Valida(configuracao.Linhas().Rows()[nova]);
            ADD_FAILURE() << "an empty row passed";
        } catch (const CampoRecusado& recusa) {
            EXPECT_EQ(recusa.Message(), "Informe a Entidade para Gravação !");
        }
        configuracao.Linhas().Set(nova, {{"EMPRESA", 4}, {"TIPO", 2}, {"FICHA", 9777}});
        ASSERT_TRUE(configuracao.Grava(nova));
        EXPECT_EQ(configuracao.Linhas().Rows().RowCount(), antes + 1);
    }
    EXPECT_EQ(Lines("SELECT EXERCICIO || '|' || TIPO FROM TCEMT_ANX_VIII_CONFIG WHERE FICHA = 9777"),
              QStringList{"2020|2"});
    // The search for the account offers the entity's extra-budget accounts, 9000 to 9999, and none outside them.
    Insert("EXTRA (EMPRESA, EXTRA, DESCRICAO)",
           {{4, 8999, "Abaixo"}, {4, 9000, "Primeira"}, {4, 9999, "Última"}, {4, 10000, "Acima"}});
    QStringList contas;
    for (const Row& conta : FichasExtras(Dm(), 4)) {
        EXPECT_EQ(conta.Int("EMPRESA"), 4);
        contas << conta.Text("DESCRICAO");
    }
    EXPECT_TRUE(contas.contains("Primeira") && contas.contains("Última")) << contas.join('|').toStdString();
    EXPECT_FALSE(contas.contains("Abaixo") || contas.contains("Acima")) << contas.join('|').toStdString();
    EXPECT_TRUE(CriteriosDoPreenchimento(false).contains("1. Categoria da Despesa 3.1.90.13;"));
    EXPECT_FALSE(CriteriosDoPreenchimento(true).contains("1. Categoria da Despesa 3.1.90.13;"));
    EXPECT_EQ(CriteriosDoPreenchimento(false).size(), CriteriosDoPreenchimento(true).size() + 2);
}

} // namespace
} // namespace annexes
