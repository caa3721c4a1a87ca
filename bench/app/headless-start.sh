#!/usr/bin/env bash
# A headless golf process from exec to exit, side by side for one or more build trees (e.g. before and after a
# change), runs interleaved. Run by hand, not by CTest:
#   bench/app/headless-start.sh [BUILD_DIR ...]
# Two scripts: "start" steps nothing (start-up and shut-down alone); "hole" plays the first hole of
# SingleMatchMode (Test_Flat, tutorial seen) with one straight shot into the cup, until the finish view.
# Reported per build: the libraries the dynamic loader initialised, median and fastest wall time of each script,
# the hole's game time over its wall time (the real-time factor, start-up included), the median CPU time of each
# (user and system: what a loaded machine does not inflate) and peak memory.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -gt 0 ] || set -- "$here/build"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo '{"steps": []}' >"$work/start.json"
cat >"$work/hole.json" <<'JSON'
{"steps": [{"set": {"key": "tutOver", "int": 2}}, {"load": "SingleMatchMode"}, {"frames": 30},
           {"shot": {"direction": [0, 0, 1], "value": 0.9}}, {"until": {"node": "FinishNode"}, "timeout": 10}]}
JSON
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg)"
python3 - "$work" "${GOLF_BENCH_RUNS:-40}" "$@" <<'PY'
import json, os, statistics, subprocess, sys, time
work, runs, builds = sys.argv[1], int(sys.argv[2]), sys.argv[3:]

quiet = [(os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]


def run(i, script):
    golf = f"{builds[i]}/bin/golf"
    args = [golf, "--headless", "--run", f"{work}/{script}.json", "--store", f"{work}/store{i}.sqlite",
            "--seed", "1", "--out", f"{work}/out{i}.json"]
    start = time.perf_counter()
    pid = os.posix_spawn(golf, args, os.environ, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{golf} {script}: exit {os.waitstatus_to_exitcode(status)}")
    return wall, usage.ru_maxrss, usage.ru_utime + usage.ru_stime

game_time = []
for i, b in enumerate(builds):
    debug = subprocess.run([f"{b}/bin/golf", "--headless", "--run", f"{work}/start.json", "--store",
                            f"{work}/store{i}.sqlite", "--out", f"{work}/out{i}.json"],
                           env=dict(os.environ, LD_DEBUG="libs"), capture_output=True, text=True).stderr
    libs = sum("calling init:" in line for line in debug.splitlines())
    print(f"{b}: {libs} libraries initialised")
    run(i, "hole")  # warms the page cache and the store
    game_time.append(json.load(open(f"{work}/out{i}.json"))["time"])

times = {(b, s): [] for b in builds for s in ("start", "hole")}
cpu = {(b, s): [] for b in builds for s in ("start", "hole")}
peak = {}
for _ in range(runs):
    for i, b in enumerate(builds):
        for s in ("start", "hole"):
            wall, rss, used = run(i, s)
            times[(b, s)].append(wall)
            cpu[(b, s)].append(used)
            peak[(b, s)] = max(peak.get((b, s), 0), rss)
for b, g in zip(builds, game_time):
    st, ho = times[(b, "start")], times[(b, "hole")]
    cs, ch = statistics.median(cpu[(b, "start")]), statistics.median(cpu[(b, "hole")])
    print(f"{b}:\n  start: median {statistics.median(st) * 1000:.1f} ms, fastest {min(st) * 1000:.1f} ms, "
          f"CPU {cs * 1000:.1f} ms, peak memory {peak[(b, 'start')] / 1024:.0f} MiB\n"
          f"  hole ({g:.2f} s of game time): median {statistics.median(ho) * 1000:.1f} ms "
          f"= {g / statistics.median(ho):.0f}x real time, fastest {min(ho) * 1000:.1f} ms "
          f"= {g / min(ho):.0f}x; CPU {ch * 1000:.1f} ms = {g / ch:.0f}x; peak memory {peak[(b, 'hole')] / 1024:.0f} MiB")
PY
echo "load average after: $(cut -d' ' -f1 /proc/loadavg)"
