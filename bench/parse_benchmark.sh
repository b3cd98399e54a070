#!/usr/bin/env bash
# Times "--only-parse-instance" on a generated QDIMACS instance of about 50 MB: 10^6 clauses of
# 6 to 9 literals over 10^5 variables in two quantifier blocks. Prints the elapsed wall time
# and the peak resident memory; the goal is under 3 s and 1.5 GB.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${TDQSAT:-build/release/tdqsat}
instance=${INSTANCE:-build/bench/parse-50mb.qdimacs}

if [ ! -f "$instance" ]; then
    mkdir -p "$(dirname "$instance")"
    python3 - "$instance" <<'PY'
import random, sys
random.seed(1)
variables, clauses = 100000, 1000000
with open(sys.argv[1], "w") as out:
    out.write("c generated for the parse benchmark\n")
    out.write("p cnf %d %d\n" % (variables, clauses))
    out.write("a " + " ".join(map(str, range(1, variables // 2 + 1))) + " 0\n")
    out.write("e " + " ".join(map(str, range(variables // 2 + 1, variables + 1))) + " 0\n")
    lines = []
    for _ in range(clauses):
        k = random.randint(6, 9)
        lits = [random.randint(1, variables) * random.choice((1, -1)) for _ in range(k)]
        lines.append(" ".join(map(str, lits)) + " 0\n")
        if len(lines) == 10000:
            out.write("".join(lines))
            lines = []
    out.write("".join(lines))
PY
fi

echo "instance: $instance ($(du -m "$instance" | cut -f1) MB)"
log=$(mktemp)
status=0
/usr/bin/time -v "$bin" --only-parse-instance <"$instance" >/dev/null 2>"$log" || status=$?
grep -E "Elapsed \(wall clock\)|Maximum resident set size" "$log"
rm -f "$log"
if [ "$status" -ne 10 ]; then
    echo "unexpected exit code $status" >&2
    exit 1
fi
