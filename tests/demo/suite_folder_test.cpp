#include "demo/suite_folder.h"

#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "tests/support/suite.h"

namespace {

using SuiteFolderTest = test::BareBooksTest;
using testing::ElementsAre;

TEST_F(SuiteFolderTest, EachDatabaseKnowsItsYearAndKeepsAccents) {
    EXPECT_THAT(Lines("SELECT MEXER, EST, CID FROM CADCLI"), ElementsAre("2020|MS|Serra do Ipê"));
    EXPECT_EQ(Db(2019).Scalar("SELECT MEXER FROM CADCLI"), "2019");
    EXPECT_TRUE(PcaspDb().HasTable("TABRECEITA_DEPARA"));
    EXPECT_THAT(Lines("SELECT MON$SQL_DIALECT, MON$FORCED_WRITES FROM MON$DATABASE"), ElementsAre("3|0"));
}

TEST_F(SuiteFolderTest, TheProgramOpensTheCopyAndNotTheFolderItWasCopiedFrom) {
    Execute("UPDATE CADCLI SET HABITANTES = 7");
    EXPECT_EQ(Dm().Conexao().Scalar("SELECT HABITANTES FROM CADCLI"), 7);
    EXPECT_EQ(Dm().ConexaoPCASP().GetSettings().file, Folder().Pcasp().file);
    EXPECT_TRUE(Dm().TestaConexaoBD(2019));
}

TEST_F(SuiteFolderTest, RefusesAFolderThatHoldsADatabase) {
    QDir().mkpath(Output("arq2018"));
    WriteFileSafely(Output("arq2018/zuva2018.fdb"), "precious");

    EXPECT_THROW(demo::SuiteFolder::Create(Output()), Error);

    EXPECT_EQ(ReadWholeFile(Output("arq2018/zuva2018.fdb")), "precious");
    EXPECT_THAT(QDir(Output()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("arq2018"));
}

} // namespace
