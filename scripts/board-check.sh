#!/usr/bin/env bash
# Runs the board unattended under a virtual X server on the sample
# configuration, playing the demo scenario, and checks that it exits 0,
# handled the radio platforms' events and wrote a PNG screenshot.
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
png="$work/board.png"
start=$(date +%s)
status=0
# The scenario needs about 14 steps of 250 ms; the rest is start-up margin.
# GTK is kept on the X server and off the accessibility bus, which a CI
# machine may not have and would wait for.
GDK_BACKEND=x11 NO_AT_BRIDGE=1 timeout -k 10 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$board" --scenario "$scenario" --step-ms 250 --screenshot "$png" \
  --quit-after 8 >"$work/out.txt" 2>"$work/err.txt" || status=$?
cat "$work/out.txt"
[ "$status" -eq 0 ] || { cat "$work/err.txt" >&2; fail "the board exited with $status"; }

summary=$(grep '^kxz_board: played' "$work/out.txt" || true)
[ -n "$summary" ] || fail "the board printed no summary"
read -r played total <<<"$(sed -E 's/.*played ([0-9]+) of ([0-9]+) .*/\1 \2/' <<<"$summary")"
[ "$total" -gt 0 ] && [ "$played" -eq "$total" ] ||
  fail "the scenario was not played to its end ($played of $total steps)"
events=$(sed -E 's/.*handled ([0-9]+) platform events.*/\1/' <<<"$summary")
[ "$events" -gt 0 ] || fail "no radio platform event reached the board"
changes=$(sed -E 's/.*saw ([0-9]+) online-side changes.*/\1/' <<<"$summary")
[ "$changes" -gt 0 ] || fail "the board never saw an online side change"

[ -s "$png" ] || fail "no screenshot written"
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "the screenshot is not a PNG"
[ -z "$keep" ] || cp "$png" "$keep"
echo "board-check: ok in $(( $(date +%s) - start )) s: $events platform events," \
  "$changes online-side changes, a $(stat -c %s "$png") byte screenshot"
