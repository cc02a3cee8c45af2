#!/usr/bin/env bash
# Draws every program's example beam as a user would, and checks what a
# reader gets: the text diagrams within 80 columns (and plain ASCII with
# --ascii), and the SVG picture well-formed for a real XML parser and
# rendered to PNG without an error. Skipped (77) without xmllint and
# rsvg-convert.
#
#   check_pictures.sh PROGRAM_DIR WORK_DIR
set -u
bin=$1
work=$2
for tool in xmllint rsvg-convert; do
  if ! command -v $tool >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
mkdir -p "$work"
export LC_ALL=C.UTF-8
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for n in $(seq 1 33); do
  program=$bin/girder$n
  # The example of the program's help, without the program's name.
  read -r -a example < <("$program" --help | sed -n '/^Example:$/{n;p;q}' |
    cut -d' ' -f4-)
  for style in "" "--ascii"; do
    diagram=$("$program" "${example[@]}" --diagram $style) ||
      { fail "girder$n --diagram $style: exit status $?"; continue; }
    drawing=$(printf '%s\n' "$diagram" | sed -n '/^Legend:/,$p')
    [ -n "$drawing" ] || fail "girder$n --diagram $style: no diagram"
    width=$(printf '%s\n' "$drawing" | wc -L)
    [ "$width" -le 80 ] || fail "girder$n --diagram $style: $width columns"
    if [ -n "$style" ] &&
      printf '%s\n' "$drawing" | LC_ALL=C grep -q '[^ -~]'; then
      fail "girder$n --diagram --ascii: a character that is not ASCII"
    fi
  done
  svg=$work/girder$n.svg
  "$program" "${example[@]}" --svg="$svg" >/dev/null ||
    { fail "girder$n --svg: exit status $?"; continue; }
  xmllint --noout "$svg" || fail "girder$n: the SVG is not well-formed XML"
  rsvg-convert "$svg" -o "$work/girder$n.png" ||
    fail "girder$n: the SVG does not render"
  [ -s "$work/girder$n.png" ] || fail "girder$n: no PNG"
done
if [ $failures -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "33 programs: text diagrams within 80 columns, SVG well-formed and rendered"
