// The typed annexes on the demo books: typed on the screen's sets, saved, opened again, totalled, printed and written
// into the annual file, which a standard parser reads back.
#include "core/document_store.h"
#include "general_balance/anexos/anexo_39.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/tela/digitacao_do_anexo.h"
#include "platform/base/error.h"
#include "platform/values/number_text.h"
#include "tests/support/pages.h"
#include "tests/support/printing.h"
#include "tests/support/suite.h"

#include <QXmlStreamReader>

#include <map>

namespace general_balance {
namespace {

using testing::ElementsAre;

// An annex as a standard parser reads it back from the annual file: its groups, and each line's number and cells.
struct Lido {
    struct Linha {
        QString numero;
        QStringList celulas; // "descricao=..." or "coluna=..."
    };
    struct Grupo {
        QString numero;
        QString descricao;
        std::vector<Linha> linhas;
    };
    std::vector<Grupo> grupos;
    QString nota;

    // The cells of a line by its number, anywhere in the annex.
    QStringList Celulas(const QString& numero) const {
        for (const Grupo& grupo : grupos)
            for (const Linha& linha : grupo.linhas)
                if (linha.numero == numero)
                    return linha.celulas;
        return {};
    }
};

std::map<QString, Lido> LeAnexos(const QByteArray& xml) {
    std::map<QString, Lido> anexos;
    QXmlStreamReader leitor(xml);
    Lido* anexo = nullptr;
    Lido::Grupo* grupo = nullptr;
    Lido::Linha* linha = nullptr;
    QStringList caminho;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isEndElement()) {
            if (leitor.name() == u"linha")
                linha = nullptr;
            caminho.removeLast();
            continue;
        }
        if (!leitor.isStartElement())
            continue;
        const QString nome = leitor.name().toString();
        const QString pai = caminho.value(caminho.size() - 1);
        caminho << nome;
        if (nome == u"grupo" && anexo) {
            grupo = &anexo->grupos.emplace_back();
        } else if (nome == u"linha" && grupo) {
            linha = &grupo->linhas.emplace_back();
        } else if (nome == u"numero" && pai == u"anexo") {
            anexo = &anexos[leitor.readElementText()];
            caminho.removeLast();
        } else if (pai == u"grupo" && grupo && (nome == u"numero" || nome == u"descricao")) {
            (nome == u"numero" ? grupo->numero : grupo->descricao) = leitor.readElementText();
            caminho.removeLast();
        } else if (pai == u"linha" && linha) {
            const QString texto = leitor.readElementText();
            if (nome == u"numero")
                linha->numero = texto;
            else
                linha->celulas << nome + "=" + texto;
            caminho.removeLast();
        } else if (nome == u"notaExplicativa" && anexo) {
            anexo->nota = leitor.readElementText().trimmed();
            caminho.removeLast();
        }
    }
    EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
    return anexos;
}

class AnexosDigitados : public test::SmallBooksTest {
protected:
    AnexosDigitados() { messages.AnswerEveryQuestion(true); }

    static constexpr auto kFundeb = "0005";

    const ChavesDoBalanco& Chaves(const std::optional<QString>& entidade) {
        chaves_ = *ChavesDaEntidade(Dm(), entidade);
        return chaves_;
    }

    Execucao& Balanco(const std::optional<QString>& entidade) {
        execucao_.emplace(Dm(), progress, Chaves(entidade), memo_);
        return *execucao_;
    }

    // The annex opened on the screen's typing page, for the entity.
    tela::DigitacaoDoAnexo& Abre(const char* numero, const std::optional<QString>& entidade = kFundeb) {
        digitacao_.emplace(Dm(), Chaves(entidade));
        EXPECT_TRUE(digitacao_->Abre(*tela::TelaPorNumero(tela::Telas(), QString(numero)),
                                     *AnexoPorNumero(Anexos(), QString(numero))));
        return *digitacao_;
    }

    // Types a value into the line of that number of a group's set.
    void Digita(int grupo, int numero, const QString& campo, const Value& valor) {
        TableModel& conjunto = digitacao_->Conjuntos().Conjunto(grupo);
        const std::optional<int> linha = conjunto.Rows().Locate({{"NUMERO", numero}});
        ASSERT_TRUE(linha) << numero;
        conjunto.Set(*linha, campo, valor);
    }

    // The annual file of the annexes listed, as the engine writes it for the entity.
    std::optional<QByteArray> Anual(std::initializer_list<const char*> numeros,
                                    const std::optional<QString>& entidade = kFundeb) {
        std::vector<DefinicaoDoAnexo> tabela;
        for (const char* numero : numeros)
            tabela.push_back(*AnexoPorNumero(Anexos(), QString(numero)));
        MotorDoBalanco motor(Dm(), tabela);
        motor.chaves = *ChavesDaEntidade(Dm(), entidade);
        motor.CarregarAnexos();
        PainelGravado painel;
        return motor.GerarXMLBG(painel, progress);
    }

    Table Guardado(const QString& nome) { return LOAD_XML_DB(Dm().Conexao(), nome).value_or(Table()); }

    QStringList memo_;
    std::optional<tela::DigitacaoDoAnexo> digitacao_;

private:
    ChavesDoBalanco chaves_;
    std::optional<Execucao> execucao_;
};

// ---- The frame, on annexes of its own

constexpr CampoDoAnexo kCamposDoExemplo[] = {{"NUMERO", FieldType::Integer}, {"TITULO", FieldType::Text, 100},
                                             {"QTD", FieldType::Integer},    {"TAXA", FieldType::Real},
                                             {"VALOR", FieldType::Money},    {"DATA", FieldType::Date},
                                             {"TEXTO", FieldType::Text, 30}, {"FILTRO", FieldType::Text, 5}};
constexpr const char* kColunasDoExemplo[] = {"QTD", "TAXA", "VALOR"};
// Line 4 is 2 - 3, line 1 sums 2 to 4 after it: a total may use one listed before it.
constexpr TotalDoAnexo kTotaisDoExemplo[] = {
    {4, kColunasDoExemplo, "2+3-"}, {1, kColunasDoExemplo, "SOMA(2:4)"}, {9, kColunasDoExemplo, "2+"}};

TEST(FamiliaDosDigitados, CadaFormaDeValorETotalComoOTribunalEscreve) {
    struct Caso {
        const char* campo;
        Value valor;
        FormaDaCelula forma;
        const char* escrito;
    };
    const std::vector<Caso> casos{
        {"VALOR", Currency(), FormaDaCelula::Curto, "0.00"},
        {"VALOR", Currency::FromCents(123456), FormaDaCelula::Curto, "1234.56"},
        {"VALOR", Currency::FromInteger(1234), FormaDaCelula::Curto, "1234"},
        {"VALOR", Value(), FormaDaCelula::Curto, "0.00"},
        {"VALOR", Currency(), FormaDaCelula::Dinheiro, "0.0"},
        {"VALOR", Currency::FromInteger(1234), FormaDaCelula::Dinheiro, "1234.0"},
        {"VALOR", Currency::FromCents(123456), FormaDaCelula::Dinheiro, "1234.56"},
        {"TAXA", 4.7, FormaDaCelula::Curto, "4.7"},
        {"TAXA", 0.0, FormaDaCelula::Curto, "0.00"},
        {"TAXA", 12.5, FormaDaCelula::Dinheiro, "12.5"},
        {"TAXA", 0.0, FormaDaCelula::Dinheiro, "0.0"},
        {"QTD", 14, FormaDaCelula::Inteiro, "14"},
        {"QTD", 0, FormaDaCelula::Inteiro, "0"},
        {"QTD", Value(), FormaDaCelula::Inteiro, ""},
        {"QTD", 0, FormaDaCelula::Curto, "0.00"},
        {"TEXTO", "  Séries  iniciais ", FormaDaCelula::SemEspacos, "Sériesiniciais"},
        {"TEXTO", "  Séries  iniciais ", FormaDaCelula::Aparado, "Séries  iniciais"},
        {"TEXTO", "123.456.789-09", FormaDaCelula::Digitos, "12345678909"},
        {"TEXTO", "", FormaDaCelula::Digitos, ""},
        {"DATA", QDate(2020, 3, 5), FormaDaCelula::Data, "05/03/2020"},
    };
    for (const Caso& caso : casos) {
        const CelulaDoAnexo celulas[] = {{caso.campo, lrf::Tag::ColunaDado, caso.forma}};
        const DocumentoDigitado documentos[] = {{.campos = kCamposDoExemplo, .celulas = celulas}};
        const AnexoDigitado anexo{.numero = "98", .numeroXml = 98, .documentos = documentos};
        Table documento = DocumentoVazio(anexo);
        documento.Append({{"ENTIDADE", 7}, {"NUMERO", 1}, {caso.campo, caso.valor}});
        const std::optional<lrf::Anexo> escrito = EscreveDigitado(anexo, Documentos{{"X.XML"}, {documento}}, 7);
        ASSERT_TRUE(escrito);
        EXPECT_EQ(escrito->Grupos()[0].linhas[0].celulas[0].texto, caso.escrito) << caso.campo << " " << caso.escrito;
    }

    const DocumentoDigitado documentos[] = {{.campos = kCamposDoExemplo, .totais = kTotaisDoExemplo}};
    const AnexoDigitado anexo{.numero = "98", .numeroXml = 98, .documentos = documentos};
    std::vector<Table> grupos{DocumentoVazio(anexo)};
    for (int numero = 1; numero <= 4; ++numero)
        grupos[0].Append({{"NUMERO", numero}});
    grupos[0].Find({{"NUMERO", 2}})->Set({{"QTD", 40}, {"TAXA", 12.34567}, {"VALOR", Currency::FromScaled(10001, 4)}});
    grupos[0].Find({{"NUMERO", 3}})->Set({{"QTD", 10}, {"TAXA", 0.1}, {"VALOR", Currency::FromCents(-250)}});
    Calcular_Colunas(anexo, grupos);
    const Row& quatro = *grupos[0].Find({{"NUMERO", 4}});
    EXPECT_EQ(quatro.Int("QTD"), 30);
    EXPECT_DOUBLE_EQ(quatro.Real("TAXA"), 12.2457) << "floating point through currency, four decimals";
    EXPECT_EQ(quatro.Money("VALOR"), Currency::FromScaled(35001, 4));
    const Row& um = *grupos[0].Find({{"NUMERO", 1}});
    EXPECT_EQ(um.Int("QTD"), 80) << "2 + 3 + (2 - 3)";
    EXPECT_DOUBLE_EQ(um.Real("TAXA"), 24.6914);
    EXPECT_EQ(um.Money("VALOR"), Currency::FromScaled(20002, 4));
    EXPECT_EQ(grupos[0].RowCount(), 4) << "the missing total line 9 is skipped";
}

TEST(FamiliaDosDigitados, GruposNumeracaoEOrdem) {
    constexpr CampoDoAnexo campos[] = {{"NUMERO", FieldType::Integer}, {"TITULO", FieldType::Text, 20}};
    constexpr CelulaDoAnexo celulas[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::Texto}};
    const DocumentoDigitado dois[] = {{.campos = campos, .celulas = celulas},
                                      {.campos = campos, .celulas = celulas, .grupoGuardado = 1}};
    const auto linhas = [&](std::initializer_list<std::pair<int, int>> numeroEGrupo) {
        Table documento({{"ENTIDADE", FieldType::Integer},
                         {"GRUPO_NUMERO", FieldType::Integer},
                         {"GRUPO_DESCRICAO", FieldType::Text, 100},
                         {"NUMERO", FieldType::Integer},
                         {"TITULO", FieldType::Text, 20},
                         {"ANEXO_NUMERO", FieldType::Integer},
                         {"ANEXO_DESCRICAO", FieldType::Text, 100},
                         {"ANEXO_TIPO", FieldType::Integer}});
        for (const auto& [numero, grupo] : numeroEGrupo)
            documento.Append({{"ENTIDADE", 7},
                              {"NUMERO", numero},
                              {"GRUPO_NUMERO", grupo},
                              {"GRUPO_DESCRICAO", QString("Guardado %1").arg(grupo)},
                              {"TITULO", QString("L%1").arg(numero)}});
        documento.Append({{"ENTIDADE", 8}, {"NUMERO", 99}, {"GRUPO_NUMERO", 1}});
        return documento;
    };
    const auto escrito = [](const std::optional<lrf::Anexo>& anexo) {
        QStringList texto;
        if (anexo)
            for (const lrf::Grupo& grupo : anexo->Grupos()) {
                texto << QString("G%1 %2").arg(grupo.numero).arg(grupo.descricao);
                for (const lrf::Linha& linha : grupo.linhas)
                    texto << QString("%1 %2").arg(*linha.numero).arg(linha.celulas[0].texto);
            }
        return texto;
    };

    // One document: its first group is 1 whatever it stores, and a new group opens where the number changes.
    const AnexoDigitado unico{.numero = "98", .numeroXml = 98, .documentos = std::span(dois).first(1)};
    EXPECT_THAT(escrito(EscreveDigitado(unico, Documentos{{"A"}, {linhas({{3, 5}, {1, 5}, {10, 2}, {9, 5}})}}, 7)),
                ElementsAre("G1 Grupo 1", "1 L1", "3 L3", "9 L9", "G2 Guardado 2", "10 L10"));

    // Grouped: each document is its group's block, numbered by its place; the lines are ordered as text and
    // numbered on through the annex.
    const AnexoDigitado agrupado{.numero = "98",
                                 .numeroXml = 98,
                                 .documentos = dois,
                                 .ordem = OrdemDasLinhas::ComoTexto,
                                 .numeracao = Numeracao::Corrida};
    EXPECT_THAT(
        escrito(EscreveDigitado(agrupado, Documentos{{"A", "B"}, {linhas({{9, 1}, {10, 1}}), linhas({{2, 1}})}}, 7)),
        ElementsAre("G1 Grupo 1", "1 L10", "2 L9", "G2 Grupo 2", "3 L2"));
    // Without lines of the entity in group 1 nothing is written, whatever the other groups hold.
    EXPECT_FALSE(EscreveDigitado(agrupado, Documentos{{"A", "B"}, {linhas({}), linhas({{2, 1}})}}, 7));
    EXPECT_FALSE(EscreveDigitado(agrupado, Documentos{{"A", "B"}, {std::nullopt, linhas({{2, 1}})}}, 7));
    // A document that lacks a field of its layout stops the writer, naming it.
    Table semTitulo({{"ENTIDADE", FieldType::Integer}, {"NUMERO", FieldType::Integer}});
    semTitulo.Append({{"ENTIDADE", 7}, {"NUMERO", 1}});
    try {
        EscreveDigitado(unico, Documentos{{"BG_XML_98_0007.XML"}, {semTitulo}}, 7);
        ADD_FAILURE() << "written";
    } catch (const Error& erro) {
        EXPECT_THAT(erro.Message(), test::HasText("O documento BG_XML_98_0007.XML não tem o campo"));
    }
}

// ---- Annex 39

TEST_F(AnexosDigitados, Anexo39DigitadoSalvoEReabertoEhOQueOArquivoEscreveEOQueSeImprime) {
    XML_DB_DELETE(Dm().Conexao(), "BG_XML_39_0005.XML");
    tela::DigitacaoDoAnexo& digitacao = Abre("39");
    const Table& novo = digitacao.Conjuntos().Conjunto(1).Rows();
    ASSERT_EQ(novo.RowCount(), 43);
    QList<int> somas;
    for (const Row& linha : novo) {
        if (linha.Text("FILTRO") == u"SOMA")
            somas << linha.Int("NUMERO");
        EXPECT_EQ(linha.Int("ENTIDADE"), 5);
        EXPECT_EQ(linha.Text("ANEXO_DESCRICAO"), "Anexo 39 - BG");
    }
    EXPECT_THAT(somas, ElementsAre(1, 2, 6, 32, 36));
    const QString titulo21 = novo.Find({{"NUMERO", 21}})->Text("TITULO");
    EXPECT_EQ(titulo21.size(), 100);
    EXPECT_TRUE(titulo21.endsWith("com avaliação no pr"));
    EXPECT_EQ(novo.Find({{"NUMERO", 40}})->Text("GRUPO_DESCRICAO"), "Grupo 4");

    Digita(1, 3, "VALOR", Currency::FromInteger(100));
    Digita(1, 4, "VALOR", Currency::FromInteger(20));
    Digita(1, 5, "VALOR", Currency::FromInteger(3));
    Digita(1, 10, "VALOR", Currency::FromCents(50));
    Digita(1, 37, "VALOR", Currency::FromCents(150025));
    Digita(1, 42, "VALOR", Currency::FromInteger(-50));
    Digita(1, 43, "VALOR", Currency::FromInteger(7));
    // A title that came from elsewhere: the file escapes it once and a parser gives it back.
    Digita(1, 7, "TITULO", "  Educação & <Básica> \"Pública\"");
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    digitacao.Fecha();

    // Opened again, what was saved is there, totals included, and no line is reset.
    tela::DigitacaoDoAnexo& reaberta = Abre("39");
    const Table& guardada = reaberta.Conjuntos().Conjunto(1).Rows();
    ASSERT_EQ(guardada.RowCount(), 43);
    EXPECT_EQ(guardada.Find({{"NUMERO", 1}})->Money("VALOR"), Currency::FromInteger(123));
    EXPECT_EQ(guardada.Find({{"NUMERO", 2}})->Money("VALOR"), Currency::FromInteger(123));
    EXPECT_EQ(guardada.Find({{"NUMERO", 6}})->Money("VALOR"), Currency::FromCents(50));
    EXPECT_EQ(guardada.Find({{"NUMERO", 36}})->Money("VALOR"), Currency::FromCents(145025));
    EXPECT_EQ(guardada.Find({{"NUMERO", 43}})->Money("VALOR"), Currency::FromInteger(7));

    const std::optional<QByteArray> xml = Anual({"39"});
    ASSERT_TRUE(xml);
    const Lido anexo = LeAnexos(*xml).at("39");
    ASSERT_EQ(anexo.grupos.size(), 4u);
    std::vector<size_t> linhasPorGrupo;
    for (const Lido::Grupo& grupo : anexo.grupos)
        linhasPorGrupo.push_back(grupo.linhas.size());
    EXPECT_THAT(linhasPorGrupo, ElementsAre(5, 26, 4, 8));
    EXPECT_EQ(anexo.grupos[3].numero, "4");
    EXPECT_EQ(anexo.grupos[3].descricao, "Grupo 4");
    EXPECT_THAT(
        anexo.Celulas("1"),
        ElementsAre("descricao=RECEITAS RECEBIDAS DO FUNDEB (CRÉDITOS BANCÁRIOS EM FAVOR DO FUNDEB)", "coluna=123"));
    EXPECT_THAT(anexo.Celulas("2"), ElementsAre("descricao=RECEITAS CORRENTES", "coluna=123"));
    EXPECT_THAT(anexo.Celulas("7"), ElementsAre("descricao=  Educação & <Básica> \"Pública\"", "coluna=0.00"));
    EXPECT_THAT(anexo.Celulas("10").value(1), "coluna=0.5");
    EXPECT_THAT(anexo.Celulas("21").value(0), "descricao=" + titulo21);
    EXPECT_THAT(anexo.Celulas("36").value(1), "coluna=1450.25");
    EXPECT_THAT(anexo.Celulas("37").value(1), "coluna=1500.25");
    EXPECT_THAT(anexo.Celulas("43").value(1), "coluna=7");
    EXPECT_EQ(Anual({"39"}), xml) << "a second run gives the same bytes";

    // The print shows what is stored; the consolidated balance, printed next, shows none of it.
    ImprimeDigitado(Balanco(kFundeb), kAnexo39);
    const report::Document& impresso = printed.Last();
    EXPECT_TRUE(test::Prints(impresso, "Demonstrativo dos Resultados Financeiros do Exercício"));
    EXPECT_EQ(test::AmountsWith(impresso, "RECEITAS CORRENTES"), std::vector{Currency::FromInteger(123)});
    EXPECT_EQ(test::AmountsWith(impresso, "FLUXO FINANCEIRO"), std::vector{Currency::FromCents(145025)});
    EXPECT_EQ(test::AmountsWith(impresso, "Saldo Financeiro do FUNDEB em 31"),
              std::vector{Currency::FromCents(150025)});
    ImprimeDigitado(Balanco(std::nullopt), kAnexo39);
    EXPECT_FALSE(test::Prints(printed.Last(), "RECEITAS CORRENTES"));
    EXPECT_FALSE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_39_0000.XML"));
}

TEST_F(AnexosDigitados, UmDocumentoQueNaoServeNaoAbreENemSeEscreve) {
    Table semValor({{"ENTIDADE", FieldType::Integer}, {"NUMERO", FieldType::Integer}});
    semValor.Append({{"ENTIDADE", 5}, {"NUMERO", 1}});
    SAVE_XML_DB(Dm().Conexao(), semValor, "BG_XML_39_0005.XML");
    digitacao_.emplace(Dm(), Chaves(kFundeb));
    EXPECT_FALSE(digitacao_->Abre(*tela::TelaPorNumero(tela::Telas(), u"39"), *AnexoPorNumero(Anexos(), u"39")));
    EXPECT_THAT(messages.Shown(MessageKind::Information),
                ElementsAre("Ocorreu um problema no procedimento DigitarXML39.\n"
                            "O documento BG_XML_39_0005.XML não tem o campo ANEXO_NUMERO."));
    EXPECT_EQ(digitacao_->Aberto(), nullptr);
    try {
        Anual({"39"});
        ADD_FAILURE() << "the generation goes on";
    } catch (const Error& erro) {
        EXPECT_THAT(erro.Message(), test::HasText("O documento BG_XML_39_0005.XML não tem o campo ANEXO_NUMERO."));
    }

    // A set whose layout lacks a field: each fixed line is warned of, naming the document.
    ConjuntosDeDigitacao conjuntos(Chaves(kFundeb));
    conjuntos.Abre(1, Table({{"ENTIDADE", FieldType::Integer}, {"NUMERO", FieldType::Integer}}));
    Conteudo_Xml(Balanco(kFundeb), conjuntos, kAnexo39, {"BG_XML_39_0005.XML"});
    EXPECT_EQ(messages.Shown(MessageKind::Warning).size(), 43u);
    EXPECT_THAT(messages.Shown(MessageKind::Warning).front(),
                test::HasText("Exclua o arquivo:\nBG_XML_39_0005.XML\nSe necessário Digite as informações novamente."));
    EXPECT_TRUE(conjuntos.Conjunto(1).Rows().IsEmpty());
}

TEST_F(AnexosDigitados, UmAnexoEsvaziadoESalvoGuardaOVazioENadaEscreve) {
    tela::DigitacaoDoAnexo& digitacao = Abre("39");
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    ASSERT_TRUE(LeAnexos(*Anual({"39"})).contains("39"));
    while (digitacao.Exclui(1, 0)) {
    }
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_TRUE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_39_0005.XML"));
    EXPECT_EQ(Guardado("BG_XML_39_0005.XML").RowCount(), 0);
    EXPECT_FALSE(LeAnexos(*Anual({"39"})).contains("39"));
}

} // namespace
} // namespace general_balance
