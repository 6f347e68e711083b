#include "sicom/settings/contratos/config_contratos.h"
#include "sicom/settings/contratos/ui/frm_contrato_dt_envio.h"
#include "tests/e2e/support/app_test.h"
#include "tests/support/raises.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

using testing::ElementsAre;

class Registros : public test::AppTest<test::Books::Empty> {
protected:
    // A new complement of entity 2, unit 01 01 01 and April, with a zero in the value boxes named.
    void DigitaComplemento(std::initializer_list<const char*> zerados) {
        Click("Inserir");
        Type("Entidade", "2");
        Type("Unidade Executora", "01");
        Press(Qt::Key_Tab);
        Type("01");
        Press(Qt::Key_Tab);
        Type("01");
        Select("Mês Referência", "04 - ABRIL");
        for (const char* valor : zerados)
            Type(valor, "0");
    }

    // Whether the focus is on the box of that caption, or on one of its boxes.
    bool Focado(const QString& legenda) {
        QWidget* caixa = Find(legenda);
        return caixa == QApplication::focusWidget() || caixa->isAncestorOf(QApplication::focusWidget());
    }
};

TEST_F(Registros, DividaMostraOSaldoERecusaNaOrdem) {
    Start();
    InNextDialog([&] {
        EXPECT_EQ(Find<QLabel>("Saldo Atual")->text(), "304.067,57");
        EXPECT_EQ(Find<QLabel>("Atualização")->text(), "2.318,77");
        Screenshot("registros_divida");
        Click("Inserir");
        EXPECT_EQ(Find<QLabel>("Saldo Atual")->text(), "0,00");
        Type("Entidade", "77");
        Press(Qt::Key_Tab);
        EXPECT_TRUE(Focado("Entidade"));
        Type("1");
        Click("Confirmar");
        Type("Unidade Executora", "02");
        Press(Qt::Key_Tab);
        Type("02");
        Press(Qt::Key_Tab);
        Type("09");
        Press(Qt::Key_Tab);
        EXPECT_TRUE(Focado("Unidade Executora"));
        Press(Qt::Key_Backspace);
        Press(Qt::Key_Backspace);
        Type("01");
        Type("Lei", "12");
        Type("Data da Lei", "03022020");
        Type("Credor", "99999");
        Press(Qt::Key_Tab);
        EXPECT_TRUE(Focado("Credor"));
        Type("Credor", "13");
        Click("Confirmar");
        Type("Descrição da Dívida", "Parcelamento do INSS");
        Click("Confirmar");
        Click("Sair (Esc)");
    });
    Click("Cadastro Dívida");

    EXPECT_THAT(TakeMessages(), ElementsAre("Entidade Inválida!!!", "Unidade Executora não informada!!!",
                                            "Unidade Executora Inválida!!!", "Credor Inválido!!!",
                                            "Descrição da Dívida não informado!!!", "Registro gravado com Sucesso!!!"));
    EXPECT_THAT(Lines("SELECT CODDIC, EMPRESA, LEI, DTLEI, VLSALDOANT FROM TCMGO_DIC ORDER BY CODDIC"),
                ElementsAre(test::HasText("1|1|1843|"), "2|1|12|03/02/2020|0"));
}

TEST_F(Registros, ComplementoAceitaZerosEMovimentoPedeUmaDividaQueExista) {
    Start();
    InNextDialog([&] {
        DigitaComplemento({"Sld. Atual Conc.Garantias", "Rec.Privatização", "Lqd.Incentivo Contrib.",
                           "Lqd.Incentivo Inst.Finan.", "RPNP. Incent.Contrib."});
        Click("Confirmar");
        Type("RPNP. Incent.Inst.Financ.", "1.234,5");
        Click("Confirmar");
        Screenshot("registros_complemento");
        Click("Sair (Esc)");
    });
    Click("Complemento LRF");
    EXPECT_THAT(TakeMessages(),
                ElementsAre("\"Valor Inscrito em Restos a Pagar Não Processados de Incentivo concedido por Instituição "
                            "Financeira\" não informado!!!",
                            "Registro gravado com Sucesso!!!"));
    EXPECT_THAT(Lines("SELECT EMPRESA, PODER, ORGAO, UNIDADE, MESREF, VLCONCGARANTIA, VLINSCRPNINCINST FROM TCMGO_DCL "
                      "WHERE EMPRESA = 2"),
                ElementsAre("2|01|01|01|04|0|1234,5"));

    // A debt that does not exist is refused as its box is left; a blank box waits for "Confirmar".
    InNextDialog([&] {
        Click("Inserir");
        Type("Dívida", "9");
        Press(Qt::Key_Tab);
        EXPECT_TRUE(Focado("Dívida"));
        Type("Dívida", "");
        Press(Qt::Key_Tab);
        Select("Mês Referência", "07 - JULHO");
        Select("Tipo Lançamento", "04 - Atualização");
        Type("Valor", "10,5");
        Click("Confirmar");
        EXPECT_TRUE(Focado("Dívida"));
        Type("1");
        Click("Confirmar");
        Click("Sair (Esc)");
    });
    Click("Movimentação da Dívida");
    EXPECT_THAT(TakeMessages(),
                ElementsAre("Dívida Inválida!!!", "Dívida não informada!!!", "Registro gravado com Sucesso!!!"));
    EXPECT_EQ(Scalar("SELECT VLRDETALHE FROM TCMGO_DIC_DETALHE WHERE MESREF = '07'"), 10.5_brl);
}

// What the file would refuse is refused on "Confirmar", naming the box; so is a second row of the same entity, unit
// and month, before the database sees it, and the list keeps only the stored rows. A unit's organ shows as stored.
TEST_F(Registros, RecusamOQueOArquivoRecusariaEOComplementoRepetido) {
    Insert("TCMGO_DCL (EMPRESA, PODER, ORGAO, UNIDADE, MESREF, VLCONCGARANTIA, VLRECPRIVAT, VLINCCONTRIB, "
           "VLINCCONCINST, VLINSCRPNINCCONTR, VLINSCRPNINCINST)",
           {{2, "01", "02", "01", "03", 0, 0, 0, 0, 0, 0}, {2, "01", "01", "01", "04", 0, 0, 0, 0, 0, 0}});
    Start();
    InNextDialog([&] {
        Click("Inserir");
        Type("Dívida", "1");
        Press(Qt::Key_Tab);
        Select("Mês Referência", "03 - MARÇO");
        Select("Tipo Lançamento", "01 - Amortização");
        Type("Valor", "-999999999999,99");
        Click("Confirmar");
        EXPECT_TRUE(Focado("Valor"));
        Click("Cancelar");
        Click("Sair (Esc)");
    });
    Click("Movimentação da Dívida");
    EXPECT_THAT(TakeMessages(),
                ElementsAre("O valor -999.999.999.999,99 do campo \"Valor\" não cabe no arquivo DIC do TCE!!!"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCMGO_DIC_DETALHE WHERE MESREF = '03' AND VLRDETALHE < -1000000000"), 0);

    InNextDialog([&] {
        auto* lista = Find<QTableView>();
        ClickCell(lista, 0, "Orgão");
        QStringList caixas;
        for (const QLineEdit* caixa : QApplication::activeModalWidget()->findChildren<QLineEdit*>())
            if (caixa->isVisible())
                caixas << caixa->displayText();
        EXPECT_TRUE(caixas.contains("02")) << caixas.join(" ").toStdString();
        EXPECT_FALSE(caixas.join("").contains(u'_')) << caixas.join(" ").toStdString();
        Screenshot("registros_complemento_orgao");

        const QStringList guardadas = RowsOf(lista);
        DigitaComplemento({"Sld. Atual Conc.Garantias", "Rec.Privatização", "Lqd.Incentivo Contrib.",
                           "Lqd.Incentivo Inst.Finan.", "RPNP. Incent.Contrib.", "RPNP. Incent.Inst.Financ."});
        Click("Confirmar");
        EXPECT_EQ(RowsOf(lista), guardadas);
        EXPECT_TRUE(Focado("Entidade"));
        Click("Cancelar");
        Click("Sair (Esc)");
    });
    Click("Complemento LRF");
    EXPECT_THAT(TakeMessages(),
                ElementsAre("Já existe um registro desta Entidade, Unidade Executora e Mês Referência!!!"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCMGO_DCL WHERE EMPRESA = 2"), 2);
}

} // namespace

namespace {

using ConfigContratos = test::AppTest<test::Books::Empty>;

TEST_F(ConfigContratos, UmCliqueEscolheOCodigoEConfirmarGrava) {
    Insert("CONTRATOS (CODIGO, ANO, EMPRESA, CONTRATONUM, OBJETO, DTASSI, VIGENF)",
           {{"0007/20", 2020, 1, "CT-7/2020", "Transporte escolar", test::Day(2, 3), test::Day(31, 12)},
            {"0008/20", 2020, 1, "CT-8/2020", "Combustível", test::Day(3, 3), test::Day(31, 12)}});
    const QString codigo = "0007/20";
    Start();
    Click("Config. de Contratos");
    // No entity is named until one is typed.
    EXPECT_FALSE(std::ranges::any_of(Janela().findChildren<QLabel*>(), [](const QLabel* rotulo) {
        return rotulo->isVisible() && rotulo->text() == u"???";
    }));
    // A number typed short, as the mask leaves it, finds the codes that end in it.
    Type("Codigo Contr.", "7");
    Click("Pesquisar");
    EXPECT_THAT(RowsOf(Find<QTableView>()), ElementsAre(test::HasText(codigo)));
    Type("Codigo Contr.", codigo.left(4) + codigo.mid(5, 2));
    Click("Pesquisar");
    auto* grade = Find<QTableView>();
    ASSERT_THAT(RowsOf(grade), ElementsAre(test::HasText(codigo)));
    ClickCell(grade, 0, "Enviar código");
    Screenshot("config_contratos");
    WillAnswer("Deseja salvar as alterações feitas?", "Sim");
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Alterações salvas com sucesso!"));
    EXPECT_EQ(Scalar("SELECT ENVIO_PADRAO_TCE FROM CONTRATOS WHERE CODIGO = :c", {{"c", codigo}}), "C");

    ClickCell(grade, 0, "Enviar detalhado");
    WillAnswer("Deseja cancelar as alterações feitas?", "Sim");
    Click("Cancelar");
    Click("Confirmar");
    EXPECT_EQ(Scalar("SELECT ENVIO_PADRAO_TCE FROM CONTRATOS WHERE CODIGO = :c", {{"c", codigo}}), "C");
}

// An entity typed shows its name, one that does not exist only clears it and still narrows the list (to nothing);
// the search lists the entities by name.
TEST_F(ConfigContratos, AEntidadeDigitadaOuPesquisadaFiltraOsContratos) {
    Insert("TABEMPRESA (EMPRESA, NOME)", {{8, "ABRIGO MUNICIPAL"}, {9, "ZOOLÓGICO MUNICIPAL"}});
    Insert("CONTRATOS (CODIGO, ANO, EMPRESA, CONTRATONUM, OBJETO, DTASSI, VIGENF)",
           {{"0907/20", 2020, 8, "CT-907/2020", "Vacinas", test::Day(2, 3), test::Day(31, 12)},
            {"0908/20", 2020, 9, "CT-908/2020", "Ração", test::Day(3, 3), test::Day(31, 12)}});
    Start();
    Click("Config. de Contratos");
    const auto nome = [&] { return Find<QLabel>("LbEmpresa")->text(); };
    Type("Empresa", "8");
    Press(Qt::Key_Tab);
    EXPECT_EQ(nome(), "ABRIGO MUNICIPAL");
    Type("Empresa", "77");
    Press(Qt::Key_Tab);
    EXPECT_EQ(nome(), "");
    Click("Pesquisar");
    EXPECT_TRUE(RowsOf(Find<QTableView>()).isEmpty());

    InNextDialog([&] {
        EXPECT_EQ(QApplication::activeModalWidget()->findChild<QLabel*>()->text(), "PESQUISA ENTIDADES");
        auto* grade = Find<QTableView>();
        const QStringList entidades = RowsOf(grade);
        ASSERT_GT(entidades.size(), 2);
        EXPECT_EQ(entidades.front(), "8|ABRIGO MUNICIPAL");
        EXPECT_EQ(entidades.back(), "9|ZOOLÓGICO MUNICIPAL");
        grade->setCurrentIndex(grade->model()->index(entidades.size() - 1, 0));
        Click("Confirmar");
    });
    Click("Consulta tabela de Entidades");
    EXPECT_EQ(nome(), "ZOOLÓGICO MUNICIPAL");
    Click("Pesquisar");
    EXPECT_THAT(RowsOf(Find<QTableView>()), ElementsAre(test::HasText("0908/20")));
}

// The send date goes into the contract's row, pending with the screen's other changes; an empty date clears it.
TEST_F(ConfigContratos, ADataDeEnvioFicaPendenteAteConfirmar) {
    Insert("CONTRATOS (CODIGO, ANO, EMPRESA, CONTRATONUM, OBJETO, DTASSI, VIGENF, DTENVIO_TCE)",
           {{"0907/20", 2020, 1, "CT-907/2020", "Vacinas", test::Day(2, 3), test::Day(31, 12), test::Day(4, 5)}});
    Start();
    sicom::ConfiguracaoDeContratos contratos(Dm());
    const Table& linhas = contratos.Linhas().Rows();
    const int linha = static_cast<int>(linhas.Find({{"CODIGO", "0907/20"}}) - &linhas[0]);
    const auto enviada = [&] { return Scalar("SELECT DTENVIO_TCE FROM CONTRATOS WHERE CODIGO = '0907/20'"); };
    const struct {
        QString digitada;
        Value gravada;
    } casos[] = {{"15062020", test::Day(15, 6)}, {"", {}}};
    for (const auto& [digitada, gravada] : casos) {
        InNextDialog([&] {
            EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Data de Envio para o SICOM");
            QStringList mostrados;
            for (const QLabel* rotulo : QApplication::activeModalWidget()->findChildren<QLabel*>())
                mostrados << rotulo->text();
            EXPECT_THAT(mostrados, testing::IsSupersetOf({"0907/20", "CT-907/2020", "02/03/2020"}));
            Screenshot("contrato_dt_envio");
            Type("Dt.Envio TCE:", digitada);
            Click("Confirmar");
        });
        sicom::TFrmContratoDtEnvio(contratos.Linhas(), linha, &Janela()).exec();
        EXPECT_TRUE(contratos.Linhas().HasChanges());
        contratos.Confirma();
        EXPECT_EQ(enviada(), gravada) << digitada.toStdString();
    }

    // A date of another year would send the contract in none of the year's files: refused, and kept to be mended.
    contratos.Linhas().Set(linha, "DTENVIO_TCE", test::Day(15, 6, 2021));
    EXPECT_THAT([&] { contratos.Confirma(); }, test::Raises("\"Data Envio TCE\" do contrato 0907/20 deve ser do "
                                                            "exercício de 2020!!!"));
    EXPECT_TRUE(contratos.Linhas().HasChanges());
    EXPECT_EQ(enviada(), Value());
    contratos.Linhas().UndoAll();

    InNextDialog([&] {
        Type("Dt.Envio TCE:", "01012020");
        Click("Cancelar");
    });
    sicom::TFrmContratoDtEnvio(contratos.Linhas(), linha, &Janela()).exec();
    EXPECT_FALSE(contratos.Linhas().HasChanges());
    EXPECT_EQ(enviada(), Value());
}

} // namespace
