#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every test (headless tests on
# Qt's offscreen platform, end-to-end tests on a private Xvfb); then the checking build: the
# headless tests built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# short run of each fuzz target (scripts/run-fuzzers.sh runs them for longer).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
# The sources must be formatted as .clang-format has them (scripts/check-format.sh).
bash scripts/check-format.sh
# A warning fails the build here (KELVANE_WERROR); the header check is part of the build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVANE_WERROR=ON
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300

source scripts/sanitizer-options.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DKELVANE_SANITIZE=ON -DKELVANE_FUZZ=ON -DKELVANE_BUILD_BENCHMARKS=OFF -DKELVANE_WERROR=ON
cmake --build build-sanitize --parallel "$(nproc)"
ctest --test-dir build-sanitize -LE e2e --output-on-failure --parallel "$(nproc)" --timeout 300
bash scripts/run-fuzzers.sh 20
