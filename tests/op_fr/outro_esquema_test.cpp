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
