#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, then runs every check in stages: the formatting check; the
# build (warnings as errors, the header and layer checks) and every test (headless tests on Qt's
# offscreen platform, end-to-end tests on a private Xvfb, the packaging tests); the checking
# build, the headless tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a short
# run of each fuzz target (scripts/run-fuzzers.sh runs them for longer); clang-tidy; shellcheck.
# A stage that fails does not stop the later ones, except those that need what it made; at the
# end each stage's result is listed, and the script fails if any stage did.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2

results=()
failed=0
# Runs one stage: stage NAME COMMAND...
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "=== $name"
  if "$@"; then
    results+=("passed   $name ($((SECONDS - start)) s)")
    return 0
  fi
  results+=("FAILED   $name ($((SECONDS - start)) s)")
  failed=1
  return 1
}
skip() {
  results+=("skipped  $1 ($2)")
  failed=1
}

configure_and_build() {
  # The tests and benchmarks are asked for: scripts/run-kelvane.sh configures build/ without.
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVANE_WERROR=ON \
    -DKELVANE_BUILD_TESTS=ON -DKELVANE_BUILD_BENCHMARKS=ON &&
    cmake --build build --parallel "$(nproc)"
}

sanitizer_build() {
  # shellcheck source=scripts/sanitizer-options.sh
  source scripts/sanitizer-options.sh
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DKELVANE_SANITIZE=ON -DKELVANE_FUZZ=ON -DKELVANE_BUILD_BENCHMARKS=OFF -DKELVANE_WERROR=ON &&
    cmake --build build-sanitize --parallel "$(nproc)"
}

# Runs the tests of one build folder: run_ctest DIR [CTEST_OPTIONS...]. ctest keeps the list of
# failed tests from an earlier run, so that list is cleared first.
run_ctest() {
  local dir=$1
  shift
  rm -f "$dir/Testing/Temporary/LastTestsFailed.log"
  ctest --test-dir "$dir" "$@" --output-on-failure --parallel "$(nproc)" --timeout 300
}

sanitizer_tests() {
  # shellcheck source=scripts/sanitizer-options.sh
  source scripts/sanitizer-options.sh
  run_ctest build-sanitize -LE e2e
}

# Warnings and errors only: shellcheck's notes and style hints are matters of taste.
shell_scripts() {
  git ls-files -- 'scripts/*.sh' 'tests/e2e/*.sh' 'tests/packaging/*.sh' 'benchmarks/*.sh' | xargs shellcheck -x --severity=warning
}

stage "packages" bash scripts/setup-debian.sh --tests
# The sources must be formatted as .clang-format has them.
stage "format" bash scripts/check-format.sh
if stage "build" configure_and_build; then
  stage "tests" run_ctest build
else
  skip "tests" "the build failed"
fi
if stage "sanitizer build" sanitizer_build; then
  stage "sanitizer tests" sanitizer_tests
  stage "fuzzers" bash scripts/run-fuzzers.sh 20
else
  skip "sanitizer tests" "the sanitizer build failed"
  skip "fuzzers" "the sanitizer build failed"
fi
# Needs the compile commands and generated headers of build/, made even when the build fails later.
if [ -f build/compile_commands.json ]; then
  stage "clang-tidy" bash scripts/run-clang-tidy.sh build
else
  skip "clang-tidy" "build/ was not configured"
fi
stage "shellcheck" shell_scripts

# CI keeps only the end of this output: repeat each failed test's name and the last lines it
# printed here, where they are seen.
failed_tests() {
  local dir=$1 log=$1/Testing/Temporary/LastTest.log name
  [ -f "$dir/Testing/Temporary/LastTestsFailed.log" ] || return 0
  while IFS=: read -r _ name; do
    echo "--- $dir: $name"
    awk -v name="$name" 'index($0, "Testing: ") && substr($0, index($0, "Testing: ") + 9) == name { inside = 1 }
      inside && /^<end of output>/ { exit }
      inside { print }' "$log" | tail -n 25
  done <"$dir/Testing/Temporary/LastTestsFailed.log"
}

echo "=== failed tests"
failed_tests build
failed_tests build-sanitize
echo "=== summary"
printf '  %s\n' "${results[@]}"
exit "$failed"
