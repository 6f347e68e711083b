// The typed annexes 15, 18, 19 and 26 on the demo books: what the user types is what the XML carries, their totals
// are recomputed before saving, and annex 19 takes the closed year's annex 07 over.
#include "core/configuration.h"
#include "core/document_store.h"
#include "general_balance/anexos/anexo_07.h"
#include "general_balance/anexos/anexo_15.h"
#include "general_balance/anexos/anexo_18.h"
#include "general_balance/anexos/anexo_19.h"
#include "general_balance/anexos/anexo_26.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/tela/digitacao_do_anexo.h"
#include "general_balance/tela/telas.h"
#include "general_balance/xml/escritor.h"
#include "platform/db/transaction.h"
#include "platform/files/file_io.h"
#include "platform/values/number_text.h"
#include "tests/general_balance/digitados.h"
#include "tests/support/pages.h"
#include "tests/support/printing.h"
#include "tests/support/suite.h"

#include <QFile>

#include <thread>

namespace general_balance {
namespace {

using testing::ElementsAre;

// Group number, line number and cells of the written annex.
QStringList Escrito(const lrf::Anexo& anexo) {
    QStringList linhas;
    for (const lrf::Grupo& grupo : anexo.Grupos())
        for (const lrf::Linha& linha : grupo.linhas) {
            QStringList celulas{QString("G%1 L%2").arg(grupo.numero).arg(linha.numero.value_or(-1))};
            for (const lrf::Celula& celula : linha.celulas)
                celulas << celula.texto;
            linhas << celulas.join(u'|');
        }
    return linhas;
}

// The consolidated balance unless told otherwise.
class DigitadosDoBalanco : public AnexosDigitados {
protected:
    // The annex as its writer gives it from the stored documents.
    std::optional<lrf::Anexo> Escreve(const char* numero, std::optional<QString> entidade) {
        Execucao& execucao = Balanco(entidade);
        const DefinicaoDoAnexo& anexo = *AnexoPorNumero(Anexos(), QString::fromLatin1(numero));
        Documentos documentos{NomesDosDocumentos(anexo, execucao.chaves.entidadePadrao), {}};
        for (const QString& nome : documentos.nomes)
            documentos.tabelas.push_back(execucao.AbreAnexo(nome));
        return anexo.ganchos.escreve(execucao, documentos);
    }
};

// The screen chooses the columns of each set for the annex that it shows; the next annex opened has fields of its own.
TEST_F(DigitadosDoBalanco, OutroAnexoAbreDepoisDasColunasEscolhidasParaOAnterior) {
    tela::DigitacaoDoAnexo& digitacao = Abre("05", false, std::nullopt);
    digitacao.Conjuntos().Conjunto(1).SetColumns({{.field = "TITULO"}});
    EXPECT_TRUE(digitacao.Abre(*tela::TelaPorNumero(tela::Telas(), u"10"), *AnexoPorNumero(Anexos(), QString("10"))));
    EXPECT_THAT(messages.Shown(), testing::IsEmpty());
    EXPECT_TRUE(digitacao.Conjuntos().Conjunto(1).Rows().Fields().Find("PERCENTUAL"));
    EXPECT_FALSE(digitacao.Conjuntos().Conjunto(1).HasChanges());
}

// Another program adds a row of annex 12's table while this one saves its own: each takes a code of its own, and
// neither save is refused.
TEST_F(DigitadosDoBalanco, Anexo12TomaOCodigoSeguinteAoDeOutroProgramaQueIncluiAoMesmoTempo) {
    tela::DigitacaoDoAnexo& digitacao = Abre("12", false, "0001");
    const int ultimo = Dm().Conexao().Scalar(db::Sql("SELECT COALESCE(MAX(CODIGO), 0) FROM BGMS_XML12_ANEXO")).Int();
    digitacao.BalancoFinanceiro().Append({{"CODIGO", 0},
                                          {"EMPRESA", 1},
                                          {"EXERCICIO", 2019},
                                          {"VALOR_RECEITA", Currency::FromInteger(150)},
                                          {"VALOR_DEDUCAO", Currency()}});
    // The other program's row waits uncommitted on the next code, and is committed while this save waits on it.
    db::Connection outro(Dm().Conexao().GetSettings());
    db::Transaction transacao(outro);
    outro.Execute(db::Sql("INSERT INTO BGMS_XML12_ANEXO (CODIGO, EMPRESA, EXERCICIO, VALOR_RECEITA) "
                          "VALUES (:codigo, 2, 2019, 7)",
                          {{"codigo", ultimo + 1}}));
    std::thread confirma([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        transacao.Commit();
    });
    const tela::ResultadoDoSalvar salvo = digitacao.Salva(progress);
    confirma.join();
    EXPECT_EQ(salvo, tela::ResultadoDoSalvar::Salvo) << messages.Shown().join(' ').toStdString();
    EXPECT_EQ(
        Lines("SELECT CODIGO, EMPRESA, VALOR_RECEITA FROM BGMS_XML12_ANEXO WHERE CODIGO > :ultimo ORDER BY CODIGO",
              {{"ultimo", ultimo}}),
        QStringList({QString("%1|2|7").arg(ultimo + 1), QString("%1|1|150").arg(ultimo + 2)}));
}

TEST_F(DigitadosDoBalanco, Anexo15EscreveCadaGrupoQueTemLinhasDaEntidade) {
    const std::optional<lrf::Anexo> consolidado = Escreve("15", std::nullopt);
    ASSERT_TRUE(consolidado);
    const QStringList linhas = Escrito(*consolidado);
    EXPECT_THAT(linhas, ElementsAre("G1 L1|Lei nº 1.245 de 12/03/2015|0012/2015|Caixa Econômica Federal - "
                                    "FINISA|1850000.0|1210400.0|0.0|18350.42|0.0|185000.0|96420.15|0.0",
                                    test::HasText("G1 L2|Lei nº 1.388"),
                                    "G2 L1|Lei nº 1.301 de 20/08/2017|BID-4412/OC|Banco Interamericano de "
                                    "Desenvolvimento|5.4|2400000.0|1680000.0|0.0|142600.35|0.0|120000.0|51840.2|"
                                    "0.0"));
    // The prefecture typed only its internal debt; with the external alone, that group goes without the first.
    EXPECT_EQ(Escreve("15", "0001")->Grupos().size(), 1U);
    Execute("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO = 'BG_XML_15_G1_0000.XML'");
    const std::optional<lrf::Anexo> soExterna = Escreve("15", std::nullopt);
    ASSERT_TRUE(soExterna);
    ASSERT_EQ(soExterna->Grupos().size(), 1U);
    EXPECT_EQ(soExterna->Grupos()[0].numero, 2);
    Execute("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO STARTING WITH 'BG_XML_15_'");
    EXPECT_FALSE(Escreve("15", std::nullopt));
}

TEST_F(DigitadosDoBalanco, Anexo18SomaAsPartesEOSaldoFinalSomaAsMutacoes) {
    // The demo's document, written: the title and the nine amounts of each line.
    const QStringList linhas = Escrito(*Escreve("18", std::nullopt));
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(linhas[3], "G1 L4|Resultado do Exercicio|0.0|0.0|0.0|0.0|0.0|0.0|10372311.35|0.0|10372311.35");

    // Typed afresh on the screen: the fixed lines, each line's total and the closing balance on saving.
    tela::DigitacaoDoAnexo& digitacao = Abre("18", true, std::nullopt);
    const Table& fixas = digitacao.Conjuntos().Conjunto(1).Rows();
    ASSERT_EQ(fixas.RowCount(), 8);
    EXPECT_EQ(fixas[7].Text("FILTRO"), "SOMA");
    Digita(1, 1, "PATRIMONIO_SOCIAL", 1000_brl);
    Digita(1, 1, "RESULTADO_ACUMULADO", 250.50_brl);
    Digita(1, 4, "RESULTADO_ACUMULADO", 80.25_brl);
    Digita(1, 7, "AVALIACAO_PATRIMONIAL", -10_brl);
    Digita(1, 7, "COTA_TESOURARIA", -5_brl);
    Digita(1, 8, "PATRIMONIO_SOCIAL", 99_brl); // Typed over, recomputed.
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    const Table documento = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_18_0000.XML");
    const Row& final = *documento.Find({{"NUMERO", 8}});
    EXPECT_EQ(documento.Find({{"NUMERO", 1}})->Money("TOTAL"), 1250.50_brl);
    EXPECT_EQ(documento.Find({{"NUMERO", 7}})->Money("TOTAL"), -15_brl);
    EXPECT_EQ(final.Money("PATRIMONIO_SOCIAL"), 1000_brl);
    EXPECT_EQ(final.Money("RESULTADO_ACUMULADO"), 330.75_brl);
    EXPECT_EQ(final.Money("AVALIACAO_PATRIMONIAL"), -10_brl);
    EXPECT_EQ(final.Money("TOTAL"), 1315.75_brl);
    // The title is kept as the court writes it and leaves without accents.
    EXPECT_EQ(documento.Find({{"NUMERO", 4}})->Text("ESPECIFICACAO"), "Resultado do Exercício");
    EXPECT_EQ(Escrito(*Escreve("18", std::nullopt))[3],
              "G1 L4|Resultado do Exercicio|0.0|0.0|0.0|0.0|0.0|0.0|80.25|0.0|80.25");
}

// Each part's share of the debt is rounded once from the exact ratio: 4.854,94 of 4.974,07 is 97,60 %, not the 97,61
// of 97,6050 rounded again.
TEST_F(DigitadosDoBalanco, Anexo26ArredondaUmaVezAParteDeCadaDivida) {
    tela::DigitacaoDoAnexo& digitacao = Abre("26", true, std::nullopt);
    Digita(3, 1, "LINHA_VALOR1", 4'854.94_brl, "LINHA_NUMERO");
    Digita(3, 2, "LINHA_VALOR1", 119.13_brl, "LINHA_NUMERO");
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    const std::optional<Table> divida = LOAD_XML_DB(Dm().Conexao(), "BG_XML_26_G3_0000.XML");
    ASSERT_TRUE(divida);
    QStringList composicao;
    for (const Row& linha : *divida)
        composicao << FormatMoney(linha.Money("LINHA_VALOR5")) + " " + FormatMoney(linha.Money("LINHA_VALOR6"));
    EXPECT_THAT(composicao, ElementsAre("4.854,94 97,60", "119,13 2,40", "4.974,07 100,00"));
}

TEST_F(DigitadosDoBalanco, Anexo26FechaAMovimentacaoEDivideOSaldo) {
    tela::DigitacaoDoAnexo& digitacao = Abre("26", true, std::nullopt);
    EXPECT_EQ(digitacao.Conjuntos().Conjunto(1).Rows().RowCount(), 6);
    ASSERT_EQ(digitacao.Conjuntos().Conjunto(2).Rows().RowCount(), 5);
    ASSERT_EQ(digitacao.Conjuntos().Conjunto(3).Rows().RowCount(), 3);
    EXPECT_EQ(digitacao.Conjuntos().Conjunto(2).Rows()[0].Int("GRUPO_NUMERO"), 2);
    constexpr auto kLinha = "LINHA_NUMERO";
    Digita(1, 2, "LINHA_VALOR1", 40_brl, kLinha);
    Digita(1, 2, "LINHA_VALOR2", 10_brl, kLinha);
    Digita(1, 3, "LINHA_VALOR1", 60_brl, kLinha);
    for (const auto& [linha, valor] :
         std::vector<std::pair<int, Currency>>{{1, 1000_brl}, {2, 300_brl}, {3, 250_brl}, {4, 50.40_brl}})
        Digita(2, linha, "LINHA_VALOR1", valor, kLinha);
    Digita(3, 1, "LINHA_VALOR1", 500_brl, kLinha);
    Digita(3, 1, "LINHA_VALOR3", 100_brl, kLinha);
    Digita(3, 2, "LINHA_VALOR2", 150_brl, kLinha);
    Digita(3, 2, "LINHA_VALOR4", 50_brl, kLinha);
    ASSERT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    const Table acoes = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_26_G1_0000.XML");
    EXPECT_EQ(acoes.Find({{"LINHA_NUMERO", 6}})->Money("LINHA_VALOR1"), 100_brl);
    EXPECT_EQ(acoes.Find({{"LINHA_NUMERO", 6}})->Money("LINHA_VALOR2"), 10_brl);
    const Table movimentacao = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_26_G2_0000.XML");
    ASSERT_TRUE(movimentacao.Find({{"LINHA_NUMERO", 5}}));
    EXPECT_EQ(movimentacao.Find({{"LINHA_NUMERO", 5}})->Money("LINHA_VALOR1"), 999.60_brl);
    QStringList composicao;
    const Table divida = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_26_G3_0000.XML");
    for (const Row& linha : divida)
        composicao << FormatMoney(linha.Money("LINHA_VALOR5")) + " " + FormatMoney(linha.Money("LINHA_VALOR6"));
    EXPECT_THAT(composicao, ElementsAre("600,00 75,00", "200,00 25,00", "800,00 100,00"));
    EXPECT_THAT(Escrito(*Escreve("26", std::nullopt)),
                testing::Contains("G2 L5|Saldo para o Exercicio Seguinte|999.6"));

    // The check reads group 1: the entity's lines pass, none at all are reported.
    const DefinicaoDoAnexo& anexo = *AnexoPorNumero(Anexos(), u"26");
    const auto valida = [&](std::optional<QString> entidade) {
        Execucao& execucao = Balanco(entidade);
        Documentos documentos{NomesDosDocumentos(anexo, execucao.chaves.entidadePadrao), {}};
        for (const QString& nome : documentos.nomes)
            documentos.tabelas.push_back(execucao.AbreAnexo(nome));
        return anexo.ganchos.valida(execucao, documentos);
    };
    EXPECT_TRUE(valida(std::nullopt));
    EXPECT_TRUE(memo_.isEmpty());
    Table deOutra = acoes;
    for (Row& linha : deOutra)
        linha.Set("ENTIDADE", 7);
    SAVE_XML_DB(Dm().Conexao(), deOutra, "BG_XML_26_G1_0000.XML");
    EXPECT_FALSE(valida(std::nullopt));
    EXPECT_THAT(memo_, testing::Contains("não há dados informados"));
}

TEST_F(DigitadosDoBalanco, Anexo19EhOAnexo07DoAnoFechado) {
    db::Connection& fechado = *Dm().ConexaoAnt();
    const Table doAnoFechado = *LOAD_XML_DB(fechado, "BG_XML_07_0000.XML");
    ASSERT_GT(doAnoFechado.RowCount(), 1);

    std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"19")};
    MotorDoBalanco motor(Dm(), tabela);
    motor.chaves = *ChavesDaEntidade(Dm(), std::nullopt);
    motor.CarregarAnexos();
    PainelGravado painel;
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    EXPECT_EQ(painel.Procura("BG_XML_19_0000.XML")->texto, kSucesso);
    const Table guardado = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_19_0000.XML");
    for (const Row& linha : guardado)
        EXPECT_EQ(linha.Int("ANEXO_NUMERO"), 38);

    QStringList esperado;
    for (const Row& linha : doAnoFechado) {
        QStringList celulas{QString("G1 L%1").arg(linha.Int("LINHA_NUMERO")), linha.Text("LINHA_DESCRICAO")};
        for (int coluna = 1; coluna <= 4; ++coluna)
            celulas << ValorZeroPontoZero(linha.Money(QString("LINHA_VALOR%1").arg(coluna)));
        esperado << celulas.join(u'|');
    }
    EXPECT_EQ(Escrito(*Escreve("19", std::nullopt)), esperado);

    // Without the closed year's document nothing fails: the annex is just not there.
    Execute("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO = 'BG_XML_19_0000.XML'");
    fechado.Execute("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO = 'BG_XML_07_0000.XML'");
    PainelGravado semAnterior;
    EXPECT_TRUE(motor.GerarXML(semAnterior, progress));
    EXPECT_FALSE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_19_0000.XML"));
    EXPECT_THAT(messages.Shown(), testing::Not(testing::Contains(test::HasText("Ocorreu um problema"))));
}

TEST_F(DigitadosDoBalanco, AImportacaoDoTextoIncluiTresLinhasNoAnexo19Vazio) {
    const ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), std::nullopt);
    tela::DigitacaoDoAnexo digitacao(Dm(), chaves);
    // Not stored, it opens on the lines of annex 07's model file.
    ASSERT_TRUE(digitacao.Abre(*tela::TelaPorNumero(tela::Telas(), u"19"), *AnexoPorNumero(Anexos(), u"19")));
    const Table& doModelo = digitacao.Conjuntos().Conjunto(1).Rows();
    ASSERT_GT(doModelo.RowCount(), 100);
    EXPECT_EQ(doModelo[0].Int("ANEXO_NUMERO"), 38);
    EXPECT_TRUE(doModelo[0].Money("LINHA_VALOR2").IsZero());

    QFile::remove(Dm().Config().Arquivo(Pasta::Tabelas, kModeloDoAnexo07));
    ASSERT_TRUE(digitacao.Abre(*tela::TelaPorNumero(tela::Telas(), u"19"), *AnexoPorNumero(Anexos(), u"19")));
    ASSERT_TRUE(digitacao.Conjuntos().Conjunto(1).Rows().IsEmpty());
    const auto linha = [](int numero, const QString& codigo, const QString& descricao, const QString& valor) {
        return QString("%1").arg(numero, 10) + codigo.leftJustified(14) + descricao.leftJustified(86) +
               valor.rightJustified(13) + QString("0,00").rightJustified(13).repeated(3) + "\r\n";
    };
    WriteFileSafely(Output("receita.txt"),
                    (linha(1, "1.0.0.0.00.0.0", "RECEITAS CORRENTES", "1.234,56") +
                     linha(2, "1.1.0.0.00.0.0", "Impostos", "34,00") + linha(3, "TOTAL GERAL", "Total", "1.268,56"))
                        .toLatin1());
    digitacao.ImportaReceitaAnterior(Output("receita.txt"));
    EXPECT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);
    const Table guardado = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_19_0000.XML");
    QStringList linhas;
    for (const Row& importada : guardado)
        linhas << QString("%1|%2|%3|%4|%5")
                      .arg(importada.Int("ENTIDADE"))
                      .arg(importada.Int("ANEXO_NUMERO"))
                      .arg(importada.Int("LINHA_NUMERO"))
                      .arg(importada.Text("LINHA_CATEGORIA"), FormatMoney(importada.Money("LINHA_VALOR1")));
    EXPECT_THAT(linhas, ElementsAre("0|38|1|1.0.0.0.00.0.0|1.234,56", "0|38|2|1.1.0.0.00.0.0|34,00",
                                    "0|38|3|TOTALGERAL|1.268,56"));
}

TEST_F(DigitadosDoBalanco, ImprimemOQueEstaGuardado) {
    struct Caso {
        void (*imprime)(Execucao&);
        const char* documento;
        const char* campoDaLinha;
        int linha;
        const char* campoDoValor;
        const char* texto;
    };
    const Caso casos[] = {
        {[](Execucao& execucao) { ImprimeDigitado(execucao, kAnexo15); }, "BG_XML_15_G2_0000.XML", "NUMERO", 1,
         "G_RESGATE", "Banco Interamericano"},
        {[](Execucao& execucao) { ImprimeDigitado(execucao, kAnexo18); }, "BG_XML_18_0000.XML", "NUMERO", 8, "TOTAL",
         "Saldo Final em 31 de Dezembro"},
        {ImprimirXML19, "BG_XML_19_0000.XML", "LINHA_NUMERO", 2, "LINHA_VALOR2", "Impostos, Taxas"},
        {[](Execucao& execucao) { ImprimeDigitado(execucao, kAnexo26); }, "BG_XML_26_G2_0000.XML", "LINHA_NUMERO", 5,
         "LINHA_VALOR1", "Saldo para o Exercicio"},
    };
    ASSERT_TRUE(DigitarXML19(Balanco(std::nullopt), "BG_XML_19_0000.XML"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.documento);
        const Table documento = *LOAD_XML_DB(Dm().Conexao(), caso.documento);
        const Currency valor = documento.Find({{caso.campoDaLinha, caso.linha}})->Money(caso.campoDoValor);
        const std::size_t antes = printed.documents.size();
        caso.imprime(Balanco(std::nullopt));
        ASSERT_EQ(printed.documents.size(), antes + 1);
        EXPECT_THAT(test::AmountsWith(printed.Last(), caso.texto), testing::Contains(valor));
    }
}

} // namespace
} // namespace general_balance
