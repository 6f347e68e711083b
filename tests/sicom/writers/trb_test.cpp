#include "demo/events.h"
#include "tests/sicom/writers/aninhados.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using TRBNaDemo = test::SmallBooksTest;

TEST_F(TRBNaDemo, EachOriginAddsUpByDestination) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"TRB", "TFR"});
    EXPECT_GT(test::ConfereSomas(entrega.Registros("TRB"), 10, 35, 11, 59), 0);
    EXPECT_GT(test::ConfereSomas(entrega.Registros("TFR"), 10, 35, 11, 41), 0);
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

} // namespace
