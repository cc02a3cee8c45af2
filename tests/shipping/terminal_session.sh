#!/usr/bin/env bash
# Runs girder1 in a real terminal: tmux gives it a pseudo-terminal, the
# answers are typed with send-keys and the screen is read back with
# capture-pane. The terminal echoes what is typed, so each answer must
# stand on its prompt's line; the screens must come in order, "s" must
# start a second run, a refused answer must be asked again, and "q" must
# end the program with status 0.
#
#   terminal_session.sh PATH/TO/girder1
set -u

program=$1
if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed, so no real terminal can be tested"
  exit 77
fi

# A private server on its own socket: nothing here can reach or disturb
# another tmux session, and the server goes away whatever happens.
work=$(mktemp -d)
socket=$work/tmux.socket
cat >"$work/tmux.conf" <<'EOF'
set-option -g history-limit 50000
set-option -g remain-on-exit on
EOF
unset TMUX
export LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=${TERM:-xterm}
tmx() { tmux -S "$socket" -f "$work/tmux.conf" "$@"; }
finish() {
  tmx kill-server >/dev/null 2>&1
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $1"
  echo "---- screen ----"
  screen_lines
  exit 1
}

# The whole screen and its history, one line per output line, without the
# blanks tmux keeps at line ends.
screen_lines() {
  tmx capture-pane -p -J -S - -E - -t girder | sed 's/[[:space:]]*$//'
}

# Polls, for at most 20 seconds, until the last line holding text is
# `prompt` and stands below the prompt waited for before it, so that a
# question asked again is not taken for the one just answered.
last_prompt_line=0
wait_for_prompt() {
  local prompt=${1%"${1##*[![:space:]]}"} tries=0 numbered last number
  while ((tries < 400)); do
    numbered=$(screen_lines | grep -n '[^[:space:]]' | tail -n 1)
    number=${numbered%%:*}
    last=${numbered#*:}
    if [[ $last == "$prompt" && ${number:-0} -gt $last_prompt_line ]]; then
      last_prompt_line=$number
      return 0
    fi
    sleep 0.05
    tries=$((tries + 1))
  done
  fail "no prompt \"$prompt\" within 20 seconds"
}

answer() {
  wait_for_prompt "$1"
  tmx send-keys -t girder -l -- "$2"
  tmx send-keys -t girder Enter
}

tmx new-session -d -s girder -x 100 -y 40 -- \
  sh -c '"$1"; echo $? >"$2.part" && mv "$2.part" "$2"' sh "$program" "$work/status" ||
  fail "tmux cannot start $program"

run_one() {
  answer "              press <RETURN> key to continue" ""
  if [[ $1 == refuse ]]; then
    answer "    ENTER Beam Length in feet  " "ten"
  fi
  answer "    ENTER Beam Length in feet  " "$2"
  answer "    ENTER Uniformly distributed load, kips/lin.ft " "$3"
  answer "    ENTER Distance X from the LEFT support, ft " "$4"
  answer "    ENTER Modulus of Elasticity E,  #/sq.in. " "$5"
  answer "    ENTER Moment of Inertia I, in^4 " "$6"
}
run_one plain 20 2 5 29000000 1000
answer "                   Press S or Q " "s"
run_one refuse 10 1 10 29000 100
answer "                   Press S or Q " "q"

# The program must end by itself, with status 0. A shell around it
# writes the status down: tmux does not always learn it once the
# terminal has closed.
tries=0
until [[ -s $work/status ]]; do
  ((tries < 400)) || fail "girder1 did not end after \"q\""
  sleep 0.05
  tries=$((tries + 1))
done
status=$(<"$work/status")
[[ $status == 0 ]] || fail "girder1 ended with status $status"

# These lines must appear as whole lines, in this order: each typed
# answer on its prompt's line, the screens of two runs one after the other.
expected=(
  "                  B E A M   F O R M U L A S"
  "                        B E A M   1"
  "              press <RETURN> key to continue"
  "               The Program calculates:"
  "        1. Reactions at LEFT and RIGHT supports"
  "    ENTER Beam Length in feet  20"
  "    ENTER Uniformly distributed load, kips/lin.ft 2"
  "    ENTER Distance X from the LEFT support, ft 5"
  "    ENTER Modulus of Elasticity E,  #/sq.in. 29000000"
  "    ENTER Moment of Inertia I, in^4 1000"
  "       Max. Positive Moment =  100 ft-kips"
  "       Reactions LEFT and RIGHT =  20 kips"
  "       Maximum Deflection =  0.2482759 inches"
  "       Moment at distance X =  75 ft-kips"
  "       Shear at distance X =  10 kips"
  "       Deflection at distance X =  0.1768966 inches"
  "          To Start over again press S key and <CR>"
  "                   Press S or Q s"
  "                  B E A M   F O R M U L A S"
  "                        B E A M   1"
  "              press <RETURN> key to continue"
  "               The Program calculates:"
  "    ENTER Beam Length in feet  ten"
  "    Please enter a number."
  "    ENTER Beam Length in feet  10"
  "    ENTER Uniformly distributed load, kips/lin.ft 1"
  "    ENTER Distance X from the LEFT support, ft 10"
  "    ENTER Modulus of Elasticity E,  #/sq.in. 29000"
  "    ENTER Moment of Inertia I, in^4 100"
  "       Max. Positive Moment =  12.5 ft-kips"
  "       Maximum Deflection =  77.5862 inches"
  "       Shear at distance X = -5 kips"
  "                   Press S or Q q"
)
next=0
while IFS= read -r line; do
  if ((next < ${#expected[@]})) && [[ $line == "${expected[next]}" ]]; then
    next=$((next + 1))
  fi
done < <(screen_lines)
if ((next < ${#expected[@]})); then
  fail "missing, or out of order: \"${expected[next]}\""
fi
# Two runs, so two banners: a third would mean a restart nobody asked for.
banners=$(screen_lines | grep -c -x "                  B E A M   F O R M U L A S")
[[ $banners == 2 ]] || fail "$banners banners instead of 2"
echo "girder1 ran in a real terminal: two runs, answers on their prompts' lines"
