#!/usr/bin/env bash
# Times "--only-decompose" on decompositions with a node of 10^5 children, once per normal form
# and with the path decomposition:
#   star:  clauses (1 i) for i = 2 .. 10^5 + 1; the centre's node has 10^5 leaf children;
#   spoke: clauses (1 a_i) and (a_i b_i) for 10^5 spokes; the centre's node has 10^5 children
#          with one child each.
# The normalisations and the join node replacement must stay near-linear in the number of
# children; the whole run should finish in a few seconds. Prints the elapsed wall time and the
# peak resident memory of each run. N overrides the 10^5.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${TDQSAT:-build/release/tdqsat}
n=${N:-100000}
dir=build/bench
mkdir -p "$dir"

python3 - "$dir" "$n" <<'PY'
import os, sys
directory, n = sys.argv[1], int(sys.argv[2])
star = os.path.join(directory, "star-%d.cnf" % n)
if not os.path.exists(star):
    with open(star, "w") as out:
        out.write("p cnf %d %d\n" % (n + 1, n))
        out.write("".join("1 %d 0\n" % i for i in range(2, n + 2)))
spoke = os.path.join(directory, "spoke-%d.cnf" % n)
if not os.path.exists(spoke):
    with open(spoke, "w") as out:
        out.write("p cnf %d %d\n" % (2 * n + 1, 2 * n))
        out.write("".join("1 %d 0\n%d %d 0\n" % (2 + 2 * i, 2 + 2 * i, 3 + 2 * i) for i in range(n)))
PY

log=$(mktemp)
trap 'rm -f "$log"' EXIT
printf "%-6s %-36s %9s %9s\n" instance options seconds "peak MB"
for instance in star spoke; do
    for options in "-n none" "-n weak" "-n weak --empty-leaves" "-n semi" "-n normalized" \
        "--path-decomposition -n none" "--path-decomposition -n normalized"; do
        status=0
        /usr/bin/time -v "$bin" --only-decompose --seed 1 $options <"$dir/$instance-$n.cnf" >/dev/null \
            2>"$log" || status=$?
        if [ "$status" -ne 10 ]; then
            echo "$instance $options: unexpected exit code $status" >&2
            cat "$log" >&2
            exit 1
        fi
        wall=$(grep "Elapsed (wall clock)" "$log" | awk '{print $NF}')
        rss=$(grep "Maximum resident set size" "$log" | awk '{print int($NF / 1024)}')
        printf "%-6s %-36s %9s %9s\n" "$instance" "$options" "$wall" "$rss"
    done
done
