#!/bin/sh
# The table along the beam is written as it is made: at its largest, in
# every format, it runs in an address space far smaller than the table
# (about 80 MB of JSON), and parses whole.
#
#   along_memory.sh PROGRAM_DIR
# Exit status 77 (skipped) where the programs cannot start in that space at
# all, as under AddressSanitizer, whose shadow memory needs terabytes of it.
set -u
bin=$1
limit=40000  # KB
beam="L=20 w=1 X=5 E=29000000 I=500 --along=100000"
if ! (ulimit -v $limit && "$bin/girder29" --version >/dev/null 2>&1); then
  echo "skipped: the programs do not start in $limit KB"
  exit 77
fi
status=0
for format in text csv json; do
  out=$( (ulimit -v $limit && "$bin/girder29" $beam --format=$format) 2>&1 | wc -l)
  code=$( (ulimit -v $limit && "$bin/girder29" $beam --format=$format >/dev/null 2>&1); echo $?)
  if [ "$code" != 0 ]; then
    echo "FAIL: --format=$format in $limit KB exits $code"
    status=1
  elif [ "$out" -lt 100002 ]; then
    echo "FAIL: --format=$format in $limit KB writes $out lines"
    status=1
  fi
done
if command -v python3 >/dev/null; then
  (ulimit -v $limit && "$bin/girder29" $beam --format=json) |
    python3 -c 'import json, sys; rows = json.load(sys.stdin)["along"]; assert len(rows) == 100002, len(rows)' ||
    { echo "FAIL: the JSON table does not parse whole"; status=1; }
fi
exit $status
