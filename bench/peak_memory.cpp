#include "bench/peak_memory.h"

#ifdef _WIN32
#include <windows.h>
// psapi.h needs windows.h before it.
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace bench {

int PeakMebibytes() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<int>(counters.PeakWorkingSetSize >> 20);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / 1024);
#endif
}

} // namespace bench
