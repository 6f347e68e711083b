// sicom-bench: runs one job on a suite folder, through the same code as the screens, and prints its figures as JSON.

#include "bench/job.h"
#include "bench/pdf_printer.h"
#include "bench/peak_memory.h"
#include "core/configuration.h"
#include "core/dm.h"
#include "pcasp/pcasp.h"
#include "platform/base/error.h"
#include "platform/base/messages.h"
#include "platform/base/progress.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <iostream>

namespace {

constexpr int kBadUsage = 2;
constexpr const char* kUsage = R"(Usage: sicom-bench DIR --list
       sicom-bench DIR JOB [--entity N] [--month M] [--out FOLDER] [--anexos LIST]

DIR is a suite folder, with ZUVA.INI at its top. Jobs may write to its databases.
A job that follows what the user does first (bg-prints follows bg) does that first, outside its figures.
The entity is 1 and the month 12 unless given. Without --out, the job's files are thrown away.
--anexos limits the general balance to the annexes it names: 01,12-31,14b.
)";

struct Options {
    QString suite;
    const bench::Job* job = nullptr; // Null to list the jobs.
    int entity = 0;
    int month = 0;
    QString output;
    QString anexos;
};

class ConsoleMessages : public Messages {
public:
    void Show(MessageKind, const QString& text, const QString&) override { std::cerr << qUtf8Printable(text) << '\n'; }

    bool Ask(const Question& question) override {
        std::cerr << qUtf8Printable(question.text) << " [Sim]\n";
        return true;
    }
};

std::optional<Options> ParseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({QCommandLineOption("list"),
                       {"entity", "", "N", "1"},
                       {"month", "", "M", "12"},
                       {"out", "", "FOLDER"},
                       {"anexos", "", "LIST"}});
    if (!parser.parse(arguments))
        return std::nullopt;
    const QStringList words = parser.positionalArguments();
    if (parser.isSet("list"))
        return words.size() == 1 ? std::optional(Options{}) : std::nullopt;

    const auto jobs = bench::Jobs();
    const auto job = std::ranges::find_if(jobs, [&](const bench::Job& known) { return words.value(1) == known.name; });
    bool entityIsNumber = false;
    const int entity = parser.value("entity").toInt(&entityIsNumber);
    // Periods 13 to 15 are the closing ones.
    const int month = parser.value("month").toInt();
    if (words.size() != 2 || job == jobs.end() || !entityIsNumber || entity < 0 || month < 1 || month > 15)
        return std::nullopt;
    return Options{words.first(), &*job, entity, month, parser.value("out"), parser.value("anexos")};
}

void Measure(const Options& options) {
    const QTemporaryDir discarded;
    const QString output = options.output.isEmpty() ? discarded.path() : QDir(options.output).absolutePath();
    if (!QDir().mkpath(output))
        throw Error(QString("Não foi possível criar a pasta %1.").arg(output));

    ConsoleMessages messages;
    Progress progress;
    TDM dm(Configuracao(options.suite), {"MASTER", "MASTER", "1"}, messages, QDate::currentDate(), TPCASP::Create);
    bench::PdfPrinter printer(output, progress);
    dm.SetImpressora(printer);
    const db::Counters& counts = dm.Conexao().Counts();
    qint64 queriesBefore = counts.queries;
    qint64 rowsBefore = counts.rows;
    QElapsedTimer timer;
    timer.start();
    const auto measureFromHere = [&] {
        bench::ResetPeak();
        queriesBefore = counts.queries;
        rowsBefore = counts.rows;
        timer.start();
    };
    const bench::Findings findings = options.job->function(
        {dm, messages, progress, options.entity, options.month, output, options.anexos, measureFromHere});
    const double seconds = static_cast<double>(timer.elapsed()) / 1000;

    const QJsonObject figures{
        {"job", options.job->name},
        {"seconds", seconds},
        {"queries", counts.queries - queriesBefore},
        {"rows", counts.rows - rowsBefore},
        {"peak_mib", bench::PeakMebibytes()},
        {"errors", findings.errors},
        {"warnings", findings.warnings},
    };
    std::cout << QJsonDocument(figures).toJson(QJsonDocument::Compact).constData() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    // Reports need fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    const std::optional<Options> options = ParseOptions(QGuiApplication::arguments());
    if (!options) {
        std::cerr << kUsage;
        return kBadUsage;
    }
    if (!options->job) {
        for (const bench::Job& job : bench::Jobs())
            std::cout << job.name << '\n';
        return EXIT_SUCCESS;
    }
    try {
        Measure(*options);
        return EXIT_SUCCESS;
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
