#!/usr/bin/env python3
"""How fast the CSV batch is, next to an I/O floor, awk, numpy and cat.

For girder1 (a simple beam under a uniform load) and girder8 (a simple
beam with a point load) this makes the same ROWS beams (fixed seed,
realistic spans, loads and sections) and runs, in one go:
  - `girderN --batch --jobs=1`: the case's results and the general
    solution of every beam, on one thread: the reference of the ratios;
  - the same on 8 threads (`--jobs=8`), reading, computing and writing at
    once;
  - bench/io_floor: the batch's input and output alone, every number
    parsed with std::from_chars and as many written with std::to_chars;
  - the same case formulas in awk (mawk), printed with 9 digits, which is
    what a float needs to read back;
  - the same formulas in numpy: loadtxt, the arithmetic, savetxt;
  - `cat` of the batch's output: moving the bytes alone.
Each runs RUNS times (5) with its output to a file, all of them in turn
round after round; the best wall time counts.
It prints rows per second, each one's time over the one-thread batch's,
and each one's peak resident memory; then the batch's goals as ratios of
this run (one thread at most twice the floor and at least twice as fast
as mawk and numpy; 8 threads at least 6 times one, where the machine has
8 processors); then the batch's peak memory on ten times fewer rows and
on a few million more, which stays flat when the batch streams. Wall
times from one run compare with each other, not with another machine's.

With --markdown the tables are printed in Markdown; with --readme FILE
they are written into FILE between the lines "<!-- batch_speed begin -->"
and "<!-- batch_speed end -->" (the README's "Batch speed" section). It is
a benchmark, not a test: CI does not run it.

    bench/batch_speed.py [--build build/default] [--rows 1000000]
                         [--runs 5] [--large 5000000] [--markdown]
                         [--readme README.md]
"""

import argparse
import filecmp
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

from readme_section import write_section

# The case formulas, as the case files write them, in awk and in numpy.
AWK = {
    "girder1": r"""
BEGIN { FS = ","; OFS = "," }
NR == 1 { print "L,w,X,E,I,Mmax,RL,Dmax,Mx,Vx,Dx"; next }
{
  L = $1; w = $2; X = $3; E = $4; I = $5
  Mmax = L * L * w * 0.125; RL = w * L * 0.5; Vx = (L * 0.5 - X) * w
  Mx = (L - X) * w * X * 0.5
  Dmax = 1728 * L ^ 4 / (I * E * 384) * w * 5000
  Dx = 1728 * (L ^ 3 - X * X * L * 2 + X ^ 3) / (I * E * 24) * w * X * 1000
  printf "%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g\n",
         L, w, X, E, I, Mmax, RL, Dmax, Mx, Vx, Dx
}""",
    "girder8": r"""
BEGIN { FS = ","; OFS = "," }
NR == 1 { print "L,P,a,X,E,I,Mmax,RL,RR,Mx,Dmax,xDmax,Da,Dx"; next }
{
  L = $1; P = $2; a = $3; X = $4; E = $5; I = $6; b = L - a
  RL = P * b / L; RR = P * a / L; Mmax = P * a * b / L; Mx = P * b * X / L
  Dmax = 1728 * (b * 2 + a) * sqrt((b * 2 + a) * a * 3) / (L * I * E * 27) \
         * P * a * b * 1000
  Da = 1728 * a * a * b * b / (L * I * E * 3) * P * 1000
  Dx = 1728 * (L * L - b * b - X * X) / (L * I * E * 6) * P * b * X * 1000
  xDmax = sqrt((b * 2 + a) * a / 3)
  printf "%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g\n",
         L, P, a, X, E, I, Mmax, RL, RR, Mx, Dmax, xDmax, Da, Dx
}""",
}

NUMPY = {
    "girder1": """
import sys, numpy as np
L, w, X, E, I = np.loadtxt(sys.argv[1], delimiter=",", skiprows=1, unpack=True)
Mmax = L * L * w * 0.125; RL = w * L * 0.5; Vx = (L * 0.5 - X) * w
Mx = (L - X) * w * X * 0.5
Dmax = 1728 * L ** 4 / (I * E * 384) * w * 5000
Dx = 1728 * (L ** 3 - X * X * L * 2 + X ** 3) / (I * E * 24) * w * X * 1000
np.savetxt(sys.argv[2], np.column_stack([L, w, X, E, I, Mmax, RL, Dmax, Mx,
           Vx, Dx]), fmt="%.9g", delimiter=",", comments="",
           header="L,w,X,E,I,Mmax,RL,Dmax,Mx,Vx,Dx")
""",
    "girder8": """
import sys, numpy as np
L, P, a, X, E, I = np.loadtxt(sys.argv[1], delimiter=",", skiprows=1,
                              unpack=True)
b = L - a
RL = P * b / L; RR = P * a / L; Mmax = P * a * b / L; Mx = P * b * X / L
Dmax = (1728 * (b * 2 + a) * np.sqrt((b * 2 + a) * a * 3) / (L * I * E * 27)
        * P * a * b * 1000)
Da = 1728 * a * a * b * b / (L * I * E * 3) * P * 1000
Dx = 1728 * (L * L - b * b - X * X) / (L * I * E * 6) * P * b * X * 1000
xDmax = np.sqrt((b * 2 + a) * a / 3)
np.savetxt(sys.argv[2], np.column_stack([L, P, a, X, E, I, Mmax, RL, RR, Mx,
           Dmax, xDmax, Da, Dx]), fmt="%.9g", delimiter=",", comments="",
           header="L,P,a,X,E,I,Mmax,RL,RR,Mx,Dmax,xDmax,Da,Dx")
""",
}


def make_rows(program, rows, path, seed=1):
    """Spans of 5 to 60 ft, steel, sections of 50 to 5000 in^4."""
    generator = random.Random(seed)
    with open(path, "w") as f:
        if program == "girder1":
            f.write("L,w,X,E,I\n")
            for _ in range(rows):
                L = generator.uniform(5, 60)
                f.write("%.6g,%.6g,%.6g,29000000,%.6g\n" % (
                    L, generator.uniform(0.1, 5), generator.uniform(0, L),
                    generator.uniform(50, 5000)))
        else:
            f.write("L,P,a,X,E,I\n")
            for _ in range(rows):
                L = generator.uniform(5, 60)
                f.write("%.6g,%.6g,%.6g,%.6g,29000000,%.6g\n" % (
                    L, generator.uniform(0.5, 20), generator.uniform(0, L),
                    generator.uniform(0, L), generator.uniform(50, 5000)))


# What a batch line holds besides its inputs: float results, holds flags
# and the general solution's doubles (bench/io_floor's arguments).
FLOOR = {"girder1": ("6", "0", "8"), "girder8": ("9", "4", "8")}


def timed(command, stdin_path, stdout_path, env=None):
    """Wall seconds and peak resident KiB of one run of the command. The
    memory is what GNU time reports: a child forked by this script would
    count the script's own pages too."""
    with tempfile.NamedTemporaryFile("r") as report, \
            open(stdin_path, "rb") as given, open(stdout_path, "wb") as out:
        start = time.perf_counter()
        done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name]
                              + command, stdin=given, stdout=out, env=env)
        seconds = time.perf_counter() - start
        if done.returncode != 0:
            sys.exit("%s failed" % " ".join(command))
        return seconds, int(report.read().split()[-1])


def best(runs, commands):
    """The best wall time and the peak memory of each of `commands` (name:
    command, stdin, stdout, env), run in turn `runs` times over: a slow
    spell of a shared machine then slows a run of each, not all of one."""
    results = {name: [] for name in commands}
    for _ in range(runs):
        for name, (command, stdin_path, stdout_path, env) in commands.items():
            results[name].append(timed(command, stdin_path, stdout_path, env))
    return {name: (min(seconds for seconds, _ in runs_of),
                   max(kib for _, kib in runs_of))
            for name, runs_of in results.items()}


def numpy_env():
    """numpy as it runs best: OpenBLAS's core type and cache size, which
    this machine may set for older OpenBLAS builds, unset together."""
    env = dict(os.environ)
    env.pop("OPENBLAS_CORETYPE", None)
    env.pop("OPENBLAS_L2_SIZE", None)
    return env


def tables(options, lines, memory, markdown):
    """The speed table, the goals and the memory line, as text."""
    out = []
    if markdown:
        out.append("| program | run | rows per second | time / one thread's "
                   "| peak memory |")
        out.append("|---|---|---:|---:|---:|")
    else:
        out.append("%-8s %-17s %15s %14s %12s" % (
            "program", "run", "rows/s", "time/one", "peak KiB"))
    for program, name, (seconds, kib), (one_seconds, _) in lines:
        rate = options.rows / seconds
        ratio = seconds / one_seconds
        if markdown:
            out.append("| %s | %s | %s | %.2f | %.1f MiB |" % (
                program, "`%s`" % name, format(int(rate), ","), ratio,
                kib / 1024))
        else:
            out.append("%-8s %-17s %15s %14.2f %12d" % (
                program, name, format(int(rate), ","), ratio, kib))
    out.append("")
    times = {(program, name): seconds
             for program, name, (seconds, _), _ in lines}
    goals = []
    for program in ("girder1", "girder8"):
        one = times[(program, "--batch --jobs=1")]
        checks = [
            ("one thread / floor", one / times[(program, "io_floor")],
             "at most 2", lambda r: r <= 2.0),
            ("mawk / one thread", times[(program, "mawk")] / one,
             "at least 2", lambda r: r >= 2.0),
            ("numpy / one thread", times[(program, "numpy")] / one,
             "at least 2", lambda r: r >= 2.0),
            ("one thread / 8 threads", one / times[(program,
                                                    "--batch --jobs=8")],
             "at least 6", lambda r: r >= 6.0),
        ]
        for what, ratio, goal, met in checks:
            goals.append((program, what, ratio, goal,
                          "met" if met(ratio) else "not met"))
    if markdown:
        out.append("| program | ratio | this run | goal | |")
        out.append("|---|---|---:|---|---|")
        for program, what, ratio, goal, verdict in goals:
            out.append("| %s | %s | %.2f | %s | %s |" % (
                program, what, ratio, goal, verdict))
    else:
        for program, what, ratio, goal, verdict in goals:
            out.append("%-8s %-24s %6.2f  (%s: %s)" % (
                program, what, ratio, goal, verdict))
    out.append("")
    out.append("%d processors. Peak memory of girder1 --batch --jobs=8: " % (
        os.cpu_count() or 1) + ", ".join(
        "%.1f MiB on %s rows" % (kib / 1024, format(rows, ","))
        for rows, kib in memory) + ".")
    return "\n".join(out)



def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/default")
    parser.add_argument("--rows", type=int, default=1000000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--large", type=int, default=5000000)
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--readme")
    options = parser.parse_args()
    python = "/usr/bin/python3"  # Debian's, with python3-numpy
    for tool in ("mawk", "cat", python, "/usr/bin/time"):
        if shutil.which(tool) is None:
            sys.exit("needs %s" % tool)
    floor = os.path.join(options.build, "bench", "io_floor")
    if not os.path.isfile(floor):
        sys.exit("%s is not built" % floor)
    work = tempfile.mkdtemp(prefix="batch_speed.")
    lines = []
    try:
        for program in ("girder1", "girder8"):
            rows = os.path.join(work, program + ".csv")
            make_rows(program, options.rows, rows)
            out = os.path.join(work, program + ".out")
            script = os.path.join(work, program + ".py")
            with open(script, "w") as f:
                f.write(NUMPY[program])
            binary = os.path.join(options.build, program)
            peers = best(options.runs, {
                "--batch --jobs=1": ([binary, "--batch", "--jobs=1"], rows,
                                     out, None),
                "--batch --jobs=8": ([binary, "--batch", "--jobs=8"], rows,
                                     out + ".eight", None),
                "io_floor": ([floor, *FLOOR[program]], rows, out + ".floor",
                             None),
                "mawk": (["mawk", AWK[program]], rows, out + ".awk", None),
                "numpy": ([python, script, rows, out + ".numpy"], "/dev/null",
                          "/dev/null", numpy_env()),
                "cat": (["cat", out], "/dev/null", out + ".cat", None),
            })
            one = peers.pop("--batch --jobs=1")
            if not filecmp.cmp(out, out + ".eight", shallow=False):
                sys.exit("%s: 8 threads wrote another table" % program)
            lines.append((program, "--batch --jobs=1", one, one))
            for name, result in peers.items():
                lines.append((program, name, result, one))
            for suffix in (".eight", ".floor", ".awk", ".numpy", ".cat"):
                if os.path.exists(out + suffix):
                    os.remove(out + suffix)
        memory = []
        for rows in (options.rows // 10, options.large):
            path = os.path.join(work, "memory.csv")
            make_rows("girder1", rows, path, seed=2)
            _, kib = timed([os.path.join(options.build, "girder1"), "--batch",
                            "--jobs=8"], path, "/dev/null")
            memory.append((rows, kib))
            os.remove(path)
    finally:
        shutil.rmtree(work)

    print(tables(options, lines, memory, options.markdown))
    if options.readme:
        write_section(options.readme, "batch_speed",
                      tables(options, lines, memory, True))
    return 0


if __name__ == "__main__":
    sys.exit(main())
