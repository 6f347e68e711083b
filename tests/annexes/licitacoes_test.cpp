#include "annexes/prestacao/licitacoes.h"

#include "annexes/despacho.h"
#include "tests/annexes/support.h"
#include "tests/support/pages.h"

namespace annexes {
namespace {

using namespace annexes::test;

class SelecaoFixa : public Selecionador {
public:
    explicit SelecaoFixa(std::optional<Selecao> selecao) : selecao_(std::move(selecao)) {}
    std::optional<Selecao> Seleciona(const QString& dialogo, const Contexto&) override {
        pedidos << dialogo;
        return selecao_;
    }
    QStringList pedidos;

private:
    std::optional<Selecao> selecao_;
};

class Licitacoes : public ::test::SmallBooksTest {
protected:
    void SetUp() override {
        const int vencedor = Scalar("SELECT CODIF FROM CONTRATOS WHERE CODIGO = '0031/20'").Int();
        const int outro = Scalar("SELECT MIN(CODIF) FROM DESFOR WHERE CODIF > :c", {{"c", vencedor}}).Int();
        const int semValor = Scalar("SELECT MIN(CODIF) FROM DESFOR WHERE CODIF > :c", {{"c", outro}}).Int();
        Insert("CADLICITACAO (NLICITACAO, NUMLIC, PROCLIC)", {{31, 31, "000031/20"}});
        Insert("PROLIC (NUMLIC, CODIF, NOME, STATUS)",
               {{31, vencedor, "Vencedora", "A"}, {31, outro, "Segunda", "A"}, {31, 1, "Inabilitada", "I"}});
        Insert("CADPRO (NUMLIC, CODIF, SUBEM, STATUS, VATO1)", {{31, vencedor, 1, "C", 200000_brl},
                                                                {31, vencedor, 1, "C", 40013.44_brl},
                                                                {31, outro, 2, "C", 250000_brl},
                                                                {31, semValor, 3, "C", 0_brl}});
        // March's contracts signed on its first and last days, and two signed on the days around March.
        for (const auto& [codigo, dia] : {std::pair{"0031/20", QDate(2020, 3, 1)},
                                          {"0042/20", QDate(2020, 3, 31)},
                                          {"0040/20", QDate(2020, 2, 29)},
                                          {"0041/20", QDate(2020, 4, 1)}})
            Execute("UPDATE CONTRATOS SET DTASSI = :d WHERE CODIGO = :c", {{"d", dia}, {"c", codigo}});
        Execute("DELETE FROM CPFCONTRATOS WHERE CONTRATO = '0031/20'");
        Insert("CPFCONTRATOS (CONTRATO, CPF, NOME, TIPOASSINATURA)",
               {{"0031/20", "11122233344", "Prefeito", "E"}, {"0031/20", "55566677788", "Sócia", "F"}});
    }
    Contexto Marco(int empresa = 1) { return ContextoDe(Dm(), EscolhasDoMes(3, empresa)); }
};

// Without ranges the month's contracts print, each with its bidding's details read for all biddings at once; a
// proposal of no value is not one.
TEST_F(Licitacoes, TheMonthsContractsPrintWithTheirBiddings) {
    const annexes::Licitacoes marco = CarregaLicitacoes(Dm(), Marco(), {});
    ASSERT_EQ(marco.contratos.RowCount(), 2);
    EXPECT_EQ(marco.contratos[0].Text("CODIGO"), "0031/20");
    EXPECT_EQ(marco.contratos[1].Text("CODIGO"), "0042/20");
    EXPECT_EQ(marco.habilitados.RowCount(), 2);
    EXPECT_EQ(marco.classificados.RowCount(), 2);
    ASSERT_EQ(marco.propostas.RowCount(), 2);
    EXPECT_EQ(marco.propostas[1].Text("NOME"), Lines("SELECT NOME FROM DESFOR WHERE CODIF = (SELECT MIN(CODIF) FROM "
                                                     "DESFOR WHERE CODIF > (SELECT CODIF FROM CONTRATOS WHERE CODIGO "
                                                     "= '0031/20'))")
                                                   .first());
    ASSERT_EQ(marco.resultados.RowCount(), 1);
    EXPECT_EQ(marco.resultados[0].Text("CODCONTRATO"), "0031/20");
    ASSERT_EQ(marco.contratantes.RowCount(), 1);
    EXPECT_EQ(marco.contratantes[0].Money("VALORCONTRATO"), 240013.44_brl);
    EXPECT_EQ(marco.contratantes[0].Text("REPRESLEGAL_NOME1"), "Prefeito");
    EXPECT_EQ(marco.contratantes[0].Text("REPRESLEGAL_CPF2"), "55566677788");
    EXPECT_EQ(marco.contratantes[0].Text("PRAZOVIGENCIA"), "10/3/2020 até 31/12/2020");

    SelecaoFixa semFaixas(Selecao{});
    Escolhas escolhas = EscolhasDoMes(3, 1);
    escolhas.aba = Aba::Anexos;
    escolhas.item = 15;
    Imprime(Dm(), escolhas, semFaixas);
    EXPECT_EQ(semFaixas.pedidos, QStringList{kSelecaoDeContratos});
    EXPECT_TRUE(::test::Prints(printed.Last(), "Concorrentes Habilitados"));
    EXPECT_TRUE(::test::Prints(printed.Last(), "Prefeito - 111.222.333-44"));
    EXPECT_TRUE(::test::Prints(printed.Last(), "Vencedora"));
}

// A range counts with both ends and leaves the month aside; a closed dialog prints nothing.
TEST_F(Licitacoes, RangesReplaceTheMonthOnlyWithBothEnds) {
    const auto codigos = [&](const Selecao& selecao) {
        QStringList codigos;
        for (const Row& linha : CarregaLicitacoes(Dm(), Marco(), selecao).contratos)
            codigos << linha.Text("CODIGO");
        return codigos;
    };
    EXPECT_EQ(codigos({{"EdContratoDe", "0032/20"}, {"EdContratoAte", "0041/20"}}),
              (QStringList{"0032/20", "0040/20", "0041/20"}));
    EXPECT_EQ(codigos({{"EdLicitacaoDe", "000040/20"}, {"EdLicitacaoAte", "000042/20"}}),
              (QStringList{"0040/20", "0041/20", "0042/20"}));
    EXPECT_EQ(codigos({{"EdContratoDe", "0032/20"}}), (QStringList{"0031/20", "0042/20"}));
    EXPECT_TRUE(CarregaLicitacoes(Dm(), Marco(2), {}).contratos.IsEmpty());

    SelecaoFixa fechada(std::nullopt);
    Escolhas escolhas = EscolhasDoMes(3, 1);
    escolhas.aba = Aba::Anexos;
    escolhas.item = 15;
    Imprime(Dm(), escolhas, fechada);
    EXPECT_TRUE(printed.documents.empty());
    SelecaoFixa vazia(Selecao{});
    escolhas.empresa = "2";
    Imprime(Dm(), escolhas, vazia);
    EXPECT_EQ(messages.Shown(), QStringList{"Relatório sem informação."});
}

} // namespace
} // namespace annexes
