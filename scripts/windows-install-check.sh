#!/usr/bin/env bash
# The Windows form of scripts/install-check.sh: installs the cross-built
# library from BUILD_DIR into BUILD_DIR/stage and uses it as applications
# would, with the same toolchain, running the programs under wine:
#  - the two DLLs (the library and the stand-in client it imports), their
#    import libraries and the public headers are installed;
#  - examples/app, built through find_package(kxzizizirolib CONFIG) against
#    the stage, runs the usual sequence on examples/share;
#  - tests/consumers/subdirectory builds the library as a subdirectory.
# Usage: scripts/windows-install-check.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(cd "$1" && pwd)
deps=$(sed -n 's/^KXZ_WINDOWS_DEPS:PATH=//p' "$build/CMakeCache.txt")
stage=$build/stage
out=$build/consumers
jobs=${JOBS:-$(nproc)}
toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/i686-w64-mingw32.cmake"
           -DKXZ_WINDOWS_DEPS="$deps" -DCMAKE_BUILD_TYPE=Release)

fail() { echo "windows-install-check: $*" >&2; exit 1; }
step() { echo "windows-install-check: $*"; }
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
run() { scripts/wine-run.sh "$deps" "$@"; }

rm -rf "$stage" "$out"
mkdir -p "$out"
cmake --install "$build" --prefix "$stage" >"$out/install.log"

step "DLLs, import libraries, headers"
for dll in kxzizizirolib kxz_standin_client; do
  [ -f "$stage/bin/$dll.dll" ] || fail "no $dll.dll in bin"
  [ -n "$(find "$stage/lib" -name "*$dll.dll.a")" ] ||
    fail "no import library of $dll.dll in lib"
done
imports() { i686-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p'; }
grep -qx kxz_standin_client.dll <<<"$(imports "$stage/bin/kxzizizirolib.dll")" ||
  fail "kxzizizirolib.dll does not import kxz_standin_client.dll"
[ -f "$stage/include/kxzizizirolib/kxzizizirolib.h" ] || fail "no umbrella header"

step "examples/app through find_package"
cmake -S examples/app -B "$out/app" "${toolchain[@]}" \
  -Dkxzizizirolib_DIR="$stage/lib/cmake/kxzizizirolib" \
  >"$out/app-configure.log" ||
  { cat "$out/app-configure.log"; fail "examples/app does not configure"; }
cmake --build "$out/app" -j "$jobs" >"$out/app-build.log" ||
  { cat "$out/app-build.log"; fail "examples/app does not build"; }
mkdir -p "$out/local-app"
# The app calls the library and sets up the stand-in client: it loads both.
app_imports=$(imports "$out/app/kxz_app.exe")
for dll in kxzizizirolib kxz_standin_client; do
  grep -qx "$dll.dll" <<<"$app_imports" || fail "kxz_app.exe does not import $dll.dll"
done
WINEPATH=$(windows_path "$stage/bin") run "$out/app/kxz_app.exe" \
  "$root/examples/share" "$out/local-app"

step "add_subdirectory consumer"
cmake -S tests/consumers/subdirectory -B "$out/subdirectory" "${toolchain[@]}" \
  -DKXZ_ROOT="$root" >"$out/subdirectory-configure.log" ||
  { cat "$out/subdirectory-configure.log"; fail "the consumer does not configure"; }
cmake --build "$out/subdirectory" -j "$jobs" >"$out/subdirectory-build.log" ||
  { cat "$out/subdirectory-build.log"; fail "the consumer does not build"; }
mkdir -p "$out/local-subdirectory"
WINEPATH="$(windows_path "$out/subdirectory/kxzizizirolib");$(windows_path "$out/subdirectory/kxzizizirolib/standin")" \
  run "$out/subdirectory/consumer.exe" "$root/examples/share" \
  "$out/local-subdirectory"

step "passed"
