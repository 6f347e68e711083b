// The typing sets admit rows only when the screen or a module adds them on purpose.
#include "general_balance/digitacao.h"

#include "general_balance/tela/telas.h"
#include "platform/table/field_text.h"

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

FieldType TipoDe(tela::TipoDoCampo tipo) {
    switch (tipo) {
    case tela::TipoDoCampo::Inteiro:
    case tela::TipoDoCampo::Quantidade: return FieldType::Integer;
    case tela::TipoDoCampo::Texto:
    case tela::TipoDoCampo::Digitos:
    case tela::TipoDoCampo::DataEmTexto: return FieldType::Text;
    case tela::TipoDoCampo::Moeda: return FieldType::Money;
    case tela::TipoDoCampo::Real: return FieldType::Real;
    case tela::TipoDoCampo::Data: return FieldType::Date;
    }
    return FieldType::Text;
}

// Each layout of the screen names, at each position, the field and type that its module's structure has there.
TEST(TelasDosAnexos, ColunasDaTelaSaoOsCamposDoModuloPorPosicao) {
    int conferidas = 0;
    for (const tela::TelaDoAnexo& tela : tela::Telas()) {
        if (!tela.ganchos.estrutura)
            continue;
        for (int grupo = 1; grupo <= static_cast<int>(tela.grupos.size()); ++grupo) {
            const Table estrutura = tela.ganchos.estrutura(grupo);
            for (const tela::Coluna& coluna : tela.grupos[static_cast<size_t>(grupo - 1)].colunas) {
                ASSERT_LT(coluna.posicao, estrutura.Fields().Count()) << tela.numero << " G" << grupo;
                const Field& campo = estrutura.Fields()[coluna.posicao];
                EXPECT_EQ(campo.name, QString(coluna.campo)) << tela.numero << " G" << grupo << " " << coluna.posicao;
                const FieldType tipo = campo.type == FieldType::Memo ? FieldType::Text : campo.type;
                EXPECT_EQ(tipo, TipoDe(coluna.tipo)) << tela.numero << " " << coluna.campo;
                ++conferidas;
            }
        }
    }
    EXPECT_GT(conferidas, 0);
}

// The additional credits' amounts show as "R$ 1.234,56" in the conference grids; the shares with four decimals there
// and in the typing grids, whose other real numbers show as they are and whose amounts show as 1.234,56.
TEST(TelasDosAnexos, FormatosDasGrades) {
    const Field dinheiro{"VLRDOTACAOFINAL", FieldType::Money};
    const Field real{"PERCENTUAL", FieldType::Real};
    EXPECT_EQ(DisplayText(dinheiro, 1234.5_brl, tela::FormatoNaConferencia("VLRDOTACAOFINAL")), "R$ 1.234,50");
    EXPECT_EQ(DisplayText(real, 12.5, tela::FormatoNaConferencia("PERCENTUAL")), "12,5000");
    EXPECT_EQ(DisplayText(dinheiro, 1234.5_brl, tela::FormatoNaConferencia("VALOR")), "1.234,50");
    EXPECT_EQ(DisplayText(real, 12.5, tela::FormatoNaDigitacao("PERC_PROF_TOTAL", tela::TipoDoCampo::Real)), "12,5000");
    EXPECT_EQ(DisplayText(real, 12.5, tela::FormatoNaDigitacao("PENINDICE", tela::TipoDoCampo::Real)), "12,5");
    EXPECT_EQ(
        DisplayText({"VALOR", FieldType::Real}, 1234.5, tela::FormatoNaDigitacao("VALOR", tela::TipoDoCampo::Moeda)),
        "1.234,50");
}

} // namespace
} // namespace general_balance
