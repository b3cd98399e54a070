# Helpers for the bench scripts that compare a baseline build with a new one.
# Sourced from the checkout root; the functions print progress on stderr.

genqbf=${GENQBF:-../shared/tools/genqbf.py}  # the instance generator, by default beside the checkout

# Prints the path of a Release binary of revision $1, kept in build/baseline-HASH/ so that
# later runs reuse it. The sources come from git archive, so the working tree is untouched.
baseline_binary() {
  local hash dir src
  hash=$(git rev-parse --short=7 --verify --quiet "$1^{commit}") || { echo "unknown revision $1" >&2; return 2; }
  dir=build/baseline-$hash
  if [ ! -x "$dir/tdqsat" ]; then
    echo "building revision $hash into $dir ..." >&2
    src=$(mktemp -d)
    if ! { git archive "$hash" | tar -x -C "$src"; } ||
       ! cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >"$src/build.log" 2>&1 ||
       ! cmake --build "$src/build" --target tdqsat -j4 >>"$src/build.log" 2>&1; then
      tail -n 20 "$src/build.log" >&2 || true
      rm -rf "$src"
      echo "building revision $hash failed" >&2
      return 2
    fi
    mkdir -p "$dir"
    cp "$src/build/tdqsat" "$dir/tdqsat.part" && mv "$dir/tdqsat.part" "$dir/tdqsat"
    rm -rf "$src"
  fi
  echo "$dir/tdqsat"
}

# Checks that $1 is an executable; the checkout's own build/release/tdqsat is built first
# when it is missing.
new_binary() {
  if [ "$1" = build/release/tdqsat ] && [ ! -x "$1" ]; then
    echo "building build/release ..." >&2
    if [ ! -f build/release/CMakeCache.txt ]; then
      cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null || return 2
    fi
    cmake --build build/release --target tdqsat -j4 >/dev/null || return 2
  fi
  [ -x "$1" ] || { echo "no tdqsat binary at $1" >&2; return 2; }
}

need_genqbf() {
  [ -f "$genqbf" ] ||
    { echo "no instance generator at $genqbf (give another with -g FILE or GENQBF=FILE)" >&2; return 2; }
}

# Checks that the shared instance set $1 is there.
need_shared() {
  [ -d "$1" ] || { echo "no shared instance set at $1 (give another with -s DIR)" >&2; return 2; }
}

# Prints the calling script's opening comment, its usage text.
print_usage() {
  sed -n '2,/^set -e/{/^set -e/d;s/^# \{0,1\}//;p}' "$0"
}
