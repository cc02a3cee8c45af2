#!/usr/bin/python3
"""`girder beam` next to sympy's Beam: the same answers, and how much faster.

It makes a fixed set of beams: a simple beam with point loads and a
partial uniform load, a propped cantilever with a partial load, a
fixed-fixed beam under a triangular load, three equal continuous spans
under a uniform load, a simple beam with an applied moment at mid-span, an
overhanging beam, and RANDOM multi-span beams (fixed seed: 2 to 5 spans,
overhangs and fixed ends at random, 5 to 20 point loads, applied moments,
uniform and linearly varying partial loads). Every number is a short
decimal, given as the same text to both: exact rationals in sympy, the
nearest double in girder.

Each beam is solved by sympy.physics.continuum_mechanics.beam.Beam, in
exact arithmetic: its reactions and its shear, bending moment, slope and
deflection functions. Their values at the beam's points, and their largest
and smallest values (at the ends of every stretch between breaks and where
the derivative vanishes inside one: sympy's own max_bmoment and
max_deflection do not answer for beams of several spans), are held against
what `girder beam --batch` writes for the same beam: reactions (force and
the moment in the beam there), shear, moment, slope and deflection at
each point, and the largest and smallest shear, moment and deflection,
each within TOLERANCE of the largest size of its kind on that beam. Every
mismatch is printed with the beam, the quantity and both values, and the
script exits with status 1.

Then it times both in the same run. Sympy solves each beam once, and
only its Beam's work counts: the loads applied, solve_for_reaction_loads,
and its shear_force, bending_moment, slope and deflection; reading the
values off them, as this script does, costs about as much again and is
not counted. Girder solves each beam in a batch
of COPIES copies of it, and the whole set repeated to COPIES beams in one
batch, best of RUNS; the time of a batch of one beam, mostly the start of
the process, is taken off. It prints each beam's times and their ratio,
sympy's over girder's. Ratios from the same run are what counts; times
differ from machine to machine.

Most of a batch line's time is the reading and writing of its JSON, not
the solution. With --instructions it also counts, under valgrind's
callgrind tool, the instructions of one line of a batch of COUNTED copies
of each beam (a batch of one taken off) and those spent in the solution
alone (Solution::solve and Solution::at, the values at the points), and
prints sympy's time over the share of girder's time that the solution's
instructions make: an estimate, as instructions are not time.

Sympy's conventions, as its Beam applies them: a load is upward positive
(apply_load(-P, a, -1) is P downward), a moment load apply_load(M, a, -2)
is clockwise positive, the reactions come out upward positive, its shear
and bending moment have the opposite signs of girder's (the sum of the
forces left of x, upward; sagging) and its deflection is upward positive.
It is given x in ft, forces in kips and EI in kip-ft^2 (E psi times I
in^4 over 144,000), so that its deflection is in ft (times 12 for inches).

It needs Debian's python3-sympy (1.11) of /usr/bin/python3, hence the
first line. With --markdown the table is printed as a Markdown table for
the README. It is a benchmark, not a test: CI does not run it.

    bench/beam_vs_sympy.py [--build build/default] [--copies 10000]
                           [--runs 3] [--random 6] [--instructions]
                           [--counted 100] [--markdown]
"""

import argparse
import json
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from sympy import Poly, Rational, Symbol, SingularityFunction
from sympy.physics.continuum_mechanics.beam import Beam

SOURCE = Path(__file__).resolve().parent.parent
COLLECTED = re.compile(r"^==\d+== Collected : (\d+)$", re.MULTILINE)
# The solution proper: the solve and the values at the points.
SOLUTION = ("beamcalc::Solution::solve(*", "beamcalc::Solution::at(*")
TOLERANCE = 1e-9
# E psi times I in^4 is lb-in^2; over 1000 lb a kip and 144 in^2 a ft^2.
LB_IN2_PER_KIP_FT2 = 144000
IN_PER_FT = 12
STEEL = "29000000"


# A beam is data: every number the decimal text given to both solvers.
def point(x, force):
    return {"kind": "point", "x": x, "force": force}


def moment(x, value):
    return {"kind": "moment", "x": x, "moment": value}


def distributed(x1, x2, w1, w2=None):
    return {"kind": "distributed", "x1": x1, "x2": x2, "w1": w1,
            "w2": w1 if w2 is None else w2}


def beam(name, length, supports, loads, I, points, E=STEEL):
    return {"name": name, "length": length,
            "supports": [{"kind": kind, "x": x} for kind, x in supports],
            "loads": loads, "E": E, "I": I, "points": points}


def fixed_beams():
    """The beams of the textbook tables, in their classic loadings."""
    return [
        beam("simple, 3 P and a partial w", "30",
             [("pin", "0"), ("roller", "30")],
             [point("6", "8"), point("15", "12"), point("24", "5"),
              distributed("10", "22", "1.2")],
             "1200", ["6", "11", "15", "27"]),
        beam("propped cantilever, partial w", "24",
             [("fixed", "0"), ("roller", "24")],
             [distributed("6", "18", "2.5")], "800", ["4", "12", "20"]),
        beam("fixed-fixed, triangular w", "20",
             [("fixed", "0"), ("fixed", "20")],
             [distributed("0", "20", "0", "3")], "1000", ["5", "10", "15"]),
        beam("3 equal spans, uniform w", "60",
             [("pin", "0"), ("pin", "20"), ("pin", "40"), ("pin", "60")],
             [distributed("0", "60", "1.5")], "900", ["8", "20", "30"]),
        beam("simple, M at mid-span", "20",
             [("pin", "0"), ("roller", "20")],
             [moment("10", "40")], "500", ["5", "10", "15"]),
        beam("overhanging, w and P at the tip", "30",
             [("pin", "0"), ("roller", "22")],
             [distributed("0", "30", "1"), point("30", "6")], "1500",
             ["11", "22", "26"]),
    ]


def tenths(n):
    return f"{n / 10:.1f}"


def quarters(n):
    return repr(n / 4)  # a quarter is exact in binary and in decimal


def random_beam(generator, number):
    """Spans of 4 to 30 ft, overhangs of 2 to 8 ft, loads on a grid of a
    quarter of a foot, X on one of an eighth so that most fall between."""
    spans = generator.randint(2, 5)
    left = generator.randint(8, 32) if generator.random() < 0.3 else 0
    right = generator.randint(8, 32) if generator.random() < 0.3 else 0
    places = [left]
    for _ in range(spans):
        places.append(places[-1] + generator.randint(16, 120))
    length = places[-1] + right
    kinds = ["pin"] * len(places)
    if left == 0 and generator.random() < 0.4:
        kinds[0] = "fixed"
    if right == 0 and generator.random() < 0.4:
        kinds[-1] = "fixed"
    loads = []
    for _ in range(generator.randint(5, 20)):
        kind = generator.choice(("point", "point", "moment", "uniform",
                                 "linear"))
        a, b = sorted(generator.sample(range(length + 1), 2))
        if kind == "point":
            loads.append(point(quarters(a), tenths(generator.randint(1, 200))))
        elif kind == "moment":
            loads.append(moment(quarters(a),
                                tenths(generator.randint(-300, 300))))
        elif kind == "uniform":
            loads.append(distributed(quarters(a), quarters(b),
                                     tenths(generator.randint(1, 50))))
        else:
            loads.append(distributed(quarters(a), quarters(b),
                                     tenths(generator.randint(0, 50)),
                                     tenths(generator.randint(0, 50))))
    xs = sorted(generator.sample(range(1, 2 * length), 4))
    return beam(f"random {number}: {spans} spans, {len(loads)} loads",
                quarters(length),
                [(k, quarters(x)) for k, x in zip(kinds, places)], loads,
                str(generator.randint(100, 5000)),
                [repr(x / 8) for x in xs])


def json_line(b):
    """The beam object that `girder beam --batch` reads, on one line."""
    number = float  # the nearest double to the decimal text
    loads = []
    for load in b["loads"]:
        loads.append({key: value if key == "kind" else number(value)
                      for key, value in load.items()})
    return json.dumps({
        "length": number(b["length"]),
        "supports": [{"kind": s["kind"], "x": number(s["x"])}
                     for s in b["supports"]],
        "loads": loads, "E": number(b["E"]), "I": number(b["I"]),
        "points": [{"name": "X", "x": number(x)} for x in b["points"]],
    }, separators=(",", ":"))


# Sympy's side.
def breaks_of(b):
    places = {Rational(0), Rational(b["length"])}
    places.update(Rational(s["x"]) for s in b["supports"])
    for load in b["loads"]:
        for key in ("x", "x1", "x2"):
            if key in load:
                places.add(Rational(load[key]))
    return sorted(places)


def stretches(function, x, breaks):
    """The polynomial of a sympy function of singularity functions on each
    stretch between breaks, with its ends: <x - a>^n is (x - a)^n once a
    is behind the stretch, and nothing before it or for n < 0."""
    singular = function.atoms(SingularityFunction)
    pieces = []
    for low, high in zip(breaks, breaks[1:]):
        mapping = {s: ((s.args[0] - s.args[1]) ** s.args[2]
                       if s.args[1] <= low and s.args[2] >= 0 else 0)
                   for s in singular}
        pieces.append((low, high, Poly(function.xreplace(mapping), x)))
    return pieces


def value_at(pieces, where, sign):
    """The value just right of `where`, just left of it at the right end."""
    for low, high, polynomial in pieces:
        if low <= where < high:
            return sign * polynomial.eval(where)
    return sign * pieces[-1][2].eval(where)


def largest_and_smallest(pieces, sign):
    values = []
    for low, high, polynomial in pieces:
        values += [polynomial.eval(low), polynomial.eval(high)]
        derivative = polynomial.diff()
        if derivative.is_zero:
            continue
        for root in derivative.real_roots():
            at = root.evalf(40)
            if low < at < high:
                values.append(polynomial.eval(at))
    values = [sign * v for v in values]
    return max(values), min(values)


def solved_by_sympy(b):
    """Sympy's Beam of b, solved, and its shear, moment, slope and
    deflection functions of x: all that is timed of sympy."""
    length = Rational(b["length"])
    EI = Rational(b["E"]) * Rational(b["I"]) / LB_IN2_PER_KIP_FT2
    s = Beam(length, EI, 1)
    unknowns, deflections, slopes = [], [], []
    for i, support in enumerate(b["supports"]):
        a = Rational(support["x"])
        force = Symbol(f"R_{i}")
        s.apply_load(force, a, -1)
        unknowns.append(force)
        deflections.append((a, 0))
        if support["kind"] == "fixed":
            couple = Symbol(f"C_{i}")
            s.apply_load(couple, a, -2)
            unknowns.append(couple)
            slopes.append((a, 0))
    for load in b["loads"]:
        if load["kind"] == "point":
            s.apply_load(-Rational(load["force"]), Rational(load["x"]), -1)
        elif load["kind"] == "moment":
            s.apply_load(Rational(load["moment"]), Rational(load["x"]), -2)
        else:
            x1, x2 = Rational(load["x1"]), Rational(load["x2"])
            w1, w2 = Rational(load["w1"]), Rational(load["w2"])
            rise = (w2 - w1) / (x2 - x1)
            # Started at x1 and ended at x2 by the opposite load from there.
            s.apply_load(-w1, x1, 0)
            if rise != 0:
                s.apply_load(-rise, x1, 1)
            if x2 < length:
                s.apply_load(w2, x2, 0)
                if rise != 0:
                    s.apply_load(rise, x2, 1)
    s.bc_deflection = deflections
    s.bc_slope = slopes
    s.solve_for_reaction_loads(*unknowns)
    return s, {"shear": s.shear_force(), "moment": s.bending_moment(),
               "slope": s.slope(), "deflection": s.deflection()}


def read_off(b, s, functions):
    """Reactions, values at the points and extremes of sympy's solution,
    exact but for the extremes inside a stretch (to 40 digits), in
    girder's signs and units."""
    x = s.variable
    breaks = breaks_of(b)
    signs = {"shear": -1, "moment": -1, "slope": -1,
             "deflection": -IN_PER_FT}
    functions = {name: (stretches(function, x, breaks), signs[name])
                 for name, function in functions.items()}
    result = {"reactions": [], "at": [], "extremes": {}}
    for name, (pieces, sign) in functions.items():
        result["extremes"][name] = largest_and_smallest(pieces, sign)
    for i, support in enumerate(b["supports"]):
        a = Rational(support["x"])
        result["reactions"].append(
            (a, s.reaction_loads[Symbol(f"R_{i}")],
             value_at(functions["moment"][0], a, -1)))
    for where in b["points"]:
        a = Rational(where)
        result["at"].append({name: value_at(pieces, a, sign)
                             for name, (pieces, sign) in functions.items()})
    return result


# Girder's side.
def run_batch(program, path, out):
    with open(out, "wb") as written:
        start = time.perf_counter()
        status = subprocess.run([str(program), "beam", f"--batch={path}"],
                                stdout=written).returncode
        seconds = time.perf_counter() - start
    if status != 0:
        sys.exit(f"girder beam --batch={path} exited with status {status}")
    return seconds


def batch_seconds(program, lines, copies, runs, work):
    """Seconds a beam, in a batch of `copies` of `lines`, without the start
    of the process (a batch of the first line alone)."""
    many = work / "many.jsonl"
    one = work / "one.jsonl"
    count = 0
    with open(many, "w") as f:
        while count < copies:
            for line in lines:
                f.write(line + "\n")
                count += 1
    one.write_text(lines[0] + "\n")
    out = work / "out.jsonl"
    best_many = min(run_batch(program, many, out) for _ in range(runs))
    with open(out) as f:
        written = sum(1 for _ in f)
    if written != count:
        sys.exit(f"girder beam wrote {written} lines for {count} beams")
    best_one = min(run_batch(program, one, out) for _ in range(runs))
    return (best_many - best_one) / (count - 1)


def instructions(program, path, work, only=()):
    """Instructions of a batch under callgrind, or of the functions `only`."""
    log = work / "callgrind.log"
    status = subprocess.run(
        ["valgrind", "--tool=callgrind", f"--log-file={log}",
         "--callgrind-out-file=/dev/null",
         *[f"--toggle-collect={name}" for name in only],
         str(program), "beam", f"--batch={path}"],
        stdout=subprocess.DEVNULL).returncode
    if status != 0:
        sys.exit(f"girder beam --batch={path} exited with status {status} "
                 "under valgrind")
    match = COLLECTED.search(log.read_text())
    if not match:
        sys.exit("no instruction count in callgrind's log")
    return int(match.group(1))


def line_instructions(program, line, counted, work):
    """Instructions of a batch line and of the solution in it."""
    many = work / "counted.jsonl"
    one = work / "one.jsonl"
    many.write_text((line + "\n") * (counted + 1))
    one.write_text(line + "\n")
    whole = (instructions(program, many, work) -
             instructions(program, one, work)) / counted
    solution = instructions(program, many, work, SOLUTION) / (counted + 1)
    return whole, solution


def girder_results(program, lines, work):
    path = work / "set.jsonl"
    path.write_text("".join(line + "\n" for line in lines))
    done = subprocess.run([str(program), "beam", f"--batch={path}"],
                          capture_output=True, text=True)
    results = [json.loads(line) for line in done.stdout.splitlines()]
    if done.returncode != 0 or len(results) != len(lines):
        sys.exit(f"girder beam --batch failed: {done.stderr.strip()}")
    return [r.get("beam") for r in results]


# The comparison.
def compared(b, girder, sympy):
    """The mismatches of one beam, as lines to print, and the largest
    difference next to the size of its kind."""
    if girder is None:
        return [f"{b['name']}: girder gives no solution"], float("inf")
    extremes = sympy["extremes"]
    size = {name: max(abs(float(v)) for v in extremes[name])
            for name in extremes}
    size["force"] = size["shear"]
    problems = []
    worst = 0.0

    def check(quantity, kind, theirs, ours):
        nonlocal worst
        share = abs(theirs - float(ours)) / max(size[kind], 1e-300)
        worst = max(worst, share)
        if not share <= TOLERANCE:  # nan too
            problems.append(f"{b['name']}: {quantity}: girder {theirs!r}, "
                            f"sympy {float(ours)!r}")

    reactions = {r["x"]: r for r in girder["reactions"]}
    for x, force, bending in sympy["reactions"]:
        r = reactions.get(float(x))
        if r is None:
            problems.append(f"{b['name']}: girder has no reaction at {x} ft")
            continue
        check(f"reaction at {x} ft", "force", r["force"], force)
        check(f"moment at the support at {x} ft", "moment", r["moment"],
              bending)
    if len(girder["at"]) != len(b["points"]):
        problems.append(f"{b['name']}: girder gives {len(girder['at'])} "
                        f"points for {len(b['points'])}")
    for where, theirs, ours in zip(b["points"], girder["at"], sympy["at"]):
        for name in ("shear", "moment", "slope", "deflection"):
            check(f"{name} at X = {where} ft", name, theirs[name], ours[name])
    for name in ("shear", "moment", "deflection"):
        largest, smallest = extremes[name]
        theirs = girder["extremes"][name]
        check(f"largest {name}", name, theirs["max"]["value"], largest)
        check(f"smallest {name}", name, theirs["min"]["value"], smallest)
    g = girder["extremes"]["moment"]
    check("largest |moment|", "moment",
          max(abs(g["max"]["value"]), abs(g["min"]["value"])),
          max(abs(v) for v in extremes["moment"]))
    return problems, worst


def spans_and_loads(b):
    return len(b["supports"]) - 1, len(b["loads"])


def seconds_text(seconds):
    if seconds >= 1:
        return f"{seconds:.2f} s"
    if seconds >= 1e-3:
        return f"{seconds * 1e3:.1f} ms"
    return f"{seconds * 1e6:.1f} µs"


def print_table(rows, markdown):
    """rows: name, spans, loads, sympy's and girder's seconds, and with
    --instructions a line's instructions and the solution's."""
    counted = len(rows[0]) > 5
    heads = ["beam", "spans", "loads", "sympy", "girder batch",
             "sympy / girder"]
    if counted:
        heads += ["instructions a line", "in the solution",
                  "sympy / solution (est.)"]
    cells = []
    for name, spans, loads, ours, theirs, *count in rows:
        line = [name, str(spans), str(loads), seconds_text(ours),
                seconds_text(theirs), f"{ours / theirs:,.0f}"]
        if count:
            whole, solution = count
            line += [f"{whole:,.0f}", f"{solution:,.0f}",
                     f"{ours / (theirs * solution / whole):,.0f}"]
        cells.append(line)
    if markdown:
        print("| " + " | ".join(heads) + " |")
        print("|---" + "|---:" * (len(heads) - 1) + "|")
        for line in cells:
            print("| " + " | ".join(line) + " |")
        return
    widths = [max(len(line[i]) for line in cells + [heads])
              for i in range(len(heads))]
    for line in [heads] + cells:
        print(line[0].ljust(widths[0]) + "".join(
            "  " + cell.rjust(width)
            for cell, width in zip(line[1:], widths[1:])))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(SOURCE / "build" / "default"),
                        help="build directory holding girder")
    parser.add_argument("--copies", type=int, default=10000,
                        help="beams in each timed batch (default 10000; a "
                        "few thousand at least for a time worth reading)")
    parser.add_argument("--runs", type=int, default=3,
                        help="runs of each batch, the best counting")
    parser.add_argument("--random", type=int, default=6,
                        help="random multi-span beams (default 6)")
    parser.add_argument("--seed", type=int, default=1,
                        help="of the random beams (default 1)")
    parser.add_argument("--instructions", action="store_true",
                        help="count a line's instructions and the "
                        "solution's under callgrind")
    parser.add_argument("--counted", type=int, default=100,
                        help="copies of a beam counted (default 100)")
    parser.add_argument("--markdown", action="store_true",
                        help="print the table as Markdown for the README")
    options = parser.parse_args()
    program = Path(options.build) / "girder"
    if not program.is_file():
        sys.exit(f"{program} is not built")
    if options.instructions and shutil.which("valgrind") is None:
        sys.exit("valgrind is not installed (apt-get install valgrind)")

    generator = random.Random(options.seed)
    beams = fixed_beams() + [random_beam(generator, n + 1)
                             for n in range(options.random)]
    lines = [json_line(b) for b in beams]
    rows, problems = [], []
    worst = 0.0
    sympy_total = 0.0
    with tempfile.TemporaryDirectory() as name:
        work = Path(name)
        girder = girder_results(program, lines, work)
        for b, line, theirs in zip(beams, lines, girder):
            start = time.perf_counter()
            solved = solved_by_sympy(b)
            sympy_seconds = time.perf_counter() - start
            ours = read_off(b, *solved)
            sympy_total += sympy_seconds
            mismatches, difference = compared(b, theirs, ours)
            problems += mismatches
            worst = max(worst, difference)
            row = [b["name"].split(":")[0], *spans_and_loads(b),
                   sympy_seconds,
                   batch_seconds(program, [line], options.copies,
                                 options.runs, work)]
            if options.instructions:
                row += line_instructions(program, line, options.counted,
                                         work)
            rows.append(row)
        total = ["all, in one batch", "", "", sympy_total / len(beams),
                 batch_seconds(program, lines, options.copies, options.runs,
                               work)]
        if options.instructions:
            whole = sum(row[5] for row in rows) / len(rows)
            solution = sum(row[6] for row in rows) / len(rows)
            total += [whole, solution]
        rows.append(total)

    print_table(rows, options.markdown)
    print()
    if problems:
        print(f"{len(problems)} mismatches (tolerance {TOLERANCE:g} of the "
              f"largest value of each kind on the beam):")
        for problem in problems:
            print("  " + problem)
        return 1
    print(f"Same answers on all {len(beams)} beams: reactions, values at "
          f"{sum(len(b['points']) for b in beams)} points, extremes, within "
          f"{TOLERANCE:g} of the largest value of each kind on the beam "
          f"(at most {worst:.1e} of it).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
