#!/usr/bin/env bash
# Runs the soak program ROUNDS rounds for each seed, each run on a scratch
# local directory, and fails when one run fails. Extra arguments go to the
# program (--flat-heap). The per-thread cache of glibc's allocator holds
# freed blocks that its statistics count as in use; switched off, the live
# heap figures show only what is allocated.
# Usage: scripts/soak.sh PROGRAM ROUNDS "SEEDS" [--flat-heap]
set -euo pipefail
program=$1
rounds=$2
seeds=$3
shift 3
cd "$(dirname "$0")/.."
local_dir=$(mktemp -d)
trap 'rm -rf "$local_dir"' EXIT
export GLIBC_TUNABLES=glibc.malloc.tcache_count=0
for seed in $seeds; do
  "$program" examples/share "$local_dir/$seed" "$rounds" "$seed" "$@"
done
