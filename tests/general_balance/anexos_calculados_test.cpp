// The computed annexes of the general balance on the demo books, through the engine: what their lines must agree on
// with plain sums of the books, with one another and with the other statements.
#include "core/configuration.h"
#include "core/document_store.h"
#include "general_balance/anexos/anexo_34.h"
#include "general_balance/anexos/anexo_35.h"
#include "general_balance/anexos/anexo_52.h"
#include "general_balance/anexos/anexo_70.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/tela/impressao_da_lista.h"
#include "general_balance/tela/telas.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"
#include "platform/values/number_text.h"
#include "statements/budget_balance/balanco_orcamentario.h"
#include "tests/general_balance/anexos_do_arquivo.h"
#include "tests/support/pages.h"
#include "tests/support/suite.h"

#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace general_balance {
namespace {

using testing::HasSubstr;

// The six columns of an annex-35 line.
struct Colunas35 {
    Currency inicialDevedor, inicialCredor, debito, credito, finalDevedor, finalCredor;
    bool operator==(const Colunas35&) const = default;
};

Colunas35 Colunas(const std::vector<Currency>& celulas) {
    return {celulas.at(0), celulas.at(1), celulas.at(2), celulas.at(3), celulas.at(4), celulas.at(5)};
}

TEST(Anexo35, LancaCadaContaAnaliticaNaSuaLinhaEUmaVezEmCadaSuperior) {
    const std::vector<LinhaDoPlano> plano = {{1, "1.0.0.0.0.00.00", "ATIVO"},
                                             {2, "1.1.0.0.0.00.00", ""},
                                             {3, "1.1.1.0.0.00.00", ""},
                                             {4, "1.1.1.1.0.00.00", ""},
                                             {5, "1.1.1.1.1.00.00", ""},
                                             {6, "1.1.1.1.1.01.00", "Caixa"},
                                             {7, "2.1.1.1.1.01.00", "Pessoal"},
                                             {8, "4.0.0.0.0.00.00", ""},
                                             {9, "4.2.0.0.0.00.00", ""},
                                             {10, "4.2.3.0.0.00.00", ""},
                                             {11, "4.2.3.0.1.00.00", "Iluminação pública"},
                                             {12, "5.2.2.1.1.01.00", "Empenhada"},
                                             {13, "5.2.2.1.1.01.01", "A liquidar"}};
    const auto conta = [](const char* balco, const char* tipo, int ug, Currency inicial, Currency debito,
                          Currency credito) {
        return statements::LinhaDoBalancete{.ug = ug,
                                            .balco = balco,
                                            .saldoInicial = inicial,
                                            .credito = credito,
                                            .debito = debito,
                                            .saldoFinal = inicial + debito - credito,
                                            .tipo = tipo};
    };
    const std::vector<statements::LinhaDoBalancete> linhas = {
        conta("111110100", "A", 1, 100_brl, 500_brl, 1'100_brl), // An asset gone credit: -500 in the debit column.
        conta("211110100", "A", 1, 0_brl, 500_brl, 0_brl),       // A liability gone debit: -500 in the credit one.
        conta("423010000", "A", 1, 0_brl, 0_brl, 300_brl),       // Its heading 423000000 is reached twice.
        conta("522110101", "A", 1, 0_brl, 0_brl, 200_brl),       // Class 5 by the sign: 200 credit.
        conta("111120100", "A", 1, 0_brl, 999_brl, 0_brl),       // No line: reaches no heading either.
        conta("111110000", "S", 1, 0_brl, 7'000_brl, 0_brl),     // A heading's own row is not taken.
        conta("111110100", "A", 2, 0_brl, 8'000_brl, 0_brl),     // Another entity's.
    };
    const Table documento = LancaNoPlano(plano, linhas, 1);
    ASSERT_EQ(documento.RowCount(), 13);
    std::map<QString, Colunas35> porCodigo;
    for (const Row& linha : documento)
        porCodigo[linha.Text("LINHA_CODIGO")] = {
            linha.Money("LINHA_SALDO_ANTERIOR_DEVEDOR"), linha.Money("LINHA_SALDO_ANTERIOR_CREDOR"),
            linha.Money("LINHA_MOVIMENTO_DEVEDOR"),      linha.Money("LINHA_MOVIMENTO_CREDOR"),
            linha.Money("LINHA_SALDO_FINAL_DEVEDOR"),    linha.Money("LINHA_SALDO_FINAL_CREDOR")};
    const Colunas35 caixa{100_brl, 0_brl, 500_brl, 1'100_brl, -500_brl, 0_brl};
    const Colunas35 iluminacao{0_brl, 0_brl, 0_brl, 300_brl, 0_brl, 300_brl};
    for (const char* codigo : {"100000000", "110000000", "111000000", "111100000", "111110000", "111110100"})
        EXPECT_EQ(porCodigo[codigo], caixa) << codigo;
    EXPECT_EQ(porCodigo["211110100"], (Colunas35{0_brl, 0_brl, 500_brl, 0_brl, 0_brl, -500_brl}));
    for (const char* codigo : {"400000000", "420000000", "423000000", "423010000"})
        EXPECT_EQ(porCodigo[codigo], iluminacao) << codigo;
    const Colunas35 aLiquidar{0_brl, 0_brl, 0_brl, 200_brl, 0_brl, 200_brl};
    EXPECT_EQ(porCodigo["522110100"], aLiquidar);
    EXPECT_EQ(porCodigo["522110101"], aLiquidar);
    EXPECT_EQ(documento.Find({{"LINHA_NUMERO", 11}})->Text("LINHA_DESCRICAO"), "Iluminacao publica");
}

class AnexosCalculados : public test::SmallBooksTest {
protected:
    AnexosCalculados() { messages.AnswerEveryQuestion(true); }

    QString PlanoDoAnexo35() { return Dm().Config().Arquivo(Pasta::Tabelas, kPlanoDoAnexo35); }

    // The line numbers of the chart file by the code's digits, read as the court's file stands.
    std::map<int, QString> CodigosDoPlano() {
        std::map<int, QString> codigos;
        for (const Row& linha : ReadDataPacket(ReadWholeFile(PlanoDoAnexo35())))
            codigos[linha.Int("NUMERO")] = linha.Text("CODIGO").remove(u'.');
        return codigos;
    }

    Linhas Anexo35(std::optional<QString> entidade) {
        const Corrida corrida = Executa(Dm(), progress, entidade, {"35"});
        EXPECT_TRUE(corrida.gerou);
        return LeValoresDosAnexos(corrida.xml.value_or(QByteArray()))[35];
    }
};

TEST_F(AnexosCalculados, Anexo35DaOsMovimentosESaldosDoBalanceteDoPeriodo15) {
    const Linhas anexo = Anexo35("0001");
    const std::map<int, QString> codigos = CodigosDoPlano();
    ASSERT_EQ(anexo.size(), codigos.size());
    // The trial balance as stored for the prefecture, rows of headings and of accounts alike, over their indicators.
    std::map<QString, std::array<Currency, 4>> balancete;
    for (const QString& linha : Lines("SELECT BALCO, SUM(SALDO_INICIAL), SUM(DEBIT), SUM(CREDI), SUM(SALDO_FINAL) "
                                      "FROM CONPLA_TCE_MES WHERE MES = 15 AND UG = 1 GROUP BY BALCO")) {
        const QStringList c = linha.split(u'|');
        balancete[c[0]] = {*ParseMoney(c[1]), *ParseMoney(c[2]), *ParseMoney(c[3]), *ParseMoney(c[4])};
    }
    int comMovimento = 0;
    for (const auto& [numero, celulas] : anexo) {
        const QString codigo = codigos.at(numero);
        const Colunas35 c = Colunas(celulas);
        const std::array<Currency, 4> b = balancete[codigo];
        EXPECT_EQ(c.debito, b[1]) << codigo.toStdString();
        EXPECT_EQ(c.credito, b[2]) << codigo.toStdString();
        // Whatever the column, a balance is its debit part less its credit part.
        EXPECT_EQ(c.inicialDevedor - c.inicialCredor, b[0]) << codigo.toStdString();
        EXPECT_EQ(c.finalDevedor - c.finalCredor, b[3]) << codigo.toStdString();
        const QChar classe = codigo[0];
        if (classe == u'1' || classe == u'3')
            EXPECT_TRUE(c.finalCredor.IsZero()) << codigo.toStdString();
        else if (classe == u'2' || classe == u'4')
            EXPECT_TRUE(c.finalDevedor.IsZero()) << codigo.toStdString();
        else
            EXPECT_TRUE(!c.finalDevedor.IsNegative() && !c.finalCredor.IsNegative()) << codigo.toStdString();
        comMovimento += !c.debito.IsZero();
    }
    EXPECT_GT(comMovimento, 100);
}

TEST_F(AnexosCalculados, Anexo35ConsolidadoSomaOsDasEntidades) {
    // First, on fresh books: nothing that an entity's run leaves may make it right.
    const Linhas consolidado = Anexo35(std::nullopt);
    ASSERT_FALSE(consolidado.empty());
    std::map<int, Colunas35> soma;
    for (const QString& empresa : Lines("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA")) {
        const Linhas daEntidade = Anexo35(empresa.rightJustified(4, u'0'));
        // Entities whose list lacks the annex stand outside this sum, and so must have no movement.
        if (daEntidade.empty()) {
            EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = :ug", {{"ug", empresa.toInt()}}).Int(), 0);
            continue;
        }
        for (const auto& [numero, celulas] : daEntidade) {
            const Colunas35 c = Colunas(celulas);
            Colunas35& s = soma[numero];
            s.debito += c.debito;
            s.credito += c.credito;
            s.inicialDevedor += c.inicialDevedor - c.inicialCredor;
            s.finalDevedor += c.finalDevedor - c.finalCredor;
        }
    }
    ASSERT_EQ(soma.size(), consolidado.size());
    for (const auto& [numero, celulas] : consolidado) {
        const Colunas35 c = Colunas(celulas);
        EXPECT_EQ(c.debito, soma[numero].debito) << numero;
        EXPECT_EQ(c.credito, soma[numero].credito) << numero;
        EXPECT_EQ(c.inicialDevedor - c.inicialCredor, soma[numero].inicialDevedor) << numero;
        EXPECT_EQ(c.finalDevedor - c.finalCredor, soma[numero].finalDevedor) << numero;
    }
}

TEST_F(AnexosCalculados, Anexo35QueNaoSeCalculaNaoGravaNadaEGuardaOAnterior) {
    const QString documento = "BG_XML_35_0001.XML";
    ASSERT_FALSE(Anexo35("0001").empty());
    const QByteArray anterior = WriteDataPacket(*LOAD_XML_DB(Dm().Conexao(), documento));
    const QByteArray plano = ReadWholeFile(PlanoDoAnexo35());
    // The last case spoils the books for good.
    struct Caso {
        const char* nome;
        std::function<void()> estraga;
        const char* mensagem;
    } casos[] = {
        {"sem o plano", [&] { QFile::remove(PlanoDoAnexo35()); },
         "\"BalancoGeralPlanoContas2020_v1\" não foi encontrado"},
        {"plano danificado", [&] { WriteFileSafely(PlanoDoAnexo35(), "<DATAPACKET Version=\"2.0\"><METADATA>"); },
         "Ocorreu um problema no procedimento Gera_XMLAnexo35."},
        {"plano sem CODIGO",
         [&] {
             Table semCodigo({{"NUMERO", FieldType::Integer}, {"DESCRICAO", FieldType::Text, 20}});
             semCodigo.AppendValues({1, "ATIVO"});
             WriteFileSafely(PlanoDoAnexo35(), WriteDataPacket(semCodigo));
         },
         "(campos NUMERO e CODIGO)"},
        {"plano de contas sem níveis", [&] { Execute("UPDATE CONPLA_TCE SET N1 = NULL WHERE BALCO = '111110100'"); },
         "É necessário atualizar o plano de contas!"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.estraga();
        const int antes = static_cast<int>(messages.Shown().size());
        const Corrida corrida = Executa(Dm(), progress, "0001", {"35"});
        EXPECT_FALSE(corrida.gerou);
        EXPECT_THAT(messages.Shown().mid(antes).join('\n').toStdString(), HasSubstr(caso.mensagem));
        EXPECT_EQ(WriteDataPacket(*LOAD_XML_DB(Dm().Conexao(), documento)), anterior);
        WriteFileSafely(PlanoDoAnexo35(), plano);
    }
}

TEST_F(AnexosCalculados, Anexo51FechaAsSomasEDaAReceitaDoRegimeProprio) {
    const Corrida corrida = Executa(Dm(), progress, "0003", {"51"});
    ASSERT_TRUE(corrida.gerou) << messages.Shown().join('\n').toStdString();
    const Linhas anexo = LeValoresDosAnexos(corrida.xml.value_or(QByteArray()))[51];
    ASSERT_EQ(anexo.size(), 24U);
    for (size_t coluna = 0; coluna < 5; ++coluna) {
        const auto v = [&](int linha) { return anexo.at(linha).at(coluna); };
        EXPECT_EQ(v(24), v(1) + v(23)) << coluna;
        EXPECT_EQ(v(1), v(2) + v(18) - v(22)) << coluna;
        EXPECT_EQ(v(3), v(4) + v(8) + v(9)) << coluna;
    }
    for (const auto& [numero, celulas] : anexo) {
        EXPECT_EQ(celulas.at(2), celulas.at(3)) << numero;
        EXPECT_TRUE(celulas.at(4).IsZero()) << numero;
    }
    const auto receita = [&](const QString& condicao) {
        return Scalar("SELECT COALESCE(SUM(A.ATUAL), 0) FROM RECEITA_NIVEL(:inicio, :fim) A "
                      "JOIN RECDIS R ON R.FICHA = A.FICHA WHERE R.EMPRESA = 3 AND " +
                          condicao,
                      {{"inicio", test::Day(1, 1)}, {"fim", test::Day(31, 12)}})
            .Money();
    };
    EXPECT_EQ(anexo.at(3).at(2), receita("R.CODRE STARTING WITH '12'"));
    EXPECT_TRUE(anexo.at(3).at(2).IsPositive());
    // The deduction of the insured's contributions, kept negative in the books, lowers line 1.
    EXPECT_EQ(anexo.at(22).at(2), -receita("R.CODRE STARTING WITH '9'"));
    EXPECT_TRUE(anexo.at(22).at(2).IsPositive());
    EXPECT_EQ(anexo.at(23).at(2), receita("R.CODRE STARTING WITH '7218.01'"));
    EXPECT_TRUE(anexo.at(23).at(2).IsPositive());
}

TEST_F(AnexosCalculados, Anexo51DigitadoSoSeRecalculaQuandoPedidoEDepoisDeDarCerto) {
    const QString arquivo = "BG_XML_51_0003.XML";
    ASSERT_TRUE(Executa(Dm(), progress, "0003", {"51"}).gerou);
    Table digitado = *LOAD_XML_DB(Dm().Conexao(), arquivo);
    digitado.Find({{"NUMERO", 5}})->Set("VALOR5", 321_brl);
    SAVE_XML_DB(Dm().Conexao(), digitado, arquivo);
    const auto valor5 = [&] { return LOAD_XML_DB(Dm().Conexao(), arquivo)->Find({{"NUMERO", 5}})->Money("VALOR5"); };

    // A stored annex is the user's: stage 1 leaves it.
    ASSERT_TRUE(Executa(Dm(), progress, "0003", {"51"}).gerou);
    EXPECT_EQ(valor5(), 321_brl);

    std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"51")};
    MotorDoBalanco motor(Dm(), tabela);
    motor.chaves = *ChavesDaEntidade(Dm(), QString("0003"));
    motor.CarregarAnexos();
    PainelGravado painel;
    // A recompute that fails keeps what was typed.
    Execute("ALTER TABLE TABEMPRESA ALTER COLUMN TIPO TO TIPO_ANTIGO");
    EXPECT_FALSE(motor.ReGerarXML(arquivo, painel, progress).sucesso);
    EXPECT_THAT(messages.Shown(MessageKind::Error).join('\n').toStdString(),
                HasSubstr("Ocorreu um problema no procedimento DigitarXML51."));
    EXPECT_EQ(valor5(), 321_brl);
    Execute("ALTER TABLE TABEMPRESA ALTER COLUMN TIPO_ANTIGO TO TIPO");
    EXPECT_TRUE(motor.ReGerarXML(arquivo, painel, progress).sucesso);
    EXPECT_EQ(valor5(), Currency());
}

TEST(Anexo34, UmValorVazioContaComoZeroNoSaldoAtual) {
    Table linhas({{"SALDO_ANTERIOR", FieldType::Money},
                  {"ENT_INCORPORACOES", FieldType::Money},
                  {"ENT_AQUISICOES", FieldType::Money},
                  {"SAI_DEPRECIACOES", FieldType::Money},
                  {"SAI_BAIXAS", FieldType::Money},
                  {"SALDO_ATUAL", FieldType::Money}});
    linhas.Append({{"SALDO_ANTERIOR", 10'000_brl}, {"ENT_AQUISICOES", 2'000_brl}, {"SAI_BAIXAS", 500_brl}});
    linhas.Append({{"SALDO_ANTERIOR", 4'000_brl}, {"SAI_DEPRECIACOES", -1'000_brl}});
    Calcular_ColunasXML34(linhas);
    EXPECT_EQ(linhas[0].Money("SALDO_ATUAL"), 11'500_brl);
    EXPECT_EQ(linhas[1].Money("SALDO_ATUAL"), 3'000_brl);
}

TEST_F(AnexosCalculados, Anexo34SeparaAsEntradasESaidasEFechaComOAnexo35) {
    const Corrida corrida = Executa(Dm(), progress, "0001", {"34", "35"});
    ASSERT_TRUE(corrida.gerou);
    const Table documento = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_34_0001.XML");
    std::map<QString, const Row*> porConta;
    Currency anterior;
    Currency atual;
    for (const Row& linha : documento) {
        porConta[linha.Text("CONTA")] = &linha;
        anterior += linha.Money("SALDO_ANTERIOR");
        atual += linha.Money("SALDO_ATUAL");
        EXPECT_EQ(linha.Money("SALDO_ATUAL"), linha.Money("SALDO_ANTERIOR") + linha.Money("ENT_AQUISICOES") +
                                                  linha.Money("ENT_INCORPORACOES") - linha.Money("SAI_BAIXAS") +
                                                  linha.Money("SAI_DEPRECIACOES"));
    }
    // The demo's own movements: each counted once, in its column.
    EXPECT_EQ(porConta.at("123110200")->Money("ENT_AQUISICOES"), 12'400_brl);
    // Beside the write-offs of their events, whatever leaves an account under another event or none.
    const auto semEventoDeBaixa = [&](const char* coluna, const char* conta) {
        return Scalar(QString("SELECT COALESCE(SUM(%1), 0) FROM CONDIA_TCE WHERE UG = 1 AND BALCO = '%2' AND IE > 1 "
                              "AND (EVENTO IS NULL OR EVENTO NOT IN ('5.R.004', '02.R.04.05', '5.R.003'))")
                          .arg(coluna, conta))
            .Money();
    };
    EXPECT_EQ(porConta.at("123110500")->Money("SAI_BAIXAS"), 8'300_brl + semEventoDeBaixa("CREDI", "123110500"));
    EXPECT_EQ(porConta.at("123110300")->Money("SAI_BAIXAS"), 2'150_brl + semEventoDeBaixa("CREDI", "123110300"));
    EXPECT_EQ(porConta.at("123110300")->Money("ENT_INCORPORACOES"), semEventoDeBaixa("DEBIT", "123110300"));
    EXPECT_GE(porConta.at("123110300")->Money("ENT_INCORPORACOES"), 1'780.45_brl);
    EXPECT_EQ(
        porConta.at("123810100")->Money("SAI_DEPRECIACOES"),
        -Scalar("SELECT SUM(CREDI - DEBIT) FROM CONDIA_TCE WHERE UG = 1 AND BALCO = '123810100' AND IE > 1").Money());
    EXPECT_TRUE(porConta.at("123810100")->Money("SAI_DEPRECIACOES").IsNegative());

    // The opening entries stand alone on 1 January, so both annexes begin from the same balance.
    std::map<int, QString> codigos = CodigosDoPlano();
    const auto linha = std::ranges::find_if(codigos, [](const auto& c) { return c.second == "123000000"; });
    ASSERT_NE(linha, codigos.end());
    const std::vector<Currency> imobilizado = LeValoresDosAnexos(*corrida.xml)[35].at(linha->first);
    EXPECT_EQ(anterior, imobilizado.at(0));
    EXPECT_EQ(atual, imobilizado.at(4));
    // An entry without its kind is neither an opening nor a movement of the year.
    Execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI, EVENTO) "
            "VALUES ('2020-06-30', '123110300', 1, NULL, 777, 0, '5.R.004')");
    const ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), QString("0001"));
    QStringList memo;
    Execucao recalculo(Dm(), progress, chaves, memo);
    ASSERT_TRUE(DigitarXML34(recalculo, "BG_XML_34_0001.XML"));
    const Table semTipo = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_34_0001.XML");
    EXPECT_EQ(semTipo.Find({{"CONTA", "123110300"}})->Money("SALDO_ATUAL"),
              porConta.at("123110300")->Money("SALDO_ATUAL"));
    // Written in account order, numbered from 1, the code with its dots.
    const QString xml = QString::fromLatin1(*corrida.xml);
    EXPECT_TRUE(xml.contains(QRegularExpression("<numero>34</numero>.*?<numero>1</numero>\\s*"
                                                "<colunaDado>1\\.2\\.3\\.1\\.1\\.02\\.00</colunaDado>",
                                                QRegularExpression::DotMatchesEverythingOption)));
}

TEST_F(AnexosCalculados, Anexo52EscreveUmAnexoPorAplicacaoNaOrdemDosIdentificadores) {
    const Corrida corrida = Executa(Dm(), progress, "0003", {"52"});
    ASSERT_TRUE(corrida.gerou);
    const QString xml = QString::fromLatin1(corrida.xml.value_or(QByteArray()));
    const std::map<int, Linhas> anexos = LeValoresDosAnexos(*corrida.xml);
    ASSERT_EQ(anexos.size(), 2U);
    EXPECT_EQ(anexos.at(5200001).size(), 21U);
    EXPECT_EQ(anexos.at(5200002).size(), 21U);
    // "10" comes before "2": identifiers are ordered as text.
    const qsizetype primeiro = xml.indexOf("<numero>5200001</numero>");
    const qsizetype segundo = xml.indexOf("<numero>5200002</numero>");
    ASSERT_TRUE(primeiro >= 0 && segundo > primeiro);
    const QString caixa = xml.mid(primeiro, segundo - primeiro);
    const QString bancoDoBrasil = xml.mid(segundo);
    EXPECT_TRUE(caixa.contains("<informacaoAdicional>Código do Banco:104@Código da Agência:0456@Número da "
                               "Conta:00987-1@Tipo da Conta:CC</informacaoAdicional>"));
    for (const char* valor : {"<colunaDado>00360305000104</colunaDado>", "<colunaDado>1234.56</colunaDado>",
                              "<colunaDado>12.5</colunaDado>", "<colunaDado>S&amp;P</colunaDado>",
                              "<colunaDado>Alto &lt; moderado</colunaDado>", "<colunaDado>45000.5</colunaDado>"})
        EXPECT_TRUE(caixa.contains(QString::fromUtf8(valor))) << valor;
    for (const char* valor : {"<colunaDado>5432100987.65</colunaDado>", "<colunaDado>0.01</colunaDado>",
                              "<colunaDado>Fitch &amp; Moody's</colunaDado>"})
        EXPECT_TRUE(bancoDoBrasil.contains(QString::fromUtf8(valor))) << valor;
    EXPECT_FALSE(xml.contains("&amp;amp;"));
}

TEST_F(AnexosCalculados, Anexo52ExigeCadaItemEComparaOIdentificadorComoValor) {
    const QString arquivo = "BG_XML_52_0003.XML";
    Table documento = *LOAD_XML_DB(Dm().Conexao(), arquivo);
    EXPECT_EQ(CarregarAplicacoes(documento), (QStringList{"10", "2"}));
    EXPECT_EQ(LinhasDaAplicacao(documento, 3, "2").RowCount(), 21);
    EXPECT_EQ(LinhasDaAplicacao(documento, 3, "2' OR '1' = '1").RowCount(), 0);

    const ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), QString("0003"));
    QStringList relatorio;
    Execucao execucao(Dm(), progress, chaves, relatorio);
    const Ganchos& ganchos = AnexoPorNumero(Anexos(), u"52")->ganchos;
    const auto valida = [&](const Table& tabela) {
        return ganchos.valida(execucao, Documentos{{arquivo}, {tabela}, std::nullopt});
    };
    EXPECT_TRUE(valida(documento));
    EXPECT_TRUE(relatorio.isEmpty());
    // A line without an identifier is neither written nor counted.
    Row& semAplicacao = documento.AppendCopy(documento[0]);
    semAplicacao.Set("APLICACAO", "");
    const std::vector<lrf::Anexo> escritos =
        ganchos.escreveVarios(execucao, Documentos{{arquivo}, {documento}, std::nullopt});
    ASSERT_EQ(escritos.size(), 2U);
    EXPECT_EQ(escritos.back().Cabecalho().numero, 5200002);
    documento.RemoveIf([](const Row& linha) { return linha.Text("APLICACAO").isEmpty(); });
    for (Row& linha : documento)
        if (linha.Text("APLICACAO") == "2" && linha.Int("NUMERO") == 5)
            linha.Set("DESCRICAO", "   ");
    EXPECT_FALSE(valida(documento));
    EXPECT_TRUE(relatorio.contains("5 - Fundo - Descrição não foi informada"));

    // A new investment takes its 21 items; adding it again keeps what was typed.
    Conteudo_Xml52(documento, 3, 2020, {"7", "237", "Bradesco", "0012", "4455-6", "CC"});
    documento.Find({{"APLICACAO", "7"}, {"NUMERO", 3}})->Set("DESCRICAO", "Banco Bradesco S.A.");
    Conteudo_Xml52(documento, 3, 2020, {"7", "237", "Bradesco", "0099", "4455-6", "CC"});
    const Table novo = LinhasDaAplicacao(documento, 3, "7");
    ASSERT_EQ(novo.RowCount(), 21);
    EXPECT_EQ(novo.Find({{"NUMERO", 3}})->Text("DESCRICAO"), "Banco Bradesco S.A.");
    EXPECT_EQ(novo.Find({{"NUMERO", 3}})->Text("CODIGOAGENCIA"), "0099");
    EXPECT_EQ(novo.Find({{"NUMERO", 14}})->Text("TITULO"), "Saldo da aplicação em 31/12/2019");
}

TEST(Anexo70, OCatalogoDeCadaAnoTemAsLinhasDoTribunal) {
    struct Caso {
        int exercicio;
        int numero;
        const char* texto;
    };
    const Caso casos[] = {
        {2020, 1, "3.0.00.00.00 - Despesas Correntes"},
        {2020, 229, "3.3.90.00.00 - Aplicações Diretas"},
        {2020, 246, "3.3.90.33.00 - Passagens e Despesas Com Locomoção"},
        {2020, 396, "4.0.00.00.00 - Despesas de Capital"},
        {2020, 475, "4.4.60.45.00 - Subvenções Econômicas"},
        {2020, 513, "4.4.90.00.00 - Aplicações Diretas"},
        {2020, 708, "9.0.00.00.00 - Reserva de Contingência"},
        {2020, 711, "9.9.99.99.00 - Reserva de Contingência ou Reserva do Rpps"},
        {2020, 712, "TOTAL DAS DESPESAS"},
        {2019, 15, "3.1.90.00.00 - Aplicações Diretas"},
        {2019, 59, "3.2.00.00.00 - Juros e Encargos da Dívida"},
        {2019, 89, "3.3.00.00.00 - Outras Despesas Correntes"},
        {2019, 220, "3.3.90.00.00 - Aplicações Diretas"},
        {2019, 384, "4.0.00.00.00 - Despesas de Capital"},
        {2019, 385, "4.4.00.00.00 - Investimentos"},
        {2019, 446, "4.4.60.41.00 - Contribuições"},
        {2019, 450, "4.4.60.81.00 - Distribuição Constitucional ou Legal de Receitas"},
        {2019, 484, "4.4.90.00.00 - Aplicações Diretas"},
        {2019, 529, "4.5.00.00.00 - Inversões Financeiras"},
        {2019, 607, "4.6.00.00.00 - Amortização da Dívida"},
        {2019, 650, "9.0.00.00.00 - Reserva de Contingência"},
        {2019, 652, "9.9.99.00.00 - Reserva de Contingência ou Reserva do Rpps"},
        {2019, 654, "TOTAL DAS DESPESAS"},
    };
    const std::map<int, std::vector<LinhaDoAnexo70>> catalogos{{2019, CatalogoDoAnexo70(2019)},
                                                               {2020, CatalogoDoAnexo70(2020)}};
    EXPECT_EQ(catalogos.at(2019).size(), 654U);
    EXPECT_EQ(catalogos.at(2020).size(), 712U);
    for (const Caso& caso : casos) {
        const LinhaDoAnexo70& linha = catalogos.at(caso.exercicio).at(static_cast<size_t>(caso.numero - 1));
        EXPECT_EQ(linha.numero, caso.numero);
        EXPECT_EQ(linha.texto, QString::fromUtf8(caso.texto)) << caso.exercicio << " " << caso.numero;
    }
    EXPECT_TRUE(CatalogoDoAnexo70(2021).empty());
}

TEST_F(AnexosCalculados, Anexo70SomaOEmpenhadoEmCadaNivelEFechaComOBalancoOrcamentario) {
    const Corrida corrida = Executa(Dm(), progress, std::nullopt, {"70"});
    ASSERT_TRUE(corrida.gerou);
    const Linhas anexo = LeValoresDosAnexos(*corrida.xml)[70];
    ASSERT_EQ(anexo.size(), 712U);
    const std::vector<Currency>& total = anexo.at(712);
    const Currency empenhado =
        Scalar("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.CATEGORIA IS NOT NULL")
            .Money();
    EXPECT_TRUE(empenhado.IsPositive());
    for (const Currency coluna : total)
        EXPECT_EQ(coluna, empenhado);
    // Each line carries its level's column alone, and the categories sum to the total.
    EXPECT_EQ(anexo.at(1).at(3) + anexo.at(396).at(3) + anexo.at(708).at(3), empenhado);
    EXPECT_TRUE(anexo.at(1).at(0).IsZero() && anexo.at(1).at(1).IsZero() && anexo.at(1).at(2).IsZero());
    EXPECT_EQ(anexo.at(229).at(1),
              Scalar("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.CATEGORIA IS NOT "
                     "NULL AND E.CATEGORIA = '3' AND E.GRUPO = '3' AND E.MODALIDADE = '90'")
                  .Money());

    const statements::BalancoOrcamentario orcamento =
        statements::TdmPCASPBalOrc({Dm(), progress}, {.mes = "Dezembro", .data = test::Day(31, 12)}).Carregar().value();
    Currency doBalanco;
    for (const Row& linha : orcamento.despesas)
        if (linha.Int("ORDEM") == 80 || linha.Int("ORDEM") == 101)
            doBalanco += linha.Money("DEMP_ACUM");
    EXPECT_EQ(total.at(0), doBalanco);

    // Its check, against itself: the comparisons hold, and line 696, an element line of 2020's catalogue that
    // nothing was committed on, is no total above zero.
    ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), std::nullopt);
    QStringList relatorio;
    Execucao execucao(Dm(), progress, chaves, relatorio);
    EXPECT_FALSE(BG_XML_70_Validar(execucao, "BG_XML_70_0000.XML", "BG_XML_70_0000.XML"));
    EXPECT_EQ(relatorio.filter("Chave : @A70L").size(), 1);
    EXPECT_EQ(relatorio.filter("Chave : @A70L696C1").size(), 1);

    // A fill that fails says so, answers false and keeps the document it would have replaced.
    const QByteArray guardado = WriteDataPacket(*LOAD_XML_DB(Dm().Conexao(), "BG_XML_70_0000.XML"));
    Execute("ALTER TABLE DESDIS ALTER COLUMN CATEGORIA TO CATEGORIA_ANTIGA");
    const Ganchos& ganchos = AnexoPorNumero(Anexos(), u"70")->ganchos;
    EXPECT_FALSE(ganchos.calcula(execucao, "BG_XML_70_0000.XML"));
    EXPECT_THAT(messages.Shown(MessageKind::Error).join('\n').toStdString(),
                HasSubstr("Ocorreu um problema no procedimento Cria_Xml70."));
    EXPECT_EQ(WriteDataPacket(*LOAD_XML_DB(Dm().Conexao(), "BG_XML_70_0000.XML")), guardado);
    Execute("ALTER TABLE DESDIS ALTER COLUMN CATEGORIA_ANTIGA TO CATEGORIA");

    // A year without a catalogue succeeds and writes nothing.
    chaves.exercicio = 2021;
    ASSERT_TRUE(ganchos.calcula(execucao, "BG_XML_70_0000.XML"));
    const std::optional<Table> semLinhas = LOAD_XML_DB(Dm().Conexao(), "BG_XML_70_0000.XML");
    EXPECT_EQ(ganchos.escreve(execucao, {{"BG_XML_70_0000.XML"}, {semLinhas}, std::nullopt}), std::nullopt);
}

TEST_F(AnexosCalculados, DuasExecucoesDaoOMesmoArquivo) {
    for (const std::optional<QString>& entidade : {std::optional<QString>(), std::optional<QString>("0003")}) {
        const Corrida primeira = Executa(Dm(), progress, entidade, {"34", "35", "51", "52", "70"});
        ASSERT_TRUE(primeira.xml);
        EXPECT_GE(LeValoresDosAnexos(*primeira.xml).size(), 3U);
        EXPECT_EQ(Executa(Dm(), progress, entidade, {"34", "35", "51", "52", "70"}).xml, primeira.xml)
            << entidade.value_or("0000").toStdString();
    }
}

// The prints of what stage 1 stores say, on books where it has not run, that the annex was not generated, and print
// nothing, consolidated and for the pension institute; once it has, 35 prints.
TEST_F(AnexosCalculados, UmaImpressaoSemOAnexoGeradoDizQueEleNaoFoiGerado) {
    const struct {
        std::optional<QString> entidade;
        std::vector<const char*> numeros;
    } kCasos[] = {{std::nullopt, {"01", "09", "10", "19", "34", "35"}}, {"0003", {"51"}}};
    for (const auto& [entidade, numeros] : kCasos) {
        const ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), entidade);
        QStringList memo;
        Execucao execucao(Dm(), progress, chaves, memo);
        for (const char* numero : numeros) {
            const QString documento = QString("BG_XML_%1_%2.XML").arg(numero, chaves.entidadePadrao);
            const std::optional<QString> aviso = tela::ImprimeDaLista(execucao, tela::Telas(), documento);
            ASSERT_TRUE(aviso) << numero;
            EXPECT_TRUE(aviso->startsWith(QString("XML %1 - ").arg(numero))) << aviso->toStdString();
            EXPECT_TRUE(aviso->endsWith("Este anexo não foi gerado: clique em Gerar Anexos antes de imprimi-lo."))
                << aviso->toStdString();
        }
    }
    EXPECT_TRUE(printed.documents.empty());

    const ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), std::nullopt);
    QStringList memo;
    Execucao execucao(Dm(), progress, chaves, memo);

    ASSERT_TRUE(Executa(Dm(), progress, std::nullopt, {"35"}).gerou);
    EXPECT_EQ(tela::ImprimeDaLista(execucao, tela::Telas(), "BG_XML_35_0000.XML"), std::nullopt);
    ASSERT_EQ(printed.documents.size(), 1U);
    EXPECT_TRUE(test::Prints(printed.Last(), "123000000"));
}

TEST_F(AnexosCalculados, AsImpressoesMostramOQueOsAnexosGuardam) {
    ASSERT_TRUE(Executa(Dm(), progress, std::nullopt, {"34", "35", "70"}).gerou);
    ASSERT_TRUE(Executa(Dm(), progress, "0003", {"51", "52"}).gerou);
    const auto imprime = [&](std::optional<QString> entidade, const QString& documento) -> const report::Document& {
        const ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), entidade);
        QStringList memo;
        Execucao execucao(Dm(), progress, chaves, memo);
        const size_t antes = printed.documents.size();
        EXPECT_EQ(tela::ImprimeDaLista(execucao, tela::Telas(), documento), std::nullopt) << documento.toStdString();
        EXPECT_EQ(printed.documents.size(), antes + 1) << messages.Shown().join('\n').toStdString();
        return printed.Last();
    };

    // Annex 70 prints the statement itself: its grand total is the whole committed expense.
    const std::vector<Currency> total70 = test::AmountsWith(imprime(std::nullopt, "BG_XML_70_0000.XML"), "T O T A L");
    const Currency empenhado =
        Scalar("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.CATEGORIA IS NOT NULL")
            .Money();
    EXPECT_EQ(total70, std::vector<Currency>{empenhado});

    const Table bens = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_34_0000.XML");
    Currency atual;
    for (const Row& linha : bens)
        atual += linha.Money("SALDO_ATUAL");
    const std::vector<Currency> total34 = test::AmountsWith(imprime(std::nullopt, "BG_XML_34_0000.XML"), "TOTAL");
    ASSERT_EQ(total34.size(), 6U);
    EXPECT_EQ(total34.back(), atual);

    EXPECT_TRUE(test::Prints(imprime(std::nullopt, "BG_XML_35_0000.XML"), "123000000"));

    const report::Document& receita = imprime(QString("0003"), "BG_XML_51_0003.XML");
    EXPECT_TRUE(test::Prints(receita, "Receitas Realiazadas"));
    EXPECT_TRUE(
        test::Prints(receita, "ISOLADO: 0003 - " + ChavesDaEntidade(Dm(), QString("0003"))->entidadePadraoNome));
    EXPECT_TRUE(test::Prints(receita, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS RPPS"));

    const report::Document& aplicacoes = imprime(QString("0003"), "BG_XML_52_0003.XML");
    EXPECT_TRUE(test::Prints(aplicacoes, "Fitch & Moody's"));
    EXPECT_TRUE(test::Prints(aplicacoes, "S&P"));
}

} // namespace
} // namespace general_balance
