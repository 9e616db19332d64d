#!/usr/bin/env bash
# Installs the packages, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/steps/install-packages.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)"
cd build/bin
exec ./quorax
