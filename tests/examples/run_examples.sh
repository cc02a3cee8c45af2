#!/usr/bin/env bash
# Runs the examples of the README and of the manual page as a reader would
# paste them, and checks what they print.
#
# The convention, the same in both documents: a line of an example that
# begins with "$ " is a command, pasted into a shell without the "$ ", with
# the programs called by their bare names (found on PATH). The example lines
# under it, up to an empty line or the next "$ " line, are lines that its
# output must hold in that order, not necessarily next to each other; a
# line matches when it is equal once the blanks at both ends are dropped.
#
#   README.md: the example lines are the indented code lines (four blanks).
#   girder.1:  the example lines are the lines between .nf and .fi (or .EX
#              and .EE), with their roff escapes (\e, \-, \&, \(aq, ...)
#              read as the page shows them; requests are skipped.
#
# Each command runs with `bash -c` in a scratch directory that all the
# examples of one document share, in the order they stand (so that one can
# write a file that the next reads), with the build's program directory
# first on PATH and no standard input, and must exit with status 0.
#
#   run_examples.sh PROGRAM_DIR DOCUMENT...
set -u

bin=$(cd "$1" && pwd) || exit 1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# The examples of a document as records, one a line: "C" and the command,
# "E" and an expected output line, or "!" and a fault of the document.
extract() {
  local document=$1
  case $document in
  *.md)
    awk '
      /^    \$ / { print "C" substr($0, 7); open = 1; next }
      open && /^    / && !/^ *$/ { print "E" substr($0, 5); next }
      { open = 0 }
    ' "$document"
    ;;
  *)
    awk '
      # The text that roff shows for a line in no-fill mode.
      function unroff(line,    out, c, name) {
        out = ""
        while (line != "") {
          c = substr(line, 1, 1)
          line = substr(line, 2)
          if (c != "\\") { out = out c; continue }
          c = substr(line, 1, 1)
          line = substr(line, 2)
          if (c == "e" || c == "\\") out = out "\\"
          else if (c == "-") out = out "-"
          else if (c == " ") out = out " "
          else if (c == "&" || c == "|" || c == "^") out = out
          else if (c == "f") line = substr(line, 2)
          else if (c == "(") {
            name = substr(line, 1, 2)
            line = substr(line, 3)
            if (name == "aq") out = out "\047"
            else if (name == "dq") out = out "\""
            else if (name == "ti") out = out "~"
            else if (name == "ha") out = out "^"
            else if (name == "ga") out = out "`"
            else { bad = "\\(" name; return "" }
          } else { bad = "\\" c; return "" }
        }
        return out
      }
      /^\.(nf|EX)([ \t]|$)/ { nofill = 1; open = 0; next }
      /^\.(fi|EE)([ \t]|$)/ { nofill = 0; open = 0; next }
      !nofill || /^[.\047]/ { next }
      {
        bad = ""
        text = unroff($0)
        if (bad != "") { print "!line " NR ": no reading for the escape " bad; next }
        if (text ~ /^\$ /) { print "C" substr(text, 3); open = 1 }
        else if (text ~ /^[ \t]*$/) open = 0
        else if (open) print "E" text
      }
    ' "$document"
    ;;
  esac
}

# Lines of `expected` that do not appear in `output` in their order.
unmatched() {
  awk '
    function trim(s) { sub(/^[ \t\r]+/, "", s); sub(/[ \t\r]+$/, "", s); return s }
    NR == FNR { want[++n] = trim($0); next }
    i < n && trim($0) == want[i + 1] { ++i }
    END { for (j = i + 1; j <= n; ++j) print want[j] }
  ' "$1" "$2"
}

run() {
  local document=$1 number=$2 command=$3 expected=$4 dir=$5 status missing
  local out=$work/out err=$work/err
  (cd "$dir" && PATH="$bin:$PATH" timeout 60 bash -c "$command") \
    </dev/null >"$out" 2>"$err"
  status=$?
  if ((status != 0)); then
    fail "$document, example $number exits with $status: $command"
    cat "$err"
    return
  fi
  missing=$(unmatched "$expected" "$out")
  if [[ -n $missing ]]; then
    fail "$document, example $number: $command"
    echo "  these lines are missing from its output, or out of order:"
    sed 's/^/    | /' <<<"$missing"
    echo "  its output:"
    sed 's/^/    | /' "$out"
    return
  fi
  echo "ok: $document, example $number: $command"
}

for document in "$@"; do
  name=$(basename "$document")
  dir=$(mktemp -d -p "$work")
  records=$work/records
  if ! extract "$document" >"$records"; then
    fail "$name: the examples cannot be read"
    continue
  fi
  count=0 command="" expected=$work/expected
  : >"$expected"
  while IFS= read -r record; do
    case ${record:0:1} in
    '!') fail "$name: ${record:1}" ;;
    C)
      if [[ -n $command ]]; then run "$name" "$count" "$command" "$expected" "$dir"; fi
      count=$((count + 1)) command=${record:1}
      : >"$expected"
      ;;
    E) printf '%s\n' "${record:1}" >>"$expected" ;;
    esac
  done <"$records"
  if [[ -n $command ]]; then run "$name" "$count" "$command" "$expected" "$dir"; fi
  ((count > 0)) || fail "$name holds no example (no \"\$ \" line)"
done

if ((failures > 0)); then
  exit 1
fi
echo "every example ran and printed what its document shows"
