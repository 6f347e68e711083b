#include "core/classification.h"
#include "sicom/settings/configuracoes/extras.h"
#include "sicom/settings/configuracoes/listas.h"
#include "sicom/settings/configuracoes/paginas.h"
#include "sicom/settings/configuracoes/responsaveis.h"
#include "tests/sicom/entrega.h"
#include "tests/support/raises.h"
#include "tests/support/suite.h"

namespace sicom {
namespace {

using test::Day;
using testing::ElementsAre;
using testing::IsEmpty;

std::optional<int> LinhaDe(Classificacao& pagina, const NamedValues& valores) {
    return pagina.Linhas().Rows().Locate(valores);
}

// The field and message of the refusal of the values given to a row, or nothing when they are written.
QString Recusa(Classificacao& pagina, int linha, const NamedValues& valores) {
    try {
        pagina.Classifica(linha, valores);
        return {};
    } catch (const CampoRecusado& erro) {
        return erro.Campo() + ": " + erro.Message();
    }
}

class Classificacoes : public test::EmptyBooksTest {};

TEST_F(Classificacoes, CodigoDoTceDeUmaEntidadeEUnicoEARecusaDevolveOGravado) {
    Classificacao entidades(Dm(), PaginaDeEntidades());
    entidades.Recarrega();
    const int camara = *LinhaDe(entidades, {{"EMPRESA", 2}});

    entidades.Linhas().Set(camara, "CODAUDESP", 1);
    try {
        entidades.Grava(camara);
        FAIL() << "the repeated code was written";
    } catch (const CampoRecusado& recusa) {
        EXPECT_EQ(recusa.Campo(), "CODAUDESP");
        EXPECT_EQ(recusa.Message(),
                  "Código do TCE ja informado para a Unidade Gestora \"1-Prefeitura Municipal de Serra do Ipê\"!");
    }
    EXPECT_EQ(entidades.Linhas().Rows()[camara].Int("CODAUDESP"), 2);

    EXPECT_TRUE(entidades.Classifica(camara, {{"CODAUDESP", 62}, {"TIPO_TCE2", "02"}}));
    EXPECT_TRUE(entidades.Classifica(camara, {{"CODAUDESP", Value()}}));
    EXPECT_THAT(Lines("SELECT CODAUDESP, TIPO_TCE2 FROM TABEMPRESA WHERE EMPRESA = 2"), ElementsAre("null|02"));
}

// The files write the court's codes of entities and units in two digits.
TEST_F(Classificacoes, UmCodigoQueNaoCabeNoArquivoERecusado) {
    Classificacao entidades(Dm(), PaginaDeEntidades());
    entidades.Recarrega();
    const int camara = *LinhaDe(entidades, {{"EMPRESA", 2}});
    EXPECT_EQ(Recusa(entidades, camara, {{"CODAUDESP", 123}}),
              "CODAUDESP: O valor 123 do campo \"Cod.TCE\" não cabe no arquivo ORGAO do TCE!!!");
    EXPECT_EQ(Recusa(entidades, camara, {{"CODAUDESP", 2}, {"TIPO_TCE", 100}}),
              "TIPO_TCE: O valor 100 do campo \"Tipo de Entidade\" não cabe no arquivo ORGAO do TCE!!!");
    EXPECT_EQ(Recusa(entidades, camara, {{"CODAUDESP", 98}, {"TIPO_TCE", 99}}), "");
    EXPECT_THAT(Lines("SELECT CODAUDESP, TIPO_TCE FROM TABEMPRESA WHERE EMPRESA = 2"), ElementsAre("98|99"));

    Classificacao unidades(Dm(), PaginaDeUnidades(1));
    unidades.Recarrega();
    ASSERT_FALSE(unidades.Linhas().Rows().IsEmpty());
    const QString codlo = unidades.Linhas().Rows()[0].Text("CODLO");
    EXPECT_EQ(Recusa(unidades, 0, {{"CODAUDESP", 100}}),
              "CODAUDESP: O valor 100 do campo \"Cod.TCE\" não cabe no arquivo UOC do TCE!!!");
    EXPECT_NE(Scalar("SELECT CODAUDESP FROM TABUNIDADE WHERE CODLO = :c", {{"c", codlo}}), 100);
}

TEST_F(Classificacoes, UmaLinhaQueOutroAlterouNaoESobrescrita) {
    Classificacao entidades(Dm(), PaginaDeEntidades());
    entidades.Recarrega();
    Execute("UPDATE TABEMPRESA SET CODAUDESP = 77 WHERE EMPRESA = 2");

    EXPECT_FALSE(entidades.Classifica(*LinhaDe(entidades, {{"EMPRESA", 2}}), {{"CODAUDESP", 62}}));
    EXPECT_EQ(Scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2"), 77);
    EXPECT_TRUE(messages.Shown().join("").contains("outro usuário")) << messages.Shown().join("").toStdString();
}

TEST_F(Classificacoes, CodigoDaDeducaoVaiParaAsOutrasDaMesmaReceitaSemCodigo) {
    Insert("RECORC_DEDUCOES (CODRE, CODRE_REF, FICHA, VALOR, COD_TCE)",
           {{"9.1718.01", "1718.01.1.1", 901, 10, {}},
            {"9.1718.01", "1718.01.1.1", 902, 20, {}},
            {"9.1718.01", "1718.01.1.1", 903, 30, "91718.99.9.9"},
            {"9.1718.02", "1718.02.1.1", 904, 40, {}}});
    Classificacao deducoes(Dm(), PaginaDeDeducoes());
    deducoes.Recarrega();

    EXPECT_TRUE(deducoes.Classifica(*LinhaDe(deducoes, {{"FICHA", 901}}), {{"COD_TCE", "91718.01.1.1"}}));

    EXPECT_THAT(Lines("SELECT FICHA, COD_TCE FROM RECORC_DEDUCOES WHERE FICHA > 900 ORDER BY FICHA"),
                ElementsAre("901|91718.01.1.1", "902|91718.01.1.1", "903|91718.99.9.9", "904|null"));
    EXPECT_EQ(deducoes.Linhas().Rows()[*LinhaDe(deducoes, {{"FICHA", 902}})].Text("COD_TCE"), "91718.01.1.1");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM SICOM_LOG WHERE TABELA = 'RECORC_DEDUCOES'"), 1);
}

TEST_F(Classificacoes, EncampacaoPedeValorOrgaoEUnidadeNessaOrdem) {
    Execute("UPDATE DESPES SET ENCAMPACAO = NULL, VADEM_ENCAMPACAO = NULL, COD_TCE = NULL, CODUNI_MS = NULL");
    Classificacao restos(Dm(), PaginaDeRestos());
    restos.Recarrega();
    ASSERT_FALSE(restos.Linhas().Rows().IsEmpty());
    const auto recusa = [&](const NamedValues& valores) { return Recusa(restos, 0, valores); };
    EXPECT_EQ(recusa({{"ENCAMPACAO", "x"}}),
              "ENCAMPACAO: Informe \"S\" para \"Sim\" ou \"N\" para \"Não\" para o campo Encampação!!!");
    EXPECT_EQ(recusa({{"ENCAMPACAO", "s"}}), "VADEM_ENCAMPACAO: Informe o Valor da Encampação!!!");
    EXPECT_EQ(recusa({{"ENCAMPACAO", "s"}, {"VADEM_ENCAMPACAO", 12.5}}), "COD_TCE: Informe o Cód.Orgão de Origem!!!");
    EXPECT_EQ(recusa({{"ENCAMPACAO", "s"}, {"VADEM_ENCAMPACAO", 12.5}, {"COD_TCE", "04"}}),
              "CODUNI_MS: Informe o Cód.Unidade de Origem!!!");
    EXPECT_EQ(recusa({{"ENCAMPACAO", "s"},
                      {"VADEM_ENCAMPACAO", 12.5},
                      {"COD_TCE", "04"},
                      {"CODUNI_MS", 2},
                      {"CATEC_ANT2", ". .  .  ."}}),
              "");
    const int pkemp = restos.Linhas().Rows()[0].Int("PKEMP");
    EXPECT_THAT(Lines("SELECT ENCAMPACAO, COD_TCE, CODUNI_MS, CATEC_ANT2 FROM DESPES WHERE PKEMP = :p", {{"p", pkemp}}),
                ElementsAre("S|04|2|null"));
}

// A refused residual keeps what was typed, so that the values asked for can be typed one by one; no other row is
// written while it waits.
TEST_F(Classificacoes, ORestoRecusadoGuardaODigitadoAtePassar) {
    Execute("UPDATE DESPES SET ENCAMPACAO = NULL, VADEM_ENCAMPACAO = NULL, COD_TCE = NULL, CODUNI_MS = NULL");
    Classificacao restos(Dm(), PaginaDeRestos());
    restos.Recarrega();
    ASSERT_GE(restos.Linhas().Rows().RowCount(), 2);
    const int primeiro = restos.Linhas().Rows()[0].Int("PKEMP");
    const int segundo = restos.Linhas().Rows()[1].Int("PKEMP");
    const auto recusada = [&](int linha, const NamedValues& valores) -> std::optional<int> {
        try {
            restos.Classifica(linha, valores);
            return std::nullopt;
        } catch (const LinhaRecusada& recusa) {
            return recusa.Linha();
        }
    };

    EXPECT_EQ(recusada(0, {{"ENCAMPACAO", "s"}}), 0);
    EXPECT_EQ(restos.Linhas().Rows()[0].Text("ENCAMPACAO"), "S");
    EXPECT_EQ(recusada(0, {{"VADEM_ENCAMPACAO", 12.5}}), 0);
    EXPECT_EQ(recusada(1, {{"VAORIGINAL", 99}}), 0);
    EXPECT_EQ(recusada(0, {{"COD_TCE", "04"}}), 0);
    EXPECT_TRUE(Scalar("SELECT ENCAMPACAO FROM DESPES WHERE PKEMP = :p", {{"p", primeiro}}).IsNull());
    EXPECT_NE(Scalar("SELECT VAORIGINAL FROM DESPES WHERE PKEMP = :p", {{"p", segundo}}), 99);

    EXPECT_EQ(recusada(0, {{"CODUNI_MS", 2}}), std::nullopt);
    EXPECT_THAT(Lines("SELECT ENCAMPACAO, VADEM_ENCAMPACAO, COD_TCE, CODUNI_MS FROM DESPES WHERE PKEMP = :p",
                      {{"p", primeiro}}),
                ElementsAre("S|12,5|04|2"));
    EXPECT_EQ(Scalar("SELECT VAORIGINAL FROM DESPES WHERE PKEMP = :p", {{"p", segundo}}), 99);
}

// RSP writes the original and taken-over values in 13 characters and the codes of origin in two.
TEST_F(Classificacoes, ORestoQueNaoCabeNoRSPERecusado) {
    Classificacao restos(Dm(), PaginaDeRestos());
    const auto recusa = [&](const NamedValues& valores) {
        restos.Recarrega();
        return Recusa(restos, 0, valores);
    };
    const NamedValues encampado{{"ENCAMPACAO", "S"}, {"VADEM_ENCAMPACAO", 12.5}, {"COD_TCE", "04"}};
    const auto com = [&](NamedValues valores, const NamedValues& outros) {
        valores.insert(valores.end(), outros.begin(), outros.end());
        return valores;
    };
    EXPECT_EQ(recusa({{"VAORIGINAL", 9'999'999'999.99_brl}}), "");
    EXPECT_EQ(recusa({{"VAORIGINAL", 10'000'000'000_brl}}),
              "VAORIGINAL: O valor 10.000.000.000,00 do campo \"Valor Original\" não cabe no arquivo RSP do TCE!!!");
    EXPECT_EQ(recusa(com(encampado, {{"CODUNI_MS", 123}})),
              "CODUNI_MS: O valor 123 do campo \"Cód.Unidade de Origem\" não cabe no arquivo RSP do TCE!!!");
    EXPECT_EQ(recusa(com(encampado, {{"CODUNI_MS", 12}})), "");
}

// A unit that only the entity's plan actions use is one of its units by power, organ and unit, whatever code the
// action keeps.
TEST_F(Classificacoes, AsUnidadesDasAcoesDoPlanoPeloPoderOrgaoEUnidade) {
    Insert("TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME)",
           {{"07", "071", "01", "0707101", "Unidade do plano"}, {"07", "072", "01", "0707201", "Outra unidade"}});
    Insert("PPA_ACOES (CODPROG, CODACAO, EMPRESA, PODER, ORGAO, UNIDADE, CODLO)",
           {{901, 1, 1, "07", "071", "01", "0707201"}});
    Classificacao unidades(Dm(), PaginaDeUnidades(1));
    unidades.Recarrega();
    EXPECT_TRUE(LinhaDe(unidades, {{"CODLO", "0707101"}}));
    EXPECT_FALSE(LinhaDe(unidades, {{"CODLO", "0707201"}}));
}

class ExtrasAutomaticas : public test::SmallBooksTest {
protected:
    // The used accounts of these PCASP accounts lose their classification.
    void Desclassifica() {
        Execute("UPDATE EXTRA SET TIPO_TCE = NULL, SUBTIPO_TCE = NULL, SEQ_TCE = NULL "
                "WHERE BALCO_TCE LIKE '2188%' OR BALCO_TCE LIKE '1138%' OR BALCO_TCE LIKE '1149%'");
    }
    // Every row of the page, as when the user selects them all.
    static std::vector<int> TodasAsLinhas(Classificacao& pagina) {
        std::vector<int> linhas(static_cast<size_t>(pagina.Linhas().Rows().RowCount()));
        std::iota(linhas.begin(), linhas.end(), 0);
        return linhas;
    }
};

TEST_F(ExtrasAutomaticas, ClassificaPelaContaDoPlanoSemRepetirTipos) {
    Desclassifica();
    Classificacao extras(Dm(), PaginaDeExtras());
    extras.Recarrega();
    ASSERT_GT(extras.Linhas().Rows().RowCount(), 5);

    EXPECT_TRUE(ConfiguraAutomatico(extras, TodasAsLinhas(extras)));

    // Worked by hand from the demo's accounts: the withholdings take their reserved subtype, with a breakdown counted
    // across entities; every other 2188 and 1138 account of an entity the next free subtype; an unused one nothing.
    const QStringList classificadas = Lines(R"(
        SELECT EMPRESA, BALCO_TCE, TIPO_TCE, SUBTIPO_TCE, SEQ_TCE FROM EXTRA
        WHERE BALCO_TCE IN ('218810102', '218810104', '218810115', '218810401', '113810800', '114910100')
          AND (EMPRESA = 1 OR BALCO_TCE = '114910100')
        ORDER BY BALCO_TCE)");
    EXPECT_THAT(classificadas, ElementsAre("1|113810800|3|1|000", "3|114910100|3|null|null", "1|218810102|1|1|001",
                                           "1|218810104|1|3|001", "1|218810115|null|null|null", "1|218810401|1|5|000"));
    EXPECT_THAT(Lines(R"(
        SELECT EMPRESA, TIPO_TCE, SUBTIPO_TCE, SEQ_TCE FROM EXTRA
        WHERE SEQ_TCE IS NOT NULL
        GROUP BY 1, 2, 3, 4 HAVING COUNT(*) > 1)"),
                IsEmpty());
    EXPECT_GT(Scalar("SELECT COUNT(*) FROM SICOM_LOG WHERE TABELA = 'EXTRA'"), 5);
}

// After the automatic set-up the extra-budget file finds every account classified.
TEST_F(ExtrasAutomaticas, AposAConfiguracaoOEXTNaoAcusaTiposEmFalta) {
    Execute("UPDATE EXTRA SET TIPO_TCE = NULL, SUBTIPO_TCE = NULL, SEQ_TCE = NULL "
            "WHERE BALCO_TCE LIKE '2188%' OR BALCO_TCE LIKE '1138%'");
    Classificacao extras(Dm(), PaginaDeExtras());
    extras.Recarrega();
    ASSERT_TRUE(ConfiguraAutomatico(extras, TodasAsLinhas(extras)));

    for (const int entidade : {1, 2, 3, 4, 5}) {
        for (const int mes : {3, 12}) {
            const test::Entrega entrega = test::Mensal(*this, entidade, mes, {"EXT"});
            EXPECT_FALSE(entrega.Registros("EXT").empty()) << entidade << "/" << mes;
            for (const QString& erro : entrega.Erros()) {
                EXPECT_FALSE(erro == u"M.EXT.0002" || erro == u"M.EXT.0003" || erro == u"M.EXT.0004")
                    << entidade << "/" << mes << " " << erro.toStdString();
            }
        }
    }
    EXPECT_THAT(Lines(R"(
        SELECT EMPRESA, TIPO_TCE, SUBTIPO_TCE, SEQ_TCE FROM EXTRA
        WHERE TIPO_TCE IS NOT NULL AND SUBTIPO_TCE IS NOT NULL AND SEQ_TCE IS NOT NULL
        GROUP BY 1, 2, 3, 4 HAVING COUNT(*) > 1)"),
                IsEmpty());
}

TEST_F(ExtrasAutomaticas, UmaContaComTipoFicaComoEstaEUmTipoRepetidoPara) {
    Desclassifica();
    Execute("UPDATE EXTRA SET TIPO_TCE = 3 WHERE BALCO_TCE = '113810800'");
    Execute("UPDATE EXTRA SET TIPO_TCE = 1, SUBTIPO_TCE = 1, SEQ_TCE = '001' WHERE EMPRESA = 1 AND EXTRA = 9106");
    Classificacao extras(Dm(), PaginaDeExtras());
    extras.Recarrega();

    EXPECT_THROW(ConfiguraAutomatico(extras, TodasAsLinhas(extras)), CampoRecusado);
    EXPECT_THAT(Lines("SELECT TIPO_TCE, SUBTIPO_TCE FROM EXTRA WHERE EMPRESA = 1 AND BALCO_TCE = '113810800'"),
                ElementsAre("3|null"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM EXTRA WHERE EMPRESA = 1 AND TIPO_TCE = 1 AND SUBTIPO_TCE = 1 "
                     "AND SEQ_TCE = '001'"),
              1);
}

// EXT writes the subtype and its breakdown in three digits: a wider one is refused and kept to be mended.
TEST_F(ExtrasAutomaticas, UmSubtipoQueNaoCabeNoEXTERecusado) {
    Classificacao extras(Dm(), PaginaDeExtras());
    extras.Recarrega();
    ASSERT_FALSE(extras.Linhas().Rows().IsEmpty());
    const auto recusa = [&](const NamedValues& valores) { return Recusa(extras, 0, valores); };
    EXPECT_EQ(recusa({{"SUBTIPO_TCE", 1234}}),
              "SUBTIPO_TCE: O valor 1234 do campo \"SubTipo\" não cabe no arquivo EXT do TCE!!!");
    EXPECT_EQ(extras.Linhas().Rows()[0].Int("SUBTIPO_TCE"), 1234);
    EXPECT_EQ(recusa({{"SUBTIPO_TCE", 901}, {"SEQ_TCE", "0001"}}),
              "SEQ_TCE: O valor 0001 do campo \"Desd.SubTipo\" não cabe no arquivo EXT do TCE!!!");
    EXPECT_EQ(recusa({{"SEQ_TCE", "991"}}), "");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM EXTRA WHERE SUBTIPO_TCE = 901 AND SEQ_TCE = '991'"), 1);
}

TEST_F(ExtrasAutomaticas, ImportaDoAnoAnteriorSoAsMarcadasEDepoisDeConfirmar) {
    Desclassifica();
    Execute("UPDATE EXTRA SET EXTRA_ANT = 8888 WHERE EMPRESA = 1 AND BALCO_TCE = '218810104'");
    ImportacaoDeExtras importacao(Dm());
    TableModel& linhas = importacao.Linhas();
    const int inss = *linhas.Rows().Locate({{"EMPRESA", 1}, {"BALCO_TCE", "218810102"}});
    const int irrf = *linhas.Rows().Locate({{"EMPRESA", 1}, {"BALCO_TCE", "218810104"}});
    const int salario = *linhas.Rows().Locate({{"EMPRESA", 1}, {"BALCO_TCE", "113810800"}});
    importacao.Alterna(inss);
    importacao.Alterna(irrf);

    EXPECT_EQ(importacao.Importa(), 1);

    const auto classificacao = [&](int linha) {
        const Row& conta = linhas.Rows()[linha];
        return conta.Text("TIPO_TCE") + "|" + conta.Text("SUBTIPO_TCE") + "|" + conta.Text("SEQ_TCE");
    };
    const QString deLa = Db(demo::kOpenYear - 1)
                             .Scalar("SELECT TIPO_TCE || '|' || SUBTIPO_TCE || '|' || SEQ_TCE FROM EXTRA "
                                     "WHERE EMPRESA = 1 AND BALCO_TCE = '218810102'")
                             .Text();
    ASSERT_FALSE(deLa.isEmpty());
    EXPECT_EQ(classificacao(inss), deLa);
    EXPECT_EQ(classificacao(irrf), "||");
    EXPECT_EQ(classificacao(salario), "||");
    EXPECT_TRUE(Scalar("SELECT TIPO_TCE FROM EXTRA WHERE EMPRESA = 1 AND BALCO_TCE = '218810102'").IsNull());

    importacao.Confirma();
    EXPECT_EQ(Scalar("SELECT TIPO_TCE || '|' || SUBTIPO_TCE || '|' || SEQ_TCE FROM EXTRA "
                     "WHERE EMPRESA = 1 AND BALCO_TCE = '218810102'"),
              deLa);
    EXPECT_TRUE(Scalar("SELECT TIPO_TCE FROM EXTRA WHERE EMPRESA = 1 AND BALCO_TCE = '218810104'").IsNull());
}

TEST(ListasDoTce, TiposFixos) {
    EXPECT_EQ(TiposTCE("04").RowCount(), 14);
    EXPECT_EQ(TiposTCE("04")[13].Text("CODIGO"), "14");
    EXPECT_EQ(TiposTCE("02")[2].Text("DESCR"), "IRRF");
    EXPECT_TRUE(TiposTCE("05").IsEmpty());
    const Table receitas = ReceitasDeTransferenciaTCE();
    ASSERT_EQ(receitas.RowCount(), 9);
    EXPECT_EQ(receitas[5].Text("COD_TCE"), "1718.99.1.1.99.00");
    EXPECT_EQ(receitas[6].Text("COD_TCE"), "2418.99.1.1.01.00");
}

TEST(ListasDoTce, PesquisaDeDeducoes) {
    Table deducoes({{"CODRE", FieldType::Text}, {"NOMRE", FieldType::Text}});
    deducoes.Append({{"CODRE", "91118.01.1.1"}, {"NOMRE", "Dedução do IPTU - Principal"}});
    deducoes.Append({{"CODRE", "91118.01"}, {"NOMRE", "Dedução d'água"}});
    const Row& iptu = deducoes[0];
    const Row& curto = deducoes[1];
    struct Caso {
        const char* digitado;
        bool iptu;
    };
    for (const Caso& caso : {Caso{"91118.  . .", true}, Caso{"91118.01.1.1", true}, Caso{"9111", true},
                             Caso{"  118.  .1.", true}, Caso{"91118.02", false}, Caso{"91721", false}}) {
        EXPECT_EQ(DeducaoComCodigo(iptu, caso.digitado), caso.iptu) << caso.digitado;
        EXPECT_FALSE(DeducaoComCodigo(curto, caso.digitado)) << caso.digitado;
    }
    EXPECT_TRUE(DeducaoComDescricao(iptu, "iptu"));
    EXPECT_TRUE(DeducaoComDescricao(curto, "D'ÁGUA"));
    EXPECT_FALSE(DeducaoComDescricao(iptu, "ISS"));
}

TEST_F(Classificacoes, OrgaosDoMunicipioEDeducoesDoExercicio) {
    const Table orgaos = OrgaosDoTCE(ArquivoDeMunicipios(Dm()));
    EXPECT_EQ(Municipios(orgaos).RowCount(), 2);
    const Table daqui = OrgaosDoMunicipio(orgaos, 80);
    ASSERT_EQ(daqui.RowCount(), 5);
    EXPECT_EQ(daqui[4].Text("CODORGAO"), "5");
    EXPECT_EQ(daqui[4].Text("CODTIPOORGAO"), "3");
    EXPECT_TRUE(OrgaosDoMunicipio(orgaos, 99).IsEmpty());

    const Table deducoes = DeducoesTCE(Dm());
    ASSERT_FALSE(deducoes.IsEmpty());
    EXPECT_TRUE(std::ranges::all_of(deducoes, [](const Row& d) { return d.Text("TIPO") == u"A"; }));
    EXPECT_EQ(deducoes[0].Text("CODRE").size(), 12);
    EXPECT_EQ(deducoes[0].Text("CODRE")[5], u'.');
}

// Before 2020 the court's tables are built in: 2018 whole, 2019 its analytic codes. A name that the table does not give
// is the exercise's own name of the revenue after the "9", else the code.
TEST_F(Classificacoes, DeducoesDe2018E2019) {
    Execute("UPDATE OR INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('1121.01.1.1.00', 'Nome nos livros', 7) "
            "MATCHING (CODRE)");
    Execute("DELETE FROM RECTAB WHERE CODRE IN ('1718.05.9.1.00', '1990.12.2.1.00')");
    const auto nome = [](const Table& deducoes, const QString& codigo) {
        const Row* deducao = deducoes.Find({{"CODRE", codigo}});
        return deducao ? deducao->Text("NOMRE") : "(ausente)";
    };

    Execute("UPDATE CADCLI SET MEXER = '2018'");
    Start();
    const Table de2018 = DeducoesTCE(Dm());
    ASSERT_EQ(de2018.RowCount(), 152);
    EXPECT_EQ(std::ranges::count_if(de2018, DeducaoAnalitica), 77);
    EXPECT_EQ(de2018[0].Text("CODRE") + '|' + de2018[0].Text("TIPO") + '|' + de2018[0].Text("NOMRE"),
              "90000.00.0.0|S|Dedução de Receita");
    // Each synthetic code before the codes below it.
    QStringList do91118;
    for (const Row& deducao : de2018)
        if (deducao.Text("CODRE").startsWith(u"91118.01"))
            do91118 << deducao.Text("CODRE");
    EXPECT_THAT(do91118, ElementsAre("91118.01.0.0", "91118.01.1.0", "91118.01.1.1", "91118.01.1.2", "91118.01.1.3",
                                     "91118.01.1.4", "91118.01.4.0", "91118.01.4.1", "91118.01.4.2", "91118.01.4.3",
                                     "91118.01.4.4"));
    EXPECT_EQ(std::ranges::count_if(de2018, [](const Row& d) { return DeducaoComCodigo(d, "91118"); }), 20);
    EXPECT_EQ(nome(de2018, "91990.99.2.2"), "Outras Receitas - Financeiras - Multas e Juros");
    EXPECT_EQ(nome(de2018, "91121.01.1.1"), "Nome nos livros");
    EXPECT_EQ(nome(de2018, "91718.05.9.1"), "91718.05.9.1");

    Execute("UPDATE CADCLI SET MEXER = '2019'");
    Start();
    const Table de2019 = DeducoesTCE(Dm());
    ASSERT_EQ(de2019.RowCount(), 485);
    EXPECT_TRUE(std::ranges::all_of(de2019, DeducaoAnalitica));
    EXPECT_EQ(de2019[0].Text("CODRE") + '|' + de2019[0].Text("NOMRE"),
              "91113.03.1.1|Imposto sobre a Renda - Retido na Fonte - Trabalho - Principal");
    EXPECT_EQ(de2019[484].Text("CODRE") + '|' + de2019[484].Text("NOMRE"),
              "92478.01.1.1|Transferências de Pessoas Físicas para Programas de Saúde - Principal");
    EXPECT_EQ(nome(de2019, "91321.00.4.1"), "(ausente)");
    EXPECT_NE(nome(de2019, "91620.01.0.0"), "(ausente)");
    EXPECT_EQ(nome(de2019, "91990.12.2.1"), "91990.12.2.1");
    EXPECT_EQ(nome(de2019, "91121.01.1.1"), "Nome nos livros");
}

class Responsaveis : public test::EmptyBooksTest {
protected:
    Row Pessoa(const NamedValues& valores) {
        CadastroDeResponsaveis cadastro(Dm(), 1);
        cadastro.Recarrega();
        Row pessoa = cadastro.Linhas().Rows()[0];
        pessoa.Set(valores);
        return pessoa;
    }
    QString Recusa(const NamedValues& valores) {
        try {
            CadastroDeResponsaveis(Dm(), 1).Valida(Pessoa(valores));
            return {};
        } catch (const CampoRecusado& recusa) {
            return recusa.Campo() + ": " + recusa.Message();
        }
    }
};

TEST_F(Responsaveis, ConfereOsCamposNaOrdem) {
    EXPECT_EQ(Recusa({{"TIPO_RESP", "4 - Contador"}, {"CRC", ""}}),
              "CRC: Campo \"CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!");
    EXPECT_EQ(Recusa({{"TIPO_RESP", "6 - Jurídico"}, {"OAB", "1234"}, {"UFOAB", ""}}),
              "UFOAB: Campo \"UF da OAB\" Obrigatório quando o tipo de Responsável for 6 - Jurídico!!!");
    // UOC writes the bar's registration in eight digits.
    EXPECT_EQ(Recusa({{"TIPO_RESP", "6 - Jurídico"}, {"OAB", "MS 123456789"}, {"UFOAB", "MS"}}),
              "OAB: O valor MS 123456789 do campo \"OAB\" não cabe no arquivo UOC do TCE!!!");
    EXPECT_EQ(Recusa({{"TIPO_RESP", "6 - Jurídico"}, {"OAB", "MS 12345678"}, {"UFOAB", "MS"}}), "");
    EXPECT_EQ(Recusa({{"TIPO_RESP", "7 - Outros"}, {"PROVIMENTO", ""}}),
              "PROVIMENTO: Campo \"Provimento\" Obrigatório!!!");
    EXPECT_EQ(Recusa({{"TIPO_RESP", "2 - Gestor"}, {"PROVIMENTO", ""}}), "");
    EXPECT_EQ(Recusa({{"TIPO_RESP", "7 - Outros"}, {"PROVIMENTO", "4 - Terceirzado PJ"}}),
              "CNPJ_EMPRESA_TERC: Campo \"CNPJ Empresa Terceirizada\" Obrigatório!!!");
    EXPECT_EQ(Recusa({{"NOME", " "}, {"CPF", ""}}), "CPF: Campo \"CPF do Responsável\" Obrigatório!!!");
    EXPECT_EQ(Recusa({{"FONE", ""}}), "FONE: Campo \"Telefone\" Obrigatório!!!");
    EXPECT_EQ(Recusa({}), "");
}

TEST_F(Responsaveis, ONovoTemOCodigoSeguinteDaTabelaInteira) {
    CadastroDeResponsaveis cadastro(Dm(), 2);
    cadastro.Recarrega();
    const int maior = Scalar("SELECT MAX(CODIGO) FROM RESPONSAVEIS").Int();
    NamedValues modelo;
    for (const Field& campo : cadastro.Linhas().Rows().Fields())
        modelo.push_back({campo.name, cadastro.Linhas().Rows()[0][campo.name]});
    const int nova = cadastro.Linhas().Append(modelo);
    cadastro.Linhas().Set(nova, {{"CODIGO", 0}, {"CPF", "111.222.333-44"}});

    const std::optional<Row> gravada = cadastro.Grava(nova);

    ASSERT_TRUE(gravada);
    EXPECT_EQ(gravada->Int("CODIGO"), maior + 1);
    EXPECT_EQ(Scalar("SELECT EMPRESA FROM RESPONSAVEIS WHERE CODIGO = :c", {{"c", maior + 1}}), 2);
}

TEST_F(Responsaveis, AReplicacaoVaiSoAoMesmoCpfDasOutrasEntidades) {
    const QString cpf = Scalar("SELECT CPF FROM RESPONSAVEIS WHERE EMPRESA = 1 ORDER BY CODIGO ROWS 1").Text();
    Execute("UPDATE RESPONSAVEIS SET CPF = :cpf WHERE EMPRESA IN (2, 3) AND TIPO_RESP STARTING WITH '4'",
            {{"cpf", cpf + " "}});
    Row pessoa = Pessoa({{"CARGO", "Prefeito e Contador"}, {"RESP_LIQ", "S"}});
    pessoa.Set("CPF", cpf);

    EXPECT_EQ(ReplicaResponsavel(Dm(), pessoa), 2);

    EXPECT_THAT(Lines("SELECT EMPRESA, CARGO, RESP_LIQ FROM RESPONSAVEIS WHERE TRIM(CPF) = :cpf ORDER BY EMPRESA",
                      {{"cpf", cpf}}),
                ElementsAre(testing::_, "2|Prefeito e Contador|S", "3|Prefeito e Contador|S"));
    EXPECT_NE(Lines("SELECT CARGO FROM RESPONSAVEIS WHERE EMPRESA = 1 ORDER BY CODIGO ROWS 1"),
              QStringList{"Prefeito e Contador"});
}

TEST_F(Responsaveis, ImportaDoAnoAnteriorOQueEsteNaoTem) {
    Execute("DELETE FROM RESPONSAVEIS WHERE EMPRESA = 5");
    Execute("UPDATE CADCLI SET MEXER = '2019'");
    Start();
    const int doAnoAnterior =
        Db(demo::kOpenYear - 1).Scalar("SELECT COUNT(*) FROM RESPONSAVEIS WHERE EMPRESA = 5").Int();
    ASSERT_GT(doAnoAnterior, 0);

    const ResultadoDaImportacao resultado = ImportaResponsaveis(Dm(), *AbreResponsaveisDoAnoAnterior(Dm()));

    EXPECT_EQ(resultado.importados, doAnoAnterior);
    EXPECT_THAT(resultado.recusados, IsEmpty());
    EXPECT_THAT(Lines("SELECT DISTINCT DATA_INICIO, DATA_FIM FROM RESPONSAVEIS WHERE EMPRESA = 5"),
                ElementsAre("01/01/2019|31/12/2019"));
    EXPECT_EQ(MensagemDaImportacao(resultado), std::pair(QString("Importação realizada com sucesso !"), true));
    // Imported again, every person is there already: the register is whole all the same.
    EXPECT_TRUE(MensagemDaImportacao(ImportaResponsaveis(Dm(), *AbreResponsaveisDoAnoAnterior(Dm()))).second);

    // Last year's register empty, nothing came: that is no success.
    Db(demo::kOpenYear - 1).Execute("DELETE FROM RESPONSAVEIS", {});
    EXPECT_EQ(
        MensagemDaImportacao(ImportaResponsaveis(Dm(), *AbreResponsaveisDoAnoAnterior(Dm()))),
        std::pair(QString("Nenhum responsável foi encontrado no exercício anterior: nada foi importado."), false));
}

TEST_F(Responsaveis, ImportaSoEm2018E2019) {
    const QStringList antes = Lines("SELECT EMPRESA, CPF, DATA_INICIO FROM RESPONSAVEIS ORDER BY 1, 2, 3");
    ASSERT_FALSE(antes.isEmpty());
    EXPECT_THAT([&] { ImportaResponsaveis(Dm(), *AbreResponsaveisDoAnoAnterior(Dm())); },
                test::Raises("Operação válida apenas no Exercício de 2018 ou 2019"));
    EXPECT_EQ(Lines("SELECT EMPRESA, CPF, DATA_INICIO FROM RESPONSAVEIS ORDER BY 1, 2, 3"), antes);
}

// What the persons page accepts is all that ORGAO and UOC need of a manager and an accountant.
TEST_F(Responsaveis, OsAceitosPelaPaginaBastamAOrgaoEUoc) {
    Execute("DELETE FROM RESPONSAVEIS WHERE EMPRESA = 1");
    CadastroDeResponsaveis cadastro(Dm(), 1);
    cadastro.Recarrega();
    const NamedValues comum{{"EMPRESA", 1},
                            {"CODIGO", 0},
                            {"RG", "1234567"},
                            {"ORGAO_EXP", "SEJUSP/MS"},
                            {"DATA_INICIO", Day(1, 1)},
                            {"DATA_FIM", Day(31, 12)},
                            {"ESCOLARIDADE", 6},
                            {"EMAIL", "pessoa@serradoipe.example"},
                            {"ENDERECO", "Rua das Araras"},
                            {"NUMERO", "12"},
                            {"BAIRRO", "Centro"},
                            {"CEP", "79000000"},
                            {"MUNICIPIO", "Serra do Ipê"},
                            {"ESTADO", "MS"},
                            {"DDDFONE", "67"},
                            {"FONE", "34001100"},
                            {"RESP_EMP", "S"},
                            {"RESP_LIQ", "S"},
                            {"RESP_PAG", "S"}};
    const std::vector<NamedValues> pessoas{
        {{"TIPO_RESP", "1 - Gestor/Ordenador Despesa"},
         {"CPF", "529.982.247-25"},
         {"NOME", "Helena Prado"},
         {"CARGO", "Prefeita Municipal"}},
        {{"TIPO_RESP", "4 - Contador"},
         {"CPF", "111.444.777-35"},
         {"NOME", "Rui Tavares"},
         {"CARGO", "Contador"},
         {"CRC", "MS-012345"},
         {"UF_CRC", "MS"},
         {"PROVIMENTO", "1 - Efetivo Cargo"}},
    };
    for (const NamedValues& pessoa : pessoas) {
        NamedValues valores = comum;
        valores.insert(valores.end(), pessoa.begin(), pessoa.end());
        const int linha = cadastro.Linhas().Append(valores);
        ASSERT_NO_THROW(cadastro.Valida(cadastro.Linhas().Rows()[linha]));
        ASSERT_TRUE(cadastro.Grava(linha));
    }

    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"ORGAO", "UOC"});
    for (const QString& erro : entrega.Erros()) {
        EXPECT_FALSE(erro.startsWith("M.ORGAO") || erro.startsWith("M.UOC")) << erro.toStdString();
    }
    const auto contem = [&](const QString& arquivo, const QString& cpf) {
        return std::ranges::any_of(entrega.Registros(arquivo),
                                   [&](const test::Registro& registro) { return registro.linha.contains(cpf); });
    };
    EXPECT_TRUE(contem("ORGAO", "52998224725"));
    EXPECT_TRUE(contem("UOC", "52998224725"));
    EXPECT_TRUE(contem("UOC", "11144477735"));
}

} // namespace
} // namespace sicom
