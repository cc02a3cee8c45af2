#!/usr/bin/env python3
"""How fast the CSV batch is, next to awk, numpy and cat on the same rows.

For girder1 (a simple beam under a uniform load) and girder8 (a simple
beam with a point load) this makes the same ROWS beams (fixed seed,
realistic spans, loads and sections) and runs, in one go:
  - `girderN --batch`: the case's results and the general solution, on
    one thread for each processor (at most 8), and on one thread alone;
  - the same case formulas in awk (mawk), printed with 9 digits, which is
    what a float needs to read back;
  - the same formulas in numpy: loadtxt, the arithmetic, savetxt;
  - `cat` of the batch's output, the floor: moving the bytes alone.
Each runs RUNS times with its output to a file; the best wall time counts.
It prints rows per second, each one's time over the batch's, and each
one's peak resident memory, and then the batch's peak memory on ten times
fewer rows and on a few million more, which stays flat when the batch
streams. Wall times from one run compare with each other, not with
another machine's.

With --markdown the table is printed as the Markdown table of the README's
"Batch speed" section, to be pasted over the one there. It is a benchmark,
not a test: CI does not run it.

    bench/batch_speed.py [--build build/default] [--rows 1000000]
                         [--runs 3] [--large 5000000] [--markdown]
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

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


def timed(command, stdin_path, stdout_path):
    """Wall seconds and peak resident KiB of one run of the command. The
    memory is what GNU time reports: a child forked by this script would
    count the script's own pages too."""
    with tempfile.NamedTemporaryFile("r") as report, \
            open(stdin_path, "rb") as given, open(stdout_path, "wb") as out:
        start = time.perf_counter()
        done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name]
                              + command, stdin=given, stdout=out)
        seconds = time.perf_counter() - start
        if done.returncode != 0:
            sys.exit("%s failed" % " ".join(command))
        return seconds, int(report.read().split()[-1])


def best(command, stdin_path, stdout_path, runs):
    results = [timed(command, stdin_path, stdout_path) for _ in range(runs)]
    return min(seconds for seconds, _ in results), max(kib for _, kib in results)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/default")
    parser.add_argument("--rows", type=int, default=1000000)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--large", type=int, default=5000000)
    parser.add_argument("--markdown", action="store_true")
    options = parser.parse_args()
    python = "/usr/bin/python3"  # Debian's, with python3-numpy
    for tool in ("mawk", "cat", python, "/usr/bin/time"):
        if shutil.which(tool) is None:
            sys.exit("needs %s" % tool)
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
            batch = best([os.path.join(options.build, program), "--batch"],
                         rows, out, options.runs)
            peers = {
                "--batch --jobs=1": best(
                    [os.path.join(options.build, program), "--batch",
                     "--jobs=1"], rows, out + ".one", options.runs),
                "mawk": best(["mawk", AWK[program]], rows, out + ".awk",
                             options.runs),
                "numpy": best([python, script, rows, out + ".numpy"],
                              "/dev/null", "/dev/null", options.runs),
                "cat": best(["cat", out], "/dev/null", out + ".cat",
                            options.runs),
            }
            lines.append((program, "--batch", batch, batch))
            for name, result in peers.items():
                lines.append((program, name, result, batch))
        memory = []
        for rows in (options.rows // 10, options.large):
            path = os.path.join(work, "memory.csv")
            make_rows("girder1", rows, path, seed=2)
            _, kib = timed([os.path.join(options.build, "girder1"), "--batch"],
                           path, "/dev/null")
            memory.append((rows, kib))
            os.remove(path)
    finally:
        shutil.rmtree(work)

    if options.markdown:
        print("| program | run | rows per second | time / batch's | peak memory |")
        print("|---|---|---:|---:|---:|")
    else:
        print("%-8s %-17s %15s %14s %12s" % ("program", "run", "rows/s",
                                              "time/batch", "peak KiB"))
    for program, name, (seconds, kib), (batch_seconds, _) in lines:
        rate = options.rows / seconds
        ratio = seconds / batch_seconds
        if options.markdown:
            print("| %s | %s | %s | %.2f | %.1f MiB |" % (
                program, "`%s`" % name, format(int(rate), ","), ratio,
                kib / 1024))
        else:
            print("%-8s %-17s %15s %14.2f %12d" % (program, name,
                                                   format(int(rate), ","),
                                                   ratio, kib))
    print()
    print("Peak memory of girder1 --batch: " + ", ".join(
        "%.1f MiB on %s rows" % (kib / 1024, format(rows, ","))
        for rows, kib in memory) + ".")
    return 0


if __name__ == "__main__":
    sys.exit(main())
