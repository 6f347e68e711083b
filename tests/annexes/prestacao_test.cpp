#include "annexes/despacho.h"
#include "annexes/frame/moldura.h"
#include "annexes/prestacao/subanexos.h"
#include "tests/annexes/support.h"
#include "tests/support/pages.h"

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

// Every responsible prints, inactive ones too; a blank RG or start date leaves its line empty, and a typed text with
// quotes and "&" prints as typed.
TEST_F(Subanexos, TheResponsiblesCardsPrintEveryResponsibleOfTheEntity) {
    Execute("INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, NOME, CARGO, RG, ENDERECO, NUMERO, BAIRRO, MUNICIPIO, ESTADO, "
            "DDDFONE, FONE, ATIVO) VALUES (2, 9001, 'ZÉLIA D''ÁVILA & FILHOS', 'Tesoureira \"interina\"', '  ', "
            "'Rua das Flores', '', 'Centro', 'Serra do Ipê', 'MS', '67', '33214455', 'N')");
    const report::Document& cartoes = Imprime(Do(0, 3, 2));
    EXPECT_EQ(::test::LineWith(cartoes, "ZÉLIA"), "NOME:|ZÉLIA D'ÁVILA & FILHOS");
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
TEST_F(Subanexos, TransfersAddUpToThePaymentsAndReceiptsOfTheMonth) {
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
}

} // namespace
} // namespace annexes
