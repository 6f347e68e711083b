// Each column of the computed annexes 34 and 51 as the court's file carries it, on small books, against amounts worked
// out by hand from their entries and forecasts: a value in its neighbour's place is a figure the court refuses.
#include "tests/general_balance/anexos_do_arquivo.h"
#include "tests/general_balance/arquivo_lido.h"
#include "tests/support/suite.h"

#include <gmock/gmock.h>

namespace general_balance {
namespace {

using testing::ElementsAreArray;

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

} // namespace
} // namespace general_balance
