// What the benchmark runs. A job is one function in a file of its own in jobs/, and one row in job.cpp.
#pragma once

#include <QString>

#include <functional>
#include <span>

class Messages;
class Progress;
class TDM;

namespace bench {

struct Run {
    TDM& dm;
    Messages& messages; // Prints to the error stream, and answers yes.
    Progress& progress;
    int entity;
    int month;
    QString output; // A folder that exists.
    QString anexos; // Of the general balance: "01,12-31,14b", or all when empty.
    // Starts the figures afresh, leaving out what the job did before as what the user does first.
    std::function<void()> measureFromHere;
};

// What the job found wrong in the books. A job that itself fails raises an Error instead.
struct Findings {
    qint64 errors = 0;
    qint64 warnings = 0;
};

using JobFunction = Findings(const Run& run);

struct Job {
    const char* name;
    JobFunction* function;
};

std::span<const Job> Jobs();

} // namespace bench
