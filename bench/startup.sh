#!/bin/bash
# Start-up of the real main window against a bare Qt multiple-document window:
# prints the medians' ratios (ours / bare) of wall time and peak memory.
#   bench/startup.sh [build-dir]     (default build/)
set -eu
build=${1:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
python3 - "$build/bench/startup/quenmark_startup" "$build/bench/startup/bare_startup" <<'PY'
import os, statistics, subprocess, sys, time

def measure(program, runs=15):
    walls, rss = [], []
    for _ in range(runs):
        start = time.perf_counter()
        child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        walls.append(time.perf_counter() - start)
        rss.append(usage.ru_maxrss)
        if status != 0:
            sys.exit(f"{program} failed")
    return statistics.median(walls), statistics.median(rss)

measure(sys.argv[1], 2)  # warm the file cache
ours = measure(sys.argv[1])
bare = measure(sys.argv[2])
print(f"ours  wall {ours[0]*1000:.1f} ms  rss {ours[1]} KiB")
print(f"bare  wall {bare[0]*1000:.1f} ms  rss {bare[1]} KiB")
print(f"ratio startup_wall {ours[0]/bare[0]:.2f}")
print(f"ratio startup_rss {ours[1]/bare[1]:.2f}")
PY
