// Every column of sub-annexes II and III for one account, on small books: the balance brought forward by the account's
// nature, the month's and the cumulative movement on each side, and the balance carried forward.
#include "annexes/prestacao/balancete_de_verificacao.h"
#include "tests/annexes/support.h"

namespace annexes {
namespace {

using namespace annexes::test;

class ColunasDoBalancete : public ::test::SmallBooksTest {
protected:
    // An analytic account of the system that nothing has moved, given the nature.
    QString ContaSemLancamentos(const char* sistema, const char* natureza) {
        const QString conta =
            Scalar(QString("SELECT FIRST 1 P.BALCO FROM CONPLA_TCE P WHERE %1 AND P.TIPO = 'A' AND NOT EXISTS "
                           "(SELECT 1 FROM CONDIA_TCE D WHERE D.BALCO = P.BALCO) ORDER BY P.BALCO")
                       .arg(sistema))
                .Text();
        Execute("UPDATE CONPLA_TCE SET D_C = :n WHERE BALCO = :b", {{"n", natureza}, {"b", conta}});
        return conta;
    }
    // The March line of the account, its eight amounts in the order of the print.
    std::vector<Currency> Marco(SistemaDoBalancete sistema, const QString& conta) {
        Contexto contexto = ContextoDe(Dm(), EscolhasDoMes(3, 1));
        contexto.tipoRelatorio = "ANALITICO";
        for (const Row& linha : CarregaBalanceteDeVerificacao(Dm(), contexto, sistema))
            if (linha.Text("BALCO") == conta) {
                std::vector<Currency> valores;
                for (const char* campo :
                     {"DEVANT", "CREANT", "DEBITOMES", "DEVMOV", "CREDITOMES", "CREMOV", "DEVSAL", "CRESAL"})
                    valores.push_back(linha.Money(campo));
                return valores;
            }
        ADD_FAILURE() << "sem a conta " << conta.toStdString();
        return {};
    }
};

TEST_F(ColunasDoBalancete, CadaColunaLevaOSeuLadoDoMovimento) {
    // Of the financial system, of credit nature: 500.00 credited and 200.00 debited in February, 50.00 debited in
    // March.
    const QString credora = ContaSemLancamentos("P.IDENTIFICADOR_SUP_FINAN = 'F'", "C");
    // Of the budget system, of debit nature: 700.00 debited and 100.00 credited in February, 40.00 debited and 10.00
    // credited in March.
    const QString devedora = ContaSemLancamentos("P.GRUPO = 'O'", "D");
    ASSERT_FALSE(credora.isEmpty());
    ASSERT_FALSE(devedora.isEmpty());
    Insert("CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI)", {{QDate(2020, 2, 10), credora, 1, 5, 0, 500},
                                                               {QDate(2020, 2, 20), credora, 1, 5, 200, 0},
                                                               {QDate(2020, 3, 15), credora, 1, 5, 50, 0},
                                                               {QDate(2020, 2, 10), devedora, 1, 5, 700, 100},
                                                               {QDate(2020, 3, 15), devedora, 1, 5, 40, 10}});
    // Brought forward, debits of the month and to it, credits of the month and to it, carried forward.
    EXPECT_EQ(Marco(SistemaDoBalancete::Financeiro, credora),
              (std::vector<Currency>{0_brl, 300_brl, 50_brl, 50_brl, 0_brl, 300_brl, 0_brl, 250_brl}));
    EXPECT_EQ(Marco(SistemaDoBalancete::Orcamentario, devedora),
              (std::vector<Currency>{600_brl, 0_brl, 40_brl, 640_brl, 10_brl, 10_brl, 630_brl, 0_brl}));
}

} // namespace
} // namespace annexes
