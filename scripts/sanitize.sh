#!/usr/bin/env bash
# Builds the library, its tools, the whole test suite and the fuzz targets
# with AddressSanitizer and UndefinedBehaviorSanitizer (leak detection on),
# then runs the suite. Any report stops the program that made it with a
# non-zero status, so one report fails the run.
# Usage: scripts/sanitize.sh [BUILD_DIR] [--build-only]
#        scripts/sanitize.sh BUILD_DIR --soak ROUNDS "SEEDS"
#        (default build-sanitize; --build-only builds and runs nothing;
#        --soak runs the soak, ROUNDS rounds per seed, instead of the suite)
set -euo pipefail
build=${1:-build-sanitize}
run=${2:-}
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

# One instrumented build serves the suite and the fuzz targets, so CI
# compiles the library once for both. -O1 keeps it quick without hiding
# reports; frame pointers give whole stacks in the reports.
sanitizers="-fsanitize=address,undefined"
flags="-O1 -g -fno-omit-frame-pointer $sanitizers -fsanitize=fuzzer-no-link"
flags+=" -fno-sanitize-recover=all"
CXX=${CXX:-clang++} cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DKXZ_BUILD_TESTS=ON -DKXZ_BUILD_FUZZERS=ON -DKXZ_BUILD_BOARD=OFF \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers"
cmake --build "$build" -j "$jobs"
[ "$run" = --build-only ] && exit 0

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1:print_summary=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="exitcode=23:report_objects=1"
if [ "$run" = --soak ]; then
  exec scripts/soak.sh "$build/tests/soak/kxz_soak" "$3" "$4"
fi
ctest --test-dir "$build" --output-on-failure -j "$jobs"
