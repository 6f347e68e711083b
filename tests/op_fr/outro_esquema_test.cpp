// The same books with money as DOUBLE PRECISION, codes as padded CHAR and no index but the primary keys give the
// same XML files, byte for byte.

#include "tests/op_fr/entrega_lida.h"
#include "tests/support/pasta.h"

namespace test {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

class OutroEsquema : public testing::Test {
protected:
    // Every file in the output folder, by name, one text to a line.
    static std::map<QString, QStringList> Arquivos(const Suite& suite) {
        std::map<QString, QStringList> arquivos;
        for (const auto& [nome, bytes] : ArquivosDaPasta(suite.Output()))
            arquivos[nome] = QString::fromUtf8(bytes).split(u'\n');
        return arquivos;
    }

    void EsperaIguais() {
        const std::map<QString, QStringList> esperado = Arquivos(inferido_);
        const std::map<QString, QStringList> obtido = Arquivos(grosso_);
        ASSERT_FALSE(esperado.empty());
        for (const auto& [nome, linhas] : esperado) {
            ASSERT_TRUE(obtido.contains(nome)) << qPrintable(nome);
            EXPECT_THAT(obtido.at(nome), ElementsAreArray(linhas)) << qPrintable(nome);
        }
        EXPECT_EQ(obtido.size(), esperado.size());
    }

    Suite inferido_{Books::Small};
    Suite grosso_{Books::SmallCoarse};
};

TEST_F(OutroEsquema, OrcamentoPrograma) {
    EXPECT_THAT(GeraOP(inferido_).erros, IsEmpty());
    EXPECT_THAT(GeraOP(grosso_).erros, IsEmpty());
    EsperaIguais();
}

TEST_F(OutroEsquema, AcompanhamentoDaReceita) {
    for (int bimestre = 1; bimestre <= 6; ++bimestre) {
        GeraFR(inferido_, bimestre);
        GeraFR(grosso_, bimestre);
    }
    EsperaIguais();
}

} // namespace
} // namespace test
