#!/usr/bin/env bash
# The core and its tests built with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (preset "sanitize": no Qt, no JVM); any report
# aborts the test that made it, so ctest fails.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --preset sanitize
cmake --build --preset sanitize -j "$(nproc)"
ctest --preset sanitize -j "$(nproc)"
