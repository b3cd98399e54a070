#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs the reader's target for
# FUZZ_SECONDS (default 60) seconds from the seed corpus in test/fuzz/corpus. New inputs go
# to build/fuzz/corpus, a crash to build/fuzz/crash-*; shrink one with -minimize_crash=1 and
# keep it in the seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}

cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTDQSAT_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build/fuzz -j "$jobs" --target ReaderFuzz

mkdir -p build/fuzz/corpus
build/fuzz/ReaderFuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -dict=test/fuzz/dimacs.dict -artifact_prefix=build/fuzz/ -print_final_stats=1 \
    build/fuzz/corpus test/fuzz/corpus
