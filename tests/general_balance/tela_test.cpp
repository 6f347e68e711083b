// The screen's commands and typing without widgets, on the demo books: the checks before a run, the rescue, the
// annual file, the typed annexes from the grids to the XML, the imports, the conference and the print dispatch.
#include "core/document_store.h"
#include "core/print/signatures.h"
#include "general_balance/comandos.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/tela/conferencia.h"
#include "general_balance/tela/digitacao_do_anexo.h"
#include "general_balance/tela/impressao_da_lista.h"
#include "general_balance/tela/notas.h"
#include "general_balance/tela/telas.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"
#include "platform/base/processes.h"
#include "platform/files/file_io.h"
#include "tests/general_balance/arquivo_lido.h"
#include "tests/support/pages.h"
#include "tests/support/suite.h"

#include <QDir>
#include <QProcess>
#include <QThread>
#include <QXmlStreamReader>

#include <xlsxwriter.h>

namespace general_balance {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class TelaDoBalancoGeral : public test::SmallBooksTest {
protected:
    TelaDoBalancoGeral() { messages.AnswerEveryQuestion(true); }

    MotorDoBalanco& Motor(std::optional<QString> entidade, TabelaDeAnexos tabela = Anexos()) {
        motor_.emplace(Dm(), tabela);
        motor_->chaves = *ChavesDaEntidade(Dm(), entidade);
        motor_->CarregarAnexos();
        comandos_.emplace(Dm(), *motor_);
        return *motor_;
    }
    ComandosDoBalanco& Comandos() { return *comandos_; }

    // The annex 05 of the consolidated balance, opened for typing.
    tela::DigitacaoDoAnexo& Abre(const char* numero) {
        if (!motor_)
            Motor(std::nullopt);
        digitacao_.emplace(Dm(), motor_->chaves);
        EXPECT_TRUE(digitacao_->Abre(*tela::TelaPorNumero(tela::Telas(), QString(numero)),
                                     *AnexoPorNumero(Anexos(), QString(numero))));
        return *digitacao_;
    }

    // The annual file of the annexes listed, as the engine writes it.
    QByteArray Anual(TabelaDeAnexos tabela) {
        MotorDoBalanco motor(Dm(), tabela);
        motor.chaves = motor_->chaves;
        motor.CarregarAnexos();
        PainelGravado painel;
        return motor.GerarXMLBG(painel, progress).value_or(QByteArray());
    }
    void Gera(TabelaDeAnexos tabela) {
        MotorDoBalanco motor(Dm(), tabela);
        motor.chaves = motor_->chaves;
        motor.CarregarAnexos();
        PainelGravado painel;
        motor.GerarXML(painel, progress);
    }
    std::vector<DefinicaoDoAnexo> So(const char* numero) { return {*AnexoPorNumero(Anexos(), QString(numero))}; }

    std::optional<MotorDoBalanco> motor_;
    std::optional<ComandosDoBalanco> comandos_;
    std::optional<tela::DigitacaoDoAnexo> digitacao_;
};

TEST_F(TelaDoBalancoGeral, PreRequisitosJuntamTodosOsBloqueiosSemErroDoBanco) {
    Execute("DROP TABLE FINAL");
    Execute("UPDATE CONDIA_TCE SET INCORPA = 'S' WHERE IE = 34");
    Motor(std::nullopt);
    EXPECT_FALSE(Comandos().ValidarPreRequisitos({}, QDir(Output()).filePath("nao_existe")));
    const QString blocos = motor_->memoValidacoes.join(u'\n');
    EXPECT_THAT(blocos.toStdString(), HasSubstr("não encontrado ou inacessível!"));
    EXPECT_THAT(blocos.toStdString(), HasSubstr("Não existem lançamentos de finalização do diário!"));
    EXPECT_THAT(blocos.toStdString(), HasSubstr("RDB$RELATION_NAME='FINAL'\nAnexos do Balanço"));
    EXPECT_THAT(blocos.toStdString(), HasSubstr("SELECT * FROM FINAL\nAnexos do Balanço"));
    EXPECT_EQ(motor_->memoValidacoes.size(), 4 * 3);
    EXPECT_THAT(Comandos().TituloDoDiario().toStdString(), HasSubstr("Diário não finalizado"));

    Comandos().ImprimirValidacoes({});
    EXPECT_TRUE(test::Prints(printed.Last(), "Não existem lançamentos de finalização do diário!"));
    EXPECT_TRUE(test::Prints(printed.Last(), "RELAÇÃO DE INCONSISTÊNCIAS (BALANÇO GERAL)"));

    Motor("0001");
    EXPECT_FALSE(Comandos().ValidarPreRequisitos("", Output()));
    EXPECT_THAT(motor_->memoValidacoes, Contains("Entidade não foi informada"));
}

// The screen prints its validations under the entity's name and unit, and with the entity's signatures.
TEST_F(TelaDoBalancoGeral, AsValidacoesImpressasTemAUnidadeEAsAssinaturas) {
    Assinaturas assinaturas;
    assinaturas[0] = {.assina = true, .nome = "MARIA DAS DORES", .cargo = "CONTADORA", .cpf = "11122233344"};
    assinaturas[2] = {.assina = true, .nome = "JOSE DOS SANTOS", .cargo = "PREFEITO", .cpf = "55566677788"};
    GravaAssinaturas(Dm(), 1, assinaturas);
    Motor("0001");
    motor_->memoValidacoes = {QString(84, u'='), "XML : BG_XML_12_0001.XML - XML 12", "não foi gerado, verifique",
                              QString(84, u'=')};
    Comandos().ImprimirValidacoes("PREFEITURA MUNICIPAL (UG:0001)");
    for (const char* texto : {"RELAÇÃO DE INCONSISTÊNCIAS (BALANÇO GERAL)", "PREFEITURA MUNICIPAL (UG:0001)",
                              "não foi gerado, verifique", "MARIA DAS DORES", "CONTADORA", "JOSE DOS SANTOS"})
        EXPECT_TRUE(test::Prints(printed.Last(), texto)) << texto;
}

// The FUNDEB (entity 5) has one name whatever zeros its code is typed with: its stored annexes open, its notes and
// its file are the same.
TEST_F(TelaDoBalancoGeral, UmaEntidadeTemUmNomeComoQuerQueSejaDigitada) {
    const int guardadas = static_cast<int>(LOAD_XML_DB(Dm().Conexao(), "BG_XML_40_G1_0005.XML")->RowCount());
    ASSERT_GT(guardadas, 0);
    const DefinicaoDoAnexo& anexo40 = *AnexoPorNumero(Anexos(), u"40");
    for (const char* digitado : {"5", "05", "005", "0005", " 5 "}) {
        SCOPED_TRACE(digitado);
        Motor(QString(digitado));
        EXPECT_EQ(motor_->chaves.entidadePadrao, "0005");
        EXPECT_EQ(motor_->chaves.nomeArquivoBGXML, "BG_TCE_BALANCETE-ISOLADO_0005.xml");
        EXPECT_EQ(ChaveDaNotaDoAnexo(anexo40, motor_->chaves)->chave,
                  QString::number(Dm().Exercicio()) + "12" + "1" + "05");
        EXPECT_EQ(Abre("40").Conjuntos().Conjunto(1).Rows().RowCount(), guardadas);
    }
}

// What an earlier run stored under the code without its zeros is found under the one name and never kept twice: moved
// when only the old name is stored; when both are, the one name counts and the old one goes as the annex is saved.
TEST_F(TelaDoBalancoGeral, ODocumentoGuardadoSobOutraFormaDoCodigoGanhaOUmNome) {
    const auto guardados = [&](const char* anexo) {
        return Scalar(QString("SELECT LIST(TRIM(NOMEARQUIVO), ' ') FROM (SELECT NOMEARQUIVO FROM XMLFORFILES WHERE "
                              "NOMEARQUIVO STARTING 'BG_XML_%1_' ORDER BY NOMEARQUIVO)")
                          .arg(anexo))
            .Text()
            .toStdString();
    };
    // 39 stored only as "5"; 42 under both names, the old one with other lines.
    Execute("UPDATE XMLFORFILES SET NOMEARQUIVO = 'BG_XML_39_5.XML' WHERE NOMEARQUIVO = 'BG_XML_39_0005.XML'");
    Table doisDe42 = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_42_0005.XML");
    int linha = 0;
    doisDe42.RemoveIf([&](const Row&) { return ++linha > 2; });
    ASSERT_EQ(doisDe42.RowCount(), 2);
    SAVE_XML_DB(Dm().Conexao(), doisDe42, "BG_XML_42_05.XML");
    const int linhasDe42 = LOAD_XML_DB(Dm().Conexao(), "BG_XML_42_0005.XML")->RowCount();
    ASSERT_GT(linhasDe42, 2);

    Motor("5");
    EXPECT_EQ(guardados("39"), "BG_XML_39_0005.XML");
    EXPECT_GT(Abre("39").Conjuntos().Conjunto(1).Rows().RowCount(), 0);
    EXPECT_EQ(guardados("42"), "BG_XML_42_0005.XML BG_XML_42_05.XML");
    EXPECT_EQ(Abre("42").Conjuntos().Conjunto(1).Rows().RowCount(), linhasDe42);
    EXPECT_EQ(digitacao_->Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_EQ(guardados("42"), "BG_XML_42_0005.XML");
}

TEST_F(TelaDoBalancoGeral, ResgateListaOsGruposPeloPrimeiroEDeixaO14b) {
    for (const char* tipo : {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}) {
        Motor(std::nullopt).chaves.tipoAnexo = tipo;
        motor_->CarregarAnexos();
        for (const auto& [anexo, documento] : Comandos().DocumentosDoResgate()) {
            EXPECT_NE(QString(anexo->numero), "14b");
            EXPECT_EQ(documento.contains("_G1_"), anexo->grupos > 0) << documento.toStdString();
        }
    }
    // 40, 43, 45 and 49 stand in the lists of FUNDEB and the pension fund.
    Motor(std::nullopt).chaves.tipoAnexo = "06";
    motor_->CarregarAnexos();
    QStringList nomes;
    for (const auto& [anexo, documento] : Comandos().DocumentosDoResgate())
        nomes << documento;
    EXPECT_THAT(nomes, Contains(QString("BG_XML_40_G1_0000.XML")));
}

TEST_F(TelaDoBalancoGeral, ArquivoAnualSoDepoisDeUmaGeracaoCompletaENaPastaComoCaminho) {
    Motor(std::nullopt);
    EXPECT_EQ(Comandos().CaminhoDoArquivo(Output()), Output("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml"));
    EXPECT_EQ(Comandos().CaminhoDoArquivo(Output() + "/"), Output("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml"));

    WriteFileSafely(Output("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml"), "anterior");
    PainelGravado painel;
    progress.Cancel();
    EXPECT_THROW(Comandos().GravarXMLBG(Output(), painel, progress), Cancelled);
    EXPECT_EQ(ReadWholeFile(Output("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml")), "anterior");
}

TEST_F(TelaDoBalancoGeral, ValorDigitadoNo05VaiAoXMLFicaNaGeracaoESaiQuandoExcluido) {
    Motor(std::nullopt);
    tela::DigitacaoDoAnexo& digitacao = Abre("05");
    TableModel& controle = digitacao.Conjuntos().Conjunto(1);
    ASSERT_EQ(controle.Rows().RowCount(), 17);
    // Typed and closed: nowhere. The demo's stored annex keeps its status.
    controle.Set(0, "VALORCOLUNA1", Currency::FromCents(432198));
    EXPECT_EQ(digitacao.Fecha().texto, "Sucesso");
    EXPECT_THAT(Anual(So("05")).toStdString(), Not(HasSubstr("4321.98")));

    Abre("05").Conjuntos().Conjunto(1).Set(0, "VALORCOLUNA1", Currency::FromCents(432198));
    const std::optional<int> programa = digitacao_->Insere(2);
    ASSERT_TRUE(programa);
    digitacao_->Conjuntos().Conjunto(2).Set(*programa, "TITULO_PROGRAMA", "0001 - Enfrentamento");
    EXPECT_EQ(digitacao_->Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_EQ(digitacao_->Fecha().texto, "Sucesso");
    EXPECT_THAT(Anual(So("05")).toStdString(), HasSubstr("4321.98"));
    {
        QStringList memo;
        Execucao execucao(Dm(), progress, motor_->chaves, memo);
        EXPECT_EQ(tela::ImprimeDaLista(execucao, tela::Telas(), "BG_XML_05_0000.XML"), std::nullopt);
        EXPECT_TRUE(test::Prints(printed.Last(), "4.321,98"));
    }

    // Stage 1 keeps what was typed.
    Gera(So("05"));
    EXPECT_THAT(Anual(So("05")).toStdString(), HasSubstr("Enfrentamento"));

    // The programmes deleted down to none are stored so, and leave the file.
    tela::DigitacaoDoAnexo& outra = Abre("05");
    while (outra.Exclui(2, 0)) {
    }
    EXPECT_EQ(outra.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_THAT(Anual(So("05")).toStdString(), Not(HasSubstr("Enfrentamento")));
    EXPECT_THAT(Lines("SELECT 1 FROM XMLFORFILES WHERE NOMEARQUIVO = 'BG_XML_05_G2_0000.XML'"), ElementsAre("1"));
}

// Annex 34 computed, then its lines deleted down to none and saved: nothing to save, "Não informado", and no stage
// after it calls the annex delivered: the rescue, the statuses after a validation and the annual file.
TEST_F(TelaDoBalancoGeral, AnexoEsvaziadoNaoHaRegistrosParaSalvarENaoEhEntregue) {
    Motor(std::nullopt);
    Gera(So("34"));
    const QString documento = "BG_XML_34_0000.XML";
    ASSERT_GT(LOAD_XML_DB(Dm().Conexao(), documento)->RowCount(), 0);
    EXPECT_EQ(Abre("34").Fecha().texto, "Sucesso");

    tela::DigitacaoDoAnexo& digitacao = Abre("34");
    while (digitacao.Exclui(1, 0)) {
    }
    const qsizetype ditas = messages.Shown().size();
    EXPECT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::NadaASalvar);
    EXPECT_THAT(messages.Shown().mid(ditas), ElementsAre("Não há registros para salvar"));
    const StatusDaLinha fechado = digitacao.Fecha();
    EXPECT_EQ(fechado.texto, "Não informado");
    EXPECT_EQ(fechado.situacao, Situacao::NaoInformado);
    // Reopened and closed, it says the same.
    EXPECT_EQ(Abre("34").Fecha().texto, "Não informado");

    PainelGravado painel;
    Comandos().Resgatar(painel, progress);
    ASSERT_TRUE(painel.Procura(documento));
    EXPECT_EQ(painel.Procura(documento)->texto, "Nenhuma informação");
    Comandos().Validar(painel, progress);
    ASSERT_FALSE(motor_->xmlInvalido.isEmpty()) << "the statuses are set only when something is invalid";
    EXPECT_EQ(Comandos().StatusAposValidacao(documento)->texto, "Nenhuma informação");
    EXPECT_THAT(LeArquivoAnual(Anual(So("34"))).Numeros(), Not(Contains("34")));
}

// Regenerating one annex says what came of it: recomputed without a line for the file it is no "Sucesso", and a typed
// annex that the program does not compute is not regenerated, and says so.
TEST_F(TelaDoBalancoGeral, RegerarSoEhSucessoQuandoOAnexoVaiAoArquivo) {
    Execute("DELETE FROM DESALD WHERE FICHA IN (SELECT FICHA FROM DESDIS WHERE EMPRESA = 2)");
    Motor("0002");
    PainelGravado painel;
    painel.NovaLinha("BG_XML_09_0002.XML", "XML 09");
    EXPECT_TRUE(motor_->ReGerarXML("BG_XML_09_0002.XML", painel, progress).sucesso);
    EXPECT_EQ(painel.Procura("BG_XML_09_0002.XML")->texto, "Nenhuma informação");

    Motor(std::nullopt);
    const ResultadoDaRegeracao digitado = motor_->ReGerarXML("BG_XML_05_G1_0000.XML", painel, progress);
    EXPECT_FALSE(digitado.sucesso);
    EXPECT_THAT(digitado.mensagem.toStdString(), HasSubstr("não foi regerado"));
}

TEST_F(TelaDoBalancoGeral, Anexo10CalculadoNaAberturaRedigitadoESalvoComOsTotais) {
    Motor(std::nullopt);
    const tela::TelaDoAnexo& tela = *tela::TelaPorNumero(tela::Telas(), u"10");
    const DefinicaoDoAnexo& anexo = *AnexoPorNumero(Anexos(), u"10");
    // Not computed (as when the computation failed): the catalogue's lines at zero.
    EXPECT_EQ(Abre("10").Conjuntos().Conjunto(1).Rows().RowCount(), 18);
    tela::DigitacaoDoAnexo digitacao(Dm(), motor_->chaves);
    // Not stored yet: computed without asking; stored: only when the user says so.
    ASSERT_TRUE(digitacao.TextoDoCalculo(tela, anexo));
    ASSERT_TRUE(digitacao.Calcula(tela, anexo, progress));
    EXPECT_EQ(digitacao.TextoDoCalculo(tela, anexo), QString::fromUtf8(tela.textos.esperaGuardado));
    EXPECT_TRUE(messages.Asked().join('|').contains("BG_XML_10_0000.XML, já existe, deseja recalcular ?"));

    TableModel& linhas = Abre("10").Conjuntos().Conjunto(1);
    ASSERT_EQ(linhas.Rows().RowCount(), 18);
    const auto indice = [&](int linha) {
        for (int i = 0; i < linhas.Rows().RowCount(); ++i)
            if (linhas.Rows()[i].Int("LINHA") == linha)
                return i;
        return -1;
    };
    const Currency antes = linhas.Rows()[indice(2)].Money("VALOR");
    linhas.Set(indice(2), "VALOR", antes + 1234_brl);
    EXPECT_EQ(digitacao_->Salva(progress), tela::ResultadoDoSalvar::Salvo);

    const Table guardado = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_10_0000.XML");
    const auto v = [&](int linha) { return guardado.Find({{"LINHA", linha}})->Money("VALOR"); };
    EXPECT_EQ(v(1), v(2) + v(3) + v(4) + v(5));
    EXPECT_EQ(v(11), v(1) - v(6));
    EXPECT_EQ(v(17), v(11));
    EXPECT_EQ(v(18), v(16) - v(17));
    EXPECT_THAT(Anual(So("10")).toStdString(), HasSubstr(ValorZeroPontoZero(v(17)).toStdString()));
}

TEST_F(TelaDoBalancoGeral, AnexoDigitadoSemDocumentoEhDadosIncorretosEFicaForaDoXML) {
    Execute("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO STARTING WITH 'BG_XML_05_' OR NOMEARQUIVO STARTING WITH "
            "'BG_XML_188_'");
    Motor(std::nullopt);
    PainelGravado painel;
    Comandos().Validar(painel, progress);
    const std::string blocos = motor_->memoValidacoes.join(u'\n').toStdString();
    EXPECT_THAT(blocos, HasSubstr("BG_XML_05_G1_0000.XML"));
    EXPECT_THAT(blocos, HasSubstr("BG_XML_188_G1_0000.XML"));
    for (const char* documento : {"BG_XML_05_G1_0000.XML", "BG_XML_188_G1_0000.XML"})
        EXPECT_EQ(Comandos().StatusAposValidacao(documento)->texto, "Dados incorretos") << documento;
    EXPECT_EQ(Comandos().StatusAposValidacao("BG_XML_247_0000.XML")->texto, "Dados incorretos");
    const QByteArray xml = Anual(Anexos());
    EXPECT_FALSE(xml.contains("<numero>5</numero>\r\n        <descricao>Anexo 5"));
    EXPECT_FALSE(xml.contains("<numero>188</numero>"));
}

TEST_F(TelaDoBalancoGeral, FuncoesDesconhecidasDo188RecusamOSalvarEGuardamODigitado) {
    Motor(std::nullopt);
    tela::DigitacaoDoAnexo& digitacao = Abre("188");
    const std::optional<int> linha = digitacao.Insere(1);
    ASSERT_TRUE(linha);
    digitacao.Conjuntos().Conjunto(1).Set(*linha, {{"FUNCAO", "77"}, {"SUBFUNCAO", "777"}});
    const int linhas = digitacao.Conjuntos().Conjunto(1).Rows().RowCount();
    const std::optional<Table> antes = LOAD_XML_DB(Dm().Conexao(), "BG_XML_188_G1_0000.XML");

    EXPECT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Recusado);
    EXPECT_THAT(messages.Shown().join("|").toStdString(), HasSubstr("Atenção existem informações incorretas"));
    EXPECT_EQ(digitacao.Conjuntos().Conjunto(1).Rows().RowCount(), linhas);
    EXPECT_EQ(LOAD_XML_DB(Dm().Conexao(), "BG_XML_188_G1_0000.XML").has_value(), antes.has_value());
    if (antes) {
        EXPECT_EQ(LOAD_XML_DB(Dm().Conexao(), "BG_XML_188_G1_0000.XML")->RowCount(), antes->RowCount());
    }
}

// Stand-ins for modules still to come: a two-group annex without fixed lines, annex 19's line and 47's structure.
Table EstruturaSubstituta(int grupo) {
    if (grupo == 1 || grupo == 2)
        return Table({{"ENTIDADE", FieldType::Integer}, {"NUMERO", FieldType::Integer}, {"VALOR", FieldType::Money}});
    return Table();
}
Table Estrutura19(int) {
    return Table({{"ENTIDADE", FieldType::Integer},
                  {"LINHA_NUMERO", FieldType::Integer},
                  {"LINHA_CATEGORIA", FieldType::Text, 20},
                  {"LINHA_DESCRICAO", FieldType::Text, 100},
                  {"LINHA_VALOR1", FieldType::Money},
                  {"LINHA_VALOR2", FieldType::Money},
                  {"LINHA_VALOR3", FieldType::Money},
                  {"LINHA_VALOR4", FieldType::Money}});
}
void IncluiLinha19(Table& documento, int /*entidade*/, int linha, const QString& codigo, const QString& descricao,
                   const std::array<Currency, 4>& valores) {
    documento.Append({{"LINHA_NUMERO", linha},
                      {"LINHA_CATEGORIA", codigo},
                      {"LINHA_DESCRICAO", descricao},
                      {"LINHA_VALOR1", valores[0]},
                      {"LINHA_VALOR2", valores[1]},
                      {"LINHA_VALOR3", valores[2]},
                      {"LINHA_VALOR4", valores[3]}});
}
Table Estrutura47(int) {
    std::vector<Field> campos{{"ENTIDADE", FieldType::Integer},
                              {"ANEXO_NUMERO"},
                              {"ANEXO_DESCRICAO"},
                              {"ANEXO_TIPO"},
                              {"GRUPO_NUMERO"},
                              {"GRUPO_DESCRICAO"},
                              {"NUMERO"},
                              {"MATRICULA"},
                              {"CPF"},
                              {"NOME"},
                              {"CARGO"},
                              {"SERIE"},
                              {"LOTACAO"},
                              {"VALOR", FieldType::Money}};
    return Table(campos);
}

// The imports' annexes, on the structures above.
constexpr tela::Grupo kGrupoUnico[] = {{"G1"}};
const tela::TelaDoAnexo kTelaDo19{.numero = "19",
                                  .abertura = tela::Abertura::ReceitaAnterior,
                                  .grupos = kGrupoUnico,
                                  .ganchos = {.estrutura = Estrutura19, .incluiLinha = IncluiLinha19}};
const tela::TelaDoAnexo kTelaDo47{.numero = "47",
                                  .abertura = tela::Abertura::Magisterio,
                                  .grupos = kGrupoUnico,
                                  .ganchos = {.estrutura = Estrutura47}};

TEST_F(TelaDoBalancoGeral, Grupo1GuardadoSempreQueOutroGrupoOFor) {
    Motor(std::nullopt);
    // Typed afresh: without the demo's documents.
    Execute("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO STARTING WITH 'BG_XML_15_'");
    const tela::Grupo grupos[] = {{"G1"}, {"G2"}};
    const tela::TelaDoAnexo substituto{.numero = "15",
                                       .abertura = tela::Abertura::Digitado,
                                       .grupos = grupos,
                                       .inserir = true,
                                       .ganchos = {.estrutura = EstruturaSubstituta}};
    tela::DigitacaoDoAnexo digitacao(Dm(), motor_->chaves);
    ASSERT_TRUE(digitacao.Abre(substituto, *AnexoPorNumero(Anexos(), u"15")));
    const std::optional<int> externa = digitacao.Insere(2);
    digitacao.Conjuntos().Conjunto(2).Set(*externa, "VALOR", Currency::FromCents(100));
    EXPECT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_TRUE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_15_G1_0000.XML"));
    EXPECT_EQ(LOAD_XML_DB(Dm().Conexao(), "BG_XML_15_G2_0000.XML")->RowCount(), 1);
}

TEST_F(TelaDoBalancoGeral, ImportacaoDo19LeADescricaoDaColuna25EUmValorRuimNaoMudaNada) {
    Motor(std::nullopt);
    tela::DigitacaoDoAnexo digitacao(Dm(), motor_->chaves);
    ASSERT_TRUE(digitacao.Abre(kTelaDo19, *AnexoPorNumero(Anexos(), u"19")));
    const auto linha = [](int numero, const QString& codigo, const QString& descricao, const QString& valor) {
        return QString("%1").arg(numero, 10) + codigo.leftJustified(14) + descricao.leftJustified(86) +
               valor.rightJustified(13) + QString("0,00").rightJustified(13).repeated(3) + "\r\n";
    };
    WriteFileSafely(Output("receita.txt"),
                    (linha(1, "1.0.0.0.00.0.0", "RECEITAS CORRENTES", "1.234,56") + "\r\n" +
                     linha(2, "1.1.0.0.00.0.0", "Impostos", "34,00") + linha(3, "TOTAL GERAL", "Total", "1.268,56"))
                        .toLatin1());
    digitacao.ImportaReceitaAnterior(Output("receita.txt"));
    const Table& importadas = digitacao.Conjuntos().Conjunto(1).Rows();
    ASSERT_EQ(importadas.RowCount(), 3);
    EXPECT_EQ(importadas[0].Text("LINHA_DESCRICAO"), "RECEITAS CORRENTES");
    EXPECT_EQ(importadas[0].Money("LINHA_VALOR1"), Currency::FromCents(123456));
    EXPECT_EQ(importadas[2].Text("LINHA_CATEGORIA"), "TOTALGERAL");

    WriteFileSafely(Output("ruim.txt"), linha(1, "1.0.0.0.00.0.0", "RECEITAS", "abc").toLatin1());
    EXPECT_THROW(digitacao.ImportaReceitaAnterior(Output("ruim.txt")), Error);
    EXPECT_EQ(digitacao.Conjuntos().Conjunto(1).Rows()[0].Money("LINHA_VALOR1"), Currency::FromCents(123456));
}

// Updating, a category that the annex lacks is no line of it: the closing message names it in place of the success.
TEST_F(TelaDoBalancoGeral, ImportacaoDo19QueAtualizaNomeiaACategoriaQueOAnexoNaoTem) {
    Motor(std::nullopt);
    tela::DigitacaoDoAnexo digitacao(Dm(), motor_->chaves);
    ASSERT_TRUE(digitacao.Abre(kTelaDo19, *AnexoPorNumero(Anexos(), u"19")));
    const auto linha = [](int numero, const QString& codigo, const QString& valor) {
        return QString("%1").arg(numero, 10) + codigo.leftJustified(14) + QString("Receita").leftJustified(86) +
               valor.rightJustified(13) + QString("0,00").rightJustified(13).repeated(3) + "\r\n";
    };
    const QString sucesso = "Importação realizada com Sucesso!";
    WriteFileSafely(Output("receita.txt"),
                    (linha(1, "1.0.0.0.00.0.0", "100,00") + linha(2, "1.1.0.0.00.0.0", "40,00")).toLatin1());
    const tela::LinhasImportadas novas = digitacao.ImportaReceitaAnterior(Output("receita.txt"));
    EXPECT_EQ(tela::MensagemDaImportacao(novas, sucesso), sucesso);

    WriteFileSafely(Output("receita.txt"), (linha(1, "1.0.0.0.00.0.0", "10,00") + linha(2, "9.9.9.9.99.9.9", "5,00") +
                                            linha(3, "1.1.0.0.00.0.0", "7,00"))
                                               .toLatin1());
    const tela::LinhasImportadas atualizadas = digitacao.ImportaReceitaAnterior(Output("receita.txt"));
    const Table& anexo = digitacao.Conjuntos().Conjunto(1).Rows();
    ASSERT_EQ(anexo.RowCount(), 2);
    EXPECT_EQ(anexo[0].Money("LINHA_VALOR1"), Currency::FromCents(1000));
    EXPECT_EQ(anexo[1].Money("LINHA_VALOR1"), Currency::FromCents(700));
    EXPECT_EQ(tela::MensagemDaImportacao(atualizadas, sucesso),
              "Importação parcial: 2 de 3 linhas do arquivo foram importadas.\n\n"
              "Categorias que o anexo não tem, não importadas: 1\n   9.9.9.9.99.9.9 (linha 2)\n");
}

TEST_F(TelaDoBalancoGeral, PlanilhaDo47DeTresLinhasEUmaCelulaRuimDeixaODocumentoAnterior) {
    Motor(std::nullopt);
    const auto planilha = [&](const QString& nome, bool ruim) {
        const QByteArray caminho = Output(nome).toUtf8();
        lxw_workbook* livro = workbook_new(caminho.constData());
        lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
        worksheet_write_string(folha, 0, 0, "Matrícula", nullptr);
        for (int linha = 1; linha <= 3; ++linha) {
            worksheet_write_string(folha, linha, 0, QByteArray::number(100 + linha).constData(), nullptr);
            if (ruim && linha == 2)
                worksheet_write_string(folha, linha, 1, "sem cpf", nullptr);
            else
                worksheet_write_number(folha, linha, 1, 1234567890.0 + linha, nullptr);
            worksheet_write_string(folha, linha, 2, "Professora", nullptr);
            worksheet_write_number(folha, linha, 6, 1000.25 * linha, nullptr);
        }
        workbook_close(livro);
    };
    planilha("professores.xlsx", false);
    planilha("ruim.xlsx", true);

    tela::DigitacaoDoAnexo digitacao(Dm(), motor_->chaves);
    ASSERT_TRUE(digitacao.Abre(kTelaDo47, *AnexoPorNumero(Anexos(), u"47")));
    digitacao.ImportaMagisterio(Output("professores.xlsx"));
    const Table guardado = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_47_0000.XML");
    ASSERT_EQ(guardado.RowCount(), 3);
    Currency soma;
    for (const Row& linha : guardado)
        soma += linha.Money("VALOR");
    EXPECT_EQ(soma, Currency::FromCents(600150));
    EXPECT_EQ(guardado[0].Text("CPF"), "01234567891");
    EXPECT_EQ(guardado[0].Text("NUMERO"), "1");

    EXPECT_THROW(digitacao.ImportaMagisterio(Output("ruim.xlsx")), Error);
    EXPECT_EQ(LOAD_XML_DB(Dm().Conexao(), "BG_XML_47_0000.XML")->RowCount(), 3);
}

// Damaged import files are refused with the file, the line or the cell at fault, and nothing changes: neither what
// annex 19's grid holds nor annex 47's stored document.
TEST_F(TelaDoBalancoGeral, ImportacoesDanificadasDizemOndeENaoMudamNada) {
    Motor(std::nullopt);
    const auto linha = [](int numero, const QString& codigo, const QString& valor) {
        return (QString("%1").arg(numero, 10) + codigo.leftJustified(14) + QString("Receita").leftJustified(86) +
                valor.rightJustified(13) + QString("0,00").rightJustified(13).repeated(3) + "\r\n")
            .toLatin1();
    };
    const QByteArray inteiro = linha(1, "1.0.0.0.00.0.0", "1.234,56") + linha(2, "1.1.0.0.00.0.0", "34,00");
    tela::DigitacaoDoAnexo digitacao(Dm(), motor_->chaves);
    ASSERT_TRUE(digitacao.Abre(kTelaDo19, *AnexoPorNumero(Anexos(), u"19")));
    WriteFileSafely(Output("receita.txt"), inteiro);
    digitacao.ImportaReceitaAnterior(Output("receita.txt"));
    const auto grade = [&] {
        QStringList linhas;
        const Table& conjunto = digitacao.Conjuntos().Conjunto(1).Rows();
        for (const Row& importada : conjunto) {
            QStringList campos;
            for (int campo = 0; campo < conjunto.Fields().Count(); ++campo)
                campos << importada[campo].Text();
            linhas << campos.join(u'|');
        }
        return linhas;
    };
    const QStringList importadas = grade();
    ASSERT_EQ(importadas.size(), 2);

    const std::pair<QByteArray, QString> textos[] = {
        {inteiro.left(inteiro.size() - 20), "linha 2: tem 144 caracteres, e o leiaute do arquivo pede 162."},
        {"", "o arquivo não tem nenhuma linha de receita: nada foi importado."},
        {"\r\n  \r\n", "o arquivo não tem nenhuma linha de receita: nada foi importado."},
        {"<?xml version=\"1.0\"?>\n<lrf>\n</lrf>\n", "linha 1: tem 21 caracteres, e o leiaute do arquivo pede 162."},
        {QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) + QByteArray(300, '\0'),
         "linha 1: tem 308 caracteres, e o leiaute do arquivo pede 162."},
        {linha(1, "1.0.0.0.00.0.0", "1,00") + " " + linha(2, "1.1.0.0.00.0.0", "2,00"),
         "linha 2: tem 163 caracteres, e o leiaute do arquivo pede 162."},
        {linha(1, "1.0.0.0.00.0.0", "1,00") + linha(2, "1.1.0.0.00.0.0", "1.2ab"),
         "linha 2, colunas 111 a 123: \"1.2ab\" não é um valor válido. escreva-o como em 1.234,56."},
    };
    for (const auto& [conteudo, mensagem] : textos) {
        WriteFileSafely(Output("ruim.txt"), conteudo);
        try {
            digitacao.ImportaReceitaAnterior(Output("ruim.txt"));
            ADD_FAILURE() << "imported: " << mensagem.toStdString();
        } catch (const Error& erro) {
            EXPECT_EQ(erro.Message().toLower(), (Output("ruim.txt") + ": " + mensagem).toLower());
        }
        EXPECT_EQ(grade(), importadas) << mensagem.toStdString();
    }

    ASSERT_TRUE(digitacao.Abre(kTelaDo47, *AnexoPorNumero(Anexos(), u"47")));
    const auto planilha = [&](const QString& nome, const std::vector<std::vector<QByteArray>>& linhas) {
        lxw_workbook* livro = workbook_new(Output(nome).toUtf8().constData());
        lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
        for (size_t l = 0; l < linhas.size(); ++l)
            for (size_t c = 0; c < linhas[l].size(); ++c)
                worksheet_write_string(folha, static_cast<lxw_row_t>(l), static_cast<lxw_col_t>(c),
                                       linhas[l][c].constData(), nullptr);
        workbook_close(livro);
        return Output(nome);
    };
    const QByteArray cabecalho[] = {"Matrícula", "CPF", "Nome", "Cargo", "Série", "Lotação", "Total"};
    const std::vector<QByteArray> titulo(std::begin(cabecalho), std::end(cabecalho));
    digitacao.ImportaMagisterio(
        planilha("boa.xlsx", {titulo, {"7", "52998224725", "Ana", "Professora", "1º ano", "Escola Norte", "1000,50"}}));
    const QByteArray guardado =
        Scalar("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = 'BG_XML_47_0000.XML'").Bytes();
    const QByteArray inteira = ReadWholeFile(Output("boa.xlsx"));
    WriteFileSafely(Output("cortada.xlsx"), inteira.left(inteira.size() / 2));
    WriteFileSafely(Output("texto.xls"), "Matrícula;CPF;Nome\n7;52998224725;Ana\n");
    const std::pair<QString, QString> planilhas[] = {
        {planilha("vazia.xlsx", {}), "A primeira folha não tem nenhum profissional: nada foi importado."},
        {planilha("titulo.xlsx", {titulo}), "A primeira folha não tem nenhum profissional: nada foi importado."},
        {planilha(
             "longa.xlsx",
             {titulo, {"7", "52998224725", "Ana", "Professora", "1º ano", "Escola Municipal Professora Ana Néri"}}),
         "Linha 2, coluna F: o texto tem 36 caracteres, e o campo LOTACAO aceita 20."},
        {planilha("valor.xlsx", {titulo, {"7", "52998224725", "Ana", "Professora", "1º ano", "Norte", "mil reais"}}),
         "Linha 2, coluna G: \"mil reais\" não é um número."},
        {Output("cortada.xlsx"), ""},
        {Output("texto.xls"), ""},
    };
    for (const auto& [arquivo, mensagem] : planilhas) {
        try {
            digitacao.ImportaMagisterio(arquivo);
            ADD_FAILURE() << "imported " << arquivo.toStdString();
        } catch (const Error& erro) {
            EXPECT_THAT(erro.Message().toStdString(), HasSubstr(arquivo.toStdString()));
            EXPECT_THAT(erro.Message().toStdString(), HasSubstr(mensagem.toStdString()));
        }
        EXPECT_EQ(Scalar("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = 'BG_XML_47_0000.XML'").Bytes(), guardado)
            << arquivo.toStdString();
    }
}

TEST_F(TelaDoBalancoGeral, AtualizacaoDe2019TrocaODocumentoSoQuandoTudoFoiCopiado) {
    Motor(std::nullopt).chaves.exercicio = 2019;
    Table antigo({{"ENTIDADE", FieldType::Integer}, {"NUMERO", FieldType::Integer}, {"valor", FieldType::Text}});
    antigo.Append({{"ENTIDADE", 0}, {"NUMERO", 1}, {"valor", "7"}});
    SAVE_XML_DB(Dm().Conexao(), antigo, "BG_XML_54_0000.XML");
    const tela::Grupo grupos[] = {{"G1"}};
    const tela::TelaDoAnexo substituto{.numero = "54",
                                       .abertura = tela::Abertura::Digitado,
                                       .grupos = grupos,
                                       .ganchos = {.estrutura = EstruturaSubstituta, .grupoDaAtualizacao = 1}};
    tela::DigitacaoDoAnexo digitacao(Dm(), motor_->chaves);
    ASSERT_TRUE(digitacao.Abre(substituto, *AnexoPorNumero(Anexos(), u"54")));
    const Table atual = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_54_0000.XML");
    EXPECT_EQ(atual.Fields()[2].type, FieldType::Money);
    EXPECT_EQ(atual[0].Money("VALOR"), Currency::FromInteger(7));
}

Table Estrutura52(int) {
    return Table(
        {{"ENTIDADE", FieldType::Integer}, {"APLICACAO", FieldType::Text, 20}, {"NUMERO", FieldType::Integer}});
}

TEST_F(TelaDoBalancoGeral, Anexo01ComecaPelosOficiaisSincronizaAPedidoEInsereNaEntidadeResponsavel) {
    Execute("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO STARTING WITH 'BG_XML_01_'");
    Motor(std::nullopt);
    const tela::TelaDoAnexo& responsaveis = *tela::TelaPorNumero(tela::Telas(), u"01");
    const DefinicaoDoAnexo& anexo = *AnexoPorNumero(Anexos(), u"01");
    const int entidade = Scalar("SELECT MIN(EMPRESA) FROM TABEMPRESA WHERE TIPO = 1").Int();
    const auto comNome = [](const char* coluna) {
        return QString("IIF(TRIM(COALESCE(%1, '')) = '', 0, 1)").arg(coluna);
    };
    const int oficiais =
        Scalar(QString("SELECT %1 + %2 + %3 + %4 + %5 + %6 + %7 + %8 FROM TABEMPRESA WHERE EMPRESA = :e")
                   .arg(comNome("NOME_AUTORID"), comNome("NOME_CONT"), comNome("NOME_TESOU"), comNome("NOME_ORDENA"),
                        comNome("NOME_FINAN"), comNome("NOME_ADMIN1"), comNome("NOME_ADMIN2"), comNome("NOME_ADMIN3")),
               {{"e", entidade}})
            .Int();
    ASSERT_GT(oficiais, 0);
    tela::DigitacaoDoAnexo digitacao(Dm(), motor_->chaves);

    // Not stored: nothing is asked or computed, and the officers of the responsible entity fill the grid.
    EXPECT_EQ(digitacao.TextoDoCalculo(responsaveis, anexo), std::nullopt);
    EXPECT_TRUE(messages.Asked().isEmpty());
    ASSERT_TRUE(digitacao.Abre(responsaveis, anexo));
    const TableModel& conjunto = digitacao.Conjuntos().Conjunto(1);
    EXPECT_EQ(conjunto.Rows().RowCount(), oficiais);
    EXPECT_THAT(messages.Shown(MessageKind::Information),
                ElementsAre(QString::fromUtf8(
                    "Informação! Deverá conter no mínimo os seguintes cadastros de responsáveis para o envio da "
                    "Prestação de Contas Anuais de Governo :\r\r* Prefeito (4289/4291), âmbito Municipal, "
                    "Governador, âmbito Estadual;\r\r* Responsável Contábil (55);\r\r* Controlador Interno "
                    "(4323).\r\r")));

    // A person added in the grid belongs to the responsible entity and to group 1, and reaches the file escaped.
    const std::optional<int> nova = digitacao.Insere(1);
    ASSERT_TRUE(nova);
    EXPECT_EQ(conjunto.Rows()[*nova].Int("ENTIDADE"), entidade);
    EXPECT_EQ(conjunto.Rows()[*nova].Int("GRUPO_NUMERO"), 1);
    EXPECT_EQ(conjunto.Rows()[*nova].Text("ANEXO_DESCRICAO"), "Anexo 1 - BG");
    digitacao.Conjuntos().Conjunto(1).Set(*nova, {{"LINHA_NUMERO", 9}, {"LINHA_NOME", "Fulana & <Cia>"}});
    EXPECT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_EQ(digitacao.Fecha().texto, "Sucesso");
    EXPECT_THAT(Anual(So("01")).toStdString(), HasSubstr("<colunaDado>Fulana &amp; &lt;Cia"));

    // Stored: asked, and on Yes re-synchronised from RESPONSAVEIS, which replaces what was typed.
    const std::optional<QString> espera = digitacao.TextoDoCalculo(responsaveis, anexo);
    EXPECT_EQ(espera,
              QString::fromUtf8("Aguarde sincronizando dados...XML 01 - Cadastro dos Responsáveis (Digitado).."));
    EXPECT_THAT(messages.Asked(),
                ElementsAre(QString::fromUtf8(
                    "Arquivo XML : BG_XML_01_0000.XML, já existe, deseja sincronizar dados dos responsáveis ?")));
    ASSERT_TRUE(digitacao.Calcula(responsaveis, anexo, progress));
    ASSERT_TRUE(digitacao.Abre(responsaveis, anexo));
    EXPECT_EQ(conjunto.Rows().RowCount(),
              Scalar("SELECT COUNT(*) FROM RESPONSAVEIS WHERE EMPRESA = :e", {{"e", entidade}}).Int());
    EXPECT_FALSE(conjunto.Rows().Find({{"LINHA_NOME", "Fulana & <Cia>"}}));
    EXPECT_EQ(messages.Shown(MessageKind::Information).size(), 2) << "the reminder at every opening";
}

TEST_F(TelaDoBalancoGeral, EspeciaisDosAnexosQueAindaVemComSubstitutos) {
    Motor(std::nullopt).chaves.exercicio = 2019;
    const tela::Grupo grupos[] = {{"G1"}};
    tela::DigitacaoDoAnexo digitacao(Dm(), motor_->chaves);

    // 53 of 2019 whose tested position is already floating point stays as stored.
    Table atual({{"ENTIDADE", FieldType::Integer}, {"VALOR1", FieldType::Money}, {"VALOR3", FieldType::Real}});
    atual.Append({{"ENTIDADE", 0}, {"VALOR3", 1.5}});
    SAVE_XML_DB(Dm().Conexao(), atual, "BG_XML_53_0000.XML");
    const tela::TelaDoAnexo aplicacoes53{.numero = "53",
                                         .abertura = tela::Abertura::Digitado,
                                         .grupos = grupos,
                                         .ganchos = {.estrutura = EstruturaSubstituta,
                                                     .grupoDaAtualizacao = 1,
                                                     .campoDaAtualizacao = "VALOR1",
                                                     .posicaoDaAtualizacao = 2}};
    ASSERT_TRUE(digitacao.Abre(aplicacoes53, *AnexoPorNumero(Anexos(), u"53")));
    EXPECT_EQ(LOAD_XML_DB(Dm().Conexao(), "BG_XML_53_0000.XML")->Fields()[2].name, "VALOR3");

    // 52: an investment by its number as a value, of the run's entity, whose rows alone are shown; without a number,
    // or with one that has no row, nothing is deleted nor stored.
    Table investimentos = Estrutura52(1);
    for (const char* numero : {"12", "12", "3"})
        investimentos.Append({{"ENTIDADE", 0}, {"APLICACAO", numero}});
    investimentos.Append({{"ENTIDADE", 5}, {"APLICACAO", "12"}});
    SAVE_XML_DB(Dm().Conexao(), investimentos, "BG_XML_52_0000.XML");
    const tela::TelaDoAnexo aplicacoes{.numero = "52",
                                       .abertura = tela::Abertura::Aplicacoes,
                                       .grupos = grupos,
                                       .ganchos = {.estrutura = Estrutura52}};
    ASSERT_TRUE(digitacao.Abre(aplicacoes, *AnexoPorNumero(Anexos(), u"52")));
    EXPECT_EQ(digitacao.ExcluiAplicacao(""), 0);
    EXPECT_EQ(digitacao.Conjuntos().Conjunto(1).Rows().Where(tela::DigitacaoDoAnexo::LinhasDaAplicacao("")).RowCount(),
              4);
    EXPECT_EQ(digitacao.ExcluiAplicacao("1' OR '1'='1"), 0);
    TableModel& conjunto = digitacao.Conjuntos().Conjunto(1);
    conjunto.Set(*conjunto.Rows().Locate({{"APLICACAO", "3"}}), "APLICACAO", "4");
    EXPECT_EQ(digitacao.ExcluiAplicacao("7"), 0);
    EXPECT_TRUE(digitacao.TemAlteracoes()) << "what was typed waits for Salvar";
    EXPECT_TRUE(LOAD_XML_DB(Dm().Conexao(), "BG_XML_52_0000.XML")->Find({{"APLICACAO", "3"}}));
    EXPECT_EQ(digitacao.ExcluiAplicacao("12"), 2);
    const Table guardado = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_52_0000.XML");
    QStringList linhas;
    for (const Row& linha : guardado)
        linhas << linha.Text("APLICACAO") + ":" + linha.Text("ENTIDADE");
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({"12:5", "4:0"}));
}

TEST_F(TelaDoBalancoGeral, ConferenciaDo247TemUmaLinhaPorLinhaDoAnexoENaoEhO24) {
    Motor(std::nullopt);
    Gera(So("247"));
    const tela::DocumentoDaConferencia documento =
        tela::CarregaConferencia(Dm().Conexao(), tela::Telas(), "247", "XML 247 - Subanexo", "0000");
    ASSERT_TRUE(documento.linhas);
    EXPECT_EQ(documento.nome, "BG_XML_247_0000.XML");
    EXPECT_TRUE(documento.linhasDoFiltro.isEmpty()); // It has no LINHA_NUMERO, and does not fail for it.
    const QByteArray xml = Anual(So("247"));
    EXPECT_EQ(static_cast<int>(xml.count("<linha>")), documento.linhas->RowCount());

    const auto filtro = tela::FiltroDaConferencia(documento, "3", "", "");
    EXPECT_TRUE(filtro((*documento.linhas)[0]));
}

TEST_F(TelaDoBalancoGeral, NotaSoDoAnexoQueTemNumeroComDoisCaracteresDaEntidade) {
    Motor("0001");
    const std::optional<ChaveNota> chave = tela::ChaveDaNotaDoAnexo(motor_->chaves, *AnexoPorNumero(Anexos(), u"05"));
    ASSERT_TRUE(chave);
    EXPECT_EQ(chave->chave, "202012101");
    EXPECT_FALSE(tela::ChaveDaNotaDoAnexo(motor_->chaves, *AnexoPorNumero(Anexos(), u"247")));
    tela::ExcluiNota(Dm(), *chave);
    EXPECT_FALSE(tela::ExisteNota(Dm(), *chave));
    tela::CriaNota(Dm(), *chave);
    EXPECT_TRUE(tela::ExisteNota(Dm(), *chave));
    EXPECT_EQ(tela::NotaDoAnexo(Dm(), chave), "INSERIR TEXTO");
    tela::ExcluiNota(Dm(), *chave);
    EXPECT_FALSE(tela::ExisteNota(Dm(), *chave));
    EXPECT_FALSE(tela::ProcuraEditor(Output()));
}

// The note editor: one already running (here a shell under the editor's name, that waits) is not started again (the
// editor given leaves a trace when started), its window is what the user gets, and the wait lasts until it ends; a
// ZUVA.INI that cannot be written keeps no editor from starting.
TEST_F(TelaDoBalancoGeral, OEditorDeNotasQueJaRodaNaoEhIniciadoDeNovoEAEsperaAteEleTerminar) {
    if (!QFile::exists("/bin/sh") || !QDir("/proc").exists())
        GTEST_SKIP() << "no /bin/sh or /proc";
    const ChaveNota chave{.numero = 5, .tipo = 1000, .chave = "202012101"};
    // A folder where ZUVA.INI cannot be made: its parent is a file.
    WriteFileSafely(Output("arquivo"), "");
    const QString semIni = Output("arquivo/ZUVA.INI");
    QDir().mkpath(Output("marca"));
    const QString editor = Output("marca/belvarineditor.exe");
    const QString marca = editor + ".iniciado";
    WriteFileSafely(editor, "#!/bin/sh\ntouch \"$0.iniciado\"\n");
    QFile::setPermissions(editor, QFile::permissions(editor) | QFileDevice::ExeOwner);

    QDir().mkpath(Output("outro"));
    const QString emExecucao = Output("outro/BELVARINEDITOR.EXE");
    ASSERT_TRUE(QFile::copy("/bin/sh", emExecucao));
    QProcess aberto;
    aberto.start(emExecucao, {"-c", "sleep 2; true"});
    ASSERT_TRUE(aberto.waitForStarted());
    int esperas = 0;
    tela::EditaNoEditor(editor, semIni, chave, "XML 05", progress, [&] { ++esperas; });
    EXPECT_FALSE(IsProgramRunning(tela::kEditorDeNotas));
    EXPECT_GT(esperas, 2);
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(marca)) << "started again";
    aberto.waitForFinished();
    EXPECT_EQ(aberto.exitCode(), 0) << "it ran to its end";

    // Not running, it is started, ZUVA.INI or not.
    tela::EditaNoEditor(editor, semIni, chave, "XML 05", progress, [] {});
    for (int tentativa = 0; tentativa < 50 && !QFile::exists(marca); ++tentativa)
        QThread::msleep(100);
    EXPECT_TRUE(QFile::exists(marca));
}

TEST_F(TelaDoBalancoGeral, ImpressaoDaListaPeloNumeroInteiro) {
    Motor(std::nullopt);
    QStringList memo;
    Execucao execucao(Dm(), progress, motor_->chaves, memo);
    EXPECT_EQ(tela::ImprimeDaLista(execucao, tela::Telas(), "BG_XML_25_0000.XML"), "Relatório indisponível");
    EXPECT_THAT(tela::ImprimeDaLista(execucao, tela::Telas(), "BG_XML_29_0000.XML")->toStdString(),
                HasSubstr("Anexo IV"));
    EXPECT_EQ(tela::ImprimeDaLista(execucao, tela::Telas(), "BG_XML_04_0000.XML"), std::nullopt);
    EXPECT_EQ(tela::ImprimeDaLista(execucao, tela::Telas(), "BG_XML_247_0000.XML"), std::nullopt);
    messages.Shown();
}

} // namespace
} // namespace general_balance
