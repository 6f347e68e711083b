#include "core/document_store.h"
#include "demo/events.h"
#include "general_balance/anexos/restos_a_pagar.h"
#include "general_balance/restos/credor.h"
#include "general_balance/restos/filtro.h"
#include "general_balance/restos/linhas_de_restos.h"
#include "general_balance/restos/relacao_de_restos.h"
#include "statements/floating_debt/divida_flutuante.h"
#include "tests/statements/ledger/livros.h"
#include "tests/support/pages.h"
#include "tests/support/suite.h"

namespace general_balance {
namespace {

using test::Campos;
using test::Day;
using testing::ElementsAre;

const QString kInscritos = "BG_XML_22_0000.XML";
const QString kPagos = "BG_XML_20_0000.XML";
const QString kDoExercicio = "BG_XML_22_0001.XML";

ChavesDoBalanco Chaves(const QString& entidade) {
    ChavesDoBalanco chaves;
    chaves.exercicio = demo::kOpenYear;
    chaves.entidadePadrao = entidade;
    chaves.tipoBalanco = entidade == u"0000" ? TipoBalanco::Consolidado : TipoBalanco::Isolado;
    return chaves;
}

Currency Soma(const Table& tabela, const QString& campo, const Table::Predicate& filtro = {}) {
    Currency soma;
    for (const Row& linha : tabela) {
        if (!filtro || filtro(linha))
            soma += linha.Money(campo);
    }
    return soma;
}

Table Guardado(test::Suite& suite, const QString& arquivo) {
    return LOAD_XML_DB(suite.Db(), arquivo).value();
}

class RestosTest : public test::SmallBooksTest {
protected:
    // Groups 1 and 2 of the floating-debt statement: the processed and the unprocessed commitments, by year.
    Table DividaFlutuante(const QString& entidade) {
        const bool consolidado = entidade == u"0000";
        const statements::Parametros parametros{
            .mes = "Dezembro",
            .data = Day(31, 12),
            .tipoBalanco = consolidado ? statements::TipoBalanco::Consolidado : statements::TipoBalanco::Isolado,
            .empresa = consolidado ? QString() : QString::number(entidade.toInt())};
        return statements::TdmPCASPBALFLUT17N({Dm(), progress}, parametros).Carregar().linhas;
    }

    // Every line is of the entity, numbered from 1 in the order of year and commitment.
    static void EsperaOrdemEEntidade(const Table& linhas, int entidade) {
        std::pair<int, int> anterior;
        for (int indice = 0; indice < linhas.RowCount(); ++indice) {
            const Row& linha = linhas[indice];
            EXPECT_EQ(linha.Int("ENTIDADE"), entidade);
            EXPECT_EQ(linha.Int("LINHA_NUMERO"), indice + 1);
            const std::pair ordem{ParseDate(linha.Text("LINHA_DATAEMISSAO"))->year(), linha.Int("LINHA_EMPENHO")};
            EXPECT_LE(anterior, ordem) << linha.Text("LINHA_NUMERO");
            anterior = ordem;
        }
    }
};

TEST_F(RestosTest, TheYearsInscribedCommitmentsAgreeWithTheFloatingDebt) {
    const db::Condition doExercicio("DESDIS.EXTRA = 'N'");
    for (const QString entidade : {"0000", "0001", "0004"}) {
        SCOPED_TRACE(entidade.toStdString());
        ASSERT_TRUE(Gera_XML_22_23(Dm(), Chaves(entidade), kInscritos, doExercicio, "Anexo 27", 22));
        const Table linhas = Guardado(*this, kInscritos);
        ASSERT_FALSE(linhas.IsEmpty());
        const Table divida = DividaFlutuante(entidade);
        const auto grupo = [](int numero) { return [=](const Row& linha) { return linha.Int("GRUPO") == numero; }; };
        EXPECT_EQ(Soma(linhas, "LINHA_RPNPROC"), Soma(divida, "INSCR", grupo(2)));
        EXPECT_EQ(Soma(linhas, "LINHA_RPPROC"), Soma(divida, "INSCR", grupo(1)));
        for (const Row& linha : linhas) {
            EXPECT_EQ(linha.Money("LINHA_RPTOTAL"), linha.Money("LINHA_RPNPROC") + linha.Money("LINHA_RPPROC"));
            EXPECT_FALSE(linha.Money("LINHA_RPNPROC").IsZero() && linha.Money("LINHA_RPPROC").IsZero());
        }
        EsperaOrdemEEntidade(linhas, entidade.toInt());
    }
    EXPECT_THAT(
        Campos(Guardado(*this, kInscritos).Where([](const Row& linha) { return linha.Int("LINHA_NUMERO") == 1; }),
               {"ANEXO_NUMERO", "ANEXO_DESCRICAO", "ANEXO_TIPO", "GRUPO_NUMERO", "GRUPO_DESCRICAO"}),
        ElementsAre("22|Anexo 27|3|1|Grupo 1"));
}

// The year's inscribed commitments as the floating debt's read of what is left to pay gives them, against the list's
// own query with the year's filter. Planted at the filter's edges: a commitment of the kind 'RD', one whose creditor
// is missing and one of the next entity's; the books' carried commitments are on 'S' sheets.
TEST_F(RestosTest, TheYearsInscribedFromTheSharedReadAreThoseOfTheirFilter) {
    const auto primeiro = [&](int empresa, int vez) {
        return Scalar(R"(
            SELECT A.PKEMP FROM CALCULA_APAGAR(:fim) A JOIN DESPES D ON D.PKEMP = A.PKEMP
            JOIN DESDIS F ON F.FICHA = D.FICHA
            WHERE F.EXTRA = 'N' AND F.EMPRESA = :empresa ORDER BY A.PKEMP ROWS :vez TO :vez)",
                      {{"fim", Day(31, 12)}, {"empresa", empresa}, {"vez", vez}})
            .Int();
    };
    Execute("UPDATE DESPES SET TPEM = 'RD' WHERE PKEMP = :pkemp", {{"pkemp", primeiro(1, 1)}});
    Execute("UPDATE DESPES SET CODIF = -1 WHERE PKEMP = :pkemp", {{"pkemp", primeiro(1, 2)}});
    Execute("UPDATE DESPES SET TPEM = 'RD' WHERE PKEMP = :pkemp", {{"pkemp", primeiro(2, 1)}});
    const db::Condition doExercicio = CondicaoDoBalanco(kInscritosNoExercicio, Chaves("0000"));
    for (const QString entidade : {"0000", "0001", "0002"}) {
        SCOPED_TRACE(entidade.toStdString());
        LeiturasDeRestos lidas;
        ASSERT_TRUE(Gera_XML_22_23(Dm(), Chaves(entidade), kInscritos, doExercicio, "Anexo 27", 22));
        const Table pelaConsulta = Guardado(*this, kInscritos);
        ASSERT_TRUE(Gera_XML_22_23(Dm(), Chaves(entidade), kInscritos, SelecaoDeRestos::InscritosNoExercicio(),
                                   "Anexo 27", 22, &lidas));
        const Table compartilhado = Guardado(*this, kInscritos);
        ASSERT_GT(pelaConsulta.RowCount(), 0);
        const QStringList campos = [&] {
            QStringList nomes;
            for (const Field& campo : pelaConsulta.Fields())
                nomes << campo.name;
            return nomes;
        }();
        EXPECT_EQ(Campos(compartilhado, campos), Campos(pelaConsulta, campos));
    }
    EXPECT_FALSE(
        Gera_XML_22_23(Dm(), Chaves("1a"), kInscritos, SelecaoDeRestos::InscritosNoExercicio(), "Anexo 27", 22));
    EXPECT_EQ(messages.Shown().back(), "Ocorreu um problema no procedimento Gera_XML_22_23.\n"
                                       "O código de entidade '1a' não é um número.");
}

TEST_F(RestosTest, TheCarriedCommitmentsPaidAgreeWithTheFloatingDebt) {
    const db::Condition restos("DESDIS.BALCO LIKE '3211%'");
    for (const QString entidade : {"0000", "0001"}) {
        SCOPED_TRACE(entidade.toStdString());
        ASSERT_TRUE(Gera_XML_20_24(Dm(), Chaves(entidade), kPagos, restos, "Anexo 25", 20));
        const Table linhas = Guardado(*this, kPagos);
        ASSERT_FALSE(linhas.IsEmpty());
        const Table divida = DividaFlutuante(entidade);
        EXPECT_EQ(Soma(linhas, "LINHA_RPTOTAL"), Soma(divida, "PAGO", [](const Row& linha) {
                      return linha.Int("GRUPO") <= 2 && linha.Int("EXERCICIO") < demo::kOpenYear;
                  }));
        EsperaOrdemEEntidade(linhas, entidade.toInt());
    }
}

TEST_F(RestosTest, AConsolidatedListHoldsEveryEntityUnderEntityZero) {
    ASSERT_TRUE(Gera_XML_22_23(Dm(), Chaves("0000"), kInscritos, {}, "Anexo 27", 22));
    const Table linhas = Guardado(*this, kInscritos);
    QSet<QString> unidades;
    for (const Row& linha : linhas)
        unidades.insert(linha.Text("LINHA_UNIDADEORC"));
    EXPECT_EQ(unidades.size(), Scalar(R"(
        SELECT COUNT(DISTINCT T.CODLO_TCE) FROM CALCULA_APAGAR(:fim) A
        JOIN DESPES E ON E.PKEMP = A.PKEMP JOIN DESDIS F ON F.FICHA = E.FICHA
        JOIN TABEMPRESA T ON T.EMPRESA = F.EMPRESA)",
                                      {{"fim", Day(31, 12)}})
                                   .Int());
    EXPECT_GT(unidades.size(), 1);

    ImprimeRelacaoDeRestos(Dm(), Chaves("0000"), linhas, RelacaoDeRestos::Inscritos);
    EXPECT_EQ(test::BodyLines(printed.Last()).filter("Total da unidade").size(), unidades.size());
    EXPECT_EQ(test::AmountsWith(printed.Last(), "T O T A L").back(), Soma(linhas, "LINHA_RPTOTAL"));
}

// Money as DOUBLE PRECISION, codes as padded CHAR and no index but the keys give the same lines.
TEST(RestosEmOutroEsquema, GiveTheSameLines) {
    const auto linhas = [](test::Books books) {
        test::Suite suite(books);
        std::map<QString, QStringList> documentos;
        EXPECT_TRUE(Gera_XML_22_23(suite.Dm(), Chaves("0000"), kInscritos, db::Condition("DESDIS.EXTRA = 'N'"),
                                   "Anexo 27", 22));
        EXPECT_TRUE(Gera_XML_20_24(suite.Dm(), Chaves("0001"), kPagos, db::Condition("DESDIS.BALCO LIKE '3211%'"),
                                   "Anexo 25", 20));
        EXPECT_TRUE(Gera_XML_22_23(suite.Dm(), Chaves("0001"), kDoExercicio, SelecaoDeRestos::InscritosNoExercicio(),
                                   "Anexo 27", 22));
        for (const QString& arquivo : {kInscritos, kPagos, kDoExercicio}) {
            const Table tabela = Guardado(suite, arquivo);
            QStringList campos;
            for (const Field& campo : tabela.Fields())
                campos << campo.name;
            documentos[arquivo] = Campos(tabela, campos);
        }
        return documentos;
    };
    const auto inferido = linhas(test::Books::Small);
    EXPECT_EQ(linhas(test::Books::SmallCoarse), inferido);
    EXPECT_FALSE(inferido.at(kPagos).isEmpty());
    EXPECT_FALSE(inferido.at(kDoExercicio).isEmpty());
}

// Three carried commitments of the prefecture: one not processed, paid, annulled and paid again in part; one
// processed, paid in two documents; one whose only payment was annulled.
class PagamentosDeRestosTest : public test::EmptyBooksTest {
protected:
    void SetUp() override {
        demo::Books books(Db());
        const std::vector<demo::RestoAberto> abertos = RestosAbertos(books);
        const auto resto = [&](bool processado, int vez) {
            int encontrados = 0;
            return *std::ranges::find_if(abertos, [&](const demo::RestoAberto& aberto) {
                return aberto.empresa == 1 && aberto.liquidacao.has_value() == processado && aberto.valor > 100_brl &&
                       encontrados++ == vez;
            });
        };
        const demo::RestoAberto naoProcessado = resto(false, 0);
        const demo::RestoAberto processado = resto(true, 0);
        const demo::RestoAberto anulado = resto(false, 1);

        const demo::Liquidacao liquidacao = Liquidar(books, naoProcessado.empenho, Day(2, 3), 80_brl);
        const demo::Pagamento pago =
            Pagar(books, liquidacao,
                  {.data = Day(3, 3), .retencoes = {{books.Extra(1, "218810108"), 8_brl}}, .meio = demo::Meio::Ted});
        AnularPagamento(books, pago, Day(4, 3));
        Pagar(books, liquidacao, {.data = Day(5, 3), .valor = 20_brl, .meio = demo::Meio::Transferencia});

        Pagar(books, *processado.liquidacao, {.data = Day(6, 3), .valor = 10_brl, .meio = demo::Meio::Doc});
        Pagar(books, *processado.liquidacao, {.data = Day(7, 3), .valor = 15_brl, .meio = demo::Meio::Cheque});

        AnularPagamento(books, Pagar(books, Liquidar(books, anulado.empenho, Day(2, 3), 40_brl), {.data = Day(3, 3)}),
                        Day(9, 3));

        empenhos = {naoProcessado.empenho.pkemp, processado.empenho.pkemp, anulado.empenho.pkemp};
        filtro = db::In(db::Sql("DESPES.PKEMP"), empenhos);
        numeros = {QString::number(naoProcessado.empenho.numero), QString::number(processado.empenho.numero)};
    }

    std::vector<int> empenhos;
    db::Condition filtro;
    QStringList numeros;
};

TEST_F(PagamentosDeRestosTest, EachPaymentIsALineOfItsKindAndDocument) {
    Execute("UPDATE RATEIO_PAGAMENTO SET CHEQN = 'DOC 12.345-6' WHERE PKEMP = :empenho AND DTLAN = :dia",
            {{"empenho", empenhos[1]}, {"dia", Day(6, 3)}});
    ASSERT_TRUE(Gera_XML_20_24(Dm(), Chaves("0001"), kPagos, filtro, "Anexo 25", 20));
    const Table linhas = Guardado(*this, kPagos);
    const auto doEmpenho = [&](const QString& numero, const QStringList& campos) {
        return Campos(linhas.Where([&](const Row& linha) { return linha.Text("LINHA_EMPENHO") == numero; }), campos);
    };
    // Paid 72 and 8 withheld, both annulled, then paid 20: the first parcel is above the 20 paid.
    EXPECT_THAT(
        doEmpenho(numeros[0], {"LINHA_RPNPROC", "LINHA_RPPROC", "LINHA_RPTOTAL", "LINHA_TIPODOC", "LINHA_DATADOC"}),
        ElementsAre("||72|3|03/03/2020", "8||8|3|03/03/2020", "-72||-72|3|04/03/2020", "-8||-8|3|04/03/2020",
                    "20||20|2|05/03/2020"));
    EXPECT_EQ(doEmpenho(numeros[0], {"LINHA_NRODOC"})[1], "999999");
    EXPECT_THAT(doEmpenho(numeros[1], {"LINHA_RPNPROC", "LINHA_RPPROC", "LINHA_RPTOTAL", "LINHA_TIPODOC",
                                       "LINHA_NRODOC", "LINHA_DATADOC"})
                    .first(1),
                ElementsAre("|10|10|1|123456|06/03/2020"));
    EXPECT_THAT(doEmpenho(numeros[1], {"LINHA_RPPROC", "LINHA_TIPODOC"}).last(1), ElementsAre("15|99"));
    EXPECT_EQ(linhas.RowCount(), 7); // Nothing of the commitment whose payment was annulled.
    EXPECT_THAT(messages.Shown(), ElementsAre());

    ASSERT_TRUE(Gera_XML_20_24(Dm(), Chaves("0002"), kPagos, filtro, "Anexo 25", 20));
    // No line of entity 2: an empty document, so that the check of the stored documents finds the list was built.
    ASSERT_TRUE(XML_DB_EXISTE(Db(), kPagos));
    EXPECT_TRUE(Guardado(*this, kPagos).IsEmpty());
}

TEST_F(PagamentosDeRestosTest, AFailureTellsTheUserAndKeepsTheEarlierDocument) {
    ASSERT_TRUE(Gera_XML_20_24(Dm(), Chaves("0000"), kPagos, filtro, "Anexo 25", 20));
    ASSERT_TRUE(Gera_XML_22_23(Dm(), Chaves("0000"), kInscritos, filtro, "Anexo 27", 22));
    const QStringList pagos = Campos(Guardado(*this, kPagos), {"LINHA_NUMERO", "LINHA_RPTOTAL"});
    const QStringList inscritos = Campos(Guardado(*this, kInscritos), {"LINHA_NUMERO", "LINHA_RPTOTAL"});
    ASSERT_EQ(pagos.size(), 7);
    ASSERT_FALSE(inscritos.isEmpty());

    const QString credor = Scalar("SELECT CODIF FROM DESPES WHERE PKEMP = :empenho", {{"empenho", empenhos[1]}}).Text();
    Execute("UPDATE DESFOR SET CODTIP = '03', INSMF = '11.222.333/0001-81', NOME = 'Acme' WHERE CODIF = :credor",
            {{"credor", credor}});
    EXPECT_FALSE(Gera_XML_20_24(Dm(), Chaves("0000"), kPagos, filtro, "Anexo 25", 20));
    EXPECT_THAT(messages.Shown(MessageKind::Error),
                ElementsAre("Documento do fornecedor é inválido! Corrija antes de contiunar a geração do XML.\n\n"
                            "Fornecedor: Acme\nDocumento: 11.222.333/0001-81"));

    const db::Condition errado("DESPES.NAO_EXISTE = 1");
    EXPECT_FALSE(Gera_XML_20_24(Dm(), Chaves("0000"), kPagos, errado, "Anexo 25", 20));
    EXPECT_FALSE(Gera_XML_22_23(Dm(), Chaves("0000"), kInscritos, errado, "Anexo 27", 22));
    ASSERT_EQ(messages.Shown(MessageKind::Error).size(), 3);
    EXPECT_TRUE(messages.Shown()[1].startsWith("Ocorreu um problema no procedimento Gera_XML_20_24.\n"));
    EXPECT_TRUE(messages.Shown()[2].startsWith("Ocorreu um problema no procedimento Gera_XML_22_23.\n"));

    EXPECT_FALSE(Gera_XML_22_23(Dm(), Chaves("1a"), kInscritos, filtro, "Anexo 27", 22));
    EXPECT_TRUE(messages.Shown().last().contains("'1a' não é um número")) << messages.Shown().last().toStdString();

    EXPECT_EQ(Campos(Guardado(*this, kPagos), {"LINHA_NUMERO", "LINHA_RPTOTAL"}), pagos);
    EXPECT_EQ(Campos(Guardado(*this, kInscritos), {"LINHA_NUMERO", "LINHA_RPTOTAL"}), inscritos);
}

TEST_F(PagamentosDeRestosTest, PrintsTheListsFromTheStoredLines) {
    ChavesDoBalanco chaves = Chaves("0001");
    chaves.descTipoBalanco = "ISOLADO:PREFEITURA";
    ASSERT_TRUE(Gera_XML_20_24(Dm(), chaves, kPagos, filtro, "Anexo 25 - Restos a Pagar - Pagos", 20));
    const Table pagos = Guardado(*this, kPagos);
    ImprimeRelacaoDeRestos(Dm(), chaves, pagos, RelacaoDeRestos::Pagos);
    EXPECT_TRUE(test::Prints(printed.Last(), "Anexo 25 - Restos a Pagar - Pagos"));
    EXPECT_EQ(test::LineWith(printed.Last(), "Em 2019"), "Em 2019|Em 2020");
    EXPECT_EQ(test::LineWith(printed.Last(), "T O T A L"), "T O T A L|-52,00|25,00|45,00");

    ImprimeRelacaoDeRestos(Dm(), chaves, pagos, RelacaoDeRestos::Pagamentos);
    EXPECT_EQ(test::LineWith(printed.Last(), "T O T A L"), "T O T A L|-52,00|25,00|45,00");
    const QStringList empenhos = test::BodyLines(printed.Last()).filter("Total do empenho");
    ASSERT_EQ(empenhos.size(), 2);
    EXPECT_EQ(empenhos[0], "Total do empenho|0,00|25,00|25,00"); // The processed one, of the earlier number.
    EXPECT_EQ(empenhos[1], "Total do empenho|-52,00|0,00|20,00");
    EXPECT_TRUE(test::Prints(printed.Last(), "Empenho " + numeros[0] + " de "));

    ASSERT_TRUE(Gera_XML_22_23(Dm(), chaves, kInscritos, filtro, "Anexo 27", 22));
    const Table inscritos = Guardado(*this, kInscritos);
    ImprimeRelacaoDeRestos(Dm(), chaves, inscritos, RelacaoDeRestos::Inscritos);
    EXPECT_EQ(test::AmountsWith(printed.Last(), "T O T A L"),
              (std::vector{Soma(inscritos, "LINHA_RPNPROC"), Soma(inscritos, "LINHA_RPPROC"),
                           Soma(inscritos, "LINHA_RPTOTAL")}));
    EXPECT_EQ(test::BodyLines(printed.Last()).filter("Total da unidade").size(), 1);
}

TEST(ValidaCredor, ChecksTheNumberOfItsKind) {
    const struct {
        const char* tipo;
        const char* credor;
        bool valido;
    } casos[] = {
        {"01", "11.222.333/0001-81", true},
        {"01", "11222333000181", true},
        {"01", "11.222.333/0001-82", false},
        {"01", "111.444.777-35", false},
        {"02", "111.444.777-35", true},
        {"02", "111.444.777-36", false},
        {"02", "", false},
        {"03", "11222333000181", false},
        {"", "11222333000181", false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ValidaCredor(caso.tipo, caso.credor), caso.valido) << caso.tipo << " " << caso.credor;
}

using MontaFiltroBal = test::SmallBooksTest;

TEST_F(MontaFiltroBal, ConditionsTheCallersColumns) {
    const auto conta = [&](const db::Condition& filtro) {
        return Scalar("SELECT COUNT(*) FROM DESPES JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA WHERE :filtro",
                      {{"filtro", filtro}})
            .Int();
    };
    const QDate junho = Day(30, 6);
    // Commitments of entity 1 on the last day and on the day after.
    const QStringList empenhos = Lines("SELECT FIRST 2 E.PKEMP FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA "
                                       "WHERE F.EMPRESA = 1 AND E.DATAE > '2020-07-01' ORDER BY E.PKEMP");
    ASSERT_EQ(empenhos.size(), 2);
    for (const int i : {0, 1})
        Execute("UPDATE DESPES SET DATAE = :dia WHERE PKEMP = :pkemp",
                {{"dia", junho.addDays(i)}, {"pkemp", empenhos[i].toInt()}});
    EXPECT_TRUE(MONTA_FILTRO_BAL("", "", Chaves("0001"), junho).IsAlways());
    EXPECT_TRUE(MONTA_FILTRO_BAL("DESDIS.EMPRESA", "", Chaves("0000"), junho).IsAlways());
    EXPECT_EQ(conta(MONTA_FILTRO_BAL("DESDIS.EMPRESA", "", Chaves("0001"), junho)),
              Scalar("SELECT COUNT(*) FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA WHERE F.EMPRESA = 1").Int());
    const int ate30DeJunho = conta(MONTA_FILTRO_BAL("DESDIS.EMPRESA", "DESPES.DATAE", Chaves("0001"), junho));
    EXPECT_EQ(ate30DeJunho, Scalar("SELECT COUNT(*) FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA "
                                   "WHERE F.EMPRESA = 1 AND E.DATAE <= '2020-06-30'")
                                .Int());
    EXPECT_GT(ate30DeJunho, 0);
    EXPECT_EQ(conta(MONTA_FILTRO_BAL("", "DESPES.DATAE", Chaves("0000"), junho)),
              Scalar("SELECT COUNT(*) FROM DESPES WHERE DATAE <= '2020-06-30'").Int());
}

} // namespace
} // namespace general_balance
