#!/usr/bin/env bash
# Runs tdqsat with the options that bound the nested BDD structure (--check-unsat, -p dnf,
# --compress-supersets, --compress-subsets) under a memory bound on generated instances: QPARITY
# over 40 variables (false, width 3) and a chain of 10^5 equivalences over 1000 randomly
# interleaved quantifier blocks (false). Prints per instance and option set the exit code
# (124: time limit), the median wall time and peak resident memory of RUNS runs (a failed run is
# not repeated) and the error, if any. Arguments replace the generated instances.
# LIMIT (seconds, default 60), MEMORY (ulimit -v in kB, default 2000000), RUNS (default 3),
# GENQBF (the instance generator, default ../shared/tools/genqbf.py; without arguments the
# script stops with exit 2 when it is missing).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${TDQSAT:-build/release/tdqsat}
gen=${GENQBF:-../shared/tools/genqbf.py}
dir=${BENCH_DIR:-build/bench}
limit=${LIMIT:-60}
memory=${MEMORY:-2000000}
runs=${RUNS:-3}
[ -x "$bin" ] || { echo "no tdqsat binary at $bin (build it first)" >&2; exit 2; }

if [ $# -eq 0 ]; then
    [ -f "$gen" ] || { echo "no instance generator at $gen (give another with GENQBF=FILE)" >&2; exit 2; }
    mkdir -p "$dir"
    [ -f "$dir/parity-40.qdimacs" ] || python3 "$gen" parity 40 --seed 1 >"$dir/parity-40.qdimacs"
    [ -f "$dir/chain-100000-1000.qdimacs" ] ||
        python3 "$gen" chain 100000 1000 --seed 1 >"$dir/chain-100000-1000.qdimacs"
    set -- "$dir/parity-40.qdimacs" "$dir/chain-100000-1000.qdimacs"
fi

log=$(mktemp)
trap 'rm -f "$log" "$log.err"' EXIT
median() { printf "%s\n" "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf "%-26s %-40s %4s %8s %9s  %s\n" instance options exit seconds "peak MB" error
for instance in "$@"; do
    for options in "" "--check-unsat" "-p dnf" "--compress-supersets 1" "-p dnf --compress-subsets 1" \
        "--check-unsat --compress-supersets 1"; do
        walls=() rsses=()
        for ((run = 0; run < runs; ++run)); do
            status=0
            (ulimit -v "$memory" &&
                exec /usr/bin/time -v -o "$log" timeout "$limit" "$bin" --seed 1 $options <"$instance" \
                    >/dev/null 2>"$log.err") || status=$?
            walls+=("$(awk '/Elapsed \(wall clock\)/ { n = split($NF, t, ":"); w = 0
                for (i = 1; i <= n; ++i) w = w * 60 + t[i]; print w }' "$log")")
            rsses+=("$(awk '/Maximum resident set size/ { print int($NF / 1024) }' "$log")")
            [ "$status" -eq 10 ] || [ "$status" -eq 20 ] || break
        done
        error=$(grep -m1 -o "Error: .*" "$log.err" || true)
        signal=$(grep -m1 -o "terminated by signal [0-9]*" "$log" || true)
        error="$error${error:+${signal:+, }}$signal"
        printf "%-26s %-40s %4s %8.2f %9s  %s\n" "$(basename "$instance")" "${options:-(defaults)}" "$status" \
            "$(median "${walls[@]}")" "$(median "${rsses[@]}")" "$error"
    done
done
