#!/usr/bin/env bash
# Runs the demo on the sample configuration share shipped in examples/share.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
"$build/examples/kxz_demo" examples/share
