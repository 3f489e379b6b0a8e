#!/usr/bin/env bash
# Installs what is missing, builds the program and starts the main window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target tarnwick
exec build/bin/tarnwick "$@"
