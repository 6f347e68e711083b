// The typed annexes on the demo books: typed on the screen's sets, saved, opened again, totalled, printed and written
// into the annual file, which a standard parser reads back.
#include "tests/general_balance/digitados.h"

#include "general_balance/anexos/anexo_39.h"
#include "general_balance/anexos/anexo_40.h"
#include "general_balance/anexos/anexo_41.h"
#include "general_balance/anexos/anexo_42.h"
#include "general_balance/anexos/anexo_43.h"
#include "general_balance/tela/telas.h"
#include "platform/base/error.h"
#include "platform/values/number_text.h"
#include "tests/support/pages.h"
#include "tests/support/printing.h"

#include <QRegularExpression>

namespace general_balance {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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

// The screen's grids name each column's field by its position in the document: they agree with the module's layout.
TEST(FamiliaDosDigitados, AsGradesDaTelaLeemOsCamposDoDocumento) {
    int conferidas = 0;
    for (const tela::TelaDoAnexo& tela : tela::Telas()) {
        if (tela.abertura != tela::Abertura::Digitado || !tela.ganchos.estrutura)
            continue;
        for (int grupo = 1; grupo <= static_cast<int>(tela.grupos.size()); ++grupo) {
            const Table documento = tela.ganchos.estrutura(grupo);
            for (const tela::Coluna& coluna : tela.grupos[static_cast<size_t>(grupo - 1)].colunas) {
                ASSERT_LT(coluna.posicao, documento.Fields().Count()) << tela.numero << " G" << grupo;
                EXPECT_EQ(documento.Fields()[coluna.posicao].name, QString(coluna.campo))
                    << tela.numero << " G" << grupo;
                ++conferidas;
            }
        }
    }
    EXPECT_GT(conferidas, 100);
}

// ---- Annex 39

TEST_F(AnexosDigitados, Anexo39DigitadoSalvoEReabertoEhOQueOArquivoEscreveEOQueSeImprime) {
    tela::DigitacaoDoAnexo& digitacao = Abre("39", true);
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

    ImprimeDigitado(Balanco(kFundeb), kAnexo39);
    EXPECT_THAT(messages.Shown(MessageKind::Error).back(),
                test::HasText("Ocorreu um problema no procedimento imprimir XML39.\nO documento BG_XML_39_0005.XML"));
    EXPECT_TRUE(printed.documents.empty());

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
    tela::DigitacaoDoAnexo& digitacao = Abre("39", true);
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    ASSERT_TRUE(LeAnexos(*Anual({"39"})).contains("39"));
    while (digitacao.Exclui(1, 0)) {
    }
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::NadaASalvar);
    EXPECT_TRUE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_39_0005.XML"));
    EXPECT_EQ(Guardado("BG_XML_39_0005.XML").RowCount(), 0);
    EXPECT_FALSE(LeAnexos(*Anual({"39"})).contains("39"));
}

// ---- Annex 40

TEST_F(AnexosDigitados, Anexo40SomaCadaGrupoEEscreveSuasDuasFormas) {
    tela::DigitacaoDoAnexo& digitacao = Abre("40", true);
    EXPECT_THAT(Numeros(digitacao, 4), ElementsAre(DeAte(1, 12), DeAte(13, 16), DeAte(17, 32), DeAte(33, 37)));
    for (const Row& linha : digitacao.Conjuntos().Conjunto(4).Rows())
        EXPECT_EQ(linha.Int("ANEXO_TIPO"), 4);
    EXPECT_EQ(digitacao.Conjuntos().Conjunto(3).Rows()[0].Int("ANEXO_TIPO"), 3);
    Digita(1, 2, "QUANTIDADE", 10);
    Digita(1, 2, "VALOR", Currency::FromInteger(5000));
    Digita(1, 3, "QUANTIDADE", 4);
    Digita(1, 3, "VALOR", Currency::FromInteger(2500));
    Digita(2, 14, "PISO", Currency::FromInteger(1000));
    Digita(2, 15, "PISO", Currency::FromInteger(2000));
    Digita(2, 16, "MEDIA", Currency::FromCents(333333));
    Digita(3, 18, "VALOR", Currency::FromInteger(7500));
    Digita(4, 33, "VALOR", Currency::FromInteger(999));
    Digita(4, 36, "VALOR", Currency::FromInteger(100));
    Digita(4, 37, "VALOR", Currency::FromCents(2050));
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);

    const Lido anexo = LeAnexos(*Anual({"40"})).at("40");
    ASSERT_EQ(anexo.grupos.size(), 4u);
    EXPECT_EQ(anexo.grupos[3].numero, "4");
    EXPECT_EQ(anexo.grupos[3].descricao, "Grupo 4");
    EXPECT_THAT(anexo.Celulas("1").mid(1), ElementsAre("colunaDado=14", "colunaDado=7500.0"));
    EXPECT_THAT(anexo.Celulas("4"), ElementsAre("descricao=   Docentes Leigos (até 12/2007 - LDB, Art. 87, § 4º",
                                                "colunaDado=0", "colunaDado=0.0"));
    // Line 13 is the plain sum of the three averages, column by column.
    EXPECT_THAT(anexo.Celulas("13").mid(1), ElementsAre("colunaDado=3000.0", "colunaDado=0.0", "colunaDado=3333.33"));
    EXPECT_THAT(anexo.Celulas("17").mid(1), ElementsAre("colunaDado=7500"));
    EXPECT_THAT(anexo.Celulas("19").mid(1), ElementsAre("colunaDado=0.00"));
    EXPECT_THAT(anexo.Celulas("33").mid(1), ElementsAre("colunaDado=999"));
    EXPECT_THAT(anexo.Celulas("35").mid(1), ElementsAre("colunaDado=120.5"));

    ImprimeDigitado(Balanco(kFundeb), kAnexo40);
    const report::Document& impresso = printed.Last();
    EXPECT_TRUE(test::Prints(impresso, "G4 - QUADRO RESUMO"));
    EXPECT_EQ(test::AmountsWith(impresso, "Remuneração dos Profissionais do Magistério"),
              (std::vector{Currency::FromInteger(14), Currency::FromInteger(7500)}));
    EXPECT_EQ(test::AmountsWith(impresso, "TOTAL PAGO NA REMUNERAÇÃO"), std::vector{Currency::FromCents(12050)});
}

// ---- Annex 41

TEST_F(AnexosDigitados, Anexo41SoSaiComUmItemESeusIncompletosVaoComoMarcadores) {
    tela::DigitacaoDoAnexo& digitacao = Abre("41", true);
    const Table& novo = digitacao.Conjuntos().Conjunto(1).Rows();
    ASSERT_EQ(novo.RowCount(), 60);
    EXPECT_EQ(novo.Find({{"NUMERO", 10}})->Text("TIPO"), "ESCOLAS CONSTRUÍDAS/CONCLUÍDAS");
    EXPECT_EQ(novo.Find({{"NUMERO", 11}})->Text("TIPO"), "ESCOLAS AMPLIADAS");
    EXPECT_EQ(novo.Find({{"NUMERO", 60}})->Int("GRUPO_NUMERO"), 6);
    EXPECT_TRUE(std::ranges::all_of(novo, [](const Row& linha) { return linha.Text("TITULO").isEmpty(); }));
    // A negative quantity without a value writes nothing.
    Digita(1, 5, "QUANTIDADE", -1);
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_FALSE(LeAnexos(*Anual({"41"})).contains("41"));

    Digita(1, 12, "TITULO", "Cadeiras & <mesas> \"novas\"");
    Digita(1, 12, "QUANTIDADE", 1);
    Digita(1, 12, "UNIDADE", "un & <cx>");
    Digita(1, 12, "CONTA", "1.2.3 \"&\" <4>");
    Digita(1, 12, "VALOR", Currency::FromInteger(100000));
    // Quantity and value but no account: a placeholder line.
    Digita(1, 13, "TITULO", "Mesas");
    Digita(1, 13, "QUANTIDADE", 2);
    Digita(1, 13, "UNIDADE", "un");
    Digita(1, 13, "VALOR", Currency::FromInteger(50));
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);

    const Lido anexo = LeAnexos(*Anual({"41"})).at("41");
    ASSERT_EQ(anexo.grupos.size(), 6u);
    int linhas = 0;
    for (const Lido::Grupo& grupo : anexo.grupos)
        linhas += static_cast<int>(grupo.linhas.size());
    EXPECT_EQ(linhas, 60);
    EXPECT_EQ(anexo.grupos[1].linhas[0].numero, "11") << "numbered on through the groups";
    EXPECT_THAT(anexo.Celulas("12"),
                ElementsAre("colunaDado=Cadeiras & <mesas> \"novas\"", "colunaDado=1", "colunaDado=un & <cx>",
                            "colunaDado=1.2.3 \"&\" <4>", "colunaDado=100000"));
    const auto marcadores =
        ElementsAre("colunaDado=-", "colunaDado=0", "colunaDado=-", "colunaDado=-", "colunaDado=0.00");
    EXPECT_THAT(anexo.Celulas("13"), marcadores);
    EXPECT_THAT(anexo.Celulas("60"), marcadores);

    // Its check, which the engine does not run, names the lines without a title.
    QStringList memo;
    Execucao execucao(Dm(), progress, Chaves(kFundeb), memo);
    EXPECT_FALSE(BG_XML_41_Validar(
        execucao, Documentos{{"BG_XML_41_0005.XML"}, {LOAD_XML_DB(Dm().Conexao(), "BG_XML_41_0005.XML")}}));
    EXPECT_EQ(memo.filter("título não informado").size(), 58);
    EXPECT_TRUE(memo.contains("Linha : 5, título não informado"));
    EXPECT_THAT(Validacao({"41"}).first, IsEmpty());
}

// ---- Annex 42

TEST_F(AnexosDigitados, Anexo42SomaOsAlunosEEscreveContagensInteiras) {
    tela::DigitacaoDoAnexo& digitacao = Abre("42", true);
    const Table& novo = digitacao.Conjuntos().Conjunto(1).Rows();
    ASSERT_EQ(novo.RowCount(), 16);
    EXPECT_EQ(novo.Find({{"NUMERO", 1}})->Text("FILTRO"), "SOMA");
    EXPECT_EQ(novo.Where([](const Row& linha) { return linha.Text("FILTRO") == u"SQL"; }).RowCount(), 15);
    for (int numero = 2; numero <= 14; ++numero) {
        Digita(1, numero, "QTDULTIMOCENSO", 10);
        Digita(1, numero, "QTDFIMEXERCICIO", 10);
    }
    Digita(1, 16, "QTDULTIMOCENSO", 7);
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);

    const Lido anexo = LeAnexos(*Anual({"42"})).at("42");
    EXPECT_THAT(anexo.Celulas("1"),
                ElementsAre("descricao=QUANTIDADEDEALUNOSNAEDUCAÇÃOBÁSICA", "colunaDado=137", "colunaDado=130"));
    EXPECT_THAT(anexo.Celulas("4").value(0), "descricao=Sériesiniciaisdoensinofundamentalurbano");
    EXPECT_THAT(anexo.Celulas("15").mid(1), ElementsAre("colunaDado=0", "colunaDado=0"));
    EXPECT_THAT(anexo.Celulas("16").mid(1), ElementsAre("colunaDado=7", "colunaDado=0"));

    ImprimeDigitado(Balanco(kFundeb), kAnexo42);
    EXPECT_EQ(test::AmountsWith(printed.Last(), "QUANTIDADE DE ALUNOS"),
              (std::vector{Currency::FromInteger(137), Currency::FromInteger(130)}));
}

// ---- Annex 43

TEST_F(AnexosDigitados, Anexo43VerificaOsAtosEOsIndicesEEscreveOsQuatroGrupos) {
    tela::DigitacaoDoAnexo& digitacao = Abre("43", true);
    EXPECT_THAT(Numeros(digitacao, 4), ElementsAre(DeAte(1, 6), DeAte(7, 11), DeAte(12, 15), DeAte(16, 18)));
    const QString titulo4 = digitacao.Conjuntos().Conjunto(1).Rows().Find({{"NUMERO", 4}})->Text("TITULO");
    EXPECT_EQ(titulo4.size(), 100);
    EXPECT_TRUE(titulo4.endsWith("Art. 24"));
    EXPECT_EQ(digitacao.Conjuntos().Conjunto(4).Rows()[0].Int("ANEXO_TIPO"), 4);
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);

    // Untyped: four findings for each act and one for the indexes, all under the first document.
    auto [invalidos, relatorio] = Validacao({"43"});
    EXPECT_THAT(invalidos, ElementsAre("BG_XML_43_G1_0005.XML"));
    EXPECT_EQ(relatorio.filter(QRegularExpression("^Linha : \\d, ")).size(), 24);
    EXPECT_EQ(relatorio.filter("estão zerados").size(), 1);
    EXPECT_EQ(relatorio.filter("BG_XML_43_G1_0005.XML").size(), 25);

    for (int numero = 1; numero <= 6; ++numero) {
        Digita(1, numero, "ATOLEGAL", QString("Lei %1 & <Dec> \"A\"").arg(numero));
        Digita(1, numero, "DTPUBLICACAO", "05/03/2019");
        Digita(1, numero, "NRODIARIO", "D.O. & <1>");
        Digita(1, numero, "LOCPUBLICACAO", "Diário \"Oficial\" & <MS>");
    }
    // A control character that XML cannot hold is left out of the file.
    Digita(1, 1, "NRODIARIO", QString("D.O.%1 & <1>").arg(QChar(0x01)));
    Digita(1, 2, "DTPUBLICACAO", "31/02/2020");
    Digita(1, 3, "DTPUBLICACAO", " ");
    Digita(2, 9, "ULTINDICE", 4.7);
    Digita(3, 12, "ANOCORRENTE", 2886.24);
    Digita(4, 17, "NROMAR", 40);
    Digita(4, 18, "NROMAR", 10);
    Digita(4, 17, "PERC_PROF_TOTAL", 12.5);
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);

    std::tie(invalidos, relatorio) = Validacao({"43"});
    EXPECT_THAT(invalidos, ElementsAre("BG_XML_43_G1_0005.XML"));
    EXPECT_EQ(relatorio.filter("Linha : ").size(), 2);
    EXPECT_TRUE(relatorio.contains("Linha : 2, data da publicação > 31/02/2020, é inválida"));
    EXPECT_TRUE(relatorio.contains("Linha : 3, data da publicação, não informada"));
    Digita(1, 2, "DTPUBLICACAO", "29/02/2020");
    Digita(1, 3, "DTPUBLICACAO", "1/12/2019");
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_THAT(Validacao({"43"}).first, IsEmpty());

    const Lido anexo = LeAnexos(*Anual({"43"})).at("43");
    ASSERT_EQ(anexo.grupos.size(), 4u);
    EXPECT_THAT(anexo.Celulas("1"),
                ElementsAre("descricao=Lei Municipal de Criação do FUNDEB", "colunaDado=Lei 1 & <Dec> \"A\"",
                            "colunaDado=05/03/2019", "colunaDado=D.O. & <1>", "colunaDado=Diário \"Oficial\" & <MS>"));
    EXPECT_THAT(anexo.Celulas("9").mid(1), ElementsAre("colunaDado=0.00", "colunaDado=4.7"));
    EXPECT_THAT(anexo.Celulas("12").mid(1), ElementsAre("colunaDado=0.00", "colunaDado=2886.24"));
    EXPECT_THAT(anexo.Celulas("16").mid(1),
                ElementsAre("colunaDado=0", "colunaDado=12.5", "colunaDado=50", "colunaDado=0"));
    EXPECT_THAT(anexo.Celulas("18").mid(1),
                ElementsAre("colunaDado=0", "colunaDado=0.0", "colunaDado=10", "colunaDado=0"));

    ImprimeDigitado(Balanco(kFundeb), kAnexo43);
    const report::Document& impresso = printed.Last();
    EXPECT_TRUE(test::Prints(impresso, "G4 - ESPECIFICAÇÃO DOS NÚMERO DE PROFESSORES"));
    EXPECT_TRUE(test::Prints(impresso, "Lei 1 & <Dec> \"A\""));
    EXPECT_EQ(test::AmountsWith(impresso, "NÚMERO DE PROFESSORES COM"),
              (std::vector{Currency(), Currency::FromCents(1250), Currency::FromInteger(50), Currency()}));
}

// ---- On the demo books

// The amounts of the listed columns of a line of the file, as the parser gave them.
std::vector<Currency> Valores(const Lido& anexo, int numero) {
    std::vector<Currency> valores;
    for (const QString& celula : anexo.Celulas(QString::number(numero)))
        if (!celula.startsWith(u"descricao="))
            valores.push_back(ParseMoney(celula.section(u'=', 1), kPointDecimal).value_or(Currency()));
    return valores;
}

// The sum, column by column, of the lines from `primeira` to `ultima`.
std::vector<Currency> Soma(const Lido& anexo, int primeira, int ultima) {
    std::vector<Currency> soma = Valores(anexo, primeira);
    for (int numero = primeira + 1; numero <= ultima; ++numero) {
        const std::vector<Currency> valores = Valores(anexo, numero);
        for (size_t coluna = 0; coluna < soma.size() && coluna < valores.size(); ++coluna)
            soma[coluna] += valores[coluna];
    }
    return soma;
}

// What an accountant typed and saved is in the books; in the file each total line is the sum of its lines.
TEST_F(AnexosDigitados, NosLivrosDeDemonstracaoCadaTotalEhSuasLinhas) {
    for (const char* nome :
         {"BG_XML_39_0005.XML", "BG_XML_40_G1_0005.XML", "BG_XML_42_0005.XML", "BG_XML_43_G4_0005.XML"})
        if (!XML_DB_EXISTE(Dm().Conexao(), nome))
            GTEST_SKIP() << "the demo books hold no " << nome;
    const std::map<QString, Lido> anexos = LeAnexos(*Anual({"39", "40", "42", "43"}));
    ASSERT_EQ(anexos.size(), 4u);
    struct Total {
        const char* anexo;
        int linha;
        int primeira;
        int ultima;
    };
    const Total totais[] = {{"39", 1, 3, 5},    {"39", 2, 3, 5},  {"39", 6, 7, 31},   {"39", 32, 33, 35},
                            {"39", 36, 37, 42}, {"40", 1, 2, 12}, {"40", 13, 14, 16}, {"40", 17, 18, 32},
                            {"40", 35, 36, 37}, {"42", 1, 2, 16}, {"43", 16, 17, 18}};
    for (const Total& total : totais) {
        const Lido& anexo = anexos.at(total.anexo);
        const std::vector<Currency> linha = Valores(anexo, total.linha);
        ASSERT_FALSE(linha.empty()) << total.anexo << " " << total.linha;
        EXPECT_EQ(linha, Soma(anexo, total.primeira, total.ultima)) << total.anexo << " " << total.linha;
    }
    EXPECT_TRUE(std::ranges::any_of(Valores(anexos.at("39"), 1), [](Currency v) { return !v.IsZero(); }));
    // The note that the books keep for annex 39 goes with it.
    EXPECT_FALSE(anexos.at("39").nota.isEmpty());
}

} // namespace
} // namespace general_balance
