#!/bin/sh
# Formats the manual page with every groff warning on and fails when groff
# says anything; then, where man is at hand, renders it as a reader would.
page=$1
if ! command -v groff >/dev/null 2>&1; then
  echo "SKIP: groff is not installed, so the manual page cannot be checked"
  exit 77
fi
warnings=$(groff -ww -z -man "$page" 2>&1) || { echo "$warnings"; exit 1; }
if [ -n "$warnings" ]; then
  echo "groff warns about $page:"
  echo "$warnings"
  exit 1
fi
if command -v man >/dev/null 2>&1; then
  rendered=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || exit 1
  if [ -n "$rendered" ]; then
    echo "man warns about $page:"
    echo "$rendered"
    exit 1
  fi
  MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q 'girder14 < answers.txt' || {
    echo "man -l does not render the example of $page"
    exit 1
  }
fi
echo "groff -ww -z -man is quiet about $page"
