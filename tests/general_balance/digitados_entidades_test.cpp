// The typed annexes of the FUNDEB's residual balance and teachers (45 to 47), of the pension institute (49, 50, 53 and
// 54) and the court-ordered payments of the consolidated balance (33), on the demo books: typed on the screen's sets,
// saved, checked by the engine, printed and written into the annual file, which a standard parser reads back.
#include "core/configuration.h"
#include "core/document_store.h"
#include "core/util/text.h"
#include "general_balance/anexos/anexo_33.h"
#include "general_balance/anexos/anexo_47.h"
#include "general_balance/anexos/anexo_49.h"
#include "general_balance/motor.h"
#include "general_balance/tela/digitacao_do_anexo.h"
#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "platform/files/spreadsheet/workbook.h"
#include "platform/values/number_text.h"
#include "tests/general_balance/digitados.h"
#include "tests/support/pages.h"
#include "tests/support/printing.h"

#include <QRegularExpression>

#include <xlsxwriter.h>

namespace general_balance {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kRpps = "0003";
const std::optional<QString> kConsolidado;

class DigitadosDasEntidades : public AnexosDigitados {
protected:
    Lido Escrito(const char* numero, const std::optional<QString>& entidade) {
        const std::map<QString, Lido> anexos = LeAnexos(*Anual({numero}, entidade));
        EXPECT_TRUE(anexos.contains(numero)) << numero;
        return anexos.contains(numero) ? anexos.at(numero) : Lido();
    }

    // A new row at the end of a free-row annex's set, with these values.
    void Acrescenta(const NamedValues& valores) {
        TableModel& conjunto = digitacao_->Conjuntos().Conjunto(1);
        const std::optional<int> linha = digitacao_->Insere(1);
        ASSERT_TRUE(linha);
        conjunto.Set(*linha, valores);
    }
};

QString Celula(const QString& celula) {
    return celula.section(u'=', 1);
}

Currency Dinheiro(const QString& celula) {
    return *ParseMoney(Celula(celula), kPointDecimal);
}

// ---- 49: the computed lines and the one-cent check

// The revenue forecast for the administration is an amount: 2,5 % of 1.234,49 is 30,86225, kept as 30,86.
TEST_F(DigitadosDasEntidades, Anexo49ArredondaAReceitaPrevistaAoCentavo) {
    tela::DigitacaoDoAnexo& digitacao = Abre("49", true, kRpps);
    Digita(2, 4, "VALOR", 1'234.49_brl);
    Digita(2, 5, "VALOR", 2.5_brl);
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_EQ(Guardado("BG_XML_49_G2_0003.XML").Find({{"NUMERO", 6}})->Money("VALOR"), 30.86_brl);
}

TEST_F(DigitadosDasEntidades, Anexo49CalculaSuasLinhasEVerificaALinha3ContraA8AoCentavo) {
    tela::DigitacaoDoAnexo& digitacao = Abre("49", true, kRpps);
    EXPECT_THAT(Numeros(digitacao, 4), ElementsAre(DeAte(1, 3), DeAte(4, 6), DeAte(7, 13), DeAte(14, 18)));
    EXPECT_EQ(digitacao.Conjuntos().Conjunto(1).Rows()[0].Text("TITULO").size(), 135);
    for (const auto& [grupo, linha, valor] : std::vector<std::tuple<int, int, Currency>>{
             {1, 3, Currency::FromInteger(550)},
             {2, 4, Currency::FromInteger(100'000)},
             {2, 5, Currency::FromInteger(2)},
             {3, 7, Currency::FromInteger(600)},
             {3, 8, Currency::FromInteger(999)}, // computed over, whatever it held
             {3, 10, Currency::FromInteger(300)},
             {3, 11, Currency::FromInteger(200)},
             {3, 12, Currency::FromInteger(50)},
             {4, 14, Currency::FromInteger(1000)},
             {4, 15, Currency::FromInteger(200)},
             {4, 16, Currency::FromInteger(300)},
             {4, 17, Currency::FromInteger(-10)}})
        Digita(grupo, linha, "VALOR", valor);
    Digita(1, 2, "PERCENTUAL", 2.5);
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);

    const auto valor = [&](int grupo, int linha) {
        return Guardado(QString("BG_XML_49_G%1_0003.XML").arg(grupo)).Find({{"NUMERO", linha}})->Money("VALOR");
    };
    EXPECT_EQ(valor(2, 6), Currency::FromInteger(2000));
    EXPECT_EQ(valor(3, 9), Currency::FromInteger(500));
    EXPECT_EQ(valor(3, 8), Currency::FromInteger(550));
    EXPECT_EQ(valor(3, 13), Currency::FromInteger(50));
    EXPECT_EQ(valor(4, 18), Currency::FromInteger(890));
    for (const int grupo : {3, 4})
        for (const Row& linha : Guardado(QString("BG_XML_49_G%1_0003.XML").arg(grupo)))
            EXPECT_EQ(linha.Int("GRUPO_NUMERO"), 2);
    EXPECT_THAT(Validacao({"49"}, kRpps).first, IsEmpty());

    const Lido anexo = Escrito("49", kRpps);
    ASSERT_EQ(anexo.grupos.size(), 4u);
    EXPECT_EQ(anexo.grupos[2].numero, "3");
    EXPECT_THAT(anexo.Celulas("2").mid(1), ElementsAre("colunaDado=2.5", "colunaDado=0.00"));
    EXPECT_THAT(anexo.Celulas("6"),
                ElementsAre("descricao=Receita Prevista para Custeio Administrativo", "colunaDado=2000"));
    EXPECT_THAT(anexo.Celulas("9"), ElementsAre("descricao=Despesas Correntes", "colunaDado=500"));
    EXPECT_EQ(Dinheiro(anexo.Celulas("13").value(1)),
              Dinheiro(anexo.Celulas("7").value(1)) - Dinheiro(anexo.Celulas("8").value(1)));
    EXPECT_EQ(Dinheiro(anexo.Celulas("18").value(1)), Currency::FromInteger(890));

    ImprimeDigitado(Balanco(kRpps), kAnexo49);
    EXPECT_EQ(test::AmountsWith(printed.Last(), "Receita Prevista para Custeio"),
              std::vector{Currency::FromInteger(2000)});
    EXPECT_TRUE(test::Prints(printed.Last(), "       Pessoal e encargos sociais"));

    // A cent apart puts the first document into the list of invalid ones; a rate of zero leaves no revenue foreseen.
    Digita(1, 3, "VALOR", Currency::FromCents(55'001));
    Digita(2, 5, "VALOR", Currency());
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_EQ(valor(2, 6), Currency());
    const auto [invalidos, relatorio] = Validacao({"49"}, kRpps);
    EXPECT_THAT(invalidos, ElementsAre("BG_XML_49_G1_0003.XML"));
    EXPECT_EQ(relatorio.filter("Valores: 550,01 = 550,00 \nO valor das Despesas da Administração").size(), 1);

    // Without group 3 the check wants line 3 at zero, and the file keeps the other groups' numbers.
    XML_DB_DELETE(Dm().Conexao(), "BG_XML_49_G3_0003.XML");
    EXPECT_THAT(Validacao({"49"}, kRpps).first, ElementsAre("BG_XML_49_G1_0003.XML"));
    std::vector<QString> grupos;
    for (const Lido::Grupo& grupo : Escrito("49", kRpps).grupos)
        grupos.push_back(grupo.numero);
    EXPECT_THAT(grupos, ElementsAre("1", "2", "4"));
}

TEST_F(DigitadosDasEntidades, Anexo49DosLivrosPassaEOsDaPrevidenciaSemDocumentoNaoImprimem) {
    EXPECT_THAT(Validacao({"49", "50"}, kRpps).first, IsEmpty());
    const size_t impressos = printed.documents.size();
    for (const char* numero : {"49", "50"})
        tela::TelaPorNumero(tela::Telas(), QString(numero))->ganchos.imprime(Balanco(kFundeb));
    EXPECT_EQ(printed.documents.size(), impressos);
    EXPECT_THAT(messages.Shown(MessageKind::Error), IsEmpty());
    tela::TelaPorNumero(tela::Telas(), u"50")->ganchos.imprime(Balanco(kRpps));
    EXPECT_TRUE(test::Prints(printed.Last(), "José Cláudio Bastos & dependentes (pensão < 2 SM)"));
}

// ---- 33: the net amount, the order and the parties

TEST_F(DigitadosDasEntidades, Anexo33EscreveOLiquidoRecalculadoNaOrdemDoNumeroComoTexto) {
    // A stored net amount gone stale: the file recomputes it from the row.
    Table guardado = Guardado("BG_XML_33_0000.XML");
    for (Row& linha : guardado)
        linha.Set("VALOR_LIQUIDO", Currency::FromInteger(1));
    SAVE_XML_DB(Dm().Conexao(), guardado, "BG_XML_33_0000.XML");

    const Lido anexo = Escrito("33", kConsolidado);
    ASSERT_EQ(anexo.grupos.size(), 1u);
    QStringList precatorios;
    for (const Lido::Linha& linha : anexo.grupos[0].linhas) {
        ASSERT_EQ(linha.celulas.size(), 14u);
        precatorios << linha.numero + " " + Celula(linha.celulas[0]);
        Currency liquido = Dinheiro(linha.celulas[8]);
        for (int retido = 9; retido <= 11; ++retido)
            liquido -= Dinheiro(linha.celulas[retido]);
        EXPECT_EQ(Dinheiro(linha.celulas[12]), liquido) << linha.numero.toStdString();
        for (const int numero : {2, 4, 6})
            EXPECT_EQ(Celula(linha.celulas[numero]), SoNumeros(Celula(linha.celulas[numero])));
    }
    EXPECT_THAT(precatorios, ElementsAre("1 0001234-56.2017.8.12.0019", "2 10/2018", "3 9/2019"));
    EXPECT_THAT(anexo.grupos[0].linhas[2].celulas.mid(1, 4),
                ElementsAre("colunaDado=14/06/2019", "colunaDado=52998224725",
                            "colunaDado=Conceicao Aparecida Goncalves", "colunaDado=03456789000188"));
    EXPECT_EQ(Celula(anexo.grupos[0].linhas[0].celulas[2]), "") << "a blank party stays blank";
    EXPECT_THAT(Validacao({"33"}, kConsolidado).first, IsEmpty());

    // Saving stores the net amount that the print shows.
    tela::DigitacaoDoAnexo& digitacao = Abre("33", false, kConsolidado);
    Acrescenta({{"LINHA_NUMERO", 4},
                {"NUMERO_PRECATORIO", "11/2020"},
                {"REQUERENTE_CNPJ_CPF", "123.456.789-012"},
                {"BENEFICIARIO_CNPJ_CPF", "11.222.333/0001-80"},
                {"VALOR_BRUTO", Currency::FromCents(100'050)},
                {"VALOR_IRRF", Currency::FromCents(1'025)},
                {"VALOR_PREV", Currency::FromCents(2'000)}});
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_EQ(Guardado("BG_XML_33_0000.XML").Find({{"LINHA_NUMERO", 4}})->Money("VALOR_LIQUIDO"),
              Currency::FromCents(97'025));
    tela::TelaPorNumero(tela::Telas(), u"33")->ganchos.imprime(Balanco(kConsolidado));
    EXPECT_THAT(test::AmountsWith(printed.Last(), "11/2020"), Contains(Currency::FromCents(97'025)));
    EXPECT_THAT(Validacao({"33"}, kConsolidado).second,
                Contains("Linha : 4, CPF\\CNPJ 123456789012 do requerente é inválido"));
    EXPECT_THAT(Validacao({"33"}, kConsolidado).second,
                Contains("Linha : 4, CPF\\CNPJ 11222333000180 do beneficiário é inválido"));
}

// The user types, prints and checks the payments in the order of their own line number, while the file goes by court
// order.
TEST_F(DigitadosDasEntidades, Anexo33SeDigitaImprimeEVerificaNaOrdemDaLinhaDoUsuario) {
    const QStringList porLinha{"9/2019", "10/2018", "0001234-56.2017.8.12.0019"};
    tela::DigitacaoDoAnexo& digitacao = Abre("33", false, kConsolidado);
    QStringList digitados;
    for (const Row& linha : digitacao.Conjuntos().Conjunto(1).Rows())
        digitados << linha.Text("NUMERO_PRECATORIO");
    EXPECT_EQ(digitados, porLinha);

    tela::TelaPorNumero(tela::Telas(), u"33")->ganchos.imprime(Balanco(kConsolidado));
    QList<qsizetype> posicoes;
    const QString impresso = test::BodyLines(printed.Last()).join(u'\n');
    for (const QString& precatorio : porLinha)
        posicoes << impresso.indexOf(precatorio);
    EXPECT_THAT(posicoes, testing::Not(Contains(-1)));
    EXPECT_TRUE(std::ranges::is_sorted(posicoes)) << impresso.toStdString();

    // Lines 1 ("9/2019") and 3 ("0001234-...") given a CPF of wrong check digits: line 1's finding comes first.
    for (const int linha : {2, 0})
        digitacao.Conjuntos().Conjunto(1).Set(linha, "REQUERENTE_CNPJ_CPF", "52998224724");
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_THAT(Validacao({"33"}, kConsolidado).second.filter("CPF\\CNPJ"),
                ElementsAre("Linha : 1, CPF\\CNPJ 52998224724 do requerente é inválido",
                            "Linha : 3, CPF\\CNPJ 52998224724 do requerente é inválido"));
}

// ---- 47: the teachers' workbook

TEST_F(DigitadosDasEntidades, Anexo47ImportaAPlanilhaDosLivrosEUmaCelulaRuimDeixaOQueEstava) {
    const QString planilha = Configuracao(Folder().Path()).Arquivo(Pasta::Documentos, "BG_47_2019.xls");
    const Worksheet folha = ReadWorkbook(planilha).front();
    int professores = 0;
    Currency colunaG;
    for (int linha = 1; linha <= folha.RowCount(); ++linha) {
        if (folha.Cell(linha, 1).Text() != u"Matrícula") {
            ++professores;
            colunaG += folha.Cell(linha, 7).Money();
        }
    }

    // A bad cell: nothing is stored, the file and the print stay as they were.
    const QByteArray antes = *Anual({"47"});
    ImprimeDigitado(Balanco(kFundeb), kAnexo47);
    const std::vector<Currency> impressoAntes = test::AmountsWith(printed.Last(), "Ana Paula Rodrigues");
    lxw_workbook* livro = workbook_new(Output("ruim.xlsx").toUtf8().constData());
    lxw_worksheet* ruim = workbook_add_worksheet(livro, nullptr);
    worksheet_write_string(ruim, 0, 0, "Matrícula", nullptr);
    worksheet_write_string(ruim, 1, 0, "1", nullptr);
    worksheet_write_string(ruim, 1, 1, "sem cpf", nullptr);
    workbook_close(livro);
    tela::DigitacaoDoAnexo& digitacao = Abre("47", false);
    try {
        digitacao.ImportaMagisterio(Output("ruim.xlsx"));
        ADD_FAILURE() << "a CPF that is no number was imported";
    } catch (const Error& erro) {
        EXPECT_THAT(erro.Message(), test::HasText("Linha 2, coluna B: \"sem cpf\" não é um número."));
    }
    WriteFileSafely(Output("estragada.xls"), "isto não é uma planilha");
    EXPECT_THROW(digitacao.ImportaMagisterio(Output("estragada.xls")), Error);
    EXPECT_EQ(Anual({"47"}), antes);
    ImprimeDigitado(Balanco(kFundeb), kAnexo47);
    EXPECT_EQ(test::AmountsWith(printed.Last(), "Ana Paula Rodrigues"), impressoAntes);

    digitacao.ImportaMagisterio(planilha);
    const Table importado = Guardado("BG_XML_47_0005.XML");
    ASSERT_EQ(importado.RowCount(), professores);
    EXPECT_EQ(importado[0].Text("CPF"), "01234567890") << "its leading zero restored";
    EXPECT_EQ(importado[0].Text("ANEXO_DESCRICAO"), "Anexo - 47");
    const Lido anexo = Escrito("47", kFundeb);
    ASSERT_EQ(anexo.grupos[0].linhas.size(), static_cast<size_t>(professores));
    Currency escrito;
    for (int numero = 1; numero <= professores; ++numero) {
        const Lido::Linha& linha = anexo.grupos[0].linhas[static_cast<size_t>(numero - 1)];
        EXPECT_EQ(linha.numero, QString::number(numero));
        escrito += Dinheiro(linha.celulas.value(6));
    }
    EXPECT_EQ(escrito, colunaG);
    // The blank row in the sheet came in empty, and the check says so twice.
    const QStringList relatorio = Validacao({"47"}, kFundeb).second;
    EXPECT_EQ(relatorio.filter("CPF não informado").size(), 1);
    EXPECT_THAT(relatorio, Contains("CPF > , é inválido"));
}

// ---- What every one of them shares

TEST_F(DigitadosDasEntidades, TextosComEComercialEMenorVoltamDoArquivoEOutrasEntidadesNaoMudam) {
    struct Texto {
        const char* numero;
        const char* entidade;
        const char* documento;
        std::vector<std::pair<const char*, int>> campos; // the field, and its cell in the line
    };
    const std::vector<Texto> textos{
        {"46", kFundeb, "BG_XML_46_0005.XML", {{"TITULO", 0}, {"DECRETO", 2}, {"DTPUBLICACAO", 3}}},
        {"47", kFundeb, "BG_XML_47_0005.XML", {{"NOME", 2}, {"CARGO", 3}, {"LOTACAO", 5}}},
        {"50", kRpps, "BG_XML_50_0003.XML", {{"BENEFICIARIO", 0}, {"PROCESSO", 2}, {"DATAPROCESSOINSS", 5}}},
        {"54", kRpps, "BG_XML_54_0003.XML", {{"ATOLEGAL", 1}, {"INDICEATUALIZACAO", 8}}},
    };
    const QByteArray rppsAntes = *Anual({"49", "50", "53", "54"}, kRpps);
    const QByteArray consolidadoAntes = *Anual({"33"}, kConsolidado);
    for (const Texto& texto : textos) {
        // A quote too, typed on the screen and saved.
        tela::DigitacaoDoAnexo& digitacao = Abre(texto.numero, false, QString(texto.entidade));
        digitacao.Conjuntos().Conjunto(1).Set(0, texto.campos[0].first, "Aspas \"duplas\" & <tags>");
        ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
        const Table guardado = Guardado(texto.documento);
        const Lido anexo = Escrito(texto.numero, QString(texto.entidade));
        bool comEscape = false;
        for (const Row& linha : guardado) {
            const QStringList celulas = anexo.Celulas(linha.Text("NUMERO"));
            for (const auto& [campo, celula] : texto.campos) {
                EXPECT_EQ(Celula(celulas.value(celula)), linha.Text(campo)) << texto.numero << " " << campo;
                comEscape |= linha.Text(campo).contains(u'&') && linha.Text(campo).contains(u'<');
            }
        }
        EXPECT_TRUE(comEscape) << texto.numero;
    }
    // Typed for the FUNDEB: the pension institute's annexes and the consolidated ones are byte for byte as before.
    const std::optional<QByteArray> rpps = Anual({"49", "50", "53", "54"}, kRpps);
    EXPECT_NE(rpps, rppsAntes) << "50 and 54 were typed";
    tela::DigitacaoDoAnexo& digitacao = Abre("46", false, QString(kFundeb));
    digitacao.Conjuntos().Conjunto(1).Set(1, "TITULO", "Só do FUNDEB");
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_EQ(Anual({"49", "50", "53", "54"}, kRpps), rpps);
    EXPECT_EQ(Anual({"33"}, kConsolidado), consolidadoAntes);
    EXPECT_EQ(Anual({"45", "46", "47"}), Anual({"45", "46", "47"})) << "twice, the same bytes";
}

TEST_F(DigitadosDasEntidades, LinhasLivresExcluidasESalvasGuardamOVazioENadaEscrevem) {
    const std::vector<std::pair<const char*, std::optional<QString>>> anexos{
        {"33", kConsolidado}, {"46", kFundeb}, {"47", kFundeb}, {"50", kRpps}, {"54", kRpps}};
    for (const auto& [numero, entidade] : anexos) {
        ASSERT_TRUE(LeAnexos(*Anual({numero}, entidade)).contains(numero)) << numero;
        tela::DigitacaoDoAnexo& digitacao = Abre(numero, false, entidade);
        while (digitacao.Exclui(1, 0)) {
        }
        ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::NadaASalvar);
        const QString documento = digitacao.Documentos().value(0);
        EXPECT_TRUE(XML_DB_EXISTE(Dm().Conexao(), documento)) << numero;
        EXPECT_EQ(Guardado(documento).RowCount(), 0) << numero;
        EXPECT_FALSE(LeAnexos(*Anual({numero}, entidade)).contains(numero)) << numero;
    }
}

// Every print shows what is stored for its entity, and nothing of it for another printed after.
TEST_F(DigitadosDasEntidades, CadaImpressaoMostraOGuardadoDaEntidadeESoDela) {
    struct Caso {
        const char* numero;
        std::optional<QString> entidade;
        const char* documento;
        NamedValues chave; // of the row looked for
        const char* texto; // its field that the print shows whole
        const char* valor; // its amount, or null
        std::optional<QString> outra;
    };
    const std::vector<Caso> casos{
        {"33", kConsolidado, "BG_XML_33_0000.XML", {{"LINHA_NUMERO", 2}}, "NUMERO_PRECATORIO", "VALOR_BRUTO", kFundeb},
        {"45", kFundeb, "BG_XML_45_G1_0005.XML", {{"NUMERO", 2}}, "TITULO", "VALOR", kConsolidado},
        {"46", kFundeb, "BG_XML_46_0005.XML", {{"NUMERO", 1}}, "TITULO", "VALOR", kConsolidado},
        {"47", kFundeb, "BG_XML_47_0005.XML", {{"NUMERO", 2}}, "NOME", "VALOR", kConsolidado},
        {"49", kRpps, "BG_XML_49_G2_0003.XML", {{"NUMERO", 4}}, "TITULO", "VALOR", kFundeb},
        {"50", kRpps, "BG_XML_50_0003.XML", {{"NUMERO", 3}}, "BENEFICIARIO", nullptr, kFundeb},
        {"53", kRpps, "BG_XML_53_0003.XML", {{"NUMERO", 6}}, "TITULO", "VALOR1", kFundeb},
        {"54", kRpps, "BG_XML_54_0003.XML", {{"NUMERO", "2"}}, "ATOLEGAL", "SALDOREMANESCENTE", kFundeb},
    };
    for (const Caso& caso : casos) {
        const Row linha = *Guardado(caso.documento).Find(caso.chave);
        const QString texto = linha.Text(caso.texto).trimmed();
        const tela::TelaDoAnexo& tela = *tela::TelaPorNumero(tela::Telas(), QString(caso.numero));
        tela.ganchos.imprime(Balanco(caso.entidade));
        EXPECT_TRUE(test::Prints(printed.Last(), texto)) << caso.numero;
        if (caso.valor) {
            EXPECT_THAT(test::AmountsWith(printed.Last(), texto), Contains(linha.Money(caso.valor))) << caso.numero;
        }
        const size_t impressos = printed.documents.size();
        tela.ganchos.imprime(Balanco(caso.outra));
        if (printed.documents.size() > impressos) {
            EXPECT_FALSE(test::Prints(printed.Last(), texto)) << caso.numero;
        }
    }
    EXPECT_THAT(messages.Shown(MessageKind::Error), IsEmpty());
}

// ---- The forms and rules of 45, 46, 50, 53 and 54

TEST_F(DigitadosDasEntidades, Anexo45NomeiaOsAnosECortaOsTitulosEEscreveAFormaFixa) {
    tela::DigitacaoDoAnexo& digitacao = Abre("45", true);
    const auto titulo = [&](int grupo, int linha) {
        return digitacao.Conjuntos().Conjunto(grupo).Rows().Find({{"NUMERO", linha}})->Text("TITULO");
    };
    EXPECT_TRUE(titulo(1, 1).endsWith("EXERCÍCIO DE 2019"));
    EXPECT_TRUE(titulo(2, 5).contains("EM 2019 QUE"));
    EXPECT_TRUE(titulo(2, 6).endsWith("1° TRIMESTRE DE 2020²"));
    for (const auto& [grupo, linha] : {std::pair{1, 4}, std::pair{3, 10}}) {
        EXPECT_EQ(titulo(grupo, linha).size(), 100);
        EXPECT_TRUE(titulo(grupo, linha).endsWith("através")) << linha;
    }
    EXPECT_TRUE(titulo(3, 10).contains("Exercício de 2020 (Valor a ser aplicado no 1º trimestre de 2021"));
    Digita(1, 2, "VALOR", Currency::FromInteger(1500));
    Digita(1, 2, "PERCENTUAL", 12.3456);
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    const Lido anexo = Escrito("45", kFundeb);
    EXPECT_EQ(anexo.grupos.size(), 3u);
    EXPECT_THAT(anexo.Celulas("2").mid(1), ElementsAre("colunaDado=1500.0", "colunaDado=12.35"));
    EXPECT_THAT(anexo.Celulas("3").mid(1), ElementsAre("colunaDado=0.0", "colunaDado=0.0"));

    XML_DB_DELETE(Dm().Conexao(), "BG_XML_45_G3_0005.XML");
    XML_DB_DELETE(Dm().Conexao(), "BG_XML_45_G2_0005.XML");
    EXPECT_EQ(Escrito("45", kFundeb).grupos.size(), 1u);
    SAVE_XML_DB(Dm().Conexao(), Guardado("BG_XML_45_G1_0005.XML"), "BG_XML_45_G2_0005.XML");
    XML_DB_DELETE(Dm().Conexao(), "BG_XML_45_G1_0005.XML");
    EXPECT_FALSE(LeAnexos(*Anual({"45"})).contains("45"));
}

// A line's number goes to the court as the user typed it: an empty element where left blank, never 0.
TEST_F(DigitadosDasEntidades, NumeroDaLinhaDo46EDo54SaiComoDigitado) {
    struct Caso {
        const char* numero;
        std::optional<QString> entidade;
        NamedValues valores; // the row, with its text `marca`
        const char* marca;
        const char* antesDoTexto; // what the line holds before that text
    };
    const std::vector<Caso> casos{
        {"46",
         kFundeb,
         {{"TITULO", "Marca1"}, {"VALOR", Currency::FromInteger(7)}},
         "Marca1",
         "<linha> <numero></numero> <colunaDado>"},
        {"54",
         kRpps,
         {{"ATOLEGAL", "Marca2"}},
         "Marca2",
         "<linha> <numero></numero> <colunaDado></colunaDado> <colunaDado>"},
        {"54",
         kRpps,
         {{"NUMERO", "04A"}, {"ATOLEGAL", "Marca3"}},
         "Marca3",
         "<linha> <numero>04A</numero> <colunaDado></colunaDado> <colunaDado>"},
    };
    for (const Caso& caso : casos) {
        tela::DigitacaoDoAnexo& digitacao = Abre(caso.numero, false, caso.entidade);
        Acrescenta(caso.valores);
        ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo) << caso.numero;
        const QString xml = QString::fromLatin1(*Anual({caso.numero}, caso.entidade));
        const qsizetype texto = xml.indexOf(caso.marca);
        ASSERT_GE(texto, 0) << caso.numero;
        const qsizetype linha = xml.lastIndexOf("<linha>", texto);
        EXPECT_EQ(xml.mid(linha, texto - linha).simplified(), caso.antesDoTexto) << caso.numero;
        EXPECT_FALSE(xml.contains("<numero>0</numero>")) << caso.numero;
    }
}

// A print shows every row of the entity's document, one stored under another entity too; the file keeps to the entity.
TEST_F(DigitadosDasEntidades, ImpressaoMostraTodasAsLinhasDoDocumento) {
    struct Caso {
        const char* numero;
        std::optional<QString> entidade;
        const char* documento;
        NamedValues chave; // of the row moved to another entity
        const char* texto; // its field that the print shows
        const char* noXml; // its line number in the file
    };
    const std::vector<Caso> casos{
        {"47", kFundeb, "BG_XML_47_0005.XML", {{"NUMERO", 2}}, "NOME", "2"},
        {"53", kRpps, "BG_XML_53_0003.XML", {{"NUMERO", 3}}, "TITULO", "3"},
        {"54", kRpps, "BG_XML_54_0003.XML", {{"NUMERO", "2"}}, "ATOLEGAL", "2"},
    };
    for (const Caso& caso : casos) {
        Table guardado = Guardado(caso.documento);
        Row& linha = *guardado.Find(caso.chave);
        linha.Set(caso.texto, "Alheia");
        linha.Set("ENTIDADE", 77);
        SAVE_XML_DB(Dm().Conexao(), guardado, caso.documento);
        tela::TelaPorNumero(tela::Telas(), QString(caso.numero))->ganchos.imprime(Balanco(caso.entidade));
        EXPECT_TRUE(test::Prints(printed.Last(), "Alheia")) << caso.numero;
        EXPECT_THAT(Escrito(caso.numero, caso.entidade).Celulas(caso.noXml), IsEmpty()) << caso.numero;
    }
}

TEST_F(DigitadosDasEntidades, Anexo46SoSaiComUmValorPositivoEEntaoComTodos) {
    tela::DigitacaoDoAnexo& digitacao = Abre("46", true);
    for (const auto& [numero, valor] : {std::pair{1, 0}, std::pair{2, 15'000}, std::pair{3, 0}})
        Acrescenta({{"NUMERO", numero}, {"TITULO", "Item"}, {"VALOR", Currency::FromCents(valor)}});
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    const Lido anexo = Escrito("46", kFundeb);
    QStringList valores;
    for (const char* numero : {"1", "2", "3"})
        valores << anexo.Celulas(numero).value(1);
    EXPECT_THAT(valores, ElementsAre("colunaDado=0.00", "colunaDado=150", "colunaDado=0.00"));
    digitacao.Conjuntos().Conjunto(1).Set(1, "VALOR", Currency::FromInteger(-5));
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    EXPECT_FALSE(LeAnexos(*Anual({"46"})).contains("46"));
}

TEST_F(DigitadosDasEntidades, Anexo50Eo47PedemCPFValidoEO50ADataDoProcesso) {
    struct Caso {
        const char* cpf;
        const char* data;
        QStringList achados;
    };
    const std::vector<Caso> casos{
        {"", "", {"CPF não informado", "CPF > , é inválido", "Data do processo > , inválida"}},
        {"529.982.247-25", "31/02/2020", {"Data do processo > 31/02/2020, inválida"}},
        {"5299822472", "05/03/2020", {"CPF > 5299822472, é inválido"}},
        {"52998224724", "05/03/2020", {"CPF > 52998224724, é inválido"}},
        {"52998224725", "05/03/2020", {}},
    };
    tela::DigitacaoDoAnexo& digitacao = Abre("50", true, kRpps);
    int numero = 0;
    for (const Caso& caso : casos)
        Acrescenta({{"NUMERO", ++numero},
                    {"CPF", caso.cpf},
                    {"DATAPROCESSO", caso.data},
                    {"DATAPROCESSOINSS", "qualquer texto"}});
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    QStringList esperados;
    for (const Caso& caso : casos)
        esperados << caso.achados;
    const auto [invalidos, relatorio] = Validacao({"50"}, kRpps);
    EXPECT_THAT(invalidos, ElementsAre("BG_XML_50_0003.XML"));
    EXPECT_EQ(relatorio.filter(QRegularExpression("^(CPF|Data do processo)")), esperados);
    EXPECT_THAT(Escrito("50", kRpps).Celulas("2").value(1), "colunaDado=52998224725");
}

TEST_F(DigitadosDasEntidades, Anexo53SomaSeusTotaisEmCadaColunaEAparaOsTitulos) {
    tela::DigitacaoDoAnexo& digitacao = Abre("53", true, kRpps);
    ASSERT_EQ(digitacao.Conjuntos().Conjunto(1).Rows().RowCount(), 33);
    Digita(1, 3, "VALOR1", Currency::FromInteger(10));
    Digita(1, 4, "VALOR1", Currency::FromInteger(5));
    Digita(1, 3, "VALOR2", 12.345678);
    Digita(1, 31, "VALOR5", 7.5);
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    const Lido anexo = Escrito("53", kRpps);
    for (const char* total : {"1", "2"})
        EXPECT_THAT(anexo.Celulas(total).mid(1, 2), ElementsAre("colunaDado=15", "colunaDado=12.3457")) << total;
    for (const char* total : {"28", "29"})
        EXPECT_EQ(anexo.Celulas(total).value(5), "colunaDado=7.5") << total;
    EXPECT_THAT(anexo.Celulas("33").mid(1), ElementsAre("colunaDado=15", "colunaDado=12.3457", "colunaDado=0.00",
                                                        "colunaDado=0.00", "colunaDado=7.5"));
    EXPECT_EQ(anexo.Celulas("2").value(0), "descricao=TÍTULOS PUBLICOS");
}

TEST_F(DigitadosDasEntidades, Anexo54OrdenaComoTextoEEscreveAsFormasDeCadaColuna) {
    const Lido anexo = Escrito("54", kRpps);
    QStringList numeros;
    for (const Lido::Linha& linha : anexo.grupos[0].linhas)
        numeros << linha.numero;
    EXPECT_THAT(numeros, ElementsAre("1", "10", "2"));
    EXPECT_THAT(anexo.Celulas("2"),
                ElementsAre("colunaDado=03/09/2018", "colunaDado=LC nº 112", "colunaDado=2", "colunaDado=3450600",
                            "colunaDado=120", "colunaDado=28755", "colunaDado=27", "colunaDado=93", "colunaDado=INPC",
                            "colunaDado=1.5", "colunaDado=2674215"));
    tela::DigitacaoDoAnexo& digitacao = Abre("54", false, kRpps);
    Acrescenta({{"NUMERO", "3"}});
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    // Untyped counts are empty elements, an untyped index and rate "0.00".
    EXPECT_THAT(
        Escrito("54", kRpps).Celulas("3"),
        ElementsAre("colunaDado=", "colunaDado=", "colunaDado=", "colunaDado=0.00", "colunaDado=", "colunaDado=0.00",
                    "colunaDado=", "colunaDado=", "colunaDado=0.00", "colunaDado=0.00", "colunaDado=0.00"));
}

} // namespace
} // namespace general_balance
