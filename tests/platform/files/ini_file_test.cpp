#include "platform/files/ini_file.h"

#include "platform/files/file_io.h"
#include "tests/support/raises.h"

#include <QTemporaryDir>

namespace {

class IniFileTest : public testing::Test {
protected:
    IniFile Open(const QByteArray& contents) const {
        WriteFileSafely(path_, contents);
        return IniFile(path_);
    }

    QTemporaryDir folder_;
    QString path_ = folder_.filePath("ZUVA.INI");
};

TEST_F(IniFileTest, ReadsValuesAsTheyStand) {
    const IniFile ini = Open("; suite\r\n[Zuva]\r\n Ano = 2020 \r\nServidor=\r\nPasta=C:\\new\\Or\xE7"
                             "amento;a=b,c\r\nNome=\" x \"\r\n[OUTRA]\r\nANO=1999\r\nSO_AQUI=1");
    EXPECT_EQ(ini.Text("ZUVA", "ANO"), "2020");
    EXPECT_EQ(ini.Text("ZUVA", "pasta"), "C:\\new\\Orçamento;a=b,c");
    EXPECT_EQ(ini.Text("ZUVA", "Nome"), " x ");
    EXPECT_EQ(ini.Text("ZUVA", "Servidor", "padrão"), "");
    EXPECT_EQ(ini.Find("ZUVA", "SO_AQUI"), std::nullopt);
    EXPECT_EQ(ini.Text("outra", "so_aqui"), "1");
}

TEST_F(IniFileTest, SavingChangesOnlyTheLinesSet) {
    IniFile ini = Open("[ZUVA]\r\nAno=2019\r\nx = \x81\xE7 \r\n\r\n; de outro programa\r\n[FOLHA]\r\nAno=1");
    ini.Set("zuva", "ANO", "2020");
    ini.Set("ZUVA", "Pasta", "D:\\Balanço");
    ini.Set("BGMS", "AmparoLegal", "\"Decreto 1\"");
    ini.Save();
    EXPECT_EQ(ReadWholeFile(path_), "[ZUVA]\r\nAno=2020\r\nx = \x81\xE7 \r\nPasta=D:\\Balan\xE7o\r\n\r\n"
                                    "; de outro programa\r\n[FOLHA]\r\nAno=1\r\n"
                                    "[BGMS]\r\nAmparoLegal=\"\"Decreto 1\"\"\r\n");
    EXPECT_EQ(IniFile(path_).Text("BGMS", "AmparoLegal"), "\"Decreto 1\"");
    EXPECT_THAT([&] { ini.Set("ZUVA", "Pasta", "x\nServidor=outro"); }, test::Raises("mais de uma linha"));
}

TEST_F(IniFileTest, StartsAMissingFileAndKeepsAnEditorsUtf8) {
    IniFile fresh(path_);
    fresh.Set("BGMS", "PATHXML", "ç");
    fresh.Save();
    EXPECT_EQ(ReadWholeFile(path_), "[BGMS]\r\nPATHXML=\xE7\r\n");

    IniFile edited = Open("\xEF\xBB\xBF[A]\nB=ç\n");
    edited.Set("A", "C", edited.Text("A", "B"));
    edited.Save();
    EXPECT_EQ(ReadWholeFile(path_), "\xEF\xBB\xBF[A]\nB=ç\nC=ç\n");
}

TEST_F(IniFileTest, RefusesAMalformedFileWithoutQuotingIt) {
    for (const char* contents : {"[ZUVA]\nSenha segredo", "\n[ZUVA\nANO=1", "\nSenha=segredo", "[ZUVA]\n=segredo"}) {
        EXPECT_THAT([&] { Open(contents); },
                    AllOf(test::Raises("ZUVA.INI"), test::Raises("linha 2"), Not(test::Raises("segredo"))))
            << contents;
    }
}

} // namespace
