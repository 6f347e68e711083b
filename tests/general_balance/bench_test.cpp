// sicom-bench bg on the demo books, clean and with one planted fault: its list, its report and its count of errors
// say what the screen says.

#include "core/document_store.h"
#include "tests/support/bench_child.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct Resultado {
    int erros = -1;
    int avisos = -1;
    QStringList anexos;     // Of anexos.txt: document, caption and status.
    QStringList validacoes; // Of validacoes.txt.
    QStringList fora;       // Of fora_do_arquivo.txt: what the screen's last message names.
};

QStringList LinhasDe(const test::Suite& suite, const char* nome) {
    QFile arquivo(suite.Output(nome));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {"sem arquivo"};
    QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(u'\n');
    linhas.removeAll(QString());
    return linhas;
}

Resultado Balanco(const test::Suite& suite, int entidade) {
    QDir().mkpath(suite.Output());
    const test::FimDoBench fim =
        test::RodaNoBench(suite, {"bg", "--entity", QString::number(entidade), "--out", suite.Output()});
    EXPECT_EQ(fim.codigo, 0) << fim.saida.toStdString();
    const QJsonObject figuras = QJsonDocument::fromJson(fim.json.toUtf8()).object();
    return {figuras.value("errors").toInt(-1), figuras.value("warnings").toInt(-1), LinhasDe(suite, "anexos.txt"),
            LinhasDe(suite, "validacoes.txt"), LinhasDe(suite, "fora_do_arquivo.txt")};
}

// The city council's balance on books with one planted fault.
Resultado DoConselhoCom(const char* falha) {
    test::Suite suite(test::Books::Small);
    {
        db::Connection conexao(suite.Folder().Exercise(demo::kOpenYear));
        conexao.Execute(falha);
    }
    return Balanco(suite, 2);
}

TEST(BenchDoBalanco, OsLivrosDaDemonstracaoNaoTemErros) {
    for (const int entidade : {0, 2}) {
        test::Suite suite(test::Books::Small);
        const Resultado resultado = Balanco(suite, entidade);
        EXPECT_EQ(resultado.erros, 0) << entidade;
        EXPECT_EQ(resultado.avisos, 0) << entidade;
        EXPECT_THAT(resultado.validacoes, testing::IsEmpty()) << resultado.validacoes.join('\n').toStdString();
    }
}

TEST(BenchDoBalanco, UmDocumentoQueFaltaEhUmErro) {
    // The city council's list wants annex 09 even when it has no additional credit.
    const Resultado resultado =
        DoConselhoCom("DELETE FROM DESALD WHERE FICHA IN (SELECT FICHA FROM DESDIS WHERE EMPRESA = 2)");
    EXPECT_EQ(resultado.erros, 1);
    EXPECT_EQ(resultado.validacoes.filter("XML : BG_XML_09_0002.XML").size(), 1);
    EXPECT_EQ(resultado.validacoes.filter("não foi gerado, verifique").size(), 1);
    EXPECT_EQ(resultado.fora, QStringList{"XML 09 - Anexo 29 - Demonstrativo de Abertura de Créditos Adicionais"});
    const QStringList linha = resultado.anexos.filter("BG_XML_09_0002.XML");
    ASSERT_EQ(linha.size(), 1);
    EXPECT_TRUE(linha.front().endsWith("\tDados incorretos")) << linha.front().toStdString();
}

// Without responsible persons the council's annex 01 is computed empty and the file goes without it: the screen's
// last message names it, and so the job counts it.
TEST(BenchDoBalanco, UmAnexoQueOArquivoDeixaDeForaEhUmErro) {
    const Resultado resultado = DoConselhoCom("DELETE FROM RESPONSAVEIS WHERE EMPRESA = 2");
    EXPECT_EQ(resultado.erros, 1);
    EXPECT_EQ(resultado.fora, QStringList{"XML 01 - Cadastro dos Responsáveis (Digitado)"});
    const QStringList linha = resultado.anexos.filter("BG_XML_01_0002.XML");
    ASSERT_EQ(linha.size(), 1);
    EXPECT_FALSE(linha.front().endsWith("\tSucesso")) << linha.front().toStdString();
}

// The rescue's errors are the annexes that the screen's message at its end names missing or wrong: annex 07 stored
// without a line is missing from the file, though no check of the validation finds it.
TEST(BenchDoBalanco, OResgateContaOAnexoGuardadoSemLinhasQueOArquivoExige) {
    test::Suite suite(test::Books::Small);
    QDir().mkpath(suite.Output());
    const QStringList doConsolidado{"--entity", "0", "--anexos", "07", "--out", suite.Output()};
    ASSERT_EQ(test::RodaNoBench(suite, QStringList{"bg"} + doConsolidado).codigo, 0);
    {
        db::Connection conexao(suite.Folder().Exercise(demo::kOpenYear));
        Table vazio = *LOAD_XML_DB(conexao, "BG_XML_07_0000.XML");
        ASSERT_GT(vazio.RowCount(), 0);
        vazio.RemoveIf([](const Row&) { return true; });
        SAVE_XML_DB_VAZIO(conexao, vazio, "BG_XML_07_0000.XML");
    }
    const test::FimDoBench fim = test::RodaNoBench(suite, QStringList{"bg-resgate"} + doConsolidado);
    ASSERT_EQ(fim.codigo, 0) << fim.saida.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(fim.json.toUtf8()).object().value("errors").toInt(-1), 1);
    EXPECT_EQ(LinhasDe(suite, "anexos.txt").filter("BG_XML_07_0000.XML").value(0).section('\t', 2),
              "Nenhuma informação");
    EXPECT_THAT(LinhasDe(suite, "validacoes.txt"), testing::IsEmpty());
}

// A cent of cash in the journal alone: each check that it upsets says so once, with the cent.
TEST(BenchDoBalanco, UmCentavoSoNoDiarioEhDitoUmaVezPorCadaRegra) {
    test::Suite suite(test::Books::Small);
    {
        db::Connection conexao(suite.Folder().Exercise(demo::kOpenYear));
        conexao.Execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI) "
                        "VALUES ('2020-03-10', '111110100', 1, 4, 0.01, 0)");
    }
    const Resultado resultado = Balanco(suite, 0);
    for (const char* linha : {"SOMATÓRIA DOS SALDOS FINAIS DEVEM SER ZERO O VALOR ATUAL É:0,01",
                              "************ ALERTA DO ZUVA *************************************************",
                              "        DIFERENÇA = -0,01", "DIFERENÇA = -0,01"})
        EXPECT_EQ(resultado.validacoes.count(linha), 1) << linha;
    EXPECT_EQ(resultado.erros, 0);
}

// A cash movement of one entity without its journal entry: the cash check tells it once, with its amount, in the
// entity's balance and in the consolidated one, and the job counts it as a warning.
TEST(BenchDoBalanco, UmMovimentoDeCaixaSemLancamentoEhDitoUmaVezComSeuValor) {
    for (const int entidade : {0, 4}) {
        test::Suite suite(test::Books::Small);
        {
            db::Connection conexao(suite.Folder().Exercise(demo::kOpenYear));
            conexao.Execute("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) "
                            "SELECT MIN(CONTA), '2020-06-15', 1234.56, 0 FROM DESCON WHERE EMPRESA = 4");
        }
        const Resultado resultado = Balanco(suite, entidade);
        EXPECT_EQ(
            resultado.validacoes.count("************ ALERTA DO ZUVA *************************************************"),
            1)
            << resultado.validacoes.join('\n').toStdString();
        EXPECT_EQ(resultado.validacoes.count("        DIFERENÇA = 1.234,56"), 1) << entidade;
        EXPECT_EQ(resultado.validacoes.filter("DIFERENÇA = ").size(), 1) << entidade;
        EXPECT_EQ(resultado.erros, 0) << entidade;
        EXPECT_EQ(resultado.avisos, 1) << entidade;
    }
}

// A blocking finding of the closing trial balance is reported once, and makes annex 35 the one error.
TEST(BenchDoBalanco, UmAchadoImpeditivoDoBalanceteEhUmErroDitoUmaVez) {
    test::Suite suite(test::Books::Small);
    {
        // An account that may not change sides, made to.
        db::Connection conexao(suite.Folder().Exercise(demo::kOpenYear));
        conexao.Execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI) "
                        "SELECT '2020-03-10', '212510100', 1, 4, 100000000, 0 FROM RDB$DATABASE UNION ALL "
                        "SELECT '2020-03-10', '361710701', 1, 4, 0, 100000000 FROM RDB$DATABASE");
    }
    const Resultado resultado = Balanco(suite, 1);
    EXPECT_EQ(resultado.erros, 1);
    EXPECT_EQ(resultado.validacoes.filter("47.4.1 - CONTAS IMPEDIDAS DE INVERTER SALDO (IMPEDITIVO)").size(), 1)
        << resultado.validacoes.join('\n').toStdString();
    EXPECT_EQ(resultado.validacoes.filter("BG_XML_35_0001.XML - Inconsistências do diário").size(), 1);
    EXPECT_EQ(resultado.anexos.filter("BG_XML_35_0001.XML").value(0).section('\t', 2), "Dados incorretos");
}

// Every job of the general balance runs the screen's checks before it computes, as "Gerar Anexos" and "Resgatar
// Anexos" do: an entity without a name stops it, and so does a diary not closed; each fails without writing the file.
TEST(BenchDoBalanco, CadaTrabalhoParaNasVerificacoesDaTela) {
    struct Caso {
        const char* falha;
        int entidade;
        const char* dito; // in the error stream, or in validacoes.txt
    };
    for (const Caso& caso :
         {Caso{"UPDATE TABEMPRESA SET NOME = NULL WHERE EMPRESA = 4", 4, "Empresa informada 0004, não existe"},
          Caso{"DELETE FROM FINAL", 0, "Anexos do Balanço - Diário não esta finalizado!!!"}}) {
        for (const char* trabalho : {"bg", "bg-resgate", "bg-prints"}) {
            SCOPED_TRACE(std::string(trabalho) + " " + caso.falha);
            test::Suite suite(test::Books::Small);
            {
                db::Connection conexao(suite.Folder().Exercise(demo::kOpenYear));
                conexao.Execute(caso.falha);
            }
            QDir().mkpath(suite.Output());
            const test::FimDoBench fim = test::RodaNoBench(
                suite, {trabalho, "--entity", QString::number(caso.entidade), "--out", suite.Output()});
            EXPECT_NE(fim.codigo, 0) << fim.saida.toStdString();
            EXPECT_TRUE(fim.saida.contains(caso.dito) || LinhasDe(suite, "validacoes.txt").contains(caso.dito))
                << fim.saida.toStdString();
            EXPECT_THAT(QDir(suite.Output()).entryList({"BG_TCE_*", "*.pdf"}), testing::IsEmpty());
            EXPECT_EQ(QFile::exists(suite.Output("anexos.txt")), false);
        }
    }
}

// The prints follow the general balance of the same books, as the user prints after "Gerar Anexos": every line of
// the prefecture's list prints, and in the consolidated list those printed elsewhere say where (29 to 32 and 189) or
// that there is no print (25), each once, and the job counts each as a warning.
TEST(BenchDoBalanco, AposOBalancoSoAsLinhasSemImpressaoSaoAvisos) {
    for (const auto& [entidade, avisos] : {std::pair(1, 0), std::pair(0, 6)}) {
        test::Suite suite(test::Books::Small);
        QDir().mkpath(suite.Output());
        const test::FimDoBench fim =
            test::RodaNoBench(suite, {"bg-prints", "--entity", QString::number(entidade), "--out", suite.Output()});
        ASSERT_EQ(fim.codigo, 0) << fim.saida.toStdString();
        EXPECT_EQ(fim.saida.count("não foi gerado"), 0) << fim.saida.toStdString();
        EXPECT_EQ(fim.saida.count("Acesse Módulo principal => LC 101 =>"), avisos ? 5 : 0) << entidade;
        EXPECT_EQ(fim.saida.count("Relatório indisponível"), avisos ? 1 : 0) << entidade;
        EXPECT_EQ(QJsonDocument::fromJson(fim.json.toUtf8()).object().value("warnings").toInt(-1), avisos) << entidade;
    }
}

} // namespace
