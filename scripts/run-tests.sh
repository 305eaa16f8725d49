#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every test (headless tests on
# Qt's offscreen platform, end-to-end tests on a private Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
