#!/usr/bin/env bash
# Frame time of the first hole at 1280x720 in the real window under Xvfb with Mesa's software renderer, as a
# ratio to the 16.7 ms budget of 60 frames a second, and the game's peak memory. Run by hand, not by CTest:
#   bench/app/window-frame-time.sh [BUILD_DIR]
# Two scenes: the ball at rest with the aiming widget shown, and the ball rolling with the camera following.
# A frame's time is the work of one frame: the engine's step, both render passes, the swap and glFinish
# (the window does not wait for the next frame here).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
golf=$build/bin/golf
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

run() {  # name, extra steps after the hole has started
    cat >"$work/$1.json" <<JSON
{"steps": [{"set": {"key": "tutOver", "int": 2}}, {"load": "SingleMatchMode"}, {"wait": 1} $2, {"frames": 600}]}
JSON
    GOLF_FRAME_STATS="$work/$1.stats.json" "$golf" --run "$work/$1.json" --store "$work/$1.sqlite" >/dev/null 2>&1
    python3 - "$1" "$work/$1.stats.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[2]))
print(f"{sys.argv[1]:>8}: {s['frames']} frames at {s['width']}x{s['height']}: mean {s['mean_ms']:.2f} ms, "
      f"p95 {s['p95_ms']:.2f} ms, ratio to the 16.7 ms budget {s['budget_ratio']:.2f}, "
      f"peak memory {s['peak_rss_kib'] / 1024:.0f} MiB")
PY
}
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg)"
run rest ""
run rolling ', {"shot": {"direction": [0, 0, 1], "value": 0.9}}'
