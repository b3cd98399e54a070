#!/usr/bin/env bash
# Compares the speed and memory of tdqsat with a baseline built from an earlier revision.
#
# 1. Five generated instances (parity 18 and 20, chain 24/24 and 25/25, random 30 90 3 5),
#    each run RUNS times with default options, baseline and new alternating, under
#    /usr/bin/time: median wall time and peak memory of each, and new/baseline ratios. The
#    two must give the same answer. The goal is a sum of median wall times at most half the
#    baseline's, and at most 0.7 of the baseline's peak memory on every instance.
# 2. Start-up: a one-clause instance run 50 times by the new tdqsat, depqbf and the
#    baseline in turn, each reading it from standard input. The goal is a median wall time
#    at most 1.5 times depqbf's.
# 3. The shared benchmark set (synth and cadet) through bench/compare_depqbf.sh, for the
#    baseline and then the new binary: solved, wrong answers and the median time ratio to
#    depqbf. At 5 s per instance each pass takes about 3 minutes, most of it in the
#    instances that time out; the whole script takes about 7 minutes.
#
# Usage: bench/baseline_speed.sh [-r baseline-revision] [-b new-binary] [-n runs]
#                                [-t seconds] [-s shared-bench-dir] [-g genqbf.py]
#                                [--no-generated] [--no-startup] [--no-shared] [-- tdqsat args]
# The tdqsat args go to both binaries everywhere. Without --seed the solver seeds itself
# from the clock, so its times and memory vary a little from run to run.
# The baseline is built once into build/baseline-HASH/ and reused; the default new binary,
# build/release/tdqsat, is built when missing. The generator (default $GENQBF, else
# ../shared/tools/genqbf.py) and, without --no-shared, the shared set (default ../shared/bench)
# must be there: without them the script stops with exit 2.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/lib_baseline.sh

rev=2da2cf7
binary=build/release/tdqsat
runs=5
limit=5
shared=../shared/bench  # beside the checkout
generated=1
startup=1
shared_set=1
while [ $# -gt 0 ]; do
  case "$1" in
    -r) rev="$2"; shift 2 ;;
    -b) binary="$2"; shift 2 ;;
    -n) runs="$2"; shift 2 ;;
    -t) limit="$2"; shift 2 ;;
    -s) shared="$2"; shift 2 ;;
    -g) genqbf="$2"; shift 2 ;;
    --no-generated) generated=0; shift ;;
    --no-startup) startup=0; shift ;;
    --no-shared) shared_set=0; shift ;;
    --) shift; break ;;
    -h|--help) print_usage; exit 0 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
[ -x /usr/bin/time ] || { echo "/usr/bin/time is not installed" >&2; exit 2; }
command -v depqbf >/dev/null || { echo "depqbf is not installed" >&2; exit 2; }
need_genqbf
[ "$shared_set" = 0 ] || need_shared "$shared"
new_binary "$binary"
baseline=$(baseline_binary "$rev")
echo "baseline: $baseline (revision $rev)"
echo "new:      $binary"
[ $# -eq 0 ] || echo "tdqsat args: $*"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
instances=("parity 18" "parity 20" "chain 24 24" "chain 25 25" "random 30 90 3 5")
for instance in "${instances[@]}"; do
  # shellcheck disable=SC2086  # the family and its numbers are separate arguments
  python3 "$genqbf" $instance --seed 11 > "$scratch/${instance// /_}.qdimacs"
done

python3 - "$baseline" "$binary" "$runs" "$generated" "$startup" "$scratch" "$(IFS=,; echo "${instances[*]}")" "$@" <<'PY'
import os, statistics, subprocess, sys, time

baseline, new, runs, generated, startup, scratch, instances = sys.argv[1:8]
runs = int(runs)
instances = instances.split(",")
extra = sys.argv[8:]
STARTUP_RUNS = 50

def timed(binary, path):
    """One run under /usr/bin/time: (wall s, peak KB, exit code, Solution line)."""
    log = os.path.join(scratch, "time.log")
    with open(path) as f:
        r = subprocess.run(["/usr/bin/time", "-f", "%e %M", "-o", log, binary] + extra, stdin=f,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    # a non-zero exit adds a "Command exited ..." line before the figures
    wall, rss = open(log).read().split("\n")[-2].split()
    solution = next((l for l in r.stdout.splitlines() if l.startswith("Solution:")), "(no Solution line)")
    return float(wall), int(rss), r.returncode, solution

def verdict(value, target):
    return "met" if value <= target else "not met"

if generated == "1":
    print("\nGenerated instances (genqbf.py ... --seed 11), %d runs each, baseline and new alternating" % runs)
    print("%-18s %9s %9s %6s %10s %10s %6s  %s" % ("instance", "base s", "new s", "ratio", "base MB",
                                                "new MB", "ratio", "answer"))
    sums = [0.0, 0.0]
    mem_ratios = []
    disagree = []
    for instance in instances:
        path = os.path.join(scratch, instance.replace(" ", "_") + ".qdimacs")
        results = ([], [])
        for _ in range(runs):
            for side, binary in enumerate((baseline, new)):
                results[side].append(timed(binary, path))
        walls = [statistics.median(r[0] for r in rs) for rs in results]
        mems = [statistics.median(r[1] for r in rs) / 1024 for rs in results]
        answers = {(r[2], r[3]) for rs in results for r in rs}
        if len(answers) == 1:
            answer = "%s (exit %d)" % (answers.pop()[1].split(":", 1)[1].strip(), results[0][0][2])
        else:
            answer = "DIFFER: " + ", ".join("%s exit %d" % (s, c) for c, s in sorted(answers))
            disagree.append(instance)
        sums[0] += walls[0]
        sums[1] += walls[1]
        mem_ratios.append(mems[1] / mems[0])
        print("%-18s %9.2f %9.2f %6.2f %10.1f %10.1f %6.2f  %s" % (instance, walls[0], walls[1],
              walls[1] / max(walls[0], 0.01), mems[0], mems[1], mem_ratios[-1], answer))
    ratio = sums[1] / max(sums[0], 0.01)
    print("sum of median wall times: baseline %.2f s, new %.2f s, ratio %.2f (goal at most 0.50: %s)"
          % (sums[0], sums[1], ratio, verdict(ratio, 0.5)))
    print("peak memory ratio: at most %.2f, met on %d of %d instances (goal at most 0.70 on each)"
          % (max(mem_ratios), sum(r <= 0.7 for r in mem_ratios), len(mem_ratios)))
    for instance in disagree:
        print("ANSWERS DIFFER on %s" % instance)

def wall(cmd, path):
    with open(path) as f:
        start = time.perf_counter()
        r = subprocess.run(cmd, stdin=f, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return time.perf_counter() - start, r.returncode

if startup == "1":
    path = os.path.join(scratch, "one_clause.qdimacs")
    with open(path, "w") as f:
        f.write("p cnf 2 1\ne 1 2 0\n1 2 0\n")
    sides = [("depqbf", ["depqbf"]), ("new", [new] + extra), ("baseline", [baseline] + extra)]
    for _, cmd in sides:  # warm the caches
        wall(cmd, path)
    times = {name: [] for name, _ in sides}
    codes = set()
    for _ in range(STARTUP_RUNS):
        for name, cmd in sides:
            t, code = wall(cmd, path)
            times[name].append(t)
            codes.add((name, code))
    print("\nStart-up: one-clause instance on standard input, %d runs each, in turn" % STARTUP_RUNS)
    print("%-9s %10s %14s" % ("", "median ms", "ratio/depqbf"))
    ref = statistics.median(times["depqbf"])
    for name, _ in sides:
        med = statistics.median(times[name])
        note = ""
        if name == "new":
            note = "  (goal at most 1.50: %s)" % verdict(med / ref, 1.5)
        print("%-9s %10.2f %14.2f%s" % (name, med * 1000, med / ref, note))
    for name, code in sorted(codes):
        if code != 10:
            print("WRONG ANSWER from %s: exit %d, expected 10 (SAT)" % (name, code))
PY

if [ "$shared_set" = 1 ]; then
  echo
  echo "Shared instances ($shared synth and cadet), limit $limit s, through bench/compare_depqbf.sh"
  echo "(solved: by tdqsat; failed: an error, a crash or UNDECIDED; t/d: tdqsat's time over depqbf's)"
  printf '%-9s %-8s %6s %7s %7s %6s %7s %11s\n' "" family count solved depqbf wrong failed "median t/d"
  for side in baseline new; do
    if [ "$side" = baseline ]; then bin=$baseline; else bin=$binary; fi
    status=0
    bench/compare_depqbf.sh -t "$limit" -b "$bin" -s "$shared" -f '^(synth|cadet)$' -- "$@" \
      > "$scratch/$side.txt" 2>&1 || status=$?
    if [ "$status" -gt 1 ]; then  # 1 only means wrong answers, which the table shows
      echo "$side: bench/compare_depqbf.sh failed (exit $status):" >&2
      cat "$scratch/$side.txt" >&2
      continue
    fi
    awk -v side="$side" '$1 ~ /^(synth|cadet|total)$/ && NF == 7 {
        printf "%-9s %-8s %6d %7d %7d %6d %7d %11s\n", side, $1, $2, $3, $4, $5, $6, $7 }' "$scratch/$side.txt"
    grep -E '^(WRONG|FAILED):' "$scratch/$side.txt" | sed "s/^/$side /" || true
  done
fi
