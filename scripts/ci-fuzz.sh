#!/usr/bin/env bash
# Builds the libFuzzer target, replays every kept crash input, then fuzzes
# for a bounded time (TARNWICK_FUZZ_SECONDS, default 60) from the seed inputs
# and the forms of the test fixtures. A crash, leak, sanitizer report or
# broken check fails the script; libFuzzer leaves the input in
# build-fuzz/artifacts/, which then belongs in tests/fuzz/regressions/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${TARNWICK_FUZZ_SECONDS:-60}"
source scripts/fuzz-setup.sh

# The working corpus lives here; libFuzzer ends the process without running
# exit handlers, so nothing else cleans up.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

shopt -s nullglob
regressions=(tests/fuzz/regressions/*)
if [ ${#regressions[@]} -gt 0 ]; then
  "$fuzzer" -timeout=30 "${regressions[@]}"
fi

corpus="$scratch/corpus"
fill_corpus "$corpus"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
  -dict=tests/fuzz/form.dict -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 "$corpus"
