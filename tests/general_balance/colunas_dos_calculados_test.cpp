// Each column of the computed annexes 20 to 25, 27, 31, 34, 51 and 52 as the court's file carries it, on small books,
// against amounts worked out by hand from their entries and forecasts, plain sums of the books or the stored report,
// and the values typed: a value in its neighbour's place is a figure the court refuses.
#include "platform/db/connection.h"
#include "tests/general_balance/anexos_do_arquivo.h"
#include "tests/general_balance/arquivo_lido.h"
#include "tests/support/suite.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace general_balance {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

class ColunasDosCalculados : public test::SmallBooksTest {
protected:
    ColunasDosCalculados() { messages.AnswerEveryQuestion(true); }

    const ArquivoLido::Anexo& Anexo(const ArquivoLido& arquivo, const char* numero) {
        for (const ArquivoLido::Anexo& anexo : arquivo.anexos)
            if (anexo.numero == QLatin1String(numero))
                return anexo;
        ADD_FAILURE() << "sem o anexo " << numero;
        static const ArquivoLido::Anexo kNenhum;
        return kNenhum;
    }
};

// The prefecture's fixed assets: opening, incorporations, acquisitions, depreciation, write-offs and current balance,
// after the account with its dots.
TEST_F(ColunasDosCalculados, Anexo34PoeCadaMovimentoNaSuaColunaDoArquivo) {
    const Corrida corrida = Executa(Dm(), progress, "0001", {"34"});
    ASSERT_TRUE(corrida.gerou && corrida.xml);
    const ArquivoLido arquivo = LeArquivoAnual(*corrida.xml);
    std::map<QString, QStringList> porConta;
    for (const ArquivoLido::Grupo& grupo : Anexo(arquivo, "34").grupos)
        for (const ArquivoLido::Linha& linha : grupo.linhas) {
            const QStringList textos = linha.Textos().mid(1); // After its number.
            porConta[textos.value(0)] = textos;
        }
    const std::vector<QStringList> esperadas = {
        // 101,478.96 opened; 119,383.22 liquidated without an event of its own; 12,400.00 bought (5.R.004).
        {"1.2.3.1.1.02.00", "101478.96", "119383.22", "12400.0", "0.0", "0.0", "233262.18"},
        // 3,760,410.52 liquidated and 1,780.45 without an event come in; 2,150.00 written off (5.R.003).
        {"1.2.3.1.1.03.00", "1834420.7", "3762190.97", "0.0", "0.0", "2150.0", "5594461.67"},
        // 137,336.92 credited under no write-off event and 8,300.00 written off (02.R.04.05) leave it.
        {"1.2.3.1.1.05.00", "4294574.72", "0.0", "0.0", "0.0", "145636.92", "4148937.8"},
        // Depreciation: 390,605.88 credited in the year, negative, added to the balance.
        {"1.2.3.8.1.01.00", "-2256553.86", "0.0", "0.0", "-390605.88", "0.0", "-2647159.74"},
    };
    for (const QStringList& esperada : esperadas)
        EXPECT_THAT(porConta[esperada.front()], ElementsAreArray(esperada)) << esperada.front().toStdString();
}

// The pension institute's revenue: initial forecast, updated forecast, collected revenue twice and an empty judicial
// recovery, on the lines that its revenue codes reach and on the sums above them.
TEST_F(ColunasDosCalculados, Anexo51PoeAsPrevisoesEAReceitaNasSuasColunas) {
    const Corrida corrida = Executa(Dm(), progress, "0003", {"51"});
    ASSERT_TRUE(corrida.gerou && corrida.xml);
    Linhas anexo = LeValoresDosAnexos(*corrida.xml)[51];
    const auto colunas = [](Currency inicial, Currency atualizada, Currency realizada) {
        return std::vector<Currency>{inicial, atualizada, realizada, realizada, Currency()};
    };
    // 1990.03: its forecast rose from 89,567.01 to 102,067.01 during the year; 84,528.24 came in.
    EXPECT_EQ(anexo[17], colunas(89'567.01_brl, 102'067.01_brl, 84'528.24_brl));
    // The deduction 9218.01, negative in the books, without its sign.
    EXPECT_EQ(anexo[22], colunas(268'866.54_brl, 268'866.54_brl, 249'748.94_brl));
    // Line 1: 1218.01 (line 9) + 1321.00 (line 12) + 1990.03 (line 17) - the deduction.
    EXPECT_EQ(anexo[1], colunas(2'305'730.57_brl, 2'318'230.57_brl, 2'176'876.91_brl));
    // Line 24: line 1 + the intra-budget 7218.01 of line 23.
    EXPECT_EQ(anexo[24], colunas(2'705'355.77_brl, 2'717'855.77_brl, 2'556'097.42_brl));
}

// Each part of a bank account, cash and closed accounts aside: its cash-book balance on 1 January and on 31 December,
// in that order, as the last two cells.
TEST_F(ColunasDosCalculados, Anexo27PoeOSaldoAnteriorEOAtualNasSuasColunas) {
    const Corrida corrida = Executa(Dm(), progress, std::nullopt, {"27"});
    ASSERT_TRUE(corrida.gerou && corrida.xml);
    const ArquivoLido arquivo = LeArquivoAnual(*corrida.xml);
    std::vector<std::pair<Currency, Currency>> escritos;
    for (const ArquivoLido::Grupo& grupo : Anexo(arquivo, "27").grupos)
        for (const ArquivoLido::Linha& linha : grupo.linhas) {
            const std::vector<Currency> valores = linha.Valores();
            ASSERT_EQ(valores.size(), 2u);
            escritos.emplace_back(valores[0], valores[1]);
        }
    std::vector<std::pair<Currency, Currency>> esperados;
    for (const db::Row& parte : Db().Query(
             db::Sql("SELECT COALESCE(SUM(CASE WHEN O.DTLAN <= :inicio THEN O.CREDI - O.DEBIT END), 0) AS ANTES, "
                     "COALESCE(SUM(CASE WHEN O.DTLAN <= :fim THEN O.CREDI - O.DEBIT END), 0) AS DEPOIS "
                     "FROM DESCON C JOIN DESCON_DETALHE D ON D.CONTA = C.CONTA "
                     "LEFT JOIN ORDCAI O ON O.CONTA = D.CONTA AND O.CONTAD = D.CONTAD "
                     "WHERE C.BALCO NOT LIKE '3111%' AND (C.DATA_ENCERRA IS NULL OR C.DATA_ENCERRA >= :inicio) "
                     "GROUP BY D.CONTA, D.CONTAD",
                     {{"inicio", test::Day(1, 1)}, {"fim", test::Day(31, 12)}})))
        esperados.emplace_back(parte.Money("ANTES"), parte.Money("DEPOIS"));
    ASSERT_TRUE(std::ranges::any_of(esperados, [](const auto& par) { return par.first != par.second; }));
    EXPECT_THAT(escritos, UnorderedElementsAreArray(esperados));
}

// The health report's sections, each line under its code with the stored report's amounts in the court's order.
TEST_F(ColunasDosCalculados, Anexo31PoeCadaColunaDoRelatorioNaSuaPosicao) {
    const Corrida corrida = Executa(Dm(), progress, std::nullopt, {"31"});
    ASSERT_TRUE(corrida.gerou && corrida.xml);
    const ArquivoLido arquivo = LeArquivoAnual(*corrida.xml);
    const struct {
        const char* secao;
        const char* colunas;
    } secoes[] = {
        {"DESPESAS_ACOES", "DOT_INICIAL, DOT_ATUAL, DEMP_ACUMULADA, PERC1, DLIQ_ACUMULADA, PERC2, DPAG_ACUMULADA, "
                           "PERC3, RP_NAO_PROCESSADO"},
        {"APURACAO", "DEMP_ACUMULADA, DLIQ_ACUMULADA, DPAG_ACUMULADA"},
        {"RECEITA_IMPOSTOS", "DOT_INICIAL, DOT_ATUAL, ACUMULADA, PERC1"},
    };
    for (const auto& secao : secoes) {
        SCOPED_TRACE(secao.secao);
        const auto grupo =
            std::ranges::find(Anexo(arquivo, "31").grupos, QString(secao.secao), &ArquivoLido::Grupo::descricao);
        ASSERT_NE(grupo, Anexo(arquivo, "31").grupos.end());
        std::map<QString, std::vector<Currency>> escritas;
        for (const ArquivoLido::Linha& linha : grupo->linhas)
            escritas[linha.numero] = linha.Valores();
        std::map<QString, std::vector<Currency>> guardadas;
        bool distintas = false;
        for (const db::Row& linha :
             Db().Query(db::Sql(QString("SELECT CODIGO, %1 FROM ANEXO_RREO_12 WHERE BIMESTRE = '6' AND LAYOUT_STN = "
                                        "'S' AND TIPO_RELATORIO = :secao")
                                    .arg(secao.colunas),
                                {{"secao", secao.secao}}))) {
            std::vector<Currency>& valores = guardadas[linha.Text("CODIGO")];
            for (const QString& coluna : QString(secao.colunas).split(", "))
                valores.push_back(Currency::FromDouble(linha.Real(coluna.toStdString())));
            distintas = distintas || std::ranges::adjacent_find(valores, std::not_equal_to()) != valores.end();
        }
        EXPECT_TRUE(distintas) << "no line tells its columns apart";
        EXPECT_EQ(escritas, guardadas);
    }
}

// Each item of an investment: its number, its title and then the value typed, in the court's form.
TEST_F(ColunasDosCalculados, Anexo52PoeOTituloEOValorDeCadaItemNosSeusLugares) {
    const Corrida corrida = Executa(Dm(), progress, "0003", {"52"});
    ASSERT_TRUE(corrida.gerou && corrida.xml);
    const ArquivoLido arquivo = LeArquivoAnual(*corrida.xml);
    const ArquivoLido::Anexo& caixa = Anexo(arquivo, "5200001");
    const auto celulas = [&](const char* numero) {
        std::vector<std::pair<QString, QString>> lidas;
        if (const ArquivoLido::Linha* linha = caixa.LinhaDeNumero(numero))
            for (const ArquivoLido::Celula& celula : linha->celulas)
                lidas.emplace_back(celula.nome, celula.texto);
        return lidas;
    };
    using Celula = std::pair<QString, QString>;
    EXPECT_THAT(celulas("4"), ElementsAre(Celula{"numero", "4"}, Celula{"descricao", "CNPJ Inst.Financeira"},
                                          Celula{"colunaDado", "00360305000104"}));
    EXPECT_THAT(celulas("7"),
                ElementsAre(Celula{"numero", "7"}, Celula{"descricao", "PL Fundo"}, Celula{"colunaDado", "1234.56"}));
    EXPECT_THAT(celulas("21"), ElementsAre(Celula{"numero", "21"}, Celula{"descricao", "Agência de Risco"},
                                           Celula{"colunaDado", "S&P"}));
}

// The lists of unpaid commitments, consolidated: each line's unprocessed, processed and total amounts against the
// books. The inscribed ones are what the books' CALCULA_APAGAR leaves on the last day; a payment or a cancellation
// goes whole to the unprocessed or the processed column by its sheet's RPROC, and to the total. Each list must hold a
// line of either kind, so that no two columns may trade places unseen.
TEST_F(ColunasDosCalculados, RestosPoemCadaValorNaSuaColuna) {
    // Empenho, then the three amounts in cents.
    const QString inscritos =
        "SELECT E.NEMPG || '|' || CAST(A.NPROCESSADO * 100 AS BIGINT) || '|' || CAST(A.PROCESSADO * 100 AS BIGINT) "
        "|| '|' || CAST(A.APAGAR * 100 AS BIGINT) FROM CALCULA_APAGAR(:fim) A JOIN DESPES E ON E.PKEMP = A.PKEMP "
        "JOIN DESDIS F ON F.FICHA = E.FICHA WHERE F.EXTRA = 'N' AND E.TPEM <> 'RD' AND (A.PROCESSADO <> 0 OR "
        "A.NPROCESSADO <> 0) AND NOT EXISTS (SELECT 1 FROM DESPES R WHERE R.PKEMP = E.PKEMPA AND R.TPEM = 'RD')";
    const auto porFicha = [](const QString& valor) {
        return QString("SELECT E.NEMPG || '|' || CAST(IIF(COALESCE(F.RPROC, 'N') = 'S', 0, %1) * 100 AS BIGINT) || '|' "
                       "|| CAST(IIF(F.RPROC = 'S', %1, 0) * 100 AS BIGINT) || '|' || CAST(%1 * 100 AS BIGINT) ")
            .arg(valor);
    };
    // Only the commitments without a reversed payment, whose every parcel fits what they paid.
    const QString pagos = porFicha("VP.VALOR") +
                          "FROM RATEIO_PAGAMENTO VP JOIN DESPES E ON E.PKEMP = VP.PKEMP JOIN DESDIS F ON F.FICHA = "
                          "E.FICHA WHERE F.EXTRA = 'S' AND F.BALCO LIKE '3211%' AND VP.DTLAN <= :fim AND NOT EXISTS "
                          "(SELECT 1 FROM RATEIO_PAGAMENTO N WHERE N.PKEMP = VP.PKEMP AND N.VALOR <= 0)";
    const QString cancelados = porFicha("-E.VADEM") +
                               "FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA WHERE E.VADEM < 0 AND F.EXTRA = 'S' "
                               "AND F.BALCO LIKE '3211%' AND E.DATAE <= :fim";
    const QString saudeOuEducacao =
        " AND (COALESCE(E.CFPRO_ANT, F.CFPRO) STARTING WITH '10.' OR COALESCE(E.CFPRO_ANT, F.CFPRO) STARTING WITH "
        "'12.')";
    struct Caso {
        const char* numero;
        QString consulta;
    };
    const Caso casos[] = {
        {"20", pagos},
        {"21", cancelados},
        {"22", inscritos},
        {"23", inscritos + saudeOuEducacao},
        {"24", pagos + saudeOuEducacao},
        {"25", inscritos + " AND E.DATAE >= :maio"},
    };
    const Corrida corrida = Executa(Dm(), progress, std::nullopt, {"20", "21", "22", "23", "24", "25"});
    ASSERT_TRUE(corrida.gerou && corrida.xml) << corrida.relatorio.join('\n').toStdString();
    const ArquivoLido arquivo = LeArquivoAnual(*corrida.xml);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.numero);
        QStringList noArquivo;
        for (const ArquivoLido::Grupo& grupo : Anexo(arquivo, caso.numero).grupos)
            for (const ArquivoLido::Linha& linha : grupo.linhas) {
                const QStringList textos = linha.Textos(); // Its number, the empenho, ..., the amounts at 9 to 11.
                QStringList chave{textos.value(1)};
                for (int celula = 9; celula <= 11; ++celula)
                    chave << QString::number(Valor(textos.value(celula)).ToScaled(2));
                noArquivo << chave.join(u'|');
            }
        const QStringList esperadas = Lines(caso.consulta, {{"fim", test::Day(31, 12)}, {"maio", test::Day(1, 5)}});
        const auto deValor = [&](int coluna) {
            return std::ranges::any_of(esperadas,
                                       [&](const QString& e) { return e.section(u'|', coluna, coluna) != u"0"; });
        };
        EXPECT_TRUE(deValor(1) && deValor(2)) << esperadas.join(u' ').toStdString();
        EXPECT_THAT(noArquivo, IsSupersetOf(esperadas));
    }
}

} // namespace
} // namespace general_balance
