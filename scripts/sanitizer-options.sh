# shellcheck shell=bash
# Sourced by the scripts that run the sanitizer build: every finding stops the program and fails
# the run. The one leak suppressed is libfontconfig's own (tests/sanitizers/lsan.supp).
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
unset root
