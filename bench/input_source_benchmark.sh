#!/usr/bin/env bash
# Reads two generated instances with "--only-parse-instance", once as a regular file and once
# through a pipe from cat, and compares what the runs cost. "comments": a header declaring
# 4 * 10^9 clauses, 10^6 comment lines of 100 bytes and one clause (100 MB). "headers": 10^6
# header lines and one clause (10 MB). Shown per run kind: the best wall time and processor
# time of the reading stage (its "Parsing: " line) and the highest peak resident memory over
# RUNS runs (default 5). The goal: a file costs what the pipe costs, within 1.5x in time and 2x
# in memory. The time is bounded for the file against the pipe only: a pipe costs the kernel
# more per byte than a cached file (for 100 MB some 15 ms more processor time, whoever reads
# it), which is shown but not held against the reader. Runs are limited to LIMIT_KB of address
# space (default 4 GB); a run that fails is reported with its exit code.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${TDQSAT:-build/release/tdqsat}
dir=${BENCH_DIR:-build/bench}
runs=${RUNS:-5}
limit=${LIMIT_KB:-4000000}
mkdir -p "$dir"

python3 - "$dir" <<'PY'
import os, sys
def write(name, text):
    path = os.path.join(sys.argv[1], name + ".qdimacs")
    if not os.path.exists(path):
        with open(path, "w") as out:
            out.write(text)
comment = "c " + "x" * 97 + "\n"
write("comments", "p cnf 2 4000000000\n" + comment * 1000000 + "1 2 0\n")
write("headers", "p cnf 2 1\n" * 1000000 + "1 2 0\n")
PY

python3 - "$bin" "$dir" "$runs" "$limit" <<'PY'
import os, re, resource, subprocess, sys, tempfile, time
binary, directory, runs, limit = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])

def limited():
    resource.setrlimit(resource.RLIMIT_AS, (limit * 1024, limit * 1024))

# One run: (exit code, wall ms, processor ms of the reading stage, peak resident KB). The
# memory comes from /usr/bin/time, which starts the program from a small process of its own.
def measure(source, path):
    with open(path, "rb") as data, tempfile.NamedTemporaryFile("r") as log:
        start = time.perf_counter()
        feeder = subprocess.Popen(["cat"], stdin=data, stdout=subprocess.PIPE) if source == "pipe" else None
        program = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", log.name, binary, "--only-parse-instance"],
                                 stdin=feeder.stdout if feeder else data, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, preexec_fn=limited, text=True)
        if feeder:
            feeder.stdout.close()
            feeder.wait()
        wall = (time.perf_counter() - start) * 1000
        stage = re.search(r"^Parsing: ([0-9.]+)$", program.stdout, re.M)
        kb = int(log.read().split()[-1])
    return program.returncode, wall, float(stage.group(1)) * 1000 if stage else 0, kb

met = True
print("%-9s %-5s %8s %9s %12s" % ("instance", "from", "wall-ms", "parse-ms", "max-rss-kb"))
for name in ("comments", "headers"):
    best = {}
    for source in ("file", "pipe"):
        walls, stages, rss = [], [], []
        for _ in range(runs):
            code, wall, stage, kb = measure(source, os.path.join(directory, name + ".qdimacs"))
            if code != 10:
                print("%-9s %-5s ended with exit code %d" % (name, source, code))
                break
            walls.append(wall)
            stages.append(stage)
            rss.append(kb)
        else:
            best[source] = (min(walls), min(stages), max(rss))
            print("%-9s %-5s %8.0f %9.1f %12d" % ((name, source) + best[source]))
    if len(best) < 2:
        met = False
        continue
    (_, fileTime, fileKb), (_, pipeTime, pipeKb) = best["file"], best["pipe"]
    timeRatio = fileTime / max(0.1, pipeTime)
    memoryRatio = max(fileKb, pipeKb) / max(1, min(fileKb, pipeKb))
    print("%-9s time file/pipe %.2fx, memory %.2fx apart" % (name, timeRatio, memoryRatio))
    met = met and timeRatio <= 1.5 and memoryRatio <= 2
print("goal met" if met else "goal missed")
sys.exit(0 if met else 1)
PY
