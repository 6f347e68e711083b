#!/usr/bin/env bash
# table.sh BIN [JOB...]: prints the figures of those jobs, or of all, on the city and capital books. A job may carry
# its options in the same word: 'bg --anexos 12-31,14b --entity 0'.
# The books are kept for as long as sicom-demo stays the same; SICOM_BOOKS names a folder of ready-made ones.
set -euo pipefail

readonly bin=$1
shift
readonly cache=$bin/../books
readonly books=${SICOM_BOOKS:-$cache/$(sha1sum "$bin/sicom-demo" | cut -c1-12)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Qt warns on every start when this is unset, as it is for root.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$scratch}

make_books() {
    local size=$1
    [[ -d $books/$size ]] && return
    [[ -d $books || -n ${SICOM_BOOKS:-} ]] || rm -rf "$cache"
    mkdir -p "$books"
    rm -rf "$books/unfinished"
    "$bin/sicom-demo" "$books/unfinished" --size "$size" >&2
    mv "$books/unfinished" "$books/$size"
}

# Jobs write to the books, so each gets a fresh copy.
measure() {
    local size=$1 words
    read -ra words <<<"$2"
    rm -rf "${scratch:?}"/*
    cp -r "$books/$size" "$scratch/suite"
    "$bin/sicom-bench" "$scratch/suite" "${words[@]}" --out "$scratch/output"
}

field() {
    sed -E "s/.*\"$2\": *([0-9.]+).*/\1/" <<<"$1"
}

print_row() {
    local size=$1 job=$2 result=$3 scan=$4 times
    times=$(LC_ALL=C awk "BEGIN { s = $(field "$result" seconds); printf \"%.3f %.2f\", s, s / $scan }")
    printf "$row" "$size" "$job" $times $(for name in queries rows peak_mib errors warnings; do field "$result" $name; done)
}

make_books city
make_books capital
jobs=("$@")
((${#jobs[@]})) || mapfile -t jobs < <("$bin/sicom-bench" "$books/city" --list)

status=0
# The job column fits the longest job, options and all.
width=20
for job in "${jobs[@]}"; do
    ((${#job} <= width)) || width=${#job}
done
readonly row="%-8s %-${width}s %9s %7s %8s %10s %9s %7s %9s\n"
printf "$row" books job seconds scans queries rows "peak MiB" errors warnings
for size in city capital; do
    result=$(measure "$size" scan)
    scan=$(field "$result" seconds)
    print_row "$size" scan "$result" "$scan"
    for job in "${jobs[@]}"; do
        [[ $job != scan ]] || continue
        if result=$(measure "$size" "$job"); then
            print_row "$size" "$job" "$result" "$scan"
        else
            printf "%-8s %-${width}s failed\n" "$size" "$job"
            status=1
        fi
    done
done
exit "$status"
