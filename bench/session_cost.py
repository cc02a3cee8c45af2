#!/usr/bin/env python3
"""What a scripted session of each program costs, next to `cat`.

For every program built in the build directory that has a worked example
session (tests/sessions/PROGRAM/example.in), this runs the program once on
those answers with its output going to a file, and `cat` of that transcript
with its output going to a file too, both under valgrind's callgrind tool,
and prints a table: the instructions each executed (from the start of the
process, loader included), their ratio, and the peak resident memory of a
plain run of the program. Instruction counts are stable from run to run on
a shared machine; wall time is not, so it is not measured.

It also counts the one-shot run of the same program with the same inputs
on the command line (tests/sessions/PROGRAM/example.args): it prints the
case's results and the general solution of its beam, and may cost at
most ONESHOT times the interactive session.

A session may cost at most LIMIT times what `cat` costs for the same bytes;
the script exits with status 1 when a program is over either limit. It is
a benchmark, not a test: CI does not run it.

With --markdown the table is printed as the Markdown table of the README's
"Speed" section, line for line, to be pasted over the one there.

    bench/session_cost.py [--build build/default] [--limit 2]
                          [--oneshot 1.5] [--markdown]
"""

import argparse
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
COLLECTED = re.compile(r"^==\d+== Collected : (\d+)$", re.MULTILINE)


def instructions(command, stdin_path, stdout_path, work):
    """Instructions `command` executes under callgrind, loader included."""
    log = work / "callgrind.log"
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        status = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--log-file={log}",
             f"--callgrind-out-file={work / 'callgrind.out'}", *command],
            stdin=stdin, stdout=stdout).returncode
    if status != 0:
        sys.exit(f"{command[0]} exited with status {status} under valgrind")
    match = COLLECTED.search(log.read_text())
    if not match:
        sys.exit(f"no instruction count in callgrind's log for {command[0]}")
    return int(match.group(1))


def peak_memory_kib(program, answers, transcript):
    """Peak resident memory of a plain run, in KiB.

    The kernel's high-water mark of a child counts the memory of the process
    that started it, before the exec, so it is read from /proc instead: the
    program gets every answer but the last, and once it has written the
    whole transcript it is waiting at the last question, where its VmHWM
    is the peak of the session (after that answer it only ends).
    """
    lines = answers.read_bytes().splitlines(keepends=True)
    expected = transcript.read_bytes()
    child = subprocess.Popen([program], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE)
    child.stdin.write(b"".join(lines[:-1]))
    child.stdin.flush()
    received = b""
    deadline = time.monotonic() + 10
    while len(received) < len(expected):
        ready, _, _ = select.select([child.stdout], [], [], 0.5)
        if ready:
            chunk = os.read(child.stdout.fileno(), 65536)
            if not chunk:
                break
            received += chunk
        if time.monotonic() > deadline:
            break
    if received != expected:
        child.kill()
        sys.exit(f"{program} did not stop at its last question with the "
                 "transcript of the measured run")
    status = Path(f"/proc/{child.pid}/status").read_text()
    peak = int(re.search(r"^VmHWM:\s+(\d+) kB$", status, re.M).group(1))
    child.stdin.write(lines[-1])
    child.stdin.close()
    child.stdout.read()
    if child.wait() != 0:
        sys.exit(f"{program} exited with status {child.returncode}")
    return peak


HEADINGS = ("program", "instructions", "cat's instructions", "ratio",
            "one-shot", "one-shot ratio", "peak memory", "transcript")


def example_arguments(answers):
    """The NAME=VALUE arguments of the session's inputs, beside its answers."""
    return answers.with_suffix(".args").read_text().split()


def print_table(rows, markdown):
    """The table in the README's Markdown form, or in aligned columns."""
    cells = [(f"`{name}`" if markdown else name, f"{own:,}", f"{copied:,}",
              f"{ratio:.2f}", f"{oneshot:,}", f"{oneshot / own:.2f}",
              f"{memory:,} KiB", f"{size:,} bytes")
             for name, own, copied, ratio, oneshot, memory, size in rows]
    if markdown:
        print("| " + " | ".join(HEADINGS) + " |")
        print("|---" + "|---:" * (len(HEADINGS) - 1) + "|")
        for row in cells:
            print("| " + " | ".join(row) + " |")
        return
    widths = [max(len(text) for text in column)
              for column in zip(HEADINGS, *cells)]
    for row in (HEADINGS, *cells):
        print("  ".join([row[0].ljust(widths[0])] +
                        [text.rjust(width)
                         for text, width in zip(row[1:], widths[1:])]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(SOURCE / "build" / "default"),
                        help="build directory holding the programs")
    parser.add_argument("--limit", type=float, default=2.0,
                        help="highest ratio accepted (default 2)")
    parser.add_argument("--oneshot", type=float, default=1.5,
                        help="highest one-shot to session ratio (default 1.5)")
    parser.add_argument("--markdown", action="store_true",
                        help="print the table as the README's Markdown table")
    options = parser.parse_args()

    if shutil.which("valgrind") is None:
        sys.exit("valgrind is not installed (Debian: apt-get install valgrind)")
    cat = shutil.which("cat")
    build = Path(options.build)

    rows = []
    for n in range(1, 34):
        program = build / f"girder{n}"
        answers = SOURCE / "tests" / "sessions" / f"girder{n}" / "example.in"
        if not (program.is_file() and answers.is_file()):
            continue
        with tempfile.TemporaryDirectory() as name:
            work = Path(name)
            transcript = work / "transcript.txt"
            own = instructions([str(program)], answers, transcript, work)
            copied = instructions([cat, str(transcript)], os.devnull,
                                  work / "copy.txt", work)
            size = transcript.stat().st_size
            oneshot = instructions(
                [str(program), *example_arguments(answers)], os.devnull,
                work / "oneshot.txt", work)
            memory = peak_memory_kib(str(program), answers, transcript)
        rows.append((program.name, own, copied, own / copied, oneshot,
                     memory, size))

    if not rows:
        sys.exit(f"no program with an example session in {build}")

    print_table(rows, options.markdown)

    over = [row[0] for row in rows if row[3] > options.limit]
    if over:
        print(f"over the limit of {options.limit:g}: {', '.join(over)}",
              file=sys.stderr)
    heavy = [row[0] for row in rows if row[4] / row[1] > options.oneshot]
    if heavy:
        print(f"one-shot over {options.oneshot:g} times the session: "
              f"{', '.join(heavy)}", file=sys.stderr)
    return 1 if over or heavy else 0


if __name__ == "__main__":
    sys.exit(main())
