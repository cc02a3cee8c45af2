#!/usr/bin/env python3
"""Checks the CSV batch of the beam programs, reading its output with
Python's csv and json modules.

  check_batch.py fixture BUILD_DIR FIXTURE_DIR
      girder8 on girder8.csv: every line of the input gives one line of the
      table, in order; the good lines' values equal the textbook formulas of
      a simple beam with a point load (an independent calculation); the
      lines that cannot be used carry the reasons that girder8.errors
      holds, which are also the messages on standard error; the lines
      whose beam has no general solution keep the case's results and say
      why in beam_error.
  check_batch.py oneshot BUILD_DIR SESSIONS_DIR
      every program on lines made from its example inputs: each line
      equals the one-shot JSON of the same inputs, digit for digit, its
      results and their conditions, the general solution's figures or why
      there are none, and each line that fails fails there too, for the
      same reason.
  check_batch.py edges BUILD_DIR
      a header alone, the header's errors, a file that ends inside a quoted
      field, --limit's pass column; the same table and messages, and the
      messages in the same places, for every number of threads.
"""
import csv
import io
import json
import math
import os
import subprocess
import sys

BEAM_COLUMNS = ["beam_M_max", "beam_M_max_x", "beam_M_min", "beam_M_min_x",
                "beam_V_max", "beam_D_max", "beam_D_max_x", "beam_ratio"]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(program, args, data=None):
    done = subprocess.run([program] + args, input=data, capture_output=True)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def table(text):
    return list(csv.reader(io.StringIO(text, newline="")))


def bare(name):
    """A column's name without its unit: "Mmax" of "Mmax[ft-kips]"."""
    return name.split("[", 1)[0]


def row_values(header, row):
    return dict(zip([bare(name) for name in header], row))


def close(value, expected, tolerance):
    return math.isclose(float(value), expected, rel_tol=tolerance,
                        abs_tol=tolerance * 1e-3)


def point_load_beam(L, P, a, X, E, I):
    """A simple beam of span L with P at a, by the textbook formulas: the
    values the case prints and the general solution's figures."""
    b = L - a
    stiffness = E * I / (1000.0 * 144.0)  # kip ft^2, from psi and in^4
    case = {
        "Mmax": P * a * b / L, "RL": P * b / L, "RR": P * a / L,
        "Mx": P * b * X / L, "Da": P * a * a * b * b / (3 * stiffness * L) * 12,
        "Dx": P * b * X / (6 * stiffness * L) * (L * L - b * b - X * X) * 12,
        "xDmax": math.sqrt(a * (a + 2 * b) / 3),
        "Dmax": P * a * b * (a + 2 * b) * math.sqrt(3 * a * (a + 2 * b))
                / (27 * stiffness * L) * 12,
    }
    # The largest deflection lies in the longer part, past the centre.
    far, near = (a, b) if a >= b else (b, a)
    at = math.sqrt(far * (far + 2 * near) / 3)
    d_max = P * a * b * (far + 2 * near) * math.sqrt(3 * far * (far + 2 * near)) \
        / (27 * stiffness * L) * 12
    beam = {"beam_M_max": P * a * b / L, "beam_M_max_x": a,
            "beam_M_min": 0.0, "beam_M_min_x": 0.0,
            # The left part's shear, and the right part's, where they are
            # not of zero length (a load on a support makes no shear).
            "beam_V_max": max([P * b / L if a > 0 else 0.0,
                               -P * a / L if b > 0 else 0.0], key=abs),
            "beam_D_max": d_max,
            "beam_D_max_x": 0.0 if d_max == 0 else at if a >= b else L - at,
            "beam_ratio": L * 12 / d_max if d_max > 0 else None}
    return case, beam


def check_fixture(build, fixture_dir):
    source = os.path.join(fixture_dir, "girder8.csv")
    status, out, err = run(os.path.join(build, "girder8"),
                           ["--batch=" + source])
    with open(os.path.join(fixture_dir, "girder8.errors")) as f:
        expected_errors = f.read()
    check(status == 1, "girder8 fixture: status %d, not 1" % status)
    check(err == expected_errors, "girder8 fixture: standard error\n" + err)
    reasons = {}
    for line in expected_errors.splitlines():
        number, reason = line[len("girder8: line "):].split(": ", 1)
        reasons[int(number)] = reason
    with open(source, newline="") as f:
        records = list(csv.reader(f))
    # The line each record starts on, counting the line ends inside quotes.
    starts, line = [], 1
    for record in records:
        starts.append(line)
        line += 1 + sum(field.count("\n") for field in record)
    rows = table(out)
    header = rows[0]
    inputs = ["L[ft]", "P[kips]", "a[ft]", "X[ft]", "E[psi]", "I[in^4]"]
    results = ["Mmax[ft-kips]", "RL[kips]", "RR[kips]", "Mx[ft-kips]",
               "Mx_holds", "Dmax[in]", "Dmax_holds", "xDmax[ft]",
               "xDmax_holds", "Da[in]", "Dx[in]", "Dx_holds"]
    beam_columns = ["beam_M_max[ft-kips]", "beam_M_max_x[ft]",
                    "beam_M_min[ft-kips]", "beam_M_min_x[ft]",
                    "beam_V_max[kips]", "beam_D_max[in]", "beam_D_max_x[ft]",
                    "beam_ratio"]
    check(header == inputs + results + beam_columns + ["beam_error", "error"],
          "girder8 fixture: header %s" % header)
    check(len(rows) == len(records), "girder8 fixture: %d lines for %d records"
          % (len(rows), len(records)))
    names = [name.strip() for name in records[0]]
    inputs = [bare(name) for name in inputs]
    results = [bare(name) for name in results]
    no_solution = {11: "L must be a positive length",
                   12: "the load P at a lies off the beam (0 to L)",
                   13: "I must be a positive number"}
    for record, start, row in zip(records[1:], starts[1:], rows[1:]):
        values = row_values(header, row)
        where = "girder8 fixture, line %d" % start
        if start in reasons:
            check(values["error"] == reasons[start],
                  "%s: error %r" % (where, values["error"]))
            check(all(values[name] == "" for name in results + BEAM_COLUMNS),
                  where + ": results of a line that failed")
            continue
        check(values["error"] == "", where + ": " + values["error"])
        given = {name: float(field) for name, field in zip(names, record)}
        for name in inputs:
            check(float(values[name]) == given[name], "%s: %s" % (where, name))
        if start in no_solution:
            # The case's results stand (L = 0 makes them all undefined);
            # the general solution's are empty.
            check(values["beam_error"] == no_solution[start],
                  "%s: beam_error %r" % (where, values["beam_error"]))
            check((values["RL"] != "" or given["L"] == 0) and
                  all(values[name] == "" for name in BEAM_COLUMNS),
                  where + ": the results of a beam without a solution")
            continue
        check(values["beam_error"] == "", where + ": " + values["beam_error"])
        L, P, a, X, E, I = (given[name] for name in inputs)
        case, beam = point_load_beam(L, P, a, X, E, I)
        # The conditions of the case's lines: the moment and deflection at X
        # left of the load, the largest deflection in the longer part a.
        holds = {"Mx": X <= a, "Dx": X <= a, "Dmax": a >= L - a,
                 "xDmax": a >= L - a and a < L}
        for name, expected in holds.items():
            check(values[name + "_holds"] == ("1" if expected else "0"),
                  "%s: %s_holds = %s" % (where, name, values[name + "_holds"]))
        for name, expected in case.items():
            check(close(values[name], expected, 2e-6),
                  "%s: %s = %s, not %r" % (where, name, values[name], expected))
        for name, expected in beam.items():
            if expected is None:
                check(values[name] == "", "%s: %s is not empty" % (where, name))
            else:
                check(close(values[name], expected, 1e-9), "%s: %s = %s, not %r"
                      % (where, name, values[name], expected))


def example_inputs(sessions, program):
    with open(os.path.join(sessions, program, "example.args")) as f:
        return [word.split("=", 1) for word in f.read().split()]


def check_oneshot(build, sessions):
    scales = [1.0, 0.5, 1.7, 0.25, 3.0, 0.0]
    for n in range(1, 34):
        program = os.path.join(build, "girder%d" % n)
        example = example_inputs(sessions, "girder%d" % n)
        names = [name for name, _ in example]
        lines = []
        for k, scale in enumerate(scales):
            # Each line scales one input of the example, and E is the
            # steel's, so that lines pass and fail for many reasons.
            line = [value if (i != k % len(example)) else repr(float(value) * scale)
                    for i, (name, value) in enumerate(example)]
            lines.append([("29000000" if name == "E" else value)
                          for name, value in zip(names, line)])
        # The header in reverse order: the table's columns follow the case.
        data = ",".join(reversed(names)) + "\n" + "".join(
            ",".join(reversed(line)) + "\n" for line in lines)
        status, out, err = run(program, ["--batch"], data.encode())
        rows = table(out)
        header = rows[0]
        check([bare(name) for name in header[:len(names)]] == names,
              "girder%d: header %s" % (n, header))
        check(len(rows) == len(lines) + 1, "girder%d: %d lines" % (n, len(rows)))
        failed = False
        for line, row in zip(lines, rows[1:]):
            values = row_values(header, row)
            args = ["%s=%s" % pair for pair in zip(names, line)]
            where = "girder%d %s" % (n, " ".join(args))
            code, text, message = run(program, ["--format=json"] + args)
            if code != 0:
                failed = True
                check(values["error"] == message.split(": ", 1)[1].strip(),
                      "%s: error %r, one-shot %r" % (where, values["error"], message))
                continue
            check(values["error"] == "", where + ": " + values["error"])
            document = json.loads(text, parse_float=str, parse_int=str)
            for name, value in document["inputs"].items():
                check(values[name] == value, "%s: input %s" % (where, name))
            for result in document["results"]:
                value = result["value"] if result["value"] is not None else ""
                check(values[result["name"]] == value, "%s: %s = %s, one-shot %s"
                      % (where, result["name"], values[result["name"]], value))
                if result["holds"] is not None:
                    holds = "1" if result["holds"] else "0"
                    check(values[result["name"] + "_holds"] == holds,
                          "%s: %s_holds" % (where, result["name"]))
            if document["beam"] is None:
                # The case's results stand, without the general solution's.
                check(values["beam_error"] == document["beam_error"],
                      where + ": beam_error " + values["beam_error"])
                check(all(values[name] == "" for name in BEAM_COLUMNS),
                      where + ": figures of a beam without a solution")
                continue
            check(values["beam_error"] == "", where + ": " + values["beam_error"])
            extremes = document["beam"]["extremes"]
            moment, shear = extremes["moment"], extremes["shear"]
            expected = {"beam_M_max": moment["max"]["value"],
                        "beam_M_max_x": moment["max"]["x"],
                        "beam_M_min": moment["min"]["value"],
                        "beam_M_min_x": moment["min"]["x"],
                        "beam_V_max": larger(shear)["value"]}
            if extremes["deflection"] is not None:
                expected["beam_D_max"] = larger(extremes["deflection"])["value"]
                expected["beam_D_max_x"] = larger(extremes["deflection"])["x"]
            ratio = document["beam"]["deflection_ratio"]
            expected["beam_ratio"] = ratio["ratio"] if ratio else ""
            for name in BEAM_COLUMNS:
                check(values[name] == expected.get(name, ""),
                      "%s: %s = %s, one-shot %s" % (where, name, values[name],
                                                   expected.get(name, "")))
        check(status == (1 if failed else 0), "girder%d: status %d" % (n, status))


def larger(extreme_range):
    """Of the largest and the smallest, the one of the larger size."""
    low, high = extreme_range["min"], extreme_range["max"]
    return low if abs(float(low["value"])) > abs(float(high["value"])) else high


def merged(program, args, data):
    """Standard output and standard error on one pipe, as 2>&1 gives."""
    done = subprocess.run([program] + args, input=data,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return done.returncode, done.stdout.decode()


def check_one_stream(program, data):
    """With both streams on one pipe, the bytes are the same for any number
    of threads, no message cuts a row, and each message comes after the row
    of its line, at most a block of rows later (the batch writes a block's
    messages once its rows are out)."""
    block = 1024  # lines a block holds
    one = merged(program, ["--batch", "--jobs=1"], data)
    for jobs in (2, 3, 8):
        check(merged(program, ["--batch", "--jobs=%d" % jobs], data) == one,
              "2>&1: --jobs=1 and --jobs=%d differ" % jobs)
    header_fields = None
    rows_out = 0
    for text in one[1].splitlines():
        if text.startswith("girder1: line "):
            line = int(text[len("girder1: line "):].split(":", 1)[0])
            # Line 2 is the first row; a message waits for its block.
            row = line - 1
            check(row <= rows_out and rows_out - row < block,
                  "2>&1: message of line %d after %d rows" % (line, rows_out))
            continue
        fields = table(text)[0]
        if header_fields is None:
            header_fields = len(fields)
        elif len(fields) != header_fields:
            check(False, "2>&1: a cut row: %r" % text)
        else:
            rows_out += 1
    check(rows_out == data.count(b"\n") - 1,
          "2>&1: %d rows of %d" % (rows_out, data.count(b"\n") - 1))


def check_edges(build):
    girder1 = os.path.join(build, "girder1")
    known = "; the inputs are L, w, X, E, I\n"
    cases = [
        # input, arguments, status, output, standard error
        (b"L,w,X,E,I\n", [], 0,
         "L[ft],w[kips/ft],X[ft],E[psi],I[in^4],Mmax[ft-kips],RL[kips],"
         "Dmax[in],Mx[ft-kips],Vx[kips],Dx[in],beam_M_max[ft-kips],"
         "beam_M_max_x[ft],beam_M_min[ft-kips],beam_M_min_x[ft],"
         "beam_V_max[kips],beam_D_max[in],beam_D_max_x[ft],beam_ratio,"
         "beam_error,error\n", ""),
        (b"", [], 2, "",
         "girder1: the batch is empty: its first line names the inputs, L, w, X, E, I\n"),
        (b"L,w,X,E\n", [], 2, "", "girder1: the header misses input I" + known),
        (b"L,w,X,E,I,L\n", [], 2, "", "girder1: the header names input L twice\n"),
        (b"L,w,x,E,I\n", [], 2, "",
         "girder1: the header names 'x', which is not an input" + known),
        (b"L,w,X,E,I\n1,2,3,4,5\n", ["L=1"], 2, "",
         "girder1: --batch reads the inputs from standard input, or from FILE "
         "with --batch=FILE; 'L=1' is not one of them\n"),
        (b"", ["--format=json"], 2, "",
         "girder1: --batch writes a CSV table, and goes with --limit and --units alone\n"),
        (b"", ["--jobs=0"], 2, "",
         "girder1: --jobs takes a whole number from 1 to 8, not '0'\n"),
        (b"", ["--jobs=9"], 2, "",
         "girder1: --jobs takes a whole number from 1 to 8, not '9'\n"),
    ]
    for data, args, status, out, err in cases:
        got = run(girder1, ["--batch"] + args, data)
        check(got == (status, out, err), "edge %r %s: %r" % (data, args, got))
    # The table and the messages do not depend on the threads: blocks of
    # lines, some of them failing, cut anywhere.
    lines = b"".join(b"%d,2,%s,29000000,1000\n" % (10 + i % 50, b"x" if i % 7 == 0
                     else b"%d" % (i % 10)) for i in range(5000))
    data = b"L,w,X,E,I\n" + lines
    one = run(girder1, ["--batch", "--jobs=1"], data)
    check(one[0] == 1 and len(table(one[1])) == 5001
          and len(one[2].splitlines()) == 5000 // 7 + 1,
          "--jobs=1: %r" % ((one[0], one[2][:200]),))
    for jobs in range(2, 9):
        check(run(girder1, ["--batch", "--jobs=%d" % jobs], data) == one,
              "--jobs=1 and --jobs=%d differ" % jobs)
    check_one_stream(girder1, data)
    check(run(girder1, ["--jobs=2", "L=1"]) == (
        2, "", "girder1: --jobs sets the threads of a --batch; give both\n"),
        "--jobs without --batch")
    # A quoted field that never ends is the last record, and fails.
    status, out, err = run(girder1, ["--batch"],
                           b'L,w,X,E,I\n20,2,5,29000000,1000\n20,"2,5,1,1\n')
    rows = table(out)
    check(status == 1 and len(rows) == 3 and rows[1][-1] == ""
          and rows[2][-1] == "the input ends inside a quoted field"
          and err == "girder1: line 3: the input ends inside a quoted field\n",
          "unended quote: %r" % ((status, out, err),))
    # A field's bytes beyond ASCII (a C1 control that starts a terminal's
    # escape, a change of writing direction, invalid UTF-8) are escaped in
    # the message and in the table, as every message escapes them.
    status, out, err = run(girder1, ["--batch"],
                           b"L,w,X,E,I\n\xc2\x9b31m,2,5,29e6,1000\n"
                           b"20,\xe2\x80\xae2,5,29e6,1000\n20,2,5\xff,29e6,1000\n")
    rows = table(out)
    check(status == 1 and [row[0] for row in rows[1:]] ==
          ["\\xC2\\x9B31m", "20", "20"] and rows[2][1] == "\\xE2\\x80\\xAE2"
          and err == "girder1: line 2: input L: '\\xC2\\x9B31m' is not a number\n"
          "girder1: line 3: input w: '\\xE2\\x80\\xAE2' is not a number\n"
          "girder1: line 4: input X: '5\\xFF' is not a number\n",
          "bytes beyond ASCII: %r" % ((status, out, err),))
    # A uniform load of 2 on 20 ft with EI of 29000000 * 1000 deflects
    # 5wL^4/384EI = 0.2483 in: L/967, which meets L/360 but not L/1000.
    data = b"L,w,X,E,I\n20,2,5,29000000,1000\n20,2,5,29000000,100\n"
    status, out, err = run(girder1, ["--batch", "--limit=L/360"], data)
    rows = table(out)
    check(status == 1 and rows[0][-3:] == ["pass", "beam_error", "error"]
          and [row[-3] for row in rows[1:]] == ["1", "0"] and err == "",
          "limit L/360: %r" % ((status, out, err),))
    status, out, err = run(girder1, ["--batch", "--limit=1in"],
                           b"L,w,X,E,I\n20,2,5,29000000,1000\n")
    check(status == 0 and table(out)[1][-3] == "1", "limit 1in: %r" % out)


def main():
    mode, build = sys.argv[1], sys.argv[2]
    if mode == "fixture":
        check_fixture(build, sys.argv[3])
    elif mode == "oneshot":
        check_oneshot(build, sys.argv[3])
    else:
        check_edges(build)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
