#include "sicom/settings/configuracoes/especificacao_receita.h"

#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"
#include "tests/support/scripted_progress.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace sicom {
namespace {

using testing::ElementsAre;

Worksheet Folha(const QString& nome, const std::vector<QStringList>& linhas) {
    Worksheet folha(nome);
    for (int linha = 1; const QStringList& celulas : linhas) {
        for (int coluna = 1; const QString& celula : celulas)
            folha.SetCell(linha, coluna++, celula.isEmpty() ? Value() : Value(celula));
        ++linha;
    }
    return folha;
}

QStringList Linhas(const Table& especificacao) {
    QStringList linhas;
    for (const Row& receita : especificacao) {
        linhas << receita.Text("Codigo") + "|" + receita.Text("Tipo") + "|" + receita.Text("Superior") + "|" +
                      receita.Text("Especificacao");
    }
    return linhas;
}

TEST(EspecificacaoDaReceita, CadaFolhaComSuaRegraESeusSuperiores) {
    const std::vector<Worksheet> planilhas{
        Folha("Receitas", {{"1.0.0.0.00.0.0", "Receitas Correntes", "Não"},
                           {"1.1.0.0.00.0.0", "Impostos", "Não"},
                           {"1.1.1.0.00.0.0", "Sobre o Patrimônio", "Não"},
                           {"1.1.1.8.00.0.0", "Específicos", "Não"},
                           {"1.1.1.8.01.0.0", "Sobre a Propriedade", "Não"},
                           {"1.1.1.8.01.1.0", "IPTU", "Não"},
                           {"1.1.1.8.01.1.1", "IPTU - Principal", "Sim"},
                           {"9.1.1.1.80.1.1", "Dedução fora do lugar", "Sim"},
                           {"1.1.1.8.01.1.2", "IPTU - Multas", "Sim"},
                           {"1.2.0.0.00.0.0", "Contribuições", "Não"},
                           {"", "", ""},
                           {"1.3.0.0.00.0.0", "Depois do branco", "Não"}}),
        Folha("Deduções", {{"1.7.1.8.01.2.1", "Dedução do FPM", ""}}),
        Folha("Deduções 9", {{"9.0.0.0.00.0.0.0", "Deduções", "Não"},
                             {"1.1.1.1.00.0.0", "Sem o 9", "Sim"},
                             {"9.1.0.0.00.0.0.0", "Deduções Correntes", "Sim"}}),
    };
    test::ScriptedProgress progresso;
    // Worked by hand: each code's parent is the last code of the level above; a code whose level above has none
    // in its sheet has no parent.
    EXPECT_THAT(Linhas(EspecificacaoDaPlanilha(planilhas, progresso)),
                ElementsAre("10000000|Sintética||Receitas Correntes", "11000000|Sintética|10000000|Impostos",
                            "11100000|Sintética|11000000|Sobre o Patrimônio", "11180000|Sintética|11100000|Específicos",
                            "11180100|Sintética|11180000|Sobre a Propriedade", "11180110|Sintética|11180100|IPTU",
                            "11180111|Analítica|11180110|IPTU - Principal", "11180112|Analítica|11180110|IPTU - Multas",
                            "12000000|Sintética|10000000|Contribuições", "917180121|Analítica||Dedução do FPM",
                            "900000000|Sintética||Deduções", "910000000|Analítica|900000000|Deduções Correntes"));
    // Each code copied is shown as it is read.
    EXPECT_EQ(progresso.Steps(), 12);
    EXPECT_EQ(progresso.Stages().front(), "10000000 - Receitas Correntes");
    EXPECT_EQ(progresso.Stages().back(), "910000000 - Deduções Correntes");
    EXPECT_THROW(EspecificacaoDaPlanilha({planilhas[0]}, progresso), Error);
    // A sheet that gives no code, its first row blank or none of its codes its own, leaves the file unwritten.
    for (const Worksheet& vazia : {Folha("Deduções 9", {{"", "", ""}, {"9.1.0.0.00.0.0.0", "Abaixo", "Sim"}}),
                                   Folha("Deduções 9", {{"1.1.1.1.00.0.0", "Sem o 9", "Sim"}})}) {
        EXPECT_THAT(
            [&] {
                EspecificacaoDaPlanilha({planilhas[0], planilhas[1], vazia}, progresso);
            },
            testing::Throws<Error>(testing::Property(
                &Error::Message, testing::Eq("A aba 3 (Deduções 9) não tem nenhum código a partir da linha 1: "
                                             "nenhum arquivo foi gravado."))));
    }
}

TEST(EspecificacaoDaReceita, DoTextoEGravadaInteira) {
    const Table especificacao = EspecificacaoDoTexto(
        "x|1.0.0.0.00.0.0||S|Receitas Correntes\r\n\r\nx|1.1.0.0.00.0.0|1.0.0.0.00.0.0|S|Imp|ostos\n");
    EXPECT_THAT(Linhas(especificacao), ElementsAre("10000000|S||Receitas Correntes", "11000000|S|10000000|Imp"));
    EXPECT_THROW(EspecificacaoDoTexto("x|1|2|A\n"), Error);
    EXPECT_THROW(EspecificacaoDoTexto("\r\n \r\n"), Error);

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("MS_RECEITAS_2018.xml");
    GravaEspecificacao(especificacao, arquivo);
    EXPECT_THAT(Linhas(ReadDataPacket(ReadWholeFile(arquivo))),
                ElementsAre("10000000|S||Receitas Correntes", "11000000|S|10000000|Imp"));
}

} // namespace
} // namespace sicom
