// The engine on the demo books: its stages over the table of annexes, with the annexes built so far and stand-ins
// for those still to come.
#include "general_balance/motor.h"

#include "core/document_store.h"
#include "general_balance/anexos/anexo_05.h"
#include "general_balance/anexos/anexo_188.h"
#include "general_balance/comandos.h"
#include "general_balance/dados.h"
#include "general_balance/digitacao.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"
#include "platform/values/number_text.h"
#include "statements/floating_debt/divida_flutuante.h"
#include "statements/notes/chave_nota.h"
#include "tests/general_balance/arquivo_lido.h"
#include "tests/support/suite.h"

#include <QDir>

#include <functional>
#include <map>
#include <set>

namespace general_balance {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class MotorDoBalancoGeral : public test::SmallBooksTest {
protected:
    MotorDoBalancoGeral() { messages.AnswerEveryQuestion(true); }

    // The engine over `tabela`, with the keys that the screen sets for the entity (nothing: consolidated).
    MotorDoBalanco& Motor(std::optional<QString> entidade, TabelaDeAnexos tabela = Anexos()) {
        motor_.emplace(Dm(), tabela);
        motor_->chaves = *ChavesDaEntidade(Dm(), entidade);
        motor_->CarregarAnexos();
        return *motor_;
    }

    // The annex element numbers of a file, as an independent parser reads them, and its lines by annex.
    static QStringList NumerosDosAnexos(const QByteArray& xml) { return LeArquivoAnual(xml).Numeros(); }

    std::vector<DefinicaoDoAnexo> Copia() const { return {Anexos().begin(), Anexos().end()}; }
    static DefinicaoDoAnexo& Linha(std::vector<DefinicaoDoAnexo>& tabela, const char* numero) {
        return *std::find_if(tabela.begin(), tabela.end(),
                             [&](const auto& a) { return QLatin1String(a.numero) == numero; });
    }

    PainelGravado painel;
    std::optional<MotorDoBalanco> motor_;
};

// A stand-in module: one document with a line of the entity, and a writer of its one amount.
bool CalculaSubstituto(Execucao& execucao, const QString& arquivo) {
    Table documento({{"ENTIDADE", FieldType::Integer}, {"VALOR", FieldType::Money}});
    documento.Append({{"ENTIDADE", execucao.chaves.Entidade()}, {"VALOR", Currency::FromCents(123456)}});
    execucao.GravaAnexo(documento, arquivo);
    return true;
}
bool FalhaSubstituta(Execucao&, const QString&) {
    return false;
}
bool ValidaSubstituto(Execucao& execucao, const Documentos& documentos) {
    execucao.GravaMemoValidacoes(documentos.nomes.value(0), "Valor substituto recusado.");
    return false;
}
std::optional<lrf::Anexo> EscreveSubstituto(Execucao& execucao, const Documentos& documentos) {
    const Table* documento = documentos.Primeiro();
    if (!documento)
        return std::nullopt;
    lrf::Anexo anexo({.numero = 99, .descricao = "Substituto", .tipo = 3, .notaExplicativa = documentos.nota});
    anexo.NovoGrupo(1, "Grupo 1", lrf::Tag::Coluna);
    for (const Row& linha : *documento)
        if (linha.Int("ENTIDADE") == execucao.chaves.Entidade())
            anexo.CriaLinha(1, "Linha", {ValorZeroPontoZero(linha.Money("VALOR"))});
    return anexo.Grupos().front().linhas.empty() ? std::nullopt : std::optional(anexo);
}
constexpr Ganchos kSubstituto{.calcula = CalculaSubstituto, .escreve = EscreveSubstituto};

TEST_F(MotorDoBalancoGeral, Anexo247EhOGrupo4DaDividaFlutuanteEOConsolidadoASomaDasEntidades) {
    std::vector<DefinicaoDoAnexo> so247{*AnexoPorNumero(Anexos(), u"247")};
    std::map<QString, Currency> somaDasEntidades;
    for (const QString& entidade : Lines("SELECT LPAD(EMPRESA, 4, '0') FROM TABEMPRESA ORDER BY EMPRESA")) {
        ASSERT_TRUE(Motor(entidade, so247).GerarXML(painel, progress));
        const Table documento = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_247_" + entidade + ".XML");

        statements::Parametros parametros{.mes = "Dezembro",
                                          .data = test::Day(31, 12),
                                          .tipoBalanco = statements::TipoBalanco::Isolado,
                                          .empresa = entidade};
        const Table divida = statements::TdmPCASPBALFLUT17N({Dm(), progress}, parametros).Carregar().linhas;
        QStringList esperadas;
        for (const Row& linha : divida)
            if (linha.Int("GRUPO") == 4)
                esperadas << linha.Text("NOME2") + "|" +
                                 FormatMoney(linha.Money("INICIO") + linha.Money("INSCR") - linha.Money("PAGO") -
                                             linha.Money("CANC"));
        QStringList obtidas;
        for (const Row& linha : documento) {
            obtidas << linha.Text("TITULO") + "|" + FormatMoney(linha.Money("TOTAL"));
            somaDasEntidades[linha.Text("TITULO")] += linha.Money("TOTAL");
        }
        EXPECT_EQ(obtidas, esperadas.isEmpty() ? QStringList{"Anexo 247 - BG|0,00"} : esperadas) << entidade;
    }
    ASSERT_TRUE(Motor(std::nullopt, so247).GerarXML(painel, progress));
    const Table consolidado = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_247_0000.XML");
    ASSERT_GT(consolidado.RowCount(), 1);
    for (const Row& linha : consolidado) {
        EXPECT_EQ(linha.Int("ENTIDADE"), 0);
        EXPECT_EQ(linha.Money("TOTAL"), somaDasEntidades[linha.Text("TITULO")]) << linha.Text("TITULO").toStdString();
    }
    EXPECT_EQ(painel.Procura("BG_XML_247_0000.XML")->texto, kSucesso);
}

// A deposit account of entity 1 alone: 300,00 opening, 120,00 retained, 45,00 paid back (kind 4) and 7,00 cancelled
// (kind 10). In the floating debt of annex 16 and in the deposits of annex 247 each amount sits in its own column,
// stored and written, and the balance is 368,00.
TEST_F(MotorDoBalancoGeral, OsAnexos16E247DaoCadaValorDoDepositoNaSuaColuna) {
    Execute(R"(INSERT INTO CONPLA_TCE (BALCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN, N1, N2, N3, N4, N5, N6, N7, TITCO,
                                       GRUPO, ENCERRA)
               SELECT '218810499', TIPO, D_C, IDENTIFICADOR_SUP_FINAN, N1, N2, N3, N4, N5, N6, N7,
                      'Cauções de licitantes', GRUPO, ENCERRA
               FROM CONPLA_TCE WHERE BALCO = '218810401')");
    Insert("CONDIA_TCE (BALCO, UG, IE, DATAE, DEBIT, CREDI)", {{"218810499", 1, 1, test::Day(1, 1), 0, 300},
                                                               {"218810499", 1, 4, test::Day(10, 3), 0, 120},
                                                               {"218810499", 1, 4, test::Day(11, 3), 45, 0},
                                                               {"218810499", 1, 10, test::Day(12, 3), 7, 0}});
    const std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"16"), *AnexoPorNumero(Anexos(), u"247")};
    const QStringList colunas{"SALDO_ANTERIOR", "INSCRICAO", "BAIXAPGTO", "BAIXACANC", "TOTAL"};
    const std::vector<Currency> esperados{300_brl, 120_brl, 45_brl, 7_brl, 368_brl};
    for (const std::optional<QString>& entidade : {std::optional<QString>("0001"), std::optional<QString>()}) {
        const QString codigo = entidade.value_or("0000");
        SCOPED_TRACE(codigo.toStdString());
        MotorDoBalanco& motor = Motor(entidade, tabela);
        ASSERT_TRUE(motor.GerarXML(painel, progress));
        const ArquivoLido lido = LeArquivoAnual(*motor.GerarXMLBG(painel, progress));
        for (const char* anexo : {"16", "247"}) {
            SCOPED_TRACE(anexo);
            const Table documento = *LOAD_XML_DB(Dm().Conexao(), QString("BG_XML_%1_%2.XML").arg(anexo, codigo));
            const Row* caucoes = documento.Find({{"TITULO", "Cauções de licitantes"}});
            ASSERT_TRUE(caucoes);
            std::vector<Currency> guardados;
            for (const QString& coluna : colunas)
                guardados.push_back(caucoes->Money(coluna));
            EXPECT_EQ(guardados, esperados);

            ASSERT_TRUE(lido.PorNumero(anexo));
            const ArquivoLido::Linha* escrita = lido.PorNumero(anexo)->LinhaDeNumero(caucoes->Text("NUMERO"));
            ASSERT_TRUE(escrita);
            EXPECT_EQ(escrita->Textos().value(1), "Caucoes de licitantes");
            std::vector<Currency> escritos;
            for (const QString& texto : escrita->Textos().mid(2))
                escritos.push_back(Valor(texto, -1_brl));
            EXPECT_EQ(escritos, esperados);
        }
    }
}

// Every amount of a stored line goes to the court in its own column, in the order that the court reads them; the
// demo's lines tell each two columns of an annex apart somewhere, so that no two can trade places unseen.
TEST_F(MotorDoBalancoGeral, CadaValorGuardadoVaiNaSuaColunaDoArquivo) {
    struct Caso {
        const char* numero;
        const char* documento;
        QStringList colunas;
    };
    const std::vector<Caso> casos = {
        {"16", "BG_XML_16_0000.XML", {"SALDO_ANTERIOR", "INSCRICAO", "BAIXAPGTO", "BAIXACANC", "TOTAL"}},
        {"18",
         "BG_XML_18_0000.XML",
         {"PATRIMONIO_SOCIAL", "AUMENTO_CAPITAL", "RESERVA_CAPITAL", "AVALIACAO_PATRIMONIAL", "RESERVA_LUCRO",
          "DEMAIS_RESERVAS", "RESULTADO_ACUMULADO", "COTA_TESOURARIA", "TOTAL"}},
        {"26",
         "BG_XML_26_G3_0000.XML",
         {"LINHA_VALOR1", "LINHA_VALOR2", "LINHA_VALOR3", "LINHA_VALOR4", "LINHA_VALOR5", "LINHA_VALOR6"}},
        {"27", "BG_XML_27_0000.XML", {"LINHA_SALDOANTERIOR", "LINHA_SALDOATUAL"}},
        {"34",
         "BG_XML_34_0000.XML",
         {"SALDO_ANTERIOR", "ENT_INCORPORACOES", "ENT_AQUISICOES", "SAI_DEPRECIACOES", "SAI_BAIXAS", "SALDO_ATUAL"}},
        {"247", "BG_XML_247_0000.XML", {"SALDO_ANTERIOR", "INSCRICAO", "BAIXAPGTO", "BAIXACANC", "TOTAL"}},
    };
    // The demo typed no capital increase, profit or other reserve, nor treasury shares: one line gets them all.
    Table patrimonio = *LOAD_XML_DB(Dm().Conexao(), casos[1].documento);
    const auto digitada =
        std::ranges::find_if(patrimonio, [](const Row& linha) { return linha.Text("FILTRO") != "SOMA"; });
    ASSERT_NE(digitada, patrimonio.end());
    for (int coluna = 0; coluna < casos[1].colunas.size(); ++coluna)
        digitada->Set(casos[1].colunas[coluna], Currency::FromInteger(coluna + 1));
    SAVE_XML_DB(Dm().Conexao(), patrimonio, casos[1].documento);

    std::vector<DefinicaoDoAnexo> tabela;
    for (const Caso& caso : casos)
        tabela.push_back(*AnexoPorNumero(Anexos(), QString::fromLatin1(caso.numero)));
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    const ArquivoLido lido = LeArquivoAnual(*motor.GerarXMLBG(painel, progress));

    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.numero);
        const qsizetype colunas = caso.colunas.size();
        // The last cells of each written line, as amounts.
        std::vector<std::vector<Currency>> escritas;
        for (const ArquivoLido::Anexo* anexo : lido.DeNumero(caso.numero))
            for (const ArquivoLido::Grupo& grupo : anexo->grupos)
                for (const ArquivoLido::Linha& linha : grupo.linhas) {
                    std::vector<Currency> valores;
                    for (const QString& texto :
                         linha.Textos().mid(std::max<qsizetype>(linha.Textos().size() - colunas, 0)))
                        valores.push_back(Valor(texto, Currency::FromCents(-1)));
                    escritas.push_back(valores);
                }
        ASSERT_FALSE(escritas.empty());
        std::set<std::pair<qsizetype, qsizetype>> distintas;
        const std::optional<Table> documento = LOAD_XML_DB(Dm().Conexao(), caso.documento);
        ASSERT_TRUE(documento);
        for (const Row& linha : *documento) {
            std::vector<Currency> guardados;
            for (const QString& coluna : caso.colunas)
                guardados.push_back(linha.Money(coluna));
            EXPECT_THAT(escritas, Contains(guardados)) << linha.Text(caso.colunas.front()).toStdString();
            for (qsizetype i = 0; i < colunas; ++i)
                for (qsizetype j = i + 1; j < colunas; ++j)
                    if (guardados[i] != guardados[j])
                        distintas.insert({i, j});
        }
        for (qsizetype i = 0; i < colunas; ++i)
            for (qsizetype j = i + 1; j < colunas; ++j)
                EXPECT_TRUE(distintas.contains({i, j}))
                    << caso.colunas[i].toStdString() << " and " << caso.colunas[j].toStdString() << " are never apart";
    }
}

TEST_F(MotorDoBalancoGeral, OArquivoAnualSegueALista) {
    std::vector<DefinicaoDoAnexo> tabela = Copia();
    for (const char* numero : {"02", "04", "08", "13"})
        Linha(tabela, numero).ganchos = kSubstituto;
    Linha(tabela, "13").ganchos.valida = ValidaSubstituto;
    // 34 as a row that no module serves yet.
    Linha(tabela, "34").ganchos = {};
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    motor.ValidarGeracaoXML(painel, progress);
    motor.ValidarDadosXML(painel, progress);
    EXPECT_THAT(motor.xmlInvalido, Contains("BG_XML_13_0000.XML"));
    EXPECT_THAT(motor.memoValidacoes, Contains("Valor substituto recusado."));
    EXPECT_THAT(motor.memoValidacoes, Contains("Anexos ainda não disponíveis nesta versão:"));
    EXPECT_THAT(motor.memoValidacoes, Contains(motor.Legenda(*AnexoPorNumero(tabela, u"34"))));
    EXPECT_EQ(painel.Procura("BG_XML_34_0000.XML")->texto, kNaoDisponivel);
    EXPECT_EQ(painel.Procura("BG_XML_02_0000.XML")->texto, kSucesso);

    const std::optional<QByteArray> xml = motor.GerarXMLBG(painel, progress);
    ASSERT_TRUE(xml);
    // The consolidated file carries no annex 08, though its document is stored.
    EXPECT_TRUE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_08_0000.XML"));
    // The demo books hold the persons of annex 01, the typed annexes 05, 15, 18, 26, 33 and 188, the revenue of 07, the
    // additional credits of 09 (one element per legal act), the credits of 10, the budget of 11, the statements of 12,
    // 14 and 17, the floating debt, the unpaid commitments and bank accounts of 16 to 28, the closed year's annex 07
    // for 19, RREO annexes 4, 8 and 12, the computed 35 and 70 (34 stands as not available here), and December's
    // current net revenue with RGF annex 1 for 32.
    QStringList numeros{"1", "99", "99", "5", "7"};
    const int atos = Scalar("SELECT COUNT(DISTINCT ATOLEGAL) FROM TCEMS_XML_009 WHERE EMPRESA = 0").Int();
    ASSERT_GT(atos, 1);
    for (int ato = 1; ato <= atos; ++ato)
        numeros << QString::number(900000 + ato);
    numeros << "10"
            << "11"
            << "12"
            << "99"
            << "14"
            << "15"
            << "16"
            << "17"
            << "18"
            << "19"
            << "20"
            << "21"
            << "22"
            << "23"
            << "24"
            << "25"
            << "26"
            << "27"
            << "28"
            << "29"
            << "30"
            << "31"
            << "32"
            << "33"
            << "35"
            << "70"
            << "188"
            << "189"
            << "247";
    EXPECT_EQ(NumerosDosAnexos(*xml), numeros);
    EXPECT_EQ(motor.GerarXMLBG(painel, progress), xml) << "two runs give the same bytes";
}

TEST_F(MotorDoBalancoGeral, AsNotasVoltamComoForamGuardadasSoNosSeusAnexos) {
    std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"05"), *AnexoPorNumero(Anexos(), u"188"),
                                         *AnexoPorNumero(Anexos(), u"189"), *AnexoPorNumero(Anexos(), u"247")};
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    const QByteArray xml = *motor.GerarXMLBG(painel, progress);
    const ArquivoLido lido = LeArquivoAnual(xml);
    ASSERT_TRUE(lido.erro.isEmpty());
    QStringList notas;
    for (const ArquivoLido::Anexo& anexo : lido.anexos)
        notas << anexo.nota;
    ASSERT_EQ(notas.size(), 4);
    const auto guardada = [&](int numero) {
        const ChaveNota chave =
            statements::TPCASP_RTF::GERA_CHAVE_RTF(12, 2020, statements::TPCASP_RTF::Escopo::Entidade, "0", numero);
        return LeTextoDaNota(Dm().Conexao(), chave).value_or("?").trimmed();
    };
    // Accents, "&", "<" and curly quotes come back as they were typed; 247 has an empty note of its own.
    EXPECT_EQ(notas[0], guardada(1038));
    EXPECT_TRUE(notas[0].contains(u'&') || notas[1].contains(u'&') || notas[2].contains(u'&'));
    EXPECT_EQ(notas[1], guardada(1036));
    EXPECT_EQ(notas[2], guardada(1037));
    EXPECT_EQ(notas[3], "");
    EXPECT_NE(notas[0], notas[1]);
}

std::optional<lrf::Anexo> EscritorQueFalha(Execucao&, const Documentos&) {
    throw Error("Campo ausente.");
}

TEST_F(MotorDoBalancoGeral, UmArquivoAnualSoSubstituiOAnteriorQuandoCompleto) {
    std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"247")};
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    QDir().mkpath(Output());
    ASSERT_TRUE(motor.GravaXMLBG(Output(), painel, progress));
    const QString arquivo = Output(motor.chaves.nomeArquivoBGXML);
    EXPECT_TRUE(arquivo.endsWith("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml"));
    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    const QByteArray antes = lido.readAll();
    lido.close();

    tabela[0].ganchos.escreve = EscritorQueFalha;
    EXPECT_FALSE(motor.GravaXMLBG(Output(), painel, progress));
    EXPECT_THAT(messages.Shown(MessageKind::Error).value(0).toStdString(),
                testing::AllOf(testing::HasSubstr("Gerar XML para o balanço geral"),
                               testing::HasSubstr("BG_XML_247_0000.XML"), testing::HasSubstr("Campo ausente.")));
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), antes);
    EXPECT_FALSE(motor.GravaXMLBG(Output("nao-existe"), painel, progress));
    EXPECT_TRUE(messages.Shown(MessageKind::Error).value(1).contains("não existe"));
}

// A stand-in of two groups, each a document of one amount, written a group each.
bool CalculaGrupos(Execucao& execucao, const QString& arquivo) {
    for (int grupo = 1; grupo <= 2; ++grupo) {
        Table documento({{"ENTIDADE", FieldType::Integer}, {"VALOR", FieldType::Money}});
        documento.Append({{"ENTIDADE", execucao.chaves.Entidade()}, {"VALOR", Currency::FromCents(10000 * grupo)}});
        execucao.GravaAnexo(documento, QString(arquivo).replace("_G1_", QString("_G%1_").arg(grupo)));
    }
    return true;
}
std::optional<lrf::Anexo> EscreveGrupos(Execucao&, const Documentos& documentos) {
    lrf::Anexo anexo({.numero = 98, .descricao = "Grupos", .tipo = 3, .notaExplicativa = documentos.nota});
    for (int grupo = 1; grupo <= 2; ++grupo) {
        anexo.NovoGrupo(grupo, QString("Grupo %1").arg(grupo), lrf::Tag::Coluna);
        if (const Table* documento = documentos.Grupo(grupo))
            for (const Row& linha : *documento)
                anexo.CriaLinha(1, "Linha", {ValorZeroPontoZero(linha.Money("VALOR"))});
    }
    return anexo;
}
std::optional<lrf::Anexo> EscreveEAvisa(Execucao& execucao, const Documentos& documentos) {
    execucao.dm.Mensagem("Substituto escrito.", MessageKind::Information);
    return EscreveSubstituto(execucao, documentos);
}

// The file's stage takes what stage 1's writers wrote only while what they read is the same: the user may type,
// save or write a note between "Gerar Anexos" and "Gerar XML BG". After each change the file is what an engine that
// never ran stage 1 writes, and carries the change.
TEST_F(MotorDoBalancoGeral, OArquivoAnualLevaOQueMudouDepoisDaGeracao) {
    std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"02"), *AnexoPorNumero(Anexos(), u"04"),
                                         *AnexoPorNumero(Anexos(), u"09")};
    tabela[0].grupos = 2;
    tabela[0].ganchos = {.calcula = CalculaGrupos, .escreve = EscreveGrupos};
    tabela[1].ganchos = {.calcula = CalculaSubstituto, .escreve = EscreveEAvisa};
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    ASSERT_EQ(messages.Shown(MessageKind::Information).size(), 1);
    const auto semGeracao = [&] {
        MotorDoBalanco novo(Dm(), tabela);
        novo.chaves = motor.chaves;
        novo.CarregarAnexos();
        return *novo.GerarXMLBG(painel, progress);
    };
    const ChaveNota nota = *ChaveDaNotaDoAnexo(tabela[0], motor.chaves);
    const auto guardaNota = [&](const QString& texto) {
        Execute("DELETE FROM DOCUMENTOS_RTF WHERE NUMERO = :numero AND TIPO = :tipo AND CHAVE = :chave",
                {{"numero", nota.numero}, {"tipo", nota.tipo}, {"chave", nota.chave}});
        Execute("INSERT INTO DOCUMENTOS_RTF (NUMERO, TIPO, CHAVE, DATADOC, DIGITADO, RTF) "
                "VALUES (:numero, :tipo, :chave, CURRENT_DATE, '1', :texto)",
                {{"numero", nota.numero}, {"tipo", nota.tipo}, {"chave", nota.chave}, {"texto", texto}});
    };
    const auto valorDoGrupo2 = [&](qint64 centavos) {
        Table documento({{"ENTIDADE", FieldType::Integer}, {"VALOR", FieldType::Money}});
        documento.Append({{"ENTIDADE", 0}, {"VALOR", Currency::FromCents(centavos)}});
        SAVE_XML_DB(Dm().Conexao(), documento, "BG_XML_02_G2_0000.XML");
    };
    struct Caso {
        const char* mudanca;
        std::function<void()> muda;
        const char* levado; // What the file carries after it.
    };
    const std::vector<Caso> casos{
        {"nada", [] {}, "<coluna>200.0</coluna>"},
        {"o segundo documento", [&] { valorDoGrupo2(77777); }, "<coluna>777.77</coluna>"},
        {"a nota", [&] { guardaNota("Nota digitada depois da geração."); }, "Nota digitada depois da geração."},
        {"a nota de novo", [&] { guardaNota("Outra nota."); }, "Outra nota."},
        {"o ato dos créditos", [&] { Execute("UPDATE TCEMS_XML_009 SET ATOLEGAL = 'LEI 4321' WHERE EMPRESA = 0"); },
         "<informacaoAdicional>LEI 4321</informacaoAdicional>"},
        {"o documento de volta", [&] { valorDoGrupo2(20000); }, "<coluna>200.0</coluna>"},
    };
    for (const Caso& caso : casos) {
        caso.muda();
        const QByteArray xml = *motor.GerarXMLBG(painel, progress);
        EXPECT_TRUE(QString::fromLatin1(xml).contains(QString::fromUtf8(caso.levado))) << caso.mudanca;
        EXPECT_EQ(xml, semGeracao()) << caso.mudanca;
    }
    EXPECT_THAT(QString::fromLatin1(*motor.GerarXMLBG(painel, progress)).toStdString(),
                Not(testing::HasSubstr("777.77")));
    // A writer that speaks says it again in every file, its own and those of the engines that never ran stage 1.
    EXPECT_EQ(messages.Shown(MessageKind::Information).size(), 2 + 2 * casos.size());
}

// Each line of stage 1's list says what the file of the same run carries: on fresh books the fiscal-report annexes
// are computed for it, and an annex stored without a line of the entity is "Nenhuma informação".
TEST_F(MotorDoBalancoGeral, CadaLinhaDaListaDizOQueOArquivoLeva) {
    std::vector<DefinicaoDoAnexo> tabela;
    for (const char16_t* numero : {u"21", u"29", u"30", u"32"})
        tabela.push_back(*AnexoPorNumero(Anexos(), numero));
    for (const std::optional<QString>& entidade : {std::optional<QString>(), std::optional<QString>("0002")}) {
        painel = {};
        MotorDoBalanco& motor = Motor(entidade, tabela);
        ASSERT_TRUE(motor.GerarXML(painel, progress));
        const QStringList numeros = NumerosDosAnexos(*motor.GerarXMLBG(painel, progress));
        ASSERT_EQ(painel.linhas.size(), entidade ? 1U : 4U);
        for (const PainelGravado::Linha& linha : painel.linhas) {
            const QString numero = QString::number(AnexoDoNome(tabela, linha.documento)->NumeroXml());
            EXPECT_EQ(linha.texto, numeros.contains(numero) ? kSucesso : kNenhumaInformacao)
                << linha.documento.toStdString();
        }
        // The consolidated books cancel carried commitments; the city council's do not.
        EXPECT_EQ(numeros.contains("21"), !entidade);
        if (!entidade) {
            EXPECT_THAT(numeros, testing::IsSupersetOf({"29", "30", "32"}));
        }
    }
}

// A file that lacks an annex of the list, its document not stored, says which and is not called finished.
TEST_F(MotorDoBalancoGeral, OArquivoSemUmAnexoDaListaDizQualFalta) {
    std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"09"), *AnexoPorNumero(Anexos(), u"247")};
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    const ComandosDoBalanco comandos(Dm(), motor);
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    ASSERT_TRUE(motor.GerarXMLBG(painel, progress));
    EXPECT_THAT(motor.foraDoArquivo, testing::IsEmpty());
    EXPECT_THAT(comandos.MensagemFimXML(Output(), comandos.Resumo(painel.linhas)).toStdString(),
                testing::HasSubstr("Processo concluído"));
    // Written over an annex that the validation marked wrong, it is not called finished either, and names it.
    PainelGravado validado = painel;
    validado.MarcaLinha("BG_XML_247_0000.XML", Situacao::Erro, kDadosIncorretos);
    const QString comErro = comandos.MensagemFimXML(Output(), comandos.Resumo(validado.linhas));
    EXPECT_FALSE(comErro.contains("concluído")) << comErro.toStdString();
    EXPECT_TRUE(comErro.contains("incorretos: 1\n   XML 247 - Subanexo do Demonstrativo da Dívida Flutuante\n"))
        << comErro.toStdString();
    // The rescue's closing message over the same list counts what came back whole and names what came back wrong.
    const QString resgate = comandos.MensagemFimGeracao(comandos.Resumo(validado.linhas), FimDoComando::Resgate);
    EXPECT_FALSE(resgate.contains("sucesso")) << resgate.toStdString();
    EXPECT_TRUE(resgate.startsWith("Atenção. XMLs individuais dos anexos resgatados: 1 de 2 anexos da lista.\n\n"))
        << resgate.toStdString();
    EXPECT_TRUE(
        resgate.contains("Com dados incorretos: 1\n   XML 247 - Subanexo do Demonstrativo da Dívida Flutuante\n"))
        << resgate.toStdString();

    // 09 may be empty; 247 may not.
    XML_DB_DELETE(Dm().Conexao(), "BG_XML_09_0000.XML");
    XML_DB_DELETE(Dm().Conexao(), "BG_XML_247_0000.XML");
    const std::optional<QByteArray> xml = motor.GerarXMLBG(painel, progress);
    ASSERT_TRUE(xml);
    EXPECT_THAT(NumerosDosAnexos(*xml), Not(Contains("247")));
    EXPECT_THAT(motor.foraDoArquivo, ElementsAre("XML 247 - Subanexo do Demonstrativo da Dívida Flutuante"));
    const QString mensagem = comandos.MensagemFimXML(Output(), comandos.Resumo(painel.linhas));
    EXPECT_FALSE(mensagem.contains("concluído")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains("\nXML 247 - Subanexo do Demonstrativo da Dívida Flutuante\n"))
        << mensagem.toStdString();
}

// Annex 24's caption ends in "(Se Houver" without its parenthesis, and it may be empty all the same: without its
// document it is no finding, as 23 is not, while 247 without its own is.
TEST_F(MotorDoBalancoGeral, OAnexo24PodeFaltarComoO23) {
    std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"23"), *AnexoPorNumero(Anexos(), u"24"),
                                         *AnexoPorNumero(Anexos(), u"247")};
    EXPECT_TRUE(QString::fromUtf8(tabela[1].legenda).endsWith(u"Pagos no Exercício\u00A0(Se Houver"));
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    ComandosDoBalanco comandos(Dm(), motor);
    for (const DefinicaoDoAnexo& anexo : tabela)
        XML_DB_DELETE(Dm().Conexao(), NomePrincipal(anexo, "0000"));

    comandos.Resgatar(painel, progress);
    std::vector<std::string> linhas;
    for (const PainelGravado::Linha& linha : painel.linhas)
        linhas.push_back((linha.documento + " " + linha.texto).toStdString());
    EXPECT_THAT(linhas, ElementsAre("BG_XML_23_0000.XML Nenhuma informação", "BG_XML_24_0000.XML Nenhuma informação",
                                    "BG_XML_247_0000.XML Dados incorretos"));
    comandos.Validar(painel, progress);
    EXPECT_THAT(motor.xmlInvalido, ElementsAre("BG_XML_247_0000.XML"));
    EXPECT_EQ(comandos.StatusAposValidacao("BG_XML_24_0000.XML")->texto, kNenhumaInformacao);
    ASSERT_TRUE(motor.GerarXMLBG(painel, progress));
    EXPECT_THAT(motor.foraDoArquivo, ElementsAre("XML 247 - Subanexo do Demonstrativo da Dívida Flutuante"));
}

// A document that stage 1 wrote an annex from and that is gone when the file is written: the file names it and its
// line no longer says "Sucesso", for the annex's one document (247) as for a group of a typed annex (05).
TEST_F(MotorDoBalancoGeral, UmDocumentoQueSomeAntesDoArquivoEhDito) {
    std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"05"), *AnexoPorNumero(Anexos(), u"247")};
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    for (const PainelGravado::Linha& linha : painel.linhas)
        ASSERT_EQ(linha.texto, kSucesso) << linha.documento.toStdString();
    const QString legenda05 = motor.Legenda(tabela[0]);
    QString grupo;
    for (const QString& nome : NomesDosDocumentos(tabela[0], "0000").mid(1))
        if (grupo.isEmpty() && XML_DB_EXISTE(Dm().Conexao(), nome))
            grupo = nome;
    ASSERT_FALSE(grupo.isEmpty());
    XML_DB_DELETE(Dm().Conexao(), grupo);
    XML_DB_DELETE(Dm().Conexao(), "BG_XML_247_0000.XML");

    const std::optional<QByteArray> xml = motor.GerarXMLBG(painel, progress);
    ASSERT_TRUE(xml);
    EXPECT_THAT(NumerosDosAnexos(*xml), ElementsAre("5"));
    EXPECT_THAT(motor.foraDoArquivo,
                ElementsAre(legenda05 + " - " + grupo, "XML 247 - Subanexo do Demonstrativo da Dívida Flutuante"));
    EXPECT_EQ(painel.Procura("BG_XML_05_G1_0000.XML")->texto, kDadosIncorretos);
    EXPECT_EQ(painel.Procura("BG_XML_247_0000.XML")->texto, kDadosIncorretos);
}

TEST_F(MotorDoBalancoGeral, UmCalculoQueFalhaParaAGeracao) {
    std::vector<DefinicaoDoAnexo> tabela = Copia();
    Linha(tabela, "02").ganchos = kSubstituto;
    Linha(tabela, "04").ganchos = {.calcula = FalhaSubstituta, .escreve = EscreveSubstituto};
    Linha(tabela, "07").ganchos = kSubstituto;
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    EXPECT_FALSE(motor.GerarXML(painel, progress));
    EXPECT_EQ(painel.linhas.back().documento, "BG_XML_04_0000.XML");
    EXPECT_EQ(painel.linhas.back().texto, kErroNaGeracao);
    EXPECT_FALSE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_07_0000.XML"));

    // Regenerating one annex marks its own row, and 14b, which stage 1 passes over, is computed there.
    Linha(tabela, "04").ganchos = kSubstituto;
    Linha(tabela, "14b").ganchos = kSubstituto;
    EXPECT_TRUE(motor.ReGerarXML("BG_XML_04_0000.XML", painel, progress).sucesso);
    EXPECT_EQ(painel.Procura("BG_XML_04_0000.XML")->texto, kSucesso);
    EXPECT_TRUE(motor.ReGerarXML("BG_XML_14b_0000.XML", painel, progress).sucesso);
    EXPECT_TRUE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_14b_0000.XML"));
}

// Stage 1 starts the reads of the annexes that it will compute beside itself, each on a connection of its own: a
// stage that fails or is cancelled before they are taken leaves none of them attached.
TEST_F(MotorDoBalancoGeral, UmaGeracaoQueParaNaoDeixaLeiturasAntecipadas) {
    const auto anexadas = [&] {
        db::Connection sonda(Dm().Conexao().GetSettings());
        return sonda.Scalar("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0").Int64();
    };
    const qint64 antes = anexadas();
    std::vector<DefinicaoDoAnexo> tabela = Copia();
    // Annex 02 fails at once, before the ledger, the work programme, what is left to pay and the banks are taken.
    Linha(tabela, "02").ganchos.calcula = FalhaSubstituta;
    ASSERT_TRUE(Linha(tabela, "02").ganchos.le.razaoDoExercicio);
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    EXPECT_FALSE(motor.GerarXML(painel, progress));
    EXPECT_EQ(painel.linhas.back().documento, "BG_XML_02_0000.XML");
    EXPECT_EQ(anexadas(), antes);

    struct CancelaNaPrimeira : PainelGravado {
        Progress* progress = nullptr;
        void NovaLinha(const QString& documento, const QString& legenda) override {
            PainelGravado::NovaLinha(documento, legenda);
            progress->Cancel();
        }
    } cancela;
    Progress cancelado;
    cancela.progress = &cancelado;
    EXPECT_THROW(Motor(std::nullopt).GerarXML(cancela, cancelado), Cancelled);
    EXPECT_EQ(anexadas(), antes);
}

TEST_F(MotorDoBalancoGeral, UmDigitadoGuardadoSemModuloNaoEstaDisponivel) {
    Table documento({{"ENTIDADE", FieldType::Integer}});
    documento.Append({{"ENTIDADE", 0}});
    for (const char* nome : {"BG_XML_16_0000.XML", "BG_XML_18_0000.XML", "BG_XML_188_G1_0000.XML"})
        SAVE_XML_DB(Dm().Conexao(), documento, nome);
    std::vector<DefinicaoDoAnexo> tabela;
    for (const char* numero : {"16", "18", "188"})
        tabela.push_back(*AnexoPorNumero(Anexos(), QString::fromLatin1(numero)));
    // 16 and 18 as rows that no module serves yet.
    tabela[0].ganchos = {};
    tabela[1].ganchos = {};
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    // 188 is stored, but as a stand-in of one field that its writer cannot put into the file.
    EXPECT_FALSE(motor.GerarXML(painel, progress));
    ASSERT_EQ(painel.linhas.size(), 3u);
    EXPECT_EQ(painel.Procura("BG_XML_16_0000.XML")->texto, kNaoDisponivel);
    EXPECT_EQ(painel.Procura("BG_XML_18_0000.XML")->texto, kNaoDisponivel);
    EXPECT_EQ(painel.Procura("BG_XML_188_G1_0000.XML")->texto, kErroNaGeracao);
}

// The act goes on every line of annex 21: unknown or typed in part, it stops the run before the annex.
TEST_F(MotorDoBalancoGeral, SemAmparoLegalInteiroOAnexo21Para) {
    const QString incompleto = "O \"Anexo 26 - Amparo Legal para anulações\" \"%1\" está incompleto: informe o número "
                               "e o ano do decreto (9999/9999). Clique em \"Parâmetros\" e corrija.";
    const std::pair<const char*, QString> casos[] = {
        {"/", "Não foi informado o decreto de Amparo Legal para anulação dos restos à pagar. Clique em "
              "\"Parâmetros\" e informe."},
        {"12/", incompleto.arg("12/")},
        {"/2020", incompleto.arg("/2020")},
        {"1234/20", incompleto.arg("1234/20")},
        {"0/2020", incompleto.arg("0/2020")},
        {"12/1850", incompleto.arg("12/1850")},
    };
    std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"21")};
    tabela[0].ganchos = kSubstituto;
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    for (const auto& [amparo, mensagem] : casos) {
        motor.chaves.anexo26AmparoLegal = amparo;
        const qsizetype antes = messages.Shown(MessageKind::Information).size();
        EXPECT_FALSE(motor.GerarXML(painel, progress)) << amparo;
        EXPECT_EQ(messages.Shown(MessageKind::Information).mid(antes), QStringList{mensagem}) << amparo;
        EXPECT_EQ(motor.RecusaDoAmparoLegal(), mensagem) << amparo;
    }
    for (const char* inteiro : {"12/2020", "0012/2020", "9999/1999"}) {
        motor.chaves.anexo26AmparoLegal = inteiro;
        EXPECT_EQ(motor.RecusaDoAmparoLegal(), std::nullopt) << inteiro;
    }
}

TEST_F(MotorDoBalancoGeral, Anexo189TemAsLinhasDeDezembroMenosAsDosMeses) {
    Execute("DELETE FROM ANEXO_RREO_03");
    Insert("ANEXO_RREO_03 (ANO, MES, CODIGO, NIVEL_1, DESCRICAO, MES1, MES12, TOTAL, DOT_ATUAL)",
           {{"2020", "12", 0, 1, "MESES", 1, 1, 1, 1},
            {"2020", "12", 2, 1, "Receita Tributária", 1000.5, 200, 1200.5, 1300},
            {"2020", "12", 1, 1, "RECEITAS CORRENTES", 3000, Value(), 3000, 2999.99},
            {"2020", "11", 1, 1, "Novembro", 1, 1, 1, 1},
            {"2019", "12", 1, 1, "Outro ano", 1, 1, 1, 1}});
    std::vector<DefinicaoDoAnexo> so189{*AnexoPorNumero(Anexos(), u"189")};
    MotorDoBalanco& motor = Motor(std::nullopt, so189);
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    EXPECT_EQ(painel.Procura("BG_XML_189_0000.XML")->texto, kSucesso);
    const QString xml = QString::fromLatin1(*motor.GerarXMLBG(painel, progress));
    EXPECT_EQ(xml.count("<linha>"), 2);
    EXPECT_TRUE(xml.contains("<numero>1</numero>\r\n                <descricao>RECEITAS CORRENTES</descricao>\r\n"
                             "                <coluna>3000</coluna>\r\n                <coluna>0.00</coluna>"));
    EXPECT_TRUE(xml.contains("<descricao>Receita Tributaria</descricao>\r\n                <coluna>1000.5</coluna>"));
    EXPECT_EQ(xml.count("<coluna>"), 28);
    EXPECT_TRUE(xml.contains("<coluna>2999.99</coluna>"));
}

TEST_F(MotorDoBalancoGeral, CadaEntidadeTemSeuArquivoDoAnexo08) {
    std::vector<DefinicaoDoAnexo> tabela = Copia();
    Linha(tabela, "08").ganchos = kSubstituto;
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    QDir().mkpath(Output());
    ASSERT_TRUE(motor.GerarXMLPorUnidade(Output(), painel, progress));
    const QStringList arquivos = QDir(Output()).entryList(QDir::Files, QDir::Name);
    EXPECT_TRUE(ComandosDoBalanco(Dm(), motor)
                    .MensagemFimPorUnidade(Output(), painel.linhas)
                    .startsWith("Processo concluído , acesse o link \n"));
    // A cancel in mid-run replaces none of them, and a folder that is not there is refused before anything.
    struct CancelaNaTerceira : PainelGravado {
        Progress* progress = nullptr;
        void NovaLinha(const QString& documento, const QString& legenda) override {
            PainelGravado::NovaLinha(documento, legenda);
            if (linhas.size() == 3)
                progress->Cancel();
        }
    } cancela;
    Progress cancelado;
    cancela.progress = &cancelado;
    EXPECT_THROW(motor.GerarXMLPorUnidade(Output(), cancela, cancelado), Cancelled);
    EXPECT_EQ(QDir(Output()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Name),
              arquivos);
    // Each entity's line says what became of it: none is left in work, and the last was not reached.
    ASSERT_EQ(static_cast<int>(cancela.linhas.size()), Scalar("SELECT COUNT(*) FROM TABEMPRESA").Int());
    for (const PainelGravado::Linha& linha : cancela.linhas)
        EXPECT_NE(linha.situacao, Situacao::Executando) << linha.documento.toStdString();
    EXPECT_EQ(cancela.linhas.back().texto, kNaoGeradoPeloCancelamento);
    EXPECT_FALSE(motor.GerarXMLPorUnidade(Output("nao-existe"), painel, progress));
    EXPECT_TRUE(messages.Shown(MessageKind::Error).value(0).contains("nao-existe"));
    ASSERT_EQ(arquivos.size(), Scalar("SELECT COUNT(*) FROM TABEMPRESA").Int());
    EXPECT_EQ(arquivos.value(0), "BG_TCE_CONSOLIDADO_UG_XML08_0001.XML");
    QFile arquivo(QDir(Output()).filePath(arquivos.value(0)));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    EXPECT_TRUE(bytes.startsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"));
    EXPECT_THAT(NumerosDosAnexos(bytes), ElementsAre("99"));
    EXPECT_TRUE(bytes.contains("<coluna>1234.56</coluna>"));

    // The entity's file holds the annex lines of its own isolated annual file.
    MotorDoBalanco& isolado = Motor(QString("1"), tabela);
    ASSERT_TRUE(isolado.GerarXML(painel, progress));
    const QByteArray anual = *isolado.GerarXMLBG(painel, progress);
    // The stand-in's annex element, wherever it stands among the others.
    const auto anexo = [](const QByteArray& xml) {
        const qsizetype inicio = xml.lastIndexOf("    <anexo>", xml.indexOf("<descricao>Substituto</descricao>"));
        return xml.mid(inicio, xml.indexOf("</anexo>", inicio) - inicio);
    };
    EXPECT_EQ(anexo(bytes), anexo(anual));
}

// A typed annex emptied on the typing page is missing for the validation, as its line and the annual file take it; a
// group annex only when every group was emptied.
TEST_F(MotorDoBalancoGeral, AnexoDigitadoEsvaziadoFaltaNaValidacao) {
    const std::vector<DefinicaoDoAnexo> tabela = Copia();
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    const Table vazio({{"LINHA", FieldType::Integer}});
    SAVE_XML_DB_VAZIO(Dm().Conexao(), vazio, "BG_XML_16_0000.XML");
    SAVE_XML_DB_VAZIO(Dm().Conexao(), vazio, "BG_XML_26_G1_0000.XML");
    ASSERT_TRUE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_26_G2_0000.XML"));
    const auto faltantes = [&] {
        motor.xmlInvalido.clear();
        motor.memoValidacoes.clear();
        motor.ValidarGeracaoXML(painel, progress);
        return motor.xmlInvalido;
    };
    EXPECT_THAT(faltantes(), testing::AllOf(Contains("BG_XML_16_0000.XML"), Not(Contains("BG_XML_26_G1_0000.XML"))));
    EXPECT_THAT(
        motor.memoValidacoes.join(u'\n').toStdString(),
        testing::HasSubstr("BG_XML_16_0000.XML - " + motor.Legenda(*AnexoPorNumero(Anexos(), u"16")).toStdString() +
                           "\nnão foi digitado, verifique"));
    for (const char* grupo : {"BG_XML_26_G2_0000.XML", "BG_XML_26_G3_0000.XML"})
        SAVE_XML_DB_VAZIO(Dm().Conexao(), vazio, grupo);
    EXPECT_THAT(faltantes(), Contains("BG_XML_26_G1_0000.XML"));
}

// An entity whose document holds no line gets no file, and its line says so rather than "Sucesso".
bool CalculaSoDaPrefeitura(Execucao& execucao, const QString& arquivo) {
    if (execucao.chaves.Entidade() == 1)
        return CalculaSubstituto(execucao, arquivo);
    execucao.GravaAnexo(Table({{"ENTIDADE", FieldType::Integer}, {"VALOR", FieldType::Money}}), arquivo);
    return true;
}

TEST_F(MotorDoBalancoGeral, Anexo08PorUnidadeSemLinhasNaoEhSucesso) {
    std::vector<DefinicaoDoAnexo> tabela = Copia();
    Linha(tabela, "08").ganchos = {.calcula = CalculaSoDaPrefeitura, .escreve = EscreveSubstituto};
    MotorDoBalanco& motor = Motor(std::nullopt, tabela);
    QDir().mkpath(Output());
    ASSERT_TRUE(motor.GerarXMLPorUnidade(Output(), painel, progress));
    EXPECT_THAT(QDir(Output()).entryList(QDir::Files), ElementsAre("BG_TCE_CONSOLIDADO_UG_XML08_0001.XML"));
    ASSERT_GT(painel.linhas.size(), 1u);
    for (const PainelGravado::Linha& linha : painel.linhas)
        EXPECT_EQ(linha.texto, linha.documento == "BG_XML_08_0001.XML" ? kSucesso : kNenhumaInformacao)
            << linha.documento.toStdString();
    // Nor is the run told finished: the closing message counts the files and names the entities without one.
    const ComandosDoBalanco comandos(Dm(), motor);
    const QString mensagem = comandos.MensagemFimPorUnidade(Output(), painel.linhas);
    EXPECT_FALSE(mensagem.contains("concluído")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QString("gerados para 1 de %1 entidades").arg(painel.linhas.size())))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(
        QString("Sem arquivo, por não terem informação: %1\n   BG_XML_08_0002.XML\n").arg(painel.linhas.size() - 1)))
        << mensagem.toStdString();
}

TEST_F(MotorDoBalancoGeral, Anexo188PreenchidoDosEmpenhos) {
    std::vector<DefinicaoDoAnexo> so188{*AnexoPorNumero(Anexos(), u"188")};
    Motor(std::nullopt, so188);
    QStringList memo;
    Execucao execucao(Dm(), progress, motor_->chaves, memo);
    ASSERT_TRUE(Cria_Xml88(execucao, "BG_XML_188_G1_0000.XML"));
    const Table grupo1 = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_188_G1_0000.XML");
    const auto total = [&](const char* coluna) {
        Currency soma;
        for (const Row& linha : grupo1)
            soma += linha.Money(coluna);
        return soma;
    };
    const auto empenhado = [&](const QString& condicao) {
        return Scalar("SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                      "WHERE D.EXTRA = 'N' AND " +
                      condicao)
            .Money();
    };
    EXPECT_EQ(total("VALOR3"), empenhado("D.FUNCAO = 28"));
    EXPECT_EQ(total("VALOR5"), empenhado("D.FUNCAO <> 28 AND E.CATEC LIKE '4.4.90.51%'"));
    EXPECT_EQ(total("VALOR4"), empenhado("D.FUNCAO <> 28 AND E.CATEC LIKE '4.4.90.39%'"));
    EXPECT_TRUE(total("VALOR3").IsPositive());
    EXPECT_TRUE(total("VALOR5").IsPositive());
    EXPECT_TRUE(ValidarFuncaoSubFuncao(Dm().Conexao(), grupo1).isEmpty());

    Table errado = grupo1;
    errado[0].Set("FUNCAO", "X9");
    EXPECT_THAT(ValidarFuncaoSubFuncao(Dm().Conexao(), errado),
                ElementsAre("XML188 - G1 - Especificação : " + errado[0].Text("DETALHE") + " - Função : X9, inválida"));

    // The demo's work and note, and without works one sample line, and the annex without its note.
    const QString comObras = QString::fromLatin1(*motor_->GerarXMLBG(painel, progress));
    EXPECT_EQ(comObras.count("<notaExplicativa>"), 1);
    EXPECT_FALSE(comObras.contains("Texto de Exemplo"));
    XML_DB_DELETE(Dm().Conexao(), "BG_XML_188_G2_0000.XML");
    const QString xml = QString::fromLatin1(*motor_->GerarXMLBG(painel, progress));
    EXPECT_TRUE(xml.contains("<colunaDado>Texto de Exemplo</colunaDado>"));
    EXPECT_FALSE(xml.contains("notaExplicativa"));
    EXPECT_FALSE(xml.contains("informacaoAdicional"));
}

// The codes and the specification go out as stored, their blanks too: a programme without a name leaves its
// specification ending in "- ", and what the user typed before it stays.
TEST_F(MotorDoBalancoGeral, Anexo188EscreveCodigosEEspecificacaoComoGuardados) {
    std::vector<DefinicaoDoAnexo> so188{*AnexoPorNumero(Anexos(), u"188")};
    Motor(std::nullopt, so188);
    Table grupo1 = Cria_Tabela_XML188_G1();
    grupo1.Append({{"ENTIDADE", 0},
                   {"FUNCAO", "04"},
                   {"SUBFUNCAO", "122"},
                   {"DETALHE", " Programa : 0001 - Projeto/Atividade : 2001 - "},
                   {"VALOR1", Currency::FromCents(123450)},
                   {"VALOR2", Currency()},
                   {"VALOR3", Currency()},
                   {"VALOR4", Currency::FromCents(5)},
                   {"VALOR5", Currency()}});
    SAVE_XML_DB(Dm().Conexao(), grupo1, "BG_XML_188_G1_0000.XML");
    const QStringList linhas = QString::fromLatin1(*motor_->GerarXMLBG(painel, progress)).split("\r\n");
    const qsizetype funcao = linhas.indexOf("                <funcao>04</funcao>");
    ASSERT_GE(funcao, 0) << linhas.join(u'\n').toStdString();
    EXPECT_THAT(linhas.mid(funcao, 9),
                ElementsAre("                <funcao>04</funcao>", "                <subfuncao>122</subfuncao>",
                            "                <detalhe> Programa : 0001 - Projeto/Atividade : 2001 - </detalhe>",
                            "                <coluna>1234.5</coluna>", "                <coluna>0.0</coluna>",
                            "                <coluna>0.0</coluna>", "                <coluna>0.05</coluna>",
                            "                <coluna>0.0</coluna>", "                <coluna>1234.55</coluna>"));
}

TEST_F(MotorDoBalancoGeral, AbrirParaDigitarMostraOQueEstaGuardado) {
    Motor(std::nullopt, {});
    QStringList memo;
    Execucao execucao(Dm(), progress, motor_->chaves, memo);
    ConjuntosDeDigitacao conjuntos(motor_->chaves);
    DigitarXML05(execucao, conjuntos);
    ASSERT_EQ(conjuntos.Conjunto(1).Rows().RowCount(), 17);
    EXPECT_EQ(conjuntos.Conjunto(1).Rows()[0].Int("LINHA"), 1);
    EXPECT_EQ(conjuntos.Conjunto(1).Rows()[16].Int("LINHA"), 17);
    EXPECT_TRUE(conjuntos.Conjunto(9).Rows().Fields().Find("TITULO_PROJATIV"));

    // A stored group 1 of annex 188 opens as it was typed; without documents both groups open empty with their fields.
    DigitarXML188(execucao, conjuntos);
    EXPECT_EQ(conjuntos.Conjunto(1).Rows().RowCount(),
              LOAD_XML_DB(Dm().Conexao(), "BG_XML_188_G1_0000.XML")->RowCount());
    EXPECT_GT(conjuntos.Conjunto(1).Rows().RowCount(), 0);
    XML_DB_DELETE(Dm().Conexao(), "BG_XML_188_G1_0000.XML");
    XML_DB_DELETE(Dm().Conexao(), "BG_XML_188_G2_0000.XML");
    DigitarXML188(execucao, conjuntos);
    EXPECT_EQ(conjuntos.Conjunto(2).Rows().RowCount(), 0);
    EXPECT_TRUE(conjuntos.Conjunto(2).Rows().Fields().Find("PERCENTUAL"));
    EXPECT_TRUE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_05_G1_0000.XML")) << "opening stores nothing and deletes nothing";
}

TEST_F(MotorDoBalancoGeral, Anexo05SomaSuasLinhasEEscreveSeusGrupos) {
    Table grupo1 = Cria_Tabela_XML05_G1();
    Conteudo_Xml05_G1(grupo1, 0);
    ASSERT_EQ(grupo1.RowCount(), 17);
    EXPECT_EQ(grupo1[2].Text("TITULO"), "    Vinculadas a Acoes e Servicos Publicos de Saude");
    for (int linha : {3, 4, 5})
        grupo1.Find({{"LINHA", linha}})->Set("VALORCOLUNA1", Currency::FromInteger(linha * 100));
    grupo1.Find({{"LINHA", 4}})->Set("VALORCOLUNA8", Value()); // Left empty: counts as zero.
    grupo1.Find({{"LINHA", 3}})->Set("VALORCOLUNA7", Currency::FromInteger(7));
    grupo1.Find({{"LINHA", 3}})->Set("VALORCOLUNA9", Currency::FromInteger(9));
    std::vector<Table> programas(8, Cria_Tabela_XML05_Programas());
    programas[1].Append(
        {{"ENTIDADE", 0}, {"TITULO_PROGRAMA", "0001 - Saúde & “Vida”"}, {"TITULO_PROJATIV", "2001 <a>"}});
    Calcular_Colunas(grupo1, programas);
    EXPECT_EQ(grupo1.Find({{"LINHA", 2}})->Money("VALORCOLUNA1"), Currency::FromInteger(1200));
    EXPECT_EQ(grupo1.Find({{"LINHA", 3}})->Money("VALORCOLUNA10"), Currency::FromInteger(16));
    EXPECT_EQ(programas[0][0].Int("LINHA"), 18);
    EXPECT_EQ(programas[0][0].Text("TITULO_PROGRAMA"), "--");
    EXPECT_EQ(programas[1][0].Int("LINHA"), 19);
    EXPECT_EQ(programas[7][0].Int("LINHA"), 25);

    SAVE_XML_DB(Dm().Conexao(), grupo1, "BG_XML_05_G1_0000.XML");
    for (int grupo = 2; grupo <= 9; ++grupo)
        SAVE_XML_DB(Dm().Conexao(), programas[grupo - 2], QString("BG_XML_05_G%1_0000.XML").arg(grupo));
    std::vector<DefinicaoDoAnexo> so05{*AnexoPorNumero(Anexos(), u"05")};
    MotorDoBalanco& motor = Motor(std::nullopt, so05);
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    EXPECT_EQ(painel.Procura("BG_XML_05_G1_0000.XML")->texto, kSucesso);
    const QByteArray xml = *motor.GerarXMLBG(painel, progress);
    EXPECT_EQ(QString::fromLatin1(xml).count("<grupo>"), 9);
    EXPECT_TRUE(xml.contains("<colunaDado>0001 - Sa\xFA"
                             "de &amp; &#8220;Vida&#8221;</colunaDado>"));
    EXPECT_TRUE(xml.contains("<coluna>1200.00</coluna>"));
    EXPECT_THAT(NumerosDosAnexos(xml), ElementsAre("5"));
    // Each typed amount of a line in its own column of the file, and the line's total in the last.
    const ArquivoLido lido = LeArquivoAnual(xml);
    ASSERT_TRUE(lido.PorNumero("5"));
    const ArquivoLido::Linha* terceira = lido.PorNumero("5")->LinhaDeNumero("3");
    ASSERT_TRUE(terceira);
    const Currency zero;
    EXPECT_THAT(terceira->Valores(Currency::FromInteger(-1)),
                ElementsAre(Currency::FromInteger(300), zero, zero, zero, zero, zero, Currency::FromInteger(7), zero,
                            Currency::FromInteger(9), Currency::FromInteger(16)));
}

// The typed annexes that the list takes, and of those only the ones it does not take "if any", must have been typed.
TEST_F(MotorDoBalancoGeral, FaltaDigitarSoOAnexoDigitadoQueAListaExige) {
    MotorDoBalanco& motor = Motor(std::nullopt);
    const DefinicaoDoAnexo* exigido = nullptr;
    const DefinicaoDoAnexo* seHouver = nullptr;
    for (const DefinicaoDoAnexo* anexo : motor.Lista()) {
        if (!anexo->Digitado() || !anexo->Disponivel())
            continue;
        const DefinicaoDoAnexo*& primeiro = anexo->SeHouver(motor.chaves.tipoAnexo) ? seHouver : exigido;
        if (!primeiro)
            primeiro = anexo;
    }
    ASSERT_TRUE(exigido && seHouver);
    const QString nomeExigido = NomePrincipal(*exigido, motor.chaves.entidadePadrao);
    const QString nomeSeHouver = NomePrincipal(*seHouver, motor.chaves.entidadePadrao);

    // With every typed document stored, nothing is missing.
    for (const DefinicaoDoAnexo* anexo : motor.Lista())
        if (anexo->Digitado() && anexo->Disponivel())
            SAVE_XML_DB_VAZIO(Dm().Conexao(), Table({{"VALOR", FieldType::Money}}),
                              NomePrincipal(*anexo, motor.chaves.entidadePadrao));
    motor.ValidarGeracaoXMLDigitado();
    EXPECT_TRUE(motor.xmlInvalido.isEmpty());

    XML_DB_DELETE(Dm().Conexao(), nomeExigido);
    XML_DB_DELETE(Dm().Conexao(), nomeSeHouver);
    motor.ValidarGeracaoXMLDigitado();
    EXPECT_THAT(motor.xmlInvalido, ElementsAre(nomeExigido));
    EXPECT_THAT(motor.memoValidacoes, Contains("XML : " + nomeExigido + " - " + motor.Legenda(*exigido)));
    EXPECT_THAT(motor.memoValidacoes, Contains("não foi digitado, verifique"));
    EXPECT_THAT(motor.memoValidacoes, Not(Contains("XML : " + nomeSeHouver + " - " + motor.Legenda(*seHouver))));
}

} // namespace
} // namespace general_balance
