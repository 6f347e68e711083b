// A delivery, XML or the SICOM month's TXT files and their archive, interrupted by a full disk, a folder that cannot be
// written or a crash in mid-write leaves each earlier file as it was or wholly replaced, and the next run makes them
// all. The books are served, so that the limit on the size of files meets the program's own files alone.
//
// The SICOM archive is made last and is smaller than the largest of the month's files, so the limit always meets a TXT
// file first: the earlier archive must come through untouched. Its own write, cut short, is tried beside WriteZip.

#include "platform/files/file_io.h"
#include "platform/files/zip.h"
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
    QStringList job;
    Interrupcao interrupcao;
};

const QStringList kSicomMensal{"sicom-mensal-zip", "--month", "3"};

const Caso kCasos[] = {
    {"OrcamentoProgramaComDiscoCheio", {"op"}, Interrupcao::DiscoCheio},
    {"OrcamentoProgramaMorto", {"op"}, Interrupcao::Morto},
    {"OrcamentoProgramaSemPermissao", {"op"}, Interrupcao::PastaSomenteLeitura},
    {"FiscalizacaoDaReceitaComDiscoCheio", {"fr"}, Interrupcao::DiscoCheio},
    {"FiscalizacaoDaReceitaMorta", {"fr"}, Interrupcao::Morto},
    {"FiscalizacaoDaReceitaSemPermissao", {"fr"}, Interrupcao::PastaSomenteLeitura},
    {"SicomMensalComDiscoCheio", kSicomMensal, Interrupcao::DiscoCheio},
    {"SicomMensalMorto", kSicomMensal, Interrupcao::Morto},
    {"SicomMensalSemPermissao", kSicomMensal, Interrupcao::PastaSomenteLeitura},
};

constexpr char kAntigo[] = "antigo";

// Hidden files too, where a temporary one left beside the delivery would show.
std::map<QString, QByteArray> Conteudo(const QString& pasta) {
    return test::ArquivosDaPasta(pasta, test::Ocultos::Incluidos);
}

// The earlier delivery, of the same names: each file says "antigo", and an archive holds such files.
void EscreveAnterior(const QString& pasta, const std::map<QString, QByteArray>& completa) {
    std::map<QString, QStringList> compactados;
    for (const auto& [nome, bytes] : completa) {
        if (nome.contains(u'/'))
            compactados[nome.section(u'/', 0, 0)].append(QDir(pasta).filePath(nome.section(u'/', 1)));
        else
            WriteFileSafely(QDir(pasta).filePath(nome), kAntigo);
    }
    for (const auto& [arquivo, entradas] : compactados)
        WriteZip(QDir(pasta).filePath(arquivo), entradas);
}

// A file, and an archive with all its entries, is either the earlier one or the new one.
void EsperaInteiros(const std::map<QString, QByteArray>& interrompida, const std::map<QString, QByteArray>& completa) {
    EXPECT_EQ(interrompida.size(), completa.size());
    std::map<QString, std::pair<bool, bool>> inteiros; // Whether all of it is earlier, whether all of it is new.
    for (const auto& [nome, bytes] : interrompida) {
        auto& [anterior, novo] = inteiros.try_emplace(nome.section(u'/', 0, 0), true, true).first->second;
        anterior = anterior && bytes == kAntigo;
        novo = novo && completa.contains(nome) && completa.at(nome) == bytes;
    }
    for (const auto& [arquivo, inteiro] : inteiros)
        EXPECT_TRUE(inteiro.first || inteiro.second) << arquivo.toStdString();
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

    ASSERT_EQ(test::RodaNoBench(suite, caso.job + QStringList{"--out", referencia}).codigo, 0);
    const auto completa = Conteudo(referencia);
    ASSERT_FALSE(completa.empty());
    EscreveAnterior(entrega, completa);

    const QStringList argumentos = caso.job + QStringList{"--out", entrega};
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
    EsperaInteiros(Conteudo(entrega), completa);

    EXPECT_EQ(test::RodaNoBench(suite, argumentos).codigo, 0);
    EXPECT_EQ(Conteudo(entrega), completa);
}

INSTANTIATE_TEST_SUITE_P(Entregas, SaidaInterrompida, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.teste); });

} // namespace
