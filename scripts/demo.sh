#!/usr/bin/env bash
# Runs the demo on the sample configuration share shipped in examples/share:
# the example application downloads the files into a scratch directory,
# loads them and watches the transmission chains.
# Then kxtool checks the downloaded set, shows its model and plays the demo
# scenario on its transmission chains.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
local_dir=$(mktemp -d)
trap 'rm -rf "$local_dir"' EXIT
"$build/examples/kxz_app" examples/share "$local_dir" 1

kxtool="$build/tools/kxtool/kxtool"
echo
echo "== kxtool check $local_dir -n 1"
"$kxtool" check "$local_dir" -n 1
echo
echo "== kxtool show $local_dir -n 1"
"$kxtool" show "$local_dir" -n 1
echo
echo "== kxtool monitor $local_dir -n 1 examples/scenarios/demo_001.txt"
"$kxtool" monitor "$local_dir" -n 1 examples/scenarios/demo_001.txt
