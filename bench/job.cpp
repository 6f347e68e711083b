#include "bench/job.h"

namespace bench {

JobFunction Scan;
JobFunction Fetch, FetchBare;
JobFunction Listing, ListingBare;

std::span<const Job> Jobs() {
    static constexpr Job kJobs[] = {
        {"scan", Scan}, {"fetch", Fetch}, {"fetch-bare", FetchBare}, {"report", Listing}, {"report-bare", ListingBare},
JobFunction SicomMensal, SicomLoa, SicomFolha;

std::span<const Job> Jobs() {
    static constexpr Job kJobs[] = {
        {"scan", Scan},
        {"fetch", Fetch},
        {"fetch-bare", FetchBare},
        {"sicom-mensal", SicomMensal},
        {"sicom-loa", SicomLoa},
        {"sicom-folha", SicomFolha},
    };
    return kJobs;
}

} // namespace bench
