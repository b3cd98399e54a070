#!/usr/bin/env bash
# Times "--only-decompose" with the min-degree and min-fill heuristics on four
# generated CNFs of 10^5 variables: a chain of binary clauses, unit clauses
# over distinct variables (no shared clause), a random tree of binary clauses
# and a banded 3-CNF of 4 * 10^5 clauses whose variables lie within a window
# of 10. The goal is under 2 s for each.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${TDQSAT:-build/release/tdqsat}
dir=${BENCH_DIR:-build/bench}
mkdir -p "$dir"

python3 - "$dir" <<'PY'
import os, random, sys
n = 100000
def write(name, clauses):
    path = os.path.join(sys.argv[1], name + ".cnf")
    if os.path.exists(path):
        return
    with open(path, "w") as out:
        out.write("p cnf %d %d\n" % (n, len(clauses)))
        out.write("".join(" ".join(map(str, c)) + " 0\n" for c in clauses))
random.seed(1)
write("chain", [[v, -(v + 1)] for v in range(1, n)])
write("isolated", [[v] for v in range(1, n + 1)])
write("tree", [[random.randint(1, v - 1), v] for v in range(2, n + 1)])
band = []
for _ in range(4 * n):
    base = random.randint(1, n - 9)
    band.append([(base + random.randrange(10)) * random.choice((1, -1)) for _ in range(3)])
write("band", band)
PY

log=$(mktemp)
trap 'rm -f "$log"' EXIT
printf '%-9s %-10s %8s %8s %10s\n' instance heuristic wall-s cpu-s max-rss-kb
for instance in chain isolated tree band; do
    for heuristic in min-degree min-fill; do
        status=0
        /usr/bin/time -v -o "$log" "$bin" --only-decompose --elimination "$heuristic" --seed 1 \
            < "$dir/$instance.cnf" > /dev/null || status=$?
        if [ "$status" -ne 10 ]; then
            echo "$instance $heuristic: exit code $status" >&2
            exit 1
        fi
        awk -v instance="$instance" -v heuristic="$heuristic" '
            /Elapsed \(wall clock\)/ { n = split($NF, t, ":"); wall = 0; for (i = 1; i <= n; ++i) wall = wall * 60 + t[i] }
            /User time/ { user = $NF }
            /System time/ { sys = $NF }
            /Maximum resident set size/ { rss = $NF }
            END { printf "%-9s %-10s %8.2f %8.2f %10d\n", instance, heuristic, wall, user + sys, rss }' "$log"
    done
done
