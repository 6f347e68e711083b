// The checks that the books agree with themselves must see a fault when there is one.

#include "tests/demo/coherence.h"

#include "demo/events.h"
#include "platform/db/transaction.h"
#include "tests/support/suite.h"

namespace demo {
namespace {

using test::Day;
using testing::Contains;
using testing::IsEmpty;

// A commitment of 5 March, liquidated on the 9th and paid with a retention on the 12th, and a receipt of the 6th.
class Coherence : public test::EmptyBooksTest {
protected:
    Coherence() {
        Books books(Db());
        const Empenho empenho = Empenhar(books, {Day(5, 3), books.Despesa(1, "3.3.90.39"), 1'000_brl});
        const Liquidacao liquidacao = Liquidar(books, empenho, Day(9, 3), 600_brl);
        Pagar(books, liquidacao, {.data = Day(12, 3), .retencoes = {{books.Extra(1, "218810108"), 18_brl}}});
        Arrecadar(books, {Day(6, 3), books.Receita(1, "1118.01.1.1"), 250.40_brl, books.Banco("103")});
    }
};

struct Spoiling {
    const char* rule;
    const char* update;
};

constexpr Spoiling kSpoilings[] = {
    {"debits equal credits",
     "UPDATE CONDIA_TCE SET BALCO = '821110100' WHERE EVENTO = 'LIQUIDACAO' AND BALCO = '622130300'"},
    {"a line has one side", "UPDATE CONDIA_TCE SET CREDI = DEBIT WHERE EVENTO = 'RECEITA' AND DEBIT > 0"},
    {"only the opening stands on 1 January", "UPDATE CONDIA_TCE SET DATAE = '2020-01-01' WHERE EVENTO = 'RECEITA'"},
    // In the same month, so that only the order of the stages is wrong.
    {"committed >= liquidated >= paid", "UPDATE LIQUIDACAO SET DATAE = '2020-03-04' WHERE DATAE = '2020-03-09'"},
    {"the ledger's cash equals the bank movements",
     "UPDATE ORDCAI SET DTLAN = '2020-04-12' WHERE DTLAN = '2020-03-12'"},
    {"receipts less payments equal the bank movements",
     "UPDATE ORDCAI SET CREDI = CREDI + 1 WHERE DTLAN = '2020-03-06'"},
    {"the ledger's totals equal the operational tables'",
     "UPDATE DESPES SET VADEM = VADEM + 1 WHERE DATAE = '2020-03-05'"},
    {"the ledger's budget equals the sheets'",
     "UPDATE DESDIS SET DOTAC = DOTAC + 1 WHERE FICHA = (SELECT MIN(FICHA) FROM DESDIS WHERE EXTRA = 'N')"},
    {"an order's shares add up", "UPDATE ORDPAG SET DESCO = DESCO + 1"},
    {"the ledger's carried commitments equal", "UPDATE DESPES SET VADEM = VADEM + 1 WHERE ANO_RESTO IS NOT NULL"},
    {"an extra-budget account's balance is the ledger's",
     "UPDATE EXTRA SET SALDO = SALDO + 1 WHERE BALCO_TCE = '218810108'"},
    {"financial liabilities equal",
     "UPDATE CONDIA_TCE SET DATAE = '2020-04-09' WHERE EVENTO = 'LIQUIDACAO' AND BALCO = '213110101'"},
    {"the financial surplus equals the funds available",
     "UPDATE CONDIA_TCE SET BALCO = '821120100' WHERE EVENTO = 'RECEITA' AND BALCO = '821110100'"},
    {"each family of control accounts balances",
     "UPDATE CONDIA_TCE SET BALCO = '522110100' WHERE EVENTO = 'EMPENHO' AND BALCO = '522920101'"},
    {"a line has the detail", "UPDATE CONDIA_TCE SET NDOC = NULL WHERE EVTCE = '04'"},
};

TEST_F(Coherence, EachRuleSeesTheFaultItIsFor) {
    ASSERT_THAT(test::Incoherences(Db()), IsEmpty());
    for (const Spoiling& spoiling : kSpoilings) {
        const db::Transaction undone(Db());
        EXPECT_GT(Db().Execute(spoiling.update, {}), 0) << spoiling.update;
        EXPECT_THAT(test::Incoherences(Db()), Contains(test::HasText(spoiling.rule))) << spoiling.update;
    }
}

} // namespace
} // namespace demo
