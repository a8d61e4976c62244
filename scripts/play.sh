#!/usr/bin/env bash
# Installs the dependencies, builds the game alone (not the tests and
# benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh --target tallow-rise
exec "${BUILD_DIR:-build}/tallow-rise" "$@"
