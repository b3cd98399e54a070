#!/usr/bin/env bash
# Checks that two tdqsat binaries give the same results: exit code, answer, models and the
# whole output (the debug listing of every node's computation included), byte for byte but
# for the seconds on the Parsing/Decompose/Ordering/Compute lines. Each instance runs with
# each of a list of option sets, always with --seed 7. Instances: small random QBFs from a
# fixed seed (free and unused variables, repeated literals, up to six blocks), small
# instances of the generator's families, and the smallest synth and cadet files that the
# baseline solves within a second.
#
# Usage: bench/same_results.sh [-a baseline-binary] [-b new-binary] [-k random-count]
#                              [-j jobs] [-r baseline-revision] [-t seconds]
#                              [-s shared-bench-dir] [-g genqbf.py] [-o kept-dir]
# Without -a the baseline is built from the revision (default 2da2cf7) as by
# bench/baseline_speed.sh. The shared set (default ../shared/bench) and the generator
# (default $GENQBF, else ../shared/tools/genqbf.py) must be there: without them the script
# stops with exit 2. A run over the time limit or out of memory (ulimit -v 4 GB) in
# either binary is skipped. The first differences are printed, their instances kept in the
# kept dir (default build/same-results). Exits 1 when any run differs. With the defaults
# (about 9,400 runs of each binary) it takes about a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/lib_baseline.sh

baseline=
rev=2da2cf7
binary=build/release/tdqsat
count=300
jobs=4
limit=20
shared=../shared/bench  # beside the checkout
kept=build/same-results
while [ $# -gt 0 ]; do
  case "$1" in
    -a) baseline="$2"; shift 2 ;;
    -b) binary="$2"; shift 2 ;;
    -k) count="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    -r) rev="$2"; shift 2 ;;
    -t) limit="$2"; shift 2 ;;
    -s) shared="$2"; shift 2 ;;
    -g) genqbf="$2"; shift 2 ;;
    -o) kept="$2"; shift 2 ;;
    -h|--help) print_usage; exit 0 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
need_genqbf
need_shared "$shared"
new_binary "$binary"
[ -n "$baseline" ] || baseline=$(baseline_binary "$rev")
[ -x "$baseline" ] || { echo "no baseline binary at $baseline" >&2; exit 2; }
command -v timeout >/dev/null || { echo "timeout (coreutils) is not installed" >&2; exit 2; }

python3 - "$baseline" "$binary" "$count" "$jobs" "$limit" "$shared" "$kept" "$genqbf" <<'PY'
import concurrent.futures, difflib, os, random, re, shutil, subprocess, sys

baseline, new, count, jobs, limit, shared, kept, genqbf = sys.argv[1:]
count, jobs, limit = int(count), int(jobs), int(limit)
MEMORY_KB = 4 * 1024 * 1024
SHARED_PER_DIR = 15  # smallest files tried from each of synth and cadet
SHOW = 5             # differences printed and kept

OPTION_SETS = [
    "",
    "--output debug",
    "--output debug -p dnf",
    "--output debug -p bdd",
    "--output debug --check-unsat",
    "--output debug --compress-unsat 1",
    "--output debug --compress-supersets 1",
    "--output debug --max-bdd-size 3",
    "--output debug --max-bdd-size 50 --compress-supersets 2",
    "--enumerate",
    "--enumerate --max-bdd-size 5",
    "--enumerate -p bdd",
    "-d dummy --output debug",
    "--output debug -n semi",
    "--output debug -n normalized --elimination min-fill",
    "--output debug --path-decomposition",
    "--output debug --empty-leaves --no-empty-root",
    "--print-hypergraph --print-decomposition --print-ordering",
    "-o min-cut --output debug",
    "-o max-bag",
    "-o max-clause",
    "-o level-inverse --output progress",
    "--output debug -p dnf --compress-subsets 1",
]

def qdimacs(declared, prefix, clauses):
    lines = ["p cnf %d %d" % (declared, len(clauses))]
    lines += ["%s %s 0" % (q, " ".join(map(str, vs))) for q, vs in prefix if vs]
    lines += [" ".join(map(str, c)) + " 0" for c in clauses]
    return "\n".join(lines) + "\n"

def random_qbf(rng):
    n = rng.randint(3, 14)
    declared = n + (rng.randint(1, 3) if rng.random() < 0.2 else 0)  # the extra ones unused
    quantified = list(range(1, (n if rng.random() < 0.5 else declared) + 1))
    if rng.random() < 0.3:  # leave some free
        for v in rng.sample(range(1, n + 1), rng.randint(1, min(3, n - 1))):
            quantified.remove(v)
    rng.shuffle(quantified)
    blocks = max(1, min(rng.randint(1, 6), len(quantified)))
    cuts = sorted(rng.sample(range(1, len(quantified)), blocks - 1)) if blocks > 1 else []
    parts = [quantified[i:j] for i, j in zip([0] + cuts, cuts + [len(quantified)])]
    first = rng.choice("ea")
    prefix = [(first if b % 2 == 0 else "ae"[first == "a"], sorted(p)) for b, p in enumerate(parts)]
    clauses = []
    for _ in range(rng.randint(1, 3 * n)):
        clause = [v if rng.random() < 0.5 else -v for v in rng.sample(range(1, n + 1), min(rng.randint(1, 4), n))]
        if rng.random() < 0.1:
            clause.insert(rng.randrange(len(clause) + 1), rng.choice(clause))  # a repeated literal
        clauses.append(clause)
    return qdimacs(declared, prefix, clauses)

def generated():
    rng = random.Random(20240611)
    out = [("random-%d" % i, random_qbf(rng)) for i in range(count)]
    families = [["parity", n] for n in range(3, 9)]
    families += [["chain", n, b] for n in range(4, 11) for b in (1, 2, 3, 5) if b <= n]
    families += [["random", n, m, 3, b] for n, m, b in ((6, 14, 2), (8, 30, 3), (10, 40, 4), (12, 36, 2))]
    families += [["band", n, m, 3, w, b] for n, m, w, b in ((10, 25, 3, 2), (14, 35, 4, 3), (20, 50, 4, 3))]
    for args in families:
        for seed in (1, 2):
            text = subprocess.run(["python3", genqbf] + [str(a) for a in args] + ["--seed", str(seed)],
                                  check=True, capture_output=True, text=True).stdout
            out.append(("%s-seed%d" % ("-".join(map(str, args)), seed), text))
    return out

def fast_on_baseline(path):
    try:
        with open(path) as f:
            r = subprocess.run([baseline, "--seed", "7"], stdin=f, capture_output=True, timeout=1)
        return r.returncode in (10, 20)
    except subprocess.TimeoutExpired:
        return False

def shared_files(pool):
    out = []
    for sub in ("synth", "cadet"):
        folder = os.path.join(shared, sub)
        if not os.path.isdir(folder):
            print("no %s: skipping its files" % folder)
            continue
        files = sorted((os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".qdimacs")),
                       key=lambda p: (os.path.getsize(p), p))[:SHARED_PER_DIR]
        for path, fast in zip(files, pool.map(fast_on_baseline, files)):
            if fast:
                out.append((sub + "/" + os.path.basename(path), open(path).read()))
    return out

STAGE = re.compile(rb"\b(Parsing|Decompose|Ordering|Compute): [0-9]+\.[0-9]+")
BUILT = re.compile(rb"\(Built on [^)]*\)")
USAGE = re.compile(rb"Usage: \S+")

def masked(data):
    data = STAGE.sub(rb"\1: <seconds>", data)
    return USAGE.sub(b"Usage: tdqsat", BUILT.sub(b"(Built on ...)", data))

def run(binary, args, text):
    cmd = ["bash", "-c", 'ulimit -v %d && exec timeout -k 5 %d "$@"' % (MEMORY_KB, limit), "run", binary]
    r = subprocess.run(cmd + args, input=text.encode(), capture_output=True)
    out_of_limits = r.returncode in (124, 137) or (r.returncode == 2 and re.search(rb"bad_alloc|Out of memory", r.stderr))
    return (r.returncode, masked(r.stdout), masked(r.stderr)), bool(out_of_limits)

def short_diff(a, b):
    lines = ["exit code %d vs %d" % (a[0], b[0])] if a[0] != b[0] else []
    for name, x, y in (("stdout", a[1], b[1]), ("stderr", a[2], b[2])):
        if x != y:
            d = difflib.unified_diff(x.decode(errors="replace").splitlines(), y.decode(errors="replace").splitlines(),
                                     "baseline " + name, "new " + name, n=1, lineterm="")
            lines += list(d)[:20]
    return lines

def check(task):
    name, text, options = task
    args = options.split() + ["--seed", "7"]
    a, a_over = run(baseline, args, text)
    b, b_over = run(new, args, text)
    if a_over or b_over:
        return "skipped", a[0], None
    return ("identical", a[0], None) if a == b else ("differing", a[0], short_diff(a, b))

with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    instances = generated() + shared_files(pool)
    tasks = [(name, text, options) for name, text in instances for options in OPTION_SETS]
    print("baseline %s, new %s: %d instances x %d option sets, limit %d s, %d jobs"
          % (baseline, new, len(instances), len(OPTION_SETS), limit, jobs), flush=True)
    results = list(pool.map(check, tasks))

per_set = {o: {"identical": 0, "differing": 0, "skipped": 0, "errors": 0} for o in OPTION_SETS}
for (_, _, options), (verdict, code, _) in zip(tasks, results):
    per_set[options][verdict] += 1
    per_set[options]["errors"] += code == 2 and verdict == "identical"
print("%-58s %9s %9s %7s %7s" % ("options (and --seed 7)", "identical", "differing", "skipped", "exit 2"))
for options, c in per_set.items():
    print("%-58s %9d %9d %7d %7d" % (options or "(default)", c["identical"], c["differing"], c["skipped"], c["errors"]))

differing = [(t, r) for t, r in zip(tasks, results) if r[0] == "differing"]
shutil.rmtree(kept, ignore_errors=True)
if differing:
    os.makedirs(kept)
for i, ((name, text, options), (_, _, diff)) in enumerate(differing[:SHOW]):
    path = os.path.join(kept, re.sub(r"(\.qdimacs)?$", ".qdimacs", name.replace("/", "-"), count=1))
    with open(path, "w") as f:
        f.write(text)
    print("\nDIFFERENCE %d: %s --seed 7 < %s" % (i + 1, options, path))
    for line in diff:
        print("    " + line)
skipped = [(name, options) for (name, _, options), r in zip(tasks, results) if r[0] == "skipped"]
for name, options in skipped[:SHOW]:
    print("skipped: %s with %s" % (name, options or "(default)"))
total = len(results)
print("\nruns (of each binary) %d: identical %d, differing %d, skipped %d (over %d s or out of memory)"
      % (total, sum(r[0] == "identical" for r in results), len(differing),
         sum(r[0] == "skipped" for r in results), limit))
sys.exit(1 if differing else 0)
PY
