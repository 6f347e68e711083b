#include "core/dm.h"

#include "core/errors.h"
#include "pcasp/pcasp.h"
#include "platform/db/database_error.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"
#include "tests/support/raises.h"
#include "tests/support/suite.h"

namespace {

using test::HasText;
using test::Raises;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

class DataModule : public test::BareBooksTest {
protected:
    void Set(const QString& key, const QString& value) {
        IniFile ini(Folder().IniPath());
        ini.Set("ZUVA", key, value);
        ini.Save();
    }

    void ExpectRefusal(const char* fragment) {
        EXPECT_THAT([&] { Start(); }, testing::Throws<ErroFatal>(testing::Property(
                                          &Error::Message, AllOf(HasText(fragment), Not(HasText("tmxq"))))));
    }
};

TEST_F(DataModule, KeepsItsExerciseWhateverIsOpenedOrReloaded) {
    TDM& dm = Dm();
    EXPECT_TRUE(dm.EstadoEhMS());
    EXPECT_EQ(dm.Cliente().nivelReceita, 8);
    EXPECT_EQ(dm.ConexaoAnt()->Scalar("SELECT MEXER FROM CADCLI"), "2019");
    EXPECT_TRUE(dm.ConexaoPCASP().HasTable("TABRECEITA_DEPARA"));

    Execute("UPDATE CADCLI SET MEXER = '2021', COD_MUNIC = 33, EST = 'SP', PCASP = 'N'");
    dm.RecarregaCliente();
    EXPECT_EQ(dm.Exercicio(), 2020);
    EXPECT_EQ(dm.Cliente().codMunic, "33");
    EXPECT_EQ(dm.Cliente().nivelReceita, 7);
    EXPECT_FALSE(dm.EstadoEhMS());
    EXPECT_TRUE(dm.VerificaTCE_SP());
}

TEST_F(DataModule, RefusesBooksThatItCannotWorkOn) {
    Execute("UPDATE CADCLI SET MEXER = NULL");
    ExpectRefusal("exercício válido");
    Execute("DELETE FROM CADCLI");
    ExpectRefusal("está vazio");
    Execute("UPDATE VERSAO SET NROSCRIPT = 13585");
    ExpectRefusal("O módulo será finalizado!");
}

TEST_F(DataModule, SaysWhyItCannotConnect) {
    const QString file = Folder().Exercise(2020).file;
    const QByteArray rubbish(20'000, 'x');
    WriteFileSafely(file, rubbish);
    ExpectRefusal("danificado");
    EXPECT_EQ(ReadWholeFile(file), rubbish);

    QFile::remove(file);
    ExpectRefusal("ZUVA2020.FDB");
    Set("Servidor", "127.0.0.1/1");
    ExpectRefusal("Erro ao Conectar!!!\nNão há comunicação");
    Set("Senha", "");
    ExpectRefusal("\"Senha\"");
}

TEST_F(DataModule, TellsMissingEarlierBooksFromDamagedOnes) {
    TDM& dm = Dm();
    EXPECT_TRUE(dm.TestaConexaoBD(2019));
    EXPECT_FALSE(dm.TestaConexaoBD(2018));
    EXPECT_EQ(dm.AbreConexaoAnoAnterior(2018), nullptr);

    WriteFileSafely(Folder().Exercise(2019).file, QByteArray(20'000, 'x'));
    EXPECT_FALSE(dm.TestaConexaoBD(2019));
    EXPECT_THAT([&] { dm.ConexaoAnt(); }, Raises("danificado"));
}

TEST_F(DataModule, ShowsFailuresInPortugueseAndEndsOnlyOnFatalOnes) {
    QFile::remove(Folder().Pcasp().file);
    TDM& dm = Dm();
    int ended = 0;
    dm.AoEncerrar([&] { ++ended; });
    const auto attempt = [&](const std::function<void()>& work) {
        try {
            work();
        } catch (const Error& error) {
            dm.TrataErroBD(error);
        }
    };

    Execute("INSERT INTO TABEMPGRUPO (GRUPO) VALUES (1)");
    attempt([&] { dm.Conexao().Execute("INSERT INTO TABEMPGRUPO (GRUPO) VALUES (1)"); });
    attempt([&] { dm.Conexao().Execute("NONSENSE"); });
    dm.MostraErro(Cancelled());
    dm.MostraErro(std::out_of_range("map::at"));
    EXPECT_EQ(ended, 0);

    attempt([&] { dm.ConexaoPCASP(); });
    dm.TrataErroBD(db::DatabaseError(db::DatabaseError::Kind::Deadlock, "deadlock"));
    EXPECT_EQ(ended, 2);
    EXPECT_THAT(messages.Shown(MessageKind::Error),
                ElementsAre(AllOf(HasText("Já existe"), Not(HasText("Ocorreram"))),
                            AllOf(HasText("Ocorreram Problemas..."), HasText("NONSENSE")), HasText("erro inesperado"),
                            "Base de Dados do PCASP (TCE_PCASP.FDB) não encontrada na pasta TABDEF!!! "
                            "O Sistema será finalizado.",
                            HasText("será finalizado")));
}

TEST(Pcasp, RevenueRulesFollowStateAndExercise) {
    const struct {
        const char* estado;
        int exercicio;
        int nivelDoCliente;
        bool regras2018;
        int niveis;
    } cases[] = {
        {"MS", 2017, 7, false, 7}, {"MS", 2018, 7, true, 8},   {"TO", 2018, 9, false, 9},
        {"TO", 2019, 9, true, 9},  {"MS", 2020, 40, true, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.estado << c.exercicio);
        const auto pcasp =
            TPCASP::Create({.estado = c.estado, .exercicio = c.exercicio, .nivelReceita = c.nivelDoCliente});
        EXPECT_EQ(pcasp->UtilizaRegras2018(), c.regras2018);
        EXPECT_EQ(pcasp->NiveisReceita(), c.niveis);
    }
}

} // namespace
