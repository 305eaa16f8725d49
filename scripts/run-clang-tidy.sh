#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy's checks) over the C++ sources of platform/, launcher/, installer/
# and tools/ and the project headers they include, from the compile commands of a configured
# build (default build/; the build must have made its generated headers). Exits non-zero on any
# finding. Usage: scripts/run-clang-tidy.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
root=$PWD
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)
[ -n "$runner" ] || { echo "run-clang-tidy: run-clang-tidy-14 not found" >&2; exit 2; }
[ -f "$build/compile_commands.json" ] || { echo "run-clang-tidy: no $build/compile_commands.json" >&2; exit 2; }
tidy=$(command -v clang-tidy-14 || echo clang-tidy)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$runner" -clang-tidy-binary "$tidy" -p "$build" -j "$(nproc)" -quiet \
    -header-filter="^$root/(platform|launcher|installer|tools)/" \
    "^$root/(platform|launcher|installer|tools)/.*\.cpp$" >"$log" 2>&1 || status=$?
# Only the findings, each once (a header's are met again in every source that includes it).
findings=$(grep -E '^/.*: (warning|error): ' "$log" | sort -u || true)
if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
    if [ -n "$findings" ]; then echo "$findings"; else cat "$log"; fi
    echo "clang-tidy: $(grep -c . <<<"$findings") findings"
    exit 1
fi
echo "clang-tidy: no findings"
