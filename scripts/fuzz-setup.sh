#!/usr/bin/env bash
# Shared by ci-fuzz.sh and fuzz.sh (sourced, from the checkout's top folder):
# builds the libFuzzer target (preset "fuzz", clang, ASan + UBSan), sets the
# sanitizer options, and fills_corpus FOLDER copies the seeds and the forms of
# the test fixtures into FOLDER, each fixture behind a header of its own.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target tarnwick-fuzz -j "$(nproc)"
mkdir -p build/bin build-fuzz/artifacts
ln -sf ../../build-fuzz/bin/tarnwick-fuzz build/bin/tarnwick-fuzz
fuzzer=build/bin/tarnwick-fuzz
# The largest real forms are about 300 KB.
max_len=307200

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1${TARNWICK_FUZZ_ASAN_EXTRA:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# A fuzz input starts with four header bytes (options, screen and answers,
# code page, number of forms); a fixture form gets a different header each.
fill_corpus() {
  local corpus="$1" n=0 form
  mkdir -p "$corpus"
  cp tests/fuzz/seeds/* "$corpus"/
  while IFS= read -r -d '' form; do
    n=$((n + 1))
    {
      printf "\\$(printf %03o $(((n * 37) % 256)))\\$(printf %03o $(((n * 11) % 256)))\\000\\000"
      cat "$form"
    } >"$corpus/fixture-$n.frm"
  done < <(find tests/fixtures -type f -iname '*.frm' -size -300k -print0 2>/dev/null)
}
