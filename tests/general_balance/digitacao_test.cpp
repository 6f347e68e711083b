// The typing sets admit rows only when the screen or a module adds them on purpose.
#include "general_balance/digitacao.h"

#include <gmock/gmock.h>

namespace general_balance {
namespace {

TEST(ConjuntosDeDigitacao, SoEntramLinhasForaDaRotinaEComAEntidade) {
    ChavesDoBalanco chaves;
    chaves.entidadePadrao = "0003";
    ConjuntosDeDigitacao conjuntos(chaves);
    conjuntos.Abre(3, Table({{"ENTIDADE", FieldType::Integer}, {"LINHA", FieldType::Integer}}));
    conjuntos.Abre(4, Table({{"LINHA", FieldType::Integer}}));

    EXPECT_EQ(conjuntos.NovaLinha(3, {{"LINHA", 1}}), std::nullopt);
    EXPECT_EQ(conjuntos.Conjunto(3).Rows().RowCount(), 0);
    {
        const ConjuntosDeDigitacao::ForaDaRotina fora(conjuntos);
        EXPECT_EQ(conjuntos.NovaLinha(3, {{"LINHA", 1}}), 0);
        EXPECT_EQ(conjuntos.NovaLinha(4, {{"LINHA", 7}}), 0);
    }
    EXPECT_TRUE(conjuntos.EstounaRotina());
    EXPECT_EQ(conjuntos.Conjunto(3).Rows()[0].Int("ENTIDADE"), 3);
    EXPECT_EQ(conjuntos.Conjunto(4).Rows()[0].Int("LINHA"), 7);

    conjuntos.AtualizaCDS();
    EXPECT_EQ(conjuntos.Conjunto(3).Rows().Fields().Count(), 0);
}

} // namespace
} // namespace general_balance
