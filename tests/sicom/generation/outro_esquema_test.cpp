// The same books with money as DOUBLE PRECISION, codes as padded CHAR and no index but the primary keys give the
// same deliveries, byte for byte.

#include "sicom/generation/catalogo.h"
#include "sicom/generation/pre_requisitos.h"
#include "tests/sicom/entrega.h"
#include "tests/support/pasta.h"

namespace {

using testing::ElementsAreArray;

class OutroEsquema : public testing::Test {
protected:
    // The files of one delivery, made in a folder of its own, by name, with the codes it logged.
    static std::map<QString, QByteArray> Conteudo(test::Suite& suite, sicom::Pedido pedido) {
        pedido.caminho =
            suite.Output(QString("%1-%2-%3").arg(sicom::NomeDoTipo(pedido.tipo)).arg(pedido.entidade).arg(pedido.mes));
        QDir().mkpath(pedido.caminho);
        const test::Entrega entrega(suite, pedido);
        std::map<QString, QByteArray> arquivos = test::ArquivosDaPasta(pedido.caminho);
        arquivos["erros"] = entrega.Erros().join(u' ').toUtf8();
        return arquivos;
    }

    // Gives what the inferred schema made, for the caller to see that it is enough to prove something.
    std::map<QString, QByteArray> EsperaIguais(const sicom::Pedido& pedido) {
        const std::map<QString, QByteArray> esperado = Conteudo(inferido_, pedido);
        const std::map<QString, QByteArray> obtido = Conteudo(grosso_, pedido);
        for (const auto& [nome, conteudo] : esperado) {
            if (!obtido.contains(nome)) {
                ADD_FAILURE() << qPrintable(nome);
                continue;
            }
            EXPECT_THAT(FromLatin1Lines(obtido.at(nome)), ElementsAreArray(FromLatin1Lines(conteudo)))
                << qPrintable(nome) << ", month " << pedido.mes << ", entity " << pedido.entidade;
        }
        EXPECT_EQ(obtido.size(), esperado.size());
        return esperado;
    }

    static QStringList FromLatin1Lines(const QByteArray& conteudo) {
        return QString::fromLatin1(conteudo).split("\r\n");
    }

    test::Suite inferido_{test::Books::Small};
    test::Suite grosso_{test::Books::SmallCoarse};
};

// Else the comparisons below would prove nothing.
TEST_F(OutroEsquema, OsLivrosTemOutrosTipos) {
    const QString tipo = R"(
        SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE
        WHERE R.RDB$RELATION_NAME = :tabela AND R.RDB$FIELD_NAME = :coluna)";
    constexpr int kDouble = 27;
    constexpr int kChar = 14;
    constexpr int kVarchar = 37;
    EXPECT_EQ(grosso_.Scalar(tipo, {{"tabela", "DESPES"}, {"coluna", "VADEM"}}), kDouble);
    EXPECT_EQ(grosso_.Scalar(tipo, {{"tabela", "RECDIS"}, {"coluna", "CODRE"}}), kChar);
    EXPECT_EQ(grosso_.Scalar(tipo, {{"tabela", "CONDIA_TCE"}, {"coluna", "BALCO"}}), kChar);
    EXPECT_EQ(grosso_.Scalar(tipo, {{"tabela", "DESPES"}, {"coluna", "OBS_DIVERSAS"}}), kVarchar);
    EXPECT_EQ(grosso_.Scalar(R"(
        SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = C.RDB$RELATION_NAME
        WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND C.RDB$CONSTRAINT_TYPE <> 'PRIMARY KEY'
          AND C.RDB$CONSTRAINT_TYPE <> 'NOT NULL')"),
              0);
    EXPECT_EQ(grosso_.Scalar(R"(
        SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = I.RDB$RELATION_NAME
        WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND I.RDB$INDEX_NAME NOT STARTING WITH 'RDB$PRIMARY')"),
              0);
    EXPECT_GT(inferido_
                  .Scalar(R"(
        SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = I.RDB$RELATION_NAME
        WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND I.RDB$INDEX_NAME NOT STARTING WITH 'RDB$PRIMARY')")
                  .Int(),
              20);
}

TEST_F(OutroEsquema, RemessasMensais) {
    for (const auto& [entidade, mes] : {std::pair(1, 1), std::pair(1, 12), std::pair(2, 6), std::pair(3, 3)})
        EXPECT_GT(EsperaIguais({.entidade = entidade, .mes = mes, .zipar = false}).size(), 10U);
}

TEST_F(OutroEsquema, RemessaAnual) {
    EXPECT_GT(EsperaIguais({.tipo = sicom::TipoArq::LOA, .entidade = 1, .zipar = false}).size(), 10U);
}

// Its one file holds amounts and codes of the commitments of personnel.
TEST_F(OutroEsquema, FolhaDePagamento) {
    const auto esperado = EsperaIguais({.tipo = sicom::TipoArq::Folha, .entidade = 1, .mes = 3, .zipar = false});
    ASSERT_TRUE(esperado.contains("EFP0320.txt"));
    EXPECT_GT(esperado.at("EFP0320.txt").count('\n'), 2);
}

// The check of the extinct source groups names the bank accounts' details by texts that it joins in the query.
TEST_F(OutroEsquema, ContasComGrupoDeFonteExtintoSaoNomeadasIgual) {
    QStringList mensagens[2];
    for (int esquema = 0; test::Suite * livros : {&inferido_, &grosso_}) {
        livros->Execute("UPDATE DESCON_DETALHE SET VINGRUPO = '061'");
        EXPECT_FALSE(sicom::ValidaPreRequisitos(livros->Dm(), {.entidade = 1, .mes = 12, .zipar = false}));
        mensagens[esquema++] = livros->messages.Shown();
    }
    ASSERT_FALSE(mensagens[0].isEmpty());
    EXPECT_THAT(mensagens[0].join('\n').toStdString(), testing::HasSubstr("\nCONTA "));
    EXPECT_EQ(mensagens[1], mensagens[0]);
}

} // namespace
