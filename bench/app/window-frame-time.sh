#!/usr/bin/env bash
# Frame time of the first hole at 1280x720 in the real window under Xvfb with Mesa's software renderer, as a
# ratio to the 16.7 ms budget of 60 frames a second, and the game's peak memory. Run by hand, not by CTest:
#   bench/app/window-frame-time.sh [BUILD_DIR ...]
# Several build trees (e.g. before and after a change) are measured side by side, runs interleaved, each scene
# GOLF_BENCH_REPEAT times (default 3). Pin to two cores as a small machine: taskset -c 0,1 bench/app/...
# Two scenes: the ball at rest with the aiming widget shown, and the ball rolling with the camera following.
# A frame's time is the work of one frame: the engine's step, both render passes, the swap and glFinish
# (the window does not wait for the next frame here). Extra golf arguments come from GOLF_BENCH_ARGS.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -gt 0 ] || set -- "$here/build"
repeat=${GOLF_BENCH_REPEAT:-3}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

script() {  # name, extra steps after the hole has started
    cat >"$work/$1.json" <<JSON
{"steps": [{"set": {"key": "tutOver", "int": 2}}, {"load": "SingleMatchMode"}, {"wait": 1} $2, {"frames": 600}]}
JSON
}
script rest ""
script rolling ', {"shot": {"direction": [0, 0, 1], "value": 0.9}}'

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg)"
n=0
for round in $(seq "$repeat"); do
    for b in "$@"; do
        for scene in rest rolling; do
            n=$((n + 1))
            # shellcheck disable=SC2086
            GOLF_FRAME_STATS="$work/$n.stats.json" "$b/bin/golf" --run "$work/$scene.json" \
                --store "$work/$n.sqlite" ${GOLF_BENCH_ARGS:-} >/dev/null 2>&1
            printf '%s\t%s\t%s\t%s\n' "$b" "$scene" "$(cut -d' ' -f1 /proc/loadavg)" "$work/$n.stats.json" \
                >>"$work/runs.tsv"
        done
    done
done
python3 - "$work/runs.tsv" <<'PY'
import json, statistics, sys
runs = {}
for line in open(sys.argv[1]):
    build, scene, load, path = line.rstrip("\n").split("\t")
    s = json.load(open(path))
    runs.setdefault((build, scene), []).append((s, float(load)))
for (build, scene), rs in runs.items():
    print(f"{build} {scene}:")
    for s, load in rs:
        scale = (f", render scale {s['render_scale']:.2f} from frame {s['scale_settled_at']} "
                 f"(ratio after {s['settled_budget_ratio']:.2f})" if "render_scale" in s else "")
        print(f"  {s['frames']} frames at {s['width']}x{s['height']}: mean {s['mean_ms']:.2f} ms, "
              f"p95 {s['p95_ms']:.2f} ms, ratio {s['budget_ratio']:.2f}{scale}, "
              f"peak memory {s['peak_rss_kib'] / 1024:.0f} MiB, load average {load:.0f}")
    settled = [s.get("settled_budget_ratio", s["budget_ratio"]) for s, _ in rs]
    print(f"  median ratio to the 16.7 ms budget: {statistics.median(s['budget_ratio'] for s, _ in rs):.2f}, "
          f"after the scale settled {statistics.median(settled):.2f}")
PY
