#!/usr/bin/env python3
"""What the general solution of each case's beam costs, in instructions.

For every case (or those named), this runs bench/solution_cost under
valgrind's callgrind tool twice for each kind of work, repeating it FEW and
then FEW + MANY times, and prints the difference of the two counts over
MANY: the instructions of one repetition, without the start of the process
or the making of the first beam. The kinds (told at the top of
solution_cost.cpp):

  solve  Solution::solve of the case's example beam, the beam kept;
  row    a batch row once its inputs are read: the case's dialogue
         answered, its formulas, its report into a list, and the solution
         of the beam it gives.

With --scale it counts instead the solve of beams of 1, 10, 100 and 1000
equal spans under 10, 100, 1000 and 10000 loads (solution_cost SPANS LOADS
N), and prints the instructions of one solve and their share of each
span and load, which stays about the same as the beam grows: the cost is
linear in both.

Instruction counts are stable from run to run on a shared machine; wall
time is not, so it is not measured. It is a benchmark, not a test: CI does
not run it.

    bench/solution_cost.py [--build build/default] [--many 200] [girderN...]
    bench/solution_cost.py [--build build/default] --scale
"""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
COLLECTED = re.compile(r"^==\d+== Collected : (\d+)$", re.MULTILINE)
KINDS = ("solve", "row")
FEW = 1


SPANS = (1, 10, 100, 1000)
LOADS = (10, 100, 1000, 10000)


def instructions(program, first, second, times, work):
    """Instructions of one run of the program under callgrind."""
    log = work / "callgrind.log"
    status = subprocess.run(
        ["valgrind", "--tool=callgrind", f"--log-file={log}",
         "--callgrind-out-file=/dev/null", str(program), str(first),
         str(second), str(times)], stdout=subprocess.DEVNULL).returncode
    if status != 0:
        sys.exit(f"{program.name} {first} {second} {times} exited with "
                 f"status {status} under valgrind")
    match = COLLECTED.search(log.read_text())
    if not match:
        sys.exit(f"no instruction count in callgrind's log for {first}")
    return int(match.group(1))


def one_repetition(program, first, second, many, work):
    """Instructions of one repetition, without the process around it."""
    few = instructions(program, first, second, FEW, work)
    more = instructions(program, first, second, FEW + many, work)
    return (more - few) / many


def scale_table(program, work):
    """The solve of many spans and loads, and its share of each."""
    print(f"{'spans':>6}{'loads':>7}{'instructions':>14}{'per span+load':>15}")
    for spans in SPANS:
        for loads in LOADS:
            # Enough repetitions to tell apart, few enough for callgrind.
            many = max(2, 20000 // (spans + loads))
            cost = one_repetition(program, spans, loads, many, work)
            print(f"{spans:>6}{loads:>7}{cost:>14,.0f}"
                  f"{cost / (spans + loads):>15,.0f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(SOURCE / "build" / "default"),
                        help="build directory holding bench/solution_cost")
    parser.add_argument("--many", type=int, default=200,
                        help="repetitions told apart (default 200)")
    parser.add_argument("--scale", action="store_true",
                        help="count beams of many spans and loads instead")
    parser.add_argument("cases", nargs="*",
                        default=[f"girder{n}" for n in range(1, 34)],
                        help="the cases (default every one)")
    options = parser.parse_args()

    if shutil.which("valgrind") is None:
        sys.exit("valgrind is not installed (Debian: apt-get install valgrind)")
    program = Path(options.build) / "bench" / "solution_cost"
    if not program.is_file():
        sys.exit(f"{program} is not built")

    with tempfile.TemporaryDirectory() as name:
        work = Path(name)
        if options.scale:
            scale_table(program, work)
            return 0
        print(f"{'case':<10}" + "".join(f"{kind:>10}" for kind in KINDS))
        for case in options.cases:
            costs = [one_repetition(program, case, kind, options.many, work)
                     for kind in KINDS]
            print(f"{case:<10}" + "".join(f"{cost:>10,.0f}" for cost in costs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
