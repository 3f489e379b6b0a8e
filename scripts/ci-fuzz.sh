#!/usr/bin/env bash
# Builds the libFuzzer target (preset "fuzz", clang, ASan + UBSan), replays
# every kept crash input, then fuzzes for a bounded time (TARNWICK_FUZZ_SECONDS,
# default 60) from the seed forms and the forms of the test fixtures. A crash,
# leak, sanitizer report or broken check fails the script; libFuzzer leaves the
# input in build-fuzz/artifacts/, which then belongs in tests/fuzz/regressions/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${TARNWICK_FUZZ_SECONDS:-60}"

cmake --preset fuzz
cmake --build --preset fuzz --target tarnwick-fuzz -j "$(nproc)"
mkdir -p build/bin build-fuzz/artifacts
ln -sf ../../build-fuzz/bin/tarnwick-fuzz build/bin/tarnwick-fuzz
fuzzer=build/bin/tarnwick-fuzz

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The fuzz target's scratch folders and the working corpus live here; libFuzzer
# ends the process without running exit handlers, so nothing else cleans up.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

shopt -s nullglob
regressions=(tests/fuzz/regressions/*)
if [ ${#regressions[@]} -gt 0 ]; then
  "$fuzzer" -timeout=30 "${regressions[@]}"
fi

corpus="$scratch/corpus"
mkdir "$corpus"
cp tests/fuzz/seeds/* "$corpus"/
n=0
while IFS= read -r -d '' form; do
  n=$((n + 1))
  cp "$form" "$corpus/fixture-$n.frm"
done < <(find tests/fixtures -type f -iname '*.frm' -size -64k -print0 2>/dev/null)

"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -dict=tests/fuzz/form.dict -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 "$corpus"
