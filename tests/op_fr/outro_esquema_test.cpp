// The same books with money as DOUBLE PRECISION, codes as padded CHAR and no index but the primary keys give the
// same XML files, byte for byte, and the same printed annexes.

#include "op_fr/anexos/catalogo.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/orcamento/orcamento.h"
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

    // The columns of the year's tables: "TABELA.COLUNA|type|characters|scale".
    static QStringList Colunas(Suite& suite) {
        return suite.Lines(R"(
            SELECT TRIM(R.RDB$RELATION_NAME) || '.' || TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE,
                   COALESCE(F.RDB$CHARACTER_LENGTH, 0), F.RDB$FIELD_SCALE
            FROM RDB$RELATION_FIELDS R
            JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE
            JOIN RDB$RELATIONS T ON T.RDB$RELATION_NAME = R.RDB$RELATION_NAME
            WHERE COALESCE(T.RDB$SYSTEM_FLAG, 0) = 0 AND T.RDB$VIEW_BLR IS NULL
            ORDER BY 1)");
    }

    Suite inferido_{Books::Small};
    Suite grosso_{Books::SmallCoarse};
};

// Else the comparisons below would prove little: every short code, number, flag and key is CHAR of its width, money
// is DOUBLE PRECISION, and names and texts stay as they were.
TEST_F(OutroEsquema, OsCodigosCurtosSaoChar) {
    constexpr int kInt64 = 16;
    constexpr int kDouble = 27;
    constexpr int kChar = 14;
    constexpr int kVarchar = 37;
    const QStringList inferidas = Colunas(inferido_);
    const QStringList grossas = Colunas(grosso_);
    ASSERT_EQ(grossas.size(), inferidas.size());
    std::map<QString, int> tipos;
    int emChar = 0;
    for (qsizetype indice = 0; indice < inferidas.size(); ++indice) {
        const QStringList inferida = inferidas[indice].split(u'|');
        const QStringList grossa = grossas[indice].split(u'|');
        ASSERT_EQ(grossa[0], inferida[0]);
        tipos[grossa[0]] = grossa[1].toInt();
        if (inferida[1].toInt() == kVarchar && grossa[1].toInt() == kChar) {
            EXPECT_EQ(grossa[2], inferida[2]) << qPrintable(grossa[0]);
            ++emChar;
        } else if (inferida[1].toInt() == kInt64 && inferida[3].toInt() < 0) {
            EXPECT_EQ(grossa[1].toInt(), kDouble) << qPrintable(grossa[0]);
        } else {
            EXPECT_EQ(grossas[indice], inferidas[indice]);
        }
    }
    for (const char* coluna : {"MEMBROS.CPF", "TCEMT_ANX_XXX.CPF", "RECDIS.CODLOREC", "CONTRATOS.CODIGO", "DESPES.TIPO",
                               "TABEMPRESA.CGC", "RESPONSAVEIS.NATO_NOMEACAO", "NOTA.NFE_CHAVE_ACESSO"})
        EXPECT_EQ(tipos[coluna], kChar) << coluna;
    for (const char* coluna : {"MEMBROS.CARGO", "CADOBRA.BAIRRO", "DESFOR.CEPCI", "DESPES.OBS_DIVERSAS"})
        EXPECT_EQ(tipos[coluna], kVarchar) << coluna;
    RecordProperty("colunas_em_char", emChar);
}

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

// Every annual annex, the two of each management unit and the revenue audit of the last bimester, page by page.
QStringList Impressos(Suite& suite) {
    suite.messages.AnswerEveryQuestion(false);
    for (const op_fr::AnexoDoCatalogo& anexo : op_fr::AnexosConsolidados())
        EXPECT_TRUE(op_fr::ImprimeAnexoOP(suite.Dm(), anexo.numero)) << anexo.numero;
    for (const op_fr::UnidadeGestora& unidade : op_fr::CarregaUnidades(suite.Dm().Conexao())) {
        for (const op_fr::AnexoDoCatalogo& anexo : op_fr::AnexosDaUnidade())
            EXPECT_TRUE(op_fr::ImprimeAnexoOP(suite.Dm(), anexo.numero, unidade.empresa)) << anexo.numero;
    }
    op_fr::ImprimeAnexoFR(suite.Dm(), 6);
    QStringList linhas;
    for (const report::Document& documento : suite.printed.documents)
        linhas << PageLines(documento);
    return linhas;
}

TEST_F(OutroEsquema, Impressos) {
    const QStringList esperado = Impressos(inferido_);
    EXPECT_GT(inferido_.printed.documents.size(), 20U);
    EXPECT_THAT(Impressos(grosso_), ElementsAreArray(esperado));
}

} // namespace
} // namespace test
