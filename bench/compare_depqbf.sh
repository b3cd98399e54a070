#!/usr/bin/env bash
# Runs tdqsat and depqbf side by side, each instance under a time limit, and prints per family:
# instances, solved by each, wrong answers (expected answer known, or the two disagree), other
# ends of tdqsat (an error, a crash or UNDECIDED; timeouts not counted) and the median ratio of
# tdqsat's to depqbf's wall time over the instances both solved.
#
# Usage: bench/compare_depqbf.sh [-t seconds] [-j parallel-runs] [-b tdqsat-binary] [-f family-regex]
#                                [-s shared-bench-dir] [-- tdqsat args]
# With -j above 1 the instances run side by side, which makes the times noisier.
# Families: synth and cadet from ../shared/bench (answers in the file names / answers.txt), and
# generated ones (chains, random 2QBF, random multi-block QBF, grids), written to a scratch dir.
# When -f takes in synth or cadet the shared set must be there: without it the script stops
# with exit 2.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=10
jobs=1
binary=build/release/tdqsat
family='.*'
shared=../shared/bench  # beside the checkout
while [ $# -gt 0 ]; do
  case "$1" in
    -t) limit="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    -b) binary="$2"; shift 2 ;;
    -f) family="$2"; shift 2 ;;
    -s) shared="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
[ -x "$binary" ] || { echo "no tdqsat binary at $binary (build it first)" >&2; exit 2; }
command -v depqbf >/dev/null || { echo "depqbf is not installed" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

python3 - "$limit" "$binary" "$family" "$scratch" "$shared" "$jobs" "$@" <<'PY'
import concurrent.futures, os, random, re, statistics, subprocess, sys, threading, time

limit, binary, family, scratch, shared = float(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]
jobs = int(sys.argv[6])
extra = sys.argv[7:]
if any(re.search(family, f) for f in ("synth", "cadet")) and not os.path.isdir(shared):
    print("no shared instance set at %s (give another with -s DIR)" % shared, file=sys.stderr)
    sys.exit(2)

def write(path, prefix, clauses, n):
    with open(path, "w") as f:
        f.write("p cnf %d %d\n" % (n, len(clauses)))
        for q, vs in prefix:
            f.write(q + " " + " ".join(map(str, vs)) + " 0\n")
        for c in clauses:
            f.write(" ".join(map(str, c)) + " 0\n")

def generated():
    rng = random.Random(1)
    fams = {}
    out = []
    for n in (200, 1000, 5000, 20000):
        p = os.path.join(scratch, "chain_%d.qdimacs" % n)
        prefix = [("a" if i % 2 else "e", list(range(10 * i + 1, min(n, 10 * i + 10) + 1))) for i in range((n + 9) // 10)]
        clauses = [[i, -(i + 1)] for i in range(1, n)] + [[-1, n]]
        write(p, prefix, clauses, n)
        out.append(("gen-chain", p, None))
    for k in range(12):
        n = 40
        p = os.path.join(scratch, "twoqbf_%d.qdimacs" % k)
        xs, ys = list(range(1, 11)), list(range(11, n + 1))
        clauses = [[v * rng.choice((1, -1)) for v in rng.sample(range(1, n + 1), 3)] for _ in range(int(4.5 * n))]
        write(p, [("a", xs), ("e", ys)], clauses, n)
        out.append(("gen-2qbf", p, None))
    for k in range(12):
        n = 30
        p = os.path.join(scratch, "blocks_%d.qdimacs" % k)
        vs = list(range(1, n + 1))
        prefix = [("e" if b % 2 == 0 else "a", vs[b * 6:(b + 1) * 6]) for b in range(5)]
        clauses = [[v * rng.choice((1, -1)) for v in rng.sample(vs, 3)] for _ in range(int(3.5 * n))]
        write(p, prefix, clauses, n)
        out.append(("gen-blocks", p, None))
    for w in (6, 10, 14):
        # a w x 30 grid of local 3-clauses: small treewidth, many variables
        n = w * 30
        p = os.path.join(scratch, "grid_%d.qdimacs" % w)
        idx = lambda r, c: r * 30 + c + 1
        clauses = []
        for r in range(w):
            for c in range(30):
                nb = [idx(r, c)] + ([idx(r + 1, c)] if r + 1 < w else []) + ([idx(r, c + 1)] if c + 1 < 30 else [])
                clauses.append([v * rng.choice((1, -1)) for v in nb])
        prefix = [("e", [idx(r, c) for r in range(w) for c in range(30) if c < 10]),
                  ("a", [idx(r, c) for r in range(w) for c in range(30) if 10 <= c < 20]),
                  ("e", [idx(r, c) for r in range(w) for c in range(30) if c >= 20])]
        write(p, prefix, clauses, n)
        out.append(("gen-grid", p, None))
    return out

def shared_instances():
    out = []
    synth = os.path.join(shared, "synth")
    if os.path.isdir(synth):
        for f in sorted(os.listdir(synth)):
            m = re.search(r"_(SAT|UNSAT)\.", f)
            out.append(("synth", os.path.join(synth, f), None if not m else (10 if m.group(1) == "SAT" else 20)))
    cadet = os.path.join(shared, "cadet")
    answers = os.path.join(cadet, "answers.txt")
    if os.path.exists(answers):
        for line in open(answers):
            parts = line.split()
            if len(parts) == 2:
                out.append(("cadet", os.path.join(cadet, parts[0]), int(parts[1])))
    return out

# The wait blocks until the program ends and a timer kills it at the limit: a wait with a
# timeout polls with growing sleeps, which would round short runs up to the next poll.
def run(cmd, path):
    start = time.monotonic()
    with open(path) as f:
        p = subprocess.Popen(cmd, stdin=f, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    expired = threading.Event()
    def kill():
        expired.set()
        p.kill()
    timer = threading.Timer(limit, kill)
    timer.start()
    code = p.wait()
    elapsed = time.monotonic() - start
    timer.cancel()
    return (None if expired.is_set() else code), elapsed

def both(instance):
    fam, path, expected = instance
    return instance, run([binary] + extra, path), run(["depqbf", path], path)

instances = [i for i in shared_instances() + generated() if re.search(family, i[0])]
rows = {}
wrong_list = []
failed_list = []
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    results = list(pool.map(both, instances))
for (fam, path, expected), (t_code, t_time), (d_code, d_time) in results:
    if expected is None and d_code in (10, 20):
        expected = d_code
    row = rows.setdefault(fam, {"n": 0, "t": 0, "d": 0, "wrong": 0, "failed": 0, "ratios": []})
    row["n"] += 1
    t_ok = t_code in (10, 20)
    d_ok = d_code in (10, 20)
    row["t"] += t_ok
    row["d"] += d_ok
    if t_ok and expected is not None and t_code != expected:
        row["wrong"] += 1
        wrong_list.append(path)
    if t_code is not None and not t_ok:
        row["failed"] += 1
        failed_list.append("%s (exit %d)" % (path, t_code))
    if t_ok and d_ok:
        row["ratios"].append(t_time / max(d_time, 1e-3))

print("limit %.0f s, tdqsat %s" % (limit, " ".join([binary] + extra)))
print("%-12s %6s %8s %8s %6s %7s %12s" % ("family", "count", "tdqsat", "depqbf", "wrong", "failed", "median t/d"))
total = {"n": 0, "t": 0, "d": 0, "wrong": 0, "failed": 0, "ratios": []}
for fam, r in rows.items():
    med = "%.2f" % statistics.median(r["ratios"]) if r["ratios"] else "-"
    print("%-12s %6d %8d %8d %6d %7d %12s" % (fam, r["n"], r["t"], r["d"], r["wrong"], r["failed"], med))
    for k in ("n", "t", "d", "wrong", "failed"):
        total[k] += r[k]
    total["ratios"] += r["ratios"]
med = "%.2f" % statistics.median(total["ratios"]) if total["ratios"] else "-"
print("%-12s %6d %8d %8d %6d %7d %12s" % ("total", total["n"], total["t"], total["d"], total["wrong"], total["failed"],
                                          med))
for p in wrong_list:
    print("WRONG:", p)
for p in failed_list:
    print("FAILED:", p)
sys.exit(1 if total["wrong"] else 0)
PY
