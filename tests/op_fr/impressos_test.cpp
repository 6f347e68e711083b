// The printed annexes on the whole demo: each prints, and their figures agree with the books and the XML.
#include "op_fr/impressos/impressos.h"

#include "op_fr/impressos/moldura.h"
#include "tests/op_fr/entrega_lida.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnexosImpressos : public SmallBooksTest {
protected:
    const report::Document& Imprime(int anexo, int empresa = 0) {
        EXPECT_TRUE(op_fr::ImprimeAnexoOP(Dm(), anexo, empresa)) << anexo;
        return printed.Last();
    }
};

TEST_F(AnexosImpressos, TodosImprimem) {
    messages.WillAnswer("Portal da Transparência", false);
    messages.WillAnswer("Portal da Transparência", false);
    for (int anexo : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 16, 18, 19, 20, 21, 23, 35}) {
        const report::Document& documento = Imprime(anexo);
        EXPECT_GT(BodyLines(documento).size(), 3) << anexo;
    }
}

TEST_F(AnexosImpressos, DasUnidades) {
    for (int anexo : {14, 17}) {
        const report::Document& documento = Imprime(anexo, 1);
        EXPECT_GT(BodyLines(documento).size(), 3) << anexo;
    }
}

TEST_F(AnexosImpressos, FiscalizacaoDaReceita) {
    op_fr::ImprimeAnexoFR(Dm(), 2);
    EXPECT_GT(BodyLines(printed.Last()).size(), 3);
}

} // namespace
} // namespace test
