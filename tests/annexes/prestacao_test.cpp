#include "annexes/despacho.h"
#include "annexes/frame/moldura.h"
#include "annexes/prestacao/balancete_financeiro.h"
#include "annexes/prestacao/subanexos.h"
#include "demo/events.h"
#include "platform/files/ini_file.h"
#include "platform/values/number_text.h"
#include "tests/annexes/support.h"
#include "tests/support/pages.h"

#include <set>

namespace annexes {
namespace {

using namespace annexes::test;
using testing::ElementsAre;

class SemSelecao : public Selecionador {
public:
    std::optional<Selecao> Seleciona(const QString&, const Contexto&) override { return {}; }
};

class Subanexos : public ::test::SmallBooksTest {
protected:
    Escolhas Do(int item, int mes, int empresa = 0) {
        Escolhas escolhas = EscolhasDoMes(mes, empresa);
        escolhas.aba = Aba::Anexos;
        escolhas.item = item;
        return escolhas;
    }
    Escolhas DoGrupo(int item, int mes, const QString& grupo) {
        Escolhas escolhas = Do(item, mes);
        escolhas.escopo = Escopo::Grupo;
        escolhas.grupo = grupo;
        return escolhas;
    }
    // Prints through the dispatch as the print button does, and gives the pages.
    const report::Document& Imprime(const Escolhas& escolhas) {
        SemSelecao nenhuma;
        const size_t antes = printed.documents.size();
        annexes::Imprime(Dm(), escolhas, nenhuma);
        EXPECT_EQ(printed.documents.size(), antes + 1);
        return printed.Last();
    }
    Table Carrega(const Escolhas& escolhas, Subanexo subanexo) {
        return CarregaSubanexo(Dm(), ContextoDe(Dm(), escolhas), subanexo);
    }
    std::vector<int> Entidades() {
        std::vector<int> entidades;
        for (const QString& linha : Lines("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA"))
            entidades.push_back(linha.toInt());
        return entidades;
    }
};

// Every responsible prints, inactive ones too; a blank RG or start date leaves its line empty, a typed text with
// quotes and "&" prints as typed, and so does a CPF kept as bare digits.
TEST_F(Subanexos, TheResponsiblesCardsPrintEveryResponsibleOfTheEntity) {
    Execute(
        "INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, NOME, CARGO, RG, CPF, ENDERECO, NUMERO, BAIRRO, MUNICIPIO, "
        "ESTADO, DDDFONE, FONE, ATIVO) VALUES (2, 9001, 'ZÉLIA D''ÁVILA & FILHOS', 'Tesoureira \"interina\"', '  ', "
        "'11144477735', 'Rua das Flores', '', 'Centro', 'Serra do Ipê', 'MS', '67', '33214455', 'N')");
    const report::Document& cartoes = Imprime(Do(0, 3, 2));
    EXPECT_EQ(::test::LineWith(cartoes, "ZÉLIA"), "NOME:|ZÉLIA D'ÁVILA & FILHOS");
    EXPECT_EQ(::test::LineWith(cartoes, "11144477735"), "CPF:|11144477735");
    EXPECT_TRUE(::test::Prints(cartoes, "Tesoureira \"interina\""));
    EXPECT_TRUE(::test::Prints(cartoes, "Rua das Flores,  - Bairro: Centro - Cidade/UF: Serra do Ipê/MS"));
    EXPECT_TRUE(::test::Prints(cartoes, "33214455"));
    EXPECT_FALSE(::test::Prints(cartoes, "6733214455"));
    EXPECT_TRUE(::test::Prints(cartoes, "TCE MS - SUBANEXO I - CADASTRO DOS RESPONSÁVEIS"));
    EXPECT_TRUE(::test::Prints(cartoes, "MÊS/ANO: MARÇO DE 2020"));

    int nomes = 0;
    for (const QString& linha : ::test::BodyLines(cartoes))
        nomes += linha.startsWith("NOME:|") ? 1 : 0;
    EXPECT_EQ(Value(nomes), Scalar("SELECT COUNT(*) FROM RESPONSAVEIS WHERE EMPRESA = 2"));

    const Table todos = Carrega(Do(0, 3), Subanexo::I);
    EXPECT_EQ(Value(todos.RowCount()), Scalar("SELECT COUNT(*) FROM RESPONSAVEIS"));
    for (const Row& linha : todos) {
        if (linha.Text("NOME").startsWith("ZÉLIA")) {
            EXPECT_EQ(linha.Text("LINHA_RG"), "");
            EXPECT_EQ(linha.Text("LINHA_MANDATO"), "");
        } else {
            EXPECT_TRUE(linha.Text("LINHA_MANDATO").startsWith("De ")) << linha.Text("NOME").toStdString();
        }
    }
}

TEST_F(Subanexos, AnEntityWithoutResponsiblesIsToldSoAndNothingPrints) {
    Execute("DELETE FROM RESPONSAVEIS WHERE EMPRESA = 5");
    SemSelecao nenhuma;
    annexes::Imprime(Dm(), Do(0, 3, 5), nenhuma);
    EXPECT_TRUE(printed.documents.empty());
    EXPECT_THAT(messages.Shown(), ElementsAre(MensagemSemInformacao()));
}

// Transfers granted are the month's payments on the 3237 sheets; those received, the receipts that name their origin.
// Those of the month's first and last days are the month's; those of the days around it are not.
TEST_F(Subanexos, TransfersAddUpToThePaymentsAndReceiptsOfTheMonth) {
    const Currency concedidosAntes = Soma(Carrega(Do(3, 3, 1), Subanexo::IV), "VAPAG");
    const Currency recebidosAntes = Soma(Carrega(Do(4, 3, 2), Subanexo::V), "VALOR");
    demo::Books books(Db());
    for (const auto& [dia, valor] : {std::pair{::test::Day(29, 2), 1_brl},
                                     {::test::Day(1, 3), 10_brl},
                                     {::test::Day(31, 3), 100_brl},
                                     {::test::Day(1, 4), 1000_brl}})
        demo::Repassar(books, dia, books.Banco(1, "100000"), books.Banco(2, "100000"), valor);
    EXPECT_EQ(Soma(Carrega(Do(3, 3, 1), Subanexo::IV), "VAPAG"), concedidosAntes + 110_brl);
    EXPECT_EQ(Soma(Carrega(Do(4, 3, 2), Subanexo::V), "VALOR"), recebidosAntes + 110_brl);
    const QString pagos = "SELECT SUM(X.VAPAG) FROM VIEWVAPAG X JOIN DESDIS B ON B.FICHA = X.FICHA "
                          "WHERE B.BALCO STARTING '3237' AND B.EXTRA = 'S' AND X.DTPAG BETWEEN :a AND :b";
    const QString recebidos = "SELECT SUM(A.VAREC) FROM RECEIT A JOIN RECDIS B ON B.FICHA = A.FICHA "
                              "WHERE B.BALCO STARTING '3237' AND B.EXTRA = 'S' AND A.TRANSFENTIDADE IS NOT NULL "
                              "AND A.DTLAN BETWEEN :a AND :b";
    int meses = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        const db::Parameters periodo{{"a", QDate(2020, mes, 1)}, {"b", QDate(2020, mes, 1).addMonths(1).addDays(-1)}};
        const Table concedidos = Carrega(Do(3, mes), Subanexo::IV);
        const Table recebidas = Carrega(Do(4, mes), Subanexo::V);
        EXPECT_EQ(Value(Soma(concedidos, "VAPAG")),
                  Scalar("SELECT COALESCE((" + pagos + "), 0) FROM RDB$DATABASE", periodo));
        EXPECT_EQ(Value(Soma(recebidas, "VALOR")),
                  Scalar("SELECT COALESCE((" + recebidos + "), 0) FROM RDB$DATABASE", periodo));
        meses += concedidos.IsEmpty() ? 0 : 1;
    }
    EXPECT_GT(meses, 0);

    const report::Document& impresso = Imprime(Do(3, 3));
    EXPECT_EQ(::test::AmountsWith(impresso, "Total:").back(), Soma(Carrega(Do(3, 3), Subanexo::IV), "VAPAG"));
    Imprime(Do(4, 3));
}

// Consolidated is the sum over the entities; a group the sum of its members, a group of one too.
TEST_F(Subanexos, ConsolidatedAndGroupsAreTheSumsOfTheirEntities) {
    Execute("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (9, 'PREVIDÊNCIA')");
    Execute("INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (9, 3)");
    const std::vector<std::pair<Subanexo, const char*>> totais = {
        {Subanexo::IV, "VAPAG"}, {Subanexo::V, "VALOR"}, {Subanexo::VI, "SALDO_FINAL"}, {Subanexo::VI, "RETENCOES"}};
    for (const auto& [subanexo, campo] : totais) {
        Currency entidades;
        std::map<int, Currency> porEntidade;
        for (int empresa : Entidades()) {
            porEntidade[empresa] = Soma(Carrega(Do(0, 3, empresa), subanexo), campo);
            entidades += porEntidade[empresa];
        }
        EXPECT_EQ(Soma(Carrega(Do(0, 3), subanexo), campo), entidades) << campo;
        EXPECT_EQ(Soma(Carrega(DoGrupo(0, 3, "1"), subanexo), campo), porEntidade[1] + porEntidade[4] + porEntidade[5])
            << campo;
        EXPECT_EQ(Soma(Carrega(DoGrupo(0, 3, "9"), subanexo), campo), porEntidade[3]) << campo;
    }
}

// A group prints under the client's own name with the group's at the right of the period line; one entity under its
// own name, and no group's.
TEST_F(Subanexos, TheHeaderNamesTheClientAndTheGroupOrTheEntity) {
    const QString cliente = Scalar("SELECT CLNT1 FROM CADCLI").Text().trimmed();
    const QString grupo = Scalar("SELECT DESCRICAO FROM TABEMPGRUPO WHERE GRUPO = 1").Text().trimmed();
    const QString entidade = Scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1").Text().trimmed();
    ASSERT_FALSE(cliente.isEmpty() || grupo.isEmpty() || entidade.isEmpty());
    const QStringList doGrupo =
        ::test::PageLines(Imprime(DoGrupo(5, 12, "1")).pages.front(), report::Strip::Role::PageHeader);
    ASSERT_GE(doGrupo.size(), 3);
    EXPECT_EQ(doGrupo[1], cliente);
    EXPECT_EQ(doGrupo[2], "MÊS/ANO: DEZEMBRO DE 2020|" + grupo);
    const QStringList daEntidade =
        ::test::PageLines(Imprime(Do(5, 1, 1)).pages.front(), report::Strip::Role::PageHeader);
    ASSERT_GE(daEntidade.size(), 3);
    EXPECT_TRUE(daEntidade[1].startsWith(entidade)) << daEntidade[1].toStdString();
    EXPECT_EQ(daEntidade[2], "MÊS/ANO: JANEIRO DE 2020");
}

// A month's closing balances are the next month's opening ones, and each closing balance is the opening one plus the
// retentions less the payments.
TEST_F(Subanexos, ExtraBudgetBalancesCarryFromMonthToMonth) {
    for (int empresa : {0, 1}) {
        for (int mes = 1; mes < 12; ++mes) {
            const Table este = Carrega(Do(5, mes, empresa), Subanexo::VI);
            const Table seguinte = Carrega(Do(5, mes + 1, empresa), Subanexo::VI);
            ASSERT_FALSE(este.IsEmpty());
            std::map<QString, Currency> finais;
            for (const Row& linha : este) {
                finais[linha.Text("IDENTIFICACAO")] = linha.Money("SALDO_FINAL");
                EXPECT_EQ(linha.Money("SALDO_FINAL"),
                          linha.Money("SALDO_INICIAL") + linha.Money("RETENCOES") - linha.Money("RECOLHIMENTOS"));
            }
            for (const Row& linha : seguinte)
                EXPECT_EQ(linha.Money("SALDO_INICIAL"), finais[linha.Text("IDENTIFICACAO")])
                    << mes << " " << linha.Text("IDENTIFICACAO").toStdString();
        }
    }
    const Table marco = Carrega(Do(5, 3, 1), Subanexo::VI);
    EXPECT_EQ(Value(Soma(marco, "RETENCOES")),
              Scalar("SELECT SUM(CREDI) FROM RAZAO_EXTRA(NULL, '323%', '2020-03-01', '2020-03-31') WHERE EMPRESA = 1"));
    const report::Document& impresso = Imprime(Do(5, 3, 1));
    EXPECT_EQ(::test::AmountsWith(impresso, "Total:"),
              (std::vector<Currency>{Soma(marco, "SALDO_INICIAL"), Soma(marco, "RETENCOES"),
                                     Soma(marco, "RECOLHIMENTOS"), Soma(marco, "SALDO_FINAL")}));
    // An account whose retentions and payments differ prints each under its own heading.
    const auto conta = std::ranges::find_if(
        marco, [](const Row& linha) { return linha.Money("RETENCOES") != linha.Money("RECOLHIMENTOS"); });
    ASSERT_NE(conta, marco.end());
    EXPECT_EQ(::test::AmountsWith(impresso, conta->Text("IDENTIFICACAO")),
              (std::vector{conta->Money("SALDO_INICIAL"), conta->Money("RETENCOES"), conta->Money("RECOLHIMENTOS"),
                           conta->Money("SALDO_FINAL")}));
}

// Two payments of one advance, on the month's first and last days, make two rows; that of the day after is April's.
// Each deadline is the period's last day.
TEST_F(Subanexos, AdvancesListEachPaymentOfTheMonthWithItsDeadline) {
    demo::Books books(Db());
    const demo::Empenho adiantamento = demo::Empenhar(books, {.data = ::test::Day(1, 3),
                                                              .ficha = books.Despesa(1, "3.3.90.39"),
                                                              .valor = 170_brl,
                                                              .tipo = demo::TipoDeEmpenho::Adiantamento});
    const demo::Liquidacao liquidacao = demo::Liquidar(books, adiantamento, ::test::Day(1, 3), 170_brl);
    demo::Pagar(books, liquidacao, {.data = ::test::Day(1, 3), .valor = 100_brl});
    demo::Pagar(books, liquidacao, {.data = ::test::Day(31, 3), .valor = 50_brl});
    demo::Pagar(books, liquidacao, {.data = ::test::Day(1, 4), .valor = 20_brl});
    Execute("INSERT INTO DESPESAD (PKEMP, TIPO) VALUES (:p, 'M')", {{"p", adiantamento.pkemp}});

    const Table linhas = Carrega(Do(8, 3, 1), Subanexo::IX);
    ASSERT_EQ(linhas.RowCount(), 2);
    for (const Row& linha : linhas) {
        EXPECT_EQ(linha.Int("NEMPG"), adiantamento.numero);
        EXPECT_EQ(linha.Text("PRAZO"), "31.03.2020");
    }
    const report::Document& impresso = Imprime(Do(8, 3, 1));
    EXPECT_EQ(::test::AmountsWith(impresso, "Total:").back(), 150_brl);
    EXPECT_TRUE(::test::Prints(impresso, QString("%1").arg(adiantamento.numero, 6, 10, QChar('0'))));
    EXPECT_TRUE(Carrega(Do(8, 3, 2), Subanexo::IX).IsEmpty());
}

// The demo books grant allowances in every month, the prefecture's each month and the council's every other one: each
// row is a liquidation of the month that names its request, for what was liquidated and paid.
TEST_F(Subanexos, TheDemoBooksGrantAllowancesInEveryMonth) {
    for (int mes = 1; mes <= 12; ++mes) {
        const Table linhas = Carrega(Do(9, mes), Subanexo::X);
        const db::Parameters doMes{{"mes", mes}};
        const auto liquidado = [&](const char* soma) {
            return Scalar(QString("SELECT %1 FROM LIQUIDACAO L JOIN DESPES E ON E.PKEMP = L.PKEMP "
                                  "WHERE L.IDSOLIC IS NOT NULL AND EXTRACT(MONTH FROM E.DATAE) = :mes")
                              .arg(soma),
                          doMes);
        };
        ASSERT_FALSE(linhas.IsEmpty()) << mes;
        EXPECT_EQ(linhas.RowCount(), liquidado("COUNT(*)").Int()) << mes;
        EXPECT_EQ(Soma(linhas, "VALOR"), liquidado("SUM(L.VADEM)").Money()) << mes;
        EXPECT_EQ(Soma(linhas, "VALOR"),
                  Scalar("SELECT SUM(P.VAPAG) FROM VIEWVAPAG P JOIN LIQUIDACAO L ON L.PKEMP = P.PKEMP "
                         "JOIN DESPES E ON E.PKEMP = L.PKEMP "
                         "WHERE L.IDSOLIC IS NOT NULL AND EXTRACT(MONTH FROM E.DATAE) = :mes",
                         doMes)
                      .Money())
            << mes;
        std::set<int> entidades;
        for (const Row& linha : linhas) {
            entidades.insert(linha.Int("EMPRESA"));
            EXPECT_GT(linha.Real("DIARIAS"), 0) << mes;
            EXPECT_NE(linha.Text("DESTINO"), " - ") << mes;
            EXPECT_GE(linha.Date("DATASAIDA"), linha.Date("DATA_EMPENHO")) << mes;
            EXPECT_GE(linha.Date("DATARETORNO"), linha.Date("DATASAIDA")) << mes;
        }
        const std::set<int> esperadas = mes % 2 == 0 ? std::set<int>{1, 2} : std::set<int>{1};
        EXPECT_EQ(entidades, esperadas) << mes;
    }
    // The closed year kept them by commitment.
    db::Connection* anterior = Dm().ConexaoAnt();
    ASSERT_NE(anterior, nullptr);
    EXPECT_GT(anterior
                  ->Scalar("SELECT COUNT(*) FROM TCMCE_DIARIA T JOIN DESPES E ON E.PKEMP = T.PKEMP "
                           "WHERE E.CATEC STARTING '3.3.90.14' AND E.VADEM = T.VLR_TOTAL")
                  .Int(),
              12);
}

// Until 2019 the allowances were kept by commitment: the closed year, opened as the exercise, lists March's from
// them, those of its first and last days too, and not those of the days around it.
TEST_F(Subanexos, TheClosedYearListsItsAllowancesByCommitment) {
    db::Connection& fechado = Db(demo::kClosedYear);
    const QStringList diarias = ::test::Lines(fechado, "SELECT FIRST 4 T.PKEMP FROM TCMCE_DIARIA T JOIN DESPES E ON "
                                                       "E.PKEMP = T.PKEMP WHERE E.CATEC STARTING '3.3.90.14' "
                                                       "ORDER BY T.PKEMP");
    ASSERT_EQ(diarias.size(), 4);
    const std::array dias = {QDate(2019, 2, 28), QDate(2019, 3, 1), QDate(2019, 3, 31), QDate(2019, 4, 1)};
    for (size_t i = 0; i < dias.size(); ++i)
        fechado.Execute("UPDATE DESPES SET DATAE = :d WHERE PKEMP = :p",
                        {{"d", dias[i]}, {"p", diarias[static_cast<qsizetype>(i)].toInt()}});
    IniFile ini(Folder().IniPath());
    ini.Set("ZUVA", "Ano", QString::number(demo::kClosedYear));
    ini.Save();
    ASSERT_EQ(Start().Exercicio(), demo::kClosedYear);
    Escolhas marco = Do(9, 3);
    marco.inicio = QDate(2019, 3, 1);
    marco.fim = QDate(2019, 3, 31);
    // The closed year's books name no signatures.
    messages.WillAnswer("Relatório sem Assinatura definida", false);
    const Table linhas = Carrega(marco, Subanexo::X);
    EXPECT_EQ(Value(linhas.RowCount()),
              fechado.Scalar("SELECT COUNT(*) FROM TCMCE_DIARIA T JOIN DESPES E ON E.PKEMP = T.PKEMP WHERE E.CATEC "
                             "STARTING '3.3.90.14' AND E.DATAE BETWEEN '2019-03-01' AND '2019-03-31'"));
    std::set<QDate> datas;
    for (const Row& linha : linhas)
        datas.insert(linha.Date("DATA_EMPENHO"));
    EXPECT_TRUE(datas.contains(dias[1]) && datas.contains(dias[2]));
    EXPECT_FALSE(datas.contains(dias[0]) || datas.contains(dias[3]));
}

// An allowance prints with its request's journey; one without a journey has an empty destination.
TEST_F(Subanexos, DailyAllowancesPrintTheirRequestsByEntity) {
    // Without the demo's own requests, March holds these alone.
    Execute("UPDATE LIQUIDACAO SET IDSOLIC = NULL");
    for (const char* tabela : {"ADIANT_SOLICITACAO", "ADIANT_SOLIC_VIAGEM", "ADIANT_SOLIC_DESPESA"})
        Execute(QString("DELETE FROM %1").arg(tabela));
    demo::Books books(Db());
    const int servidor = Scalar("SELECT MAX(CODIF) FROM DESFOR").Int();
    const demo::Viagem viagem{
        "Campo Grande", "MS", ::test::Day(10, 3), ::test::Day(12, 3), "Curso & reunião na \"capital\"", 3};
    // A journey that starts the day after the concession keeps the other's goal.
    const auto depois = [&](QDate dia) {
        demo::Viagem seguinte = viagem;
        seguinte.saida = dia.addDays(1);
        seguinte.chegada = dia.addDays(2);
        return seguinte;
    };
    const auto diaria = [&](int empresa, Currency valor, QDate dia) {
        return demo::ConcederDiarias(books, {.data = dia,
                                             .ficha = books.Despesa(empresa, "3.3.90.14"),
                                             .valor = valor,
                                             .servidor = servidor,
                                             .viagem = dia < viagem.saida ? viagem : depois(dia)});
    };
    const int outra = Scalar("SELECT MIN(EMPRESA) FROM DESDIS WHERE CATEC STARTING '3.3.90.14' AND EMPRESA > 1").Int();
    Execute("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (9, 'DUAS')");
    Insert("TABEMPREL (GRUPO, EMPRESA)", {{9, 1}, {9, outra}});
    // March's first and last days, and the days around March.
    diaria(1, 420_brl, ::test::Day(1, 3));
    const demo::Pagamento semViagem = diaria(1, 80_brl, ::test::Day(31, 3));
    diaria(outra, 210_brl, ::test::Day(9, 3));
    diaria(1, 7_brl, ::test::Day(29, 2));
    diaria(1, 9_brl, ::test::Day(1, 4));
    Execute("DELETE FROM ADIANT_SOLIC_VIAGEM WHERE IDSOLIC = (SELECT IDSOLIC FROM LIQUIDACAO WHERE PKEMP = :p)",
            {{"p", semViagem.liquidacao.empenho.pkemp}});

    const Table linhas = Carrega(Do(9, 3), Subanexo::X);
    ASSERT_EQ(linhas.RowCount(), 3);
    EXPECT_EQ(linhas[0].Text("DESTINO"), "Campo Grande - MS");
    EXPECT_EQ(linhas[1].Text("DESTINO"), " - ");
    EXPECT_EQ(linhas[0].Text("MOTIVO"), "Curso & reunião na \"capital\"");
    EXPECT_EQ(linhas[0].Real("DIARIAS"), 3);
    const report::Document& impresso = Imprime(DoGrupo(9, 3, "9"));
    EXPECT_EQ(::test::AmountsAfter(impresso, "Valor Total:"), (std::vector<Currency>{500_brl, 210_brl}));
    EXPECT_TRUE(::test::Prints(impresso, "10/03/2020 à 12/03/2020"));

    // The day after March is April's; May has none.
    const Table abril = Carrega(Do(9, 4), Subanexo::X);
    ASSERT_EQ(abril.RowCount(), 1);
    EXPECT_EQ(abril[0].Money("VALOR"), 9_brl);
    SemSelecao nenhuma;
    annexes::Imprime(Dm(), Do(9, 5), nenhuma);
    ASSERT_EQ(messages.Shown().size(), 1);
    EXPECT_TRUE(messages.Shown().first().contains("ter informado os dados de diaria no MODULO CONTAS"));
}

// Acquisitions list only assets that a commitment bought; write-offs give their reason.
TEST_F(Subanexos, AssetsAcquiredAndWrittenOffInTheMonth) {
    Insert("PT_CADPATD (CODIGO_DES, CODLO_DES, EMPRESA_DES)", {{901, "020201", 1}, {902, "030301", 2}});
    Insert("PT_CADPATS (CODIGO_SET, CODLO, CODIGO_DES_SET)", {{911, Value(), 901}, {912, "030302", 902}});
    Insert("PT_CADPAT (CODIGO_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, ORIG_PAT, CODIGO_SET_ATU_PAT, NEMPG_PAT)",
           {{1, 4, "000123", "Computador", "d", 911, Value()},
            {2, 4, "000124", "Mesa", "X", 912, 77},
            {3, 4, "000125", "Cadeira sem empenho", "", 911, Value()},
            {4, 5, "000001", "Veículo baixado", "", 911, Value()}});
    Insert("PT_CADPAT_EMPEN (CODIGO_PAT_PTE, NEMPG_PTE)", {{1, 55}, {2, 77}});
    Insert("PT_CADBAI (CODIGO_BAI, DESCRICAO_BAI)", {{1, "Inservível"}});
    Insert("PT_MOVBEM (CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, NUMLIC_MOV, CODIGO_BAI_MOV)",
           {{1, "A", QDate(2020, 3, 1), 3500_brl, "12/2020", Value()},
            {2, "A", QDate(2020, 3, 31), 800_brl, Value(), Value()},
            {3, "A", QDate(2020, 3, 6), 200_brl, Value(), Value()},
            {4, "B", QDate(2020, 3, 31), 41000_brl, Value(), 1}});

    const Table adquiridos = Carrega(Do(23, 3), Subanexo::XXVI);
    ASSERT_EQ(adquiridos.RowCount(), 2);
    EXPECT_EQ(Soma(adquiridos, "VALOR_MOV"), 4300_brl);
    const Table daPrefeitura = Carrega(Do(23, 3, 1), Subanexo::XXVI);
    ASSERT_EQ(daPrefeitura.RowCount(), 1);
    EXPECT_EQ(daPrefeitura[0].Text("FORMA"), "DOAÇÃO");
    EXPECT_EQ(daPrefeitura[0].Text("REG"), "4/000123");
    EXPECT_EQ(daPrefeitura[0].Text("CODLO"), "020201");
    EXPECT_EQ(daPrefeitura[0].Int("NEMPG_PAT"), 55);
    const Table daCamara = Carrega(Do(23, 3, 2), Subanexo::XXVI);
    EXPECT_EQ(daCamara[0].Text("FORMA"), "COMPRA");
    EXPECT_EQ(daCamara[0].Text("CODLO"), "030302");
    EXPECT_TRUE(Carrega(Do(23, 4), Subanexo::XXVI).IsEmpty());

    const report::Document& baixados = Imprime(Do(24, 3, 1));
    EXPECT_EQ(::test::LineWith(baixados, "Inservível"), "Inservível|5/000001|Veículo baixado|41.000,00");
    Imprime(Do(23, 3));
}

// The bank accounts at the period end: investments under "Aplicação Financeira", cash accounts left out, movements
// after the end date not counted, and the reconciled balance beside the book one.
TEST_F(Subanexos, TheBankAccountsAtThePeriodEnd) {
    Execute("DELETE FROM DESCON WHERE EMPRESA = 2");
    Insert("DESCON (CONTA, EMPRESA, BALCO, BANCO, RECUR, AGENCIA, CONTAC)",
           {{"C1", 2, "311201", 1, "Movimento", "1234", "5678-9"},
            {"A1", 2, "311401", 1, "Aplicação", Value(), Value()},
            {"X1", 2, "311101", 0, "Caixa", Value(), Value()}});
    Insert("ORDCAI (CONTA, DTLAN, CREDI, DEBIT)", {{"C1", QDate(2020, 3, 1), 1000_brl, 0_brl},
                                                   {"C1", QDate(2020, 3, 20), 0_brl, 300_brl},
                                                   {"C1", QDate(2020, 4, 2), 50_brl, 0_brl},
                                                   {"A1", QDate(2020, 3, 10), 5000_brl, 0_brl},
                                                   {"X1", QDate(2020, 3, 10), 80_brl, 0_brl}});
    // A deposit not yet on the bank's statement lowers the bank balance.
    Insert("CONCILIACAO_PENDENTE (CONTA, GRUPO, DATA, CREDI, DEBIT)", {{"C1", 1, QDate(2020, 3, 15), 100_brl, 0_brl}});

    const Table contas = Carrega(Do(25, 3, 2), Subanexo::XXVIII);
    ASSERT_EQ(contas.RowCount(), 2);
    EXPECT_EQ(contas[0].Text("CONTA"), "A1");
    EXPECT_EQ(contas[0].Text("AGENCIA"), "00000");
    EXPECT_EQ(contas[0].Money("DISPONIVEL"), 0_brl);
    EXPECT_EQ(contas[0].Money("APLICACAO"), 5000_brl);
    EXPECT_EQ(contas[1].Text("CONTA"), "5678-9");
    EXPECT_EQ(contas[1].Money("DISPONIVEL"), 700_brl);
    EXPECT_EQ(contas[1].Money("CONCILIADO"), 600_brl);

    const report::Document& impresso = Imprime(Do(25, 3, 2));
    EXPECT_EQ(::test::LineWith(impresso, "Movimento"), "001|1234|5678-9|Movimento|700,00|0,00|600,00");
    EXPECT_EQ(::test::LineWith(impresso, "Saldo Total:"), "Saldo Total:|700,00|5.000,00|5.600,00");
}

// On the demo's books, where every bank account has a reconciled balance, the bank accounts hold what annex I carries
// to the next month in everything but cash.
TEST_F(Subanexos, TheBankAccountsHoldAnnexIsBalancesButCash) {
    const auto valor = [](const Row& linha, const QString& campo) {
        return linha.IsNull(campo) ? Currency() : linha.Money(campo);
    };
    for (const auto& [mes, empresa] : {std::pair{3, 1}, std::pair{12, 1}, std::pair{12, 0}}) {
        Currency contas;
        for (const Row& conta : Carrega(Do(25, mes, empresa), Subanexo::XXVIII))
            contas += valor(conta, "DISPONIVEL") + valor(conta, "APLICACAO");
        const Table saldos =
            CarregaBalanceteFinanceiroDoMes(Dm(), ContextoDe(Dm(), EscolhasDoMes(mes, empresa))).despesas;
        Currency semCaixa;
        for (int i = saldos.RowCount() - 5; i < saldos.RowCount(); ++i)
            semCaixa += valor(saldos[i], "MES");
        EXPECT_FALSE(contas.IsZero()) << mes << " " << empresa;
        EXPECT_EQ(contas, semCaixa) << mes << " " << empresa;
    }
}

// A contract signed in the month prints once, and again with each amendment registered in it; the amendments' list
// adds up to the amendments' values of the cards.
TEST_F(Subanexos, ContractsAndTheirAmendmentsOfTheMonth) {
    // Two of March's contracts signed on its first and last days, and one of its amendments on the last.
    Execute("UPDATE CONTRATOS SET DTASSI = '2020-03-01' WHERE CODIGO = '0031/20'");
    Execute("UPDATE CONTRATOS SET DTASSI = '2020-03-31' WHERE CODIGO = '0042/20'");
    const QStringList aditamento = Lines("SELECT FIRST 1 A.CONTRATO || '|' || A.TERMO FROM CONTRATOSADITAMENTO A "
                                         "JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO WHERE B.EMPRESA = 1 AND A.DTLAN "
                                         "BETWEEN '2020-03-01' AND '2020-03-31' ORDER BY A.DTLAN DESC")
                                       .first()
                                       .split('|');
    Execute("UPDATE CONTRATOSADITAMENTO SET DTLAN = '2020-03-31' WHERE CONTRATO = :c AND TERMO = :t",
            {{"c", aditamento[0]}, {"t", aditamento[1]}});
    EXPECT_EQ(Value(2),
              Scalar("SELECT COUNT(*) FROM CONTRATOS WHERE CODIGO IN ('0031/20', '0042/20') AND EMPRESA = 1"));
    const Table cartoes = Carrega(Do(16, 3, 1), Subanexo::XVIII);
    EXPECT_EQ(Value(cartoes.RowCount()),
              Scalar("SELECT (SELECT COUNT(*) FROM CONTRATOS WHERE EMPRESA = 1 AND DTASSI BETWEEN '2020-03-01' AND "
                     "'2020-03-31') + (SELECT COUNT(*) FROM CONTRATOSADITAMENTO A JOIN CONTRATOS B ON B.CODIGO = "
                     "A.CONTRATO WHERE B.EMPRESA = 1 AND A.DTLAN BETWEEN '2020-03-01' AND '2020-03-31') FROM "
                     "RDB$DATABASE"));
    const Table alteracoes = Carrega(Do(17, 3, 1), Subanexo::XIX);
    ASSERT_FALSE(alteracoes.IsEmpty());
    EXPECT_EQ(Soma(alteracoes, "VALOR"), Soma(cartoes, "ALTERVALOR"));
    EXPECT_EQ(Value(Soma(alteracoes, "VALOR")),
              Scalar("SELECT SUM(VALOR) FROM CONTRATOSADITAMENTO WHERE DTLAN BETWEEN '2020-03-01' AND '2020-03-31'"));
    EXPECT_TRUE(alteracoes[0].Text("TIPO").startsWith("Aditamento n.º "));

    const report::Document& impresso = Imprime(Do(16, 3, 1));
    std::vector<Currency> valores;
    for (const Currency& valor : ::test::AmountsAfter(impresso, "Alteração do Valor:"))
        valores.push_back(valor);
    Currency impressos;
    for (const Currency& valor : valores)
        impressos += valor;
    EXPECT_EQ(impressos, Soma(alteracoes, "VALOR"));
    EXPECT_EQ(::test::AmountsWith(Imprime(Do(17, 3, 1)), "Total:").back(), Soma(alteracoes, "VALOR"));
    // An amendment without closing date runs to the contract's end.
    Execute("UPDATE CONTRATOSADITAMENTO SET DATAENCERRAMENTO = NULL WHERE DTLAN BETWEEN '2020-03-01' AND '2020-03-31'");
    const QString fim =
        Lines("SELECT VIGENF FROM CONTRATOS WHERE CODIGO = :c", {{"c", alteracoes[0].Text("CODIGO")}}).first();
    EXPECT_TRUE(Carrega(Do(17, 3, 1), Subanexo::XIX)[0].Text("VIGENCIA").endsWith(" a " + fim));
}

// An agreement's commitment and receipt of the same day give a line each among the transfers.
TEST_F(Subanexos, AgreementsTheirAmendmentsAndTransfersOfTheMonth) {
    Insert(
        "CADCONV (CONVENIO, NUMCONV, DATA, NOME, ESPECIF, VALOR, TIPOPRES, CODIF, CODIF_CONC, EMPRESA)",
        {{1, "15", QDate(2020, 3, 31), "Saúde da Família", "Custeio de equipes & agentes", 90000_brl,
          "MES 30 dias após o término", 101, 102, 1},
         {2, "000014", QDate(2020, 2, 29), "Anterior", "Do mês anterior", 10_brl, "MES 30 dias", 101, 102, 1},
         {3, "12/2020", QDate(2020, 4, 2), "Merenda", "Merenda escolar", 20_brl, "MES 60 dias", 101, 102, 1},
         {4, "1234567", QDate(2020, 4, 3), "Estradas", "Conservação de estradas", 30_brl, "MES 90 dias", 101, 102, 1}});
    Insert("CADCONVADITAMENTO (CONVENIO, TERMO, DESCRICAO, DTLAN, VALOR)",
           {{1, "01", "Prorroga o prazo", QDate(2020, 3, 31), 1000_brl},
            {1, "02", "Do mês seguinte", QDate(2020, 4, 1), 500_brl}});
    const int pkemp = Scalar("SELECT MIN(E.PKEMP) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.EMPRESA = "
                             "1 AND E.DATAE = :d AND E.VADEM > 0",
                             {{"d", QDate(2020, 3, 12)}})
                          .Int();
    const int nlanc =
        Scalar("SELECT MIN(R.NLANC) FROM RECEIT R JOIN RECDIS D ON D.FICHA = R.FICHA WHERE D.EMPRESA = 1 AND "
               "R.DTLAN BETWEEN '2020-03-01' AND '2020-03-31' AND R.VAREC > 0")
            .Int();
    // Both on March's last day.
    Execute("UPDATE DESPES SET CONVENIO = 1, DATAE = '2020-03-31' WHERE PKEMP = :p", {{"p", pkemp}});
    Execute("UPDATE RECEIT SET CONVENIO = 1, DTLAN = '2020-03-31' WHERE NLANC = :n", {{"n", nlanc}});

    const Table convenios = Carrega(Do(18, 3, 1), Subanexo::XX);
    ASSERT_EQ(convenios.RowCount(), 1);
    EXPECT_EQ(convenios[0].Text("PRAZO"), "30 dias após o térmi");
    EXPECT_TRUE(Carrega(Do(18, 3, 2), Subanexo::XX).IsEmpty());
    const Table alteracoes = Carrega(Do(19, 3, 1), Subanexo::XXI);
    ASSERT_EQ(alteracoes.RowCount(), 1);
    EXPECT_EQ(alteracoes[0].Int("NEMPG"), Scalar("SELECT NEMPG FROM DESPES WHERE PKEMP = :p", {{"p", pkemp}}).Int());

    const Table transferencias = Carrega(Do(20, 3), Subanexo::XXII);
    EXPECT_EQ(Value(Soma(transferencias, "VALOR_CONCEDIDO")),
              Scalar("SELECT VADEM FROM DESPES WHERE PKEMP = :p", {{"p", pkemp}}));
    EXPECT_EQ(Value(Soma(transferencias, "VALOR_RECEBIDO")),
              Scalar("SELECT VAREC FROM RECEIT WHERE NLANC = :n", {{"n", nlanc}}));
    EXPECT_EQ(transferencias.RowCount(), 2);
    for (int item : {18, 19, 20})
        Imprime(Do(item, 3, 1));
    EXPECT_TRUE(::test::Prints(printed.documents[0], "Custeio de equipes & agentes"));
    // What was granted and what was received print each under its own heading.
    const QString concedido = FormatMoney(Soma(transferencias, "VALOR_CONCEDIDO"));
    const QString recebido = FormatMoney(Soma(transferencias, "VALOR_RECEBIDO"));
    ASSERT_NE(concedido, recebido);
    EXPECT_THAT(::test::BodyLines(printed.documents[2]).filter("Saúde da Família"),
                testing::UnorderedElementsAre("15|Saúde da Família|" + concedido + "|0,00|31/03/2020",
                                              "15|Saúde da Família|0,00|" + recebido + "|31/03/2020"));
    EXPECT_EQ(::test::LineWith(printed.documents[2], "Total:"), "Total:|" + concedido + "|" + recebido);
    // A numeric agreement number prints with six digits at least; any other as typed.
    EXPECT_EQ(::test::LineWith(printed.documents[0], "Saúde da Família").section(u'|', 0, 0), "000015");
    const report::Document& abril = Imprime(Do(18, 4, 1));
    EXPECT_EQ(::test::LineWith(abril, "Merenda").section(u'|', 0, 0), "12/2020");
    EXPECT_EQ(::test::LineWith(abril, "Estradas").section(u'|', 0, 0), "1234567");
    const report::Document& vazio = Imprime(Do(18, 5, 1));
    EXPECT_EQ(::test::AmountsWith(vazio, "Total:").back(), Currency());
}

// The typed sub-annexes list the month's rows of the exercise; those summed add up the entities' rows.
// The books bring December's typed rows: each typed sub-annex and the pension annexes VII and VIII print them, and
// the pension scheme's group of one prints its one entity's rows.
TEST_F(Subanexos, TheBooksTypedDecemberPrints) {
    for (int item : {6, 7, 21, 22, 26, 27, 28, 29, 30, 31})
        Imprime(Do(item, 12));
    EXPECT_TRUE(messages.Shown().isEmpty()) << messages.Shown().join(" | ").toStdString();
    EXPECT_EQ(::test::AmountsWith(Imprime(DoGrupo(28, 12, "2")), "TOTAL").back(), 1'243'892.72_brl);
    EXPECT_EQ(Soma(Carrega(DoGrupo(21, 12, "2"), Subanexo::XXIV), "VALOR"), Currency());
    EXPECT_EQ(Soma(Carrega(Do(21, 12, 1), Subanexo::XXIV), "VALOR"), 184'250.40_brl);
}

TEST_F(Subanexos, TypedSubAnnexesPrintTheMonthsRowsOfTheExercise) {
    // The test numbers its own rows, and counts on no others.
    for (const char* tabela :
         {"TCEMT_ANX_XXIV", "TCEMT_ANX_XXV", "TCEMT_ANX_XXIX", "TCEMT_ANX_XXX", "TCEMS_ANX_XXXI", "TCEMT_ANX_XXXIV"})
        Execute(QString("DELETE FROM %1").arg(tabela));
    Insert("TCEMT_ANX_XXIV (CODIGO, ENTIDADE, LEI, DATA, VIGENCIA, SEGMENTO, VALOR, TIPOBENEFICIO, FINALIDADE)",
           {{0, 1, "1.234", QDate(2020, 3, 1), QDate(2024, 12, 31), "Indústria", 100_brl, "Isenção", "Empregos"},
            {0, 2, "1.240", QDate(2020, 3, 31), QDate(2022, 12, 31), "Comércio", 50_brl, "Redução", "Renda"},
            {0, 1, "1.100", QDate(2019, 3, 9), QDate(2022, 12, 31), "Comércio", 7_brl, "Redução", "Outro ano"},
            {0, 1, "1.300", QDate(2020, 4, 1), QDate(2022, 12, 31), "Comércio", 9_brl, "Redução", "Outro mês"}});
    Insert("TCEMS_ANX_XXXI (CODIGO, ENTIDADE, MES, ANO, VALOR_SERV_PRF, VALOR_PATR_PRF, VALOR_TOTAL)",
           {{1, 3, "03", "2020", 10_brl, 20_brl, 30_brl},
            {2, 3, "03", "2020", 1_brl, 2_brl, 3_brl},
            {3, 1, "03", "2020", 5_brl, Value(), 5_brl},
            {4, 3, "03", "2019", 100_brl, 100_brl, 200_brl}});
    Insert("TCEMT_ANX_XXXIV (CODIGO, ENTIDADE, MES, ANO, AL_PATRONAL, AL_SERVIDOR, FU_PATRONAL)",
           {{0, 1, "03", "2020", 22_brl, 14_brl, "Lei 1.000/2019"}, {0, 3, "03", "2020", 11_brl, 14_brl, "Lei 2"}});

    EXPECT_EQ(Soma(Carrega(Do(21, 3), Subanexo::XXIV), "VALOR"), 150_brl);
    EXPECT_EQ(Soma(Carrega(Do(21, 3, 1), Subanexo::XXIV), "VALOR"), 100_brl);
    EXPECT_EQ(Soma(Carrega(DoGrupo(21, 3, "1"), Subanexo::XXIV), "VALOR"), 100_brl);
    EXPECT_EQ(::test::AmountsWith(Imprime(Do(21, 3)), "Total:").back(), 150_brl);
    // The other lists of typed dates take March's first and last days, not the day after.
    Insert("TCEMT_ANX_XXV (CODIGO, ENTIDADE, LEI, DATA)",
           {{901, 1, "1", QDate(2020, 3, 1)}, {902, 1, "2", QDate(2020, 3, 31)}, {903, 1, "3", QDate(2020, 4, 1)}});
    Insert("TCEMT_ANX_XXIX (CODIGO, ENTIDADE, DATA, PROCESSO)",
           {{901, 1, QDate(2020, 3, 1), "1"}, {902, 1, QDate(2020, 3, 31), "2"}, {903, 1, QDate(2020, 4, 1), "3"}});
    // A law's number prints with six digits, as the agreements' do.
    for (const auto& [subanexo, campo, esperados] : {std::tuple{Subanexo::XXV, "LEI", QStringList{"000001", "000002"}},
                                                     {Subanexo::XXIX, "PROCESSO", QStringList{"1", "2"}}}) {
        QStringList numeros;
        for (const Row& linha : Carrega(Do(0, 3, 1), subanexo))
            numeros << linha.Text(campo);
        EXPECT_EQ(numeros, esperados) << campo;
    }
    // The concluded audits are typed by month: March's, not February's.
    Insert("TCEMT_ANX_XXX (CODIGO, ENTIDADE, MES, ANO, PROCESSO)",
           {{901, 1, "02", "2020", "1"}, {902, 1, "03", "2020", "2"}});
    ASSERT_EQ(Carrega(Do(0, 3, 1), Subanexo::XXX).RowCount(), 1);
    EXPECT_EQ(Carrega(Do(0, 3, 1), Subanexo::XXX)[0].Text("PROCESSO"), "2");
    // The responsible's CPF prints as it was typed, bare digits or punctuated.
    Execute("UPDATE TCEMT_ANX_XXX SET CPF = '11144477735' WHERE CODIGO = 902");
    const report::Document& concluidas = Imprime(Do(27, 3, 1));
    EXPECT_TRUE(::test::Prints(concluidas, "11144477735"));
    EXPECT_FALSE(::test::Prints(concluidas, "111.444.777-35"));

    const Table origens = Carrega(Do(28, 3), Subanexo::XXXI);
    ASSERT_EQ(origens.RowCount(), 1);
    EXPECT_EQ(origens[0].Money("VALOR_SERV_PRF"), 16_brl);
    EXPECT_EQ(Carrega(Do(28, 3, 3), Subanexo::XXXI)[0].Money("VALOR_TOTAL"), 33_brl);
    const report::Document& impresso = Imprime(Do(28, 3, 3));
    EXPECT_EQ(::test::AmountsWith(impresso, "CONTRIBUIÇÃO DE SERVIDORES DA PREFEITURA").back(), 11_brl);
    EXPECT_EQ(::test::AmountsWith(impresso, "TOTAL").back(), 33_brl);

    const report::Document& aliquotas = Imprime(Do(31, 3));
    EXPECT_EQ(aliquotas.pages.size(), 2u);
    EXPECT_TRUE(::test::Prints(aliquotas, "Lei 1.000/2019"));

    // A month without typed rows says where to type them, for every typed sub-annex.
    SemSelecao nenhuma;
    const size_t impressos = printed.documents.size();
    for (int item : {21, 22, 26, 27, 28, 29, 30, 31})
        annexes::Imprime(Dm(), Do(item, 5), nenhuma);
    EXPECT_EQ(printed.documents.size(), impressos);
    EXPECT_EQ(messages.Shown().size(), 8);
    for (const QString& mensagem : messages.Shown())
        EXPECT_EQ(mensagem, MensagemSemInformacao());
}

// A request of two and a half days prints its half day: the days are counted as the request keeps them, not rounded;
// whole days print without decimals.
TEST_F(Subanexos, DailyAllowancesPrintHalfDays) {
    Execute("UPDATE LIQUIDACAO SET IDSOLIC = NULL");
    demo::Books books(Db());
    const auto conceder = [&](const char* destino, int dias) {
        return demo::ConcederDiarias(
            books, {.data = ::test::Day(9, 3),
                    .ficha = books.Despesa(1, "3.3.90.14"),
                    .valor = 250_brl,
                    .servidor = Scalar("SELECT MAX(CODIF) FROM DESFOR").Int(),
                    .viagem = {destino, "MS", ::test::Day(10, 3), ::test::Day(12, 3), "Vistoria", dias}});
    };
    const demo::Pagamento pagamento = conceder("Dourados", 3);
    conceder("Corumbá", 3);
    Execute("UPDATE ADIANT_SOLIC_DESPESA SET QUANT = 2.5 WHERE IDSOLIC = (SELECT IDSOLIC FROM LIQUIDACAO "
            "WHERE PKEMP = :p)",
            {{"p", pagamento.liquidacao.empenho.pkemp}});
    const report::Document& impresso = Imprime(Do(9, 3, 1));
    EXPECT_TRUE(::test::LineWith(impresso, "Dourados - MS").endsWith("|10/03/2020 à 12/03/2020|2,5"))
        << ::test::LineWith(impresso, "Dourados - MS").toStdString();
    EXPECT_TRUE(::test::LineWith(impresso, "Corumbá - MS").endsWith("|10/03/2020 à 12/03/2020|3"))
        << ::test::LineWith(impresso, "Corumbá - MS").toStdString();
}

} // namespace
} // namespace annexes
