#!/usr/bin/env bash
# Builds kxzizizirolib against a control-system client other than the
# stand-in, as a deployer builds it against the vendor's: tests/second_client
# is installed as a vendor's package, the library is configured with
# KXZ_CLIENT=external and that package's header, include directory and
# library, built, tested (exported_symbols) and installed, and
# tests/second_client/watch, built against both installs (through the CMake
# package, and on Linux through pkg-config too), watches the sample chains
# through the client's events. The built library must import the
# client and define none of its symbols.
# Usage: scripts/external-client-check.sh linux|windows BUILD_DIR [WINDOWS_DEPS]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
target=$1
mkdir -p "$2"
out=$(cd "$2" && pwd)
jobs=${JOBS:-$(nproc)}

fail() { echo "external-client-check: $*" >&2; exit 1; }
step() { echo "external-client-check ($target): $*"; }
quiet() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { cat "$log"; fail "failed: $*"; }
}

vendor=$out/vendor
stage=$out/stage
rm -rf "$vendor" "$stage" "$out/local" "$out/feed"
case "$target" in
  linux)
    toolchain=()
    library=$vendor/lib/libsecond_csi.so
    ;;
  windows)
    deps=$(cd "${3:?windows needs the WINDOWS_DEPS folder}" && pwd)
    toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/i686-w64-mingw32.cmake"
               -DKXZ_WINDOWS_DEPS="$deps")
    library=$vendor/lib/libsecond_csi.dll.a
    ;;
  *) fail "usage: scripts/external-client-check.sh linux|windows BUILD_DIR [WINDOWS_DEPS]" ;;
esac

step "the client, installed as a vendor's package"
quiet "$out/vendor.log" cmake -S tests/second_client -B "$out/vendor-build" \
  "${toolchain[@]}" -DCMAKE_INSTALL_PREFIX="$vendor"
quiet "$out/vendor.log" cmake --build "$out/vendor-build" -j "$jobs"
quiet "$out/vendor.log" cmake --install "$out/vendor-build"

step "the library against it"
quiet "$out/configure.log" cmake -S . -B "$out/library" "${toolchain[@]}" \
  -DKXZ_CLIENT=external -DKXZ_CLIENT_HEADER=second_csi/second_csi.h \
  -DKXZ_CLIENT_INCLUDE_DIRS="$vendor/include" \
  -DKXZ_CLIENT_LIBRARIES="$library" \
  -DKXZ_BUILD_TESTS=ON -DKXZ_BUILD_TOOLS=ON -DKXZ_BUILD_BOARD=OFF
grep 'kxzizizirolib:' "$out/configure.log"
quiet "$out/build.log" cmake --build "$out/library" -j "$jobs"
ctest --test-dir "$out/library" --output-on-failure
quiet "$out/install.log" cmake --install "$out/library" --prefix "$stage"

step "the library imports the client and defines none of it"
client_names='GetClient\(|CSIClient::|wxNIEvent::|vtable for wxNIEvent|wxEVT_NI_'
if [ "$target" = linux ]; then
  built=$(find "$stage" -name 'libkxzizizirolib.so.*.*' | head -n 1)
  defined=$(nm -DC --defined-only "$built" | sed 's/^[0-9a-f]* *[A-Za-z] //')
  imports=$(readelf -d "$built")
  needs=libsecond_csi.so
else
  built=$stage/bin/kxzizizirolib.dll
  # The names of the export table, demangled.
  defined=$(i686-w64-mingw32-objdump -p "$built" |
    sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[ *[0-9]*\] //p' |
    c++filt)
  imports=$(i686-w64-mingw32-objdump -p "$built")
  needs=second_csi.dll
fi
[ -n "$defined" ] || fail "no exported symbols read from $built"
if grep -E "^($client_names)" <<<"$defined"; then
  fail "$built defines the client's symbols above"
fi
grep -q "$needs" <<<"$imports" || fail "$built does not import $needs"
[ -z "$(find "$stage" -name '*standin*')" ] || fail "the stand-in was installed"

step "an application watches the sample chains through the client"
mkdir -p "$out/local"
: >"$out/feed"
if [ "$target" = linux ]; then
  quiet "$out/watch.log" cmake -S tests/second_client/watch -B "$out/watch" \
    -DCMAKE_PREFIX_PATH="$stage;$vendor"
  quiet "$out/watch.log" cmake --build "$out/watch" -j "$jobs"
  SECOND_CSI_CONFIG=$out/local SECOND_CSI_FEED=$out/feed \
    LD_LIBRARY_PATH="$stage/lib:$vendor/lib" \
    "$out/watch/watch_chains" examples/share
  step "the same application built with pkg-config"
  # shellcheck disable=SC2046
  c++ -std=c++17 -o "$out/watch/watch_chains-pc" \
    tests/second_client/watch/watch_chains.cpp -I"$vendor/include" \
    $(PKG_CONFIG_PATH=$stage/lib/pkgconfig pkg-config --cflags --libs kxzizizirolib)
  : >"$out/feed"
  SECOND_CSI_CONFIG=$out/local SECOND_CSI_FEED=$out/feed \
    LD_LIBRARY_PATH="$stage/lib:$vendor/lib" \
    "$out/watch/watch_chains-pc" examples/share >"$out/watch-pc.log" ||
    { cat "$out/watch-pc.log"; fail "the pkg-config build does not watch the chains"; }
else
  windows_path() { printf 'Z:%s' "${1//\//\\}"; }
  quiet "$out/watch.log" cmake -S tests/second_client/watch -B "$out/watch" \
    "${toolchain[@]}" -Dkxzizizirolib_DIR="$stage/lib/cmake/kxzizizirolib" \
    -DSECOND_CSI_INCLUDE_DIR="$vendor/include" -DSECOND_CSI_LIBRARY="$library"
  quiet "$out/watch.log" cmake --build "$out/watch" -j "$jobs"
  SECOND_CSI_CONFIG=$(windows_path "$out/local") \
    SECOND_CSI_FEED=$(windows_path "$out/feed") \
    WINEPATH="$(windows_path "$stage/bin");$(windows_path "$vendor/bin")" \
    scripts/wine-run.sh "$deps" "$out/watch/watch_chains.exe" \
    "$(windows_path "$root/examples/share")"
fi
step "passed"
