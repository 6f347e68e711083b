#include "tests/support/bench_child.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

namespace test {

namespace {

FimDoBench Roda(const Suite& suite, const QStringList& argumentos, std::optional<qint64> limite, NoLimite noLimite,
                const std::function<bool()>& mataAgora) {
    // The program makes its own lock folder among its temporary files, which are the run's own.
    const QTemporaryDir temporarios;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove("FIREBIRD_LOCK");
    ambiente.insert("TMPDIR", temporarios.path());
    QProcess bench;
    bench.setProcessEnvironment(ambiente);
    bench.setChildProcessModifier([limite, noLimite] {
        std::signal(SIGXFSZ, noLimite == NoLimite::Morre ? SIG_DFL : SIG_IGN);
        if (limite) {
            const rlimit limitado{static_cast<rlim_t>(*limite), RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limitado);
        }
    });
    bench.start(QCoreApplication::applicationDirPath() + "/sicom-bench",
                QStringList{suite.Folder().Path()} + argumentos);
    QElapsedTimer relogio;
    relogio.start();
    while (!bench.waitForFinished(1)) {
        if (mataAgora()) {
            bench.kill();
        } else if (relogio.elapsed() > 60'000) {
            bench.kill();
            ADD_FAILURE() << "sicom-bench did not end: " << argumentos.join(' ').toStdString();
        }
    }
    const bool morto = bench.exitStatus() == QProcess::CrashExit;
    return {.morto = morto,
            .codigo = morto ? 0 : bench.exitCode(),
            .saida = bench.readAllStandardError(),
            .json = QString::fromUtf8(bench.readAllStandardOutput()).trimmed(),
            .sobras = QDir(temporarios.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)};
}

} // namespace

FimDoBench RodaNoBench(const Suite& suite, const QStringList& argumentos, std::optional<qint64> limite,
                       NoLimite noLimite) {
    return Roda(suite, argumentos, limite, noLimite, [] { return false; });
}

FimDoBench RodaNoBench(const Suite& suite, const QStringList& argumentos, const std::function<bool()>& mataAgora) {
    return Roda(suite, argumentos, std::nullopt, NoLimite::Morre, mataAgora);
}

} // namespace test
