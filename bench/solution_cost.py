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
    bench/solution_cost.py [--build build/default] --envelope [--markdown]

With --envelope it counts the envelope of every strength combination of
beams of 1 to 50 equal spans under every load type, the live load placed
span by span (solution_cost envelope SPANS N), against one solve of the
same beam with every load in place (solution_cost typed SPANS N), and
prints the envelope's cost over that of one solve for each span.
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


ENVELOPE_SPANS = (1, 2, 5, 10, 20, 50)


def envelope_table(program, work, markdown):
    """The envelope of every strength combination, the live load placed
    span by span, against one solve of the same beam."""
    rows = []
    for spans in ENVELOPE_SPANS:
        many = max(2, 200 // spans)
        envelope = one_repetition(program, "envelope", spans, many, work)
        solve = one_repetition(program, "typed", spans, many, work)
        rows.append((spans, envelope, solve, envelope / (solve * spans)))
    if markdown:
        print("| spans | envelope | one solve | envelope / (solve x spans) |")
        print("|---:|---:|---:|---:|")
        for spans, envelope, solve, ratio in rows:
            print(f"| {spans} | {envelope:,.0f} | {solve:,.0f} | {ratio:.1f} |")
        return
    print(f"{'spans':>6}{'envelope':>14}{'one solve':>12}{'per span':>10}")
    for spans, envelope, solve, ratio in rows:
        print(f"{spans:>6}{envelope:>14,.0f}{solve:>12,.0f}{ratio:>10.1f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(SOURCE / "build" / "default"),
                        help="build directory holding bench/solution_cost")
    parser.add_argument("--many", type=int, default=200,
                        help="repetitions told apart (default 200)")
    parser.add_argument("--scale", action="store_true",
                        help="count beams of many spans and loads instead")
    parser.add_argument("--envelope", action="store_true",
                        help="count the envelope of the strength "
                        "combinations of beams of 1 to 50 spans instead")
    parser.add_argument("--markdown", action="store_true",
                        help="print the --envelope table as Markdown")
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
        if options.envelope:
            envelope_table(program, work, options.markdown)
            return 0
        print(f"{'case':<10}" + "".join(f"{kind:>10}" for kind in KINDS))
        for case in options.cases:
            costs = [one_repetition(program, case, kind, options.many, work)
                     for kind in KINDS]
            print(f"{case:<10}" + "".join(f"{cost:>10,.0f}" for cost in costs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
