#!/usr/bin/env bash
# Checks every tracked C++ file against .clang-format and names the files that differ; exits
# non-zero when any does. `clang-format -i FILE...` reformats files in place.
set -euo pipefail
cd "$(dirname "$0")/.."
# Versions format differently: the one .clang-format was tuned with comes first.
formatter=${CLANG_FORMAT:-$(command -v clang-format-14 || echo clang-format)}
command -v "$formatter" > /dev/null || { echo "check-format: $formatter not found" >&2; exit 2; }

mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if "$formatter" --dry-run --Werror "${files[@]}" 2> "$report"; then
    echo "check-format: ${#files[@]} files match .clang-format"
    exit 0
fi
mapfile -t differing < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' "$report" | sort -u)
if ((${#differing[@]} == 0)); then
    cat "$report" >&2 # the formatter failed for another reason, such as a bad .clang-format
    exit 2
fi
echo "Files that differ from .clang-format (${#differing[@]} of ${#files[@]}; clang-format -i fixes them):"
printf '  %s\n' "${differing[@]}"
exit 1
