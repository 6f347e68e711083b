#include "bench/job.h"

namespace bench {

JobFunction Scan;
JobFunction Fetch, FetchBare;
JobFunction Listing, ListingBare;

std::span<const Job> Jobs() {
    static constexpr Job kJobs[] = {
        {"scan", Scan}, {"fetch", Fetch}, {"fetch-bare", FetchBare}, {"report", Listing}, {"report-bare", ListingBare},
    };
    return kJobs;
}

} // namespace bench
