#!/usr/bin/env bash
# Builds the fuzz targets (in the instrumented build of scripts/sanitize.sh),
# seeds their corpora from the sample files of examples/share and runs each
# target for FUZZ_SECONDS (default 60), FUZZ_JOBS targets at a time (default
# the number of cores). Fails when a target finds a fault; the input that
# found it is kept as BUILD/fuzz/artifacts/TARGET-crash-... and reproduces it
# when given to the target as its only argument.
# Usage: scripts/fuzz.sh [BUILD_DIR] [TARGET...]
#   targets: number_text id_list md5 switching mcr chains nesting lsp
#   (default all)
set -euo pipefail
build=${1:-build-sanitize}
shift || true
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${FUZZ_SECONDS:-60}
parallel=${FUZZ_JOBS:-$(nproc)}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(number_text id_list md5 switching mcr chains nesting lsp)

mkdir -p "$build"
scripts/sanitize.sh "$build" --build-only >"$build/fuzz-build.log" 2>&1 || {
  tail -n 40 "$build/fuzz-build.log"
  exit 1
}
fuzz=$root/$build/fuzz
share=$root/examples/share
mkdir -p "$fuzz/seeds" "$fuzz/corpus" "$fuzz/artifacts" "$fuzz/logs" "$fuzz/dicts"

# Seeds: the sample file of each loader, every attribute value of the sample
# files for the text readers (behind the byte that picks one-byte
# characters), and a few values at the edges of the rules.
seed() {  # seed TARGET NAME CONTENT
  printf '%s' "$3" >"$fuzz/seeds/$1/$2"
}
for t in "${targets[@]}"; do
  rm -rf "$fuzz/seeds/$t"
  mkdir -p "$fuzz/seeds/$t" "$fuzz/corpus/$t"
done
for t in "${targets[@]}"; do
  case $t in
    switching) cp "$share"/kxziziziro_[0-9]*.xml "$fuzz/seeds/$t/" ;;
    mcr|lsp)   cp "$share"/kxziziziro_mcr_*.xml "$fuzz/seeds/$t/" ;;
    chains)    cp "$share"/kxziziziro_chains_*.xml "$fuzz/seeds/$t/" ;;
    nesting)   cp "$share"/*.xml "$fuzz/seeds/$t/" ;;
    md5)       cp "$share"/*.xml "$fuzz/seeds/$t/"
               seed md5 empty ''
               seed md5 block55 "$(printf 'a%.0s' $(seq 55))"
               seed md5 block56 "$(printf 'a%.0s' $(seq 56))" ;;
    number_text|id_list)
      n=0
      while IFS= read -r value; do
        n=$((n + 1))
        seed "$t" "sample-$n" "0$value"
      done < <(grep -ohE '="[^"]*"' "$share"/*.xml | sed 's/^="//; s/"$//' | sort -u)
      for value in '' 7 ' 7' '7 ' +7 -1 0x7 4294967295 4294967296 \
                   99999999999999999999 '1,3-5,8' '5-' '5-x' '9-3' ',,2,' \
                   '0-65535' '0-65536' '4294967290-4294967295'; do
        n=$((n + 1))
        seed "$t" "edge-$n" "0$value"
      done ;;
    *) echo "fuzz: unknown target '$t'" >&2; exit 2 ;;
  esac
done

# Dictionaries for the loaders: the element and attribute names of the
# sample files, and the XML constructs a parser treats specially.
xml_dict() {  # xml_dict FILE...
  {
    grep -ohE '</?[A-Za-z_][A-Za-z_0-9]*' "$@" | sort -u
    grep -ohE '[A-Za-z_][A-Za-z_0-9]*="' "$@" | sort -u
    printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' \
      '<?xml version="1.0" encoding="ISO-8859-1"?>' '<![CDATA[' ']]>' \
      '<!--' '-->' '/>' '&amp;' '&#x' '&#' 'true' '4294967295' '4294967296'
  } | sed 's/\\/\\\\/g; s/"/\\"/g; s/.*/"&"/'
}
xml_dict "$share"/kxziziziro_[0-9]*.xml >"$fuzz/dicts/switching.dict"
xml_dict "$share"/kxziziziro_[0-9]*.xml "$share"/kxziziziro_mcr_*.xml \
  >"$fuzz/dicts/mcr.dict"
xml_dict "$share"/kxziziziro_chains_*.xml >"$fuzz/dicts/chains.dict"
{
  xml_dict "$share"/*.xml
  printf '%s\n' '"<!DOCTYPE k ["' '"<!ENTITY e \"<a>\">"' '"]>"' '"<?p ?>"' \
    "\"'\"" '"\xff\xfe"' '"\xfe\xff"' '"\x0d"'
} >"$fuzz/dicts/nesting.dict"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

run() {  # run TARGET
  local t=$1 dict=()
  [ -f "$fuzz/dicts/$t.dict" ] && dict=(-dict="$fuzz/dicts/$t.dict")
  "$fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$fuzz/artifacts/$t-" "${dict[@]}" \
    "$fuzz/corpus/$t" "$fuzz/seeds/$t" >"$fuzz/logs/$t.log" 2>&1
}

echo "fuzz: ${targets[*]} for ${seconds}s each, $parallel at a time"
declare -A pid=()
status=0
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run "$t" &
  pid[$t]=$!
  running=$((running + 1))
done
for t in "${targets[@]}"; do
  if wait "${pid[$t]}"; then
    result=ok
  else
    result=FAILED
    status=1
  fi
  log=$fuzz/logs/$t.log
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")
  printf 'fuzz %-12s %-6s execs=%s cov=%s ft=%s corpus=%s\n' "$t" "$result" \
    "${execs:-?}" "${cov:-?}" "${ft:-?}" "$(ls "$fuzz/corpus/$t" | wc -l)"
  if [ "$result" = FAILED ]; then
    grep -E 'kxz fuzz check failed|ERROR: |SUMMARY|  ' "$log" | head -n 20 || true
    ls "$fuzz"/artifacts/"$t"-* 2>/dev/null || true
  fi
done
exit "$status"
