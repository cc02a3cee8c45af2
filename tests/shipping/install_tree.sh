#!/usr/bin/env bash
# Installs the build into a scratch prefix and makes the Debian package,
# then checks that both hold every program (in bin/) and its manual page
# (in share/man/man1/), that the installed programs still run their worked
# examples byte for byte, and that `man` finds a program's page.
#
#   install_tree.sh BUILD_DIR SOURCE_DIR CMAKE CPACK PROGRAM...
set -u

build=$1 source=$2 cmake=$3 cpack=$4
shift 4
programs=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# Each program, its page that sources the common one, and the worked
# example where there is one, run from the tree at `root`.
check_tree() {
  local root=$1 where=$2 program example
  [[ -f $root/share/man/man1/girder.1 ]] || fail "$where: no girder.1"
  for program in "${programs[@]}"; do
    [[ -x $root/bin/$program ]] || fail "$where: no bin/$program"
    [[ $(cat "$root/share/man/man1/$program.1" 2>/dev/null) == ".so man1/girder.1" ]] ||
      fail "$where: share/man/man1/$program.1 does not source girder.1"
    example=$source/tests/sessions/$program/example
    if [[ -x $root/bin/$program && -f $example.in && -f $example.out ]]; then
      "$root/bin/$program" <"$example.in" >"$work/transcript" 2>/dev/null
      cmp -s "$work/transcript" "$example.out" ||
        fail "$where: bin/$program does not print its worked example"
    fi
  done
}

if ! "$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  fail "cmake --install failed"
fi
check_tree "$work/prefix" "cmake --install"

# `man` reads share/man under the prefix and follows the .so line.
if command -v man >/dev/null 2>&1 && ((${#programs[@]} > 0)); then
  MANWIDTH=80 man -M "$work/prefix/share/man" -P cat "${programs[0]}" 2>/dev/null |
    grep -q 'girder14 < answers.txt' ||
    fail "man does not show girder(1) for ${programs[0]}"
else
  echo "man is not installed: pages not rendered"
fi

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" \
     >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack -G DEB failed"
fi
packages=("$work"/package/*.deb)
if [[ ! -f ${packages[0]} ]]; then
  fail "cpack made no .deb"
elif command -v dpkg-deb >/dev/null 2>&1; then
  dpkg-deb -x "${packages[0]}" "$work/unpacked" || fail "dpkg-deb cannot unpack"
  check_tree "$work/unpacked/usr" "the package"
  [[ $(dpkg-deb -f "${packages[0]}" Package) == beamcalc ]] ||
    fail "the package is not named beamcalc"
else
  echo "dpkg-deb is not installed: $(basename "${packages[0]}") made, not unpacked"
fi

if ((failures > 0)); then
  exit 1
fi
echo "installed and packaged: ${#programs[@]} programs and their manual pages"
