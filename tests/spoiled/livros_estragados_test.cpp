// Every job on books spoiled from a seed ends with a result, with findings, or with a message in Portuguese: never a
// crash, a hang, an XML that does not parse, or a SICOM line of the wrong length that no error accounts for.
// SICOM_SPOIL_SEEDS=1-200 tries those seeds; by default the suite tries 1 to 3. Over the seeds tried, each job must
// once have got past its first checks and written its files, or the trial would prove nothing of its writers.

#include "bench/job.h"
#include "bench/jobs/statements.h"
#include "platform/base/error.h"
#include "sicom/generation/pre_requisitos.h"
#include "sicom/settings/sequencial/num_contabil.h"
#include "tests/sicom/entrega.h"
#include "tests/spoiled/spoiler.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

constexpr int kEntidade = 1;
constexpr int kMes = 6;

std::vector<unsigned> Seeds() {
    const QStringList range = qEnvironmentVariable("SICOM_SPOIL_SEEDS", "1-3").split('-');
    std::vector<unsigned> seeds;
    for (unsigned seed = range.first().toUInt(); seed <= range.last().toUInt(); ++seed)
        seeds.push_back(seed);
    return seeds;
}

int ArquivosEm(const QString& pasta) {
    int arquivos = 0;
    for (QDirIterator file(pasta, QDir::Files, QDirIterator::Subdirectories); file.hasNext(); file.next())
        ++arquivos;
    return arquivos;
}

void ConfereXml(const QString& nome, QXmlStreamReader&& reader) {
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << qPrintable(nome) << ": " << qPrintable(reader.errorString()) << " at line "
                                    << reader.lineNumber();
}

void ConfereXml(const QString& pasta) {
    for (QDirIterator file(pasta, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        QFile xml(file.next());
        ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
        ConfereXml(file.filePath(), QXmlStreamReader(&xml));
    }
}

// A journal line as the renumbering sees it.
struct LinhaDoDiario {
    QString resto; // every column that it must not touch
    int ug;
    QDate data;
    std::optional<qint64> tipo; // IE, with 0 counted as 1
    QString evento;             // "NC" when null, and compared as Firebird does, without trailing blanks
    QString chave;
    std::optional<qint64> numero;

    bool NoMes() const { return ug == kEntidade && data.year() == demo::kOpenYear && data.month() == kMes; }
    auto Dia() const { return std::tie(tipo, data); }
};

std::vector<LinhaDoDiario> Diario(db::Connection& livros) {
    const auto semBrancosAoFim = [](const Value& texto) {
        return texto.IsNull() ? QString("NC") : texto.Text().remove(QRegularExpression(" +$"));
    };
    return livros.Load(
        "SELECT SEQUENCIA, UG, DATAE, IE, EVENTO, CHAVE, BALCO, DEBIT, CREDI, HISTO, SEQ_SAGRES FROM CONDIA_TCE "
        "ORDER BY SEQUENCIA",
        {}, [&](const db::Row& row) {
            QStringList resto;
            for (int coluna = 0; coluna < 10; ++coluna)
                resto.append(row.At(coluna).IsNull() ? "null" : row.At(coluna).Text());
            const Value ie = row["IE"];
            return LinhaDoDiario{
                .resto = resto.join(u'|'),
                .ug = row.IsNull("UG") ? -1 : row.Int("UG"),
                .data = row.Date("DATAE"),
                .tipo = ie.IsNull() ? std::nullopt : std::optional(ie.Int64() == 0 ? 1 : ie.Int64()),
                .evento = semBrancosAoFim(row["EVENTO"]),
                .chave = semBrancosAoFim(row["CHAVE"]),
                .numero = row.IsNull("SEQ_SAGRES") ? std::nullopt : std::optional(row.Int64("SEQ_SAGRES")),
            };
        });
}

// The renumbering changes SEQ_SAGRES alone, and only in its month. There the lines of one kind, day, event and key
// share a number, and the numbers run from the previous month's highest on without a gap, kind by kind and day by
// day. Within a day the order of events and keys is the database's, whose collation this does not repeat.
void ConfereNumeracao(const std::vector<LinhaDoDiario>& antes, const std::vector<LinhaDoDiario>& depois) {
    ASSERT_EQ(antes.size(), depois.size());
    qint64 anterior = 0;
    for (const LinhaDoDiario& linha : antes) {
        if (linha.ug == kEntidade && linha.data.year() == demo::kOpenYear && linha.data.month() == kMes - 1)
            anterior = std::max(anterior, linha.numero.value_or(0));
    }
    std::vector<const LinhaDoDiario*> doMes;
    for (size_t i = 0; i < antes.size(); ++i) {
        ASSERT_EQ(antes[i].resto, depois[i].resto);
        if (depois[i].NoMes())
            doMes.push_back(&depois[i]);
        else
            ASSERT_EQ(antes[i].numero, depois[i].numero) << qPrintable(depois[i].resto);
    }
    std::ranges::stable_sort(doMes, {}, &LinhaDoDiario::Dia);
    qint64 ultimo = anterior;
    for (auto dia = doMes.begin(); dia != doMes.end();) {
        const auto fim =
            std::find_if(dia, doMes.end(), [&](const LinhaDoDiario* l) { return l->Dia() != (*dia)->Dia(); });
        std::map<std::pair<QString, QString>, std::optional<qint64>> lancamentos;
        std::set<std::optional<qint64>> numeros;
        for (auto linha = dia; linha != fim; ++linha) {
            const auto [lancamento, novo] =
                lancamentos.try_emplace({(*linha)->evento, (*linha)->chave}, (*linha)->numero);
            ASSERT_EQ(lancamento->second, (*linha)->numero) << qPrintable((*linha)->resto);
            numeros.insert((*linha)->numero);
        }
        ASSERT_EQ(numeros.size(), lancamentos.size()) << qPrintable((*dia)->resto);
        ASSERT_EQ(numeros.begin()->value_or(0), ultimo + 1) << qPrintable((*dia)->resto);
        ultimo += std::ssize(lancamentos);
        ASSERT_EQ(numeros.rbegin()->value_or(0), ultimo) << qPrintable((*dia)->resto);
        dia = fim;
    }
}

// How the jobs of all seeds ended, job by job.
struct Placar {
    std::map<QString, int> produziram;
    std::map<QString, int> pararam;
};

// One seed's books, and the jobs run on them.
class Rodada {
public:
    Rodada(Placar& placar, unsigned semente, test::Alvo alvo) : placar_(placar), semente_(semente) {
        QElapsedTimer relogio;
        relogio.start();
        const bool dados = alvo == test::Alvo::Dados;
        mudancas_ = test::Spoil(livros_.Db(), semente, dados ? 1500 : 40, alvo);
        if (dados)
            test::Spoil(livros_.Db(demo::kClosedYear), semente, 400, alvo);
        livros_.messages.AnswerEveryQuestion(true);
        std::printf("semente %u, estragar, %lld ms\n", semente, relogio.elapsed());
    }

    ~Rodada() {
        if (testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > partes_ &&
            testing::Test::HasFailure())
            std::printf("Mudanças da semente %u:\n%s\n", semente_, qPrintable(mudancas_.join('\n')));
    }

    const QStringList& Mudancas() const { return mudancas_; }

    // Each job in a folder of its own. `trabalho` gives a summary of what it wrote, or nothing when it stopped short
    // of that; then, or when it raised an Error, it must have said why.
    void Roda(const QString& nome, const std::function<std::optional<QString>(const QString& pasta)>& trabalho) {
        SCOPED_TRACE(qPrintable(nome));
        const QString pasta = livros_.Output(QString(nome).replace('/', '-'));
        ASSERT_TRUE(QDir().mkpath(pasta));
        const qsizetype mostradas = livros_.messages.Shown().size();
        const qsizetype perguntas = livros_.messages.Asked().size();
        QElapsedTimer relogio;
        relogio.start();
        std::optional<QString> produziu;
        nota_.clear();
        QString desfecho = "parou";
        try {
            produziu = trabalho(pasta);
        } catch (const Error& erro) {
            EXPECT_FALSE(erro.Message().trimmed().isEmpty());
            desfecho = "parou: " + erro.Message();
        }
        const qint64 tempo = relogio.elapsed();
        EXPECT_LT(tempo, 120'000);
        ConfereXml(pasta);
        const QStringList novas = livros_.messages.Shown().mid(mostradas) + livros_.messages.Asked().mid(perguntas);
        if (produziu) {
            ++placar_.produziram[nome];
        } else {
            EXPECT_TRUE(desfecho != "parou" || !novas.isEmpty()) << "parou sem dizer por quê";
            ++placar_.pararam[nome];
        }
        std::printf("semente %u, %s, %lld ms: %s%s\n", semente_, qPrintable(nome), tempo,
                    qPrintable(produziu.value_or(desfecho).simplified()), qPrintable(nota_));
        for (const QString& mensagem : QSet(novas.begin(), novas.end()))
            std::printf("    %s\n", qPrintable(mensagem.simplified().left(300)));
    }

    // It wrote what it is for when its folder holds files or a report was printed, unless `produziu` says more.
    void RodaBench(const QString& nome, int entidade, int mes, const std::function<bool()>& produziu = {},
                   const QString& anexos = {}) {
        const auto jobs = bench::Jobs();
        const auto job = std::ranges::find(jobs, nome.toStdString(), &bench::Job::name);
        ASSERT_NE(job, jobs.end());
        Roda(QString("%1/%2").arg(nome).arg(entidade), [&](const QString& pasta) -> std::optional<QString> {
            const size_t impressos = livros_.printed.documents.size();
            const bench::Findings achados = job->function({.dm = livros_.Dm(),
                                                           .messages = livros_.messages,
                                                           .progress = livros_.progress,
                                                           .entity = entidade,
                                                           .month = mes,
                                                           .output = pasta,
                                                           .anexos = anexos});
            const size_t impressosAgora = livros_.printed.documents.size() - impressos;
            if (produziu ? !produziu() : ArquivosEm(pasta) == 0 && impressosAgora == 0)
                return std::nullopt;
            return QString("%1 arquivos, %2 impressos, %3 erros, %4 advertências")
                .arg(ArquivosEm(pasta))
                .arg(impressosAgora)
                .arg(achados.errors)
                .arg(achados.warnings);
        });
    }

    // The screen's checks, then the delivery, whose every file is read back.
    void RodaSicom(const QString& nome, sicom::TipoArq tipo, bool zipar = false) {
        Roda(nome, [&](const QString& pasta) -> std::optional<QString> {
            const sicom::Pedido pedido{
                .tipo = tipo, .entidade = kEntidade, .mes = kMes, .caminho = pasta, .zipar = zipar};
            if (!sicom::ValidaPreRequisitos(livros_.Dm(), pedido))
                return std::nullopt;
            const test::Entrega entrega(livros_, pedido);
            if (entrega.Desfecho() == sicom::Desfecho::Impedida) {
                // Only the first checks have run, and they log nothing but their own codes.
                for (const QString& codigo : entrega.Erros()) {
                    EXPECT_TRUE(codigo.startsWith("I.")) << qPrintable(codigo);
                    nota_ += ' ' + codigo;
                }
                return std::nullopt;
            }
            EXPECT_EQ(QDir(pasta).entryList({"*.zip"}).size(), zipar ? 1 : 0);
            return QString("%1 arquivos, %2 ocorrências")
                .arg(entrega.Arquivos().size())
                .arg(entrega.Ocorrencias().size());
        });
    }

    void RodaRenumeracao() {
        const std::vector<LinhaDoDiario> antes = Diario(livros_.Db());
        Roda("renumerar", [&](const QString&) -> std::optional<QString> {
            sicom::TDmNumContabil(livros_.Dm()).AcertaSequenciaContabil(kEntidade, kMes, livros_.progress);
            ConfereNumeracao(antes, Diario(livros_.Db()));
            const auto linhas = std::ranges::count_if(antes, &LinhaDoDiario::NoMes);
            if (linhas == 0)
                return std::nullopt;
            return QString("%1 linhas do mês").arg(linhas);
        });
    }

    void RodaDemonstrativos(int entidade, const QString& so = {}) {
        for (const auto& [nome, imprime] : bench::Demonstrativos()) {
            if (!so.isEmpty() && nome != so)
                continue;
            Roda(QString("statements/%1/%2").arg(nome).arg(entidade),
                 [&](const QString& pasta) -> std::optional<QString> {
                     const size_t impressos = livros_.printed.documents.size();
                     const bench::Run run{livros_.Dm(), livros_.messages, livros_.progress, entidade, 12, pasta};
                     if (!imprime(run, bench::Balanco(run)) || livros_.printed.documents.size() == impressos)
                         return std::nullopt;
                     return QString("%1 páginas").arg(livros_.printed.Last().pages.size());
                 });
        }
    }

    bool HaLinhas(const QString& sql) { return livros_.Scalar(sql).Int() > 0; }

    // The statements keep their tables as XML documents, in the suite's folders and in the books.
    void ConfereDocumentosGuardados() {
        ConfereXml(livros_.Folder().Path());
        for (const db::Row& row : livros_.Db().Query("SELECT NOMEARQUIVO, ARQUIVO FROM XMLFORFILES ORDER BY 1"))
            ConfereXml(row.Text("NOMEARQUIVO"), QXmlStreamReader(row.Bytes("ARQUIVO")));
    }

private:
    Placar& placar_;
    const unsigned semente_;
    test::Suite livros_{test::Books::Small};
    QStringList mudancas_;
    QString nota_; // after the outcome of a job that stopped
    // Where this seed's failures begin.
    const int partes_ = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
};

void EsperaQueCadaUmProduziu(const Placar& placar) {
    for (const auto& [nome, vezes] : placar.pararam) {
        EXPECT_TRUE(placar.produziram.contains(nome))
            << qPrintable(nome) << " parou nas suas verificações iniciais em todas as " << vezes << " sementes";
    }
}

TEST(LivrosEstragados, CadaTrabalhoTerminaComResultadoOuMensagem) {
    Placar placar;
    for (const unsigned semente : Seeds()) {
        SCOPED_TRACE(QString("semente %1").arg(semente).toStdString());
        Rodada rodada(placar, semente, test::Alvo::Dados);
        ASSERT_GT(rodada.Mudancas().size(), 1000);
        // The renumbering comes first, as the monthly delivery requires of a month.
        rodada.RodaRenumeracao();
        rodada.RodaSicom("sicom-mensal", sicom::TipoArq::Mensal);
        rodada.RodaSicom("sicom-mensal-zip", sicom::TipoArq::Mensal, true);
        rodada.RodaSicom("sicom-loa", sicom::TipoArq::LOA);
        rodada.RodaSicom("sicom-folha", sicom::TipoArq::Folha);
        rodada.RodaBench("op", kEntidade, 12);
        rodada.RodaBench("fr", kEntidade, 12);
        rodada.RodaBench("op-prints", kEntidade, 12);
        rodada.RodaDemonstrativos(kEntidade);
        rodada.RodaDemonstrativos(0);
        rodada.RodaBench("balancete", kEntidade, 12);
        rodada.RodaBench("balancete", 0, 12);
        rodada.RodaBench("ano-anterior", 0, 12, [&] {
            return rodada.HaLinhas("SELECT COUNT(*) FROM BALANCOANTERIOR WHERE BALANCO = 'ANEXO 13'");
        });
        rodada.RodaBench("anexos-mensais", kEntidade, 3);
        rodada.RodaBench("anexos-mensais", 0, 3);
        rodada.RodaBench("previdencia", kEntidade, 12,
                         [&] { return rodada.HaLinhas("SELECT COUNT(*) FROM TCEMT_ANX_VIII"); });
        rodada.RodaBench("verificacoes", kEntidade, 12);
        rodada.RodaBench("rreo4", kEntidade, 12,
                         [&] { return rodada.HaLinhas("SELECT COUNT(*) FROM ANEXO_RREO_04 WHERE ANO IS NULL"); });
        rodada.RodaBench("rreo3", kEntidade, 4,
                         [&] { return rodada.HaLinhas("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE MES = '4'"); });
        rodada.RodaBench("rreo12", kEntidade, 12,
                         [&] { return rodada.HaLinhas("SELECT COUNT(*) FROM ANEXO_RREO_12 WHERE LAYOUT_STN = 'S'"); });
        rodada.RodaBench("rreo8", kEntidade, 12,
                         [&] { return rodada.HaLinhas("SELECT COUNT(*) FROM ANEXO_RREO_08 WHERE BIMESTRE = '6'"); });
        for (const int entidade : {kEntidade, 0, 3})
            rodada.RodaBench("bg", entidade, 12, {}, "34,35,51,52,70");
        rodada.ConfereDocumentosGuardados();
    }
    EsperaQueCadaUmProduziu(placar);
}

// What the first checks read, spoiled alone: the deliveries stop there, with their codes or a message, and every job
// ends as above.
TEST(LivrosEstragados, VerificacoesIniciaisRespondemComSeusCodigos) {
    Placar placar;
    for (const unsigned semente : Seeds()) {
        SCOPED_TRACE(QString("semente %1").arg(semente).toStdString());
        Rodada rodada(placar, semente, test::Alvo::VerificacoesIniciais);
        rodada.RodaRenumeracao();
        rodada.RodaSicom("sicom-mensal", sicom::TipoArq::Mensal);
        rodada.RodaSicom("sicom-loa", sicom::TipoArq::LOA);
        rodada.RodaBench("op", kEntidade, 12);
        rodada.RodaDemonstrativos(kEntidade, "fluxo-de-caixa");
        rodada.RodaBench("balancete", kEntidade, 12);
    }
    EXPECT_GT(placar.pararam["sicom-mensal"], 0);
    EXPECT_GT(placar.pararam["sicom-loa"], 0);
}

} // namespace
