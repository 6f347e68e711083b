#include "core/configuration.h"

#include "platform/files/file_io.h"
#include "tests/support/raises.h"

#include <QTemporaryDir>

namespace {

using test::Raises;

class ConfiguracaoTest : public testing::Test {
protected:
    Configuracao With(const QString& settings) {
        WriteFileSafely(folder.filePath("zuva.ini"), ("[ZUVA]\nANO=2020\nUsuario=U\nSenha=S\n" + settings).toUtf8());
        return Configuracao(folder.path());
    }

    QTemporaryDir folder;
};

TEST_F(ConfiguracaoTest, LocalPathsCountFromTheIniInAnyCase) {
    ASSERT_TRUE(QDir(folder.path()).mkpath("Zuva_8/dados/arq2019"));
    WriteFileSafely(folder.filePath("Zuva_8/dados/arq2019/zuva2019.fdb"), "");
    const Configuracao config = With(R"(Caminho_Base_Dados=ZUVA_8\DADOS\)");

    EXPECT_EQ(config.RetornaCaminho(Pasta::Documentos), folder.filePath("Zuva_8/dados/ARQ2020/"));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("Zuva_8/dados/ARQ2020")));
    EXPECT_EQ(config.RetornaCaminho(Pasta::Tabelas), folder.filePath("Zuva_8/TABDEF/"));
    EXPECT_EQ(config.Arquivo(Pasta::Programa, "ZUVA.INI"), folder.filePath("zuva.ini"));
    EXPECT_EQ(config.BaseDoExercicio(2019).Location(), folder.filePath("Zuva_8/dados/arq2019/zuva2019.fdb"));
    EXPECT_EQ(config.BasePCASP().Location(), folder.filePath("Zuva_8/TABDEF/TCE_PCASP.FDB"));
}

TEST_F(ConfiguracaoTest, AServerHasItsOwnPathsAndSharesItsFolders) {
    const Configuracao windows =
        With("Servidor=srv/3051\nCaminho_Base_Dados=D:\\Zuva_8\\PM\\\nDiretorio_Servidor=" + folder.filePath("rede"));
    EXPECT_EQ(windows.BaseDoExercicio(2020).Location(), "srv/3051:D:\\Zuva_8\\PM\\ARQ2020\\ZUVA2020.FDB");
    EXPECT_EQ(windows.BasePCASP().Location(), "srv/3051:D:\\Zuva_8\\TABDEF\\TCE_PCASP.FDB");
    EXPECT_EQ(windows.RetornaCaminho(Pasta::Documentos), folder.filePath("rede/ARQ2020/"));
    EXPECT_EQ(windows.RetornaCaminho(Pasta::Tabelas), folder.filePath("rede/TABDEF/"));

    const Configuracao other =
        With("Servidor=srv\nSO_Servidor=LINUX\nCaminho_Base_Dados=/dados\nDiretorio_Servidor_TABDEF=zuva.ini");
    EXPECT_EQ(other.BaseDoExercicio(2020).Location(), "srv:/dados/ARQ2020/ZUVA2020.FDB");
    EXPECT_THAT([&] { other.RetornaCaminho(Pasta::Tabelas); }, Raises("Não é possível criar o diretório: "));
}

TEST_F(ConfiguracaoTest, WhatIsMissingIsNamed) {
    EXPECT_THAT([&] { Configuracao{folder.path()}; }, Raises("ZUVA.INI não foi encontrado"));
    EXPECT_THAT([&] { With("").BasePCASP(); }, Raises("\"Caminho_Base_Dados\" na seção [ZUVA]"));
    EXPECT_THAT([&] { With("[SICOM]\nNome=").Valor("Nome", "SICOM"); }, Raises("\"Nome\" na seção [SICOM]"));

    WriteFileSafely(folder.filePath("zuva.ini"), "[ZUVA]\nAno=../x");
    EXPECT_THAT([&] { Configuracao{folder.path()}; }, Raises("\"Ano\""));
}

} // namespace
