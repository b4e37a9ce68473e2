#!/bin/bash
# Installs what is missing, builds into build/ and runs every test.
#   ./test.sh             the whole suite
#   ./test.sh --sanitize  the same, built with AddressSanitizer and UBSan into build-sanitize/
set -u
cd "$(dirname "$0")"
source scripts/common.sh

build_dir=build
options=(-DQM_TESTS=ON -DQM_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
    build_dir=build-sanitize
    options=(-DQM_TESTS=ON -DQM_SANITIZE=ON -DQM_BENCH=OFF)
fi

qm_install "${QM_TEST_PACKAGES[@]}" || exit 1
qm_build "$build_dir" "${options[@]}" || exit 1

export QT_QPA_PLATFORM=offscreen
# Sanitizer reports end the test that makes them; leaks are reported too (the suite
# is leak-free, Qt's own caches included).
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build_dir" && ctest --output-on-failure -j2 --timeout 600
