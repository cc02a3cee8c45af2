#!/usr/bin/env bash
# Installs the build into a scratch prefix and makes the Debian package,
# then checks that both hold every program (in bin/), its manual page (in
# share/man/man1/, compressed in the package) and the copyright file (in
# share/doc/beamcalc/), that the installed programs still run their worked
# examples byte for byte, that the front door `girder` beside them runs
# them too, and that `man` finds the pages. The package must also hold
# stripped programs and a changelog whose latest entry is the package's
# version. Where the build made the page, both hold it in share/beamcalc/.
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

# Each program, its page that sources the common one (pages end in `page`:
# .1, or .1.gz where they are compressed), the copyright file, and the
# worked example where there is one, run from the tree at `root`.
check_tree() {
  local root=$1 where=$2 page=$3 program example
  [[ -f $root/share/man/man1/girder$page ]] || fail "$where: no girder$page"
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$root/share/doc/beamcalc/copyright" 2>/dev/null ||
    fail "$where: no share/doc/beamcalc/copyright in the machine-readable form"
  for program in "${programs[@]}"; do
    [[ -x $root/bin/$program ]] || fail "$where: no bin/$program"
    # A link to the one program, not a copy of it.
    [[ -L $root/bin/$program && $(readlink "$root/bin/$program") == girder ]] ||
      fail "$where: bin/$program is not a link to girder"
    [[ $(gzip -dcf "$root/share/man/man1/$program$page" 2>/dev/null) == ".so man1/girder.1" ]] ||
      fail "$where: share/man/man1/$program$page does not source girder.1"
    example=$source/tests/sessions/$program/example
    if [[ -x $root/bin/$program && -f $example.in && -f $example.out ]]; then
      "$root/bin/$program" <"$example.in" >"$work/transcript" 2>/dev/null
      cmp -s "$work/transcript" "$example.out" ||
        fail "$where: bin/$program does not print its worked example"
    fi
  done
  # The front door, whose page is girder's own: it lists the cases and
  # runs the program beside it.
  if [[ ! -x $root/bin/girder ]]; then
    fail "$where: no bin/girder"
    return
  fi
  "$root/bin/girder" find cantilever point 2>&1 | grep -q '^  girder21  ' ||
    fail "$where: bin/girder does not find girder21"
  example=$source/tests/sessions/girder8/example
  "$root/bin/girder" 8 <"$example.in" >"$work/transcript" 2>/dev/null
  cmp -s "$work/transcript" "$example.out" ||
    fail "$where: bin/girder 8 does not run bin/girder8's worked example"
  # The page, where the build made one, and girder --page, which tells
  # where it is.
  if [[ -f $build/beamcalc.html ]]; then
    cmp -s "$build/beamcalc.html" "$root/share/beamcalc/beamcalc.html" ||
      fail "$where: no share/beamcalc/beamcalc.html as built"
    [[ $("$root/bin/girder" --page) == "$(realpath "$root/share/beamcalc/beamcalc.html")" ]] ||
      fail "$where: girder --page does not print share/beamcalc/beamcalc.html"
  fi
}

if ! "$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  fail "cmake --install failed"
fi
check_tree "$work/prefix" "cmake --install" .1

# `man` reads share/man under a tree and follows the .so line, compressed
# pages included.
check_man() {
  local root=$1 where=$2 page
  if command -v man >/dev/null 2>&1 && ((${#programs[@]} > 0)); then
    for page in girder "${programs[0]}"; do
      MANWIDTH=80 man -M "$root/share/man" -P cat "$page" 2>/dev/null |
        grep -q 'girder14 < answers.txt' ||
        fail "$where: man does not show girder(1) for $page"
    done
  else
    echo "man is not installed: pages not rendered"
  fi
}
check_man "$work/prefix" "cmake --install"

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
  check_tree "$work/unpacked/usr" "the package" .1.gz
  check_man "$work/unpacked/usr" "the package"
  [[ $(dpkg-deb -f "${packages[0]}" Package) == beamcalc ]] ||
    fail "the package is not named beamcalc"
  # What apt says the package takes: near what its files take, the links
  # counted as links (counted through them, it was 20 times as much).
  claimed=$(dpkg-deb -f "${packages[0]}" Installed-Size)
  unpacked=$(du -sk --apparent-size "$work/unpacked" | cut -f1)
  ((claimed * 10 >= unpacked * 9 && claimed * 10 <= unpacked * 11)) ||
    fail "the package's Installed-Size is ${claimed} KiB, its files ${unpacked} KiB"
  version=$(dpkg-deb -f "${packages[0]}" Version)
  latest=$(gzip -dc "$work/unpacked/usr/share/doc/beamcalc/changelog.gz" 2>/dev/null |
    sed -n '1s/^beamcalc (\([^)]*\)).*/\1/p')
  [[ $latest == "$version" ]] ||
    fail "the changelog's latest entry is '${latest}', not the package's $version: add an entry to cmake/debian/changelog"
  if command -v readelf >/dev/null 2>&1; then
    for program in girder "${programs[@]}"; do
      if readelf -S "$work/unpacked/usr/bin/$program" 2>/dev/null |
        grep -qE '\.(symtab|debug_info|comment)\b'; then
        fail "the package's $program is not stripped"
      fi
    done
  else
    echo "readelf is not installed: stripping not checked"
  fi
else
  echo "dpkg-deb is not installed: $(basename "${packages[0]}") made, not unpacked"
fi

if ((failures > 0)); then
  exit 1
fi
echo "installed and packaged: ${#programs[@]} programs and their manual pages"
