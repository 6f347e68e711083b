#include "sicom/generation/arquivo.h"

#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "tests/support/printing.h"

#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

namespace sicom {
namespace {

TEST(Campo, EachTypeFillsItsWidth) {
    const std::pair<Campo, QByteArray> casos[] = {
        {N(9, "12.345-6"), "000123456"},
        {N(4, Value()), "0000"},
        {N(3, -5), "005"},
        {ND(4, 12), "1200"},
        {S(6, "Ação"), "A\xE7\xE3o  "},
        {S(5, "ABCDEFGH"), "ABCDE"},
        {S(8, "A\r\nB\tC\nD"), "ABC D   "},
        {S(6, " A \rB"), "A B   "},
        {S(4, "a→\"'"), "a?\"'"},
        {V(13, 1234.5_brl), "0000001234,50"},
        {V(13, -1234.505_brl), "-000001234,51"},
        {V(6, -0.004_brl), "000,00"},
        {V(6, Value()), "000,00"},
        {D(QDate(2020, 3, 5)), "05/03/2020"},
        {D({}), ""},
        {DSBarra(QDate(2020, 3, 5)), "05032020"},
        {DSBarra({}), "00000000"},
        {CPFSemPontos(8, "1.234-5/6,X"), "0123456X"},
    };
    for (const auto& [campo, bytes] : casos) {
        EXPECT_EQ(campo.bytes, bytes);
        EXPECT_EQ(campo.excedente, "");
    }
}

class ArquivoTest : public testing::Test {
protected:
    QByteArray Conteudo() const { return ReadWholeFile(caminho); }
    ArquivoGerado Fecha(int brancos) { return arquivo.FechaArquivo(brancos, {2021, 2, 15}); }

    QTemporaryDir pasta;
    QString caminho = pasta.filePath("ABC0320.txt");
    LogErros log;
    Progress progresso;
    Acompanhamento ninguem;
    Arquivo arquivo{caminho, "M.ABC.9999", {log, progresso, ninguem}};
    const Verificacao erro{"M.ABC.0001", "Inválido", "Falta %1 em %2", "Informe"};
    const Verificacao aviso{.codigo = "M.ABC.0002", .tipo = TipoErro::Advertencia};
};

TEST_F(ArquivoTest, NumbersItsLinesAndLogsAgainstTheNextOne) {
    arquivo.EscreveLinha(10, {S(3, "a")});
    arquivo.RegistraErro(aviso);
    arquivo.RegistraErro(erro, {"100%2", "b"});
    arquivo.EscreveLinha(11, {N(3, 7)});
    const ArquivoGerado gerado = Fecha(3);

    EXPECT_EQ(Conteudo(), "10a  000001\r\n11007000002\r\n99   000003\r\n");
    EXPECT_EQ(gerado.linhas, 3);
    EXPECT_EQ(gerado.bytes, 39);
    EXPECT_EQ(gerado.status, "1 ERROS!");
    EXPECT_EQ(gerado.situacao, Situacao::DadosIncorretos);
    EXPECT_EQ(log.Ocorrencias().at(1).linha, 2);
    EXPECT_EQ(log.Ocorrencias().at(1).problema, "Falta 100%2 em b");
}

TEST_F(ArquivoTest, AWarningIsNoError) {
    arquivo.RegistraErro(aviso);
    arquivo.EscreveLinha(10, {});
    const ArquivoGerado gerado = Fecha(0);
    EXPECT_EQ(gerado.situacao, Situacao::ComAdvertencia);
    EXPECT_EQ(gerado.status, "COM ADVERTÊNCIA!");
    EXPECT_EQ(log.ErrosGeral(), 0);
}

TEST_F(ArquivoTest, ATrailerAloneIsNoInformationEvenWithErrors) {
    arquivo.RegistraErro(erro);
    EXPECT_EQ(Fecha(3).situacao, Situacao::NenhumaInformacao);
}

TEST_F(ArquivoTest, ANumberThatDoesNotFitStaysWholeAndIsLoggedOnce) {
    arquivo.EscreveLinha(10, {Junta({V(6, -123.45_brl), N(1, 22)})});
    arquivo.EscreveLinha(10, {JaVerificado(N(1, 22))});
    Fecha(0);

    EXPECT_EQ(Conteudo(), "10-123,4522000001\r\n1022000002\r\n");
    ASSERT_EQ(log.ErrosGeral(), 1);
    EXPECT_EQ(log.Ocorrencias()[0].linha, 1);
    EXPECT_THAT(log.Ocorrencias()[0].problema, test::HasText("-123,45"));
}

#ifdef Q_OS_UNIX
// The disk fills up at 4 KiB, in a child process of its own.
TEST(ArquivoNoDiscoCheio, IsAFailureThatNamesTheFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QTemporaryDir pasta;
    const auto escreve = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{.rlim_cur = 4096, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limite);
        LogErros log;
        Progress progresso;
        Acompanhamento ninguem;
        try {
            Arquivo arquivo(pasta.filePath("EMP0320.txt"), "M.EMP.9999", {log, progresso, ninguem});
            for (int linha = 0; linha < 10; ++linha)
                arquivo.EscreveLinha(10, {Brancos(971)});
            arquivo.FechaArquivo(971, {2021, 2, 15});
        } catch (const Error& falha) {
            std::fprintf(stderr, "%s", qPrintable(falha.Message()));
            std::exit(1);
        }
        std::exit(0);
    };
    EXPECT_EXIT(escreve(), testing::ExitedWithCode(1), "EMP0320.txt\".*disco está cheio");
}
#endif

} // namespace
} // namespace sicom
