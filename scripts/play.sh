#!/usr/bin/env bash
# Installs the dependencies, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
exec "${BUILD_DIR:-build}/tallow-rise" "$@"
