#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine, quietly, in a wine
# prefix of its own inside CACHE, with the compiler's and wx's DLLs on the
# path (after those of WINEPATH, if set).
# Usage: scripts/wine-run.sh CACHE PROGRAM [ARG...]
set -euo pipefail
cache=$(cd "$1" && pwd)
shift
host=i686-w64-mingw32
export WINEPREFIX=$cache/wineprefix WINEDEBUG=-all WINEARCH=win32
# No prompts to install Mono or Gecko: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
runtime=$(dirname "$($host-g++-posix -print-file-name=libstdc++-6.dll)")
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
WINEPATH="${WINEPATH:+$WINEPATH;}$(windows_path "$runtime");$(windows_path "/usr/$host/lib")"
WINEPATH+=";$(windows_path "$cache/$host/bin");$(windows_path "$cache/$host/lib")"
export WINEPATH

# \\kxz-share-host\Config, the configuration share that the tests reach by
# its UNC path, is a folder of the cache: wine maps \\HOST\SHARE to
# dosdevices/unc/HOST/SHARE.
export KXZ_TEST_SHARE_HOST=kxz-share-host
unc=$WINEPREFIX/dosdevices/unc/$KXZ_TEST_SHARE_HOST

# Tests start in parallel: the first one makes the prefix, the others wait.
if [ ! -e "$WINEPREFIX/.made" ]; then
  mkdir -p "$cache"
  (
    flock 9
    if [ ! -e "$WINEPREFIX/.made" ]; then
      wineboot -i >/dev/null 2>&1
      wineserver -w
      mkdir -p "$cache/unc-share" "$unc"
      ln -sfn "$cache/unc-share" "$unc/Config"
      touch "$WINEPREFIX/.made"
    fi
  ) 9>"$cache/wineprefix.lock"
fi
# A Windows program that crashes ends with its exception code (0xC0000005
# as 5); a status above 128 is wine itself killed by a signal, which happens
# now and then when many programs start at once. Such a run is tried once
# more, and says so.
status=0
wine "$@" || status=$?
if [ "$status" -gt 128 ]; then
  echo "wine-run: wine died by signal $((status - 128)); running again" >&2
  status=0
  wine "$@" || status=$?
fi
exit "$status"
