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

Instruction counts are stable from run to run on a shared machine; wall
time is not, so it is not measured. It is a benchmark, not a test: CI does
not run it.

    bench/solution_cost.py [--build build/default] [--many 200] [girderN...]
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


def instructions(program, case, kind, times, work):
    """Instructions of one run of the program under callgrind."""
    log = work / "callgrind.log"
    status = subprocess.run(
        ["valgrind", "--tool=callgrind", f"--log-file={log}",
         "--callgrind-out-file=/dev/null", str(program), case, kind,
         str(times)], stdout=subprocess.DEVNULL).returncode
    if status != 0:
        sys.exit(f"{program.name} {case} {kind} {times} exited with status "
                 f"{status} under valgrind")
    match = COLLECTED.search(log.read_text())
    if not match:
        sys.exit(f"no instruction count in callgrind's log for {case}")
    return int(match.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(SOURCE / "build" / "default"),
                        help="build directory holding bench/solution_cost")
    parser.add_argument("--many", type=int, default=200,
                        help="repetitions told apart (default 200)")
    parser.add_argument("cases", nargs="*",
                        default=[f"girder{n}" for n in range(1, 34)],
                        help="the cases (default every one)")
    options = parser.parse_args()

    if shutil.which("valgrind") is None:
        sys.exit("valgrind is not installed (Debian: apt-get install valgrind)")
    program = Path(options.build) / "bench" / "solution_cost"
    if not program.is_file():
        sys.exit(f"{program} is not built")

    print(f"{'case':<10}" + "".join(f"{kind:>10}" for kind in KINDS))
    with tempfile.TemporaryDirectory() as name:
        work = Path(name)
        for case in options.cases:
            costs = []
            for kind in KINDS:
                few = instructions(program, case, kind, FEW, work)
                many = instructions(program, case, kind, FEW + options.many,
                                    work)
                costs.append((many - few) / options.many)
            print(f"{case:<10}" + "".join(f"{cost:>10,.0f}" for cost in costs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
