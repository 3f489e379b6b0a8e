#!/usr/bin/env bash
# A fuzz campaign: scripts/fuzz.sh [--minutes N] [--workers K] (default 10
# minutes, 4 workers). libFuzzer's fork mode runs K workers on one corpus that
# grows in build-fuzz/corpus (kept between campaigns) and goes on after a
# finding; every finding is left in build-fuzz/artifacts/ and belongs, once
# mended, in tests/fuzz/regressions/. The log is build-fuzz/campaign.log; its
# last lines give the executions and the coverage (cov, ft).
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=10
workers=4
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes="$2"; shift 2 ;;
    --workers) workers="$2"; shift 2 ;;
    *) echo "usage: scripts/fuzz.sh [--minutes N] [--workers K]" >&2; exit 2 ;;
  esac
done
# Shallower allocation stacks in reports make a campaign faster; a finding is
# replayed with full stacks (build/bin/tarnwick-fuzz FILE).
export TARNWICK_FUZZ_ASAN_EXTRA=":malloc_context_size=4"
source scripts/fuzz-setup.sh

corpus=build-fuzz/corpus
[ -d "$corpus" ] || fill_corpus "$corpus"
# Fork mode keeps its work files under TMPDIR.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

"$fuzzer" -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -max_total_time="$((minutes * 60))" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
  -dict=tests/fuzz/form.dict -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 \
  "$corpus" 2>&1 | tee build-fuzz/campaign.log | grep --line-buffered -E '^#[0-9]+: |DONE|crash|ERROR|tarnwick-fuzz:'
