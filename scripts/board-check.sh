#!/usr/bin/env bash
# Runs the board unattended under a virtual X server of 1280x1024 and checks
# what it shows:
# - on the sample configuration, playing the demo scenario and reloading
#   midway: it exits 0, handled the radio platforms' events, saw an online
#   side change, reloaded, showed every switch of network 1 with a source and
#   its platform without chain monitoring, no label clipped and every
#   platform in the chains overview;
# - on a generated scale-10 set, with a burst of 10,000 slot changes and a
#   reload after it: no label clipped, the 30 platforms of network 1 in the
#   overview without scrolling, room for 50 tiles a screen (100 platforms in
#   two), and the burst shown within 2 s of its last change, right;
# - the exit statuses of --help (without a display), of bad arguments and
#   of configurations that do not load, with the reason kxtool check gives.
# Prints the layout and burst figures; keeps both screenshots in KEEP_DIR
# (board.png, board-scale10.png) when it is given.
# Usage: scripts/board-check.sh [BUILD_DIR] [KEEP_DIR]
set -euo pipefail
build=${1:-build}
keep=${2:-}
cd "$(dirname "$0")/.."
board="$build/examples/board/kxz_board"
kxtool="$build/tools/kxtool/kxtool"
generate="$build/bench/generator/kxz_generate"
scenario=examples/scenarios/demo_001.txt

fail() { echo "board-check: FAILED: $*" >&2; exit 1; }
for program in "$board" "$kxtool" "$generate"; do
  [ -x "$program" ] || fail "$program is not built"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$(date +%s)

# GTK is kept on the X server and off the accessibility bus, which a CI
# machine may not have and would wait for.
run_board() {
  GDK_BACKEND=x11 NO_AT_BRIDGE=1 timeout -k 10 120 \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$board" "$@"
}
# expect STATUS WHAT COMMAND...: the command exits with STATUS; its standard
# output is kept in status-out.txt, its standard error in status-err.txt.
expect() {
  local want=$1 what=$2 got=0
  shift 2
  "$@" >"$work/status-out.txt" 2>"$work/status-err.txt" || got=$?
  [ "$got" -eq "$want" ] || {
    cat "$work/status-out.txt" "$work/status-err.txt" >&2
    fail "$what exited with $got, not $want"
  }
}
expect 0 "--help without a display" env -u DISPLAY -u WAYLAND_DISPLAY "$board" --help
for part in 'Usage: kxz_board' '--check-layout' '--reload-after' 'Exit statuses:'; do
  grep -q -- "$part" "$work/status-out.txt" || fail "--help does not show \"$part\""
done
[ ! -s "$work/status-err.txt" ] || fail "--help wrote to standard error"
expect 2 "an unknown option" env -u DISPLAY "$board" --no-such-option
expect 2 "a --share that is no directory" env -u DISPLAY "$board" --share "$work/none"
expect 2 "a missing --scenario" env -u DISPLAY "$board" --scenario "$work/none.txt"
expect 2 "a --step-ms of 0" env -u DISPLAY "$board" --step-ms 0
expect 2 "a --burst that is no number" env -u DISPLAY "$board" --burst many
printf 'info 101 1\n' >"$work/short.txt"
expect 2 "a malformed --scenario" env -u DISPLAY "$board" --scenario "$work/short.txt"
mkdir "$work/empty-share"
expect 1 "a share without configuration 1" run_board --share "$work/empty-share" --quit-after 5
grep -q 'cannot download switching configuration 1: .*missing' "$work/status-err.txt" ||
  fail "a missing switching file was not explained: $(cat "$work/status-err.txt")"
expect 1 "a screenshot that cannot be written" \
  run_board --screenshot "$work/none/board.png" --quit-after 2

# A file that is there but does not load fails the board with the reason
# that kxtool check gives for it: a Latin-1 switching file, which ends the
# start, and an empty chains file, which leaves the chains empty.
# same_reason SHARE FILE: the board's standard error holds kxtool's error
# line for that file.
same_reason() {
  local line
  # kxtool check exits 2 for a set with errors.
  line=$({ "$kxtool" check "$1" || true; } | grep -F "$1/$2:" | grep -F ': error: ' |
    head -n 1)
  [ -n "$line" ] || fail "kxtool check found no error in $1/$2"
  grep -qF -- "$line" "$work/status-err.txt" || {
    cat "$work/status-err.txt" >&2
    fail "the board did not give kxtool's reason: $line"
  }
}
mkdir "$work/latin1" "$work/empty-chains"
cp examples/share/*_001.xml "$work/latin1"
cp examples/share/*_001.xml "$work/empty-chains"
sed 's/Studio 1/Studio \xdc 1/' examples/share/kxziziziro_001.xml >"$work/latin1/kxziziziro_001.xml"
: >"$work/empty-chains/kxziziziro_chains_001.xml"
expect 1 "a Latin-1 switching file" run_board --share "$work/latin1" --quit-after 5
same_reason "$work/latin1" kxziziziro_001.xml
expect 1 "an empty chains file" run_board --share "$work/empty-chains" --quit-after 2
same_reason "$work/empty-chains" kxziziziro_chains_001.xml
grep -q '^kxz_board: network 1 shows' "$work/status-out.txt" ||
  fail "the board did not open without its chains"

# line FILE WORDS: the line of the board's output that begins with WORDS
# (set -e ends the check when there is none).
line() {
  grep "^kxz_board: $2" "$1" || fail "the board printed no \"$2\" line"
}
# catch PATTERN TEXT: the numbers that PATTERN's groups catch in TEXT.
catch() { [[ $2 =~ $1 ]] && echo "${BASH_REMATCH[@]:1}"; }
# check_layout OUT PLATFORMS: no clipped label, the network's PLATFORMS all
# in the chains overview, and every tile showing its platform's state.
check_layout() {
  local out=$1 want=$2 clipped visible of stale
  read -r clipped <<<"$(catch '^kxz_board: layout: ([0-9]+) clipped labels$' \
    "$(line "$out" 'layout:')")"
  [ "$clipped" -eq 0 ] || fail "$clipped clipped labels (listed on standard error)"
  read -r visible of <<<"$(catch \
    '^kxz_board: network [0-9]+: ([0-9]+) of ([0-9]+) platforms visible in the chains overview$' \
    "$(line "$out" 'network [0-9]*: [0-9]* of [0-9]* platforms visible')")"
  [ "$of" -eq "$want" ] && [ "$visible" -eq "$of" ] ||
    fail "$visible of $of platforms visible in the chains overview, not all $want"
  read -r stale <<<"$(catch 'stale tiles: ([0-9]+)' \
    "$(line "$out" 'the chains overview holds')")"
  [ "$stale" -eq 0 ] || fail "$stale tiles of the overview do not show their state"
}
# run_checked NAME ARGS...: runs the board into NAME-out.txt and NAME-err.txt,
# which must exit 0, and shows its standard output.
run_checked() {
  local name=$1 status=0
  shift
  run_board "$@" >"$work/$name-out.txt" 2>"$work/$name-err.txt" || status=$?
  cat "$work/$name-out.txt"
  [ "$status" -eq 0 ] || { cat "$work/$name-err.txt" >&2; fail "the board exited with $status"; }
}

# The sample: the scenario needs about 14 steps of 250 ms; the reload comes
# while it plays, and the screenshot after it.
png="$work/board.png"
run_checked sample --scenario "$scenario" --step-ms 250 --reload-after 2 \
  --screenshot "$png" --check-layout
out="$work/sample-out.txt"
check_layout "$out" 4
summary=$(line "$out" played)
read -r played total <<<"$(catch 'played ([0-9]+) of ([0-9]+) ' "$summary")"
[ "$total" -gt 0 ] && [ "$played" -eq "$total" ] ||
  fail "the scenario was not played to its end ($played of $total steps)"
read -r events <<<"$(catch 'handled ([0-9]+) platform events' "$summary")"
[ "$events" -gt 0 ] || fail "no radio platform event reached the board"
read -r changes <<<"$(catch 'saw ([0-9]+) online-side changes' "$summary")"
[ "$changes" -gt 0 ] || fail "the board never saw an online side change"
read -r reloads <<<"$(catch 'reloads: ([0-9]+)' "$summary")"
[ "$reloads" -eq 1 ] || fail "$reloads reloads, not 1"

# Network 1, the one shown, has 6 switches on 4 platforms; platform 4 has
# no chains.
shown=$(line "$out" 'network 1 shows')
read -r sourced switches <<<"$(catch ' ([0-9]+) of ([0-9]+) switches' "$shown")"
[ "$switches" -gt 0 ] && [ "$sourced" -eq "$switches" ] ||
  fail "switches without a source ($sourced of $switches have one)"
read -r unmonitored <<<"$(catch ' ([0-9]+) not monitored' "$shown")"
[ "$unmonitored" -eq 1 ] ||
  fail "$unmonitored not-monitored tiles, not 1 for network 1's platform 4"

# The cards of network P2, opened from the command line as a click on a
# tile opens them: Stockholm Nacka's shelf P tells side Q on air; Lulea
# Vitberget has nothing on side Q, so that side is assumed, not read.
run_checked cards --network 2 --card 5 --check-layout
out="$work/cards-out.txt"
check_layout "$out" 2
read -r assumed monitored <<<"$(catch \
  'the online side of ([0-9]+) of ([0-9]+) monitored platforms is assumed' \
  "$(line "$out" 'network 2: the online side')")"
[ "$assumed" -eq 1 ] && [ "$monitored" -eq 2 ] ||
  fail "network P2: $assumed of $monitored online sides assumed, not 1 of 2"

# The filter: with the demo scenario played, the overview shows exactly the
# platforms that need a look, and some do.
run_checked filter --scenario "$scenario" --step-ms 100 --only-needing-look \
  --check-layout
out="$work/filter-out.txt"
read -r needing of <<<"$(catch '([0-9]+) of ([0-9]+) platforms need a look' \
  "$(line "$out" 'network 1: [0-9]* of [0-9]* platforms need')")"
read -r visible <<<"$(catch ': ([0-9]+) of [0-9]+ platforms visible' \
  "$(line "$out" 'network 1: [0-9]* of [0-9]* platforms visible')")"
[ "$needing" -gt 0 ] && [ "$needing" -lt "$of" ] && [ "$visible" -eq "$needing" ] ||
  fail "the filter shows $visible tiles, for $needing of $of platforms needing a look"

# A generated scale-10 set: 40 networks of 30 platforms, MCR pages of 48
# buttons. The burst starts a second after the window opens; the reload
# comes after it.
"$generate" "$work/scale10" 10 >/dev/null
big="$work/board-scale10.png"
run_checked scale10 --share "$work/scale10" --burst 10000 --reload-after 4 \
  --screenshot "$big" --check-layout
out="$work/scale10-out.txt"
check_layout "$out" 30
read -r per_screen <<<"$(catch 'holds ([0-9]+) tiles a screen;' \
  "$(line "$out" 'the chains overview holds')")"
[ "$per_screen" -ge 50 ] ||
  fail "the chains overview holds $per_screen tiles a screen: 100 platforms need more than two"
burst=$(line "$out" 'burst:')
read -r seconds <<<"$(catch 'shown ([0-9.]+) s after the last' "$burst")" ||
  fail "the burst was not shown: $burst"
read -r repaints gap <<<"$(catch 'repaints: ([0-9]+), at most ([0-9.]+) s apart' "$burst")"
read -r wrong stale <<<"$(catch 'platforms wrong: ([0-9]+); tiles stale: ([0-9]+)' "$burst")"
[ "$wrong" -eq 0 ] || fail "$wrong platforms do not hold the burst's last change"
[ "$stale" -eq 0 ] || fail "$stale tiles do not show the burst's last change"
awk -v s="$seconds" -v g="$gap" 'BEGIN { exit !(s <= 2 && g <= 2) }' ||
  fail "the burst took $seconds s to show, with $gap s without a repaint; 2 s at most"
read -r reloads <<<"$(catch 'reloads: ([0-9]+)' "$(line "$out" played)")"
[ "$reloads" -eq 1 ] || fail "$reloads reloads on the scale-10 set, not 1"

for picture in "$png" "$big"; do
  [ -s "$picture" ] || fail "no screenshot $picture written"
  [ "$(head -c 8 "$picture" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "the screenshot $picture is not a PNG"
done
if [ -n "$keep" ]; then
  mkdir -p "$keep"
  cp "$png" "$big" "$keep/"
fi
echo "board-check: layout: 0 clipped labels on the sample and on scale 10;" \
  "30 of 30 platforms of the scale-10 network in the overview," \
  "$per_screen tiles a screen"
echo "board-check: burst: 10000 slot changes shown $seconds s after the last," \
  "repaints: $repaints, at most $gap s apart"
echo "board-check: ok in $(( $(date +%s) - start )) s: $events platform events," \
  "$changes online-side changes, a reload on each set," \
  "$sourced of $switches switches with a source, two screenshots"
