#!/bin/bash
# Pictures of every window with a typical example worked, for looking at by eye after a
# change of layout (tests/pictures/ has a scenario per window, each ending in snapshots).
#   scripts/pictures.sh [BUILD_DIR]   leaves PNG files in BUILD_DIR/pictures/ (default build)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
[ -x "$build/bin/quenmark-drive" ] || cmake --build "$build" --target quenmark-drive
rm -rf "$build/pictures"
mkdir -p "$build/pictures"
cp tests/pictures/*.scn "$build/pictures/"
QT_QPA_PLATFORM=offscreen "$build/bin/quenmark-drive" "$build"/pictures/*.scn
echo "Pictures in $build/pictures/"
