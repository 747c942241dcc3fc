#!/usr/bin/env bash
# Runs the board unattended under a virtual X server on the sample
# configuration, playing the demo scenario, and checks that it exits 0,
# handled the radio platforms' events, showed every switch of network 1 with
# a source and its platform without chain monitoring, and wrote a PNG
# screenshot. Checks the exit statuses of --help (without a display), of bad
# arguments and of a configuration that does not load, too.
# Usage: scripts/board-check.sh [BUILD_DIR] [KEEP_PNG]
set -euo pipefail
build=${1:-build}
keep=${2:-}
cd "$(dirname "$0")/.."
board="$build/examples/board/kxz_board"
scenario=examples/scenarios/demo_001.txt

fail() { echo "board-check: FAILED: $*" >&2; exit 1; }
[ -x "$board" ] || fail "$board is not built"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$(date +%s)

# GTK is kept on the X server and off the accessibility bus, which a CI
# machine may not have and would wait for.
run_board() {
  GDK_BACKEND=x11 NO_AT_BRIDGE=1 timeout -k 10 120 \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$board" "$@"
}
# expect STATUS WHAT COMMAND...: the command exits with STATUS.
expect() {
  local want=$1 what=$2 got=0
  shift 2
  "$@" >"$work/status-out.txt" 2>&1 || got=$?
  [ "$got" -eq "$want" ] || {
    cat "$work/status-out.txt" >&2
    fail "$what exited with $got, not $want"
  }
}
expect 0 "--help without a display" env -u DISPLAY -u WAYLAND_DISPLAY "$board" --help
grep -q -- '--scenario' "$work/status-out.txt" || fail "--help printed no usage"
expect 2 "an unknown option" env -u DISPLAY "$board" --no-such-option
expect 2 "a --share that is no directory" env -u DISPLAY "$board" --share "$work/none"
expect 2 "a missing --scenario" env -u DISPLAY "$board" --scenario "$work/none.txt"
expect 2 "a --step-ms of 0" env -u DISPLAY "$board" --step-ms 0
printf 'info 101 1\n' >"$work/short.txt"
expect 2 "a malformed --scenario" env -u DISPLAY "$board" --scenario "$work/short.txt"
mkdir "$work/empty-share"
expect 1 "a share without configuration 1" run_board --share "$work/empty-share" --quit-after 5
expect 1 "a screenshot that cannot be written" \
  run_board --screenshot "$work/none/board.png" --quit-after 2

png="$work/board.png"
status=0
# The scenario needs about 14 steps of 250 ms; the rest is start-up margin.
run_board --scenario "$scenario" --step-ms 250 --screenshot "$png" \
  --quit-after 8 >"$work/out.txt" 2>"$work/err.txt" || status=$?
cat "$work/out.txt"
[ "$status" -eq 0 ] || { cat "$work/err.txt" >&2; fail "the board exited with $status"; }

# line WORDS: the closing line of the board that begins with WORDS (set -e
# ends the check when there is none).
line() {
  grep "^kxz_board: $1" "$work/out.txt" || fail "the board printed no \"$1\" line"
}
# catch PATTERN TEXT: the numbers that PATTERN's groups catch in TEXT.
catch() { [[ $2 =~ $1 ]] && echo "${BASH_REMATCH[@]:1}"; }

summary=$(line played)
read -r played total <<<"$(catch 'played ([0-9]+) of ([0-9]+) ' "$summary")"
[ "$total" -gt 0 ] && [ "$played" -eq "$total" ] ||
  fail "the scenario was not played to its end ($played of $total steps)"
read -r events <<<"$(catch 'handled ([0-9]+) platform events' "$summary")"
[ "$events" -gt 0 ] || fail "no radio platform event reached the board"
read -r changes <<<"$(catch 'saw ([0-9]+) online-side changes' "$summary")"
[ "$changes" -gt 0 ] || fail "the board never saw an online side change"

# Network 1, the one shown, has 6 switches on 4 platforms; platform 4 has
# no chains.
shown=$(line network)
read -r sourced switches <<<"$(catch ' ([0-9]+) of ([0-9]+) switches' "$shown")"
[ "$switches" -gt 0 ] && [ "$sourced" -eq "$switches" ] ||
  fail "switches without a source ($sourced of $switches have one)"
read -r unmonitored <<<"$(catch ' ([0-9]+) not monitored' "$shown")"
[ "$unmonitored" -eq 1 ] ||
  fail "$unmonitored not-monitored cards, not 1 for network 1's platform 4"

[ -s "$png" ] || fail "no screenshot written"
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "the screenshot is not a PNG"
[ -z "$keep" ] || cp "$png" "$keep"
echo "board-check: ok in $(( $(date +%s) - start )) s: $events platform events," \
  "$changes online-side changes, $sourced of $switches switches with a source," \
  "a $(stat -c %s "$png") byte screenshot"
