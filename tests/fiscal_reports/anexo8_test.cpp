// RREO annex 8 on the whole demo books: its lines against the books read straight, its layouts by exercise and
// state, and what happens when something goes wrong.
#include "fiscal_reports/rreo8/anexo8.h"

#include "demo/events.h"
#include "fiscal_reports/readers/livros.h"
#include "fiscal_reports/rreo12/anexo12.h"
#include "platform/base/error.h"
#include "tests/fiscal_reports/paginas_do_anexo8.h"
#include "tests/support/pages.h"
#include "tests/support/suite.h"

namespace fiscal_reports::rreo8 {
namespace {

using test::Day;
using testing::HasSubstr;

// The education restos of the year's cancellations and payables: restos sheets of the education sources, or of
// source 001 marked 'ED' in an education programme.
constexpr auto kRestosDaEducacao = R"(
    D.BALCO LIKE '3211%' AND (E.FONTE_STN SIMILAR TO '_.11[1-7]%'
        OR (E.FONTE_STN LIKE '_.001%' AND E.TIPO_MSC = 'ED'
            AND COALESCE(D.CFPRO, E.CFPRO_ANT) SIMILAR TO '12.(361|365|366|367|368|122)%')))";

class Anexo8Test : public test::SmallBooksTest {
protected:
    bool Calcula(OpcoesDoAnexo8 opcoes = {.fim = Day(31, 12), .bimestre = 6, .apaga = true}, bool naoSalva = false) {
        modulo_ = std::make_unique<TDM_RREO_ANEXO8>(Dm(), Dm().Conexao(), std::move(opcoes), progress);
        return modulo_->CALCULA_ANEXO8(false, naoSalva);
    }

    Currency Linha(int codigo, const char* coluna, const char* layout = "S") {
        return Scalar(QString("SELECT %1 FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND LAYOUT_STN = :layout "
                              "AND CODIGO = :codigo")
                          .arg(coluna),
                      {{"layout", layout}, {"codigo", codigo}})
            .Money();
    }

    QStringList Gravadas() {
        return Lines("SELECT BIMESTRE, LAYOUT_STN, CODIGO, DOT_ATUAL, ACUMULADA, DEMP_ACUMULADA, VALOR, FUNDEB "
                     "FROM ANEXO_RREO_08 ORDER BY 1, 2, 3");
    }

    std::unique_ptr<TDM_RREO_ANEXO8> modulo_;
};

TEST_F(Anexo8Test, ConcordaComOsLivrosLidosDiretamente) {
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S'").Int(), 115);

    // The FUNDEB expense by purpose is the same as by school level.
    for (const char* coluna :
         {"DOT_INICIAL", "DOT_ATUAL", "DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA", "RP_NAO_PROCESSADO"}) {
        EXPECT_EQ(Linha(56, coluna), Linha(72, coluna) + Linha(75, coluna) + Linha(78, coluna)) << coluna;
    }
    for (const int codigo : {72, 75, 78})
        EXPECT_NE(Linha(codigo, "DEMP_ACUMULADA"), Currency()) << codigo;

    // The fines and charges of the ISS count those under 1118.02.4 as well.
    const Currency encargos = Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA "
                                     "WHERE S.EXTRA = 'N' AND R.DTLAN <= '2020-12-31' AND S.CODRE LIKE '1118.02.4%' "
                                     "AND S.CODRE NOT LIKE '1118.02.4.1%'")
                                  .Money();
    EXPECT_NE(encargos, Currency());
    EXPECT_EQ(Linha(10, "ACUMULADA"), encargos);

    // What the transfers sent to the FUNDEB: minus the year's collections on its deduction sheets.
    const Currency aoFundeb = Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA "
                                     "WHERE (S.CODRE LIKE '95%' OR S.CODRE LIKE '97%') AND R.DTLAN <= '2020-12-31'")
                                  .Money();
    EXPECT_NE(aoFundeb, Currency());
    EXPECT_EQ(Linha(38, "ACUMULADA"), -aoFundeb);

    // The education restos cancelled in the year, read twice, and what is left to pay of them.
    EXPECT_NE(Linha(100, "SALDO_BIMESTRE"), Currency());
    EXPECT_EQ(Linha(90, "VALOR"), Linha(100, "CANCELADO_EXER"));
    EXPECT_EQ(Linha(100, "SALDO_BIMESTRE"),
              Scalar(QString("SELECT COALESCE(SUM(A.APAGAR), 0) FROM CALCULA_APAGAR('2020-12-31') A "
                             "JOIN DESPES E ON E.PKEMP = A.PKEMP JOIN DESDIS D ON D.FICHA = E.FICHA WHERE %1")
                         .arg(kRestosDaEducacao))
                  .Money());

    // The reconciled balance less the reconciliation is the bank's balance of the two funds' details.
    const auto saldo = [&](const char* fonte) {
        return Scalar("SELECT COALESCE(SUM(O.CREDI - O.DEBIT), 0) FROM ORDCAI O JOIN DESCON_DETALHE D "
                      "ON D.CONTAD = O.CONTAD AND D.CONTA = O.CONTA WHERE O.DTLAN <= '2020-12-31' "
                      "AND D.FONTE_STN SIMILAR TO :fonte",
                      {{"fonte", fonte}})
            .Money();
    };
    EXPECT_NE(saldo("_.11[2-7]%"), Currency());
    EXPECT_NE(Linha(114, "FUNDEB"), Currency());
    EXPECT_NE(Linha(111, "FUNDEB"), Currency());
    EXPECT_EQ(Linha(112, "FUNDEB"), 62.15_brl); // the salário-família paid, 186.40, less the 124.25 recovered
    // Last year's FUNDEB pays 980.60 of salaries in March, from the detail of its previous-exercise source.
    EXPECT_EQ(Linha(69, "VALOR"), 980.60_brl);
    EXPECT_EQ(Linha(115, "FUNDEB") - Linha(114, "FUNDEB"), saldo("_.11[2-7]%"));
    EXPECT_EQ(Linha(115, "SALARIO_EDUCACAO") - Linha(114, "SALARIO_EDUCACAO"), saldo("_.120%"));
}

// The health annex takes its base from the same taxes and transfers, without the FPM's 1 % shares of lines 15 and
// 16 and without the IOF-ouro of line 22.
TEST_F(Anexo8Test, ABaseDaSaudeEAReceitaDeImpostosSemOsRepassesQueElaNaoConta) {
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    rreo12::TDM_RREO_ANEXO12 saude(Dm(), Dm().Conexao(),
                                   {.inicio = Day(1, 1), .fim = Day(31, 12), .bimestre = 6, .apaga = true}, progress);
    ASSERT_TRUE(saude.CALCULA_ANEXO12(false, false)) << messages.Shown().join('\n').toStdString();
    for (const char* coluna : {"DOT_INICIAL", "DOT_ATUAL", "ACUMULADA"}) {
        const Currency base = Scalar(QString("SELECT %1 FROM ANEXO_RREO_12 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S' "
                                             "AND CODIGO = 21")
                                         .arg(coluna))
                                  .Money();
        EXPECT_NE(base, Currency()) << coluna;
        EXPECT_EQ(Linha(23, coluna) - Linha(15, coluna) - Linha(16, coluna) - Linha(22, coluna), base) << coluna;
    }
}

struct Variante {
    int ano;
    const char* layout;
    const char* uf;
    int linhas;
};

TEST_F(Anexo8Test, CadaExercicioLayoutEEstadoTemSuasLinhas) {
    constexpr Variante kVariantes[] = {
        {2020, "S", "MS", 115}, {2020, "S", "GO", 115}, {2020, "N", "GO", 119}, {2020, "N", "PI", 115},
        {2020, "N", "MS", 0},   {2019, "S", "MS", 115}, {2019, "N", "GO", 119}, {2018, "S", "MS", 0},
        {2021, "S", "MS", 108}, {2021, "S", "GO", 108}, {2021, "N", "MS", 0},   {2021, "N", "GO", 0},
        {2022, "S", "MS", 0},
    };
    for (const Variante& variante : kVariantes) {
        Execute("UPDATE CADCLI SET MEXER = :ano, EST = :uf",
                {{"ano", QString::number(variante.ano)}, {"uf", variante.uf}});
        ASSERT_TRUE(Calcula({.layout = variante.layout, .fim = Day(31, 12), .bimestre = 6}, true));
        const Table& linhas = modulo_->Linhas()->Tabela();
        EXPECT_EQ(linhas.RowCount(), variante.linhas) << variante.ano << ' ' << variante.layout << ' ' << variante.uf;
        for (const Row& linha : linhas) {
            EXPECT_EQ(linha.Text("TIPO_IMPRESSAO"), "1");
            EXPECT_TRUE(linha.IsNull("NIVEL_4"));
            EXPECT_EQ(linha.Text("LAYOUT_STN"), variante.layout);
        }
        const auto texto = [&](int codigo) {
            return linhas.Find({{"CODIGO", codigo}})->Text("DESCRICAO").toStdString();
        };
        if (variante.linhas == 115 && variante.ano == 2020) {
            EXPECT_EQ(texto(68), "20 – RECURSOS RECEBIDOS DO FUNDEB EM 2019 QUE NÃO FORAM UTILIZADOS");
            EXPECT_EQ(texto(69), "21 – DESPESAS CUSTEADAS COM O SALDO DO ITEM 20 ATÉ O 1º TRIMESTRE DE 2020");
            EXPECT_EQ(texto(103), "45- DISPONIBILIDADE FINANCEIRA EM 31 DE DEZEMBRO DE 2019 ");
            EXPECT_EQ(texto(93), "37- PERCENTUAL DE APLICAÇÃO EM MDE SOBRE A RECEITA LÍQUIDA DE IMPOSTOS ((36) / (3) x "
                                 "100) % 6 - LIMITE CONSTITUCIONAL 25% ");
            EXPECT_EQ(texto(65), "  19.1 - Mínimo de 60% do FUNDEB na Remuneração do Magistério1 (13 - (16.1 + 17.1)) "
                                 "/ (11) x 100) %");
        }
        if (variante.linhas == 119) {
            EXPECT_EQ(texto(66), "18- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE DO FUNDEB (16 + 17 + SN)");
            EXPECT_EQ(texto(96), "36- TOTAL DAS DESPESAS PARA FINS DE LIMITE ((22 + 23) – (35))");
            EXPECT_EQ(texto(75), "    22.1.1- Despesas Custeadas com Recursos do FUNDEB");
            for (const int creche : {74, 75, 76})
                EXPECT_EQ(linhas.Find({{"CODIGO", creche}})->Money("DEMP_ACUMULADA"), Currency());
            EXPECT_EQ(linhas.Find({{"CODIGO", 73}})->Money("DEMP_ACUMULADA"),
                      linhas.Find({{"CODIGO", 77}})->Money("DEMP_ACUMULADA"));
        }
        if (variante.linhas == 108) {
            EXPECT_EQ(texto(18), "5 - VALOR MÍNIMO A SER APLICADO ALÉM DO VALOR DESTINADO AO FUNDEB - 5% DE ((2.1.1) + "
                                 "(2.2) + (2.3) + (2.4) + (2.5)) + 25% DE ((1.1) + (1.2) + (1.3) + (1.4) + (2.1.2) + "
                                 "(2.6) + (2.7))");
            EXPECT_EQ(texto(33), "9 -  TOTAL DOS RECURSOS DO FUNDEB DISPONÍVEIS PARA UTILIZAÇÃO (6 +8) ");
            EXPECT_EQ(texto(37), "    10.1.2 - Pré - Escola");
            EXPECT_EQ(texto(63), "27 - TOTAL DAS DESPESAS DE MDE CUSTEADAS COM RECURSOS DE IMPOSTOS  (FUNDEB E "
                                 "RECEITAS DE IMPOSTOS) = (L14 (d ou e) + L26 (d ou e) + L23.1 (t)) ");
            EXPECT_EQ(texto(108), "54. (=) SALDO FINANCEIRO CONCILIADO (Saldo Bancário)");
            EXPECT_EQ(linhas.Find({{"CODIGO", 105}})->Text("FILTRO"), "SQL");
            EXPECT_EQ(linhas.Find({{"CODIGO", 101}})->Int("NIVEL_1"), 47);
        }
        if (variante.ano == 2019 && variante.linhas == 115) {
            EXPECT_EQ(texto(68), "20 – RECURSOS RECEBIDOS DO FUNDEB EM 2018 QUE NÃO FORAM UTILIZADOS");
        }
    }
}

// The stored rows of the bimester and layout are replaced in the save's transaction, after the calculation: a
// failure or a refused row keeps them, says why and answers false.
TEST_F(Anexo8Test, UmaFalhaOuUmaLinhaRecusadaGuardaOQueHavia) {
    Insert("ANEXO_RREO_08 (BIMESTRE, LAYOUT_STN, CODIGO, TIPO_RELATORIO, VALOR)",
           {{"6", "N", 1, "RECEITA_IMPOSTOS", 7}});
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    const QStringList antes = Gravadas();
    EXPECT_EQ(Scalar("SELECT VALOR FROM ANEXO_RREO_08 WHERE LAYOUT_STN = 'N'").Int(), 7);

    // Without the delete, the rows of the bimester are there already.
    EXPECT_FALSE(Calcula({.fim = Day(31, 12), .bimestre = 6}));
    EXPECT_FALSE(messages.Shown(MessageKind::Error).isEmpty());
    EXPECT_EQ(Gravadas(), antes);

    Execute("DROP PROCEDURE CONCILIA");
    Execute("UPDATE RECEIT SET VAREC = VAREC + 1");
    EXPECT_FALSE(Calcula());
    EXPECT_THAT(messages.Shown(MessageKind::Error).join('\n').toStdString(), HasSubstr("procedure"));
    EXPECT_EQ(Gravadas(), antes);
}

TEST_F(Anexo8Test, UmCancelamentoNaoGravaNada) {
    progress.Cancel();
    EXPECT_FALSE(Calcula());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_08").Int(), 0);
    EXPECT_THAT(messages.Shown(), testing::IsEmpty());
}

// Line 46 takes the FUNDEB's receipts on the budget's own sheets and on those without a mark, never on the
// extra-budget ones; the salário-educação tests the sheets only in 2019, where no deduction counts.
TEST_F(Anexo8Test, OIngressoDoFundebContaAsFichasSemMarcaENaoAsExtraorcamentarias) {
    const auto ingressos = [&](int ano) {
        Execute("UPDATE CADCLI SET MEXER = :ano", {{"ano", QString::number(ano)}});
        EXPECT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
        return std::pair(Linha(104, "FUNDEB"), Linha(104, "SALARIO_EDUCACAO"));
    };
    const auto antes2020 = ingressos(2020);
    const auto antes2019 = ingressos(2019);
    int nlanc = Scalar("SELECT MAX(NLANC) FROM RECEIT").Int();
    int ficha = Scalar("SELECT MAX(FICHA) FROM RECDIS").Int();
    struct Ficha {
        const char* codre;
        Value extra;
        int valor;
    };
    const Ficha fichas[] = {{"1758.01.1.1.00", Value(), 100}, {"1718.09.1.1.00", "N", 20}, {"1758.01.1.1.00", "S", 7},
                            {"1718.05.1.1.00", Value(), 300}, {"1718.05.1.1.00", "N", 40}, {"1718.05.1.1.00", "S", 5}};
    for (const Ficha& f : fichas) {
        Insert("RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR)", {{++ficha, f.codre, 1, f.extra, 0}});
        Insert("RECEIT (NLANC, FICHA, DTLAN, VAREC)", {{++nlanc, ficha, Day(10, 3), f.valor}});
    }
    const auto depois2020 = ingressos(2020);
    const auto depois2019 = ingressos(2019);
    EXPECT_EQ(depois2020.first - antes2020.first, 120_brl);
    EXPECT_EQ(depois2020.second - antes2020.second, 345_brl);
    EXPECT_EQ(depois2019.first - antes2019.first, 120_brl);
    EXPECT_EQ(depois2019.second - antes2019.second, 340_brl);
}

TEST_F(Anexo8Test, AntesDoSextoBimestreNaoHaRestosNaoProcessados) {
    ASSERT_TRUE(Calcula({.fim = Day(30, 4), .bimestre = 2, .apaga = true}));
    EXPECT_EQ(Scalar("SELECT SUM(ABS(RP_NAO_PROCESSADO)) FROM ANEXO_RREO_08 WHERE BIMESTRE = '2'").Money(), Currency());
    EXPECT_EQ(Scalar("SELECT VALOR FROM ANEXO_RREO_08 WHERE BIMESTRE = '2' AND CODIGO = 89").Money(), Currency());
    // Up to the fifth bimester the FUNDEB limit counts the liquidated expense.
    EXPECT_EQ(Scalar("SELECT VALOR FROM ANEXO_RREO_08 WHERE BIMESTRE = '2' AND CODIGO = 64").Money(),
              Scalar("SELECT DLIQ_ACUMULADA FROM ANEXO_RREO_08 WHERE BIMESTRE = '2' AND CODIGO = 56").Money() -
                  Scalar("SELECT VALOR FROM ANEXO_RREO_08 WHERE BIMESTRE = '2' AND CODIGO = 63").Money());
}

// On a run's shelf, which annex 12 reads first, the bank balances come from the shelf's one read of the cash book, the
// payables from its one read a day and the commitments, liquidations and payments from its whole read of each: the
// annex stores what it stores reading alone, in each state's layout.
TEST_F(Anexo8Test, NaEstanteDeUmaExecucaoGuardaOQueGuardaSozinho) {
    struct Caso {
        const char* estado;
        OpcoesDoAnexo8 opcoes;
    };
    for (const Caso& caso : {Caso{"MS", {.fim = Day(31, 12), .bimestre = 6, .apaga = true}},
                             Caso{"GO", {.layout = "N", .fim = Day(31, 10), .bimestre = 5, .apaga = true}}}) {
        SCOPED_TRACE(caso.estado);
        Execute("UPDATE CADCLI SET EST = :uf", {{"uf", caso.estado}});
        Execute("DELETE FROM ANEXO_RREO_08");
        ASSERT_TRUE(Calcula(caso.opcoes)) << messages.Shown().join('\n').toStdString();
        const QStringList sozinho = Gravadas();

        Estante estante({}, nullptr, true);
        rreo12::TDM_RREO_ANEXO12 saude(
            Dm(), Dm().Conexao(),
            {.layoutStn = caso.opcoes.layout, .inicio = Day(1, 1), .fim = caso.opcoes.fim, .bimestre = 6}, progress);
        saude.LeDaEstante(estante);
        ASSERT_TRUE(saude.CALCULA_ANEXO12(false, true));
        Execute("DELETE FROM ANEXO_RREO_08");
        TDM_RREO_ANEXO8 educacao(Dm(), Dm().Conexao(), caso.opcoes, progress);
        educacao.LeDaEstante(estante);
        ASSERT_TRUE(educacao.CALCULA_ANEXO8(false, false)) << messages.Shown().join('\n').toStdString();
        EXPECT_EQ(Gravadas(), sozinho);
    }
}

// GO's court layout "N" counts committed expense and the unprocessed payables at every bimester; any other layout
// of GO, which builds the same lines, only at the sixth. In April the demo has liquidated all it committed, but
// for a FUNDEB commitment of 500.00.
TEST_F(Anexo8Test, EmGoiasOLayoutNContaOEmpenhadoEmTodoBimestre) {
    Execute("UPDATE CADCLI SET EST = 'GO'");
    demo::Books books(Db());
    Empenhar(books, {Day(10, 4), books.Despesa(5, "3.1.90.11", "118000"), 500_brl});
    const auto naoProcessados = [&](const char* layout) {
        EXPECT_TRUE(Calcula({.layout = layout, .fim = Day(30, 4), .bimestre = 2}, true));
        EXPECT_EQ(modulo_->Linhas()->Tabela().RowCount(), 119) << layout;
        return modulo_->Linhas()->Tabela().Find({{"CODIGO", 56}})->Money("RP_NAO_PROCESSADO");
    };
    EXPECT_EQ(naoProcessados("N"), 500_brl);
    EXPECT_EQ(naoProcessados("G"), Currency());
}

// The listing of an education line holds the commitments that the line counts.
TEST_F(Anexo8Test, AListagemDeUmaLinhaTrazSeusEmpenhos) {
    const auto empenhos = [&](int linha, QDate fim) {
        return Db().Load(TDM_RREO_ANEXO8::RETORNA_ENSINO(linha, fim),
                         [](const db::Row& row) { return row.Int("PKEMP"); });
    };
    const auto empenhado = [&](const std::vector<int>& pkemps) {
        Currency total;
        for (const int pkemp : pkemps)
            total += Scalar("SELECT VADEM FROM DESPES WHERE PKEMP = :pkemp", {{"pkemp", pkemp}}).Money();
        return total;
    };
    ASSERT_TRUE(Calcula());
    // The FUNDEB's 60 % of early childhood and primary school.
    EXPECT_EQ(empenhado(empenhos(4, Day(31, 12))), Linha(51, "DEMP_ACUMULADA") + Linha(52, "DEMP_ACUMULADA"));
    EXPECT_FALSE(empenhos(1, Day(31, 12)).empty());
    EXPECT_FALSE(empenhos(2, Day(31, 12)).empty());
    EXPECT_FALSE(empenhos(5, Day(31, 12)).empty());
    // Only December adds the payables of the year.
    demo::Books books(Db());
    const demo::Empenho devido = Empenhar(books, {Day(10, 11), books.Despesa(1, "3.3.90.39", "101000"), 321.45_brl});
    const std::vector<int> emDezembro = empenhos(3, Day(31, 12));
    EXPECT_EQ(std::ranges::count(emDezembro, devido.pkemp), 1);
    EXPECT_EQ(std::ranges::count(empenhos(3, Day(30, 11)), devido.pkemp), 0);
    // A payment from last year's education taxes on the period's last day is in it, not in the period before.
    const demo::ContaBancaria doAnoAnterior = books.Banco(1);
    Execute("UPDATE DESCON_DETALHE SET FONTE_STN = '2.111.0000' WHERE CONTA = :conta AND CONTAD = :contad",
            {{"conta", doAnoAnterior.conta}, {"contad", doAnoAnterior.contad}});
    const demo::Empenho pago = Empenhar(books, {Day(10, 11), books.Despesa(1, "3.3.90.39", "101000"), 50_brl});
    Pagar(books, Liquidar(books, pago, Day(10, 11), 50_brl),
          {.data = Day(30, 11), .valor = 50_brl, .saques = {{doAnoAnterior, 50_brl}}});
    EXPECT_EQ(std::ranges::count(empenhos(3, Day(30, 11)), pago.pkemp), 1);
    EXPECT_EQ(std::ranges::count(empenhos(3, Day(29, 11)), pago.pkemp), 0);
    EXPECT_THROW(TDM_RREO_ANEXO8::RETORNA_ENSINO(6, Day(31, 12)), Error);
}

// The print of the stored rows, with the demo's note and errata; without them the user is told, as information.
TEST_F(Anexo8Test, ImprimeComNotaEErrataOuDizQueFaltam) {
    OpcoesDoAnexo8 opcoes{.fim = Day(31, 12),
                          .bimestre = 6,
                          .apaga = true,
                          .bimestreReferencia = "6º",
                          .notaExplicativa = true,
                          .errata = true};
    Execute("UPDATE CADCLI SET FONTE_REL = 'Fonte: Contabilidade', PORTARIA_REL = 'Portaria nº 1'");
    ASSERT_TRUE(Calcula(opcoes));
    modulo_->IMPRIMIR();
    // The client's sources at the left margin and its ordinance at the right, on one line of the footer.
    EXPECT_EQ(test::LineWith(printed.Last(), "Fonte: Contabilidade"), "Fonte: Contabilidade|Portaria nº 1");
    EXPECT_THAT(test::LeftOf(printed.Last(), "Fonte: Contabilidade"), testing::Optional(testing::FloatNear(4.5, 0.01)));
    // The months of the period take the whole heading of the three revenue sections, letter and all.
    EXPECT_EQ(std::ranges::count(test::BodyLines(printed.Last()), "JAN A DEZ|(c) =(b/a)x100 (%)"), 3);
    EXPECT_FALSE(test::Prints(printed.Last(), "JAN A DEZ (b)"));
    for (const char* texto : {"PERIODO: Janeiro a Dezembro 2020/BIMESTRE 6º", "CANCELADO EM '2020' (j)",
                              "CONTROLE DA UTILIZAÇÃO DE RECURSOS NO EXERCÍCIO SUBSEQÜENTE",
                              "As creches e a pré-escola passaram a ser custeadas pelo FUNDEB.",
                              "Republicado para incluir o ensino médio."})
        EXPECT_TRUE(test::Prints(printed.Last(), texto)) << texto;
    EXPECT_EQ(test::AmountsWith(printed.Last(), "34- CANCELAMENTO, NO EXERCÍCIO").front(), Linha(90, "VALOR"));
    // Without the fifth signer the fourth stands alone at 110.37 mm from the left margin (4.5 mm).
    EXPECT_THAT(test::LeftOf(printed.Last(), "Paulo Henrique Sá"),
                testing::Optional(testing::FloatNear(4.5 + 110.37, 0.01)));
    EXPECT_THAT(messages.Shown(), testing::IsEmpty());
    test::KeepPdf(printed.Last());
    EsperaCabecalhoDoAnexo8(printed.Last(), "PERIODO: Janeiro a Dezembro 2020/BIMESTRE 6º");
    EsperaErrataAoFimDaPrimeiraSecao(printed.Last(), "Republicado para incluir o ensino médio.",
                                     "RECEITA RESULTANTE DE IMPOSTOS (caput do art. 212 da Constituição)",
                                     "RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO");

    Execute("DELETE FROM LC101_NOTA");
    Execute("DELETE FROM PPA_LDO_NOTA");
    Execute("UPDATE PARAMSTN SET BRASAO_STN = 'N'");
    ASSERT_TRUE(Calcula(opcoes));
    modulo_->IMPRIMIR();
    // Without the coat of arms the header begins with the report's name.
    EXPECT_EQ(test::PageLines(printed.Last().pages.front(), report::Strip::Role::PageHeader).value(0),
              "RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA");
    EXPECT_THAT(messages.Shown(MessageKind::Information),
                testing::UnorderedElementsAre("Nota Explicativa não cadastrada no menu Relatórios -> Nota Explicativa",
                                              "Errata não cadastrada no menu Relatórios -> Cadastro de Errata"));
    EXPECT_FALSE(test::Prints(printed.Last(), "Republicado para incluir o ensino médio."));
}

TEST_F(Anexo8Test, RecusaUmBimestreForaDe1a6) {
    for (const int bimestre : {0, 7})
        EXPECT_THROW(TDM_RREO_ANEXO8(Dm(), Dm().Conexao(), {.fim = Day(31, 12), .bimestre = bimestre}, progress),
                     Error);
}

// A percentage is the exact ratio rounded once: 4.854,94 collected of 4.974,07 forecast is 97,604979...%, which shows
// 97,60, not the 97,61 of 97,6050 rounded again.
using PercentuaisDoAnexo8 = test::EmptyBooksTest;

TEST_F(PercentuaisDoAnexo8, SaoAFracaoExataArredondadaUmaVez) {
    demo::Books books(Db());
    const demo::FichaReceita ficha = books.Receita(1, "1718.06.1.1.00");
    const Currency previsto =
        Scalar("SELECT SUM(TOTOR) FROM RECDIS WHERE EXTRA = 'N' AND CODRE LIKE '1718.06.1.1%'").Money();
    AlterarPrevisao(books, ficha, Day(2, 3), 4'974.07_brl - previsto);
    Arrecadar(books, {Day(10, 3), ficha, 4'854.94_brl});
    TDM_RREO_ANEXO8 modulo(Dm(), Dm().Conexao(), {.fim = Day(31, 12), .bimestre = 6, .apaga = true}, progress);
    ASSERT_TRUE(modulo.CALCULA_ANEXO8(false, false)) << messages.Shown().join('\n').toStdString();
    EXPECT_THAT(Lines("SELECT DOT_ATUAL, ACUMULADA, PERC1 FROM ANEXO_RREO_08 WHERE CODIGO = 18"),
                testing::ElementsAre("4974,07|4854,94|97,6"));
}

} // namespace
} // namespace fiscal_reports::rreo8
