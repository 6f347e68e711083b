// A job of sicom-bench run on a suite's folder in a process of its own, for trials that kill it.
//
// With a limit, the process dies by the file-size signal at its first write past that many bytes of any file,
// databases and their pages included: a crash in mid-write, at a point that the limit chooses. Or, if the signal is
// ignored, that write fails as on a full disk. The program makes its own lock folder, as it does for a user, in a
// folder for temporary files that is the run's own.
#pragma once

#include "tests/support/suite.h"

#include <functional>
#include <optional>

namespace test {

struct FimDoBench {
    bool morto = false; // By the signal of the limit.
    int codigo = 0;     // The exit code when it was not.
    QString saida;      // What it wrote to its error stream.
    QString json;       // And to its output: the line of the job's figures.
    QStringList sobras; // What it left among its temporary files.
};

// The suite must not hold its own connections open meanwhile: the embedded engine gives a database to one process.
enum class NoLimite { Morre, Falha };

FimDoBench RodaNoBench(const Suite& suite, const QStringList& argumentos, std::optional<qint64> limite = {},
                       NoLimite noLimite = NoLimite::Morre);

// Asks `mataAgora` every millisecond whether to kill it, as a crash or a pulled plug would, at a moment that the
// caller chooses.
FimDoBench RodaNoBench(const Suite& suite, const QStringList& argumentos, const std::function<bool()>& mataAgora);

} // namespace test
