// The printed annexes on budgets small enough to add up by hand.
#include "op_fr/impressos/impressos.h"

#include "core/document_store.h"
#include "op_fr/impressos/moldura.h"
#include "platform/db/connection.h"
#include "platform/values/number_text.h"
#include "tests/op_fr/entrega_lida.h"

#include <QRegularExpression>

#include <set>

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Budgets small enough to add up by hand. No signatures are defined, and the user declines to define them.
class ImpressosDaLOA : public BareBooksTest {
protected:
    ImpressosDaLOA() {
        Execute("UPDATE CADCLI SET PCASP = 'S', NIVEL_RECEITA = 7");
        Insert("TABEMPRESA (EMPRESA, NOME, CODLO_TCE, TIPO)",
               {{1, "Prefeitura", "20", 1}, {3, "Previdência", "30", 8}, {6, "Previdência Militar", "60", 8}});
        Insert("TABCATEGORIA (CATEGORIA, NOME)",
               {{"3", "Despesas Correntes"}, {"7", "Reserva do RPPS"}, {"9", "Reserva de Contingência"}});
        for (const auto& [codigo, nome] : {std::pair{"1000.00.0.0.00", "Receitas Correntes"},
                                           {"1100.00.0.0.00", "Impostos"},
                                           {"1110.00.0.0.00", "Impostos sobre o Patrimônio"},
                                           {"1112.00.0.0.00", "Impostos sobre a Propriedade"},
                                           {"1112.01.0.0.00", "IPTU"},
                                           {"1112.01.1.0.00", "IPTU Principal"},
                                           {"1112.01.1.1.00", "IPTU Principal Atual"},
                                           {"7000.00.0.0.00", "Receitas Intra"},
                                           {"7200.00.0.0.00", "Contribuições Intra"},
                                           {"7218.03.1.1.00", "Patronal Intra"}})
            Insert("RECTAB (CODRE, NOMRE, VALIDO, IMPORTADO)", {{codigo, nome, "S", "S"}});
    }

    void Preve(int empresa, const QString& codigo, Currency valor) {
        Insert("RECORC (FICHA, EMPRESA, CODRE, TOTOR)", {{++ficha_, empresa, codigo, valor}});
    }
    void Dota(int empresa, const QString& categoria, Currency valor) {
        Insert("DESORC (FICHA, EMPRESA, FUNCAO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, DOTAC)",
               {{++ficha_, empresa, "99", categoria, "9", "99", "99", "00", valor}});
    }
    const report::Document& Imprime(int anexo, int empresa = 0) {
        messages.WillAnswer("Deseja definir as assinaturas agora?", false);
        EXPECT_TRUE(op_fr::ImprimeAnexoOP(Dm(), anexo, empresa));
        return printed.Last();
    }

    int ficha_ = 0;
};

TEST_F(ImpressosDaLOA, ComSeteNiveisNasRegrasDe2018AsOrigensSaoAsQueTerminamEmZeros) {
    ASSERT_TRUE(Dm().UtilizaRegrasPCASP2018());
    Preve(1, "1112.01.1.1.00", 100_brl);
    Dota(1, "3", 100_brl);

    Insert("TABFUNCAO (FUNCAO, NOME)", {{"99", "Reserva"}});
    const QStringList sumario = BodyLines(Imprime(12));
    EXPECT_THAT(sumario, Contains("Impostos|100,00"));
    EXPECT_THAT(sumario, Contains("TOTAL|100,00|TOTAL|100,00"));
    EXPECT_TRUE(LineWith(Imprime(13), "Impostos|").startsWith("Impostos|100,00"));
}

// A category whose origins the plan of accounts does not name prints its total, and no heading over nothing.
TEST_F(ImpressosDaLOA, CategoriaSemOrigensNaoTemTitulo) {
    Insert("RECTAB (CODRE, NOMRE, VALIDO, IMPORTADO)",
           {{"2000.00.0.0.00", "Receitas de Capital", "S", "S"}, {"2213.00.1.1.00", "Alienação de Móveis", "S", "S"}});
    Preve(1, "1112.01.1.1.00", 100_brl);
    Preve(1, "2213.00.1.1.00", 30_brl);
    Insert("TABFUNCAO (FUNCAO, NOME)", {{"99", "Reserva"}});
    Dota(1, "3", 130_brl);

    const report::Document& anexo = Imprime(12);
    EXPECT_TRUE(Prints(anexo, "Receitas de Capital|30,00"));
    EXPECT_TRUE(Prints(anexo, "RECEITAS CORRENTES"));
    EXPECT_FALSE(Prints(anexo, "RECEITAS DE CAPITAL"));
    EXPECT_THAT(BodyLines(anexo), Contains("TOTAL|130,00|TOTAL|130,00"));
}

// Some books keep the seven levels without the last pair of digits.
TEST_F(ImpressosDaLOA, SeteNiveisEscritosSemOUltimoParTemSuasOrigens) {
    Execute("DELETE FROM RECTAB");
    for (const auto& [codigo, nome] : {std::pair{"1000.00.0.0", "Receitas Correntes"},
                                       {"1100.00.0.0", "Impostos"},
                                       {"1112.01.1.1", "IPTU Principal"},
                                       {"2000.00.0.0", "Receitas de Capital"},
                                       {"2200.00.0.0", "Alienação de Bens"},
                                       {"2213.00.1.1", "Alienação de Móveis"}})
        Insert("RECTAB (CODRE, NOMRE, VALIDO, IMPORTADO)", {{codigo, nome, "S", "S"}});
    Preve(1, "1112.01.1.1", 100_brl);
    Preve(1, "2213.00.1.1", 30_brl);
    Dota(1, "3", 100_brl);

    const report::Document& anexo = Imprime(13);
    EXPECT_TRUE(LineWith(anexo, "Impostos|").startsWith("Impostos|100,00"));
    EXPECT_TRUE(LineWith(anexo, "Alienação de Bens|").startsWith("Alienação de Bens|30,00"));
}

TEST_F(ImpressosDaLOA, ReservaDoRppsSomaAsDeCadaEntidade) {
    Preve(1, "1112.01.1.1.00", 1000_brl);
    Dota(1, "3", 500_brl);
    Dota(1, "9", 50_brl);
    Dota(1, "7", 30_brl);
    Dota(3, "9", 100_brl);
    Dota(6, "9", 100_brl);

    const report::Document& anexo = Imprime(13);
    EXPECT_EQ(AmountsWith(anexo, "RESERVA DO RPPS").back(), 230_brl);
    EXPECT_EQ(AmountsWith(anexo, "RESERVA DE CONTINGENCIA").back(), 50_brl);
}

// The transfer that balances the summaries is a group of its own, with its own total: on the side that falls
// short, after that side's own total.
TEST_F(ImpressosDaLOA, RepasseQueEquilibraOsResumosTemSeuTotal) {
    const struct {
        Currency dotacao;
        const char* repasse;
        const char* ladoQueRecebe;
        const char* outroLado;
        Currency valorDoLado;
        Currency valorDoRepasse;
        Currency total;
    } casos[] = {
        {780_brl, "SUPERAVIT (REPASSE A CONCEDER)", "TOTAL DE DESPESA", "TOTAL DE RECEITAS", 780_brl, 220_brl,
         1000_brl},
        {1200_brl, "DEFICIT (REPASSE A RECEBER)", "TOTAL DE RECEITAS", "TOTAL DE DESPESA", 1000_brl, 200_brl, 1200_brl},
    };
    Preve(1, "1112.01.1.1.00", 1000_brl);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.repasse);
        Execute("DELETE FROM DESORC");
        Dota(1, "3", caso.dotacao);
        const report::Document& anexo = Imprime(13);
        EXPECT_EQ(AmountsAfter(anexo, caso.ladoQueRecebe), (std::vector{caso.valorDoLado, caso.valorDoRepasse}));
        EXPECT_EQ(AmountsAfter(anexo, caso.repasse), std::vector{caso.valorDoRepasse});
        EXPECT_EQ(AmountsAfter(anexo, caso.outroLado), std::vector{caso.total});
        EXPECT_EQ(AmountsAfter(anexo, "TOTAL").back(), caso.total);
    }
}

// Annex 12 counts its pages in the header in its form's own words, in Amapá too, where annexes 13 and 15 count none;
// the legislation that details the sources still counts there.
TEST_F(ImpressosDaLOA, ContadorDePaginasDoSumarioDaReceita) {
    std::vector<std::vector<Value>> funcoes;
    std::vector<std::vector<Value>> dotacoes;
    for (int funcao = 10; funcao < 70; ++funcao) {
        funcoes.push_back({QString::number(funcao), QString("Função %1").arg(funcao)});
        dotacoes.push_back({++ficha_, 1, QString::number(funcao), "3", 1_brl});
    }
    Insert("TABFUNCAO (FUNCAO, NOME)", funcoes);
    Insert("DESORC (FICHA, EMPRESA, FUNCAO, CATEGORIA, DOTAC)", dotacoes);
    Preve(1, "1112.01.1.1.00", 60_brl);

    // The cells of the pages' headers and footers that count pages.
    const auto contadores = [](const report::Document& impresso) {
        QStringList textos;
        for (const report::Page& pagina : impresso.pages) {
            for (const report::Strip& faixa : pagina.strips) {
                for (const report::Box& caixa : faixa.boxes) {
                    if (faixa.role != report::Strip::Role::Body &&
                        caixa.text.contains(QRegularExpression("^Pag|Página")))
                        textos << caixa.text;
                }
            }
        }
        return textos;
    };
    EXPECT_THAT(contadores(Imprime(12)), ElementsAre("Pag. 01 de 02", "Pag. 02 de 02"));
    Execute("UPDATE CADCLI SET EST = 'AP'");
    Start();
    EXPECT_THAT(contadores(Imprime(12)), ElementsAre("Pag. 01 de 02", "Pag. 02 de 02"));
    for (int anexo : {13, 15}) {
        const report::Document& impresso = Imprime(anexo);
        EXPECT_TRUE(Prints(impresso, "Exercício: 2020")) << anexo;
        EXPECT_THAT(contadores(impresso), testing::IsEmpty()) << anexo;
    }
    Insert("PARAMORC (LEI, DTLEI, EXIBIRFONRO)", {{"1412", QDate(2019, 12, 12), "S"}});
    op_fr::ImprimeLegislacaoDaReceita(Dm(), op_fr::Legislacao::ComoOsParametros, {});
    EXPECT_TRUE(Prints(printed.Last(), "Detalhe da Fonte"));
    EXPECT_THAT(contadores(printed.Last()), ElementsAre("Página 1 de 1"));
}

TEST_F(ImpressosDaLOA, TotaisDaReceitaDaUnidadeSomamOPrimeiroNivelDeCadaLista) {
    Preve(1, "1112.01.1.1.00", 100_brl);
    Preve(1, "7218.03.1.1.00", 40_brl);
    Preve(3, "1112.01.1.1.00", 999_brl);

    messages.WillAnswer("Deseja definir as assinaturas agora?", false);
    Imprime(14, 1);
    const report::Document& receita = printed.documents.at(printed.documents.size() - 2);
    EXPECT_EQ(AmountsWith(receita, "Total das Receitas (exceto Intra-Orçamentárias)"), std::vector{100_brl});
    EXPECT_EQ(AmountsWith(receita, "Total das Receitas (Intra-Orçamentárias)"), std::vector{40_brl});
    EXPECT_EQ(AmountsWith(receita, "Total Geral das Receitas"), std::vector{140_brl});
    // Each level once: category, origin, species, rubric, paragraph, subparagraph and the detail share one amount.
    EXPECT_THAT(BodyLines(receita), Contains("1112.01.1.1.00|IPTU Principal Atual|100,00|100,00"));
    EXPECT_THAT(BodyLines(receita), Contains("7000.00.0.0.00|Receitas Intra|40,00|40,00"));
}

TEST_F(ImpressosDaLOA, EvolucaoSomaAsLinhasDeUmCodigoEAno) {
    // The suite's table may hold two rows of one code and year.
    Execute("DROP TABLE EVREC");
    Execute("CREATE TABLE EVREC (CODRE VARCHAR(11), ANO INTEGER, TOTAL NUMERIC(15,2))");
    Insert("EVREC (CODRE, ANO, TOTAL)",
           {{"1112.01.1.1", 2020, 10}, {"1112.01.1.1", 2020, 5}, {"1112.01.1.1", 2016, 1}});

    EXPECT_THAT(BodyLines(Imprime(23)), Contains("1112.01.1.1|   IPTU Principal Atual|1,00|0,00|0,00|0,00|15,00"));
}

TEST_F(ImpressosDaLOA, QuemVaiDefinirAsAssinaturasNaoImprimeCertosAnexos) {
    const std::set<int> naoImprimem{7, 12, 13, 15, 23};
    for (int anexo : {2, 7, 12, 13, 15, 21, 23, 35}) {
        messages.WillAnswer("Deseja definir as assinaturas agora?", true);
        const size_t antes = printed.documents.size();
        EXPECT_TRUE(op_fr::ImprimeAnexoOP(Dm(), anexo));
        EXPECT_EQ(printed.documents.size(), antes + (naoImprimem.contains(anexo) ? 0 : 1)) << anexo;
    }
    EXPECT_THAT(printed.signatureDialogs, testing::Each(0));
    EXPECT_EQ(printed.signatureDialogs.size(), 8u);
}

// Nothing reads the copy back: when the database refuses it, the one before stays and the annex still prints.
TEST_F(ImpressosDaLOA, CopiaDaAvaliacaoGuardaAUltimaImpressao) {
    const auto guardadas = [&] {
        QStringList especificacoes;
        const std::optional<Table> copia = LOAD_XML_DB(Db(), "OP_ANEXO_03.XML");
        for (const Row& linha : copia.value())
            especificacoes << linha.Text("ESP");
        return especificacoes;
    };
    Insert("LDO_AVALIACAO (ANO, COD, ESP, VPREA)", {{2020, 1, "Receita Total", 100}, {2019, 1, "Outro ano", 90}});
    Imprime(3);
    Execute("UPDATE LDO_AVALIACAO SET ESP = 'Receita Revista'");
    EXPECT_TRUE(Prints(Imprime(3), "Receita Revista|100,00"));
    EXPECT_THAT(guardadas(), ElementsAre("Receita Revista"));
    EXPECT_THAT(Lines("SELECT NOMEARQUIVO FROM XMLFORFILES"), ElementsAre("OP_ANEXO_03.XML"));

    Execute("ALTER TABLE XMLFORFILES ADD CHECK (NOMEARQUIVO <> 'OP_ANEXO_03.XML')");
    Execute("UPDATE LDO_AVALIACAO SET ESP = 'Receita Recusada'");
    EXPECT_TRUE(Prints(Imprime(3), "Receita Recusada|100,00"));
    EXPECT_THAT(guardadas(), ElementsAre("Receita Revista"));
    const QStringList avisos = messages.Shown(MessageKind::Warning);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith("O seguinte erro ocorreu")) << avisos[0].toStdString();
}

TEST_F(ImpressosDaLOA, SaldoDaAlienacaoAcumulaOsAnos) {
    Insert("LDO_ALIENACAO (ANO, COD, ESP, VANO1, VANO2, VANO3)",
           {{2020, 1, "RECEITAS DE CAPITAL", 100.004, 50, 20}, {2020, 6, "APLICAÇÃO", 30, 10, 5}});
    EXPECT_EQ(AmountsWith(Imprime(6), "SALDO FINANCEIRO(III)"), (std::vector{125_brl, 55_brl, 15_brl}));
    Execute("DELETE FROM LDO_ALIENACAO WHERE COD = 6");
    EXPECT_EQ(AmountsWith(Imprime(6), "SALDO FINANCEIRO(III)"), (std::vector{170_brl, 70_brl, 20_brl}));
}

TEST_F(ImpressosDaLOA, LinhaDaLeiSegueOsParametrosSalvoNoAnexo16) {
    using op_fr::RetornaLeiData;
    EXPECT_EQ(RetornaLeiData(Db(), 2020), "");
    Insert("PARAMORC (LEI, DTLEI, IMPRIME_LEIDATA)", {{"1412", QDate(2019, 12, 12), Value()}});
    Insert("PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, ANOINI, ANOFIM, LEI, DTLEI)",
           {{1, "PPA", "NV", 2018, 2021, "1297", QDate(2017, 12, 12)},
            {2, "PPA", "NV", 2022, 2025, "1500", QDate(2021, 12, 12)}});
    EXPECT_EQ(RetornaLeiData(Db(), 2020), "Lei: 1412, Data: 12/12/2019");
    EXPECT_EQ(RetornaLeiData(Db(), 2020, "PPA"), "Lei: 1297, Data: 12/12/2017");
    EXPECT_TRUE(Prints(Imprime(20), "Lei: 1412, Data: 12/12/2019"));
    // The form of the works and services has no law line.
    EXPECT_FALSE(Prints(Imprime(21), "Lei: 1412"));

    Execute("UPDATE PARAMORC SET IMPRIME_LEIDATA = 'n'");
    EXPECT_EQ(RetornaLeiData(Db(), 2020), "");
    EXPECT_EQ(RetornaLeiData(Db(), 2020, "PPA"), "");
    EXPECT_FALSE(Prints(Imprime(20), "Lei: 1412"));
    EXPECT_TRUE(Prints(Imprime(16), "Lei: 1412, Data: 12/12/2019"));
}

TEST_F(ImpressosDaLOA, ObrasEServicosNomeiamAEntidadeDasAssinaturas) {
    EXPECT_THAT(PageLines(Imprime(21)), testing::IsSupersetOf({"Prefeitura", "Ano de 2020"}));
    EXPECT_THAT(PageLines(Imprime(21, 3)), Contains("Previdência"));
}

TEST_F(ImpressosDaLOA, RenunciaDeQualquerAnoSaiSobOsAnosDoExercicio) {
    Insert("LDO_RENUNCIA (ANO, COD, TRIBUTO, MODALIDADE, SETOR, VANO1, VANO2, VANO3, COMPE)",
           {{2017, 1, "IPTU", "Isenção", "Aposentados", 10, 11, 12, "Cadastro"}});
    const report::Document& anexo = Imprime(9);
    EXPECT_TRUE(Prints(anexo, "BENEFICIÁRIO|2020|2021|2022"));
    EXPECT_THAT(BodyLines(anexo), Contains("IPTU|Isenção|Aposentados|10,00|11,00|12,00|Cadastro"));
}

TEST_F(ImpressosDaLOA, FiscalizacaoSemReceitaTemSoADeducao) {
    messages.WillAnswer("Deseja definir as assinaturas agora?", false);
    op_fr::ImprimeAnexoFR(Dm(), 2);
    EXPECT_THAT(BodyLines(printed.Last()), Contains("DEDUÇÃO DE RECEITA"));
    EXPECT_THAT(BodyLines(printed.Last()), Contains("TOTAL|0,00|0,00|0,00|0,00|0,00|0,00|0,00"));
    EXPECT_TRUE(Prints(printed.Last(), "2. Bimestre"));
}

// The totals' percentages print without a thousands separator, the lines' with one.
TEST_F(ImpressosDaLOA, FiscalizacaoTotalizaOsPercentuaisSemSeparadorDeMilhar) {
    Insert("RECDIS (FICHA, EXTRA, CODRE, TOTOR)", {{1, "N", "1112.01.1.1.00", 150}});
    Insert("RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ)", {{1, 1, Day(2, 3), 3000, 0}});
    messages.WillAnswer("Deseja definir as assinaturas agora?", false);
    op_fr::ImprimeAnexoFR(Dm(), 2);
    const QStringList linhas = BodyLines(printed.Last());
    EXPECT_THAT(linhas, Contains("1000.00.0.0.00|Receitas Correntes|150,00|150,00|3.000,00|2.000,00|3.000,00|2.000,00|"
                                 "-2.850,00"));
    EXPECT_THAT(linhas, Contains("TOTAL|150,00|150,00|3.000,00|2000,00|3.000,00|2000,00|-2.850,00"));
}

TEST_F(ImpressosDaLOA, NomesLongosQuebramEBilhoesCabem) {
    const QString longo = QString("Elemento longo ").repeated(4); // Sixty characters, the most the register holds.
    Insert("TABELEMENTO (ELEMENTO, NOME)", {{"99", longo}});
    Insert("TABFUNCAO (FUNCAO, NOME)", {{"99", QString("Função longa ").repeated(4)}});
    Execute("UPDATE RECTAB SET NOMRE = :nome WHERE CODRE = '1100.00.0.0.00'",
            {{"nome", QString("Imposto longo ").repeated(4)}});
    Dota(1, "3", 98'765'432'109.87_brl);
    Preve(1, "1112.01.1.1.00", 98'765'432'109.87_brl);
    const report::Document& anexo = Imprime(35);
    EXPECT_EQ(AmountsWith(anexo, "T O T A L"), std::vector{98'765'432'109.87_brl});
    // Wrapped, and whole.
    EXPECT_TRUE(Prints(anexo, longo.trimmed()));
    for (int numero : {12, 13, 16, 35}) {
        const report::Document& impresso = Imprime(numero);
        EXPECT_TRUE(Prints(impresso, "98.765.432.109,87")) << numero;
        EXPECT_FALSE(Prints(impresso, "###")) << numero;
    }
    EXPECT_TRUE(Prints(printed.documents.at(printed.documents.size() - 4),
                       "Função longa Função longa Função longa Função longa"));
    EXPECT_TRUE(Prints(printed.documents.at(printed.documents.size() - 3),
                       "Imposto longo Imposto longo Imposto longo Imposto longo"));
}

// A suite may hold the codes as padded CHAR, which the view of the budget's lines hands over padded.
TEST_F(ImpressosDaLOA, LegislacaoMostraOsCodigosSemOsBrancos) {
    Insert("RECORC (FICHA, EMPRESA, CODRE, TOTOR, FONGRUPO, VINGRUPO, LEGIS)",
           {{1, 1, "1112.01.1.1.00           ", 100_brl, "1  ", "000", "Código Tributário"}});
    EXPECT_TRUE(Prints(Imprime(15), "1112.01.1.1.00|IPTU Principal Atual|1 000|Código Tributário"));
}

// Books without a budget, a plan or guidelines: each annex prints what its form prints when there is nothing.
TEST_F(ImpressosDaLOA, SemDados) {
    Execute("DELETE FROM RECTAB");
    for (int anexo : {2, 3, 4, 5, 6, 7, 9, 10, 11})
        EXPECT_TRUE(Prints(Imprime(anexo), "LEI DE DIRETRIZES ORÇAMENTÁRIAS")) << anexo;
    EXPECT_FALSE(Prints(Imprime(1), "Programa:"));
    EXPECT_THAT(BodyLines(Imprime(35)), testing::ElementsAre(testing::_, "T O T A L|0,00"));
    // A heading of the origins stands over origins only.
    const report::Document& categorias = Imprime(13);
    EXPECT_FALSE(Prints(categorias, "RECEITAS CORRENTES"));
    EXPECT_FALSE(Prints(categorias, "RECEITAS DE CAPITAL"));
    for (int anexo : {15, 18, 23})
        EXPECT_TRUE(Prints(Imprime(anexo), "Nenhum registro encontrado.")) << anexo;
    EXPECT_TRUE(Prints(Imprime(17, 1), "Nenhum registro encontrado."));
    // The reports whose form says so also tell it in a message.
    EXPECT_EQ(messages.Shown().count("Nenhum registro encontrado."), 2);

    messages.WillAnswer("Deseja definir as assinaturas agora?", false);
    Imprime(14, 1);
    const report::Document& receita = printed.documents.at(printed.documents.size() - 2);
    EXPECT_TRUE(Prints(receita, "RECEITAS INTRA-ORÇAMENTÁRIAS"));
    EXPECT_EQ(AmountsWith(receita, "Total das Receitas (Intra-Orçamentárias)"), std::vector{0_brl});
}

} // namespace
} // namespace test
