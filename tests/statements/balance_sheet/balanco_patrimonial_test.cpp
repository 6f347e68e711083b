#include "statements/balance_sheet/balanco_patrimonial.h"

#include "statements/balance_sheet/destinacao_recursos.h"
#include "tests/statements/ledger/livros.h"

namespace statements {
namespace {

using test::Campos;
using test::Day;
using testing::ElementsAre;

class BalancoPatrimonialTest : public test::LivrosTest {
protected:
    BalancoPatrimonial Balanco() { return TdmPCASPBalPatr(Ambiente(), parametros).Carregar(); }
    Table Destinacao() { return TdmPCASPBalPatrAnexo(Ambiente(), parametros).Carregar(); }

    static QStringList Linhas(const Table& quadro) {
        return Campos(quadro, {"GRUPO", "ISF", "N4", "EXERCICIO", "ANTERIOR"});
    }
    QString Resumo(const QString& parte) {
        return Campos(Balanco().resumo, {parte + "_NOME", parte + "_ATUAL", parte + "_ANTERIOR"}).first();
    }

    void CadastraFontes() {
        Insert("FONGRUPO (FONGRUPO, FONGRUPODESC)", {{"1", "Corrente"}, {"2", "Anterior"}});
        Insert("FONCODIGO (FONCODIGO, FONCODIGODESC, VINCULADO)", {{"00", "Livre", "N"}, {"02", "Saúde", "S"}});
        Insert("VINGRUPO (VINGRUPO, VINGRUPONOME)", {{"008", "Atenção"}});
    }
};

TEST_F(BalancoPatrimonialTest, LinesGoDownToTheSixthLevelByIndicator) {
    Conta("111111901", "F");
    Abre("111111901", 100);
    Lanca("111111902", 20, {{"ISF", "F"}, {"IE", 34}});
    Lanca("111111901", 3, {{"ISF", "P"}});
    Lanca("111111901", 1000, {{"IE", 35}});
    // Before the opening, which counts in the year before too, on the period's last day, and on the day after.
    Lanca("111111901", 1, {{"IE", 1}, {"DATAE", Day(31, 12, 2019)}});
    Lanca("111111901", 10, {{"DATAE", Day(30, 11)}});
    Lanca("111111901", 1000, {{"DATAE", Day(1, 12)}});
    Abre("112120100", 9);
    Lanca("112120100", -9);
    Lanca("115610100", 0);
    Lanca("123110300", 1000);
    Execute("UPDATE CONPLA_TCE SET N4 = NULL WHERE BALCO = '123110300'");
    for (const char* conta : {"237110100", "237120100"}) {
        Conta(conta, "P", "RESULTADO");
        Abre(conta, -40);
    }
    Lanca("213110100", -5, {{"ISF", "F"}});
    Lanca("218810100", 0);
    parametros.data = Day(30, 11);

    EXPECT_THAT(Linhas(Balanco().ativo), ElementsAre("1||112120100|0|9", "1|F|111111900|131|101", "1|P|111111900|3|0"));
    EXPECT_THAT(Linhas(Balanco().passivo), ElementsAre("1|F|213110100|5|0", "2|P|237110100|80|80"));
    EXPECT_EQ(Campos(Balanco().ativo, {"N1", "N2", "N3", "NOME1", "NOME2", "NOME3", "NOME4"})[1],
              "110000000|111000000|111100000|T11|T111|T1111|T1111119");
    parametros.excluiIntra = true;
    EXPECT_EQ(Balanco().ativo.RowCount(), 2);
    EXPECT_EQ(Linhas(Balanco().passivo).last(), "2|P|237110100|40|40");
}

TEST_F(BalancoPatrimonialTest, ZeroLinesShowWhenNoAssetHasABalanceAndForPernambucosEquity) {
    Lanca("115610100", 0);
    Conta("231100000", "P");
    EXPECT_THAT(Linhas(Balanco().ativo), ElementsAre("1||115610100|0|0"));
    EXPECT_THAT(Linhas(Balanco().passivo), ElementsAre());
    NoEstado("PE");
    EXPECT_THAT(Linhas(Balanco().passivo), ElementsAre("2|P|231100000|0|0"));
}

TEST_F(BalancoPatrimonialTest, UnprocessedCommitmentsCountAsFinancialLiabilities) {
    Abre("631100000", -150);
    Lanca("631710000", -50);
    Lanca("631720000", -7);
    EXPECT_EQ(Resumo("PASSIVO_FIN"), "PASSIVO FINANCEIRO(0,00) + Restos não Processado(200,00)|200|150");
    EXPECT_EQ(Resumo("SALDO_PAT"), "|0|0");

    Abre("111111900", 5000, {{"ISF", "F"}});
    Lanca("123110300", 700, {{"ISF", "P"}});
    Lanca("213110100", -1000, {{"ISF", "F"}});
    Abre("222110200", -300, {{"ISF", "P"}});
    Abre("237110100", -4700, {{"ISF", "P"}});
    EXPECT_EQ(Resumo("ATIVO_FIN"), "ATIVO FINANCEIRO|5000|5000");
    EXPECT_EQ(Resumo("ATIVO_PER"), "ATIVO PERMANENTE|700|0");
    EXPECT_EQ(Resumo("PASSIVO_FIN"), "PASSIVO FINANCEIRO (1.000,00)+ Restos não Processado(200,00)|1200|150");
    EXPECT_EQ(Resumo("PASSIVO_PER"), "PASSIVO PERMANENTE|300|300");
    EXPECT_EQ(Resumo("SALDO_PAT"), "SALDO PATRIMONIAL|4200|4550");
    NoEstado("PR");
    EXPECT_EQ(Resumo("SALDO_PAT"), "SALDO PATRIMONIAL|4193|4550");
}

TEST_F(BalancoPatrimonialTest, CompensationGoesByFourDigitsAndKeepsTheIntraAccounts) {
    Abre("811210101", -10);
    Lanca("811220101", -5);
    Abre("894420100", -3);
    Lanca("812310100", -8);
    parametros.excluiIntra = true;
    const QStringList campos{"N2", "NOME2", "EXERCICIO", "ANTERIOR"};
    EXPECT_THAT(Campos(Balanco().atosAtivos, campos), ElementsAre("811200000|T8112|15|10", "894400000|T8944|3|3"));
    EXPECT_THAT(Campos(Balanco().atosPassivos, campos), ElementsAre("812300000|T8123|8|0"));

    // From 2018 on São Paulo opens its commitments' limits apart.
    for (const int ano : {2017, 2018}) {
        Execute("DELETE FROM CONDIA_TCE");
        NoEstado("SP", ano);
        Abre("894420100", -3);
        Abre("812310100", -4);
        EXPECT_THAT(Campos(Balanco().atosAtivos, campos),
                    ElementsAre(ano == 2017 ? "894400000|T8944|3|3" : "894400000|T8944|3|0"))
            << ano;
        EXPECT_THAT(Campos(Balanco().atosPassivos, campos), ElementsAre("812300000|T8123|4|4")) << ano;
    }
}

TEST_F(BalancoPatrimonialTest, PrintsEachHeadingOnceWithItsWholeSum) {
    Lanca("111111900", 100, {{"ISF", "F"}});
    Lanca("121110400", 20, {{"ISF", "F"}});
    Lanca("115610100", 3, {{"ISF", "P"}});
    Lanca("237110100", -123, {{"ISF", "P"}});
    Anota(14, "CDSATIVO", "1", {"110000000", "115000000", "115600000", "115610100"});
    TdmPCASPBalPatr(Ambiente(), parametros).Imprimir(Balanco());

    EXPECT_EQ(test::LineWith(printed.Last(), "T11|"), "T11|103,00|0,00|PATRIMÔNIO LÍQUIDO");
    EXPECT_TRUE(test::Prints(printed.Last(), "T1156101|P|7|3,00|0,00"));
    EXPECT_TRUE(test::Prints(printed.Last(), "TOTAL PATRIMÔNIO LÍQUIDO|123,00|0,00"));
    EXPECT_TRUE(test::Prints(printed.Last(), "TOTAL|123,00|0,00|TOTAL|123,00|0,00"));
    EXPECT_TRUE(test::Prints(printed.Last(), "Texto da nota"));
}

TEST_F(BalancoPatrimonialTest, DestinationLosesNoOpeningBalance) {
    CadastraFontes();
    const std::map<QString, Value> saude{{"FONGRUPO", "2"}, {"FONCODIGO", "02"}, {"VINGRUPO", "008"}};
    Abre("821110100", -30, saude);
    Lanca("821110100", 30, saude);
    // Both are source 100: the first group stands in for a missing one, and "00" for a missing code.
    Abre("821110100", -100, {{"FONCODIGO", "00"}});
    Abre("821110100", -7, {{"FONGRUPO", "1"}});
    Lanca("821110100", -5, {{"FONCODIGO", "00"}, {"IE", 34}});
    Lanca("821110100", 0, {{"FONCODIGO", "02"}});
    Anota(114, "CDSATIVO", "008", {"202", "008"});

    const Table linhas = Destinacao();
    EXPECT_THAT(Campos(linhas, {"N1", "NOME1", "VINTIPO", "DESCRICAO", "SALDO", "SALDO_ANTERIOR", "SIGLA"}),
                ElementsAre("100|LIVRE||Sem Especificação|105|107|", "100|Sem Especificação||Sem Especificação|7|0|",
                            "202|SAÚDE|008|Atenção|0|30|7"));
    EXPECT_FALSE(Balanco().destinacao);
    EXPECT_EQ(TdmPCASPBalPatr(Ambiente(), parametros).Carregar(QuadroD::Com).destinacao.value().RowCount(), 3);

    TdmPCASPBalPatrAnexo(Ambiente(), parametros).Imprimir(linhas);
    EXPECT_EQ(test::LineWith(printed.Last(), "TOTAL"), "TOTAL|112,00|137,00");
    EXPECT_THAT(test::PageLines(printed.Last().pages.back()),
                testing::IsSupersetOf({"ANEXO 14C - BALANÇO PATRIMONIAL", "Texto da nota"}));
}

TEST_F(BalancoPatrimonialTest, DestinationInOtherStates) {
    CadastraFontes();
    Insert("FONRO (FONRO, DESCRICAO)", {{7, "Detalhe"}});
    Insert("FONTE_STN (FONTE_STN, NOME)", {{"1.211.0000", "Impostos"}});
    Lanca("821110101", -1, {{"FONCODIGO", "02"}, {"VINGRUPO", "008"}, {"FONRO", 7}, {"FONTE_STN", "1.211.0000"}});
    const std::pair<const char*, const char*> casos[] = {
        {"SP", "1|CORRENTE|008|Atenção"},
        {"PI", "1|CORRENTE||"},
        {"RS", "02|SAÚDE||"},
        {"PE", "02|SAÚDE (VINCULADO)|008|Atenção"},
        {"RO", "01|VINCULADO|02|Saúde"},
        {"MT", "1-02|SAÚDE-CORRENTE|7|Detalhe"},
        {"RN", "12110000|IMPOSTOS|12110000|Impostos"},
        {"BA", "821110100|T8211101|821110101|T821110101"},
    };
    for (const auto& [uf, linha] : casos) {
        NoEstado(uf);
        EXPECT_THAT(Campos(Destinacao(), {"N1", "NOME1", "VINTIPO", "DESCRICAO"}), ElementsAre(linha)) << uf;
    }
}

} // namespace
} // namespace statements
