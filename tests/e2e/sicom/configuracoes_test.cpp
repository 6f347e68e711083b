#include "tests/e2e/support/app_test.h"
#include "tests/sicom/entrega.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>

namespace {

using test::HasText;
using testing::ElementsAre;

class Configuracoes : public test::AppTest<test::Books::Small> {
protected:
    // Each file of a folder, by name, with its bytes.
    static std::map<QString, QByteArray> Arquivos(const QString& pasta) {
        std::map<QString, QByteArray> arquivos;
        for (const QString& nome : QDir(pasta).entryList(QDir::Files)) {
            QFile arquivo(QDir(pasta).filePath(nome));
            EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
            arquivos[nome] = arquivo.readAll();
        }
        return arquivos;
    }

    static void Esvazia(const QString& pasta) {
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
    }

    int LinhaDe(QTableView* grade, const QString& inicio) {
        const QStringList linhas = RowsOf(grade);
        for (int linha = 0; linha < linhas.size(); ++linha) {
            if (linhas[linha].startsWith(inicio))
                return linha;
        }
        throw std::runtime_error("no such row");
    }
};

// Without the court's codes of an entity, a unit and a deduction the annual delivery stops; once they are set again on
// the screen it is the same as before, byte for byte.
TEST_F(Configuracoes, OsCodigosDadosNaTelaDesimpedemAEntrega) {
    const test::Entrega antes = test::Anual(*this);
    ASSERT_EQ(antes.Desfecho(), sicom::Desfecho::ComSucesso);
    const auto arquivosAntes = Arquivos(Output());
    Esvazia(Output());

    const QString unidade = Scalar("SELECT FIRST 1 CODLO FROM TABUNIDADE WHERE CODAUDESP = 1").Text();
    const int ficha = Scalar("SELECT MIN(FICHA) FROM RECORC_DEDUCOES").Int();
    const QString referencia = Scalar("SELECT CODRE_REF FROM RECORC_DEDUCOES WHERE FICHA = :f", {{"f", ficha}}).Text();
    const QString deducao = Scalar("SELECT COD_TCE FROM RECORC_DEDUCOES WHERE FICHA = :f", {{"f", ficha}}).Text();
    const QString nomeDaDeducao =
        PcaspDb()
            .Scalar("SELECT DESCRICAO FROM TABRECEITA_DEPARA WHERE CODRE = :c", {{"c", QString(deducao).remove('.')}})
            .Text();
    ASSERT_FALSE(nomeDaDeducao.isEmpty()) << deducao.toStdString();
    Execute("UPDATE TABEMPRESA SET CODAUDESP = NULL, TIPO_TCE = NULL WHERE EMPRESA = 2");
    Execute("UPDATE TABUNIDADE SET CODAUDESP = NULL WHERE CODLO = :u", {{"u", unidade}});
    Execute("UPDATE RECORC_DEDUCOES SET COD_TCE = NULL WHERE FICHA = :f", {{"f", ficha}});
    const test::Entrega impedida = test::Anual(*this);
    EXPECT_THAT(impedida.Erros(), testing::IsSupersetOf({"I.0001", "I.0003", "I.0004"}));
    Esvazia(Output());

    Start();
    Click("Configurações");
    auto* entidades = Find<QTableView>("Unidades Gestoras");
    ClickCell(entidades, LinhaDe(entidades, "2|"), "Cod.TCE (F3)");
    InNextDialog([&] {
        auto* orgaos = Find<QTableView>();
        orgaos->setCurrentIndex(orgaos->model()->index(LinhaDe(orgaos, "2|"), 0));
        Screenshot("configuracoes_orgaos");
        Click("Confirmar");
    });
    Press(Qt::Key_F3);

    ClickCell(entidades, LinhaDe(entidades, "1|"), "UG");
    auto* unidades = Find<QTableView>("Unidades Executoras");
    ClickCell(unidades, LinhaDe(unidades, unidade + "|"), "Cod.TCE");
    Type("1");
    Press(Qt::Key_Return);
    Screenshot("configuracoes_geral");

    Click("Receita de Dedução");
    auto* deducoes = Find<QTableView>("Receitas de Dedução");
    ClickCell(deducoes, LinhaDe(deducoes, referencia + "|"), "Código TCE (F2)");
    InNextDialog([&] {
        EXPECT_TRUE(QApplication::activeModalWidget()->windowTitle().startsWith("SICOM 2020 ("));
        EXPECT_TRUE(IsShown("RECEITAS FUNDEB TCE/MS"));
        Type("Código", deducao.left(5));
        Type("Descrição", nomeDaDeducao.section(' ', -1).toLower());
        Press(Qt::Key_Return);
        Screenshot("configuracoes_deducao_pesquisa");
        const QStringList achadas = RowsOf(Find<QTableView>());
        EXPECT_FALSE(achadas.isEmpty());
        for (const QString& achada : achadas)
            EXPECT_TRUE(achada.startsWith(deducao.left(5))) << achada.toStdString();
        Type("Código", deducao);
        Click("Filtrar");
        Click("Confirmar");
    });
    Press(Qt::Key_F2);
    Screenshot("configuracoes_deducoes");

    EXPECT_THAT(Lines("SELECT CODAUDESP, TIPO_TCE FROM TABEMPRESA WHERE EMPRESA = 2"), ElementsAre("2|2"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RECORC_DEDUCOES WHERE COD_TCE IS NULL"), 0);
    EXPECT_EQ(Scalar("SELECT CODAUDESP FROM TABUNIDADE WHERE CODLO = :u", {{"u", unidade}}), 1);

    const test::Entrega depois = test::Anual(*this);
    EXPECT_EQ(depois.Desfecho(), sicom::Desfecho::ComSucesso);
    EXPECT_EQ(Arquivos(Output()), arquivosAntes);
}

} // namespace

namespace {

using Responsaveis = test::AppTest<test::Books::Empty>;

// A refused person keeps what was typed; a saved one is offered to the other entities, and only then.
TEST_F(Responsaveis, RecusaNaOrdemEOfereceAReplicacaoDepoisDeGravar) {
    const QString cpf = Scalar("SELECT CPF FROM RESPONSAVEIS WHERE EMPRESA = 1 AND TIPO_RESP STARTING WITH '4'").Text();
    Start();
    Click("Configurações");
    Click("Responsáveis");
    Click("Inserir");
    Select("Tipo de Responsável", "4 - Contador");
    Type("Nome", "Maria d'Ávila");
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Campo \"CPF do Responsável\" Obrigatório!!!"));
    EXPECT_EQ(Find<QLineEdit>("Nome")->text(), "Maria d'Ávila");
    Screenshot("configuracoes_responsaveis");
    Click("Cancelar");

    Click("Listagem de Responsáveis");
    auto* lista = Find<QTableView>();
    ClickCell(lista, 0, "Nome do Responsável");
    Click("Alterar");
    Type("Cargo", "Contadora-Geral");
    WillAnswer("Deseja replicar os dados dessa tela para outras unidades", "Não");
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Registro gravado com Sucesso!!!"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RESPONSAVEIS WHERE CARGO = 'Contadora-Geral'"), 1);
    EXPECT_FALSE(cpf.isEmpty());
}

// Without last year's books the import says so at once, and asks nothing.
TEST_F(Responsaveis, AImportacaoSemOsLivrosDoAnoAnteriorDizAntesDePerguntar) {
    Execute("UPDATE CADCLI SET MEXER = '2019'");
    const QString anterior = Folder().Exercise(demo::kOpenYear - 1).file;
    QFile::remove(anterior);
    ASSERT_FALSE(QFile::exists(anterior));
    const QStringList antes = Lines("SELECT EMPRESA, CODIGO FROM RESPONSAVEIS ORDER BY 1, 2");
    Start();
    Click("Configurações");
    Click("Responsáveis");
    Click("Importar");
    EXPECT_THAT(TakeMessages(), ElementsAre(testing::AllOf(HasText("Base do Exercício Anterior não encontrada."),
                                                           HasText(QFileInfo(anterior).fileName()))));
    EXPECT_EQ(Lines("SELECT EMPRESA, CODIGO FROM RESPONSAVEIS ORDER BY 1, 2"), antes);
}

} // namespace

namespace {

using Extras = Configuracoes;

TEST_F(Extras, ConfiguraAsContasSemTipoEImportaDoAnoAnterior) {
    Execute("UPDATE EXTRA SET TIPO_TCE = NULL, SUBTIPO_TCE = NULL, SEQ_TCE = NULL WHERE BALCO_TCE LIKE '2188%'");
    Start();
    Click("Configurações");
    Click("Tipo de Extra-Orçamentária");
    Select("Unidade Gestora", "Prefeitura Municipal de Serra do Ipê");
    auto* extras = Find<QTableView>();
    EXPECT_TRUE(std::ranges::all_of(RowsOf(extras), [](const QString& linha) { return linha.startsWith("1|"); }));
    ClickCell(extras, LinhaDe(extras, "1|9107|"), "SubTipo (F3)");
    Press(Qt::Key_F3);
    Click("Configurar Automático");
    EXPECT_THAT(TakeMessages(), ElementsAre("Esta opção é permitida apenas para Extra com Plano de Contas 218810xx!!!",
                                            "Configuração Automática efetuada com sucesso!!!"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM EXTRA WHERE EMPRESA = 1 AND BALCO_TCE = '218810102' AND TIPO_TCE = 1 "
                     "AND SUBTIPO_TCE = 1 AND SEQ_TCE = '001'"),
              1);
    Screenshot("configuracoes_extras");

    InNextDialog([&] {
        Click("Selecionar todos");
        Click("Importar");
        Screenshot("configuracoes_extras_importa");
        Click("Cancelar");
    });
    Click("Importar do Exercício anterior");
    EXPECT_TRUE(TakeMessages().isEmpty());
    const int semTipo =
        Scalar("SELECT COUNT(*) FROM EXTRA WHERE TIPO_TCE IS NULL AND BALCO_TCE LIKE '2188%' AND EMPRESA <> 1").Int();
    EXPECT_GT(semTipo, 0);

    InNextDialog([&] {
        Click("Selecionar todos");
        Click("Importar");
        Click("Confirmar");
    });
    Click("Importar do Exercício anterior");
    EXPECT_THAT(TakeMessages(), ElementsAre("Configuração salva com sucesso!"));
    EXPECT_LT(
        Scalar("SELECT COUNT(*) FROM EXTRA WHERE TIPO_TCE IS NULL AND BALCO_TCE LIKE '2188%' AND EMPRESA <> 1").Int(),
        semTipo);
}

} // namespace

namespace {

using Fechamento = test::AppTest<test::Books::Small>;

// What is still being typed in a cell is written as the screen closes.
TEST_F(Fechamento, OQueSeDigitaNaCelulaNaoSePerdeAoFechar) {
    Start();
    Click("Configurações");
    Click("Empenhos Orçamentários");
    auto* empenhos = Find<QTableView>();
    const QStringList linhas = RowsOf(empenhos);
    ASSERT_FALSE(linhas.isEmpty());
    const QString empenho = linhas[0].section('|', 1, 1);
    const QString ficha = linhas[0].section('|', 2, 2);
    ClickCell(empenhos, 0, "Categoria TCE");
    Type("3319011");
    Screenshot("configuracoes_empenhos");
    Click("Restos à Pagar");
    Screenshot("configuracoes_restos");
    Click("Empenhos Orçamentários");
    ClickCell(empenhos, 1, "Categoria TCE");
    Type("3390300");
    Click("Sair (Esc)");
    EXPECT_EQ(Scalar("SELECT A.CATEC_ANT2 FROM DESPES A WHERE A.NEMPG = :n AND A.FICHA = :f ROWS 1",
                     {{"n", empenho.toInt()}, {"f", ficha.toInt()}}),
              "3.3.19.01.1");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DESPES WHERE CATEC_ANT2 = '3.3.90.30.0'"), 1);
}

// An "s" typed in "Encampação" stays, as the values that it asks for are typed one after the other.
TEST_F(Fechamento, AEncampacaoDigitadaFicaEnquantoPedeOsValores) {
    Execute("UPDATE DESPES SET ENCAMPACAO = NULL, VADEM_ENCAMPACAO = NULL, COD_TCE = NULL, CODUNI_MS = NULL");
    Start();
    Click("Configurações");
    Click("Restos à Pagar");
    auto* restos = Find<QTableView>();
    ASSERT_FALSE(RowsOf(restos).isEmpty());
    const QString empenho = RowsOf(restos)[0].section('|', 0, 0);
    const std::pair<const char*, const char*> digitados[] = {{"Empenho Encampado (S/N)", "s"},
                                                             {"Valor Encampado", "12,50"},
                                                             {"Cód.Orgão de Origem", "04"},
                                                             {"Cód.Unidade de Origem", "2"}};
    for (const auto& [coluna, valor] : digitados) {
        ClickCell(restos, 0, coluna);
        Type(valor);
        Press(Qt::Key_Tab);
    }
    Screenshot("configuracoes_restos_encampacao");
    EXPECT_THAT(TakeMessages(), ElementsAre("Informe o Valor da Encampação!!!", "Informe o Cód.Orgão de Origem!!!",
                                            "Informe o Cód.Unidade de Origem!!!"));
    EXPECT_THAT(Lines("SELECT ENCAMPACAO, VADEM_ENCAMPACAO, COD_TCE, CODUNI_MS FROM DESPES WHERE NEMPG = :n "
                      "AND ENCAMPACAO IS NOT NULL",
                      {{"n", empenho.toInt()}}),
                ElementsAre("S|12,5|04|2"));
    Click("Sair (Esc)");
}

// A row that its checks refuse, kept as typed, does not hold the screen: leaving asks what becomes of it. "Salvar"
// is refused again and stays; "Descartar" drops the typing and leaves.
TEST_F(Fechamento, UmaLinhaRecusadaSeSalvaOuDescartaAoSair) {
    Execute("UPDATE DESPES SET ENCAMPACAO = NULL, VADEM_ENCAMPACAO = NULL, COD_TCE = NULL, CODUNI_MS = NULL");
    Execute("UPDATE EXTRA SET SUBTIPO_TCE = NULL WHERE EXTRA = '9107'");
    const std::tuple<const char*, const char*, const char*, const char*, const char*> kPaginas[] = {
        {"Restos à Pagar", "Empenho Encampado (S/N)", "s", "Informe o Valor da Encampação!!!",
         "SELECT COUNT(*) FROM DESPES WHERE ENCAMPACAO IS NOT NULL"},
        {"Tipo de Extra-Orçamentária", "SubTipo (F3)", "1234",
         "O valor 1234 do campo \"SubTipo\" não cabe no arquivo EXT do TCE!!!",
         "SELECT COUNT(*) FROM EXTRA WHERE EXTRA = '9107' AND SUBTIPO_TCE IS NOT NULL"},
    };
    Start();
    for (const auto& [pagina, coluna, digitado, recusa, gravado] : kPaginas) {
        SCOPED_TRACE(pagina);
        Click("Configurações");
        Click(pagina);
        auto* grade = Find<QTableView>();
        ASSERT_FALSE(RowsOf(grade).isEmpty());
        const QStringList linhas = RowsOf(grade);
        const auto extra =
            std::ranges::find_if(linhas, [](const QString& texto) { return texto.startsWith("1|9107|"); });
        const int linha = std::string_view(pagina) == "Restos à Pagar" ? 0 : static_cast<int>(extra - linhas.begin());
        ClickCell(grade, linha, coluna);
        Type(digitado);
        Press(Qt::Key_Tab);
        EXPECT_THAT(TakeMessages(), ElementsAre(recusa));

        WillAnswer("Deseja salvar as alterações feitas?", "Salvar");
        Click("Sair (Esc)");
        EXPECT_THAT(TakeMessages(), ElementsAre(recusa));
        EXPECT_TRUE(IsShown("Sair (Esc)"));
        EXPECT_EQ(Scalar(gravado), 0);

        WillAnswer("Deseja salvar as alterações feitas?", "Descartar");
        Press(Qt::Key_Escape);
        EXPECT_TRUE(TakeMessages().isEmpty());
        EXPECT_FALSE(IsShown("Sair (Esc)"));
        EXPECT_EQ(Scalar(gravado), 0);
    }
}

} // namespace
