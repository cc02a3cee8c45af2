#!/bin/sh
# crosscheck against a fake program that prints fixed JSON, whatever its
# inputs: a simple beam of L = 20 ft with P = 10 kips at a = 14 ft (b = 6),
# X = 5 ft, E = 29000000 psi, I = 1000 in^4. Its values are the textbook
# formulas worked by hand, with EI = 29e6 * 1000 / 144000 kip ft^2:
#   RL = P b / L = 3, RR = P a / L = 7, Mmax = P a b / L = 42,
#   Mx = RL X = 15 (X < a),
#   Dmax = P a b (a + 2b) sqrt(3a (a + 2b)) / (27 EI L) = 0.07963719 in,
#   at x = sqrt(a (a + 2b) / 3) = 11.01514 ft (a > b),
#   Da = P a^2 b^2 / (3 EI L) = 0.07007338 in,
#   Dx = P b X (L^2 - b^2 - X^2) / (6 EI L) = 0.05049931 in (X < a).
#
#   sh fake_program_test.sh CROSSCHECK
set -u
crosscheck=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT

cat > "$dir/program" <<'EOF'
#!/bin/sh
# Checks that it is run as crosscheck must run it, then prints $FAKE_JSON.
[ "$1" = --format=json ] || { echo "fake: --format=json first" >&2; exit 2; }
shift
for argument; do
  case $argument in
    [A-Za-z]*=*) ;;
    *) echo "fake: '$argument' is not NAME=VALUE" >&2; exit 2 ;;
  esac
done
exec cat "$FAKE_JSON"
EOF
chmod +x "$dir/program"

cat > "$dir/good.json" <<'EOF'
{"program": "girder8", "case": "simple beam, concentrated load at any point",
 "inputs": {"L": 20, "P": 10, "a": 14, "X": 5, "E": 29000000, "I": 1000},
 "results": [
  {"name": "Mmax", "label": "Max. Positive Moment", "value": 42, "unit": "ft-kips", "quantity": "moment", "condition": null, "holds": null, "general": null},
  {"name": "RL", "label": "Reaction LEFT", "value": 3, "unit": "kips", "quantity": "force", "condition": null, "holds": null, "general": null},
  {"name": "RR", "label": "Reaction RIGHT", "value": 7, "unit": "kips", "quantity": "force", "condition": null, "holds": null, "general": null},
  {"name": "Mx", "label": "Moment at distance X", "value": 15, "unit": "ft-kips", "quantity": "moment", "condition": "X <= a", "holds": true, "general": null},
  {"name": "Dmax", "label": "Maximum Deflection", "value": 0.07963719, "unit": "in", "quantity": "deflection", "condition": "a >= L - a", "holds": true, "general": null},
  {"name": "xDmax", "label": "Max. Defl. occurs, from the left support", "value": 11.01514, "unit": "ft", "quantity": "position", "condition": "a >= L - a", "holds": true, "general": null},
  {"name": "Da", "label": "Deflection at point of load", "value": 0.07007338, "unit": "in", "quantity": "deflection", "condition": null, "holds": null, "general": null},
  {"name": "Dx", "label": "Deflection at distance X", "value": 0.05049931, "unit": "in", "quantity": "deflection", "condition": "X <= a", "holds": true, "general": null}],
 "beam": {"length": 20,
  "supports": [{"x": 0, "kind": "pin"}, {"x": 20, "kind": "pin"}],
  "loads": [{"kind": "point", "x": 14, "force": 10}],
  "E": 29000000, "I": 1000,
  "points": [{"name": "X", "x": 5}]}}
EOF

# The lines with arithmetic make a wrong precedence or grouping fail: 48,
# 12 and 9 are what + before *, and / or - grouped to the right would give;
# the Mx line with `or` is never checked if `or` binds tighter than `and`.
cat > "$dir/good.txt" <<'EOF'
# girder8 as the fake prints it
inputs L=20 P=10 a=14 X=5 E=29000000 I=1000
Mmax  = M(a)
Mmax  = maxM
Mmax  = 2 + 10 * 4
RL    = R(0)
RL    = 12 / 2 / 2
RR    = R(L)
RR    = 10 - 2 - 1
RL    = VL(a)        # the shear just left of the load
Mx    = M(X)         when X < a
Mx    = -3 * -5      when X < a or L < 0 and a < 0
Dmax  = maxD         when a > L - a
xDmax = xmaxD        when a > L - a  within 1e-6
Da    = D(a)
Dx    = D(X)         when X < a and X > 0
RR    = -V(a)        # and just right of it
EOF

failed=0

# expect NAME STATUS PATTERN CLAIMS JSON: crosscheck exits with STATUS and
# its output has a line matching PATTERN (a grep regular expression).
expect() {
  FAKE_JSON=$5 "$crosscheck" "$dir/program" "$4" --samples 20 \
    > "$dir/output" 2>&1
  status=$?
  if [ "$status" -ne "$2" ] || ! grep -q -e "$3" "$dir/output"; then
    echo "FAILED: $1: exit $status (expected $2), output should match '$3':"
    sed 's/^/    /' "$dir/output"
    failed=1
  fi
}

# variant NAME FILE SED: a copy of FILE edited by SED, named NAME.
variant() {
  sed -e "$3" "$2" > "$dir/$1"
  echo "$dir/$1"
}

good_json=$dir/good.json
good_claims=$dir/good.txt

expect "every claim holds" 0 ' 0 failures' "$good_claims" "$good_json"
expect "a wrong moment" 1 '^FAIL good.txt:11: Mx *= M(X)' "$good_claims" \
  "$(variant mx16.json "$good_json" '/"Mx"/s/: 15,/: 16,/')"
# Mx is measured against the largest moment, 42: 0.0005 is 1.2e-5 of it
# (within 2e-5), 0.001 is 2.4e-5 (not), though both are more than 2e-5
# of Mx itself.
expect "a moment off by rounding" 0 ' 0 failures' "$good_claims" \
  "$(variant mx_near.json "$good_json" '/"Mx"/s/: 15,/: 15.0005,/')"
expect "a moment off by more than rounding" 1 'differ by' "$good_claims" \
  "$(variant mx_off.json "$good_json" '/"Mx"/s/: 15,/: 15.001,/')"
expect "an undefined value where it must hold" 1 'prints undefined' \
  "$good_claims" \
  "$(variant null.json "$good_json" '/"Dmax"/s/: 0.07963719,/: null,/')"
# "beam": null, the beam's object moved under another name.
expect "no beam for the inputs" 1 'more than half' "$good_claims" \
  "$(variant no_beam.json "$good_json" \
    's/"beam": {"length": 20,/"beam": null, "beam_error": "P at a lies off the beam", "x": {"length": 20,/')"
expect "the program echoes another input" 1 'not the numbers it was given: X=5$' \
  "$(variant x6.txt "$good_claims" 's/ X=5 / X=6 /')" "$good_json"

expect "a condition that never holds" 1 'NEVER CHECKED' \
  "$(variant never.txt "$good_claims" 's/or L < 0 and a < 0/and (X > a or L < 0)/')" \
  "$good_json"
expect "a value documented, not checked" 0 'documented, not checked' \
  "$(variant documented.txt "$good_claims" 's/^Da .*/Da -- shown here/')" \
  "$good_json"
expect "a printed value with no line" 2 'no line for the printed value Dx' \
  "$(variant no_dx.txt "$good_claims" '/^Dx/d')" "$good_json"
expect "a claim of a value not printed" 2 'no_vx.txt:18: the program prints no Vx' \
  "$(variant no_vx.txt "$good_claims" '$a\
Vx = V(X)')" "$good_json"
expect "an unknown name" 2 'unknown.txt:3: unknown name q' \
  "$(variant unknown.txt "$good_claims" 's/M(a)$/M(q)/')" "$good_json"
expect "a line cut short" 2 'cut.txt:3: expected' \
  "$(variant cut.txt "$good_claims" 's/M(a)$/M(a/')" "$good_json"
expect "a condition where a value belongs" 2 'truth.txt:3: expected a value' \
  "$(variant truth.txt "$good_claims" 's/M(a)$/M(a) < 3/')" "$good_json"
expect "an input missing from the inputs line" 2 'inputs.txt:2: ' \
  "$(variant inputs.txt "$good_claims" 's/ I=1000//')" "$good_json"
expect "an input that names a later one" 2 'later.txt:2: .*only inputs before' \
  "$(variant later.txt "$good_claims" 's/L=20/L=a/')" "$good_json"

# The program's own claims: a result that is a value of the general
# solution is checked where the program says it holds, and the program
# must say so where its condition holds and nowhere else.
own_json=$(variant own.json "$good_json" '/"Mx"/s/"general": null/"general": {"expression": "M(X)"}/')
expect "the program's own claim" 0 '^program (its own) *Mx = M(X) when X <= a  *20 checked' \
  "$good_claims" "$own_json"
expect "the program's own claim, wrong" 1 '^FAIL program (its own): Mx = M(X)' \
  "$good_claims" "$(variant own16.json "$own_json" '/"Mx"/s/: 15,/: 16,/')"
expect "a condition the program says does not hold" 1 'the program says it does not hold' \
  "$good_claims" "$(variant own_holds.json "$own_json" '/"Mx"/s/"holds": true/"holds": false/')"

# Two more beams, each with what it alone shows. An overhang, L = 10.3 ft
# and a = 2.1 ft, with P = 5 kips at its tip: R2 = P (L + a) / L, and the
# tip drops P a^2 (L + a) / 3 EI = 0.005430687 in. Its length is the sum
# of L and a in double, 12.400000000000002, where a claim's L + a may be
# 12.4: D(L + a) is at the tip, not off the beam.
cat > "$dir/overhang.json" <<'EOF'
{"program": "girder26", "case": "overhang, load at the tip",
 "inputs": {"L": 10.3, "a": 2.1, "P": 5, "E": 29000000, "I": 1000},
 "results": [
  {"name": "R2", "label": "Reaction at the overhang", "value": 6.0194173, "unit": "kips", "quantity": "force", "condition": null, "holds": null, "general": null},
  {"name": "Dtip", "label": "Deflection at the tip", "value": 0.005430687, "unit": "in", "quantity": "deflection", "condition": null, "holds": null, "general": null}],
 "beam": {"length": 12.400000000000002,
  "supports": [{"x": 0, "kind": "pin"}, {"x": 10.3, "kind": "pin"}],
  "loads": [{"kind": "point", "x": 12.400000000000002, "force": 5}],
  "E": 29000000, "I": 1000}}
EOF
printf '%s\n' 'inputs L=10.3 a=2.1 P=5 E=29000000 I=1000' 'R2 = R(L)' \
  'Dtip = D(L + a)' > "$dir/overhang.txt"
expect "positions the program sums in double" 0 ' 0 failures' \
  "$dir/overhang.txt" "$dir/overhang.json"

# P = 10 kips on the left support of a simple beam of 20 ft, without E and
# I: no shear, no moment, and a reaction printed 1e-6 off (what a longer
# formula may round to), which is measured against the reaction.
cat > "$dir/on_support.json" <<'EOF'
{"program": "girder8", "case": "simple beam, load on a support",
 "inputs": {"L": 20, "P": 10, "a": 0},
 "results": [
  {"name": "RL", "label": "Reaction LEFT", "value": 10.00001, "unit": "kips", "quantity": "force", "condition": null, "holds": null, "general": null},
  {"name": "Mmax", "label": "Max. Positive Moment", "value": 0, "unit": "ft-kips", "quantity": "moment", "condition": null, "holds": null, "general": null}],
 "beam": {"length": 20,
  "supports": [{"x": 0, "kind": "pin"}, {"x": 20, "kind": "pin"}],
  "loads": [{"kind": "point", "x": 0, "force": 10}], "E": null, "I": null}}
EOF
printf '%s\n' 'inputs L=20 P=10 a=0' 'RL = R(0)' 'Mmax = M(a)' \
  > "$dir/on_support.txt"
expect "a load on a support" 0 ' 0 failures' \
  "$dir/on_support.txt" "$dir/on_support.json"
expect "a deflection without E and I" 2 'no_section.txt:3: D() needs E and I' \
  "$(variant no_section.txt "$dir/on_support.txt" '3s/M(a)/D(a)/')" \
  "$dir/on_support.json"

exit $failed
