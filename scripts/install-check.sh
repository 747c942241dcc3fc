#!/usr/bin/env bash
# Installs the library from BUILD_DIR (configured and built already) into
# BUILD_DIR/stage and uses it as applications would:
#  - the staged headers are the public ones, and each compiles on its own
#    with the pkg-config flags;
#  - the shared library carries the SONAME of its major version;
#  - examples/app, built through find_package(kxzizizirolib CONFIG) against
#    the stage, and the same program built with pkg-config, both run the
#    usual sequence on examples/share into a local directory that does not
#    exist yet (the application makes it);
#  - tests/consumers/subdirectory builds the library as a subdirectory.
# Usage: scripts/install-check.sh [BUILD_DIR]   (default build-install)
set -euo pipefail
build=${1:-build-install}
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(cd "$build" && pwd)
stage=$build/stage
out=$build/consumers
jobs=${JOBS:-$(nproc)}
cxx=${CXX:-c++}

fail() { echo "install-check: $*" >&2; exit 1; }
step() { echo "install-check: $*"; }

rm -rf "$stage" "$out"
mkdir -p "$out"
cmake --install "$build" --prefix "$stage" >"$out/install.log"
libdir=$(dirname "$(find "$stage" -name 'libkxzizizirolib.so.*.*' | head -n 1)")
[ -d "$libdir" ] || fail "no shared library installed"
export PKG_CONFIG_PATH=$libdir/pkgconfig

step "headers"
include=$stage/include/kxzizizirolib
[ -f "$include/kxzizizirolib.h" ] || fail "no umbrella header"
# Internal helpers live in namespace kxz; none belongs in the install.
internal=$(grep -rl '^namespace kxz' "$include" || true)
[ -z "$internal" ] || fail "internal headers installed: $internal"
cflags=$(pkg-config --cflags kxzizizirolib)
export cxx cflags
find "$include" -name '*.h' | sort | xargs -P "$jobs" -I{} sh -c '
  relative=${1#*/include/kxzizizirolib/}
  echo "#include <$relative>" |
    $cxx -std=c++17 -fsyntax-only -x c++ $cflags - ||
    { echo "install-check: $relative does not compile on its own" >&2; exit 255; }
' sh {} || fail "a public header does not compile on its own"

step "SONAME"
soname=$(readelf -d "$libdir/libkxzizizirolib.so" | sed -n 's/.*SONAME.*\[\(.*\)\].*/\1/p')
major=$(sed -n 's/^project(kxzizizirolib VERSION \([0-9]*\)\..*/\1/p' CMakeLists.txt)
[ "$soname" = "libkxzizizirolib.so.$major" ] || fail "SONAME is '$soname'"

step "examples/app through find_package"
cmake -S examples/app -B "$out/app" -DCMAKE_PREFIX_PATH="$stage" \
  -DCMAKE_BUILD_TYPE=Release >"$out/app-configure.log" ||
  { cat "$out/app-configure.log"; fail "examples/app does not configure"; }
cmake --build "$out/app" -j "$jobs" >"$out/app-build.log" ||
  { cat "$out/app-build.log"; fail "examples/app does not build"; }
"$out/app/kxz_app" "$root/examples/share" "$out/local-app"

step "examples/app through pkg-config"
# shellcheck disable=SC2046
"$cxx" -std=c++17 -o "$out/kxz_app-pc" examples/app/main.cpp \
  $(pkg-config --cflags --libs kxzizizirolib) -Wl,-rpath,"$libdir"
"$out/kxz_app-pc" "$root/examples/share" "$out/local-pc" >/dev/null ||
  fail "the pkg-config build of examples/app failed"

step "add_subdirectory consumer"
cmake -S tests/consumers/subdirectory -B "$out/subdirectory" -DKXZ_ROOT="$root" \
  >"$out/subdirectory-configure.log" ||
  { cat "$out/subdirectory-configure.log"; fail "the consumer does not configure"; }
cmake --build "$out/subdirectory" -j "$jobs" >"$out/subdirectory-build.log" ||
  { cat "$out/subdirectory-build.log"; fail "the consumer does not build"; }
mkdir -p "$out/local-subdirectory"
"$out/subdirectory/consumer" "$root/examples/share" "$out/local-subdirectory"

step "passed"
