#!/usr/bin/env bash
# Runs the libFuzzer targets of tests/fuzz side by side, each for SECONDS (default 600) from its
# seed corpus, in the sanitizer build (build-sanitize, made here when missing). Inputs found to
# reach new code are kept in build-sanitize/fuzz-corpus/<target>/ for the next run; an input that
# crashes a target or breaks one of its checks is saved under build-sanitize/fuzz-findings/ and
# fails the run. Usage: scripts/run-fuzzers.sh [SECONDS] [TARGET...] (targets as in corpus/).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
build="build-sanitize"
source scripts/sanitizer-options.sh

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DKELVANE_SANITIZE=ON -DKELVANE_FUZZ=ON -DKELVANE_BUILD_BENCHMARKS=OFF
fi
targets=("$@")
if ((${#targets[@]} == 0)); then
  for corpus in tests/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/%/_fuzz}"

mkdir -p "$build/fuzz-findings"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/fuzz-corpus/$target"
  QT_QPA_PLATFORM=offscreen "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz-findings/$target-" -print_final_stats=1 \
    "$build/fuzz-corpus/$target" "tests/fuzz/corpus/$target" >"$build/fuzz-findings/$target.log" 2>&1 &
  pids+=($!)
done
passed=0
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "fuzz ${targets[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-findings/${targets[$i]}.log" | grep -o '[0-9]*$') runs, no finding"
  else
    failed=$((failed + 1))
    echo "fuzz ${targets[$i]}: FINDING (see $build/fuzz-findings/${targets[$i]}.log)"
    tail -n 40 "$build/fuzz-findings/${targets[$i]}.log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
