#include "bench/job.h"

namespace bench {

JobFunction Scan;
JobFunction Fetch, FetchBare;

std::span<const Job> Jobs() {
    static constexpr Job kJobs[] = {
        {"scan", Scan},
        {"fetch", Fetch},
        {"fetch-bare", FetchBare},
    };
    return kJobs;
}

} // namespace bench
