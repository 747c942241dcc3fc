#!/usr/bin/env bash
# Runs the demo on the sample configuration share shipped in examples/share:
# the files are downloaded into a scratch directory and loaded from there.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
local_dir=$(mktemp -d)
trap 'rm -rf "$local_dir"' EXIT
"$build/examples/kxz_demo" examples/share "$local_dir" 1
