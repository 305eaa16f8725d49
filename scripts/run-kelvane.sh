#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the launcher and starts it on the user's display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target kelvane
exec ./build/bin/kelvane "$@"
