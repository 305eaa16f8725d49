#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine with what building and running need, builds the launcher and
# starts it on the user's display. The build (build/, without tests and benchmarks) is the one
# README's package step packs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVANE_BUILD_TESTS=OFF -DKELVANE_BUILD_BENCHMARKS=OFF
cmake --build build --parallel "$(nproc)" --target kelvane
exec ./build/bin/kelvane "$@"
