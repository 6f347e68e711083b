// A delivery, XML or the SICOM month's TXT files and their archive, interrupted by a full disk, a folder that cannot be
// written or a crash in mid-write leaves every earlier file as it was, and the next run replaces them all. The books
// are served, so that the limit on the size of files meets the program's own files alone.

#include "platform/files/file_io.h"
#include "platform/files/zip.h"
#include "tests/server/firebird_server.h"
#include "tests/server/gravador.h"
#include "tests/support/bench_child.h"
#include "tests/support/pasta.h"

#include <QElapsedTimer>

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

// What a killed run left hidden, its scratch folder, is not of the delivery; the next run removes it.
std::map<QString, QByteArray> Entregues(const QString& pasta) {
    return test::ArquivosDaPasta(pasta, test::Ocultos::Ignorados);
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

// The demo books served, and a folder for the delivery.
template <typename Parametro>
class ComServidor : public testing::TestWithParam<Parametro> {
protected:
    void SetUp() override {
        SKIP_WITHOUT_FIREBIRD_SERVER();
        servidor.emplace();
        test::Serve(suite, *servidor);
        QDir().mkpath(entrega);
    }

    std::optional<test::FirebirdServer> servidor;
    test::Suite suite{test::Books::Small};
    const QString entrega = suite.Output("entrega");
};

using SaidaInterrompida = ComServidor<Caso>;

TEST_P(SaidaInterrompida, DeixaOsArquivosAnterioresInteirosESubstituidos) {
    const Caso& caso = GetParam();
    const QString referencia = suite.Output("referencia");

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
        EXPECT_THAT(fim.saida.toStdString(), testing::HasSubstr("Os arquivos anteriores da pasta"));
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
        EXPECT_THAT(fim.saida.toStdString(),
                    testing::HasSubstr(("Não foi possível preparar a entrega na pasta \"" + entrega).toStdString()));
        break;
    }
    }
    EXPECT_TRUE(fim.morto || fim.codigo != 0);
    const auto interrompida = Entregues(entrega);
    EXPECT_EQ(interrompida.size(), completa.size());
    for (const auto& [nome, bytes] : interrompida)
        EXPECT_EQ(bytes, kAntigo) << nome.toStdString();

    EXPECT_EQ(test::RodaNoBench(suite, argumentos).codigo, 0);
    EXPECT_EQ(Conteudo(entrega), completa);
}

INSTANTIATE_TEST_SUITE_P(Entregas, SaidaInterrompida, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.teste); });

// The scratch folders in `pasta`: a run makes one there before it writes its delivery, and leaves it when it moves the
// files in. A killed run leaves its own behind, until the next run removes it.
QStringList Rascunhos(const QString& pasta) {
    return QDir(pasta).entryList({".entrega-*"}, QDir::Dirs | QDir::Hidden);
}

// Follows a run into `pasta` through its scratch folder, which it makes there before it writes its delivery and removes
// once it has moved the files in. A file shows in it when it is whole.
class Entregando {
public:
    explicit Entregando(QString pasta) : pasta_(std::move(pasta)), anteriores_(Rascunhos(pasta_)) {}

    // How many files of the delivery it has finished, while it is in mid-delivery.
    std::optional<qsizetype> operator()() {
        for (const QString& nome : Rascunhos(pasta_)) {
            if (!anteriores_.contains(nome)) {
                comecou_ = true;
                return QDir(QDir(pasta_).filePath(nome)).entryList(QDir::Files).size();
            }
        }
        terminou_ = comecou_;
        return std::nullopt;
    }

    // Whether it moved the files in.
    bool Terminou() const { return terminou_; }

private:
    QString pasta_;
    QStringList anteriores_;
    bool comecou_ = false;
    bool terminou_ = false;
};

// A run killed at a quarter, half and three quarters of its delivery, on books changed since the earlier run, leaves
// that run's files byte for byte; the next run gives the whole new set.
using EntregaMorta = ComServidor<QStringList>;

TEST_P(EntregaMorta, NoMeioDeixaAEntregaAnteriorByteAByte) {
    const QString nova = suite.Output("nova");
    QDir().mkpath(nova);
    const QStringList job = GetParam();

    ASSERT_EQ(test::RodaNoBench(suite, job + QStringList{"--out", entrega}).codigo, 0);
    const auto anterior = Conteudo(entrega);
    {
        const QString base = suite.Folder().Exercise(demo::kOpenYear).file;
        db::Connection conexao(test::NoServidor(servidor->Address(), base, test::FirebirdServer::Password()));
        conexao.Execute("UPDATE TABEMPRESA SET NOME = 'NOVA ' || NOME, ENDERECO = 'RUA NOVA, 1'", {});
        conexao.Execute("UPDATE RECORC SET TOTOR = TOTOR + 1", {});
    }

    ASSERT_EQ(test::RodaNoBench(suite, job + QStringList{"--out", nova}).codigo, 0);
    const auto completa = Conteudo(nova);
    const qsizetype arquivos = QDir(nova).entryList(QDir::Files).size();
    ASSERT_NE(completa, anterior);

    int mortos = 0;
    for (const double fracao : {0.25, 0.5, 0.75}) {
        const auto momento = static_cast<qsizetype>(std::ceil(fracao * static_cast<double>(arquivos)));
        Entregando entregando(entrega);
        const auto mata = [&] { return entregando().value_or(0) >= momento; };
        const test::FimDoBench fim = test::RodaNoBench(suite, job + QStringList{"--out", entrega}, mata);
        // A run may outrun its kill and deliver the new set whole; the later ones are then on the same books.
        const bool noMeio = fim.morto && !entregando.Terminou();
        mortos += noMeio ? 1 : 0;
        EXPECT_EQ(Entregues(entrega), noMeio ? anterior : completa) << fracao;
        if (!noMeio)
            break;
    }
    EXPECT_EQ(mortos, 3) << "Some run outran its kill.";

    ASSERT_EQ(test::RodaNoBench(suite, job + QStringList{"--out", entrega}).codigo, 0);
    EXPECT_EQ(Conteudo(entrega), completa);
}

INSTANTIATE_TEST_SUITE_P(Entregas, EntregaMorta, testing::Values(kSicomMensal, QStringList{"op"}),
                         [](const testing::TestParamInfo<QStringList>& job) {
                             return job.param.front() == "op" ? "OrcamentoPrograma" : "SicomMensal";
                         });

} // namespace
