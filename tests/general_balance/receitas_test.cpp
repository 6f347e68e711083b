// Annexes 02 and 07 on the demo books, through the engine: what their lines must agree on, among themselves, with
// each other and with plain sums of the books.
#include "core/configuration.h"
#include "core/document_store.h"
#include "general_balance/anexos/anexo_02.h"
#include "general_balance/anexos/anexo_07.h"
#include "general_balance/anexos/comparativo_da_receita.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/tela/impressao_da_lista.h"
#include "general_balance/tela/telas.h"
#include "platform/files/file_io.h"
#include "platform/values/number_text.h"
#include "tests/general_balance/anexos_do_arquivo.h"
#include "tests/support/pages.h"
#include "tests/support/printing.h"
#include "tests/support/suite.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

#include <set>

namespace general_balance {
namespace {

class ReceitasDoBalanco : public test::SmallBooksTest {
protected:
    ReceitasDoBalanco() { messages.AnswerEveryQuestion(true); }

    // The annexes of the file by number, after stages 1 and 2 of the given annexes.
    std::map<int, Linhas> Gera(std::optional<QString> entidade, std::initializer_list<const char*> numeros) {
        const Corrida corrida = Executa(Dm(), progress, entidade, numeros);
        EXPECT_TRUE(corrida.gerou);
        EXPECT_TRUE(corrida.xml);
        return LeValoresDosAnexos(corrida.xml.value_or(QByteArray()));
    }

    Currency Arrecadado(const QString& prefixo, std::optional<int> entidade) {
        QString sql = "SELECT COALESCE(SUM(R.VAREC), 0) FROM RECEIT R JOIN RECDIS F ON F.FICHA = R.FICHA "
                      "WHERE F.EXTRA = 'N' AND F.CODRE STARTING WITH :prefixo AND R.DTLAN <= :fim";
        db::Parameters parametros{{"prefixo", prefixo},
                                  {"fim", QDate(Scalar("SELECT MEXER FROM CADCLI").Int(), 12, 31)}};
        if (entidade) {
            sql += " AND F.EMPRESA = :empresa";
            parametros.push_back({"empresa", *entidade});
        }
        return Scalar(sql, parametros).Money();
    }
};

TEST_F(ReceitasDoBalanco, Anexo02FechaAsContasEDaAsReceitasDosLivros) {
    // The lines that the balancing of each balance makes: the consolidated balance does not add the entities' own.
    const std::set<int> doEquilibrio{15, 16, 26, 27, 28, 29, 32, 33, 42, 43, 52, 53, 54, 55, 58, 59};
    const Linhas consolidado = Gera(std::nullopt, {"02"})[2];
    std::map<int, Currency> soma;
    for (const QString& empresa : QStringList{"0"} + Lines("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA")) {
        const std::optional<int> entidade = empresa == "0" ? std::nullopt : std::optional(empresa.toInt());
        const Linhas l = entidade ? Gera(empresa.rightJustified(4, u'0'), {"02"})[2] : consolidado;
        if (l.empty()) {
            // Not in the list of its kind of entity, which then collects nothing.
            EXPECT_EQ(Arrecadado("", entidade), Currency()) << empresa.toStdString();
            continue;
        }
        ASSERT_EQ(l.size(), 59U);
        const auto v = [&](int linha) { return l.at(linha).at(0); };
        EXPECT_EQ(v(29), v(55));
        EXPECT_EQ(v(29), v(33));
        EXPECT_EQ(v(29), v(59));
        EXPECT_TRUE(v(28).IsZero() || v(54).IsZero());
        Currency origens;
        for (int linha = 2; linha <= 9; ++linha)
            origens += v(linha);
        EXPECT_EQ(v(1), origens - v(10));
        EXPECT_EQ(v(2), Arrecadado("11", entidade));
        EXPECT_EQ(v(8), Arrecadado("17", entidade));
        EXPECT_EQ(v(21), Arrecadado("24", entidade));
        EXPECT_TRUE(entidade || (v(14).IsPositive() && v(35).IsPositive())) << "the books have rows";
        if (entidade) {
            for (const auto& [linha, colunas] : l)
                soma[linha] += colunas.at(0);
        }
    }
    for (const auto& [linha, colunas] : consolidado) {
        if (!doEquilibrio.contains(linha)) {
            EXPECT_EQ(colunas.at(0), soma[linha]) << linha;
        }
    }
}

// The stored lines of annex 07 by category: forecast, collected, for more, for less.
std::map<QString, std::array<Currency, 4>> PorCategoria(const Table& documento) {
    std::map<QString, std::array<Currency, 4>> linhas;
    for (const Row& linha : documento)
        linhas.emplace(linha.Text("LINHA_CATEGORIA"),
                       std::array{linha.Money("LINHA_VALOR1"), linha.Money("LINHA_VALOR2"), linha.Money("LINHA_VALOR3"),
                                  linha.Money("LINHA_VALOR4")});
    return linhas;
}

TEST_F(ReceitasDoBalanco, Anexo07DistribuiAReceitaPelasLinhasDoTribunalEConfereComOAnexo02) {
    Linhas consolidado;
    Linhas somaDasEntidades;
    const QStringList entidades = Lines("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA");
    for (const QString& entidade : QStringList{"0000"} + entidades) {
        const QString codigo = entidade.rightJustified(4, u'0');
        std::map<int, Linhas> anexos = Gera(codigo == "0000" ? std::nullopt : std::optional(codigo), {"02", "07"});
        EXPECT_TRUE(messages.Shown().filter("não encontrada").isEmpty()) << messages.Shown().join('\n').toStdString();
        const Linhas& anexo02 = anexos[2];
        const Linhas& anexo07 = anexos[7];
        const auto l02 = [&](int linha) { return anexo02.at(linha).at(0); };
        const auto categorias = PorCategoria(
            LOAD_XML_DB(Dm().Conexao(), "BG_XML_07_" + codigo + ".XML").value_or(Table({{"LINHA_CATEGORIA"}})));
        const auto c2 = [&](const char* categoria) { return categorias.at(categoria)[1]; };
        if (anexo07.empty()) {
            // Not in the list of its kind of entity, which then collects nothing.
            EXPECT_EQ(Arrecadado("", entidade.toInt()), Currency()) << codigo.toStdString();
            continue;
        }
        ASSERT_TRUE(anexo07.contains(3490)) << codigo.toStdString();
        EXPECT_EQ(anexo07.at(3490)[1], l02(14) + l02(25)) << codigo.toStdString();
        int linha02 = 2;
        for (const char* categoria :
             {"11000000", "12000000", "13000000", "14000000", "15000000", "16000000", "17000000", "19000000"})
            EXPECT_EQ(categorias.contains(categoria) ? c2(categoria) : Currency(), l02(linha02++)) << categoria;
        EXPECT_EQ(c2("900000000"), l02(10));
        linha02 = 18;
        for (const char* categoria : {"21000000", "22000000", "23000000", "24000000", "25000000"})
            EXPECT_EQ(categorias.contains(categoria) ? c2(categoria) : Currency(), l02(linha02++)) << categoria;
        for (const auto& [numero, colunas] : anexo07) {
            ASSERT_EQ(colunas.size(), 4U);
            EXPECT_EQ(colunas[1] - colunas[0], colunas[2] - colunas[3]) << numero;
            EXPECT_FALSE(colunas[2].IsNegative() || colunas[3].IsNegative()) << numero;
        }
        // A category is the sum of those under it.
        for (const auto& [categoria, colunas] : categorias) {
            if (categoria.size() != 8 || !categoria.endsWith("0000000") || categoria.startsWith('9'))
                continue;
            std::array<Currency, 2> filhas;
            for (const auto& [outra, valores] : categorias)
                if (outra.size() == 8 && outra[0] == categoria[0] && outra[1] != u'0' && outra.mid(2) == "000000")
                    filhas = {filhas[0] + valores[0], filhas[1] + valores[1]};
            EXPECT_EQ(colunas[0], filhas[0]) << categoria.toStdString();
            EXPECT_EQ(colunas[1], filhas[1]) << categoria.toStdString();
        }
        for (const auto& [numero, colunas] : anexo07) {
            auto& soma = (codigo == "0000" ? consolidado : somaDasEntidades)[numero];
            soma.resize(2);
            soma = {soma[0] + colunas[0], soma[1] + colunas[1]};
        }
        if (codigo == "0000") {
            ASSERT_TRUE(l02(14).IsPositive());
            ASSERT_TRUE(c2("900000000").IsPositive()) << "the books deduct";
        }
    }
    // The consolidated forecast and collected are the entities' sums.
    EXPECT_EQ(consolidado, somaDasEntidades);
}

TEST_F(ReceitasDoBalanco, Anexo07SemModeloOuComModeloDanificadoGuardaODocumentoAnterior) {
    Gera(std::nullopt, {"07"});
    const Table anterior = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_07_0000.XML");
    const DefinicaoDoAnexo& anexo = *AnexoPorNumero(Anexos(), u"07");
    ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), std::nullopt);
    QStringList memo;
    Execucao execucao(Dm(), progress, chaves, memo);
    const QString modelo = Dm().Config().Arquivo(Pasta::Tabelas, "BalancoGeralReceitas2020_v1.xml");
    const QByteArray conteudo = ReadWholeFile(modelo);

    WriteFileSafely(modelo, "<DATAPACKET><METADATA>");
    EXPECT_FALSE(anexo.ganchos.calcula(execucao, "BG_XML_07_0000.XML"));
    EXPECT_THAT(messages.Shown(MessageKind::Error).value(0).toStdString(),
                testing::StartsWith("Ocorreu um problema no procedimento Cria_Xml07.\n"));
    EXPECT_EQ(LOAD_XML_DB(Dm().Conexao(), "BG_XML_07_0000.XML")->RowCount(), anterior.RowCount());

    QFile::remove(modelo);
    EXPECT_FALSE(anexo.ganchos.calcula(execucao, "BG_XML_07_0000.XML"));
    EXPECT_THAT(messages.Shown(MessageKind::Information).value(0).toStdString(),
                testing::StartsWith("O arquivo \"BalancoGeralReceitas2020_v1\" não foi encontrado. Atualize os "
                                    "arquivos auxiliares ("));
    const Table mantido = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_07_0000.XML");
    ASSERT_EQ(mantido.RowCount(), anterior.RowCount());
    for (int linha = 0; linha < mantido.RowCount(); ++linha)
        EXPECT_EQ(mantido[linha], anterior[linha]);
    WriteFileSafely(modelo, conteudo);
}

TEST_F(ReceitasDoBalanco, Anexo07AvisaDoCodigoSemLinhaNoModeloESegue) {
    // A level of a collected code that the court's model does not have.
    const QString codre = Scalar("SELECT FIRST 1 F.CODRE FROM RECDIS F JOIN RECEIT R ON R.FICHA = F.FICHA "
                                 "WHERE F.CODRE STARTING WITH '11' ORDER BY F.CODRE")
                              .Text();
    Execute("UPDATE RECTAB SET COD_TCE = '1199.99.9.9.99' WHERE CODRE = :c", {{"c", codre}});
    Gera(std::nullopt, {"07"});
    const QStringList avisos = messages.Shown(MessageKind::Information);
    ASSERT_FALSE(avisos.isEmpty());
    for (const QString& aviso : avisos)
        EXPECT_TRUE(aviso.startsWith("BG_XML_07_0000.XML - Atenção! Categoria de Receita: 1199"))
            << aviso.toStdString();
    EXPECT_TRUE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_07_0000.XML"));
}

TEST_F(ReceitasDoBalanco, Anexo02DaAsReceitasIntraorcamentariasUmaVezComOCodigoInteiro) {
    Execute("DELETE FROM RECTAB WHERE CODRE STARTING WITH '7'");
    Gera(std::nullopt, {"02"});
    Gera(std::nullopt, {"02"});
    const QStringList origens =
        Lines("SELECT '7' || SUBSTRING(CODRE FROM 2) FROM RECTAB WHERE CODRE STARTING WITH '1' AND NIVEL IN (1, 2) "
              "ORDER BY 1");
    ASSERT_FALSE(origens.isEmpty());
    EXPECT_EQ(Lines("SELECT CODRE FROM RECTAB WHERE CODRE STARTING WITH '7' ORDER BY 1"), origens);
    EXPECT_THAT(origens, testing::Contains("7100.00.0.0.00"));
}

TEST_F(ReceitasDoBalanco, OsChecksDosAnexos02E07LeemALinhaCertaEApontamOQueNaoFecha) {
    Gera(std::nullopt, {"02", "07"});
    ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), std::nullopt);
    QStringList memo;
    Execucao execucao(Dm(), progress, chaves, memo);
    // The computed catalogue satisfies every rule of the court's numbering; annex 11 is not stored.
    EXPECT_TRUE(BG_XML_02_Validar(execucao, "BG_XML_02_0000.XML", "BG_XML_11_0000.XML"))
        << memo.join('\n').toStdString();

    Table anexo02 = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_02_0000.XML");
    const Currency receitaCorrente = anexo02.Find({{"LINHA_NUMERO", 14}})->Money("LINHA_VALOR");
    anexo02.Find({{"LINHA_NUMERO", 26}})->Set("LINHA_VALOR", Currency::FromCents(100)); // The capital deficit.
    SAVE_XML_DB(Dm().Conexao(), anexo02, "BG_XML_02_0000.XML");
    Table anexo11(
        {{"ENTIDADE", FieldType::Integer}, {"LINHA_NUMERO", FieldType::Integer}, {"LINHA_VALOR3", FieldType::Money}});
    anexo11.Append({{"ENTIDADE", 0}, {"LINHA_NUMERO", 1}, {"LINHA_VALOR3", receitaCorrente + Currency::FromCents(1)}});
    SAVE_XML_DB(Dm().Conexao(), anexo11, "BG_XML_11_0000.XML");
    EXPECT_FALSE(BG_XML_02_Validar(execucao, "BG_XML_02_0000.XML", "BG_XML_11_0000.XML"));
    EXPECT_EQ(memo.filter("Chave : @A2L27C1 ").size(), 1);
    EXPECT_EQ(memo.filter(QRegularExpression("^Valor do \"Déficit de Capital\"")).size(), 1);
    EXPECT_EQ(memo.filter("A11C3").size(), 4) << "annex 11 compared on lines 31, 32, 57 and 58";
    EXPECT_EQ(memo.filter("Receitas Correntes\" do resumo").size(), 1);

    memo.clear();
    Table anexo07 = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_07_0000.XML");
    Row& primeira = *anexo07.Find({{"LINHA_NUMERO", 1}});
    const char* diferenca =
        primeira.Money("LINHA_VALOR1") < primeira.Money("LINHA_VALOR2") ? "LINHA_VALOR3" : "LINHA_VALOR4";
    primeira.Set(diferenca, primeira.Money(diferenca) + Currency::FromCents(5));
    SAVE_XML_DB(Dm().Conexao(), anexo07, "BG_XML_07_0000.XML");
    EXPECT_FALSE(BG_XML_07_Validar(execucao, "BG_XML_07_0000.XML"));
    EXPECT_EQ(memo.filter("deve ser diferença da coluna").size(), 1);
    EXPECT_EQ(memo.filter("Validação : $V == (((@A7L1C1").size(), 1) << "line 1 no longer closes";
    EXPECT_EQ(memo.filter("deve ser maior que zero").size(), 3) << "the books' model has no line 1121, 1127, 1130";
}

TEST_F(ReceitasDoBalanco, AsImpressoesDosAnexos02E07FechamComOsAnexos) {
    std::map<int, Linhas> anexos = Gera(std::nullopt, {"02", "07"});
    const auto l02 = [&](int linha) { return anexos[2].at(linha).at(0); };
    ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), std::nullopt);
    QStringList memo;
    Execucao execucao(Dm(), progress, chaves, memo);

    // As the print list calls them.
    ASSERT_EQ(tela::ImprimeDaLista(execucao, tela::Telas(), "BG_XML_07_0000.XML"), std::nullopt);
    ASSERT_FALSE(printed.documents.empty()) << messages.Shown().join('\n').toStdString();
    const std::vector<Currency> total = test::AmountsWith(printed.Last(), "T O T A L  G E R A L");
    // One difference, for more or for less, and the other column blank.
    ASSERT_EQ(total.size(), 3U) << test::BodyLines(printed.Last()).join('\n').toStdString();
    EXPECT_EQ(total[1], l02(14) + l02(25));
    EXPECT_EQ(total[1], anexos[7].at(3490)[1]);
    EXPECT_EQ(total[0], anexos[7].at(3490)[0]);
    EXPECT_EQ(total[2], total[1] < total[0] ? total[0] - total[1] : total[1] - total[0]);

    ASSERT_EQ(tela::ImprimeDaLista(execucao, tela::Telas(), "BG_XML_02_0000.XML"), std::nullopt);
    // Each side's total, the revenue's first: it has more lines.
    std::vector<Currency> lados;
    const QRegularExpression linhaDeTotal("(^|\\|)TOTAL\\|([-\\d.,]+)");
    for (const QString& linha : test::BodyLines(printed.Last()))
        if (const QRegularExpressionMatch achado = linhaDeTotal.match(linha); achado.hasMatch())
            lados.push_back(*ParseMoney(achado.captured(2)));
    ASSERT_EQ(lados.size(), 2U) << test::BodyLines(printed.Last()).join('\n').toStdString();
    EXPECT_EQ(lados[1], l02(16) + l02(27)) << "the revenue with the deficits of its categories";
    EXPECT_EQ(lados[0], l02(43) + l02(53)) << "the expense with the surpluses";
    EXPECT_TRUE(test::Prints(printed.Last(), "SUPERAVIT CORRENTE") || test::Prints(printed.Last(), "DEFICIT CORRENTE"));
}

TEST_F(ReceitasDoBalanco, Anexo10DaFiscalizacaoDaReceitaTomaAPrevisaoDoBimestre) {
    ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), std::nullopt);
    QStringList memo;
    Execucao execucao(Dm(), progress, chaves, memo);
    const int ano = chaves.exercicio;
    const Anexo10 anexo =
        CarregaAnexo10(execucao, {.fiscalizacaoReceitaMS = true, .inicio = QDate(ano, 3, 1), .fim = QDate(ano, 4, 30)});
    ASSERT_FALSE(anexo.linhas.empty());
    const auto linha = [&](const QString& codigo) {
        return std::ranges::find(anexo.linhas, codigo, &LinhaDoAnexo10::codigo);
    };
    // The bimester's forecast of every code under 1, and what was collected in it.
    const Currency prevista = Scalar("SELECT SUM(VMARCO + VABRIL) FROM PREREC WHERE CODRE STARTING WITH '1'").Money();
    ASSERT_NE(linha("1000.00.0.0.00"), anexo.linhas.end());
    EXPECT_EQ(linha("1000.00.0.0.00")->orcada, prevista);
    EXPECT_EQ(linha("1000.00.0.0.00")->arrecadada,
              Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS F ON F.FICHA = R.FICHA WHERE F.EXTRA = 'N' "
                     "AND F.CODRE STARTING WITH '1' AND R.DTLAN BETWEEN :i AND :f",
                     {{"i", QDate(ano, 3, 1)}, {"f", QDate(ano, 4, 30)}})
                  .Money());
    for (const LinhaDoAnexo10& l : anexo.linhas) {
        EXPECT_FALSE(l.orcada.IsZero() && l.arrecadada.IsZero()) << l.codigo.toStdString();
        EXPECT_EQ(l.arrecadada - l.orcada, l.difMais - l.difMenos) << l.codigo.toStdString();
    }
    EXPECT_TRUE(std::ranges::is_sorted(anexo.linhas, {}, &LinhaDoAnexo10::codigo));
    const auto deducao = linha("90000.00.0.0.00");
    EXPECT_TRUE(deducao == anexo.linhas.end() || deducao->deducao);
}

TEST_F(ReceitasDoBalanco, Anexo10NaPrevisaoAtualizadaSomaAsFichasDoOrcamento) {
    ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), QString("0001"));
    QStringList memo;
    Execucao execucao(Dm(), progress, chaves, memo);
    const Anexo10 anexo = CarregaAnexo10(execucao, {.atualizada = true});
    const db::Parameters periodo{{"i", chaves.DataInicial()}, {"f", chaves.DataFinal()}, {"e", 1}};
    EXPECT_EQ(anexo.soma1, Scalar("SELECT SUM(A.ORCADA_ATUAL) FROM RECEITA_NIVEL(:i, :f) A JOIN RECDIS ON "
                                  "RECDIS.FICHA = A.FICHA WHERE RECDIS.EXTRA = 'N' AND A.NOME1 IS NOT NULL "
                                  "AND RECDIS.EMPRESA = :e",
                                  periodo)
                               .Money());
    EXPECT_EQ(anexo.soma2, Scalar("SELECT SUM(A.ATUAL) FROM RECEITA_NIVEL(:i, :f) A JOIN RECDIS ON "
                                  "RECDIS.FICHA = A.FICHA WHERE RECDIS.EXTRA = 'N' AND A.NOME1 IS NOT NULL "
                                  "AND RECDIS.EMPRESA = :e",
                                  periodo)
                               .Money());
    EXPECT_EQ(anexo.soma2 - anexo.soma1, anexo.soma3 - anexo.soma4);
    EXPECT_TRUE(anexo.soma3.IsZero() || anexo.soma4.IsZero());
}

TEST_F(ReceitasDoBalanco, Anexo02NomeiaALinha2PeloExercicio) {
    for (const auto& [exercicio, texto] :
         {std::pair{2019, "RECEITA TRIBUTARIA"}, std::pair{2020, "Impostos  Taxas e Contribuicoes de Melhoria"}}) {
        ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), std::nullopt);
        chaves.exercicio = exercicio;
        QStringList memo;
        Execucao execucao(Dm(), progress, chaves, memo);
        ASSERT_TRUE(AnexoPorNumero(Anexos(), u"02")->ganchos.calcula(execucao, "BG_XML_02_0000.XML"));
        const Table guardado = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_02_0000.XML");
        EXPECT_EQ(guardado.Find({{"LINHA_NUMERO", 2}})->Text("LINHA_DESCRICAO"), texto);
        EXPECT_EQ(guardado.Find({{"LINHA_NUMERO", 10}})->Text("LINHA_DESCRICAO"), "(-) DEDUCOES DA RECEITA CORRENTE");
        EXPECT_EQ(guardado.Find({{"LINHA_NUMERO", 26}})->Text("LINHA_DESCRICAO"), "DEFICIT  DE CAPITAL");
    }
}

} // namespace
} // namespace general_balance
