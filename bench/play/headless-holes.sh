#!/usr/bin/env bash
# Headless play as a multiple of real time, and its peak memory. Run by hand, not by CTest:
#   bench/play/headless-holes.sh [BUILD_DIR] [HOLES] [REPEATS]
# Two runs of the headless game, each repeated (medians reported):
#   - HOLES holes (default 200) one after another in one process: every hole is loaded, shot into the cup and
#     finished, then played again through its Retry button; Test_Flat and Test_Pads alternate;
#   - one hole with the process's start-up included.
# Real time = game time played ÷ wall time of the whole process; CPU time is given too, since a shared machine's
# load shows in the wall time. The settings store commits each frame's writes and syncs its log at most once a
# second and at exit, so each run is made with the store on disk and on a RAM disk (/dev/shm), alternately. HEADLESS overrides the command
# (default: BUILD_DIR/bin/golf --headless).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
holes=${2:-200}
repeats=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" "$holes" "$repeats" "${HEADLESS:-$build/bin/golf --headless}" <<'PY'
import json, os, resource, shlex, statistics, subprocess, sys, time

work, holes, repeats, command = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), shlex.split(sys.argv[4])
# A straight shot that holes each course from its tee.
courses = [("Test_Flat", 0.9), ("Test_Pads", 0.6)]

def script(n):
    steps = [{"set": {"key": "tutOver", "int": 2}}]
    for i in range(n):
        name, value = courses[(i // 2) % len(courses)]
        if i % 2 == 0:
            steps += [{"debug": "SetLevel", "args": {"name": name, "number": 1}}, {"load": "SingleMatchMode"}]
        else:
            steps += [{"click": "RetryButton"}, {"until": {"node": "PlayNode"}, "timeout": 5}]
        steps += [{"frames": 30}, {"shot": {"direction": [0, 0, 1], "value": value}},
                  {"until": {"node": "FinishNode"}, "timeout": 15}]
    path = os.path.join(work, f"holes{n}.json")
    json.dump({"dt": 1 / 60, "steps": steps}, open(path, "w"))
    return path

ram = "/dev/shm" if os.path.isdir("/dev/shm") else None
stores = {"disk": work, "RAM disk": ram} if ram else {"disk": work}

def run(n, k, where):
    out = os.path.join(work, f"out{n}_{k}.json")
    store = os.path.join(stores[where], f"golf-bench-{os.getpid()}-{n}-{k}")
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    proc = subprocess.run(command + ["--run", script(n), "--store", store, "--out", out],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["rm", "-rf", store])
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    result = json.load(open(out))
    if proc.returncode != 0 or not result["completed"]:
        sys.exit(f"the run of {n} holes failed: {result.get('error')}")
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return result["time"], wall, cpu, after.ru_maxrss

print(f"machine: {os.cpu_count()} cores, load average {os.getloadavg()[0]:.1f}; command: {' '.join(command)}")
for n in (holes, 1):
    runs = {where: [] for where in stores}
    for k in range(repeats):
        for where in stores:
            runs[where].append(run(n, k, where))
    for where, rs in runs.items():
        game = rs[0][0]
        walls = [r[1] for r in rs]
        cpus = [r[2] for r in rs]
        print(f"{n:>4} hole(s), store on {where:<8}, {game:.1f} s of game time, {repeats} runs: wall "
              f"{statistics.median(walls):.3f} s (min {min(walls):.3f}), real time x{game / statistics.median(walls):.0f} "
              f"(best x{game / min(walls):.0f}); CPU {statistics.median(cpus):.3f} s, "
              f"x{game / statistics.median(cpus):.0f} of CPU time")
# ru_maxrss of the children is the largest of any one of them.
print(f"peak memory of a headless run: {resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024:.1f} MiB")
PY
