#!/bin/bash
# Installs what is missing, builds into build/ and starts Quenmark.
#   ./run.sh              the main program
#   ./run.sh calender     the calendar program
#   ./run.sh --offscreen  without a screen (for machines that have none)
set -u
cd "$(dirname "$0")"
source scripts/common.sh

program=quenmark
offscreen=no
for arg in "$@"; do
    case "$arg" in
        calender) program=calender ;;
        --offscreen) offscreen=yes ;;
        *) echo "usage: ./run.sh [calender] [--offscreen]" >&2; exit 2 ;;
    esac
done

if [ "$offscreen" = no ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset); use ./run.sh --offscreen." >&2
    exit 1
fi

qm_install "${QM_RUN_PACKAGES[@]}" || exit 1
# Only the two programs: the tests and benchmarks are ./test.sh's.
qm_configure build -DQM_TESTS=OFF -DQM_BENCH=OFF >/dev/null || exit 1
cmake --build build --target quenmark calender qm_runtime_files || exit 1

[ "$offscreen" = yes ] && export QT_QPA_PLATFORM=offscreen
cd build/bin && exec "./$program"
