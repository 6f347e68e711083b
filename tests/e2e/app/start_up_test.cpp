#include "tests/e2e/support/app_test.h"

#include <QFile>

namespace {

using test::HasText;
using testing::AllOf;
using testing::ElementsAre;

class StartUp : public test::AppTest<test::Books::Bare> {
protected:
    static void Overwrite(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    template <typename Matcher>
    void ExpectRefusal(const Matcher& message) {
        EXPECT_FALSE(TryStart());
        EXPECT_THAT(TakeMessages(), ElementsAre(message));
    }
};

TEST_F(StartUp, ShowsTheExerciseAndTheUserThatTheSuiteHandedOver) {
    partida.argumentos = {"sicom", "--usuario", "João", "--login", "joao@pm", "--codigo=42"};
    Start();

    EXPECT_THAT(Janela().windowTitle().toStdString(), testing::MatchesRegex(R"(SICOM 2020 \([0-9.]+\))"));
    for (const char* text : {"SICOM", "Orçamento Programa", "Balanço Geral", "Fiscalização Receita", "Usuário: João"})
        EXPECT_TRUE(IsShown(text)) << text;
    EXPECT_EQ(Dm().Usuario().login, "joao@pm");
    EXPECT_EQ(Dm().Usuario().codigo, "42");
    Screenshot("main-window");
}

TEST_F(StartUp, WithoutOptionsTheUserIsNobody) {
    partida.argumentos = {"sicom"};
    Start();
    EXPECT_EQ(Dm().Usuario().nome + Dm().Usuario().login + Dm().Usuario().codigo, "");
}

TEST_F(StartUp, RefusesAMalformedCommandLine) {
    for (const char* argument : {"--usuario", "--senha=1", "MASTER"}) {
        partida.argumentos = {"sicom", argument};
        ExpectRefusal(HasText("Parâmetros de início inválidos"));
    }
}

TEST_F(StartUp, RefusesOutdatedTableDefinitions) {
    Execute("UPDATE VERSAO SET NROSCRIPT = 13585");
    ExpectRefusal(HasText("O módulo será finalizado!"));

    Execute("UPDATE VERSAO SET NROSCRIPT = 13586");
    EXPECT_TRUE(TryStart());
}

TEST_F(StartUp, RefusesMalformedOrMissingSettings) {
    Overwrite(Folder().IniPath(), "[ZUVA]\r\nANO=dois mil\r\n");
    ExpectRefusal(HasText("dois mil"));

    QFile::remove(Folder().IniPath());
    ExpectRefusal(HasText("ZUVA.INI"));
}

TEST_F(StartUp, RefusesDamagedOrMissingBooksAndLeavesThemAlone) {
    const db::Settings books = Folder().Exercise(2020);
    const QByteArray garbage(20'000, 'x');
    Overwrite(books.file, garbage);
    ExpectRefusal(AllOf(HasText("Erro ao Conectar!!!"), testing::Not(HasText(books.password))));
    EXPECT_EQ(QFile(books.file).size(), garbage.size());

    QFile::remove(books.file);
    ExpectRefusal(HasText("Erro ao Conectar!!!"));
    EXPECT_FALSE(QFile::exists(books.file));
}

TEST_F(StartUp, RefusesToRunWithoutTheCourtsTables) {
    QFile::remove(Folder().Pcasp().file);
    ExpectRefusal(HasText("Base de Dados do PCASP (TCE_PCASP.FDB) não encontrada"));
}

} // namespace
