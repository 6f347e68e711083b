// RREO annex 12 on the demo books: its lines against the books read straight, and what happens when something goes
// wrong.
#include "fiscal_reports/rreo12/anexo12.h"

#include "demo/events.h"
#include "fiscal_reports/readers/livros.h"
#include "fiscal_reports/rreo8/anexo8.h"
#include "platform/base/error.h"
#include "tests/support/printing.h"
#include "tests/support/suite.h"

#include <set>

namespace fiscal_reports::rreo12 {
namespace {

using test::Day;
using testing::HasSubstr;

class Anexo12Test : public test::SmallBooksTest {
protected:
    OpcoesDoAnexo12 Sexto() { return {.inicio = Day(1, 1), .fim = Day(31, 12), .bimestre = 6, .apaga = true}; }

    bool Calcula(std::optional<OpcoesDoAnexo12> opcoes = std::nullopt) {
        TDM_RREO_ANEXO12 modulo(Dm(), Dm().Conexao(), opcoes.value_or(Sexto()), progress);
        return modulo.CALCULA_ANEXO12(false, false);
    }

    Currency Linha(int codigo, const char* coluna, const char* bimestre = "6") {
        return Scalar(QString("SELECT %1 FROM ANEXO_RREO_12 WHERE BIMESTRE = :bimestre AND LAYOUT_STN = 'S' AND "
                              "CODIGO = :codigo")
                          .arg(coluna),
                      {{"bimestre", bimestre}, {"codigo", codigo}})
            .Money();
    }

    QStringList Gravadas() {
        return Lines("SELECT BIMESTRE, LAYOUT_STN, CODIGO, DOT_INICIAL, ACUMULADA, DEMP_ACUMULADA, VALOR "
                     "FROM ANEXO_RREO_12 ORDER BY 1, 2, 3");
    }
};

// The function-10 budget sheets of the demo, read straight.
constexpr auto kSaude = "FROM DESDIS D WHERE D.EXTRA = 'N' AND D.CFPRO LIKE '10%' AND D.FICHA = E.FICHA";

TEST_F(Anexo12Test, ConcordaComOsLivrosLidosDiretamente) {
    // What lets line 106 be read so: every function-10 sheet is under an own source or another one, every
    // commitment has its CATEC_STN, and none is of kind 'RD'.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DESDIS D WHERE D.EXTRA = 'N' AND D.CFPRO LIKE '10%' AND NOT ("
                     "D.FONTE_STN SIMILAR TO '_.(212|213|214|215|220|230|240|250|290|560)%' OR "
                     "D.FONTE_STN SIMILAR TO '(1|2).211%' OR (D.FONTE_STN SIMILAR TO '(1|2).001%' AND "
                     "D.TIPO_MSC IN ('SD', 'N')))")
                  .Int(),
              0);
    EXPECT_GE(Scalar("SELECT COUNT(DISTINCT FONTE_STN) FROM DESDIS WHERE EXTRA = 'N' AND CFPRO LIKE '10%'").Int(), 6);
    EXPECT_EQ(Scalar(QString("SELECT COUNT(*) FROM DESPES E WHERE (E.CATEC_STN IS NULL OR E.TPEM = 'RD') AND "
                             "EXISTS (SELECT 1 %1)")
                         .arg(kSaude))
                  .Int(),
              0);

    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S'").Int(), 108);

    // Line 106 is every function-10 commitment, liquidation and payment of the year.
    const Currency empenhado =
        Scalar(QString("SELECT SUM(E.VADEM) FROM DESPES E WHERE E.DATAE <= '2020-12-31' AND EXISTS (SELECT 1 %1)")
                   .arg(kSaude))
            .Money();
    EXPECT_NE(empenhado, Currency());
    EXPECT_EQ(Linha(106, "DEMP_ACUMULADA"), empenhado);
    EXPECT_EQ(Linha(106, "DLIQ_ACUMULADA"),
              Scalar(QString("SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP "
                             "WHERE L.DATAE <= '2020-12-31' AND EXISTS (SELECT 1 %1)")
                         .arg(kSaude))
                  .Money());
    EXPECT_EQ(Linha(106, "DPAG_ACUMULADA"),
              Scalar(QString("SELECT SUM(P.VALOR) FROM RATEIO_PAGAMENTO P JOIN DESPES E ON E.PKEMP = P.PKEMP "
                             "WHERE P.DTLAN <= '2020-12-31' AND EXISTS (SELECT 1 %1)")
                         .arg(kSaude))
                  .Money());
    EXPECT_EQ(Linha(106, "RP_NAO_PROCESSADO"),
              Scalar(QString("SELECT SUM(E.NPROCESSADO) FROM CALCULA_APAGAR('2020-12-31') E "
                             "WHERE EXISTS (SELECT 1 %1)")
                         .arg(kSaude))
                  .Money());

    // The carry-over controls take the same commitments as the deductions of lines 46 and 47.
    for (const char* coluna : {"DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA"}) {
        SCOPED_TRACE(coluna);
        EXPECT_EQ(Linha(55, coluna) + Linha(56, coluna), Linha(46, coluna));
        EXPECT_EQ(Linha(67, coluna) + Linha(68, coluna), Linha(47, coluna));
    }
}

// Line 21, which the education annex subtracts from its own base, is every tax and transfer of lines 3 to 19 with the
// deductions that reduce them, read straight.
TEST_F(Anexo12Test, OTotalDosImpostosETransferenciasSaoSuasReceitasMenosDeducoes) {
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    const auto dosImpostos = [](const char* s) {
        return QString("(%1.CODRE LIKE '1118.01.1%' OR %1.CODRE LIKE '1118.01.4%' OR %1.CODRE LIKE '1118.02.3%' OR "
                       "%1.CODRE LIKE '1118.02.4%' OR %1.CODRE LIKE '1113.03%' OR %1.CODRE LIKE '1718.01.2.1%' OR "
                       "%1.CODRE LIKE '1718.01.5.1%' OR %1.CODRE LIKE '1728.01.2.1%' OR "
                       "%1.CODRE LIKE '1728.01.1.1%' OR %1.CODRE LIKE '1728.01.3.1%' OR %1.CODRE LIKE '1718.06.1.1%')")
            .arg(s);
    };
    const QString deducoes = "S.CODRE LIKE '9%' AND S.CODRE NOT LIKE '999%' AND S.CODRE NOT LIKE '95%' AND "
                             "S.CODRE NOT LIKE '97%' AND EXISTS (SELECT 1 FROM RECORC_DEDUCOES B WHERE "
                             "B.CODRE_REF = S.CODRE AND B.FICHA = X.FICHA)";
    const Currency arrecadado =
        Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA WHERE S.EXTRA = 'N' AND "
               "R.DTLAN <= '2020-12-31' AND " +
               dosImpostos("S"))
            .Money();
    const Currency deduzido =
        Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA JOIN RECDIS X "
               "ON X.FICHA = R.FICHADEDUZ WHERE S.EXTRA = 'N' AND R.DTLAN <= '2020-12-31' AND " +
               deducoes + " AND " + dosImpostos("X"))
            .Money();
    // The FUNDEB's deductions (95…) reduce the transfers, but not the base of health.
    EXPECT_LT(Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA JOIN RECDIS X ON "
                     "X.FICHA = R.FICHADEDUZ WHERE S.CODRE LIKE '95%' AND " +
                     dosImpostos("X"))
                  .Money(),
              Currency());
    EXPECT_EQ(Linha(21, "ACUMULADA"), arrecadado + deduzido);
    const Currency previsto =
        Scalar("SELECT SUM(S.TOTOR) FROM RECDIS S WHERE S.EXTRA = 'N' AND " + dosImpostos("S")).Money() +
        Scalar("SELECT SUM(B.VALOR) FROM RECDIS S JOIN RECORC_DEDUCOES B ON B.CODRE_REF = S.CODRE JOIN RECDIS X ON "
               "X.FICHA = B.FICHA WHERE S.EXTRA = 'N' AND " +
               deducoes + " AND " + dosImpostos("X"))
            .Money();
    EXPECT_EQ(Linha(21, "DOT_INICIAL"), previsto);
    EXPECT_EQ(
        Linha(21, "PERC1"),
        Currency::FromCents(Linha(21, "ACUMULADA").MulDiv(10'000, Linha(21, "DOT_ATUAL").ToScaled(4)).ToScaled(4)));
}

// Line 21 is annex 8's total of taxes and transfers without the FPM of December and July and the IOF-ouro, which
// health does not share.
TEST_F(Anexo12Test, OTotalDosImpostosEODoEnsinoSemOQueASaudeNaoPartilha) {
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    rreo8::TDM_RREO_ANEXO8 ensino(Dm(), Dm().Conexao(), {.fim = Day(31, 12), .bimestre = 6, .apaga = true}, progress);
    ASSERT_TRUE(ensino.CALCULA_ANEXO8(false, false)) << messages.Shown().join('\n').toStdString();
    const auto doEnsino = [&](int codigo, const char* coluna) {
        return Scalar(QString("SELECT %1 FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S' AND "
                              "CODIGO = :codigo")
                          .arg(coluna),
                      {{"codigo", codigo}})
            .Money();
    };
    for (const char* coluna : {"DOT_INICIAL", "DOT_ATUAL", "ACUMULADA"}) {
        SCOPED_TRACE(coluna);
        for (const int codigo : {15, 16, 22})
            EXPECT_NE(doEnsino(codigo, coluna), Currency()) << codigo;
        EXPECT_EQ(Linha(21, coluna),
                  doEnsino(23, coluna) - doEnsino(15, coluna) - doEnsino(16, coluna) - doEnsino(22, coluna));
    }
}

// The health transfers and the other revenues for health, each by its codes and sources, read straight.
TEST_F(Anexo12Test, AsReceitasAdicionaisSaoAsDeSuasFontes) {
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    const struct {
        int linha;
        const char* condicao;
    } receitas[] = {
        {71, "S.CODRE SIMILAR TO '(1718|2418).0(3|4)%' AND S.FONTE_STN SIMILAR TO '1.21(4|5)%'"},
        {72, "S.CODRE SIMILAR TO '(1728|2428).03%' AND S.FONTE_STN LIKE '1.213%'"},
        {73, "S.CODRE LIKE '1738.01%' AND S.FONTE_STN LIKE '1.212%'"},
        {75, "(S.CODRE SIMILAR TO '(17|24)(1|2|3)8.10.1%' AND S.FONTE_STN LIKE '1.220%') OR "
             "(S.CODRE LIKE '1321%' AND S.FONTE_STN LIKE '1.2%') OR S.FONTE_STN SIMILAR TO '1.(240|290|560)%'"},
    };
    for (const auto& receita : receitas) {
        SCOPED_TRACE(receita.linha);
        const QString daLinha = QString(" FROM RECDIS S WHERE S.EXTRA = 'N' AND (%1)").arg(receita.condicao);
        const Currency arrecadado =
            Scalar("SELECT SUM(R.VAREC) FROM RECEIT R WHERE R.DTLAN <= '2020-12-31' AND R.FICHA IN (SELECT S.FICHA" +
                   daLinha + ")")
                .Money();
        EXPECT_TRUE(arrecadado.IsPositive());
        EXPECT_EQ(Linha(receita.linha, "ACUMULADA"), arrecadado);
        EXPECT_EQ(Linha(receita.linha, "DOT_INICIAL"), Scalar("SELECT SUM(S.TOTOR)" + daLinha).Money());
    }
    // The agreement and the interest of a health source are both in line 75.
    EXPECT_GT(Linha(75, "ACUMULADA"),
              Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA WHERE "
                     "S.CODRE LIKE '1718.10.1%'")
                  .Money());
    EXPECT_EQ(Linha(76, "ACUMULADA"), Linha(70, "ACUMULADA") + Linha(74, "ACUMULADA") + Linha(75, "ACUMULADA"));
}

// Each subfunction's current and capital expense, of the own sources and of the others, is the books' own: the
// appropriation and the commitments of its sheets, read straight.
TEST_F(Anexo12Test, CadaSubfuncaoTemSuasDespesasPorFonteECategoria) {
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    const QString proprias = "(D.FONTE_STN LIKE '1.211%' OR (D.FONTE_STN LIKE '1.001%' AND D.TIPO_MSC = 'SD'))";
    const QString outras = "D.FONTE_STN SIMILAR TO '1.(212|213|214|220)%'";
    const char* subfuncoes[] = {"301", "302", "303", "304", "305", "306", nullptr};
    for (int indice = 0; indice < 7; ++indice) {
        const QString subfuncao = subfuncoes[indice]
                                      ? QString("D.CFPRO LIKE '10.%1%'").arg(subfuncoes[indice])
                                      : QString("D.CFPRO LIKE '10%' AND D.SUBFUNCAO NOT BETWEEN '301' AND '306'");
        for (const auto& [primeira, fontes] : {std::pair(23, proprias), std::pair(78, outras)}) {
            for (const char* categoria : {"3", "4"}) {
                const int linha = primeira + 3 * indice + (categoria == QString("4") ? 1 : 0);
                SCOPED_TRACE(linha);
                const QString fichas = QString("SELECT D.FICHA FROM DESDIS D WHERE D.EXTRA = 'N' AND %1 AND %2 AND "
                                               "D.CATEC LIKE '%3%'")
                                           .arg(subfuncao, fontes, categoria);
                const Currency dotacao =
                    Scalar("SELECT SUM(DOTAC) FROM DESDIS WHERE FICHA IN (" + fichas + ")").Money();
                EXPECT_TRUE(dotacao.IsPositive());
                EXPECT_EQ(Linha(linha, "DOT_INICIAL"), dotacao);
                EXPECT_EQ(Linha(linha, "DEMP_ACUMULADA"),
                          Scalar("SELECT SUM(VADEM) FROM DESPES WHERE FICHA IN (" + fichas + ")").Money());
            }
        }
    }
}

// The fund's own-source commitments of the carry-over modalities, for the two years before: the controls take them by
// their ANO_REF, the apuração deducts them all.
TEST_F(Anexo12Test, OsControlesSomamOQueAApuracaoDeduz) {
    ASSERT_TRUE(Calcula(OpcoesDoAnexo12{.inicio = Day(1, 1),
                                        .fim = Day(31, 12),
                                        .bimestre = 6,
                                        .apaga = true,
                                        .controlePercentualAnoAnterior = 1'000'000_brl,
                                        .controleRestosAnosAnteriores = 500'000_brl}))
        << messages.Shown().join('\n').toStdString();

    // Read straight: the commitments of a modality and year of reference, with their liquidations and payments.
    const auto daModalidade = [&](const char* modalidade, const char* ano, const char* coluna) {
        const QString empenhos = "SELECT E.PKEMP FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                                 "WHERE D.MODALIDADE = :modalidade AND E.ANO_REF = :ano";
        const QString sql =
            coluna == QString("DEMP_ACUMULADA") ? "SELECT SUM(VADEM) FROM DESPES WHERE PKEMP IN (" + empenhos + ")"
            : coluna == QString("DLIQ_ACUMULADA")
                ? "SELECT SUM(VADEM) FROM VIEWLIQ WHERE DATAE <= '2020-12-31' AND PKEMP IN (" + empenhos + ")"
                : "SELECT SUM(VALOR) FROM RATEIO_PAGAMENTO WHERE DTLAN <= '2020-12-31' AND PKEMP IN (" + empenhos + ")";
        return Scalar(sql, {{"modalidade", modalidade}, {"ano", ano}}).Money();
    };
    const struct {
        int linha;
        const char* modalidade;
        const char* ano;
    } controles[] = {{55, "96", "2019"}, {56, "96", "2018"}, {67, "95", "2019"}, {68, "95", "2018"}};
    for (const char* coluna : {"DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA"}) {
        SCOPED_TRACE(coluna);
        for (const auto& controle : controles) {
            SCOPED_TRACE(controle.linha);
            EXPECT_NE(Linha(controle.linha, coluna), Currency());
            EXPECT_EQ(Linha(controle.linha, coluna), daModalidade(controle.modalidade, controle.ano, coluna));
        }
        EXPECT_EQ(Linha(55, coluna) + Linha(56, coluna), Linha(46, coluna));
        EXPECT_EQ(Linha(67, coluna) + Linha(68, coluna), Linha(47, coluna));
    }
    // Partly delivered and partly paid, so that each column is its own.
    EXPECT_LT(Linha(46, "DLIQ_ACUMULADA"), Linha(46, "DEMP_ACUMULADA"));
    EXPECT_LT(Linha(46, "DPAG_ACUMULADA"), Linha(46, "DLIQ_ACUMULADA"));

    // The opening balances less what was committed for them, at the year's end.
    EXPECT_EQ(Linha(55, "DOT_INICIAL"), 1'000'000_brl);
    EXPECT_EQ(Linha(55, "VALOR"), 1'000'000_brl - Linha(55, "DEMP_ACUMULADA"));
    EXPECT_EQ(Linha(68, "VALOR"), 500'000_brl - Linha(68, "DEMP_ACUMULADA"));
    EXPECT_EQ(Linha(57, "VALOR"), Linha(54, "VALOR") + Linha(55, "VALOR") + Linha(56, "VALOR"));
    // Line 48 is 44 less the deductions.
    EXPECT_EQ(Linha(48, "DEMP_ACUMULADA"), Linha(44, "DEMP_ACUMULADA") - Linha(45, "DEMP_ACUMULADA") -
                                               Linha(46, "DEMP_ACUMULADA") - Linha(47, "DEMP_ACUMULADA"));
}

// Own-source commitments left unliquidated at the year's end beyond the own sources' cash less their processed
// payables: the December purchase of the prefecture's ordinary source for health, which the cash of 1.211 does not
// cover. Read alone or from a run's shelf alike; the cash book counts what a part of 1.211 holds on 31 December, not
// what comes after, nor an entry that joins no part.
TEST_F(Anexo12Test, RestosSemCaixaSaoOQueFaltaDeCaixaAosNaoProcessados) {
    const QString proprias = "(D.FONTE_STN LIKE '1.211%' OR (D.FONTE_STN LIKE '1.001%' AND "
                             "COALESCE(D.TIPO_MSC, :semTipo) = 'SD'))";
    const auto aPagar = [&](const char* coluna) {
        return Scalar(QString("SELECT SUM(A.%1) FROM CALCULA_APAGAR('2020-12-31') A JOIN DESDIS D ON D.FICHA = A.FICHA "
                              "JOIN DESPES E ON E.PKEMP = A.PKEMP WHERE D.EXTRA = 'N' AND "
                              "EXTRACT(YEAR FROM E.DATAE) = 2020 AND %2")
                          .arg(coluna, proprias),
                      {{"semTipo", "SD"}})
            .Money();
    };
    // What the payables leave out, of own sources too: an extra-budget sheet of the year, and a commitment of another
    // year on a budget sheet, which the demo has not and are made so.
    Execute("UPDATE DESDIS SET EXTRA = 'S' WHERE FICHA = (SELECT FIRST 1 A.FICHA FROM CALCULA_APAGAR('2020-12-31') A "
            "JOIN DESDIS D ON D.FICHA = A.FICHA WHERE D.EXTRA = 'N' AND D.FONTE_STN LIKE '1.211%' AND "
            "A.NPROCESSADO > 0 ORDER BY A.NPROCESSADO)");
    Execute(
        "UPDATE DESDIS SET EXTRA = 'N', FONTE_STN = '1.211.0000' WHERE FICHA = (SELECT FIRST 1 A.FICHA FROM "
        "CALCULA_APAGAR('2020-12-31') A JOIN DESPES E ON E.PKEMP = A.PKEMP WHERE EXTRACT(YEAR FROM E.DATAE) <> 2020 "
        "AND A.NPROCESSADO <> 0 ORDER BY A.FICHA)");
    for (const char* excluidos : {"D.EXTRA <> 'N'", "D.EXTRA = 'N' AND EXTRACT(YEAR FROM E.DATAE) <> 2020"}) {
        EXPECT_NE(Scalar(QString("SELECT SUM(A.NPROCESSADO) FROM CALCULA_APAGAR('2020-12-31') A JOIN DESDIS D ON "
                                 "D.FICHA = A.FICHA JOIN DESPES E ON E.PKEMP = A.PKEMP WHERE %1 AND %2")
                             .arg(excluidos, proprias),
                         {{"semTipo", "SD"}})
                      .Money(),
                  Currency())
            << excluidos;
    }
    const Currency caixa =
        Scalar(QString("SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O JOIN DESCON_DETALHE D ON D.CONTAD = O.CONTAD "
                       "AND D.CONTA = O.CONTA WHERE O.DTLAN <= '2020-12-31' AND %1")
                   .arg(proprias),
               {{"semTipo", "N"}})
            .Money();
    EXPECT_TRUE(caixa.IsPositive());
    const Currency falta = aPagar("NPROCESSADO") - (caixa - aPagar("PROCESSADO"));
    EXPECT_TRUE(falta.IsPositive());

    // A part of 1.211 pays 10.00 on 31 December and receives a million on 2 January; a million more comes on an
    // entry of its account under a part that it lacks, and on one without a part.
    const Value parte = Scalar("SELECT FIRST 1 CONTAD FROM DESCON_DETALHE WHERE FONTE_STN LIKE '1.211%' ORDER BY 1");
    const Value conta = Scalar("SELECT CONTA FROM DESCON_DETALHE WHERE CONTAD = :c", {{"c", parte}});
    Insert("ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT)", {{conta, parte, Day(31, 12), 0_brl, 10_brl},
                                                           {conta, parte, QDate(2021, 1, 2), 1'000'000_brl, 0_brl},
                                                           {conta, 987'654, Day(31, 12), 1'000'000_brl, 0_brl},
                                                           {conta, std::nullopt, Day(31, 12), 1'000'000_brl, 0_brl}});

    for (const bool naEstante : {false, true}) {
        SCOPED_TRACE(naEstante);
        Estante estante;
        TDM_RREO_ANEXO12 modulo(Dm(), Dm().Conexao(), Sexto(), progress);
        if (naEstante)
            modulo.LeDaEstante(estante);
        ASSERT_TRUE(modulo.CALCULA_ANEXO12(false, false)) << messages.Shown().join('\n').toStdString();
        EXPECT_EQ(Linha(45, "DEMP_ACUMULADA"), falta + 10_brl);
        EXPECT_EQ(Linha(48, "DEMP_ACUMULADA"), Linha(44, "DEMP_ACUMULADA") - falta - 10_brl -
                                                   Linha(46, "DEMP_ACUMULADA") - Linha(47, "DEMP_ACUMULADA"));
    }
}

// On a run's shelf, which annex 8 reads first, the payables, the cash and the whole commitments, liquidations and
// payments come from the shelf's one read of each:
// the annex stores what it stores reading alone, in the national layout, Goiás's own at the year's end and the
// earlier one of 2019, where the restos without cash are those of function 10.
TEST_F(Anexo12Test, NaEstanteDeUmaExecucaoGuardaOQueGuardaSozinho) {
    struct Caso {
        const char* estado;
        int ano;
        OpcoesDoAnexo12 opcoes;
    };
    const auto anexo8 = [](const OpcoesDoAnexo12& opcoes) {
        return rreo8::OpcoesDoAnexo8{.layout = opcoes.layoutStn, .fim = opcoes.fim, .bimestre = opcoes.bimestre};
    };
    for (const Caso& caso :
         {Caso{"MS", 2020, Sexto()},
          Caso{"GO", 2020, {.layoutStn = "N", .inicio = Day(1, 1), .fim = Day(31, 12), .bimestre = 6, .apaga = true}},
          Caso{"MS", 2019, {.inicio = QDate(2019, 1, 1), .fim = QDate(2019, 12, 31), .apaga = true}}}) {
        SCOPED_TRACE(testing::Message() << caso.estado << " " << caso.ano);
        db::Connection& livros = caso.ano == 2019 ? *Dm().ConexaoAnt() : Dm().Conexao();
        Db(caso.ano).Execute("UPDATE CADCLI SET EST = :uf", {{"uf", caso.estado}});
        Db(caso.ano).Execute("DELETE FROM ANEXO_RREO_12");
        const auto gravadas = [&] {
            return test::Lines(Db(caso.ano), "SELECT BIMESTRE, LAYOUT_STN, CODIGO, DOT_INICIAL, ACUMULADA, "
                                             "DEMP_ACUMULADA, DLIQ_ACUMULADA, RP_NAO_PROCESSADO, VALOR, PERC1 "
                                             "FROM ANEXO_RREO_12 ORDER BY 1, 2, 3");
        };
        TDM_RREO_ANEXO12 sozinho(Dm(), livros, caso.opcoes, progress);
        ASSERT_TRUE(sozinho.CALCULA_ANEXO12(false, false)) << messages.Shown().join('\n').toStdString();
        const QStringList esperadas = gravadas();
        ASSERT_FALSE(esperadas.isEmpty());

        Estante estante({}, nullptr, true);
        rreo8::TDM_RREO_ANEXO8 educacao(Dm(), livros, anexo8(caso.opcoes), progress);
        educacao.LeDaEstante(estante);
        ASSERT_TRUE(educacao.CALCULA_ANEXO8(false, true));
        Db(caso.ano).Execute("DELETE FROM ANEXO_RREO_12");
        TDM_RREO_ANEXO12 naEstante(Dm(), livros, caso.opcoes, progress);
        naEstante.LeDaEstante(estante);
        ASSERT_TRUE(naEstante.CALCULA_ANEXO12(false, false)) << messages.Shown().join('\n').toStdString();
        EXPECT_EQ(gravadas(), esperadas);
    }
}

// The minimum by the client's state, layout and municipal percentage (PARAMORC.INDICE, read as an integer).
TEST_F(Anexo12Test, OMinimoSegueOEstadoOLayoutEOPercentualMunicipal) {
    struct Caso {
        const char* uf;
        const char* layout;
        std::optional<double> indice;
        std::optional<int> linha49; // the share of line 21 that the line shows; none: not in the annex
        std::optional<int> linha50;
        const char* texto50;
    };
    const Caso casos[] = {
        {"MS", "S", std::nullopt, 15, 15, "(III) x 15% (Lei Orgânica Municipal)"},
        {"MS", "S", 12, 15, 12, "(III) x 12% (Lei Orgânica Municipal)"},
        {"SP", "S", 15, 15, std::nullopt, nullptr},
        {"SP", "S", 20, std::nullopt, 20, "(III) x 20% (Lei Orgânica Municipal)"},
        {"SP", "S", 12, std::nullopt, 15, "(III) x 15% (Lei Orgânica Municipal)"},
        {"RO", "N", 10, 15, std::nullopt, nullptr},
        {"RO", "N", 18, 15, 18, "(III) x 18% (Lei Orgânica Municipal)"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(caso.uf, caso.layout).arg(caso.indice.value_or(-1)).toStdString());
        Execute("UPDATE CADCLI SET EST = :uf", {{"uf", caso.uf}});
        Execute("UPDATE PARAMORC SET INDICE = :indice", {{"indice", caso.indice ? Value(*caso.indice) : Value()}});
        OpcoesDoAnexo12 opcoes = Sexto();
        opcoes.layoutStn = caso.layout;
        ASSERT_TRUE(Calcula(opcoes)) << messages.Shown().join('\n').toStdString();
        const auto linha = [&](int codigo, const char* coluna) -> std::optional<Currency> {
            const Value valor = Scalar(QString("SELECT %1 FROM ANEXO_RREO_12 WHERE BIMESTRE = '6' AND "
                                               "LAYOUT_STN = :layout AND CODIGO = :codigo")
                                           .arg(coluna),
                                       {{"layout", caso.layout}, {"codigo", codigo}});
            return valor.IsNull() ? std::nullopt : std::optional(valor.Money());
        };
        // The base of the minimum: the revenue of line 21, which the books collected.
        const Currency base = linha(21, "ACUMULADA").value_or(Currency());
        ASSERT_TRUE(base.IsPositive());
        const auto parte = [&](std::optional<int> percentual) -> std::optional<Currency> {
            return percentual ? std::optional(base.MulDiv(*percentual, 100).Rounded()) : std::nullopt;
        };
        EXPECT_EQ(linha(49, "DLIQ_ACUMULADA"), parte(caso.linha49));
        EXPECT_EQ(linha(50, "DLIQ_ACUMULADA"), parte(caso.linha50));
        if (caso.texto50) {
            EXPECT_THAT(Scalar("SELECT DESCRICAO FROM ANEXO_RREO_12 WHERE LAYOUT_STN = :l AND CODIGO = 50",
                               {{"l", caso.layout}})
                            .Text()
                            .toStdString(),
                        HasSubstr(caso.texto50));
        }
        // Line 51 subtracts the minimum that the annex shows; a shortfall is carried to lines 52 and 54.
        const Currency aplicado = *linha(48, "DEMP_ACUMULADA");
        const Currency diferenca = aplicado - parte(caso.linha49).value_or(parte(caso.linha50).value_or(Currency()));
        EXPECT_EQ(linha(51, "DLIQ_ACUMULADA"), diferenca);
        EXPECT_EQ(linha(52, "DEMP_ACUMULADA"), diferenca.IsNegative() ? diferenca : Currency());
        EXPECT_EQ(linha(54, "VALOR"), diferenca.IsNegative() ? diferenca : Currency());
        EXPECT_EQ(linha(53, "DEMP_ACUMULADA"),
                  Currency::FromCents(aplicado.MulDiv(10'000, base.ToScaled(4)).ToScaled(4)));
    }
}

// Before the last bimester the apuração reads the liquidated column and no payables are inscribed.
TEST_F(Anexo12Test, AntesDoUltimoBimestreValeOLiquidado) {
    ASSERT_TRUE(Calcula(OpcoesDoAnexo12{.inicio = Day(1, 1), .fim = Day(30, 6), .bimestre = 3, .apaga = true}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12 WHERE BIMESTRE = '3'").Int(), 108);
    EXPECT_EQ(Scalar("SELECT SUM(ABS(RP_NAO_PROCESSADO)) FROM ANEXO_RREO_12").Money(), Currency());
    EXPECT_EQ(Linha(51, "DLIQ_ACUMULADA", "3"), Linha(48, "DLIQ_ACUMULADA", "3") - Linha(49, "DLIQ_ACUMULADA", "3"));
    EXPECT_EQ(Linha(53, "DEMP_ACUMULADA", "3"), Currency());
    EXPECT_EQ(
        Linha(53, "DLIQ_ACUMULADA", "3"),
        Currency::FromCents(
            Linha(48, "DLIQ_ACUMULADA", "3").MulDiv(10'000, Linha(21, "ACUMULADA", "3").ToScaled(4)).ToScaled(4)));
    EXPECT_EQ(Linha(106, "DEMP_ACUMULADA", "3"),
              Scalar(QString("SELECT SUM(E.VADEM) FROM DESPES E WHERE E.DATAE <= '2020-06-30' AND "
                             "EXISTS (SELECT 1 %1)")
                         .arg(kSaude))
                  .Money());
}

TEST_F(Anexo12Test, GuardaAExecucaoDosRestosEAcrescentaASQueFaltam) {
    ASSERT_TRUE(Calcula());
    Execute("UPDATE ANEXO_RREO_12 SET DOT_INICIAL = 5, RP_NAO_PROCESSADO = -100 WHERE CODIGO = 58");
    Execute("UPDATE ANEXO_RREO_12 SET RP_NAO_PROCESSADO = -20 WHERE CODIGO = 60");
    Execute("DELETE FROM ANEXO_RREO_12 WHERE CODIGO IN (61, 62)");
    OpcoesDoAnexo12 opcoes = Sexto();
    opcoes.controleTotalRestosAnoAnterior = 30_brl;
    ASSERT_TRUE(Calcula(opcoes)) << messages.Shown().join('\n').toStdString();
    // The stored rows stay as they were, and the missing ones are not added while others are stored.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12").Int(), 106);
    EXPECT_EQ(Linha(58, "DOT_INICIAL"), 5_brl);
    EXPECT_EQ(Linha(63, "VALOR"), -120_brl);
    EXPECT_EQ(Linha(64, "VALOR"), 30_brl);
    EXPECT_EQ(Linha(65, "VALOR"), -150_brl);
    EXPECT_EQ(Linha(66, "DOT_INICIAL"), -150_brl);
    EXPECT_EQ(Linha(69, "VALOR"), Linha(66, "VALOR") + Linha(67, "VALOR") + Linha(68, "VALOR"));

    // With none stored, the five are appended with zeros.
    Execute("DELETE FROM ANEXO_RREO_12 WHERE TIPO_RELATORIO = 'EXECUCAO_RESTOS'");
    ASSERT_TRUE(Calcula());
    EXPECT_THAT(Lines("SELECT CODIGO, DESCRICAO, DOT_INICIAL FROM ANEXO_RREO_12 WHERE TIPO_RELATORIO = "
                      "'EXECUCAO_RESTOS' ORDER BY CODIGO"),
                testing::ElementsAre("58|Empenhos de 2020 |0", "59|Empenhos de 2019 |0", "60|Empenhos de 2018 |0",
                                     "61|Empenhos de 2017 |0", "62|Empenhos de 2016 e anteriores |0"));
}

TEST_F(Anexo12Test, UmaLinhaRecusadaGuardaOQueHavia) {
    ASSERT_TRUE(Calcula());
    const QStringList antes = Gravadas();
    Execute("CREATE EXCEPTION LINHA_RECUSADA 'Linha recusada'");
    Execute("CREATE TRIGGER RECUSA_LINHA FOR ANEXO_RREO_12 BEFORE INSERT AS BEGIN "
            "IF (NEW.CODIGO = 107) THEN EXCEPTION LINHA_RECUSADA; END");
    Dm().Conexao().Execute("UPDATE DESPES SET VADEM = VADEM + 1 WHERE FICHA IN (SELECT FICHA FROM DESDIS "
                           "WHERE CFPRO LIKE '10%')");

    EXPECT_FALSE(Calcula());
    EXPECT_THAT(messages.Shown(MessageKind::Error).join('\n').toStdString(), HasSubstr("Linha recusada"));
    EXPECT_EQ(Gravadas(), antes);
}

TEST_F(Anexo12Test, UmCancelamentoNaoGravaNada) {
    progress.Cancel();
    EXPECT_FALSE(Calcula());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12").Int(), 0);
}

// 2021 has its own texts; RO keeps 2020's and its own sources; another state's own layout, or another year, has no
// catalogue: with the delete asked for, the bimester's computed rows go and nothing replaces them.
TEST_F(Anexo12Test, CadaAnoELayoutTemSeuCatalogo) {
    ASSERT_TRUE(Calcula());
    Execute("UPDATE CADCLI SET MEXER = '2021'");
    ASSERT_TRUE(Calcula());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12").Int(), 108);
    EXPECT_THAT(Lines("SELECT DESCRICAO FROM ANEXO_RREO_12 WHERE CODIGO IN (54, 55) ORDER BY CODIGO"),
                testing::ElementsAre("Diferença de limite não cumprido em 2021 (saldo inicial = XIXd)",
                                     "Diferença de limite não cumprido em 2020 (saldo inicial igual ao saldo final do "
                                     "demonstrativo do exercício anterior)"));
    // The execution rows of 2020 are kept.
    EXPECT_EQ(Scalar("SELECT DESCRICAO FROM ANEXO_RREO_12 WHERE CODIGO = 58").Text(), "Empenhos de 2020 ");

    Execute("UPDATE CADCLI SET EST = 'RO'");
    OpcoesDoAnexo12 ro = Sexto();
    ro.layoutStn = "N";
    ASSERT_TRUE(Calcula(ro));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12 WHERE LAYOUT_STN = 'N'").Int(), 107); // line 50 goes
    EXPECT_EQ(Scalar("SELECT DESCRICAO FROM ANEXO_RREO_12 WHERE LAYOUT_STN = 'N' AND CODIGO = 54").Text(),
              "Diferença de limite não cumprido em 2021 (saldo final = XIXd)");

    Execute("UPDATE CADCLI SET EST = 'MT'");
    ASSERT_TRUE(Calcula(ro));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12 WHERE LAYOUT_STN = 'N'").Int(), 5);
    Execute("UPDATE CADCLI SET EST = 'MS', MEXER = '2022'");
    ASSERT_TRUE(Calcula());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12 WHERE LAYOUT_STN = 'S'").Int(), 5);
}

// The earlier layout, on the closed year's books: its lines, the restos rows by year and the second batch numbered
// after them.
TEST_F(Anexo12Test, Em2019OLayoutAntigoNumeraOsRestosEASegundaParte) {
    db::Connection& livros2019 = *Dm().ConexaoAnt();
    TDM_RREO_ANEXO12 modulo(Dm(), livros2019, {.inicio = QDate(2019, 1, 1), .fim = QDate(2019, 12, 31), .apaga = true},
                            progress);
    ASSERT_TRUE(modulo.CALCULA_ANEXO12(false, false)) << messages.Shown().join('\n').toStdString();
    const auto linha = [&](int codigo, const char* coluna) {
        return Db(2019)
            .Scalar(QString("SELECT %1 FROM ANEXO_RREO_12 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S' AND CODIGO = :c")
                        .arg(coluna),
                    {{"c", codigo}})
            .Money();
    };
    const QStringList inscritos = test::Lines(
        Db(2019),
        "SELECT CODIGO, NIVEL_1, DESCRICAO FROM ANEXO_RREO_12 WHERE TIPO_RELATORIO = 'RP_INSCRITOS' ORDER BY 1");
    ASSERT_FALSE(inscritos.isEmpty());
    const int total = 51 + static_cast<int>(inscritos.size());
    EXPECT_EQ(inscritos.front().section('|', 0, 0).toInt(), 52);
    EXPECT_EQ(inscritos.back(), QString("%1|%2|Total").arg(total).arg(inscritos.size()));
    EXPECT_EQ(Db(2019).Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12", {}).Int(), total + 12);
    EXPECT_THAT(test::Lines(Db(2019), "SELECT CODIGO, DESCRICAO FROM ANEXO_RREO_12 WHERE TIPO_RELATORIO = "
                                      "'DESPESA_SUBFUNCAO' AND NIVEL_1 IN (1, 8) ORDER BY 1"),
                testing::ElementsAre(QString("%1|Atenção Básica").arg(total + 5), QString("%1|TOTAL").arg(total + 12)));

    // The health expense by group of nature and by subfunction, read straight.
    const auto empenhado = [&](const char* condicao) {
        return Db(2019)
            .Scalar(QString("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.EXTRA = 'N' "
                            "AND E.DATAE <= '2019-12-31' AND %1")
                        .arg(condicao),
                    {})
            .Money();
    };
    EXPECT_NE(linha(37, "DEMP_ACUMULADA"), Currency());
    EXPECT_EQ(linha(37, "DEMP_ACUMULADA"),
              empenhado("D.CFPRO LIKE '10%' AND (E.CATEC_STN LIKE '3.1%' OR E.CATEC_STN LIKE '3.2%' OR "
                        "E.CATEC_STN LIKE '3.3%' OR E.CATEC_STN LIKE '4.4%' OR E.CATEC_STN LIKE '4.5%' OR "
                        "E.CATEC_STN LIKE '4.6%')"));
    EXPECT_EQ(linha(total + 12, "DEMP_ACUMULADA"), empenhado("D.FUNCAO = '10' AND D.SUBFUNCAO IS NOT NULL"));
    EXPECT_EQ(linha(total + 12, "PERC1"), 100_brl);
    // The applied amount, its percentage and the difference to the minimum.
    EXPECT_EQ(linha(49, "DEMP_ACUMULADA"), linha(37, "DEMP_ACUMULADA") - linha(48, "DEMP_ACUMULADA"));
    const Currency base = linha(19, "ACUMULADA");
    EXPECT_NE(base, Currency());
    EXPECT_EQ(linha(50, "PERC1"),
              Currency::FromCents(linha(49, "DEMP_ACUMULADA").MulDiv(10'000, base.ToScaled(4)).ToScaled(4)));
    EXPECT_EQ(linha(51, "VALOR"), (linha(49, "DEMP_ACUMULADA") - base.MulDiv(15, 100)).Rounded());
    EXPECT_THAT(Db(2019).Scalar("SELECT DESCRICAO FROM ANEXO_RREO_12 WHERE CODIGO = 51", {}).Text().toStdString(),
                HasSubstr("[VI(h) - (15 x IIIb)/100]"));

    // Line 45: the year's own-source health commitments left unprocessed, less what the own sources' bank accounts
    // hold beyond the processed ones, read straight.
    const QString proprias = "(D.FONTE_STN LIKE '1.211%' OR (D.FONTE_STN LIKE '1.001%' AND D.TIPO_MSC = 'SD'))";
    const auto aPagar = [&](const char* coluna) {
        return Db(2019)
            .Scalar(QString("SELECT SUM(A.%1) FROM CALCULA_APAGAR('2019-12-31') A JOIN DESDIS D ON D.FICHA = A.FICHA "
                            "JOIN DESPES E ON E.PKEMP = A.PKEMP WHERE D.EXTRA = 'N' AND D.CFPRO LIKE '10%' AND "
                            "EXTRACT(YEAR FROM E.DATAE) = 2019 AND %2")
                        .arg(coluna, proprias),
                    {})
            .Money();
    };
    const Currency banco = Db(2019)
                               .Scalar(QString("SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O JOIN DESCON_DETALHE D ON "
                                               "D.CONTAD = O.CONTAD AND D.CONTA = O.CONTA JOIN DESCON C ON "
                                               "C.CONTA = D.CONTA WHERE O.DTLAN <= '2019-12-31' AND %1")
                                           .arg(proprias),
                                       {})
                               .Money();
    ASSERT_TRUE(banco.IsPositive());
    const Currency empenhos = aPagar("NPROCESSADO");
    const Currency caixa = banco - aPagar("PROCESSADO");
    const Currency semCaixa = empenhos > caixa ? (caixa.IsPositive() ? empenhos - caixa : empenhos) : Currency();
    EXPECT_EQ(linha(45, "DEMP_ACUMULADA"), semCaixa);
    EXPECT_EQ(linha(45, "RP_NAO_PROCESSADO"), semCaixa);

    // Outside 2020 and 2021 line 64 is the closed year's line 63, and 2019 has no closed year to ask: 0, whatever
    // value was given for it.
    TDM_RREO_ANEXO12 auxiliar(Dm(), livros2019,
                              {.inicio = QDate(2019, 1, 1),
                               .fim = QDate(2019, 12, 31),
                               .apaga = true,
                               .controleTotalRestosAnoAnterior = 10_brl},
                              progress);
    ASSERT_TRUE(auxiliar.CALCULA_ANEXO12(false, true));
    auxiliar.calculaTotalRestosNegativos();
    EXPECT_EQ(auxiliar.Linhas()->Acha(64)->Money("VALOR"), Currency());

    TDM_RREO_ANEXO12 quinto(Dm(), livros2019,
                            {.inicio = QDate(2019, 1, 1), .fim = QDate(2019, 10, 31), .bimestre = 5, .apaga = true},
                            progress);
    ASSERT_TRUE(quinto.CALCULA_ANEXO12(true, false)) << messages.Shown().join('\n').toStdString();
    EXPECT_THAT(Db(2019)
                    .Scalar("SELECT DESCRICAO FROM ANEXO_RREO_12 WHERE BIMESTRE = '5' AND CODIGO = 50", {})
                    .Text()
                    .toStdString(),
                HasSubstr("(VI(i) / IIIb x 100)6"));
    EXPECT_TRUE(test::Prints(printed.Last(), "RREO – ANEXO 12 (LC 141/2012, art. 35)"));
    EXPECT_TRUE(test::Prints(printed.Last(), "EXECUÇÃO DOS RESTOS A PAGAR NÃO PROCESSADOS"));
    // The seven notes stay together on one page.
    const auto paginaCom = [&](const QString& texto) {
        const std::vector<report::Page>& paginas = printed.Last().pages;
        for (size_t pagina = 0; pagina < paginas.size(); ++pagina) {
            if (!test::PageLines(paginas[pagina]).filter(texto).isEmpty())
                return static_cast<int>(pagina);
        }
        return -1;
    };
    EXPECT_NE(paginaCom("1) Essa linha apresentará valor"), -1);
    EXPECT_EQ(paginaCom("1) Essa linha apresentará valor"), paginaCom("7) Essa coluna poderá ser apresentada"));
}

// Goiás's own layout keeps the earlier lines in 2020, with its source groups, the commitment's own CATEC and the
// unprocessed payables in every bimester.
TEST_F(Anexo12Test, GoiasUsaOLayoutAntigoComSeusGruposDeFonte) {
    Execute("UPDATE CADCLI SET EST = 'GO'");
    // The health restos carried from 2019 stand as unprocessed.
    Execute("UPDATE DESDIS SET RPROC = 'N' WHERE EXTRA = 'S' AND FICHA IN (SELECT FICHA FROM DESPES "
            "WHERE CFPRO_ANT LIKE '10%')");
    OpcoesDoAnexo12 opcoes{.layoutStn = "N", .inicio = Day(1, 1), .fim = Day(30, 6), .bimestre = 3, .apaga = true};
    ASSERT_TRUE(Calcula(opcoes)) << messages.Shown().join('\n').toStdString();
    const auto linha = [&](int codigo, const char* coluna) {
        return Scalar(QString("SELECT %1 FROM ANEXO_RREO_12 WHERE LAYOUT_STN = 'N' AND CODIGO = :c").arg(coluna),
                      {{"c", codigo}})
            .Money();
    };
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12 WHERE TIPO_RELATORIO = 'RECEITA_APLICACAO'").Int(), 19);
    const QString grupos = "(G LIKE '114%' OR G LIKE '131%' OR G LIKE '121%' OR G LIKE '125%' OR G LIKE '190023%' OR "
                           "G LIKE '191027%' OR G LIKE '112%' OR G LIKE '100%' OR G LIKE '102%')";
    const auto daSaude = [&](const char* coluna, const char* categorias) {
        return Scalar(QString("SELECT SUM(%1) FROM (SELECT E.VADEM, E.CATEC, D.FONGRUPO || D.FONCODIGO || D.VINGRUPO "
                              "AS G FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.EXTRA = 'N' AND "
                              "D.CFPRO LIKE '10%' AND E.DATAE <= '2020-06-30') WHERE %2 AND (%3)")
                          .arg(coluna, grupos, categorias),
                      {})
            .Money();
    };
    const Currency empenhado = daSaude("VADEM", "CATEC LIKE '3.1%' OR CATEC LIKE '3.2%' OR CATEC LIKE '3.3%' OR "
                                                "CATEC LIKE '4.4%' OR CATEC LIKE '4.5%' OR CATEC LIKE '4.6%'");
    EXPECT_NE(empenhado, Currency());
    EXPECT_EQ(linha(37, "DEMP_ACUMULADA"), empenhado);
    EXPECT_EQ(linha(37, "RP_NAO_PROCESSADO"), linha(37, "DEMP_ACUMULADA") - linha(37, "DLIQ_ACUMULADA"));
    // Its allocation, by the sheet's own CATEC, with the budget changes up to the period's last day.
    const auto dotacao = [&](const char* coluna) {
        return Scalar(QString("SELECT SUM(%1) FROM (SELECT D.DOTAC, D.DOTAC + COALESCE(A.VALOR, 0) AS ATUAL, D.CATEC, "
                              "D.FONGRUPO || D.FONCODIGO || D.VINGRUPO AS G FROM DESDIS D LEFT JOIN (SELECT FICHA, "
                              "SUM(VALOR) AS VALOR FROM DESALD WHERE DTLAN <= '2020-06-30' GROUP BY FICHA) A "
                              "ON A.FICHA = D.FICHA WHERE D.EXTRA = 'N' AND D.CFPRO LIKE '10%') WHERE %2 AND (%3)")
                          .arg(coluna, grupos,
                               "CATEC LIKE '3.1%' OR CATEC LIKE '3.2%' OR CATEC LIKE '3.3%' OR CATEC LIKE '4.4%' OR "
                               "CATEC LIKE '4.5%' OR CATEC LIKE '4.6%'"),
                      {})
            .Money();
    };
    ASSERT_NE(dotacao("ATUAL"), dotacao("DOTAC"));
    EXPECT_EQ(linha(37, "DOT_INICIAL"), dotacao("DOTAC"));
    EXPECT_EQ(linha(37, "DOT_ATUAL"), dotacao("ATUAL"));
    // Before the last bimester the applied amount adds its unprocessed payables to the liquidated one.
    const Currency aplicado = linha(49, "DLIQ_ACUMULADA") + linha(49, "RP_NAO_PROCESSADO");
    EXPECT_EQ(linha(50, "PERC1"),
              Currency::FromCents(aplicado.MulDiv(10'000, linha(19, "ACUMULADA").ToScaled(4)).ToScaled(4)));
    EXPECT_EQ(linha(51, "VALOR"), (aplicado - linha(19, "ACUMULADA").MulDiv(15, 100)).Rounded());

    // The restos of the own sources by their year, read straight, and their total.
    const QString restos = "FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.EXTRA = 'S' AND "
                           "D.BALCO LIKE '3211%' AND E.CFPRO_ANT LIKE '10%' AND D.RPROC = 'N' AND "
                           "(E.FONTE_STN LIKE '_.211%' OR (E.FONTE_STN LIKE '_.001%' AND E.TIPO_MSC = 'SD')) AND "
                           "COALESCE(E.ANO_RESTO, EXTRACT(YEAR FROM E.DATAE)) = '2019'";
    const Currency inscrito =
        Scalar("SELECT SUM(E.VADEM) " + restos + " AND EXTRACT(YEAR FROM E.DATAE) <= 2019").Money();
    const Currency aPagar = Scalar("SELECT SUM(A.APAGAR) FROM CALCULA_APAGAR('2020-06-30') A JOIN (SELECT E.PKEMP " +
                                   restos + ") R ON R.PKEMP = A.PKEMP")
                                .Money();
    const Currency pago = Scalar("SELECT SUM(P.VALOR) FROM RATEIO_PAGAMENTO P JOIN (SELECT E.PKEMP " + restos +
                                 ") R ON R.PKEMP = P.PKEMP WHERE P.DTLAN <= '2020-06-30'")
                              .Money();
    EXPECT_NE(inscrito, Currency());
    EXPECT_NE(pago, Currency());
    EXPECT_THAT(Lines("SELECT CODIGO, NIVEL_1, DESCRICAO FROM ANEXO_RREO_12 WHERE TIPO_RELATORIO = 'RP_INSCRITOS' "
                      "ORDER BY CODIGO"),
                testing::ElementsAre("52|1|Inscritos em 2019", "53|2|Total"));
    for (const int codigo : {52, 53}) {
        EXPECT_EQ(linha(codigo, "INSCRITOS"), inscrito);
        EXPECT_EQ(linha(codigo, "APAGAR"), aPagar);
        EXPECT_EQ(linha(codigo, "PAGOS"), pago);
    }
    EXPECT_EQ(Scalar("SELECT MIN(CODIGO) FROM ANEXO_RREO_12 WHERE TIPO_RELATORIO = 'RP_CANCELADOS'").Int(), 54);

    // A cancellation of those restos on the period's last day counts; one of the day after does not.
    const Currency cancelado = linha(53, "CANCELADOS");
    for (const auto& [dia, valor] : {std::pair{"2020-06-30", 2}, std::pair{"2020-07-01", 4}}) {
        Execute("INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, DATAE, VADEM, CFPRO_ANT, FONTE_STN, TIPO_MSC, ANO_RESTO) "
                "SELECT FIRST 1 (SELECT MAX(PKEMP) FROM DESPES) + 1, E.PKEMP, E.FICHA, :dia, -:valor, E.CFPRO_ANT, "
                "E.FONTE_STN, E.TIPO_MSC, '2019' " +
                    restos + " AND E.VADEM > 0 ORDER BY E.PKEMP",
                {{"dia", QDate::fromString(dia, Qt::ISODate)}, {"valor", valor}});
    }
    ASSERT_TRUE(Calcula(opcoes));
    for (const int codigo : {52, 53})
        EXPECT_EQ(linha(codigo, "CANCELADOS"), cancelado + 2_brl) << codigo;

    // At the last bimester the committed amount alone, which already holds the unprocessed payables.
    ASSERT_TRUE(Calcula(OpcoesDoAnexo12{.layoutStn = "N", .inicio = Day(1, 1), .fim = Day(31, 12), .apaga = true}));
    EXPECT_EQ(
        Scalar("SELECT VALOR FROM ANEXO_RREO_12 WHERE BIMESTRE = '6' AND CODIGO = 51").Money(),
        (Scalar("SELECT DEMP_ACUMULADA FROM ANEXO_RREO_12 WHERE BIMESTRE = '6' AND CODIGO = 49").Money() -
         Scalar("SELECT ACUMULADA FROM ANEXO_RREO_12 WHERE BIMESTRE = '6' AND CODIGO = 19").Money().MulDiv(15, 100))
            .Rounded());
}

// Goiás's line 45 weighs the free source's cash of the entity of the health sheet of the lowest number, whatever
// order the table hands its rows over in.
TEST_F(Anexo12Test, GoiasPesaOCaixaDaEntidadeDaPrimeiraFichaDaSaude) {
    Execute("UPDATE CADCLI SET EST = 'GO'");
    // The health fund's sheets before the city hall's two leave function 10, and a copy of the first comes back as
    // the sheet of the lowest number, stored after the city hall's, which the table then hands over first.
    Execute("UPDATE DESDIS SET FUNCAO = '99' WHERE FUNCAO = '10' AND EMPRESA = 4 AND FICHA < 95");
    const QStringList colunas =
        Lines("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'DESDIS' AND "
              "RDB$FIELD_NAME NOT IN ('FICHA', 'FUNCAO')");
    ASSERT_EQ(Scalar("SELECT COUNT(*) FROM DESDIS WHERE FICHA <= 0").Int(), 0);
    Execute(QString("INSERT INTO DESDIS (FICHA, FUNCAO, %1) SELECT 0, '10', %1 FROM DESDIS WHERE FICHA = 50")
                .arg(colunas.join(", ")));
    ASSERT_EQ(Scalar("SELECT FIRST 1 EMPRESA FROM DESDIS WHERE FUNCAO = '10'").Int(), 1);
    ASSERT_EQ(Scalar("SELECT EMPRESA FROM DESDIS WHERE FICHA = 0").Int(), 4);
    // The health source's cash is set aside, so that only the free source's of the entity covers the commitments:
    // the city hall has much of it, the health fund none.
    Execute("UPDATE DESCON_DETALHE SET FONGRUPO = '9' WHERE (FONGRUPO || FONCODIGO || VINGRUPO) LIKE '102%'");
    const auto caixaLivre = [&](int empresa) {
        return Scalar("SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O JOIN DESCON_DETALHE D ON D.CONTAD = O.CONTAD AND "
                      "D.CONTA = O.CONTA JOIN DESCON C ON C.CONTA = D.CONTA WHERE O.DTLAN <= '2020-06-30' AND "
                      "(D.FONGRUPO || D.FONCODIGO || D.VINGRUPO) LIKE '100%' AND C.EMPRESA = :empresa",
                      {{"empresa", empresa}})
            .Money();
    };
    ASSERT_GT(caixaLivre(1), 1'000'000_brl);
    ASSERT_EQ(caixaLivre(4), Currency());

    ASSERT_TRUE(Calcula(
        OpcoesDoAnexo12{.layoutStn = "N", .inicio = Day(1, 1), .fim = Day(30, 6), .bimestre = 3, .apaga = true}))
        << messages.Shown().join('\n').toStdString();
    // With no cash, nothing covers the year's unprocessed health commitments on the two sources.
    const Currency naoProcessado =
        Scalar("SELECT SUM(A.NPROCESSADO) FROM CALCULA_APAGAR('2020-06-30') A JOIN DESDIS D ON D.FICHA = A.FICHA "
               "JOIN DESPES E ON E.PKEMP = A.PKEMP WHERE D.EXTRA = 'N' AND D.CFPRO LIKE '10%' AND "
               "EXTRACT(YEAR FROM E.DATAE) = 2020 AND ((D.FONGRUPO || D.FONCODIGO || D.VINGRUPO) LIKE '100%' OR "
               "(D.FONGRUPO || D.FONCODIGO || D.VINGRUPO) LIKE '102%') AND E.CATEC NOT LIKE '3.3.90.30.07%'")
            .Money();
    EXPECT_GT(naoProcessado, Currency());
    EXPECT_EQ(Scalar("SELECT DEMP_ACUMULADA FROM ANEXO_RREO_12 WHERE LAYOUT_STN = 'N' AND CODIGO = 45").Money(),
              naoProcessado);
}

TEST_F(Anexo12Test, AsOperacoesAuxiliaresTrabalhamNasLinhasCalculadas) {
    OpcoesDoAnexo12 opcoes = Sexto();
    opcoes.apaga = false;
    opcoes.controleTotalRestosAnoAnterior = 10_brl;
    TDM_RREO_ANEXO12 modulo(Dm(), Dm().Conexao(), opcoes, progress);
    ASSERT_TRUE(modulo.CALCULA_ANEXO12(false, true));
    LinhasDoAnexo& linhas = *modulo.Linhas();
    const auto linha = [&](int codigo) -> Row& { return *linhas.Acha(codigo); };

    linha(45).Set("DEMP_ACUMULADA", 700_brl);
    modulo.localizaRestos();
    EXPECT_EQ(linha(58).Money("DLIQ_ACUMULADA"), 700_brl);

    modulo.zeraRegistros();
    EXPECT_EQ(linha(21).Money("ACUMULADA"), Currency());
    EXPECT_EQ(linha(43).Money("DEMP_ACUMULADA"), Currency());
    EXPECT_EQ(linha(58).Money("DLIQ_ACUMULADA"), Currency()); // line 45 was zeroed first

    linha(59).Set("DOT_INICIAL", 4_brl);
    linha(59).Set("DOT_ATUAL", 10_brl);
    linha(59).Set("DLIQ_ACUMULADA", 1_brl);
    linha(59).Set("DEMP_ACUMULADA", 20_brl);
    linha(59).Set("CANCELADOS", 2_brl);
    modulo.calculaCampos();
    EXPECT_EQ(linha(59).Money("ACUMULADA"), 6_brl);
    EXPECT_EQ(linha(59).Money("INSCRITOS"), 13_brl);
    EXPECT_EQ(linha(59).Money("RP_NAO_PROCESSADO"), 5_brl);

    linha(60).Set("RP_NAO_PROCESSADO", -30_brl);
    linha(61).Set("RP_NAO_PROCESSADO", -5_brl);
    modulo.calculaTotalRestosNegativos();
    EXPECT_EQ(linha(63).Money("VALOR"), -35_brl);
    EXPECT_EQ(linha(65).Money("VALOR"), -45_brl);
    EXPECT_EQ(linha(66).Money("DOT_INICIAL"), -45_brl);
    // Nothing was stored or deleted.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12").Int(), 0);
}

TEST_F(Anexo12Test, AListagemDaSaudeTemAsDuasLinhas) {
    TDM_RREO_ANEXO12 modulo(Dm(), Dm().Conexao(), Sexto(), progress);
    const auto empenhos = [&](int linha) {
        int linhas = 0;
        for (const db::Row& row : Dm().Conexao().Query(modulo.RETORNA_SAUDE(linha, Day(31, 12))))
            linhas += row.IsNull("PKEMP") ? 0 : 1;
        return linhas;
    };
    EXPECT_GT(empenhos(1), 0);
    EXPECT_GT(empenhos(2), 0);
    EXPECT_EQ(empenhos(1) + empenhos(2),
              Scalar("SELECT COUNT(*) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.CFPRO LIKE '10%' "
                     "AND E.DATAE <= '2020-12-31'")
                  .Int());
    EXPECT_THROW(modulo.RETORNA_SAUDE(3, Day(31, 12)), Error);
}

TEST_F(Anexo12Test, ImprimeAsSecoesComNotaEErrata) {
    // The note of another bimester serves: the annex's note has no period.
    Execute("UPDATE LC101_NOTA SET PERIODO = '3' WHERE ANEXO LIKE 'ANEXO XII -%'");
    TDM_RREO_ANEXO12 modulo(Dm(), Dm().Conexao(),
                            {.inicio = Day(1, 1),
                             .fim = Day(31, 12),
                             .bimestre = 6,
                             .apaga = true,
                             .bimestreReferencia = "6º",
                             .divisor = 1,
                             .notaExplicativa = true,
                             .errata = true},
                            progress);
    ASSERT_TRUE(modulo.CALCULA_ANEXO12(true, false)) << messages.Shown().join('\n').toStdString();
    const report::Document& documento = printed.Last();
    test::KeepPdf(documento);
    EXPECT_TRUE(test::Prints(documento, "PERIODO: Janeiro a Dezembro 2020/BIMESTRE 6º"));
    EXPECT_TRUE(test::Prints(documento, "RREO – ANEXO XII (LC n° 141/2012 art.35)"));
    EXPECT_TRUE(test::Prints(documento, "R$ 1"));
    EXPECT_TRUE(test::Prints(documento, "EXECUÇÃO DE RESTOS A PAGAR"));
    EXPECT_TRUE(test::Prints(documento, "DESPESAS TOTAIS COM SAÚDE EXECUTADAS COM COM RECURSOS PRÓPRIOS"));
    EXPECT_TRUE(test::Prints(documento, "A Lei Orgânica do Município fixa a aplicação mínima em saúde em 15%."));
    // The errata, bold and centred, in every page's footer.
    for (const report::Page& pagina : documento.pages) {
        const report::Box* errata =
            test::BoxIn(pagina, report::Strip::Role::PageFooter, "Republicado para incluir as transferências do SUS.");
        ASSERT_NE(errata, nullptr);
        EXPECT_EQ(errata->alignment, report::Alignment::Center);
        ASSERT_FALSE(errata->runs.empty());
        EXPECT_TRUE(errata->runs.front().font.bold);
    }
    EXPECT_FALSE(test::BodyLines(documento).contains("Republicado para incluir as transferências do SUS."));
    const std::vector<Currency> total = test::AmountsWith(documento, "TOTAL DAS DESPESAS COM SAÚDE (XLVII)");
    ASSERT_FALSE(total.empty());
    EXPECT_EQ(total.front(), Linha(106, "DOT_INICIAL"));
    EXPECT_THAT(messages.Shown(), testing::IsEmpty());

    // Of the notes of two bimesters, the first bimester's, though the table hands over the other first.
    Execute("INSERT INTO LC101_NOTA (TIPO, ANEXO, PERIODO, NOTAEXPLICATIVA) SELECT TIPO, ANEXO, '1', "
            "'Nota do primeiro bimestre.' FROM LC101_NOTA WHERE ANEXO LIKE 'ANEXO XII -%'");
    ASSERT_EQ(Scalar("SELECT FIRST 1 PERIODO FROM LC101_NOTA WHERE TIPO = 'RRE' AND ANEXO LIKE 'ANEXO XII -%'").Text(),
              "3");
    ASSERT_TRUE(modulo.CALCULA_ANEXO12(true, false));
    EXPECT_TRUE(test::Prints(printed.Last(), "Nota do primeiro bimestre."));
    EXPECT_FALSE(test::Prints(printed.Last(), "A Lei Orgânica do Município fixa a aplicação mínima em saúde em 15%."));

    // Without them the print goes on, and the user is informed of both.
    Execute("DELETE FROM LC101_NOTA WHERE ANEXO LIKE 'ANEXO XII -%'");
    Execute("DELETE FROM PPA_LDO_NOTA WHERE ANEXO LIKE 'ANEXO XII -%'");
    OpcoesDoAnexo12 opcoes = Sexto();
    opcoes.notaExplicativa = opcoes.errata = true;
    TDM_RREO_ANEXO12 semNotas(Dm(), Dm().Conexao(), opcoes, progress);
    ASSERT_TRUE(semNotas.CALCULA_ANEXO12(true, false));
    EXPECT_THAT(messages.Shown(MessageKind::Information),
                testing::ElementsAre("Nota Explicativa não cadastrada no menu Relatórios -> Nota Explicativa",
                                     "Errata não cadastrada no menu Relatórios -> Cadastro de Errata"));
    EXPECT_FALSE(test::Prints(printed.Last(), "Republicado para incluir as transferências do SUS."));
}

// Every text of both layouts prints in Times New Roman, heads, notes and signers too; the education annex beside it
// keeps the sans. Over the control sections' amounts, their own heading; over the three expense columns of the current
// layout, "Despesas Custeadas no Exercício de Referência".
TEST_F(Anexo12Test, ImprimeEmTimesNewRomanNosDoisLeiautes) {
    const auto familias = [](const report::Document& documento) {
        std::set<report::Family> vistas;
        for (const report::Page& pagina : documento.pages) {
            for (const report::Strip& faixa : pagina.strips) {
                for (const report::Box& caixa : faixa.boxes) {
                    for (const report::Run& trecho : caixa.runs)
                        vistas.insert(trecho.font.family);
                }
            }
        }
        return vistas;
    };
    // The cell that reads `texto` covers the amount columns of the cells that read `de` to `ate`.
    const auto cobre = [](const report::Document& documento, const QString& texto, const QString& de,
                          const QString& ate) {
        for (const report::Page& pagina : documento.pages) {
            for (const report::Strip& faixa : pagina.strips) {
                const auto caixa = [&](const QString& nome) {
                    const auto achada = std::ranges::find(faixa.boxes, nome, &report::Box::text);
                    return achada == faixa.boxes.end() ? nullptr : &*achada;
                };
                if (const report::Box* sobre = caixa(texto); sobre && caixa(de) && caixa(ate)) {
                    EXPECT_NEAR(sobre->left, caixa(de)->left, 0.01) << texto.toStdString();
                    EXPECT_NEAR(sobre->left + sobre->width, caixa(ate)->left + caixa(ate)->width, 0.01)
                        << texto.toStdString();
                    EXPECT_LT(sobre->top, caixa(de)->top) << texto.toStdString();
                    return;
                }
            }
        }
        ADD_FAILURE() << "sem " << texto.toStdString();
    };
    const report::Family times = report::Family::Serif;

    TDM_RREO_ANEXO12 atual(Dm(), Dm().Conexao(), Sexto(), progress);
    ASSERT_TRUE(atual.CALCULA_ANEXO12(true, false)) << messages.Shown().join('\n').toStdString();
    const report::Document& novo = printed.Last();
    EXPECT_THAT(familias(novo), testing::ElementsAre(times));
    EXPECT_TRUE(test::Prints(novo, "Helena Duarte Prado"));
    cobre(novo, "LIMITE NÃO CUMPRIDO", "Saldo Inicial\n(no Exercicio atual)\n(h)",
          "Saldo Final\n(não aplicado)\n(l) = (h - (i ou j))");
    cobre(novo, "Despesas Custeadas no Exercício de\nReferência", "Empenhadas\n(i)", "Pagas\n(k)");

    // Goiás's own layout of 2020 is the earlier one.
    Execute("UPDATE CADCLI SET EST = 'GO'");
    OpcoesDoAnexo12 goias = Sexto();
    goias.layoutStn = "N";
    TDM_RREO_ANEXO12 antigo(Dm(), Dm().Conexao(), goias, progress);
    ASSERT_TRUE(antigo.CALCULA_ANEXO12(true, false)) << messages.Shown().join('\n').toStdString();
    const report::Document& velho = printed.Last();
    EXPECT_TRUE(test::Prints(velho, "RREO – ANEXO 12 (LC 141/2012, art. 35)"));
    EXPECT_THAT(familias(velho), testing::ElementsAre(times));
    cobre(velho, "DISPONIBILIDADE DE CAIXA VINCULADA AOS RESTOS\nA PAGAR CANCELADOS OU PRESCRITOS", "Saldo Inicial",
          "Saldo Final\n(Não Aplicado)");

    Execute("UPDATE CADCLI SET EST = 'MS'");
    rreo8::TDM_RREO_ANEXO8 ensino(Dm(), Dm().Conexao(), {.fim = Day(31, 12), .bimestre = 6, .apaga = true}, progress);
    ASSERT_TRUE(ensino.CALCULA_ANEXO8(true, false)) << messages.Shown().join('\n').toStdString();
    EXPECT_THAT(familias(printed.Last()), testing::ElementsAre(report::Family::Sans));
}

// Without the fifth signer the fourth stands alone at 75.485 mm from the left margin (4.5 mm), leaving no empty
// signature line; with it, the two share the second row.
TEST_F(Anexo12Test, SemOQuintoAssinanteOQuartoMuda) {
    for (const char* quinto : {"N", "S"}) {
        SCOPED_TRACE(quinto);
        Execute("UPDATE PARAMRELATORIO SET ASSINA5 = :quinto", {{"quinto", quinto}});
        TDM_RREO_ANEXO12 modulo(Dm(), Dm().Conexao(), Sexto(), progress);
        ASSERT_TRUE(modulo.CALCULA_ANEXO12(true, false)) << messages.Shown().join('\n').toStdString();
        const report::Document& documento = printed.Last();
        const std::optional<float> quarto = test::LeftOf(documento, "Paulo Henrique Sá");
        ASSERT_TRUE(quarto);
        if (quinto == QString("N")) {
            EXPECT_NEAR(*quarto, 4.5 + 75.485, 0.01);
            EXPECT_FALSE(test::LeftOf(documento, "Lúcia Ferraz"));
            // No signature line over an empty place beside the fourth.
            for (const report::Page& pagina : documento.pages) {
                for (const report::Strip& faixa : pagina.strips) {
                    const auto doQuarto = [](const report::Box& caixa) { return caixa.text == "Paulo Henrique Sá"; };
                    if (!std::ranges::any_of(faixa.boxes, doQuarto))
                        continue;
                    for (const report::Box& caixa : faixa.boxes)
                        EXPECT_FALSE(caixa.borders.top && caixa.text.isEmpty());
                }
            }
        } else {
            EXPECT_LT(*quarto, *test::LeftOf(documento, "Lúcia Ferraz"));
        }
    }
}

// Goiás's restos by year count what was paid of them up to the period's last day, and not what the day after pays.
using RestosDoAnexo12 = test::EmptyBooksTest;

TEST_F(RestosDoAnexo12, ContamOPagoAteOUltimoDiaDoPeriodo) {
    // The health restos of the own sources, carried unprocessed.
    constexpr auto kRestos = "D.EXTRA = 'S' AND D.BALCO LIKE '3211%' AND E.CFPRO_ANT LIKE '10%' AND "
                             "(E.FONTE_STN LIKE '_.211%' OR (E.FONTE_STN LIKE '_.001%' AND E.TIPO_MSC = 'SD'))";
    const int pkemp = Scalar(QString("SELECT FIRST 1 E.PKEMP FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE "
                                     "%1 AND D.RPROC = 'N' AND E.VADEM >= 12 ORDER BY E.PKEMP")
                                 .arg(kRestos))
                          .Int();
    demo::Books books(Db());
    const std::vector<demo::RestoAberto> restos = RestosAbertos(books);
    const auto resto = std::ranges::find_if(restos, [&](const auto& aberto) { return aberto.empenho.pkemp == pkemp; });
    ASSERT_NE(resto, restos.end());
    const demo::Liquidacao liquidacao = Liquidar(books, resto->empenho, Day(2, 6), 12_brl);
    Pagar(books, liquidacao, {.data = Day(30, 6), .valor = 5_brl});
    Pagar(books, liquidacao, {.data = Day(1, 7), .valor = 7_brl});

    Execute("UPDATE CADCLI SET EST = 'GO'");
    TDM_RREO_ANEXO12 modulo(Dm(), Dm().Conexao(),
                            {.layoutStn = "N", .inicio = Day(1, 1), .fim = Day(30, 6), .bimestre = 3, .apaga = true},
                            progress);
    ASSERT_TRUE(modulo.CALCULA_ANEXO12(false, false)) << messages.Shown().join('\n').toStdString();
    EXPECT_THAT(Lines("SELECT DESCRICAO, PAGOS FROM ANEXO_RREO_12 WHERE TIPO_RELATORIO = 'RP_INSCRITOS' AND "
                      "PAGOS <> 0 ORDER BY CODIGO"),
                testing::ElementsAre(QString("Inscritos em %1|5").arg(resto->ano), "Total|5"));
}

} // namespace
} // namespace fiscal_reports::rreo12
