// Every job on books spoiled from a seed ends with a result, with findings, or with a message in Portuguese: never a
// crash, a hang, an XML that does not parse, or a SICOM line of the wrong length that no error accounts for.
// SICOM_SPOIL_SEEDS=1-200 tries those seeds; by default the suite tries a few.

#include "bench/job.h"
#include "platform/base/error.h"
#include "tests/sicom/entrega.h"
#include "tests/spoiled/spoiler.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QXmlStreamReader>

namespace {

std::vector<unsigned> Seeds() {
    const QStringList range = qEnvironmentVariable("SICOM_SPOIL_SEEDS", "1-2").split('-');
    std::vector<unsigned> seeds;
    for (unsigned seed = range.first().toUInt(); seed <= range.last().toUInt(); ++seed)
        seeds.push_back(seed);
    return seeds;
}

class LivrosEstragados : public test::SmallBooksTest, public testing::WithParamInterface<unsigned> {
protected:
    // Each job in a folder of its own. An Error is a sound end; the test fails on anything else, by itself.
    void Run(const char* job, const std::function<void(const QString& folder)>& run) {
        SCOPED_TRACE(job);
        const QString folder = Output(job);
        ASSERT_TRUE(QDir().mkpath(folder));
        QElapsedTimer clock;
        clock.start();
        try {
            run(folder);
        } catch (const Error& error) {
            EXPECT_FALSE(error.Message().isEmpty());
            outcomes_.append(QString("%1: %2").arg(job, error.Message()));
        }
        EXPECT_LT(clock.elapsed(), 120'000) << job;
        for (QDirIterator file(folder, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            QFile xml(file.next());
            ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
            QXmlStreamReader reader(&xml);
            while (!reader.atEnd())
                reader.readNext();
            EXPECT_FALSE(reader.hasError()) << qPrintable(file.filePath()) << ": " << qPrintable(reader.errorString())
                                            << " at line " << reader.lineNumber();
        }
    }

    void RunBench(const char* name, int entity, int month) {
        const auto jobs = bench::Jobs();
        const auto job = std::ranges::find(jobs, std::string_view(name), &bench::Job::name);
        ASSERT_NE(job, jobs.end());
        Run(name, [&](const QString& folder) {
            job->function({.dm = Dm(),
                           .messages = messages,
                           .progress = progress,
                           .entity = entity,
                           .month = month,
                           .output = folder});
        });
    }

    QStringList outcomes_;
};

TEST_P(LivrosEstragados, CadaTrabalhoTerminaComResultadoOuMensagem) {
    const QStringList changes = test::Spoil(Db(), GetParam(), 1500);
    ASSERT_GT(changes.size(), 1000);
    messages.AnswerEveryQuestion(true);

    Run("sicom-mensal", [&](const QString& folder) {
        const test::Entrega entrega(*this, {.entidade = 1, .mes = 6, .caminho = folder, .zipar = false});
        outcomes_.append(QString("sicom-mensal: %1 ocorrências").arg(entrega.Ocorrencias().size()));
    });
    Run("sicom-loa", [&](const QString& folder) {
        const test::Entrega entrega(*this,
                                    {.tipo = sicom::TipoArq::LOA, .entidade = 1, .caminho = folder, .zipar = false});
        outcomes_.append(QString("sicom-loa: %1 ocorrências").arg(entrega.Ocorrencias().size()));
    });
    RunBench("op", 1, 12);
    RunBench("fr", 1, 12);
    RunBench("statements", 1, 12);
    RunBench("statements", 0, 12);
    RunBench("balancete", 1, 12);
    RunBench("balancete", 0, 12);
    for (const QString& outcome : outcomes_ + messages.Asked())
        std::printf("semente %u, %s\n", GetParam(), qPrintable(outcome.simplified()));
    if (HasFailure())
        std::printf("Mudanças da semente %u:\n%s\n", GetParam(), qPrintable(changes.join('\n')));
}

INSTANTIATE_TEST_SUITE_P(Sementes, LivrosEstragados, testing::ValuesIn(Seeds()));

} // namespace
