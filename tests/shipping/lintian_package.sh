#!/usr/bin/env bash
# Makes the Debian package of the build and runs Debian's package checker on
# it: any error or warning fails (informational tags are shown, and pass).
# Exits with 77, a skip, where lintian is not installed.
#
#   lintian_package.sh BUILD_DIR CPACK
set -u

build=$1 cpack=$2

if ! command -v lintian >/dev/null 2>&1; then
  echo "SKIP: lintian is not installed, so the package cannot be checked"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" \
  >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB failed"
  exit 1
fi
packages=("$work"/package/*.deb)
if [[ ! -f ${packages[0]} ]]; then
  echo "FAIL: cpack made no .deb"
  exit 1
fi

# Status 2 is a tag of the kinds named in --fail-on, 1 lintian's own
# failure. Running as root earns a note on standard error, which is not
# about the package.
lintian --fail-on error,warning --display-info "${packages[0]}" \
  >"$work/tags" 2>"$work/errors"
status=$?
cat "$work/tags"
if ((status == 1 || status > 2)); then
  cat "$work/errors"
  echo "FAIL: lintian could not check $(basename "${packages[0]}")"
  exit 1
fi
if ((status == 2)) || grep -qE '^[EW]: ' "$work/tags"; then
  echo "FAIL: lintian reports errors or warnings about $(basename "${packages[0]}")"
  exit 1
fi
echo "lintian reports no error and no warning about $(basename "${packages[0]}")"
