#include "bench/peak_memory.h"

#ifdef _WIN32
#include <windows.h>
// psapi.h needs windows.h before it.
#include <psapi.h>
#elif defined(__linux__)
#include <QFile>
#include <QRegularExpression>
#else
#include <sys/resource.h>
#endif

namespace bench {

int PeakMebibytes() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<int>(counters.PeakWorkingSetSize >> 20);
#elif defined(__linux__)
    // The high-water mark that ResetPeak resets, which getrusage's does not follow.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch kibibytes =
        QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(QString::fromLatin1(status.readAll()));
    return static_cast<int>(kibibytes.captured(1).toLongLong() / 1024);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / 1024);
#endif
}

void ResetPeak() {
#ifdef __linux__
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
#endif
}

} // namespace bench
