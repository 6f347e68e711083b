// An XML delivery interrupted by a full disk, a folder that cannot be written or a crash in mid-write leaves each
// earlier file as it was or wholly replaced, and the next run makes them all. The books are served, so that the
// limit on the size of files meets the program's own files alone.

#include "platform/files/file_io.h"
#include "tests/server/firebird_server.h"
#include "tests/support/bench_child.h"
#include "tests/support/pasta.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

enum class Interrupcao { DiscoCheio, Morto, PastaSomenteLeitura };

struct Caso {
    const char* teste;
    const char* job;
    Interrupcao interrupcao;
};

const Caso kCasos[] = {
    {"OrcamentoProgramaComDiscoCheio", "op", Interrupcao::DiscoCheio},
    {"OrcamentoProgramaMorto", "op", Interrupcao::Morto},
    {"OrcamentoProgramaSemPermissao", "op", Interrupcao::PastaSomenteLeitura},
    {"FiscalizacaoDaReceitaComDiscoCheio", "fr", Interrupcao::DiscoCheio},
    {"FiscalizacaoDaReceitaMorta", "fr", Interrupcao::Morto},
    {"FiscalizacaoDaReceitaSemPermissao", "fr", Interrupcao::PastaSomenteLeitura},
};

// Hidden files too, where a temporary one left beside the delivery would show.
std::map<QString, QByteArray> Conteudo(const QString& pasta) {
    return test::ArquivosDaPasta(pasta, test::Ocultos::Incluidos);
}

// Permissions do not stop the administrator, under whom CI runs; the immutable flag does, where the file system has it.
class SomenteLeitura {
public:
    explicit SomenteLeitura(QString pasta) : pasta_(std::move(pasta)), feita_(Marca(true)) {}
    ~SomenteLeitura() { Marca(false); }
    SomenteLeitura(const SomenteLeitura&) = delete;
    SomenteLeitura& operator=(const SomenteLeitura&) = delete;

    bool Feita() const { return feita_; }

private:
    bool Marca(bool imutavel) const {
        if (geteuid() != 0) {
            return QFile::setPermissions(pasta_, imutavel ? QFile::ReadOwner | QFile::ExeOwner
                                                          : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const int descritor = open(QFile::encodeName(pasta_).constData(), O_RDONLY | O_DIRECTORY);
        int atributos = 0;
        bool feita = ioctl(descritor, FS_IOC_GETFLAGS, &atributos) == 0;
        atributos = imutavel ? atributos | FS_IMMUTABLE_FL : atributos & ~FS_IMMUTABLE_FL;
        feita = feita && ioctl(descritor, FS_IOC_SETFLAGS, &atributos) == 0;
        close(descritor);
        return feita;
    }

    QString pasta_;
    bool feita_;
};

class SaidaInterrompida : public testing::TestWithParam<Caso> {};

TEST_P(SaidaInterrompida, DeixaOsArquivosAnterioresInteirosESubstituidos) {
    SKIP_WITHOUT_FIREBIRD_SERVER();
    const Caso& caso = GetParam();
    test::FirebirdServer servidor;
    test::Suite suite(test::Books::Small);
    test::Serve(suite, servidor);
    const QString referencia = suite.Output("referencia");
    const QString entrega = suite.Output("entrega");
    QDir().mkpath(entrega);

    ASSERT_EQ(test::RodaNoBench(suite, {caso.job, "--out", referencia}).codigo, 0);
    const auto completa = Conteudo(referencia);
    ASSERT_FALSE(completa.empty());
    for (const auto& [nome, bytes] : completa)
        WriteFileSafely(QDir(entrega).filePath(nome), "antigo");

    const QStringList argumentos{caso.job, "--out", entrega};
    test::FimDoBench fim;
    switch (caso.interrupcao) {
    case Interrupcao::DiscoCheio:
        fim = test::RodaNoBench(suite, argumentos, 50'000, test::NoLimite::Falha);
        EXPECT_THAT(fim.saida.toStdString(), testing::HasSubstr("Não foi possível gravar o arquivo"));
        break;
    case Interrupcao::Morto:
        fim = test::RodaNoBench(suite, argumentos, 50'000, test::NoLimite::Morre);
        EXPECT_TRUE(fim.morto);
        break;
    case Interrupcao::PastaSomenteLeitura: {
        const SomenteLeitura somenteLeitura(entrega);
        if (!somenteLeitura.Feita())
            GTEST_SKIP() << "This file system cannot make a folder read-only for the administrator.";
        fim = test::RodaNoBench(suite, argumentos);
        EXPECT_THAT(fim.saida.toStdString(), testing::HasSubstr("Não foi possível gravar o arquivo"));
        break;
    }
    }
    EXPECT_TRUE(fim.morto || fim.codigo != 0);
    const auto interrompida = Conteudo(entrega);
    EXPECT_EQ(interrompida.size(), completa.size());
    for (const auto& [nome, bytes] : interrompida)
        EXPECT_TRUE(bytes == "antigo" || bytes == completa.at(nome)) << nome.toStdString();

    EXPECT_EQ(test::RodaNoBench(suite, argumentos).codigo, 0);
    EXPECT_EQ(Conteudo(entrega), completa);
}

INSTANTIATE_TEST_SUITE_P(Entregas, SaidaInterrompida, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.teste); });

} // namespace
