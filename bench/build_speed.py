#!/usr/bin/env python3
"""How long a clean build takes, and what it costs.

Configures the source tree with the default preset into a new directory
and builds everything there, twice: without the page (the programs, their
tests, the fuzz replays, the benchmarks and the manual) and with it
(the page's own WebAssembly build beside them, where emcmake is found).
For each it prints the wall time of the build (the configure before it
not counted; the page's own configure, run by the build, is), its
processor time (user and
system, of every compiler and linker it ran), the instructions those ran
(counted by perf, where it is installed: unlike seconds they do not
change with the machine's load) and the size of the build tree; then the
build's goals (at most 25 s wall and 150 s of processor time on 15 cores,
the page included; without emcmake they are judged on the build without
it, and the table says so).
With --parts it builds once more with every compile and link counted on
its own, and prints the costliest.

Only builds of one run on one machine compare; a machine that other work
shares gives longer wall times and somewhat more processor time, but the
same instructions.

With --markdown the tables are printed in Markdown; with --readme FILE
they are written into FILE between the lines "<!-- build_speed begin -->"
and "<!-- build_speed end -->". It is a benchmark, not a test: CI does not
run it.

    bench/build_speed.py [--source .] [--parts] [--markdown]
                         [--readme README.md]
"""

import argparse
import glob
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

from readme_section import write_section

WALL_GOAL = 25.0  # seconds, on 15 cores, the page included
CPU_GOAL = 150.0  # seconds of processor time

# Run for each compile and link by --parts: its instructions and output.
COUNTER = r"""#!/bin/sh
out=; prev=
for a in "$@"; do [ "$prev" = -o ] && out=$a; prev=$a; done
log=$(mktemp "$COUNTS/c.XXXXXX")
perf stat -x, -e instructions:u -o "$log.perf" "$@"; status=$?
echo "$(grep instructions "$log.perf" | cut -d, -f1) $out" > "$log"
rm -f "$log.perf"
exit $status
"""


def tree_bytes(path):
    total = 0
    for root, _, files in os.walk(path):
        for name in files:
            file = os.path.join(root, name)
            if not os.path.islink(file):
                total += os.path.getsize(file)
    return total


def children_seconds():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def clean_build(source, binary, page, extra=(), perf=False):
    """Configures and builds in `binary`; returns wall and processor
    seconds of the build, its instructions (or None) and the tree's size."""
    subprocess.run(["cmake", "--preset", "default", "-S", source, "-B", binary,
                    "-DBEAMCALC_PAGE=" + ("ON" if page else "OFF"), *extra],
                   check=True, stdout=subprocess.DEVNULL)
    build = ["cmake", "--build", binary]
    counts = os.path.join(binary, "instructions.txt")
    if perf:
        build = ["perf", "stat", "-x,", "-e", "instructions:u", "-o", counts,
                 *build]
    cpu = children_seconds()
    start = time.monotonic()
    subprocess.run(build, check=True, stdout=subprocess.DEVNULL)
    wall = time.monotonic() - start
    cpu = children_seconds() - cpu
    instructions = None
    if perf:
        with open(counts) as f:
            for line in f:
                count = line.split(",")[0]
                if "instructions" in line and count.isdigit():
                    instructions = int(count)
    return wall, cpu, instructions, tree_bytes(binary)


def parts(source, scratch, top=12):
    """The costliest compiles and links, each counted alone."""
    counts = os.path.join(scratch, "counts")
    os.makedirs(counts)
    counter = os.path.join(scratch, "count.sh")
    with open(counter, "w") as f:
        f.write(COUNTER)
    os.chmod(counter, 0o755)
    os.environ["COUNTS"] = counts
    binary = os.path.join(scratch, "parts")
    clean_build(source, binary, False,
                ["-DCMAKE_CXX_COMPILER_LAUNCHER=" + counter,
                 "-DCMAKE_CXX_LINKER_LAUNCHER=" + counter])
    runs = []
    for log in glob.glob(os.path.join(counts, "c.*")):
        with open(log) as f:
            count, _, output = f.read().strip().partition(" ")
        if count.isdigit():
            runs.append((int(count), output))
    runs.sort(reverse=True)
    return sum(c for c, _ in runs), len(runs), runs[:top]


def billions(count):
    return "%.0f" % (count / 1e9) if count is not None else "-"


def tables(results, costliest, markdown):
    lines = []
    rows = [("build", "wall s", "processor s", "instructions (10^9)",
             "build tree MB")]
    for name, (wall, cpu, instructions, size) in results:
        rows.append((name, "%.1f" % wall, "%.0f" % cpu,
                     billions(instructions), "%.0f" % (size / 1e6)))
    lines += layout(rows, markdown)
    lines.append("")
    goals = [("goal", "measured", "bound", "")]
    last_wall, last_cpu = results[-1][1][0], results[-1][1][1]
    for name, value, bound in (("wall", last_wall, WALL_GOAL),
                               ("processor", last_cpu, CPU_GOAL)):
        goals.append(("%s s (%s)" % (name, results[-1][0]), "%.1f" % value,
                      "at most %.0f" % bound,
                      "met" if value <= bound else "not met"))
    lines += layout(goals, markdown)
    if costliest:
        total, count, top = costliest
        lines.append("")
        lines.append("%s compiles and links, %s billion instructions; the "
                     "costliest:" % (count, billions(total)))
        lines.append("")
        rows = [("instructions (10^9)", "output")]
        rows += [("%.1f" % (c / 1e9), "`%s`" % o if markdown else o)
                 for c, o in top]
        lines += layout(rows, markdown)
    lines.append("")
    lines.append("%d processors." % os.cpu_count())
    return "\n".join(lines)


def layout(rows, markdown):
    def numeric(i):
        try:
            return all(float(r[i]) is not None for r in rows[1:])
        except ValueError:
            return False

    if markdown:
        out = ["| " + " | ".join(rows[0]) + " |",
               "|" + "|".join("---:" if numeric(i) else "---"
                              for i in range(len(rows[0]))) + "|"]
        out += ["| " + " | ".join(r) + " |" for r in rows[1:]]
        return out
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    return ["  ".join(c.ljust(w) if i == 0 else c.rjust(w)
                      for i, (c, w) in enumerate(zip(r, widths))).rstrip()
            for r in rows]



def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", default=".")
    parser.add_argument("--parts", action="store_true")
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--readme")
    options = parser.parse_args()
    source = os.path.abspath(options.source)
    perf = shutil.which("perf") is not None and subprocess.run(
        ["perf", "stat", "-e", "instructions:u", "true"],
        capture_output=True).returncode == 0
    if options.parts and not perf:
        sys.exit("--parts needs perf")
    with tempfile.TemporaryDirectory() as scratch:
        results = [("programs and tests",
                    clean_build(source, os.path.join(scratch, "plain"), False,
                                perf=perf))]
        if shutil.which("emcmake"):
            results.append(("with the page",
                            clean_build(source, os.path.join(scratch, "page"),
                                        True, perf=perf)))
        costliest = parts(source, scratch) if options.parts else None
    print(tables(results, costliest, options.markdown))
    if options.readme:
        write_section(options.readme, "build_speed",
                      tables(results, costliest, True))


if __name__ == "__main__":
    main()
