#include "platform/files/ini_file.h"
#include "tests/support/raises.h"
#include "tests/support/suite.h"
#include "verification/verificacoes_cadastro.h"

namespace verification {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The object for a client of another state and exercise, on the bare books.
class Verificacoes : public test::BareBooksTest {
protected:
    TVerificacoesCadastro Para(const QString& uf, int exercicio, bool planoPadrao = false) {
        Dm();
        Execute("UPDATE CADCLI SET EST = :uf, MEXER = :ano", {{"uf", uf}, {"ano", QString::number(exercicio)}});
        return TVerificacoesCadastro(Dm(), "1", planoPadrao);
    }
    void Configura(const QString& parametro, const QString& valor) {
        Execute("UPDATE OR INSERT INTO CONFIG_ZUVA (MODULO, PARAMETRO, VALOR) VALUES ('CONTAS', :p, :v)",
                {{"p", parametro}, {"v", valor}});
    }
};

TEST_F(Verificacoes, ReadsTheClientOnceAndKeepsOnlyTheSeedingRoutinesError) {
    Dm();
    Execute("UPDATE CADCLI SET EST = 'ms', MEXER = '2020', CGC = '01.234.567/0001-89', PCASP = 'S', CORR_EXTRA = 'C'");
    TVerificacoesCadastro cadastro(Dm(), "", true);
    Execute("UPDATE CADCLI SET EST = 'SP', MEXER = '2021'");
    EXPECT_EQ(cadastro.UF(), "MS");
    EXPECT_EQ(cadastro.Exercicio(), 2020);
    EXPECT_EQ(cadastro.CGC(), "01.234.567/0001-89");
    EXPECT_EQ(cadastro.PCASP(), "S");
    EXPECT_EQ(cadastro.CORR_EXTRA(), "C");
    EXPECT_FALSE(cadastro.VERIFICA_GRUPO_VINCULO("600"));
    EXPECT_EQ(cadastro.Erros(), "");
    cadastro.DefineErros("Erro :primeiro");
    cadastro.DefineErros("Erro :segundo");
    EXPECT_EQ(cadastro.Erros(), "Erro :segundo");
}

TEST_F(Verificacoes, TheOneCustomersSwitchComesFromASettingAndEndsIn2017) {
    EXPECT_FALSE(Para("MG", 2017).Videvudu_DurivuRazazOZ());
    IniFile ini(Folder().IniPath());
    ini.Set("ZUVA", "CGC_Videvudu_DurivuRazazOZ", "11.222.333/0001-44");
    ini.Save();
    Start();
    Execute("UPDATE CADCLI SET CGC = '11.222.333/0001-44'");
    const TVerificacoesCadastro mg2017 = Para("MG", 2017);
    EXPECT_TRUE(mg2017.Videvudu_DurivuRazazOZ());
    EXPECT_TRUE(mg2017.VALIDA_CODIGO_FR("7"));
    EXPECT_FALSE(mg2017.utilizaVinculoReceitaFonte());
    EXPECT_FALSE(Para("MG", 2018).Videvudu_DurivuRazazOZ());
    EXPECT_TRUE(Para("MG", 2018).utilizaVinculoReceitaFonte());
    Execute("UPDATE CADCLI SET CGC = '11.222.333/0001-45'");
    EXPECT_FALSE(Para("MG", 2017).VALIDA_CODIGO_FR("7"));
}

TEST_F(Verificacoes, ExtraBudgetSourcesOfSaoPaulo) {
    QString mensagem = "antiga";
    const TVerificacoesCadastro sp2020 = Para("SP", 2020);
    EXPECT_FALSE(sp2020.Existe_Fonte_Extra());
    EXPECT_EQ(sp2020.Retorna_Fonte_Extra("FONGRUPO"), "");
    EXPECT_TRUE(sp2020.Valida_Fonte_Orcam("", "19", "", "", "190", "000", "FICHA", mensagem));
    EXPECT_EQ(mensagem, "");

    const TVerificacoesCadastro sp2021 = Para("SP", 2021);
    EXPECT_EQ(sp2021.Retorna_Fonte_Extra("vingrupovincodigo"), "190000");
    EXPECT_EQ(sp2021.Retorna_Fonte_Extra("FONRO"), "");
    // Without the setting the control is off, but budget lines may still not carry the extra codes.
    EXPECT_TRUE(sp2021.Valida_Fonte_Extra("", "1", "", "", "100", "000", "FICHA", mensagem));
    EXPECT_FALSE(sp2021.Valida_Fonte_Orcam("", "19", "", "", "100", "000", "ficha", mensagem));
    EXPECT_EQ(mensagem, "Não é permitido cadastrar ficha orçamentária com Grupo da Fonte de Recurso Extra! \r"
                        "F.R.Grupo Extra: 19");
    EXPECT_FALSE(sp2021.Valida_Fonte_Orcam("", "1", "", "", "190", "000", "PAGAMENTO", mensagem));
    EXPECT_EQ(mensagem, "Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com "
                        "Grupo do Código de Aplicação Extra! \rC.A.Grupo Extra: 190");
    EXPECT_FALSE(sp2021.Valida_Fonte_Orcam("", "19", "", "", "", "", "OUTRO", mensagem));
    EXPECT_EQ(mensagem, "");
    EXPECT_TRUE(sp2021.Valida_Fonte_Orcam("", " 19", "", "", "", "", "FICHA", mensagem));

    for (const char* desligado : {"N", "s"}) {
        Configura("CONTROLE_EXTRA", desligado);
        EXPECT_FALSE(sp2021.Obriga_fonte_extra_tce()) << desligado;
        EXPECT_TRUE(sp2021.Fonte_Extra_Valida("FONGRUPO", "1")) << desligado;
    }
    Configura("CONTROLE_EXTRA", " S ");
    EXPECT_TRUE(sp2021.Valida_Fonte_Extra("9", "19", "9", "9", "190", "000", "FICHA", mensagem));
    EXPECT_FALSE(sp2021.Valida_Fonte_Extra("", "19", "", "", "100", "000", "FICHA", mensagem));
    EXPECT_EQ(mensagem, "Conforme parametrizado, nas fichas extras deve ser informado o Código de Aplicação Extra!\r"
                        "C.A.Grupo Extra: 190 e C.A.Código Extra: 000");
    EXPECT_FALSE(sp2021.Valida_Fonte_Extra("", "1", "", "", "190", "000", "RECEITA", mensagem));
    EXPECT_EQ(mensagem,
              "Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
              "Grupo da Fonte de Recurso Extra!\rF.R.Grupo Extra: 19");
    EXPECT_FALSE(sp2021.Valida_Fonte_Extra("", "1", "", "", "190", "000", "OUTRO", mensagem));
    EXPECT_EQ(mensagem, "");
}

TEST_F(Verificacoes, TheNationalListIsTheChecksOwn) {
    EXPECT_EQ(Para("MS", 2018).RETORNA_LISTA_FONTE_STN(), "");
    for (const auto& [ano, tamanho] : {std::pair(2019, 184), {2020, 130}, {2021, 142}}) {
        const TVerificacoesCadastro cadastro = Para("MS", ano);
        const QStringList lista = cadastro.RETORNA_LISTA_FONTE_STN().split(", ");
        EXPECT_EQ(lista.size(), tamanho);
        for (const QString& codigo : lista) {
            ASSERT_TRUE(codigo.startsWith('\'') && codigo.endsWith('\'')) << codigo.toStdString();
            EXPECT_TRUE(cadastro.VALIDA_FONTESTN(codigo.mid(1, codigo.size() - 2))) << codigo.toStdString();
        }
    }
    EXPECT_TRUE(Para("MS", 2020).RETORNA_LISTA_FONTE_STN().startsWith("'1.001.0000', '1.090.0000', '1.111.0000'"));
}

TEST_F(Verificacoes, CompositionsOfMaranhao) {
    EXPECT_THAT(Para("MA", 2017).Composicoes("MA"), IsEmpty());
    EXPECT_THAT(Para("MA", 2018).Composicoes("SP"), IsEmpty());
    for (const auto& [ano, tamanho] : {std::pair(2018, 56), {2019, 57}, {2020, 73}}) {
        const TVerificacoesCadastro cadastro = Para("MA", ano);
        const QStringList composicoes = cadastro.Composicoes("MA");
        EXPECT_EQ(composicoes.size(), tamanho) << ano;
        for (const QString& composicao : composicoes) {
            const QStringList partes = composicao.split('.');
            QString iduso = partes[0], grupo = partes[1], codigo = partes[2], detalhe = partes[3];
            EXPECT_TRUE(cadastro.Composicao_valida(iduso, grupo, codigo, detalhe)) << composicao.toStdString();
            EXPECT_TRUE(cadastro.VALIDA_IDUSO_FR(iduso) && cadastro.VALIDA_GRUPO_FR(grupo) &&
                        cadastro.VALIDA_CODIGO_FR(codigo) && cadastro.VALIDA_FONRO_FR(detalhe))
                << composicao.toStdString();
        }
    }
    QString iduso = "0", grupo = "1", codigo = "5", detalhe = "15";
    EXPECT_TRUE(Para("MA", 2019).Composicao_valida(iduso, grupo, codigo, detalhe));
    EXPECT_EQ(codigo, "05");
    EXPECT_EQ(detalhe, "000015");
    codigo = "5", detalhe = "15";
    EXPECT_FALSE(Para("MA", 2020).Composicao_valida(iduso, grupo, codigo, detalhe));
    codigo = "5", detalhe = "15";
    EXPECT_TRUE(Para("MA", 2021).Composicao_valida(iduso, grupo, codigo, detalhe));
    EXPECT_EQ(detalhe, "15");

    const QString texto = Para("MA", 2018).Composicao_valida_string("");
    EXPECT_EQ(texto.split('\r').size(), 12);
    EXPECT_TRUE(texto.startsWith("0.1.00.000000  0.1.01.000000  "));
    EXPECT_EQ(Para("SP", 2018).Composicao_valida_string(""), "");
}

TEST_F(Verificacoes, ApplicationCodesOfSaoPauloAndRioGrandeDoNorte) {
    const std::tuple<const char*, int, const char*, const char*, bool> casos[] = {
        {"SP", 2021, "190", "000", true},   {"SP", 2020, "190", "000", false}, {"SP", 2021, "261", "0001", true},
        {"SP", 2021, "261", "0003", false}, {"SP", 2021, "100", " ", false},   {"RN", 2020, "100", " ", false},
        {"MS", 2020, "100", " ", true},     {"RN", 2020, "410", "040", true},  {"RN", 2019, "410", "040", false},
        {"SP", 2021, "100", "005", true},   {"SP", 2020, "286", "001", false}, {"SP", 2021, "286", "001", true},
        {"SP", 2017, "301", "000", false},  {"SP", 2018, "301", "000", true},  {"RN", 2019, "560", "000", false},
        {"RN", 2021, "999", "123", true},
    };
    for (const auto& [uf, ano, grupo, codigo, aceito] : casos)
        EXPECT_EQ(Para(uf, ano).VALIDA_APLICACAO(grupo, codigo), aceito) << uf << ano << " " << grupo << "/" << codigo;
    EXPECT_THAT([&] { Para("SP", 2021).VALIDA_APLICACAO("100 ", "000"); }, test::Raises("'100 '"));
    EXPECT_FALSE(Para("MS", 2020).VALIDA_VINGRUPO("   "));
    EXPECT_TRUE(Para("MS", 2020).VALIDA_VINGRUPO("515"));
}

TEST_F(Verificacoes, PiauiCombinationsExplainWhatTheCourtAllows) {
    QString msg;
    const TVerificacoesCadastro pi2020 = Para("PI", 2020);
    EXPECT_TRUE(pi2020.VALIDA_COMPL_FONTE_SAGRES_PI("090", "1121", msg));
    EXPECT_FALSE(pi2020.VALIDA_COMPL_FONTE_SAGRES_PI("420", "1121", msg));
    EXPECT_EQ(msg, "Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o complemnto de fonte "
                   "\"1121\" seriam apenas as Fontes \"001, 090, 410, 930, 940, 990\"");
    EXPECT_FALSE(pi2020.VALIDA_COMPL_FONTE_SAGRES_PI("214", "2100", msg));
    EXPECT_TRUE(msg.endsWith("seriam apenas as Fontes "));
    EXPECT_TRUE(Para("PI", 2021).VALIDA_COMPL_FONTE_SAGRES_PI("214", "2100", msg));
    EXPECT_FALSE(pi2020.VALIDA_COMPL_FONTE_SAGRES_PI("410", "9999", msg));
    EXPECT_TRUE(msg.endsWith("\"410,420\""));
    EXPECT_TRUE(pi2020.VALIDA_COMPL_FONTE_SAGRES_PI("100", "9999", msg));
    EXPECT_TRUE(pi2020.VALIDA_COMPL_FONTE_SAGRES_PI("x", "", msg));
    EXPECT_FALSE(Para("PI", 2019).VALIDA_COMPL_FONTE_SAGRES_PI("1", "", msg));

    EXPECT_TRUE(Para("PI", 2019).VALIDA_VINGRUPO_SAGRES_PI("970", "000", msg));
    EXPECT_FALSE(pi2020.VALIDA_VINGRUPO_SAGRES_PI("970", "000", msg));
    EXPECT_FALSE(pi2020.VALIDA_VINGRUPO_SAGRES_PI("119", "215", msg));
    EXPECT_TRUE(msg.endsWith("seriam apenas os grupos de código de aplicação "));
    EXPECT_TRUE(Para("PI", 2021).VALIDA_VINGRUPO_SAGRES_PI("119", "215", msg));
    EXPECT_FALSE(Para("PI", 2019).VALIDA_VINGRUPO_SAGRES_PI("90", "130", msg));
    EXPECT_TRUE(msg.endsWith("\"100, 110, 115, 120, 135, 140, 150, 160, 170, 210,  310, 400\""));
    EXPECT_FALSE(pi2020.VALIDA_VINGRUPO_SAGRES_PI("1", " ", msg));
    EXPECT_EQ(msg, "Fonte de recurso \"1\" inválido para o SAGRES!");
    EXPECT_TRUE(Para("PI", 2017).VALIDA_VINGRUPO_SAGRES_PI("8", "230", msg));
    EXPECT_FALSE(Para("PI", 2017).VALIDA_VINGRUPO_SAGRES_PI("908", "230", msg));
    EXPECT_THAT([&] { pi2020.VALIDA_VINGRUPO_SAGRES_PI("1", "A", msg); }, test::Raises("'A'"));
    EXPECT_EQ(msg, "");
}

TEST_F(Verificacoes, LookUpsAndChoiceLists) {
    const TVerificacoesCadastro mg = Para("MG", 2020);
    EXPECT_EQ(mg.RetornaFoniduso_SICOMMG("5"), "4");
    EXPECT_EQ(mg.RetornaFongrupo_SICOMMG(" 45 "), "22");
    EXPECT_EQ(mg.RetornaFongrupo_SICOMMG("4"), "");
    EXPECT_EQ(mg.RetornaFoniduso_SICOMMG(" "), "");
    EXPECT_THAT([&] { mg.RetornaFoniduso_SICOMMG("X"); }, test::Raises("'X'"));

    EXPECT_THAT(mg.CarregaComboarea_OCA("10", "302", "V"), ElementsAre("1.1", "1.2", "1.3", "1.7"));
    EXPECT_EQ(mg.CarregaComboarea_OCA("10", "302", "D")[0], "1.1 - Combate à Mortalidade na Infância e Materna");
    EXPECT_THAT(mg.CarregaComboarea_OCA("08", "243", "V"), ElementsAre("3.2", "3.3", "3.4"));
    EXPECT_THAT(mg.CarregaComboarea_OCA("08", "234", "V"), ElementsAre("3.4"));
    EXPECT_THAT(mg.CarregaComboarea_OCA("04", "999", "V"), ElementsAre("1.10"));
    EXPECT_THAT(mg.CarregaComboarea_OCA("12", "999", "V"), IsEmpty());
    EXPECT_THAT(mg.CarregaComboarea_OCA("12", " ", "V"), IsEmpty());
    EXPECT_THAT(mg.CarregaComboarea_OCA("4", "999", "V"), IsEmpty());
    EXPECT_THAT(mg.CarregaComboSubArea_OCA("1.4", "D"),
                ElementsAre("1.4.1 - Abastecimento de Água", "1.4.2 - Esgotamento Sanitário", "1.4.3 - Coleta de Lixo",
                            "1.4.4 - Saneamento"));
    EXPECT_THAT(mg.CarregaComboSubArea_OCA("1.1", "V"), IsEmpty());
    EXPECT_THAT(mg.CarregaComboSubArea_OCA("1.4", "X"), IsEmpty());
    EXPECT_TRUE(mg.VALIDA_FUNCAOSUBFUNCAO("", ""));

    Insert("FONTE_STN (FONTE_STN, NOME)", {{"1.001.0000", "Ordinários"}});
    EXPECT_EQ(Para("MS", 2019).RETORNA_FONTE_STN("1.001"), "1.001.0000");
    EXPECT_EQ(Para("MS", 2019).RETORNA_FONTE_STN("1.002"), "");
    EXPECT_EQ(Para("MS", 2019).RETORNA_FONTE_STN("  "), "  ");
    EXPECT_EQ(Para("MS", 2020).RETORNA_FONTE_STN("1.001"), "1.001");
}

} // namespace
} // namespace verification
